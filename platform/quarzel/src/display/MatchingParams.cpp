#include "display/MatchingParams.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <cmath>

namespace quarzel::display {

namespace {

using Xy = MatchingTarget::Xy;

struct Standard
{
    Xy red, green, blue;
    int whiteType; // 0 when the white below is its own
    Xy white;
    double gamma; // 0 for the sRGB curve
};

// sRGB (IEC 61966-2-1), Adobe RGB (1998), ITU-R BT.709, BT.601 625-line,
// SMPTE RP 145 (SMPTE-C), SMPTE RP 431-2 (DCI-P3); the native space starts
// from sRGB until the display's own primaries are measured.
const Standard kStandards[7] = {
    {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, 3, {0.3127, 0.3290}, 0.0},
    {{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}, 3, {0.3127, 0.3290}, 563.0 / 256.0},
    {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, 3, {0.3127, 0.3290}, 2.4},
    {{0.64, 0.33}, {0.29, 0.60}, {0.15, 0.06}, 3, {0.3127, 0.3290}, 2.4},
    {{0.630, 0.340}, {0.310, 0.595}, {0.155, 0.070}, 3, {0.3127, 0.3290}, 2.4},
    {{0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}, 0, {0.314, 0.351}, 2.6},
    {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, 3, {0.3127, 0.3290}, 0.0},
};

// CIE daylight chromaticities of D50, D55, D65 and D75 (CIE 15:2004).
const Xy kStandardWhites[4] = {{0.3457, 0.3585}, {0.3324, 0.3474}, {0.3127, 0.3290}, {0.2990, 0.3149}};

void requireChromaticity(const Xy& xy)
{
    if (!(xy[0] > 0 && xy[1] > 0 && xy[0] + xy[1] <= 1)) {
        core::fail(PR_BAD_PARAMETER, "a chromaticity needs x, y > 0 and x + y <= 1");
    }
}

} // namespace

MatchingTarget::MatchingTarget()
{
    setRgbColorSpace(0);
}

void MatchingTarget::setRgbColorSpace(int space)
{
    if (space < 0 || space > kNativeSpace) {
        core::fail(PR_OUT_OF_RANGE, "RGB colour spaces of display matching are 0 to 6");
    }
    const Standard& s = kStandards[space];
    space_ = space;
    primaries_ = {s.red, s.green, s.blue};
    whiteType_ = s.whiteType;
    white_ = s.white;
    whiteNative_ = false;
    srgbCurve_ = s.gamma == 0.0;
    gamma_ = srgbCurve_ ? 2.2 : s.gamma;
}

void MatchingTarget::setPrimary(int channel, const Xy& xy)
{
    requireChromaticity(xy);
    primaries_.at(channel) = xy;
}

void MatchingTarget::setWhite(const Xy& xy)
{
    requireChromaticity(xy);
    white_ = xy;
    whiteType_ = 0;
    whiteNative_ = false;
}

MatchingTarget::Xy MatchingTarget::standardWhite(int type)
{
    if (type < 1 || type > 4) {
        core::fail(PR_WHITEPOINT_ERROR, "standard whites are 1 D50, 2 D55, 3 D65, 4 D75");
    }
    return kStandardWhites[type - 1];
}

void MatchingTarget::setWhiteToStandard(int type)
{
    white_ = standardWhite(type);
    whiteType_ = type;
    whiteNative_ = false;
}

void MatchingTarget::setGamma(double gamma)
{
    if (!(gamma > 0.1 && gamma < 10)) {
        core::fail(PR_BAD_PARAMETER, "a gamma lies between 0.1 and 10");
    }
    gamma_ = gamma;
    srgbCurve_ = false;
}

double MatchingTarget::toneCurve(double signal) const noexcept
{
    if (signal <= 0) {
        return 0.0;
    }
    if (!srgbCurve_) {
        return std::pow(signal, gamma_);
    }
    return signal <= 0.04045 ? signal / 12.92 : std::pow((signal + 0.055) / 1.055, 2.4);
}

void MatchingTarget::setContrastRatio(double ratio)
{
    if (!(ratio > 1)) {
        core::fail(PR_BAD_PARAMETER, "a contrast ratio is above 1");
    }
    contrastRatio_ = ratio;
}

void MatchingTarget::setLutSteps(bool pre, int steps)
{
    if (steps < 2 || steps > 65536) {
        core::fail(PR_BAD_PARAMETER, "a table has 2 to 65536 steps");
    }
    (pre ? preSteps_ : postSteps_) = steps;
}

} // namespace quarzel::display
