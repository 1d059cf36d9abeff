/*
 * Serialises a CxfDocument to CxF3 XML held in memory. writeDocument builds one Writer per call,
 * and its run method sends file information, objects, specifications and custom resources, in that
 * order, through a single stream writer into a single byte array. Schema content goes into the
 * core namespace, while printer parameters, display parameters and attribute maps go into a second
 * namespace below CustomResources. Because the XML is streamed, an element's attributes must be
 * written before its children or text, and every opened element needs its matching end call.
 * Spectra that cannot be written whole, and elements the read did not keep, are logged and also
 * appended to the caller's list when one is given.
 */
#include "cxf/CxfWriter.h"

#include "core/ColorSpaces.h"
#include "cxf/CxfDocument.h"
#include "cxf/CxfLayout.h"
#include "printer/BlackGeneration.h"
#include "printer/InkGeneration.h"
#include "printer/InkLimit.h"

#include "core/Diagnostics.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QXmlStreamWriter>

#include <cmath>
#include <optional>

namespace quarzel::cxf {

namespace {

// Gives the shortest text that reads back as the same double, so 0.1 becomes "0.1" and not a
// 17-digit expansion. The decimal separator is a point whatever the user's locale, as XML numbers
// need. Very small or large values come out with an exponent, such as "1e-05".
QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The schema's StartWL: a whole wavelength from 360 to 400 nm.
constexpr int kFirstStart = 360;
// Highest start accepted, inclusive.
constexpr int kLastStart = 400;

// The first test rejects fractions such as 380.5, and NaN too, since NaN never equals itself. 410
// is whole but fails the range.
bool isSchemaStart(double start)
{
    return start == std::round(start) && start >= kFirstStart && start <= kLastStart;
}

// Where a spectrum can start as the schema has it: at its first sample from
// 360 nm on. Unset when that sample is no whole wavelength up to 400 nm or
// leaves no range of two samples.
struct WritableStart
{
    // Goes out as StartWL. It is exact, because only whole starts are accepted.
    int wavelength;
    // Index of the sample that belongs to that wavelength; the coordinates before it are not
    // written.
    std::size_t first;
};

std::optional<WritableStart> writableStart(const core::Color& color)
{
    double start = color.spectralStart();
    const double step = color.spectralInterval();
    const std::size_t count = color.coordinates().size();
    std::size_t first = 0;
    // The step test keeps a zero or negative interval from looping without ever reaching 360, and
    // the count test stops at the end of the samples.
    while (start < kFirstStart && step > 0.0 && first < count) {
        start += step;
        ++first;
    }
    // The loop never takes first past count, so the unsigned subtraction cannot wrap, even for a
    // colour without samples.
    if (!isSchemaStart(start) || count - first < 2) {
        return std::nullopt;
    }
    return WritableStart{int(start), first};
}

// Holds the state of one serialisation: the source document, the shared timestamp, the output
// buffer and the stream writer on top of it. The private methods each write one element or group
// and rely on being called while the right parent is open.
class Writer
{
public:
    // The document is kept by reference, so it must outlive the Writer. The list may be null, in
    // which case notes are only logged.
    Writer(const CxfDocument& document, std::vector<QString>* unwritten)
        : document_(document), unwritten_(unwritten),
          now_(QDateTime::currentDateTimeUtc().toString(Qt::ISODate)), xml_(&text_)
    {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(1);
    }

