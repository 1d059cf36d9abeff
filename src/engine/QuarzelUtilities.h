#pragma once

#include <QList>
#include <QString>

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

} // namespace QuarzelUtilities
