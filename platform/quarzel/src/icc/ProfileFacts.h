#pragma once

#include "KcTypes.h"

#include <QString>

#include <lcms2.h>

#include <array>

namespace quarzel::icc {

class IccProfile;

// Facts read from an opened profile. Each throws core::Error 32 when the tag
// it reads is missing.
QString profileDescription(const IccProfile& profile);
KcDateTime creationTime(const IccProfile& profile);
// 'lumi' in cd/m².
KcXYZ luminance(const IccProfile& profile);
// 'chad', row by row.
std::array<double, 9> chromaticAdaptation(const IccProfile& profile);
// Y of the device white over Y of the device black through the colorimetric
// tables; throws 23 when the black has no luminance.
double contrastRatio(const IccProfile& profile);

} // namespace quarzel::icc
