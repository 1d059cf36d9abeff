/*
 * Checks and stores the settings of a display profile in one value block, and duplicates that
 * block for copies. The small helpers at the top either pass or throw through fail, and setters
 * run them before assigning, so a refused argument leaves the earlier settings in place. Setting a
 * gamma, a white or a measured luminance also records the matching type, which tells readers which
 * stored value was chosen.
 */
#include "params/DisplayParams.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace quarzel::params {

namespace {

using core::fail;

// Refuses infinities as well as NaN, and hands the value back so that a check can sit inside an
// assignment.
double finite(double value, const char* what)
{
    if (!std::isfinite(value)) {
        fail(PR_BAD_PARAMETER, std::string(what) + " is not a number");
    }
    return value;
}

double nonNegative(double value, const char* what)
{
    // finite has to run first: NaN < 0.0 is false, so NaN would otherwise pass as non-negative.
    if (finite(value, what) < 0.0) {
        fail(PR_OUT_OF_RANGE, std::string(what) + " is negative");
    }
    return value;
}

int oneOf(int value, std::initializer_list<int> allowed, const char* what)
{
    for (int candidate : allowed) {
        if (value == candidate) {
            return value;
        }
    }
    fail(PR_OUT_OF_RANGE, std::string(what) + " " + std::to_string(value) + " is not one the engine knows");
}

double chromaticity(double value, const char* what)
{
    // Both bounds are exclusive, so exactly 0 and exactly 1 are refused.
    if (!(finite(value, what) > 0.0 && value < 1.0)) {
        fail(PR_OUT_OF_RANGE, std::string(what) + " lies outside 0 to 1");
    }
    return value;
}

// A measured target is a spectrum on one of the default ranges or a Yxy
// value; the profile builder knows no other form.
void checkMeasuredColour(const core::Color& colour)
{
    if (colour.space() == kKcColorSpaceYxy) {
        return;
    }
    if (colour.space() != kKcColorSpaceSpectral) {
        fail(PR_COLORSPACE_NOTSUPPORTED, "a measured target is a spectrum or Yxy");
    }
    const auto count = colour.coordinates().size();
    if (count != 31 && count != 36) {
        fail(PR_WRONG_NUM_SPECTRALS, "a measured spectrum holds 31 or 36 values");
    }
}

// An unset reference stays unset, as when no measurement has been stored yet.
core::Ref<core::Color> copyOf(const core::Ref<core::Color>& colour)
{
    return colour ? colour->copy() : core::Ref<core::Color>();
}

} // namespace

DisplayParams::DisplayParams() : ProfileParams(Type::Display) {}

// Copying v_ first duplicates the plain values but leaves the references pointing at the other
// object's colours and dictionary; the body then replaces each with a copy of its own. A new
// reference-held field in Values needs the same treatment here. The base is constructed afresh, so
// its custom attributes are carried over explicitly.
DisplayParams::DisplayParams(const DisplayParams& other) : ProfileParams(Type::Display), v_(other.v_)
{
    v_.measuredLuminance.colour = copyOf(other.v_.measuredLuminance.colour);
    v_.measuredWhite.colour = copyOf(other.v_.measuredWhite.colour);
    if (other.v_.dictTagMap) {
        v_.dictTagMap = other.v_.dictTagMap->copy();
    }
    if (core::NameValueMap* attributes = other.customAttributes()) {
        setCustomAttributes(core::Ref<core::NameValueMap>::share(attributes));
    }
}

core::Ref<DisplayParams> DisplayParams::create()
{
    // The constructors are private, so objects come into being only here and in copy, already held
    // by a Ref.
    return core::Ref<DisplayParams>::adopt(new DisplayParams());
}

core::Ref<DisplayParams> DisplayParams::copy() const
{
    return core::Ref<DisplayParams>::adopt(new DisplayParams(*this));
}

void DisplayParams::setContrastRatio(double ratio)
{
    // Callers pass -1 for an unknown ratio: like 0, it means native.
    v_.contrastRatio = finite(ratio, "contrast ratio");
}

void DisplayParams::setBlackLuminance(double luminance)
{
    v_.blackLuminance = nonNegative(luminance, "black luminance");
}

void DisplayParams::setAmbient(double lux)
{
    v_.ambient = nonNegative(lux, "ambient light");
}

void DisplayParams::setTargetLuminosity(double luminance)
{
    v_.targetLuminosity = nonNegative(luminance, "target luminance");
}

void DisplayParams::setGamma(double gamma)
{
    // Tested here rather than through finite, so that NaN and infinity also answer
    // PR_INVALID_GAMMA.
    if (!std::isfinite(gamma) || gamma <= 0.0) {
        fail(PR_INVALID_GAMMA, "gamma must be a positive number");
    }
    v_.gamma = gamma;
    v_.gammaType = GammaValue;
}