    // Intended for one call per Writer: the buffer is never cleared, so a second call would add a
    // second document behind the first.
    QByteArray run()
    {
        xml_.writeStartDocument();
        // Declared before the first element is opened, so that both prefixes land on the CxF root
        // and hold for the whole document. Without this the stream writer would invent prefixes of
        // its own.
        xml_.writeNamespace(layout::kCoreNamespace, QStringLiteral("cc"));
        xml_.writeNamespace(layout::kOwnNamespace, QStringLiteral("tt"));
        core(QStringLiteral("CxF"));
        writeFileInformation();
        core(QStringLiteral("Resources"));
        writeObjects();
        writeSpecifications();
        // Closes Resources, because CustomResources is its sibling below the root and not its
        // child.
        xml_.writeEndElement();
        writeCustomResources();
        xml_.writeEndElement();
        xml_.writeEndDocument();
        // Comes last so that these notes follow the ones raised while the objects were written; it
        // adds nothing to the XML.
        noteUnkeptElements();
        return text_;
    }

private:
    void core(const QString& name) { xml_.writeStartElement(layout::kCoreNamespace, name); }
    void own(const QString& name) { xml_.writeStartElement(layout::kOwnNamespace, name); }
    void coreText(const QString& name, const QString& text)
    {
        xml_.writeTextElement(layout::kCoreNamespace, name, text);
    }
    // The attributes can follow writeEmptyElement because the stream writer leaves the tag open
    // until the next element or text is written.
    void coreTag(const QString& name, const QString& value)
    {
        xml_.writeEmptyElement(layout::kCoreNamespace, QStringLiteral("Tag"));
        xml_.writeAttribute(QStringLiteral("Name"), name);
        xml_.writeAttribute(QStringLiteral("Value"), value);
    }

    // The creator and date are those of this write, not values taken from the document's own file
    // information.
    void writeFileInformation()
    {
        const FileInformation& info = document_.fileInformation;
        core(QStringLiteral("FileInformation"));
        coreText(QStringLiteral("Creator"), CxfDocument::kCreator);
        coreText(QStringLiteral("CreationDate"), now_);
        coreText(QStringLiteral("Description"), info.description);
        // The two tags go out as a pair: if just one of the values is set, the other tag is
        // written with an empty value.
        if (!info.application.isEmpty() || !info.applicationVersion.isEmpty()) {
            coreTag(QStringLiteral("Application"), info.application);
            coreTag(QStringLiteral("ApplicationVersion"), info.applicationVersion);
        }
        xml_.writeEndElement();
    }

    // The schema has no empty collections: one without members is left out.
    void writeObjects()
    {
        if (document_.objects.empty()) {
            return;
        }
        core(QStringLiteral("ObjectCollection"));
        for (const ColorObject& object : document_.objects) {
            writeObject(object);
        }
        xml_.writeEndElement();
    }

    // Each colour is offered to both groups, and writeColorGroup decides by its device argument
    // which of them takes it. An object without a creation date gets the document's common time.
    void writeObject(const ColorObject& object)
    {
        core(QStringLiteral("Object"));
        xml_.writeAttribute(QStringLiteral("ObjectType"), object.objectType);
        xml_.writeAttribute(QStringLiteral("Name"), object.name);
        xml_.writeAttribute(QStringLiteral("Id"), object.id);
        coreText(QStringLiteral("CreationDate"), object.creationDate.isEmpty() ? now_ : object.creationDate);
        writeColorGroup(object, QStringLiteral("ColorValues"), false);
        writeColorGroup(object, QStringLiteral("DeviceColorValues"), true);
        writeLocation(object);
        xml_.writeEndElement();
    }

