// The helpers between patch lists, plain arrays and engine name-value maps.
#include "engine/EngineString.h"
#include "engine/EngineText.h"
#include "engine/QuarzelUtilities.h"

#include "KcColor.h"
#include "KcMap.h"
#include "KcUniString.h"
#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"

#include <memory>

namespace QuarzelUtilities {

namespace {

Logger* mainLog()
{
    return loggerForFile(mainLogFileName());
}

// The new colour keeps the value's own coordinates and space, and the caller has to release it.
KcColorRef engineColor(const KcCT::ColorValue& value)
{
    const QVector<double>& coordinates = value.coordinates();
    int status = 0;
    KcColorRef colour =
        KcColorCreate(coordinates.constData(), coordinates.size(), value.colorSpace(), nullptr, &status);
    // Whatever came back beside an error status is dropped here, so callers need to test for null
    // only.
    if (status != 0) {
        KcColorRelease(colour);
        return nullptr;
    }
    return colour;
}

// The spectrum of a measurement, else its L*a*b*, else its XYZ.
KcCT::ColorValue* measuredValue(const KcCT::MeasuredColorValue& measurement)
{
    // The first space present wins: a measurement with a spectrum and L*a*b* is handed on as its
    // spectrum. The pointer is made anew for each space, so a failed lookup cannot leave an
    // earlier result behind.
    for (int space : {12, 1, 0}) {
        KcCT::ColorValue* value = nullptr;
        if (measurement.getColorValue(space, value) && value) {
            return value;
        }
    }
    return nullptr;
}

// The patch is completed before it is appended, so a failure here adds nothing to the list. A null
// measurement is allowed and gives a patch with a target alone.
bool appendPatch(KcColorRef target, KcColorRef measurement, int condition, KcCT::PatchList_t& patches)
{
    // The target is passed on by reference, so the factory's object stays owned here and is freed
    // on every return.
    std::unique_ptr<KcCT::ColorValue> targetValue(KcCT::ColorValue::colorValueFactory(target));
    KcCT::Patch patch;
    if (!targetValue || !patch.setTargetColor(*targetValue)) {
        return false;
    }
    if (measurement) {
        KcCT::ColorValue* measured = KcCT::ColorValue::colorValueFactory(measurement);
        if (!measured || !patch.addMeasurement(condition, measured)) {
            return false;
        }
    }
    patches.append(patch);
    return true;
}

} // namespace

bool patchesFromKcColors(KcColorRef* targets, KcColorRef* measurements, int count, KcCT::PatchList_t& patches,
                         int condition)
{
    if (!targets) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Bad Parameter"));
        return false;
    }
    // Without a measurements array the patches get targets alone. A count of zero or less adds
    // nothing and still succeeds.
    for (int i = 0; i < count; ++i) {
        if (!appendPatch(targets[i], measurements ? measurements[i] : nullptr, condition, patches)) {
            // A failure empties the whole list, including patches that were in it before the call,
            // so no half-converted list reaches the caller.
            patches.clear();
            return false;
        }
    }
    return true;
}

// Both arrays need room for patches.size() entries, and entry i of each comes from patch i. The
// first patch without a target or a usable reflective measurement ends the run with false.
bool kcColorsFromPatches(const KcCT::PatchList_t& patches, KcColorRef* targets, KcColorRef* measurements)
{
    if (patches.isEmpty()) {
        return false;
    }
    for (int i = 0; i < patches.size(); ++i) {
        KcCT::ColorValue* target = nullptr;
        KcCT::MeasuredColorValue* measurement = nullptr;
        if (!patches[i].firstTargetColor(target) || !target ||
            !patches[i].findMeasurementWithColorSpaces(KcCT::ColorValue::reflectiveColorSpaces(),
                                                       measurement) ||
            !measurement) {
            return false;
        }
        const KcCT::ColorValue* measured = measuredValue(*measurement);
        if (!measured) {
            return false;
        }
        // Both results are stored before they are tested, so a colour made beside a failed one is
        // still in the caller's array to be released. Entries after the failing index are not
        // written: a caller that releases by walking the arrays must have set them to null first.
        targets[i] = engineColor(*target);
        measurements[i] = engineColor(*measured);
        if (!targets[i] || !measurements[i]) {
            return false;
        }
    }
    return true;
}

