/*
 * Reads CxF3 XML into a CxfDocument in one forward pass, followed by a finishing step. The pass
 * gathers objects, specifications and custom resources in the members of Reader, but holds colours
 * and tags back as pending entries, because a spectrum may depend on a specification that comes
 * later in the text. Once the XML is known to have ended without error, the finishing step builds
 * the engine colours, attaches the tags and splits objects of mixed kinds, and then the caller's
 * document is filled. A method that reads an element starts on its start tag and has to leave the
 * stream on its end tag, or the loop that called it loses its place.
 */
#include "cxf/CxfReader.h"

#include "KcStatus.h"
#include "core/ColorSpaces.h"
#include "core/Diagnostics.h"
#include "core/Error.h"
#include "cxf/CxfLayout.h"
#include "printer/BlackGeneration.h"
#include "printer/InkGeneration.h"
#include "printer/InkLimit.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace quarzel::cxf {

namespace {

// The space number under which reflectance and emissive spectra alike are created; the emissive
// flag tells the two apart.
constexpr int kSpectralSpace = 12;
// CxF3 nests a ColorSpecification's parts a few levels deep
// (MeasurementSpec, Device, ...); anything deeper is no CxF3 document, and
// following it would only spend the stack.
constexpr int kMaxSpecificationDepth = 8;
// A spectrum's wavelengths, in nm: far beyond any colour instrument's, and near enough that every
// sample's wavelength, and the count of samples a conversion lays it on, stays a whole number the
// spectral conversions can take.
constexpr double kLongestWavelength = 2500.0;
// Both bounds are allowed values. With wavelengths limited to 0 to 2500 nm, the narrowest step of
// 0.1 nm keeps a spectrum to about 25,001 samples.
constexpr double kNarrowestIncrement = 0.1;
constexpr double kWidestIncrement = 100.0;
// A display's contrast ratio: -1 and 0 stand for its native one, and the program keeps a ratio as
// a whole number.
constexpr double kLargestContrastRatio = 1.0e9;

// A colour as read, before its specification (and so a spectrum's
// increment) is known.
struct PendingColor
{
    // An index into the reader's objects_, not a pointer, because that vector grows while later
    // objects are read.
    std::size_t object;
    int space;
    std::vector<double> values;
    QString specification;
    // Empty when the spectrum has no StartWL of its own; finishSpectrum then falls back on the
    // specification.
    std::optional<double> start;
    bool emissive = false;
    // ColorSRGB and ColorRGB share space 5, so the space number alone cannot tell them apart after
    // reading.
    bool standardRgb = false;
};

// Six significant digits without padding: 0.1 gives "0.1", where std::to_string would give
// "0.100000".
std::string shortNumber(double value)
{
    return QString::number(value, 'g', 6).toStdString();
}

// An instance serves for one read of one text: the stream moves forward only, and the members
// collect what has been read until run hands it over.
class Reader
{
public:
    explicit Reader(const QByteArray& utf8) : xml_(utf8) {}

    void run(CxfDocument& into)
    {
        // Empty input, text that is no XML and another root element all end here, since
        // readNextStartElement returns false when it finds no element.
        if (!xml_.readNextStartElement() || !isCore(QStringLiteral("CxF"))) {
            refuse("no CxF3 root element");
        }
        while (xml_.readNextStartElement()) {
            if (isCore(QStringLiteral("FileInformation"))) {
                readFileInformation();
            } else if (isCore(QStringLiteral("Resources"))) {
                readResources();
            } else if (isCore(QStringLiteral("CustomResources"))) {
                readCustomResources();
            } else {
                leaveOut(QStringLiteral("The element %1").arg(qualifiedName()));
            }
        }
        // The loops above stop on an XML error just as they do at an end tag, so text cut off in
        // the middle looks finished until this check. It has to come before the colours are built
        // from what was gathered.
        checkEnd();
        finishColors();
        // The caller's document is first touched here, after the last step that can refuse the
        // text, so a refused read leaves it as it was.
        into.fileInformation = info_;
        into.objects = std::move(objects_);
        into.specifications = std::move(specifications_);
        into.attributes = attributes_;
        into.printerParams = std::move(printerParams_);
        into.displayValues = std::move(displayValues_);
        into.spotColorNames = std::move(spotColorNames_);
        into.skippedObjects = std::move(skipped_);
        into.unkeptElements = std::move(unkept_);
    }

    // Stops after the first FileInformation element, so objects and resources behind it are not
    // parsed and errors there go unnoticed. Where run refuses, this returns nullopt: for a wrong
    // root, an XML error up to that point, or file information without a Creator.
    std::optional<FileInformation> fileInformationOnly()
    {
        if (!xml_.readNextStartElement() || !isCore(QStringLiteral("CxF"))) {
            return std::nullopt;
        }
        while (xml_.readNextStartElement()) {
            if (isCore(QStringLiteral("FileInformation"))) {
                readFileInformation();
                break;
            }
            xml_.skipCurrentElement();
        }
        if (xml_.hasError() || !info_.hasCreator) {
            return std::nullopt;
        }
        return info_;
    }

private:
    // Callers count on this not returning: toNumber, for one, goes straight on to use its value
    // after the check.
    [[noreturn]] void refuse(const std::string& why)
    {
        core::fail(PR_FILE_PARSE_ERROR, "CxF3 text refused: " + why);
    }

    // The current element, which the suite does not keep, is skipped and named: the read takes what the
    // suite holds, and a write of the document says what it leaves out.
    void leaveOut(const QString& what)
    {
        unkept_.push_back(what);
        xml_.skipCurrentElement();
    }

    // A core element Tag gives "cc:Tag" whatever prefix the document uses, an element without a
    // namespace gives its bare name, and others give "{namespace}name".
    QString qualifiedName() const
    {
        const QString name = xml_.name().toString();
        if (xml_.namespaceUri() == layout::kCoreNamespace) {
            return QStringLiteral("cc:") + name;
        }
        return xml_.namespaceUri().isEmpty()
                   ? name
                   : QStringLiteral("{%1}%2").arg(xml_.namespaceUri().toString(), name);
    }

    static QString objectPart(const ColorObject& object, const QString& part)
    {
        // The three texts go into a single arg call, which replaces the markers in one go. With
        // chained calls, an object name that itself contains "%2" would be taken for a marker.
        return QStringLiteral("Object \"%1\" (%2): its %3").arg(object.name, object.id, part);
    }