    // Filters the object's colours for one of the two groups and opens the group element at the
    // first colour that is really written. An object with nothing for a group therefore gets no
    // empty element.
    void writeColorGroup(const ColorObject& object, const QString& groupName, bool device)
    {
        bool opened = false;
        for (const auto& color : object.colors) {
            const bool spectral = core::colorspaces::isSpectral(color->space());
            const layout::ColorElement* element = layout::elementForColor(*color);
            // Spectra belong to the non-device pass alone and need no layout element. Other
            // colours need an element whose device flag matches the pass, so a non-spectral colour
            // without one goes into neither group.
            if (spectral ? device : (!element || element->device != device)) {
                continue;
            }
            // Tested before the group is opened, so a lone unwritable spectrum leaves no empty
            // group behind. The device pass has already skipped spectra, which keeps this note to
            // one per spectrum.
            if (spectral && !writableStart(*color)) {
                note(object,
                     QStringLiteral("its spectrum from %1 nm is left out: CxF3 spectra start at a whole "
                                    "wavelength from %2 to %3 nm")
                         .arg(number(color->spectralStart()))
                         .arg(kFirstStart)
                         .arg(kLastStart));
                continue;
            }
            if (!opened) {
                core(groupName);
                opened = true;
            }
            if (spectral) {
                writeSpectrum(*color, object);
            } else {
                // The element can be dereferenced here, since the filter above has dropped
                // non-spectral colours that have none. For spectra it may be null.
                writeChannels(*color, *element, object);
            }
        }
        if (opened) {
            xml_.writeEndElement();
        }
    }

    // Expects a colour for which writableStart gives a value; writeColorGroup checks this first,
    // and the dereference below depends on it. The sample interval is not part of this element:
    // for these spectra it reaches the file through the WavelengthRange of the specification.
    void writeSpectrum(const core::Color& color, const ColorObject& object)
    {
        const WritableStart start = *writableStart(color);
        if (start.first > 0) {
            note(object, QStringLiteral("its spectrum is written from %1 nm, the samples below are left out")
                             .arg(start.wavelength));
        }
        core(color.isEmissive() ? QStringLiteral("EmissiveSpectrum") : QStringLiteral("ReflectanceSpectrum"));
        xml_.writeAttribute(QStringLiteral("ColorSpecification"), object.specificationId);
        xml_.writeAttribute(QStringLiteral("StartWL"), QString::number(start.wavelength));
        QStringList values;
        const auto& coordinates = color.coordinates();
        // Starts at the sample that matches StartWL. With samples from 340 nm at 10 nm, the values
        // at 340 and 350 are skipped and the text begins with the one at 360.
        for (std::size_t i = start.first; i < coordinates.size(); ++i) {
            values << number(coordinates[i]);
        }
        xml_.writeCharacters(values.join(QLatin1Char(' ')));
        xml_.writeEndElement();
    }

    // The reason is passed without a closing full stop, which is added here. All three texts are
    // filled in by one arg call, so a "%1" inside an object's name is not taken for a placeholder.
    void note(const ColorObject& object, const QString& why)
    {
        noteText(QStringLiteral("Object \"%1\" (%2): %3.").arg(object.name, object.id, why));
    }

    // The single way out for notes: the log always gets the text, the caller's list only if there
    // is one. noquote keeps the log from wrapping and escaping the string.
    void noteText(const QString& text)
    {
        qCWarning(lcQuarzel).noquote() << text;
        if (unwritten_) {
            unwritten_->push_back(text);
        }
    }

    // What the read of another writer's document met and the suite does not keep.
    void noteUnkeptElements()
    {
        for (const QString& element : document_.unkeptElements) {
            noteText(QStringLiteral("%1 is left out: the suite does not keep it.").arg(element));
        }
    }