void DisplayParams::setCustomGamma(const CustomGamma& curve)
{
    if (!std::isfinite(curve.gamma) || curve.gamma <= 0.0) {
        fail(PR_INVALID_GAMMA, "gamma must be a positive number");
    }
    // All four parameters are checked before anything is stored, so a bad one cannot leave a
    // half-replaced curve.
    for (double parameter : {curve.a, curve.b, curve.c, curve.d}) {
        finite(parameter, "curve parameter");
    }
    v_.customGamma = curve;
    // Mirrors the exponent so that gamma() agrees with the curve. The reverse does not hold:
    // setGamma leaves customGamma as it was.
    v_.gamma = curve.gamma;
    v_.gammaType = GammaCustom;
}

int DisplayParams::effectiveGridPoints() const noexcept
{
    // A stored 0 resolves to 5 here, while iterativeGridPoints still reports 0.
    return v_.gridPoints == 0 ? kDefaultGridPoints : v_.gridPoints;
}

void DisplayParams::setIterativeGridPoints(int points)
{
    v_.gridPoints = oneOf(points, {0, 4, 5, 7}, "grid size");
}

int DisplayParams::effectiveInitialPatchSet() const noexcept
{
    // Same rule as the grid size: 0 resolves to 19, and 11, 19 or 27 pass unchanged.
    return v_.initialPatches == 0 ? kDefaultInitialPatches : v_.initialPatches;
}

void DisplayParams::setInitialPatchSet(int patches)
{
    v_.initialPatches = oneOf(patches, {0, 11, 19, 27}, "initial patch set");
}

void DisplayParams::setProfileVersion(int version)
{
    v_.profileVersion = oneOf(version, {2, 4}, "profile version");
}

void DisplayParams::setChromaticAdaptation(int method)
{
    v_.chromaticAdaptation = oneOf(method, {2, 3, 4, 5}, "chromatic adaptation");
}

void DisplayParams::setProfileType(int type)
{
    v_.profileType = oneOf(type, {TableProfile, MatrixProfile}, "profile type");
}

void DisplayParams::setDisplayType(int type)
{
    v_.displayType = oneOf(type, {0, 1}, "display type");
}

void DisplayParams::setLuminanceType(int type)
{
    v_.luminanceType = oneOf(type, {0, 1, 2, 3, 4, 5}, "luminance type");
}

void DisplayParams::setDaylightWhite(int kelvin)
{
    if (kelvin < 1000 || kelvin > 25000) {
        fail(PR_OUT_OF_RANGE, "a daylight white lies between 1000 and 25000 K");
    }
    // Only the type switches the white: values set earlier for other white types stay stored and
    // readable. Both limits, 1000 and 25000, are accepted.
    v_.daylightKelvin = kelvin;
    v_.whiteType = WhiteDaylight;
}

void DisplayParams::setCieIlluminantWhite(int illuminant)
{
    // The check throws before the next line, so an unknown illuminant does not change the white
    // type.
    v_.cieIlluminant = oneOf(illuminant, {0, 1, 2, 3}, "CIE illuminant");
    v_.whiteType = WhiteCieIlluminant;
}

void DisplayParams::setWhiteYxy(const std::array<double, 3>& yxy, int whiteType)
{
    // Two white types share the whiteYxy storage, so the caller has to say which one is meant.
    if (whiteType != WhiteYxy && whiteType != WhiteYxyFromMeasurementMode) {
        fail(PR_BAD_PARAMETER, "a Yxy white has white type 3 or 7");
    }
    // These calls matter only for their throw; the results are not needed, since the whole array
    // is stored once all three components have passed.
    nonNegative(yxy[0], "white luminance");
    chromaticity(yxy[1], "white x");
    chromaticity(yxy[2], "white y");
    v_.whiteYxy = yxy;
    v_.whiteType = whiteType;
}

void DisplayParams::setWhiteYupvp(const std::array<double, 3>& yupvp)
{
    nonNegative(yupvp[0], "white luminance");
    chromaticity(yupvp[1], "white u'");
    chromaticity(yupvp[2], "white v'");
    v_.whiteYupvp = yupvp;
    v_.whiteType = WhiteYupvp;
}

void DisplayParams::setMeasuredLuminance(const std::u16string& name, const core::Color& colour,
                                         double luminance)
{
    checkMeasuredColour(colour);
    nonNegative(luminance, "measured luminance");
    // Name, colour and luminance are replaced together. The colour is a copy, so later changes to
    // the caller's object do not reach these settings.
    v_.measuredLuminance = Measured{name, colour.copy(), luminance};
    v_.luminanceType = kMeasuredLuminanceType;
}

void DisplayParams::setMeasuredWhite(const std::u16string& name, const core::Color& colour)
{
    checkMeasuredColour(colour);
    // A measured white is given no separate luminance, so that field is set to 0.
    v_.measuredWhite = Measured{name, colour.copy(), 0.0};
    v_.whiteType = WhiteMeasured;
}

void DisplayParams::setDictTagMap(const core::NameValueMap& map)
{
    v_.dictTagMap = map.copy();
}

} // namespace quarzel::params
