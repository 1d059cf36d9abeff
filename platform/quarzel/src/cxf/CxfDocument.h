#pragma once

#include "core/Color.h"
#include "core/NameValueMap.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "cxf/DisplayValues.h"
#include "params/PrinterParams.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace quarzel::cxf {

// Who wrote a document: the creator, and the application and version that
// asked the engine to write it.
struct FileInformation
{
    QString creator;
    QString creationDate;
    QString description;
    QString application;
    QString applicationVersion;
    bool hasCreator = false;
};

// An element of a measurement geometry as read: the suite keeps the
// geometries it does not measure in only to write them back.
struct GeometryElement
{
    QString name;
    QString text;
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<GeometryElement> children;
};

// A measurement specification a colour refers to. Documents of other writers
// may carry more; these are the fields the engine reads and writes.
struct ColorSpecification
{
    QString id;
    QString illuminant;
    QString observer;
    QString measurementType;
    QString calibrationStandard;
    QString filter;
    QString illumination;
    // The tristimulus computation as read; the suite's own are unknown.
    QString method;
    std::optional<double> wavelengthStart;
    std::optional<double> wavelengthIncrement;
    // The GeometryChoice's geometry as read; the suite's own is 45/0 annular.
    std::optional<GeometryElement> geometry;
    // The instrument kind the suite records; kept while the document lives.
    int instrumentType = 0;
};

// One sample: its group (the object type), its name and unique id, the
// colours it holds (the first one is the sample's colour) and the
// specification they were measured with.
struct ColorObject
{
    QString objectType;
    QString name;
    QString id;
    QString specificationId;
    // As read; an object the suite made is dated when it is written.
    QString creationDate;
    std::vector<core::Ref<core::Color>> colors;
};

// The names of the groups that hold a printer build's brightener colours.
struct OBCGroups
{
    QString grayTargets;
    QString grayM0;
    QString grayM2;
    QString uvM0;
    QString uvM2;
};

// Printer parameters as a document carries them; the brightener colours
// live as ordinary groups, named here.
struct StoredPrinterParams
{
    core::Ref<params::PrinterParams> params;
    std::optional<OBCGroups> obcGroups;
    core::Ref<core::NameValueMap> obcAttributes;
};

// A CxF3 document behind a KcStreamHandle: file information, objects in
// document order, colour specifications, and the resources the standard has
// no element for (custom attributes, printer parameters with their extra-ink
// names and brightener data).
class CxfDocument : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("cxf3");
    static const QString kCreator;

    CxfDocument();

    FileInformation fileInformation;
    std::vector<ColorObject> objects;
    std::vector<ColorSpecification> specifications;
    core::Ref<core::NameValueMap> attributes;
    std::optional<StoredPrinterParams> printerParams;
    std::optional<DisplayValues> displayValues;
    // Names of the extra inks of a group's CMYK+N colours.
    std::map<QString, std::vector<QString>> spotColorNames;
    // Each object the last read could not take whole, by name and id, and why.
    std::vector<QString> skippedObjects;
    // Each element of the last read that the suite does not keep (another
    // writer's resources, tags, colour differences, spectra it cannot hold),
    // named; every write names them again among what it leaves out.
    std::vector<QString> unkeptElements;
    // Each colour the last write left out or wrote in part, and each element
    // above, and why.
    std::vector<QString> unwrittenColors;
    // The text a document opened on a profile's CxF data was read from.
    std::optional<QString> profileText;

    // Replaces the whole content; the document is unchanged when the text is
    // refused (Error PR_FILE_PARSE_ERROR).
    void read(const QByteArray& utf8);
    // The text of the last write, kept until the next one.
    const QByteArray& write();

    // Group names in document order, each once.
    std::vector<QString> groupNames() const;
    bool hasGroup(const QString& group) const;
    // The first colour of each object of the group; Error
    // PR_COLORGROUP_ID_NOT_FOUND for an absent group.
    std::vector<core::Ref<core::Color>> colors(const QString& group) const;
    std::vector<int> colorSpaces(const QString& group) const;
    // Error PR_COLORSPACE_MISMATCH for a colour CxF3 has no element for.
    static void checkStorable(const std::vector<core::Color*>& colors);
    // Copies of the colours, each its own object with a unique id.
    void addColors(const QString& group, const std::vector<core::Color*>& colors);
    // Replaces the group's objects with copies of the colours.
    void replaceGroup(const QString& group, const std::vector<core::Color*>& colors);
    // The group's colours, none for an absent group.
    std::vector<core::Ref<core::Color>> colorsIfAny(const QString& group) const;
    void addAttributes(const core::NameValueMap& map);
    // Measurement sets: a colour specification per measurement id, the
    // groups measured under it, and the calibration standard of a group.
    // Unknown ids are Error PR_COLORSPEC_ID_NOT_FOUND, absent groups
    // PR_COLORGROUP_ID_NOT_FOUND.
    ColorSpecification& specification(const QString& id);
    void addMeasurementCondition(const QString& id);
    void addMeasuredColors(const QString& group, const QString& id, const std::vector<core::Color*>& colors);
    QString measurementId(const QString& group) const;
    std::vector<core::Ref<core::Color>> colorsOfMeasurement(const QString& id) const;
    QString groupOfMeasurement(const QString& id) const;
    QString calibrationStandard(const QString& group) const;
    void setCalibrationStandard(const QString& group, const QString& name);

    // Keeps a deep copy; brightener colours become groups of their own.
    void addPrinterParams(const params::PrinterParams& params);
    // A new copy of the stored parameters with their brightener data, read
    // from the groups the overrides name where the document holds them. The
    // brightener attributes also join the custom attributes.
    core::Ref<params::PrinterParams> printerParamsCopy(const OBCGroups* overrides) const;

private:
    QString nextObjectId();
    void requireGroup(const QString& group) const;

    QByteArray written_;
};

} // namespace quarzel::cxf
