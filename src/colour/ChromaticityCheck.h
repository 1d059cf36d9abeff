#pragma once

#include <QVector>

namespace KcCT {

// The coordinate check of the two-coordinate chromaticity values: exactly two
// values within [0, firstMax] and [0, secondMax]; refusals are logged.
bool checkChromaticity(const QVector<double>& coordinates, double firstMax, double secondMax);

} // namespace KcCT