    // Writes the named channels first, then treats the remaining coordinates as spot colours. With
    // four named channels and six coordinates, indexes 4 and 5 become spots 0 and 1.
    void writeChannels(const core::Color& color, const layout::ColorElement& element,
                       const ColorObject& object)
    {
        core(QLatin1String(element.element));
        xml_.writeAttribute(QStringLiteral("ColorSpecification"), object.specificationId);
        const auto& values = color.coordinates();
        std::size_t i = 0;
        // A null name ends the channel list early, for elements with fewer than four channels. The
        // coordinate table maps each channel to its place in the colour, so the order in the file
        // may differ from the order in memory.
        for (; i < 4 && element.channels[i]; ++i) {
            coreText(QLatin1String(element.channels[i]), number(values[std::size_t(element.coordinate[i])]));
        }
        // Carries on with the i the first loop ended at. This relies on the named channels
        // covering exactly the coordinates before i; otherwise a value would be repeated or lost.
        for (std::size_t spot = 0; i < values.size(); ++i, ++spot) {
            core(QStringLiteral("SpotColor"));
            coreText(QStringLiteral("Name"), spotName(object.objectType, spot));
            coreText(QStringLiteral("Percentage"), number(values[i]));
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    // Tries the names stored for this object type, then the printer parameters' extra colour
    // names, then a numbered default. A list that is too short falls through at the same index:
    // with one stored name and no printer parameters, index 1 gives "Spot2".
    QString spotName(const QString& group, std::size_t index) const
    {
        const auto named = document_.spotColorNames.find(group);
        if (named != document_.spotColorNames.end() && index < named->second.size()) {
            return named->second[index];
        }
        if (document_.printerParams) {
            const auto& names = document_.printerParams->params->extraColorNames;
            if (index < names.size()) {
                return QString::fromStdU16String(names[index]);
            }
        }
        return QStringLiteral("Spot%1").arg(index + 1);
    }

    // Location tags are taken from the object's first colour; maps on its other colours are not
    // looked at. Without colours or without the map, no TagCollection is written.
    void writeLocation(const ColorObject& object)
    {
        if (object.colors.empty()) {
            return;
        }
        const core::NameValueMap* location = object.colors.front()->userMap(layout::kLocationTags);
        if (!location) {
            return;
        }
        core(QStringLiteral("TagCollection"));
        xml_.writeAttribute(QStringLiteral("Name"), QString::fromStdU16String(layout::kLocationTags));
        for (const auto& [key, value] : location->entries()) {
            coreTag(QString::fromStdU16String(key), QString::fromStdU16String(value));
        }
        xml_.writeEndElement();
    }

    void writeSpecifications()
    {
        if (document_.specifications.empty()) {
            return;
        }
        core(QStringLiteral("ColorSpecificationCollection"));
        for (const ColorSpecification& spec : document_.specifications) {
            writeSpecification(spec);
        }
        xml_.writeEndElement();
    }

    // Writes the optional tristimulus part, then a MeasurementSpec that is always present and
    // encloses geometry, wavelength range, calibration standard and device.
    void writeSpecification(const ColorSpecification& spec)
    {
        core(QStringLiteral("ColorSpecification"));
        xml_.writeAttribute(QStringLiteral("Id"), spec.id);
        // Either value is enough to open the element, and the other is then written as empty text.
        if (!spec.illuminant.isEmpty() || !spec.observer.isEmpty()) {
            core(QStringLiteral("TristimulusSpec"));
            coreText(QStringLiteral("Illuminant"), spec.illuminant);
            coreText(QStringLiteral("Observer"), spec.observer);
            coreText(QStringLiteral("Method"), layout::methodName(spec.method));
            xml_.writeEndElement();
        }
        core(QStringLiteral("MeasurementSpec"));
        coreText(QStringLiteral("MeasurementType"), spec.measurementType);
        core(QStringLiteral("GeometryChoice"));
        if (spec.geometry) {
            writeGeometry(*spec.geometry);
        } else {
            // Without a stored geometry, GeometryChoice is filled with annular 45/0, so that it is
            // never left empty.
            core(QStringLiteral("SingleAngle"));
            coreText(QStringLiteral("SingleAngleConfiguration"), QStringLiteral("Annular"));
            coreText(QStringLiteral("IlluminationAngle"), QStringLiteral("45"));
            coreText(QStringLiteral("MeasurementAngle"), QStringLiteral("0"));
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
        // A range the schema cannot hold is left to the spectra's own starts.
        if (spec.wavelengthStart && spec.wavelengthIncrement && isSchemaStart(*spec.wavelengthStart) &&
            *spec.wavelengthIncrement == std::round(*spec.wavelengthIncrement)) {
            // A start of 380 with increment 10 gets this element. A start of 340, or an increment
            // of 2.5, leaves it out.
            xml_.writeEmptyElement(layout::kCoreNamespace, QStringLiteral("WavelengthRange"));
            xml_.writeAttribute(QStringLiteral("StartWL"), number(*spec.wavelengthStart));
            xml_.writeAttribute(QStringLiteral("Increment"), number(*spec.wavelengthIncrement));
        }
        if (!spec.calibrationStandard.isEmpty()) {
            coreText(QStringLiteral("CalibrationStandard"), spec.calibrationStandard);
        }
        if (!spec.filter.isEmpty() || !spec.illumination.isEmpty()) {
            core(QStringLiteral("Device"));
            if (!spec.filter.isEmpty()) {
                coreText(QStringLiteral("DeviceFilter"), layout::filterName(spec.filter));
            }
            if (!spec.illumination.isEmpty()) {
                coreText(QStringLiteral("DeviceIllumination"), spec.illumination);
            }
            xml_.writeEndElement();
        }
        // Closes MeasurementSpec; the next call closes ColorSpecification.
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // Writes the stored geometry tree back by recursion, one call per element, so nesting and
    // order stay as they were stored.
    void writeGeometry(const GeometryElement& element)
    {
        core(element.name);
        for (const auto& [name, value] : element.attributes) {
            xml_.writeAttribute(name, value);
        }
        for (const GeometryElement& child : element.children) {
            writeGeometry(child);
        }
        // Text is written for leaves only. An element that has children loses its own text here.
        if (element.children.empty() && !element.text.isEmpty()) {
            xml_.writeCharacters(element.text);
        }
        xml_.writeEndElement();
    }

    // The container is a core element, but its contents are in the second namespace. It is left
    // out when there is nothing to put in it.
    void writeCustomResources()
    {
        if (!document_.attributes && !document_.printerParams && !document_.displayValues) {
            return;
        }
        core(QStringLiteral("CustomResources"));
        if (document_.attributes) {
            writeAttributes(*document_.attributes);
        }
        if (document_.printerParams) {
            writePrinterParams(*document_.printerParams);
        }
        if (document_.displayValues) {
            writeDisplayParams(*document_.displayValues);
        }
        xml_.writeEndElement();
    }

    void writeFlag(const char* name, bool value)
    {
        xml_.writeAttribute(QLatin1String(name), value ? QStringLiteral("true") : QStringLiteral("false"));
    }

    // The names parameter is a plain pointer despite its written size, so the caller must pass at
    // least three names, in the order of the values.
    void writeTriple(const char* element, const std::array<double, 3>& values, const char* names[3])
    {
        xml_.writeEmptyElement(layout::kOwnNamespace, QLatin1String(element));
        for (int i = 0; i < 3; ++i) {
            xml_.writeAttribute(QLatin1String(names[i]), number(values[std::size_t(i)]));
        }
    }

    // Without a colour nothing is written, not even the name and luminance. A spectrum here keeps
    // its full range, its fractional start and its interval, because the schema limits applied in
    // writeSpectrum do not concern this namespace.
    void writeMeasured(const char* element, const params::DisplayParams::Measured& measured)
    {
        if (!measured.colour) {
            return;
        }
        const core::Color& color = *measured.colour;
        own(QLatin1String(element));
        xml_.writeAttribute(QStringLiteral("Name"), QString::fromStdU16String(measured.name));
        xml_.writeAttribute(QStringLiteral("Luminance"), number(measured.luminance));
        own(QStringLiteral("Color"));
        xml_.writeAttribute(QStringLiteral("Space"), QString::number(color.space()));
        if (core::colorspaces::isSpectral(color.space())) {
            xml_.writeAttribute(QStringLiteral("StartWL"), number(color.spectralStart()));
            xml_.writeAttribute(QStringLiteral("Increment"), number(color.spectralInterval()));
        }
        writeFlag("Emissive", color.isEmissive());
        QStringList values;
        for (double v : color.coordinates()) {
            values << number(v);
        }
        xml_.writeCharacters(values.join(QLatin1Char(' ')));
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // All attributes of DisplayParams are written before the first child. A new scalar value has
    // to be added above CustomGamma, or it would become an attribute of that child instead.
    void writeDisplayParams(const DisplayValues& v)
    {
        own(QStringLiteral("DisplayParams"));
        xml_.writeAttribute(QStringLiteral("Kind"), QStringLiteral("display"));
        const std::pair<const char*, double> numbers[] = {{"ContrastRatio", v.contrastRatio},
                                                          {"BlackLuminance", v.blackLuminance},
                                                          {"Ambient", v.ambient},
                                                          {"TargetLuminosity", v.targetLuminosity},
                                                          {"Gamma", v.gamma}};
        for (const auto& [name, value] : numbers) {
            xml_.writeAttribute(QLatin1String(name), number(value));
        }
        // Kept apart from the doubles so that these values are formatted as integers.
        const std::pair<const char*, int> integers[] = {{"GammaType", v.gammaType},
                                                        {"GridPoints", v.gridPoints},
                                                        {"InitialPatches", v.initialPatches},
                                                        {"ProfileVersion", v.profileVersion},
                                                        {"ChromaticAdaptation", v.chromaticAdaptation},
                                                        {"ProfileType", v.profileType},
                                                        {"DisplayType", v.displayType},
                                                        {"LuminanceType", v.luminanceType},
                                                        {"WhiteType", v.whiteType},
                                                        {"DaylightKelvin", v.daylightKelvin},
                                                        {"CieIlluminant", v.cieIlluminant}};
        for (const auto& [name, value] : integers) {
            xml_.writeAttribute(QLatin1String(name), QString::number(value));
        }
        writeFlag("HitTargetLuminosity", v.hitTargetLuminosity);
        writeFlag("UseCIECAM02", v.useCiecam02);
        writeFlag("HasInternalLuts", v.hasInternalLuts);
        writeFlag("ApplyLinearVideoLuts", v.applyLinearVideoLuts);
        xml_.writeEmptyElement(layout::kOwnNamespace, QStringLiteral("CustomGamma"));
        xml_.writeAttribute(QStringLiteral("Gamma"), number(v.customGamma.gamma));
        xml_.writeAttribute(QStringLiteral("A"), number(v.customGamma.a));
        xml_.writeAttribute(QStringLiteral("B"), number(v.customGamma.b));
        xml_.writeAttribute(QStringLiteral("C"), number(v.customGamma.c));
        xml_.writeAttribute(QStringLiteral("D"), number(v.customGamma.d));
        const char* yxy[3] = {"Y", "x", "y"};
        const char* yupvp[3] = {"Y", "u", "v"};
        writeTriple("WhiteYxy", v.whiteYxy, yxy);
        writeTriple("WhiteYupvp", v.whiteYupvp, yupvp);
        writeMeasured("MeasuredLuminance", v.measuredLuminance);
        writeMeasured("MeasuredWhite", v.measuredWhite);
        if (v.dictTagMap) {
            // The extra wrapper tells this map from the custom attributes below, since both are
            // written as an Attributes element.
            own(QStringLiteral("DictTagMap"));
            writeAttributes(*v.dictTagMap);
            xml_.writeEndElement();
        }
        if (v.customAttributes) {
            writeAttributes(*v.customAttributes);
        }
        xml_.writeEndElement();
    }

    // Shared by every holder of a name/value map. An empty map still gives an empty Attributes
    // element, so it remains distinguishable from a map that is absent.
    void writeAttributes(const core::NameValueMap& map)
    {
        own(QStringLiteral("Attributes"));
        for (const auto& [key, value] : map.entries()) {
            xml_.writeEmptyElement(layout::kOwnNamespace, QStringLiteral("Attr"));
            xml_.writeAttribute(QStringLiteral("Name"), QString::fromStdU16String(key));
            xml_.writeAttribute(QStringLiteral("Value"), QString::fromStdU16String(value));
        }
        xml_.writeEndElement();
    }

    // Scalars go out as attributes, then each optional part as a child if it is present. The
    // stored entry must hold parameters, as they are dereferenced without a test.
    void writePrinterParams(const StoredPrinterParams& stored)
    {
        const params::PrinterParams& p = *stored.params;
        own(QStringLiteral("ProfileParams"));
        xml_.writeAttribute(QStringLiteral("Kind"), QStringLiteral("printer"));
        xml_.writeAttribute(QStringLiteral("Version"), QString::number(p.profileVersion));
        xml_.writeAttribute(QStringLiteral("ColorSpace"), QString::number(p.colorSpace));
        xml_.writeAttribute(QStringLiteral("Saturation"), number(p.saturation));
        xml_.writeAttribute(QStringLiteral("Smoothness"), number(p.smoothness));
        xml_.writeAttribute(QStringLiteral("Contrast"), number(p.contrast));
        xml_.writeAttribute(QStringLiteral("NeutralizeGray"), number(p.neutralizeGray));
        xml_.writeAttribute(QStringLiteral("TableBitDepth"), QString::number(p.tableBitDepth));
        xml_.writeAttribute(QStringLiteral("TableSizeAToB"), QString::number(p.tableSizeAToB));
        xml_.writeAttribute(QStringLiteral("TableSizeBToA"), QString::number(p.tableSizeBToA));
        xml_.writeAttribute(QStringLiteral("ChromaticAdaptation"), QString::number(p.chromaticAdaptation));
        xml_.writeAttribute(QStringLiteral("Geometry"), QString::number(p.geometry));
        xml_.writeAttribute(QStringLiteral("EnableCxfData"),
                            p.enableCxfData ? QStringLiteral("true") : QStringLiteral("false"));
        for (const auto& name : p.extraColorNames) {
            xml_.writeTextElement(layout::kOwnNamespace, QStringLiteral("ExtraColorName"),
                                  QString::fromStdU16String(name));
        }
        if (p.inkLimit) {
            own(QStringLiteral("InkLimit"));
            xml_.writeAttribute(QStringLiteral("ColorSpace"), QString::number(p.inkLimit->colorSpace()));
            xml_.writeAttribute(QStringLiteral("Percent"), QString::number(p.inkLimit->percent()));
            xml_.writeEndElement();
        }
        if (p.blackGeneration) {
            writeBlackGeneration(*p.blackGeneration);
        }
        // Empty slots are skipped but keep their number: if only the third slot is filled, a
        // single element with Ink="3" is written, and the ink stays identifiable.
        for (std::size_t i = 0; i < p.inkGenerations.size(); ++i) {
            if (p.inkGenerations[i]) {
                writeInkGeneration(int(i) + 1, *p.inkGenerations[i]);
            }
        }
        if (p.viewEnvironment) {
            writeViewIlluminant(p.viewEnvironment->illuminant());
        }
        if (const core::NameValueMap* attributes = p.customAttributes()) {
            writeAttributes(*attributes);
        }
        // The OBC attributes travel inside the OBC element, so without groups they are not written
        // either.
        if (stored.obcGroups) {
            writeOBC(*stored.obcGroups, stored.obcAttributes.get());
        }
        xml_.writeEndElement();
    }

    // Points are written in their stored order, as child elements after all the attributes.
    void writeBlackGeneration(const printer::BlackGeneration& black)
    {
        own(QStringLiteral("BlackGeneration"));
        xml_.writeAttribute(QStringLiteral("Separation"), QString::number(black.separation()));
        writeFlag("UseMaximumBlack", black.useMaximumBlack());
        writeFlag("IntelligentBlack", black.intelligentBlack());
        xml_.writeAttribute(QStringLiteral("Width"), number(black.width()));
        xml_.writeAttribute(QStringLiteral("CurveType"), QString::number(black.curveType()));
        for (const printer::BlackGeneration::Point& point : black.points()) {
            own(QStringLiteral("Point"));
            xml_.writeAttribute(QStringLiteral("K"), number(point.K));
            xml_.writeAttribute(QStringLiteral("L"), number(point.L));
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    // One extra ink's generation, numbered 1 to 4 as the parameters name it.
    void writeInkGeneration(int ink, const printer::InkGeneration& generation)
    {
        own(QStringLiteral("InkGeneration"));
        xml_.writeAttribute(QStringLiteral("Ink"), QString::number(ink));
        xml_.writeAttribute(QStringLiteral("NeutralAmount"), number(generation.neutralAmount()));
        xml_.writeAttribute(QStringLiteral("HueLikeness"), number(generation.hueLikeness()));
        writeFlag("PreserveGamut", generation.preserveGamut());
        for (const printer::InkGeneration::Point& point : generation.points()) {
            own(QStringLiteral("Point"));
            xml_.writeAttribute(QStringLiteral("Fraction"), number(point.fraction));
            xml_.writeAttribute(QStringLiteral("Position"), number(point.position));
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    // Standard lights by their type, daylight and tungsten with their
    // temperature, any other light by its spectrum.
    void writeViewIlluminant(const maths::Illuminant& light)
    {
        own(QStringLiteral("ViewIlluminant"));
        xml_.writeAttribute(QStringLiteral("Type"), QString::number(light.type()));
        if (light.type() == maths::Illuminant::Daylight || light.type() == maths::Illuminant::Tungsten) {
            xml_.writeAttribute(QStringLiteral("Kelvin"), number(light.kelvin()));
        }
        // Only a custom light carries samples, and its start and interval are written
        // unrestricted, unlike a schema spectrum's.
        if (light.type() == maths::Illuminant::Custom) {
            const maths::Spectrum& spectrum = light.spectrum();
            xml_.writeAttribute(QStringLiteral("Start"), number(spectrum.start));
            xml_.writeAttribute(QStringLiteral("Interval"), number(spectrum.interval));
            xml_.writeAttribute(QStringLiteral("Name"), QString::fromStdU16String(light.name()));
            QStringList values;
            for (double value : spectrum.values) {
                values << number(value);
            }
            xml_.writeCharacters(values.join(QLatin1Char(' ')));
        }
        xml_.writeEndElement();
    }

    // The attributes may be null, in which case the element carries just the five target and
    // measurement settings.
    void writeOBC(const OBCGroups& groups, const core::NameValueMap* attributes)
    {
        own(QStringLiteral("OBC"));
        xml_.writeAttribute(QStringLiteral("GrayTargets"), groups.grayTargets);
        xml_.writeAttribute(QStringLiteral("GrayM0"), groups.grayM0);
        xml_.writeAttribute(QStringLiteral("GrayM2"), groups.grayM2);
        xml_.writeAttribute(QStringLiteral("UVM0"), groups.uvM0);
        xml_.writeAttribute(QStringLiteral("UVM2"), groups.uvM2);
        if (attributes) {
            writeAttributes(*attributes);
        }
        xml_.writeEndElement();
    }

    const CxfDocument& document_;
    // Borrowed from the caller and possibly null; noteText appends to it.
    std::vector<QString>* unwritten_;
    // One time for the whole document, so its objects and file agree.
    const QString now_;
    // Must stay declared before xml_: members are built in this order and destroyed in reverse, so
    // the buffer exists for as long as the stream writer that points to it.
    QByteArray text_;
    QXmlStreamWriter xml_;
};

} // namespace

// Notes are appended to the list without clearing it, so a caller that reuses one list collects
// the notes of several documents.
QByteArray writeDocument(const CxfDocument& document, std::vector<QString>* unwritten)
{
    return Writer(document, unwritten).run();
}

} // namespace quarzel::cxf
