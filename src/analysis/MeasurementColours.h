#pragma once

#include <QVector>

namespace KcCT {
class MeasuredColorValue;
}

// The colour values the detail table reads from one measurement. A value derived from the spectrum
// is added to the measurement, so that it is converted once; a derived L*a*b* is reused only for the
// illuminant and observer it was made for, and made again from the spectrum for any other.
namespace MeasurementColours {

// XYZ as measured or from the spectrum (reflective or emissive by the measurement's condition).
bool xyz(KcCT::MeasuredColorValue& measurement, QVector<double>& out);
bool yxy(KcCT::MeasuredColorValue& measurement, QVector<double>& out);
// L*a*b* for the illuminant (1 D50, 3 D65) and observer (0 two degree, 1 ten degree). A measurement
// without a spectrum answers the L*a*b* it holds, which carries its own viewing condition.
bool lab(KcCT::MeasuredColorValue& measurement, int illuminant, int observer, QVector<double>& out);
// L*, C*, h from the L*a*b* above.
bool lch(KcCT::MeasuredColorValue& measurement, int illuminant, int observer, QVector<double>& out);
// L*, C*, h of L*a*b* coordinates.
QVector<double> lchOfLab(const QVector<double>& lab);

} // namespace MeasurementColours
