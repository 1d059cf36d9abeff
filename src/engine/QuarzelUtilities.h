#pragma once

#include "KcTypes.h"
#include "colour/Patch.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QVector>

namespace KcCT {
class MeasuredColorValue;
}

// Free helpers between the suite's values and the colour engine's ids.
namespace QuarzelUtilities {

// The two log files of these helpers, apart from the product's own logs.
QString mainLogFileName();
QString displayLogFileName();

// Short translated name of a colour-space id; empty for spectral and any id
// without one.
QString colorSpaceShortName(int colorSpace);
// Coordinates of a colour of the space; -1 for an unknown id.
int coordinateCount(int colorSpace);
// Channels of a profile kind flag (1, 2, 4, 8 ... 128); -1 otherwise.
int channelCountOfProfileKind(int profileKind);
// 3 RGB, 4 CMYK, 5 to 8 the extra-ink spaces; 29 (unknown) otherwise.
int colorSpaceForChannelCount(int channels);
// The colour space by which a measurement is best handed on.
int preferredMeasurementColorSpace(const KcCT::MeasuredColorValue& measurement);

// The daylight temperatures of D50, D55, D65 and D75 for white points 0 to
// 3; -1 for any other.
int daylightTemperature(int whitePoint);
// Chromaticity x, y of the CIE daylight of that temperature; empty when the
// engine has none.
QList<double> convertColorTempTo_xy(int kelvin);
QList<double> daylightChromaticity(int whitePoint);

// Patch lists and parallel engine colour arrays. The arrays from patches
// belong to the caller, with the colours made before a failure.
bool patchesFromKcColors(KcColorRef* targets, KcColorRef* measurements, int count, KcCT::PatchList_t& patches,
                         int condition);
bool kcColorsFromPatches(const KcCT::PatchList_t& patches, KcColorRef* targets, KcColorRef* measurements);
// A new engine colour whose space follows the value count; null on failure.
KcColorRef colorFromValues(const QList<double>& values);
void listToArray(const QList<double>& values, double* array);
void vectorToArray(const QVector<double>& values, double* array);
QList<double> doublesToList(const double* array, int count);
QVector<double> doublesToVector(const double* array, int count);
// The values from first to last, both included.
QList<double> doublesToListRange(const double* array, int first, int last);
// The number of points written, -1 for an empty list or a null array.
int curvePointsToArrays(const QList<QPointF>& points, double* x, double* y);

// Attribute maps between Qt and the engine.
bool addNameValue(KcNameValueMapRef map, const QString& key, const QString& value);
// Every entry in key order; a failing entry is logged and skipped.
void qmapToNameValueMap(KcNameValueMapRef map, const QMap<QString, QString>& entries);
QMap<QString, QString> nameValueMapToQMap(KcNameValueMapRef map);
// Reads until the first value that fails, keeping what was read; false only
// when the names cannot be had.
bool loadCxf3NameValueMap(KcNameValueMapRef map, QMap<QString, QString>& entries);

} // namespace QuarzelUtilities