// The number of values alone picks the space: 3 give RGB, 4 give CMYK and 6 give space 14. Any
// count outside 3 to 8 hands the engine the unknown id 29.
KcColorRef colorFromValues(const QList<double>& values)
{
    const QVector<double> array(values.begin(), values.end());
    int status = 0;
    KcColorRef colour = KcColorCreate(array.constData(), array.size(),
                                      colorSpaceForChannelCount(array.size()), nullptr, &status);
    return colour;
}

// The array must have room for values.size() doubles, since no length is passed along.
void listToArray(const QList<double>& values, double* array)
{
    std::copy(values.begin(), values.end(), array);
}

void vectorToArray(const QVector<double>& values, double* array)
{
    std::copy(values.begin(), values.end(), array);
}

QList<double> doublesToList(const double* array, int count)
{
    return count > 0 && array ? QList<double>(array, array + count) : QList<double>();
}

QVector<double> doublesToVector(const double* array, int count)
{
    return count > 0 && array ? QVector<double>(array, array + count) : QVector<double>();
}

QList<double> doublesToListRange(const double* array, int first, int last)
{
    // Both ends count: first 2 and last 4 give three values from array[2] on. A last below first
    // makes the count zero or negative, and the list comes back empty. The null test keeps the
    // offset from being added to a null pointer.
    return doublesToList(array ? array + first : nullptr, last - first + 1);
}

// x and y each need room for points.size() values; nothing is written when -1 is returned.
int curvePointsToArrays(const QList<QPointF>& points, double* x, double* y)
{
    if (points.isEmpty() || !x || !y) {
        return -1;
    }
    for (int i = 0; i < points.size(); ++i) {
        x[i] = points[i].x();
        y[i] = points[i].y();
    }
    return points.size();
}

// The two engine strings live only for this call and are released whatever status it left.
bool addNameValue(KcNameValueMapRef map, const QString& key, const QString& value)
{
    KcUniStringRef k = toEngineString(key);
    KcUniStringRef v = toEngineString(value);
    int status = 0;
    KcNameValueMapAddValue(map, k, v, &status);
    KcUniStringRelease(k);
    KcUniStringRelease(v);
    return status == 0;
}

void qmapToNameValueMap(KcNameValueMapRef map, const QMap<QString, QString>& entries)
{
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (!addNameValue(map, entry.key(), entry.value())) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Error converting QMap entry to KcnameValueMap entry. key: %1")
                                 .arg(entry.key()));
        }
    }
}

// A value that cannot be read is logged and left out while the loop goes on, unlike in
// loadCxf3NameValueMap, which stops there. An empty map can therefore also mean that the names
// could not be had.
QMap<QString, QString> nameValueMapToQMap(KcNameValueMapRef map)
{
    QMap<QString, QString> entries;
    int count = 0;
    int status = 0;
    KcUniStringRef* names = KcNameValueMapGetNames(map, &count, &status);
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error converting KcnameValueMap to QMap."));
        return entries;
    }
    for (int i = 0; i < count; ++i) {
        KcUniStringRef value = KcNameValueMapGetValue(map, names[i], &status);
        if (status != 0 || !value) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Error converting KcnameValueMap entry to QMap entry. key: %1")
                                 .arg(fromEngineString(names[i])));
        } else {
            entries.insert(fromEngineString(names[i]), fromEngineString(value));
        }
        KcUniStringRelease(value);
    }
    KcReleaseStringArray(names, count);
    return entries;
}

// Entries are added to those already in the map; an equal key gets the new value.
bool loadCxf3NameValueMap(KcNameValueMapRef map, QMap<QString, QString>& entries)
{
    int count = 0;
    int status = 0;
    KcUniStringRef* names = KcNameValueMapGetNames(map, &count, &status);
    if (status != 0) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("QuarzelUtilities::loadCxf3NameValueMap(): KcNameValueMapGetNames() failed. "
                           "Error = %1.")
                .arg(status));
        return false;
    }
    for (int i = 0; i < count; ++i) {
        KcUniStringRef value = KcNameValueMapGetValue(map, names[i], &status);
        // Converted before the status is tested, because the failure message needs the name as
        // well.
        const QString name = EngineString(names[i]).text();
        if (status != 0 || !value) {
            KcUniStringRelease(value);
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("QuarzelUtilities::loadCxf3NameValueMap(): Error getting value for name "
                               "'%1'.")
                    .arg(name));
            // Leaves the loop and not the function, so the names are still released and the
            // entries read so far are returned as a success.
            break;
        }
        entries.insert(name, EngineString(value).text());
        KcUniStringRelease(value);
    }
    KcReleaseStringArray(names, count);
    return true;
}

} // namespace QuarzelUtilities
