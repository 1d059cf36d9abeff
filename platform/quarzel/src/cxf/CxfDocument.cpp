/*
 * Holds a CxF3 document in memory and answers queries on it by scanning flat lists. A group is not
 * stored anywhere: it exists as long as some object carries its name as objectType, and an object
 * points to its specification by id. Reading and writing are left to readDocument and
 * writeDocument; the methods here add, replace and copy colours between them. Printer parameters
 * are split on the way in, their brightener colours becoming ordinary groups, and put together
 * again by printerParamsCopy. Nothing here takes a lock, so callers must keep changes from
 * overlapping with other use.
 */
#include "cxf/CxfDocument.h"

#include "KcStatus.h"
#include "core/ColorSpaces.h"
#include "core/Error.h"
#include "cxf/CxfLayout.h"
#include "cxf/CxfReader.h"
#include "cxf/CxfWriter.h"

#include <QLocale>

#include <algorithm>

namespace quarzel::cxf {

namespace {

// Default names of the groups that hold a printer build's brightener colours.
const OBCGroups kDefaultOBCGroups{QStringLiteral("GrayTarget"), QStringLiteral("M0_Gray"),
                                  QStringLiteral("M2_Gray"), QStringLiteral("UVMeasurement"),
                                  QStringLiteral("VISMeasurement")};

// The ColorSpecification a colour is written with: spectra by their kind and
// wavelength step, everything else under one colorimetric specification.
ColorSpecification specificationFor(const core::Color& color)
{
    ColorSpecification spec;
    if (!core::colorspaces::isSpectral(color.space())) {
        spec.id = QStringLiteral("CS_Colorimetric");
        spec.illuminant = QStringLiteral("D50");
        spec.observer = QStringLiteral("2_Degree");
        spec.measurementType = QStringLiteral("Colorimetric_Reflectance");
        return spec;
    }
    // The step becomes part of the id with its point replaced: reflectance at 3.5 gives
    // CS_Reflectance_3_5, at 10 CS_Reflectance_10. Equal kind and step thus lead to the same id,
    // which lets addColors reuse a specification.
    const QString step = QString::number(color.spectralInterval(), 'g', QLocale::FloatingPointShortest)
                             .replace(QLatin1Char('.'), QLatin1Char('_'));
    spec.id =
        (color.isEmissive() ? QStringLiteral("CS_Emission_") : QStringLiteral("CS_Reflectance_")) + step;
    spec.measurementType =
        color.isEmissive() ? QStringLiteral("Spectrum_Emissive") : QStringLiteral("Spectrum_Reflectance");
    spec.wavelengthStart = color.spectralStart();
    spec.wavelengthIncrement = color.spectralInterval();
    return spec;
}

// The pointers are borrowed: the vector of references must outlive their use.
std::vector<core::Color*> rawColors(const std::vector<core::Ref<core::Color>>& colors)
{
    std::vector<core::Color*> raw;
    for (const auto& color : colors) {
        raw.push_back(color.get());
    }
    return raw;
}

} // namespace

const QString CxfDocument::kCreator = QStringLiteral("Corvane - Quarzel");

CxfDocument::CxfDocument() : Object(kKind) {}

void CxfDocument::read(const QByteArray& utf8)
{
    // The text is parsed into a local document first, so an exception from readDocument leaves
    // this one as it was. The members are taken over only after the whole parse has succeeded.
    CxfDocument fresh;
    readDocument(utf8, fresh);
    fileInformation = fresh.fileInformation;
    objects = std::move(fresh.objects);
    specifications = std::move(fresh.specifications);
    attributes = fresh.attributes;
    printerParams = std::move(fresh.printerParams);
    displayValues = std::move(fresh.displayValues);
    spotColorNames = std::move(fresh.spotColorNames);
    skippedObjects = std::move(fresh.skippedObjects);
    unkeptElements = std::move(fresh.unkeptElements);
}

const QByteArray& CxfDocument::write()
{
    // Cleared first, so that entries of an earlier write cannot stay in the list.
    unwrittenColors.clear();
    written_ = writeDocument(*this, &unwrittenColors);
    return written_;
}

std::vector<QString> CxfDocument::groupNames() const
{
    std::vector<QString> names;
    for (const ColorObject& object : objects) {
        // A linear search instead of a sorted set keeps the order in which the groups first
        // appear.
        if (std::find(names.begin(), names.end(), object.objectType) == names.end()) {
            names.push_back(object.objectType);
        }
    }
    return names;
}

bool CxfDocument::hasGroup(const QString& group) const
{
    return std::any_of(objects.begin(), objects.end(),
                       [&](const ColorObject& object) { return object.objectType == group; });
}

std::vector<core::Ref<core::Color>> CxfDocument::colors(const QString& group) const
{
    if (!hasGroup(group)) {
        core::fail(PR_COLORGROUP_ID_NOT_FOUND, "no colour group \"" + group.toStdString() + "\"");
    }
    std::vector<core::Ref<core::Color>> result;
    for (const ColorObject& object : objects) {
        if (object.objectType == group) {
            // Needs an object with at least one colour, as front() of an empty vector is
            // undefined. The caller gets copies, so changing them does not touch the document.
            result.push_back(object.colors.front()->copy());
        }
    }
    return result;
}

// Looks at every colour of an object, not just the first as colors() does, and lists each space
// once in order of appearance. An absent group gives an empty list, not an error.
std::vector<int> CxfDocument::colorSpaces(const QString& group) const
{
    std::vector<int> spaces;
    for (const ColorObject& object : objects) {
        if (object.objectType != group) {
            continue;
        }
        for (const auto& color : object.colors) {
            if (std::find(spaces.begin(), spaces.end(), color->space()) == spaces.end()) {
                spaces.push_back(color->space());
            }
        }
    }
    return spaces;
}

// One more than the highest number in use: with o3, o12 and x7 present the result is o13. An id
// such as "oak" counts as 0, since toInt returns 0 for what is no number. Gaps are not filled.
QString CxfDocument::nextObjectId()
{
    int highest = 0;
    for (const ColorObject& object : objects) {
        if (object.id.startsWith(QLatin1String("o"))) {
            highest = std::max(highest, object.id.mid(1).toInt());
        }
    }
    return QStringLiteral("o%1").arg(highest + 1);
}

void CxfDocument::checkStorable(const std::vector<core::Color*>& colors)
{
    for (const core::Color* color : colors) {
        // Spectra pass by their kind alone; other spaces need an element in the layout.
        if (!core::colorspaces::isSpectral(color->space()) && !layout::elementForSpace(color->space())) {
            core::fail(PR_COLORSPACE_MISMATCH,
                       "colour space " + std::to_string(color->space()) + " cannot be stored in CxF3");
        }
    }
}

void CxfDocument::addColors(const QString& group, const std::vector<core::Color*>& colors)
{
    // Checked before the loop, so a colour that cannot be stored stops the call before any of the
    // others is added.
    checkStorable(colors);
    // Names go on from the number of objects the group has: with two present, the next is called
    // group_3.
    const int first = int(std::count_if(objects.begin(), objects.end(),
                                        [&](const ColorObject& o) { return o.objectType == group; }));
    int index = first;
    for (const core::Color* color : colors) {
        ColorSpecification spec = specificationFor(*color);
        if (std::none_of(specifications.begin(), specifications.end(),
                         [&](const ColorSpecification& s) { return s.id == spec.id; })) {
            specifications.push_back(spec);
        }
        ColorObject object;
        object.objectType = group;
        object.name = QStringLiteral("%1_%2").arg(group).arg(++index);
        object.id = nextObjectId();
        object.specificationId = spec.id;
        object.colors.push_back(color->copy());
        // Stored before the next round, as nextObjectId finds the ids in use by scanning objects.
        objects.push_back(std::move(object));
    }
}

void CxfDocument::replaceGroup(const QString& group, const std::vector<core::Color*>& colors)
{
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [&](const ColorObject& o) { return o.objectType == group; }),
                  objects.end());
    addColors(group, colors);
}

