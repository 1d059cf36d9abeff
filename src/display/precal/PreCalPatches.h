#pragma once

#include "colour/Patch.h"

#include <QColor>

namespace KcCT {
class MeasuredColorValue;
}

// What the pre-calibration pages do with their patches' targets and readings.
namespace PreCalPatches {

// The patch's RGB target, black when it has none.
QColor targetColor(const KcCT::Patch& patch);
// A copy of the reading onto the patch, in place of the one it had.
void store(KcCT::Patch& patch, const KcCT::MeasuredColorValue& value);
bool hasColorSpace(const KcCT::MeasuredColorValue& value, const QVector<int>& colorSpaces);

} // namespace PreCalPatches