    void checkEnd()
    {
        if (xml_.hasError()) {
            refuse(xml_.errorString().toStdString() + " at line " + std::to_string(xml_.lineNumber()));
        }
    }

    // Compares the namespace as well as the local name, so the prefix a writer chose does not
    // matter and an element of the same name from another namespace is not mistaken for a core
    // one.
    bool isCore(const QString& name) const
    {
        return xml_.namespaceUri() == layout::kCoreNamespace && xml_.name() == name;
    }
    bool isOwn(const QString& name) const
    {
        return xml_.namespaceUri() == layout::kOwnNamespace && xml_.name() == name;
    }
    // A missing attribute and an empty one both give an empty string. The result describes the
    // current start tag, so attributes have to be fetched before the stream moves on to children
    // or text.
    QString attribute(const char* name) const
    {
        return xml_.attributes().value(QLatin1String(name)).toString();
    }
    // An attribute the CxF3 schema requires of the element.
    QString requiredAttribute(const char* element, const char* name)
    {
        // Tests for presence, not content: an attribute that is there but empty passes.
        if (!xml_.attributes().hasAttribute(QLatin1String(name))) {
            refuse(std::string(element) + " lacks the required attribute " + name + " at line " +
                   std::to_string(xml_.lineNumber()));
        }
        return attribute(name);
    }