std::vector<core::Ref<core::Color>> CxfDocument::colorsIfAny(const QString& group) const
{
    return hasGroup(group) ? colors(group) : std::vector<core::Ref<core::Color>>{};
}

void CxfDocument::requireGroup(const QString& group) const
{
    if (!hasGroup(group)) {
        core::fail(PR_COLORGROUP_ID_NOT_FOUND, "no colour group \"" + group.toStdString() + "\"");
    }
}

// The reference points into the specifications vector, so it must not be used after anything is
// added there.
ColorSpecification& CxfDocument::specification(const QString& id)
{
    for (ColorSpecification& spec : specifications) {
        if (spec.id == id) {
            return spec;
        }
    }
    core::fail(PR_COLORSPEC_ID_NOT_FOUND, "no measurement \"" + id.toStdString() + "\"");
}

void CxfDocument::addMeasurementCondition(const QString& id)
{
    if (id.isEmpty()) {
        core::fail(PR_BAD_PARAMETER, "empty measurement id");
    }
    // A known id is left as it is, with its fields unchanged, so the call can be repeated.
    if (std::any_of(specifications.begin(), specifications.end(),
                    [&](const ColorSpecification& s) { return s.id == id; })) {
        return;
    }
    ColorSpecification spec;
    spec.id = id;
    spec.measurementType = QStringLiteral("Spectrum_Reflectance");
    specifications.push_back(spec);
}

