#pragma once

#include "KcTypes.h"

#include <QString>

#include <lcms2.h>

#include <array>
#include <vector>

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
// D50 L*a*b* of the inks after the first four of a printer profile's 'clrt'
// colorant table; throws 32 when the profile has no such table and 9 when it
// names four inks or fewer.
std::vector<std::array<double, 3>> extraInkColors(const IccProfile& profile);

} // namespace quarzel::icc