    double toNumber(const QString& text)
    {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value)) {
            refuse("not a number: \"" + text.left(40).toStdString() + "\"");
        }
        return value;
    }

    void readFileInformation()
    {
        while (xml_.readNextStartElement()) {
            if (isCore(QStringLiteral("Creator"))) {
                info_.creator = xml_.readElementText();
                // Records that the element was there, even with empty text; fileInformationOnly
                // depends on this flag and not on the creator's text.
                info_.hasCreator = true;
            } else if (isCore(QStringLiteral("CreationDate"))) {
                info_.creationDate = xml_.readElementText();
            } else if (isCore(QStringLiteral("Description"))) {
                info_.description = xml_.readElementText();
            } else if (isCore(QStringLiteral("Tag"))) {
                readFileTag();
            } else {
                leaveOut(QStringLiteral("The file information's %1").arg(qualifiedName()));
            }
        }
    }

    void readFileTag()
    {
        const QString name = attribute("Name");
        if (name == QLatin1String("Application")) {
            info_.application = attribute("Value");
        } else if (name == QLatin1String("ApplicationVersion")) {
            info_.applicationVersion = attribute("Value");
        } else {
            // leaveOut has already moved to the tag's end, so the method must return here. A
            // second skipCurrentElement would start from that end tag and swallow the rest of the
            // file information.
            leaveOut(QStringLiteral("The file information's cc:Tag \"%1\"").arg(name));
            return;
        }
        xml_.skipCurrentElement();
    }

    void readResources()
    {
        while (xml_.readNextStartElement()) {
            if (isCore(QStringLiteral("ObjectCollection"))) {
                readObjects();
            } else if (isCore(QStringLiteral("ColorSpecificationCollection"))) {
                readSpecifications();
            } else if (isCore(QStringLiteral("CustomResources"))) {
                // Where earlier releases wrote them.
                readCustomResources();
            } else {
                leaveOut(QStringLiteral("The resource %1").arg(qualifiedName()));
            }
        }
    }

    void readObjects()
    {
        while (xml_.readNextStartElement()) {
            if (isCore(QStringLiteral("Object"))) {
                readObject();
            } else {
                // Other children of the collection are passed over without a note, unlike those of
                // an object, which are named through leaveOut.
                xml_.skipCurrentElement();
            }
        }
    }

    void readObject()
    {
        ColorObject object;
        object.objectType = requiredAttribute("Object", "ObjectType");
        object.name = requiredAttribute("Object", "Name");
        object.id = requiredAttribute("Object", "Id");
        // The object is stored before its children are read, so that pending colours and tags can
        // refer to it by index. Objects that turn out to have no colours stay in place until
        // finishColors, which keeps those indexes valid.
        objects_.push_back(object);
        // unread_ runs parallel to objects_: entry i holds the reasons for object i, so the two
        // must grow together.
        unread_.emplace_back();
        const std::size_t index = objects_.size() - 1;
        while (xml_.readNextStartElement()) {
            if (isCore(QStringLiteral("CreationDate"))) {
                objects_[index].creationDate = xml_.readElementText();
            } else if (isCore(QStringLiteral("ColorValues")) || isCore(QStringLiteral("DeviceColorValues"))) {
                // Both containers are read alike. Whether a colour counts as a device value is
                // decided later from its own element, not from the container it stood in.
                readColorValues(index);
            } else if (isCore(QStringLiteral("TagCollection"))) {
                readTagCollection(index);
            } else {
                leaveOut(objectPart(objects_[index], qualifiedName()));
            }
        }
    }

    void readColorValues(std::size_t object)
    {
        while (xml_.readNextStartElement()) {
            const QString name = xml_.name().toString();
            // A foreign element is listed among the things a write leaves out, but gives no reason
            // in unread_. An object that has nothing else is later reported as holding no colour
            // values.
            if (xml_.namespaceUri() != layout::kCoreNamespace) {
                leaveOut(objectPart(objects_[object], qualifiedName()));
            } else if (name == QLatin1String("ReflectanceSpectrum") ||
                       name == QLatin1String("EmissiveSpectrum")) {
                readSpectrum(object, name == QLatin1String("EmissiveSpectrum"));
            } else if (const layout::ColorElement* element = layout::elementForName(name)) {
                readChannels(object, *element);
            } else {
                // Noted twice for two purposes: unread_ explains to the user why the object is
                // skipped or kept in part, and leaveOut lists the element among those a write will
                // not bring back.
                unread_[object].push_back(QStringLiteral("%1 is not a colour the suite holds").arg(name));
                leaveOut(objectPart(objects_[object], qualifiedName()));
            }
        }
    }

    void readSpectrum(std::size_t object, bool emissive)
    {
        PendingColor color{object, kSpectralSpace, {}, requiredAttribute("Spectrum", "ColorSpecification"),
                           {},     emissive};
        // Has to be fetched before readElementText, which moves to the end tag, where there are no
        // attributes any more.
        const QString start = attribute("StartWL");
        if (!start.isEmpty()) {
            color.start = startAttribute(start);
        }
        const QString text = xml_.readElementText();
        // Splitting on any run of white space lets the values be spread over lines and indented. A
        // token that is no number refuses the whole text, whereas a spectrum that is too short
        // costs just that colour.
        for (const QString& value : text.split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            color.values.push_back(toNumber(value));
        }
        // A spectrum samples a range of wavelengths: one value or none
        // spans no range at all. The schema allows it, so only this colour
        // is left out.
        if (color.values.size() < 2) {
            unread_[object].push_back(
                QStringLiteral("its spectrum has %1 value(s), a range needs two").arg(color.values.size()));
            return;
        }
        pending_.push_back(std::move(color));
    }

    void readChannels(std::size_t object, const layout::ColorElement& element)
    {
        PendingColor color{
            object, element.space, {}, requiredAttribute(element.element, "ColorSpecification"), {}, false};
        // Compares addresses, which works because elementForName returns a pointer to this very
        // constant for ColorSRGB.
        color.standardRgb = &element == &layout::kStandardRgbElement;
        // Channels are collected by name first, so their order in the document is free. If one is
        // repeated, the last value counts.
        std::map<QString, double> channels;
        std::vector<double> spots;
        while (xml_.readNextStartElement()) {
            if (isCore(QStringLiteral("SpotColor"))) {
                // The number of spots read so far serves as this one's position, counted from 0.
                spots.push_back(readSpot(object, spots.size()));
            } else {
                const QString name = xml_.name().toString();
                channels[name] = toNumber(xml_.readElementText());
            }
        }
        std::size_t count = 0;
        // A null entry ends a list of three channels, as for ColorCIEXYZ; ColorCMYK fills all four
        // places and has no null, so the limit of 4 is needed as well.
        while (count < 4 && element.channels[count]) {
            ++count;
        }
        color.values.assign(count, 0.0);
        for (std::size_t i = 0; i < count; ++i) {
            const auto found = channels.find(QLatin1String(element.channels[i]));
            if (found == channels.end()) {
                refuse(std::string(element.element) + " lacks " + element.channels[i]);
            }
            // Moves the value from the schema's order to the engine's. For ColorCIExyY with x
            // 0.31, y 0.33 and Y 50, the positions 1, 2 and 0 give the values 50, 0.31, 0.33.
            color.values[std::size_t(element.coordinate[i])] = found->second;
        }
        if (element.space == 13) {
            if (spots.empty() || spots.size() > 4) {
                refuse("ColorCMYKPlusN needs 1 to 4 spot colours");
            }
            // The space number carries the count of spot colours: one gives 13, four give 16. With
            // two spots the colour has space 14 and six values, the four process inks first and
            // then the spots in document order.
            color.space = 12 + int(spots.size());
            color.values.insert(color.values.end(), spots.begin(), spots.end());
        }
        pending_.push_back(std::move(color));
    }

    double readSpot(std::size_t object, std::size_t index)
    {
        double value = 0.0;
        while (xml_.readNextStartElement()) {
            // Earlier releases wrote the name as SpotColorName.
            if (isCore(QStringLiteral("Name")) || isCore(QStringLiteral("SpotColorName"))) {
                // Names are kept per object type, not per object, because the patches of one group
                // share their inks.
                auto& names = spotColorNames_[objects_[object].objectType];
                const QString name = xml_.readElementText();
                // A name is added only when it is the next one due for this object type. The first
                // patch with Orange and Green fills positions 0 and 1; for the second patch the
                // list already has two names, so neither is added again.
                if (names.size() == index) {
                    names.push_back(name);
                }
            } else if (isCore(QStringLiteral("Percentage"))) {
                value = toNumber(xml_.readElementText());
            } else {
                xml_.skipCurrentElement();
            }
        }
        // A spot colour without a Percentage counts as 0.
        return value;
    }

    void readTagCollection(std::size_t object)
    {
        auto map = core::makeRef<core::NameValueMap>();
        const QString name = attribute("Name");
        if (name.toStdU16String() != layout::kLocationTags) {
            // Its cc:Tag elements reach the caller as the colours' user map, but a write keeps only the
            // Location tags.
            unkept_.push_back(
                objectPart(objects_[object], QStringLiteral("cc:TagCollection \"%1\"").arg(name)));
        }
        while (xml_.readNextStartElement()) {
            if (isCore(QStringLiteral("Tag"))) {
                map->set(attribute("Name").toStdU16String(), attribute("Value").toStdU16String());
            }
            xml_.skipCurrentElement();
        }
        // The object's colours do not exist yet, as they are built in finishColors, so the tags
        // wait here under the object's index.
        tags_.push_back({object, name, map});
    }

    void readSpecifications()
    {
        while (xml_.readNextStartElement()) {
            if (isCore(QStringLiteral("ColorSpecification"))) {
                readSpecification();
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    void readSpecification()
    {
        ColorSpecification spec;
        // The Id is an attribute of the start tag and must be taken before the descent into the
        // children.
        spec.id = requiredAttribute("ColorSpecification", "Id");
        readSpecificationPart(spec, 0);
        specifications_.push_back(spec);
    }

    // Descends through the ColorSpecification's nested elements and picks the
    // fields the engine keeps wherever they sit.
    void readSpecificationPart(ColorSpecification& spec, int depth)
    {
        // The specification itself is depth 0, so parts down to depth 8 are followed and one at
        // depth 9 is refused.
        if (depth > kMaxSpecificationDepth) {
            refuse("ColorSpecification nested deeper than " + std::to_string(kMaxSpecificationDepth) +
                   " levels at line " + std::to_string(xml_.lineNumber()));
        }
        while (xml_.readNextStartElement()) {
            const QString name = xml_.name().toString();
            if (name == QLatin1String("Illuminant")) {
                // The fields are shared by all levels, so if the same element turns up in two
                // parts, the one read last stays.
                spec.illuminant = xml_.readElementText();
            } else if (name == QLatin1String("Observer")) {
                spec.observer = xml_.readElementText();
            } else if (name == QLatin1String("MeasurementType")) {
                spec.measurementType = xml_.readElementText();
            } else if (name == QLatin1String("CalibrationStandard")) {
                spec.calibrationStandard = xml_.readElementText();
            } else if (name == QLatin1String("DeviceFilter")) {
                spec.filter = xml_.readElementText();
            } else if (name == QLatin1String("DeviceIllumination")) {
                spec.illumination = xml_.readElementText();
            } else if (name == QLatin1String("Method")) {
                spec.method = xml_.readElementText();
            } else if (name == QLatin1String("WavelengthRange")) {
                readWavelengthRange(spec);
            } else if (name == QLatin1String("GeometryChoice")) {
                readGeometryChoice(spec, depth + 1);
            } else if (name == QLatin1String("TristimulusSpec") || name == QLatin1String("MeasurementSpec") ||
                       name == QLatin1String("Device")) {
                // Just these three containers are entered; any other element is skipped with
                // everything inside it.
                readSpecificationPart(spec, depth + 1);
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    // The geometry is kept as read, to be written back; one the suite does
    // not measure in is named for the caller to show.
    void readGeometryChoice(ColorSpecification& spec, int depth)
    {
        while (xml_.readNextStartElement()) {
            // The first core element becomes the geometry, and further ones are ignored, including
            // those of a second GeometryChoice in the same specification.
            if (xml_.namespaceUri() != layout::kCoreNamespace || spec.geometry) {
                xml_.skipCurrentElement();
                continue;
            }
            spec.geometry = readGeometryElement(depth + 1);
        }
        if (spec.geometry && isSuiteGeometry(*spec.geometry)) {
            completeSuiteGeometry(*spec.geometry);
        } else if (spec.geometry) {
            const QString note =
                QStringLiteral("Colour specification \"%1\": its geometry %2 is not one the suite measures "
                               "in; it is kept as read.")
                    .arg(spec.id, describe(*spec.geometry));
            qCWarning(lcQuarzel).noquote() << note;
            skipped_.push_back(note);
        }
    }

    GeometryElement readGeometryElement(int depth)
    {
        // The depth continues from the enclosing specification instead of starting at 0, so one
        // limit covers the whole nesting and bounds the recursion.
        if (depth > kMaxSpecificationDepth) {
            refuse("GeometryChoice nested deeper than " + std::to_string(kMaxSpecificationDepth) +
                   " levels at line " + std::to_string(xml_.lineNumber()));
        }
        GeometryElement element;
        element.name = xml_.name().toString();
        for (const QXmlStreamAttribute& a : xml_.attributes()) {
            // Attributes with a namespace belong to other vocabularies and are not kept.
            if (a.namespaceUri().isEmpty()) {
                element.attributes.emplace_back(a.name().toString(), a.value().toString());
            }
        }
        // Reads token by token, since readNextStartElement would drop the text that is wanted
        // here. Children are consumed up to their own end tags by the recursion, so the first end
        // tag seen in this loop closes this element. On an XML error atEnd turns true and checkEnd
        // reports it later.
        while (!xml_.atEnd()) {
            const auto token = xml_.readNext();
            if (token == QXmlStreamReader::Characters) {
                // Appended, not assigned, because the stream may deliver one run of text in
                // several pieces.
                element.text += xml_.text();
            } else if (token == QXmlStreamReader::StartElement) {
                if (xml_.namespaceUri() == layout::kCoreNamespace) {
                    element.children.push_back(readGeometryElement(depth + 1));
                } else {
                    xml_.skipCurrentElement();
                }
            } else if (token == QXmlStreamReader::EndElement) {
                break;
            }
        }
        // Text is kept for leaves only; in an element with children it is normally the indentation
        // between them.
        element.text = element.children.empty() ? element.text.trimmed() : QString();
        return element;
    }

    static QString childText(const GeometryElement& element, const char* name)
    {
        for (const GeometryElement& child : element.children) {
            if (child.name == QLatin1String(name)) {
                return child.text;
            }
        }
        return QString();
    }

    // The suite measures 45/0.
    static bool isSuiteGeometry(const GeometryElement& geometry)
    {
        // The angles are compared as numbers, so "45" and "45.0" are the same geometry.
        return geometry.name == QLatin1String("SingleAngle") &&
               childText(geometry, "IlluminationAngle").toDouble() == 45.0 &&
               childText(geometry, "MeasurementAngle").toDouble() == 0.0;
    }

    // Earlier releases wrote 45/0 without its configuration, which the
    // schema requires: the suite's instruments are annular.
    static void completeSuiteGeometry(GeometryElement& geometry)
    {
        const auto& children = geometry.children;
        const bool configured =
            std::any_of(children.begin(), children.end(), [](const GeometryElement& child) {
                return child.name == QLatin1String("SingleAngleConfiguration");
            });
        // A configuration the document already states is left alone; the default is added just
        // where there is none, ahead of the angles.
        if (!configured) {
            geometry.children.insert(
                geometry.children.begin(),
                GeometryElement{
                    QStringLiteral("SingleAngleConfiguration"), QStringLiteral("Annular"), {}, {}});
        }
    }

    static QString describe(const GeometryElement& geometry)
    {
        // The result goes into the note shown to the user: angles 45 and 10, for example, read
        // "single angle 45/10".
        if (geometry.name == QLatin1String("SingleAngle")) {
            return QStringLiteral("single angle %1/%2")
                .arg(childText(geometry, "IlluminationAngle"), childText(geometry, "MeasurementAngle"));
        }
        if (geometry.name == QLatin1String("MultiAngle")) {
            return QStringLiteral("multi-angle (%1 angles)").arg(geometry.children.size());
        }
        return geometry.text.isEmpty() ? geometry.name : geometry.name + QStringLiteral(" ") + geometry.text;
    }

    // A spectrum's first wavelength, from 0 up to the longest a spectrum may reach.
    double startAttribute(const QString& text, const char* name = "StartWL")
    {
        // The attribute's name is a parameter for the sake of the message, because the view
        // illuminant calls it Start instead of StartWL.
        const double value = toNumber(text);
        if (value < 0.0 || value > kLongestWavelength) {
            refuse(std::string("attribute ") + name + " = " + text.left(40).toStdString() +
                   " lies outside 0 to " + std::to_string(int(kLongestWavelength)) + " nm");
        }
        return value;
    }

    double incrementAttribute(const QString& text, const char* name = "Increment")
    {
        const double value = toNumber(text);
        // The lower bound also rules out zero and negative steps, so wavelengths rise from sample
        // to sample.
        if (value < kNarrowestIncrement || value > kWidestIncrement) {
            refuse(std::string("attribute ") + name + " = " + text.left(40).toStdString() + " lies outside " +
                   shortNumber(kNarrowestIncrement) + " to " + shortNumber(kWidestIncrement) + " nm");
        }
        return value;
    }

    void checkSpectrumEnd(double start, double increment, std::size_t count)
    {
        // The last sample lies count - 1 steps after the start: 36 values from 380 nm in steps of
        // 10 end at 730 nm and pass, while 301 values from 400 nm would end at 3400 nm and are
        // refused. The test for zero comes first because count is unsigned and count - 1 would
        // wrap around.
        if (count > 0 && start + double(count - 1) * increment > kLongestWavelength) {
            refuse("a spectrum of " + std::to_string(count) + " values from " + shortNumber(start) +
                   " nm in steps of " + shortNumber(increment) + " nm ends past " +
                   std::to_string(int(kLongestWavelength)) + " nm");
        }
    }

    void readWavelengthRange(ColorSpecification& spec)
    {
        const QString start = attribute("StartWL");
        const QString increment = attribute("Increment");
        // A missing attribute leaves the field empty instead of setting a default, so that
        // finishSpectrum can tell it from a stated value.
        if (!start.isEmpty()) {
            spec.wavelengthStart = startAttribute(start);
        }
        if (!increment.isEmpty()) {
            spec.wavelengthIncrement = incrementAttribute(increment);
        }
        xml_.skipCurrentElement();
    }

    void readCustomResources()
    {
        // Can run more than once for a document, as the element is accepted below the root and
        // inside Resources; a later block replaces what an earlier one set.
        while (xml_.readNextStartElement()) {
            if (isOwn(QStringLiteral("Attributes"))) {
                attributes_ = readAttributes();
            } else if (isOwn(QStringLiteral("ProfileParams")) &&
                       attribute("Kind") == QLatin1String("printer")) {
                readPrinterParams();
            } else if (isOwn(QStringLiteral("DisplayParams"))) {
                readDisplayParams();
            } else {
                leaveOut(QStringLiteral("The custom resource %1").arg(qualifiedName()));
            }
        }
    }

    core::Ref<core::NameValueMap> readAttributes()
    {
        auto map = core::makeRef<core::NameValueMap>();
        while (xml_.readNextStartElement()) {
            if (isOwn(QStringLiteral("Attr"))) {
                map->set(attribute("Name").toStdU16String(), attribute("Value").toStdU16String());
            }
            // Needed for Attr elements as well: reading attributes does not move the stream.
            xml_.skipCurrentElement();
        }
        // An Attributes element without entries gives an empty map, not a null reference.
        return map;
    }

    // A whole number within the range the value may take; a fraction, an
    // exponent or a value out of range is refused with the attribute's name.
    int intAttribute(const char* name, int fallback, int low, int high)
    {
        const QString text = attribute(name).trimmed();
        if (text.isEmpty()) {
            return fallback;
        }
        bool ok = false;
        const qlonglong value = text.toLongLong(&ok);
        if (!ok) {
            refuse(std::string("attribute ") + name + " is no whole number: \"" +
                   text.left(40).toStdString() + "\"");
        }
        // The text was parsed as a 64-bit number, so a value such as 4000000000 is still exact
        // here and is refused by the range, and the cast to int below cannot overflow.
        if (value < low || value > high) {
            refuse(std::string("attribute ") + name + " = " + std::to_string(value) + " lies outside " +
                   std::to_string(low) + " to " + std::to_string(high));
        }
        return int(value);
    }
    double doubleAttribute(const char* name, double fallback)
    {
        // An absent attribute gives the fallback, but text that is present and is no number is
        // refused, not replaced.
        const QString text = attribute(name);
        return text.isEmpty() ? fallback : toNumber(text);
    }
    // A number within the range the value may take, refused with the attribute's name otherwise.
    double doubleAttribute(const char* name, double fallback, double low, double high)
    {
        const double value = doubleAttribute(name, fallback);
        // The fallback goes through the same test, so a caller's default has to lie within its own
        // range.
        if (value < low || value > high) {
            refuse(std::string("attribute ") + name + " = " + attribute(name).left(40).toStdString() +
                   " lies outside " + shortNumber(low) + " to " + shortNumber(high));
        }
        return value;
    }

    void readPrinterParams()
    {
        StoredPrinterParams stored;
        stored.params = core::makeRef<params::PrinterParams>();
        // The members of the fresh object double as fallbacks, so an attribute the document lacks
        // keeps the engine's default.
        params::PrinterParams& p = *stored.params;
        p.profileVersion = intAttribute("Version", p.profileVersion, 2, 4);
        p.colorSpace = intAttribute("ColorSpace", p.colorSpace, 5, 29);
        p.saturation = doubleAttribute("Saturation", p.saturation);
        p.smoothness = doubleAttribute("Smoothness", p.smoothness);
        p.contrast = doubleAttribute("Contrast", p.contrast);
        p.neutralizeGray = doubleAttribute("NeutralizeGray", p.neutralizeGray);
        p.tableBitDepth = intAttribute("TableBitDepth", p.tableBitDepth, 8, 16);
        p.tableSizeAToB = intAttribute("TableSizeAToB", p.tableSizeAToB, 1, 5);
        p.tableSizeBToA = intAttribute("TableSizeBToA", p.tableSizeBToA, 1, 5);
        p.chromaticAdaptation = intAttribute("ChromaticAdaptation", p.chromaticAdaptation, -1, 5);
        p.geometry = intAttribute("Geometry", p.geometry, 0, 0);
        p.enableCxfData = attribute("EnableCxfData") == QLatin1String("true");
        while (xml_.readNextStartElement()) {
            if (isOwn(QStringLiteral("ExtraColorName"))) {
                p.extraColorNames.push_back(xml_.readElementText().toStdU16String());
            } else if (isOwn(QStringLiteral("Attributes"))) {
                p.setCustomAttributes(readAttributes());
            } else if (isOwn(QStringLiteral("OBC"))) {
                readOBC(stored);
            } else if (isOwn(QStringLiteral("InkLimit"))) {
                // An ink limit without its own ColorSpace takes the one read for the profile
                // above, which is why the profile's attributes have to be read first.
                p.inkLimit = core::makeRef<printer::InkLimit>(intAttribute("ColorSpace", p.colorSpace, 5, 29),
                                                              intAttribute("Percent", 400, 0, 1000));
                xml_.skipCurrentElement();
            } else if (isOwn(QStringLiteral("BlackGeneration"))) {
                p.blackGeneration = readBlackGeneration();
            } else if (isOwn(QStringLiteral("InkGeneration"))) {
                // Ink numbers start at 1 in the document, so Ink 1 goes to index 0; the range
                // keeps the index within inkGenerations. The number is read into a variable first
                // because readInkGeneration moves the stream past this start tag.
                const int ink = intAttribute("Ink", 1, 1, int(p.inkGenerations.size()));
                p.inkGenerations[std::size_t(ink - 1)] = readInkGeneration();
            } else if (isOwn(QStringLiteral("ViewIlluminant"))) {
                p.viewEnvironment = core::makeRef<maths::ViewingEnvironment>(readViewIlluminant());
            } else {
                xml_.skipCurrentElement();
            }
        }
        printerParams_ = std::move(stored);
    }

    core::Ref<printer::BlackGeneration> readBlackGeneration()
    {
        const int separation = intAttribute("Separation", 0, 0, 2);
        // Only the exact text "true" sets a flag; a missing attribute, "1" or "True" leaves it
        // off.
        const bool maximumBlack = attribute("UseMaximumBlack") == QLatin1String("true");
        const bool intelligentBlack = attribute("IntelligentBlack") == QLatin1String("true");
        const double width = doubleAttribute("Width", 0.0);
        const int curveType = intAttribute("CurveType", printer::BlackGeneration::kDefaultPreset, -1, 8);
        std::vector<printer::BlackGeneration::Point> points;
        while (xml_.readNextStartElement()) {
            if (isOwn(QStringLiteral("Point"))) {
                points.push_back({doubleAttribute("K", 0.0), doubleAttribute("L", 0.0)});
            }
            xml_.skipCurrentElement();
        }
        // The engine checks the combination of values itself. Its error is caught so that the
        // caller gets a parse error that names the part of the document at fault. The same is done
        // for ink generation and the view illuminant.
        try {
            auto black = core::makeRef<printer::BlackGeneration>(maximumBlack, intelligentBlack, width,
                                                                 std::move(points), curveType);
            black->setSeparation(separation);
            return black;
        } catch (const core::Error& e) {
            refuse(std::string("black generation: ") + e.what());
        }
        return {};
    }

    core::Ref<printer::InkGeneration> readInkGeneration()
    {
        const double neutralAmount = doubleAttribute("NeutralAmount", 50.0);
        const double hueLikeness = doubleAttribute("HueLikeness", 50.0);
        const bool preserveGamut = attribute("PreserveGamut") == QLatin1String("true");
        std::vector<printer::InkGeneration::Point> points;
        while (xml_.readNextStartElement()) {
            if (isOwn(QStringLiteral("Point"))) {
                points.push_back({doubleAttribute("Fraction", 0.0), doubleAttribute("Position", 0.0)});
            }
            xml_.skipCurrentElement();
        }
        try {
            return core::makeRef<printer::InkGeneration>(neutralAmount, hueLikeness, preserveGamut,
                                                         std::move(points));
        } catch (const core::Error& e) {
            refuse(std::string("ink generation: ") + e.what());
        }
        return {};
    }

    core::Ref<maths::Illuminant> readViewIlluminant()
    {
        const int type = intAttribute("Type", maths::Illuminant::D50, 0, 18);
        const double kelvin = doubleAttribute("Kelvin", 5000.0);
        const QString name = attribute("Name");
        maths::Spectrum spectrum;
        const QString start = attribute("Start");
        const QString interval = attribute("Interval");
        // The defaults describe a spectrum from 380 nm in steps of 10 nm for documents that state
        // neither.
        spectrum.start = start.isEmpty() ? 380.0 : startAttribute(start, "Start");
        spectrum.interval = interval.isEmpty() ? 10.0 : incrementAttribute(interval, "Interval");
        const QStringList values = xml_.readElementText().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& value : values) {
            spectrum.values.push_back(toNumber(value));
        }
        // Applies to every illuminant type, although just the custom one goes on to use the
        // spectrum.
        checkSpectrumEnd(spectrum.start, spectrum.interval, spectrum.values.size());
        try {
            switch (type) {
            case maths::Illuminant::Custom: {
                core::Ref<maths::Illuminant> light = maths::Illuminant::createCustom(std::move(spectrum));
                // Documents written before the name was kept give the default name.
                if (!name.isEmpty())
                    light->setName(name.toStdU16String());
                return light;
            }
            // Daylight and tungsten are built from the colour temperature, 5000 K if none is
            // given; the remaining types are looked up by number alone.
            case maths::Illuminant::Daylight:
                return maths::Illuminant::createDaylight(kelvin);
            case maths::Illuminant::Tungsten:
                return maths::Illuminant::createTungsten(kelvin);
            default:
                return maths::Illuminant::createStandard(type);
            }
        } catch (const core::Error& e) {
            refuse(std::string("view illuminant: ") + e.what());
        }
    }

    void readOBC(StoredPrinterParams& stored)
    {
        // The values are assigned by position, so their order here must follow the order of the
        // fields in OBCGroups.
        stored.obcGroups = OBCGroups{attribute("GrayTargets"), attribute("GrayM0"), attribute("GrayM2"),
                                     attribute("UVM0"), attribute("UVM2")};
        while (xml_.readNextStartElement()) {
            if (isOwn(QStringLiteral("Attributes"))) {
                stored.obcAttributes = readAttributes();
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    bool flagAttribute(const char* name) const { return attribute(name) == QLatin1String("true"); }

    std::array<double, 3> tripleAttributes(const char* a, const char* b, const char* c)
    {
        return {doubleAttribute(a, 0.0), doubleAttribute(b, 0.0), doubleAttribute(c, 0.0)};
    }

    void readDisplayParams()
    {
        // Filled as a local and moved to displayValues_ at the end, so the member never holds a
        // half-read set.
        DisplayValues v;
        // The range starts at -1 to let both marks for the native contrast through.
        v.contrastRatio = doubleAttribute("ContrastRatio", v.contrastRatio, -1.0, kLargestContrastRatio);
        v.blackLuminance = doubleAttribute("BlackLuminance", v.blackLuminance);
        v.ambient = doubleAttribute("Ambient", v.ambient);
        v.targetLuminosity = doubleAttribute("TargetLuminosity", v.targetLuminosity);
        v.gamma = doubleAttribute("Gamma", v.gamma);
        v.gammaType = intAttribute("GammaType", v.gammaType, 0, 3);
        v.gridPoints = intAttribute("GridPoints", v.gridPoints, 0, 64);
        v.initialPatches = intAttribute("InitialPatches", v.initialPatches, 0, 10000);
        v.profileVersion = intAttribute("ProfileVersion", v.profileVersion, 2, 4);
        v.chromaticAdaptation = intAttribute("ChromaticAdaptation", v.chromaticAdaptation, -1, 5);
        v.profileType = intAttribute("ProfileType", v.profileType, 0, 1);
        v.displayType = intAttribute("DisplayType", v.displayType, 0, 1);
        v.luminanceType = intAttribute("LuminanceType", v.luminanceType, 0, 5);
        v.whiteType = intAttribute("WhiteType", v.whiteType, 0, 7);
        v.daylightKelvin = intAttribute("DaylightKelvin", v.daylightKelvin, 0, 100000);
        v.cieIlluminant = intAttribute("CieIlluminant", v.cieIlluminant, 0, 3);
        // Unlike the numbers above, a missing flag does not keep the structure's default but
        // becomes false.
        v.hitTargetLuminosity = flagAttribute("HitTargetLuminosity");
        v.useCiecam02 = flagAttribute("UseCIECAM02");
        v.hasInternalLuts = flagAttribute("HasInternalLuts");
        v.applyLinearVideoLuts = flagAttribute("ApplyLinearVideoLuts");
        while (xml_.readNextStartElement()) {
            if (isOwn(QStringLiteral("CustomGamma"))) {
                v.customGamma = {doubleAttribute("Gamma", 2.2), doubleAttribute("A", 1.0),
                                 doubleAttribute("B", 0.0), doubleAttribute("C", 0.0),
                                 doubleAttribute("D", 0.0)};
                // The values sit in attributes, which do not move the stream, so the element still
                // has to be skipped; the same holds for the two white points below.
                xml_.skipCurrentElement();
            } else if (isOwn(QStringLiteral("WhiteYxy"))) {
                // XML names are case-sensitive, so Y and y are two different attributes here.
                v.whiteYxy = tripleAttributes("Y", "x", "y");
                xml_.skipCurrentElement();
            } else if (isOwn(QStringLiteral("WhiteYupvp"))) {
                v.whiteYupvp = tripleAttributes("Y", "u", "v");
                xml_.skipCurrentElement();
            } else if (isOwn(QStringLiteral("MeasuredLuminance"))) {
                v.measuredLuminance = readMeasured();
            } else if (isOwn(QStringLiteral("MeasuredWhite"))) {
                v.measuredWhite = readMeasured();
            } else if (isOwn(QStringLiteral("DictTagMap"))) {
                // Read by a method of its own because the entries sit in a nested Attributes
                // element, which has to end up apart from the display's custom attributes.
                readDictTagMap(v);
            } else if (isOwn(QStringLiteral("Attributes"))) {
                v.customAttributes = readAttributes();
            } else {
                xml_.skipCurrentElement();
            }
        }
        displayValues_ = std::move(v);
    }

    void readDictTagMap(DisplayValues& v)
    {
        while (xml_.readNextStartElement()) {
            if (isOwn(QStringLiteral("Attributes"))) {
                v.dictTagMap = readAttributes();
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    params::DisplayParams::Measured readMeasured()
    {
        params::DisplayParams::Measured measured;
        measured.name = attribute("Name").toStdU16String();
        measured.luminance = doubleAttribute("Luminance", 0.0);
        while (xml_.readNextStartElement()) {
            if (!isOwn(QStringLiteral("Color"))) {
                xml_.skipCurrentElement();
                continue;
            }
            const int space = intAttribute("Space", kSpectralSpace, 0, 40);
            const QString start = attribute("StartWL");
            const QString increment = attribute("Increment");
            const bool emissive = flagAttribute("Emissive");
            std::vector<double> values;
            for (const QString& value :
                 xml_.readElementText().split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                values.push_back(toNumber(value));
            }
            auto color = core::Color::create(space, std::move(values));
            // The range is set only when both attributes are present; with one of them missing,
            // the colour keeps the range it was created with.
            if (!start.isEmpty() && !increment.isEmpty()) {
                const double first = startAttribute(start);
                const double step = incrementAttribute(increment);
                // The count comes from the colour, because the values vector has been moved into
                // it.
                checkSpectrumEnd(first, step, color->coordinates().size());
                color->setSpectralRange(first, step);
            }
            color->setEmissive(emissive);
            // If there are several Color elements, the last one stays.
            measured.colour = color;
        }
        return measured;
    }

    // With duplicate ids the first specification wins; an unknown id gives null. The pointer leads
    // into specifications_, so it is good only while that vector does not change, as is the case
    // in the finishing step.
    const ColorSpecification* specification(const QString& id) const
    {
        for (const ColorSpecification& spec : specifications_) {
            if (spec.id == id) {
                return &spec;
            }
        }
        return nullptr;
    }

    // Colours become engine colours once the specifications are known, and
    // every object without a colour of its own is dropped.
    void finishColors()
    {
        for (PendingColor& pending : pending_) {
            ColorObject& object = objects_[pending.object];
            auto color = core::Color::create(pending.space, std::move(pending.values));
            if (pending.space == kSpectralSpace) {
                // A spectrum has no reliable range until this call, since its increment may come
                // from a specification that the document lists after the objects.
                finishSpectrum(*color, pending);
            }
            if (pending.standardRgb) {
                // The map is empty because its presence alone is the mark that elementForColor
                // looks for. Without it, splitMixedObject would take a standard RGB value for a
                // device value.
                color->addUserMap(layout::kStandardRgbMark, *core::makeRef<core::NameValueMap>());
            }
            // An object is known by the specification of its first colour; splitMixedObject sets
            // it anew when it takes the object apart.
            if (object.specificationId.isEmpty()) {
                object.specificationId = pending.specification;
            }
            // Keyed by address, which stays valid because the object's list holds a reference to
            // the colour, and a split moves references, not colours.
            colorSpecifications_[color.get()] = pending.specification;
            object.colors.push_back(color);
        }
        // Runs after all colours exist and before any split, so colours that move to a sibling
        // object carry the location with them.
        for (const auto& tag : tags_) {
            for (const auto& color : objects_[tag.object].colors) {
                color->addUserMap(tag.name.toStdU16String(), *tag.map);
            }
        }
        std::vector<ColorObject> kept;
        std::vector<ColorObject> split;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            ColorObject& object = objects_[i];
            // The note needs the object's name and colours, so it has to come before the object is
            // split and moved away.
            noteUnread(object, unread_[i]);
            if (!object.colors.empty()) {
                splitMixedObject(object, split);
                kept.push_back(std::move(object));
            }
        }
        // Siblings go behind all the original objects, which thus keep their document order.
        kept.insert(kept.end(), std::make_move_iterator(split.begin()), std::make_move_iterator(split.end()));
        objects_ = std::move(kept);
    }

    // Every object left out, and every colour left out of an object that is
    // kept, is named with the reason, in the engine's log and for the caller
    // to show.
    void noteUnread(const ColorObject& object, const QStringList& reasons)
    {
        const bool whole = object.colors.empty();
        if (!whole && reasons.isEmpty()) {
            return;
        }
        // An object with a Lab value and a one-value spectrum is noted as kept in part with the
        // spectrum's reason; one with no colour element at all gets the general reason.
        const QString why = reasons.isEmpty() ? QStringLiteral("it holds no colour values")
                                              : reasons.join(QStringLiteral("; "));
        const QString note =
            QStringLiteral("Object \"%1\" (%2) %3: %4.")
                .arg(object.name, object.id,
                     whole ? QStringLiteral("skipped") : QStringLiteral("kept in part"), why);
        qCWarning(lcQuarzel).noquote() << note;
        skipped_.push_back(note);
    }

    static bool isDeviceColor(const core::Color& color)
    {
        const layout::ColorElement* element = layout::elementForColor(color);
        // A spectral colour, or a space with no entry in the layout, is not a device colour. Space
        // 5 is one unless it carries the standard RGB mark.
        return !core::colorspaces::isSpectral(color.space()) && element && element->device;
    }

    // Other writers give one object a chart patch's device values together
    // with its measurement. The suite keeps one kind of colour per group, so
    // such an object stays in its group with its device value, and its
    // spectrum and colorimetric values move to the groups "<type>_spec" and
    // "<type>_Lab", one object each, so every group keeps one colour per
    // patch.
    void splitMixedObject(ColorObject& object, std::vector<ColorObject>& split) const
    {
        const auto device = std::find_if(object.colors.begin(), object.colors.end(),
                                         [](const auto& color) { return isDeviceColor(*color); });
        // Without a device value there is nothing to separate, so an object with a spectrum and a
        // Lab value stays whole.
        if (device == object.colors.end() || object.colors.size() == 1) {
            return;
        }
        // The first device colour leads the list, and the loop adds the others in order; the
        // comparison of addresses below keeps the first from being added twice.
        std::vector<core::Ref<core::Color>> kept{*device};
        ColorObject spectral = siblingOf(object, QStringLiteral("_spec"));
        ColorObject colorimetric = siblingOf(object, QStringLiteral("_Lab"));
        for (const auto& color : object.colors) {
            if (isDeviceColor(*color)) {
                if (color.get() != device->get()) {
                    kept.push_back(color);
                }
                continue;
            }
            // An object of type "Target" and id "c1" with CMYK, a spectrum and Lab keeps the CMYK
            // value. The spectrum goes to type "Target_spec" with id "c1_spec", and the Lab value
            // to "Target_Lab" with id "c1_Lab". XYZ and other colorimetric values join the Lab
            // value.
            ColorObject& sibling = core::colorspaces::isSpectral(color->space()) ? spectral : colorimetric;
            sibling.colors.push_back(color);
        }
        // Replacing the list invalidates the device iterator, so it must not be used from here on.
        object.colors = std::move(kept);
        for (ColorObject* sibling : {&spectral, &colorimetric}) {
            // When all colours are device values, both siblings are empty and nothing is added.
            if (!sibling->colors.empty()) {
                sibling->specificationId = specificationOf(*sibling->colors.front());
                split.push_back(std::move(*sibling));
            }
        }
        // The specification set in finishColors came from the first colour in the document, which
        // may just have moved to a sibling.
        object.specificationId = specificationOf(*object.colors.front());
    }

    static ColorObject siblingOf(const ColorObject& object, const QString& suffix)
    {
        ColorObject sibling;
        sibling.objectType = object.objectType + suffix;
        sibling.name = object.name;
        // The suffix keeps the sibling's id distinct from the original's, while the unchanged name
        // still links the two to one patch.
        sibling.id = object.id + suffix;
        return sibling;
    }

    QString specificationOf(const core::Color& color) const
    {
        const auto found = colorSpecifications_.find(&color);
        return found == colorSpecifications_.end() ? QString() : found->second;
    }

    void finishSpectrum(core::Color& color, const PendingColor& pending)
    {
        // Null when the colour names a specification the document does not contain; the engine's
        // own values then fill the gaps.
        const ColorSpecification* spec = specification(pending.specification);
        const double increment =
            spec && spec->wavelengthIncrement ? *spec->wavelengthIncrement : color.spectralInterval();
        // The spectrum's own StartWL comes before the specification's start, and that before the
        // engine's default. With StartWL 400, a specification of 380 in steps of 10 and 31 values,
        // the range runs from 400 to 700 nm.
        const double start =
            pending.start ? *pending.start
                          : (spec && spec->wavelengthStart ? *spec->wavelengthStart : color.spectralStart());
        // Start, step and count are known together for the first time here, so the end of the
        // spectrum cannot be checked any earlier.
        checkSpectrumEnd(start, increment, color.coordinates().size());
        color.setSpectralRange(start, increment);
        color.setEmissive(pending.emissive);
    }

    struct PendingTags
    {
        // An index into objects_, valid until finishColors rebuilds that list.
        std::size_t object;
        QString name;
        core::Ref<core::NameValueMap> map;
    };

    QXmlStreamReader xml_;
    FileInformation info_;
    std::vector<ColorObject> objects_;
    std::vector<ColorSpecification> specifications_;
    std::vector<PendingColor> pending_;
    std::vector<PendingTags> tags_;
    // Per object, the colours that could not be read and why.
    std::vector<QStringList> unread_;
    // Finished sentences for the user about objects skipped or kept in part and about foreign
    // geometries; unkept_ below instead names elements that a write of the document will lack.
    std::vector<QString> skipped_;
    std::vector<QString> unkept_;
    core::Ref<core::NameValueMap> attributes_;
    std::optional<StoredPrinterParams> printerParams_;
    std::optional<DisplayValues> displayValues_;
    // By object type as it stands in the document, each list in the order of the spot positions.
    std::map<QString, std::vector<QString>> spotColorNames_;
    // The ColorSpecification each colour named, for the objects that are split.
    std::map<const core::Color*, QString> colorSpecifications_;
};

} // namespace

void readDocument(const QByteArray& utf8, CxfDocument& into)
{
    // A fresh Reader for each call, so nothing carries over from one document to the next.
    Reader(utf8).run(into);
}

std::optional<FileInformation> readFileInformation(const QByteArray& utf8)
{
    // Meant for a look at the file's origin: a text that is not CxF3 gives nullopt here, where
    // readDocument would refuse it with an error.
    return Reader(utf8).fileInformationOnly();
}

} // namespace quarzel::cxf