void CxfDocument::addMeasuredColors(const QString& group, const QString& id,
                                    const std::vector<core::Color*>& colors)
{
    ColorSpecification& spec = specification(id);
    for (const core::Color* color : colors) {
        // Only the first spectral colour sets the range, and only where the specification has no
        // increment yet.
        if (core::colorspaces::isSpectral(color->space()) && !spec.wavelengthIncrement) {
            spec.wavelengthStart = color->spectralStart();
            spec.wavelengthIncrement = color->spectralInterval();
        }
    }
    // addColors appends at the end and gives each object the generic specification of its colour,
    // so the objects from this position on are the new ones and can be moved to the measurement's
    // id. It may also add specifications, which is why spec is not used after it.
    const std::size_t first = objects.size();
    addColors(group, colors);
    for (std::size_t i = first; i < objects.size(); ++i) {
        objects[i].specificationId = id;
    }
}

QString CxfDocument::measurementId(const QString& group) const
{
    requireGroup(group);
    // The group's first object decides, even if later ones refer to other specifications.
    for (const ColorObject& object : objects) {
        if (object.objectType == group) {
            return object.specificationId;
        }
    }
    return {};
}

std::vector<core::Ref<core::Color>> CxfDocument::colorsOfMeasurement(const QString& id) const
{
    std::vector<core::Ref<core::Color>> found;
    for (const ColorObject& object : objects) {
        if (object.specificationId == id) {
            found.push_back(object.colors.front()->copy());
        }
    }
    if (found.empty()) {
        core::fail(PR_COLORSPEC_ID_NOT_FOUND, "no colours measured as \"" + id.toStdString() + "\"");
    }
    return found;
}

QString CxfDocument::groupOfMeasurement(const QString& id) const
{
    for (const ColorObject& object : objects) {
        if (object.specificationId == id) {
            return object.objectType;
        }
    }
    core::fail(PR_COLORSPEC_ID_NOT_FOUND, "no colours measured as \"" + id.toStdString() + "\"");
}

QString CxfDocument::calibrationStandard(const QString& group) const
{
    const QString id = measurementId(group);
    // A specification id that is not in the list gives an empty name, not an error.
    for (const ColorSpecification& spec : specifications) {
        if (spec.id == id) {
            return spec.calibrationStandard;
        }
    }
    return {};
}

void CxfDocument::setCalibrationStandard(const QString& group, const QString& name)
{
    requireGroup(group);
    // A specification other groups share gets a copy of its own for this
    // group, so that the standard stays the group's.
    std::map<QString, QString> renamed;
    for (ColorObject& object : objects) {
        if (object.objectType != group) {
            continue;
        }
        // Judged anew for each object, as objects of one group may refer to different
        // specifications. Only use by another group counts as shared.
        const bool shared = std::any_of(objects.begin(), objects.end(), [&](const ColorObject& other) {
            return other.objectType != group && other.specificationId == object.specificationId;
        });
        if (shared) {
            // Objects of the group that shared a specification before share the same copy
            // afterwards. With three specifications present, a copy of CS_Colorimetric is named
            // CS_Colorimetric_3.
            auto found = renamed.find(object.specificationId);
            if (found == renamed.end()) {
                // Taken by value, since the push_back below may move the vector's elements.
                ColorSpecification copy = specification(object.specificationId);
                copy.id = object.specificationId + QLatin1Char('_') + QString::number(specifications.size());
                specifications.push_back(copy);
                found = renamed.emplace(object.specificationId, copy.id).first;
            }
            object.specificationId = found->second;
        }
        specification(object.specificationId).calibrationStandard = name;
    }
}

