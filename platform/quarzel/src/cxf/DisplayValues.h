#pragma once

#include "core/Color.h"
#include "core/NameValueMap.h"
#include "core/Ref.h"
#include "params/DisplayParams.h"

#include <array>
#include <string>

namespace quarzel::cxf {

// Every setting of display parameters as plain values: what a document
// writes and reads, and what moves into parameters a caller made.
struct DisplayValues
{
    double contrastRatio = 0.0;
    double blackLuminance = 0.0;
    double ambient = 0.0;
    double targetLuminosity = 0.0;
    int gammaType = 0;
    double gamma = 2.2;
    params::DisplayParams::CustomGamma customGamma;
    int gridPoints = 0;
    int initialPatches = 0;
    int profileVersion = 4;
    int chromaticAdaptation = 2;
    int profileType = 1;
    int displayType = 1;
    int luminanceType = 0;
    int whiteType = 5;
    int daylightKelvin = 6504;
    int cieIlluminant = 2;
    std::array<double, 3> whiteYxy{};
    std::array<double, 3> whiteYupvp{};
    params::DisplayParams::Measured measuredLuminance;
    params::DisplayParams::Measured measuredWhite;
    bool hitTargetLuminosity = false;
    bool useCiecam02 = false;
    bool hasInternalLuts = false;
    bool applyLinearVideoLuts = false;
    core::Ref<core::NameValueMap> dictTagMap;
    core::Ref<core::NameValueMap> customAttributes;
};

DisplayValues displayValuesOf(const params::DisplayParams& params);
// Sets every value through the parameters' own setters, the choices that
// select a kind (gamma, white, luminance) last, so the stored kinds win.
void applyDisplayValues(const DisplayValues& values, params::DisplayParams& params);

} // namespace quarzel::cxf