void CxfDocument::addAttributes(const core::NameValueMap& map)
{
    if (!attributes) {
        attributes = core::makeRef<core::NameValueMap>();
    }
    attributes->append(map);
}

void CxfDocument::addPrinterParams(const params::PrinterParams& params)
{
    StoredPrinterParams stored;
    stored.params = params.copy();
    if (const params::OBCParams* obc = params.obcParams()) {
        stored.obcGroups = kDefaultOBCGroups;
        if (obc->attributes()) {
            stored.obcAttributes = obc->attributes()->copy();
        }
        // An empty list removes the group and adds nothing, so colours of earlier parameters do
        // not linger under that name.
        const auto replace = [this](const QString& group, const params::OBCParams::Colors& colors) {
            replaceGroup(group, rawColors(colors));
        };
        replace(kDefaultOBCGroups.grayTargets, obc->grayTargets());
        replace(kDefaultOBCGroups.grayM0, obc->grayM0());
        replace(kDefaultOBCGroups.grayM2, obc->grayM2());
        replace(kDefaultOBCGroups.uvM0, obc->uvM0());
        replace(kDefaultOBCGroups.uvM2, obc->uvM2());
        // The colours now live in the groups, so the stored copy drops its brightener data; obc
        // still points into the caller's parameters, not into this copy.
        stored.params->setOBCParams({});
    }
    printerParams = std::move(stored);
}

core::Ref<params::PrinterParams> CxfDocument::printerParamsCopy(const OBCGroups* overrides) const
{
    core::Ref<params::PrinterParams> result;
    std::optional<OBCGroups> groups;
    core::Ref<core::NameValueMap> obcAttributes;
    if (printerParams) {
        result = printerParams->params->copy();
        groups = printerParams->obcGroups;
        obcAttributes = printerParams->obcAttributes;
    } else {
        result = core::makeRef<params::PrinterParams>();
        if (attributes) {
            result->setCustomAttributes(attributes->copy());
        }
    }
    // The caller's group names win where the document holds such a group.
    if (overrides) {
        OBCGroups chosen = groups.value_or(kDefaultOBCGroups);
        const auto pick = [this](QString& name, const QString& wanted) {
            // An empty or unknown name keeps the stored or default one, so overrides may name just
            // some of the groups.
            if (!wanted.isEmpty() && hasGroup(wanted)) {
                name = wanted;
            }
        };
        pick(chosen.grayTargets, overrides->grayTargets);
        pick(chosen.grayM0, overrides->grayM0);
        pick(chosen.grayM2, overrides->grayM2);
        pick(chosen.uvM0, overrides->uvM0);
        pick(chosen.uvM2, overrides->uvM2);
        // Without stored group names, a gray target group in the document is enough to build
        // brightener data from it. This is tried only when the caller passes overrides, even if
        // their names are empty.
        if (groups || hasGroup(chosen.grayTargets)) {
            groups = chosen;
        }
    }
    if (!groups) {
        return result;
    }
    auto obc = core::makeRef<params::OBCParams>();
    // colorsIfAny turns a missing group into an empty list, where colors() would throw.
    obc->setGrayPatches(colorsIfAny(groups->grayTargets), colorsIfAny(groups->grayM0),
                        colorsIfAny(groups->grayM2));
    obc->setMeasuredUVSpectrals(colorsIfAny(groups->uvM0), colorsIfAny(groups->uvM2));
    if (obcAttributes) {
        obc->setAttributes(obcAttributes->copy());
        // Readers look for the brightener attributes among the printer
        // parameters' own; those win where both name a key.
        auto merged = obcAttributes->copy();
        if (const core::NameValueMap* own = result->customAttributes()) {
            merged->append(*own);
        }
        result->setCustomAttributes(merged);
    }
    result->setOBCParams(obc);
    return result;
}

} // namespace quarzel::cxf
