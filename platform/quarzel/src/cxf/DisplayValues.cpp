#include "cxf/DisplayValues.h"

namespace quarzel::cxf {

using params::DisplayParams;

DisplayValues displayValuesOf(const DisplayParams& p)
{
    DisplayValues v;
    v.contrastRatio = p.contrastRatio();
    v.blackLuminance = p.blackLuminance();
    v.ambient = p.ambient();
    v.targetLuminosity = p.targetLuminosity();
    v.gammaType = p.gammaType();
    v.gamma = p.gamma();
    v.customGamma = p.customGamma();
    v.gridPoints = p.iterativeGridPoints();
    v.initialPatches = p.initialPatchSet();
    v.profileVersion = p.profileVersion();
    v.chromaticAdaptation = p.chromaticAdaptation();
    v.profileType = p.profileType();
    v.displayType = p.displayType();
    v.luminanceType = p.luminanceType();
    v.whiteType = p.whitePointType();
    v.daylightKelvin = p.daylightKelvin();
    v.cieIlluminant = p.cieIlluminant();
    v.whiteYxy = p.whiteYxy();
    v.whiteYupvp = p.whiteYupvp();
    v.measuredLuminance = p.measuredLuminance();
    v.measuredWhite = p.measuredWhite();
    v.hitTargetLuminosity = p.hitTargetLuminosity();
    v.useCiecam02 = p.useCiecam02();
    v.hasInternalLuts = p.hasInternalLuts();
    v.applyLinearVideoLuts = p.applyLinearVideoLuts();
    if (p.dictTagMap()) {
        v.dictTagMap = p.dictTagMap()->copy();
    }
    if (p.customAttributes()) {
        v.customAttributes = p.customAttributes()->copy();
    }
    return v;
}

namespace {

void applyGamma(const DisplayValues& v, DisplayParams& p)
{
    p.setCustomGamma(v.customGamma);
    p.setGamma(v.gamma);
    switch (v.gammaType) {
    case DisplayParams::GammaCustom:
        p.setCustomGamma(v.customGamma);
        break;
    case DisplayParams::GammaSrgb:
        p.setSrgbGamma();
        break;
    case DisplayParams::GammaNative:
        p.setNativeGamma();
        break;
    default:
        break;
    }
}

void applyWhite(const DisplayValues& v, DisplayParams& p)
{
    p.setDaylightWhite(v.daylightKelvin);
    p.setCieIlluminantWhite(v.cieIlluminant);
    p.setWhiteYupvp(v.whiteYupvp);
    p.setWhiteYxy(v.whiteYxy, DisplayParams::WhiteYxy);
    if (v.measuredWhite.colour) {
        p.setMeasuredWhite(v.measuredWhite.name, *v.measuredWhite.colour);
    }
    switch (v.whiteType) {
    case DisplayParams::WhiteCieIlluminant:
        p.setCieIlluminantWhite(v.cieIlluminant);
        break;
    case DisplayParams::WhiteNative:
        p.setNativeWhite();
        break;
    case DisplayParams::WhiteYupvp:
        p.setWhiteYupvp(v.whiteYupvp);
        break;
    case DisplayParams::WhiteYxy:
    case DisplayParams::WhiteYxyFromMeasurementMode:
        p.setWhiteYxy(v.whiteYxy, v.whiteType);
        break;
    case DisplayParams::WhiteMeasured:
        break;
    default:
        p.setDaylightWhite(v.daylightKelvin);
        break;
    }
}

} // namespace

void applyDisplayValues(const DisplayValues& v, DisplayParams& p)
{
    p.setContrastRatio(v.contrastRatio);
    p.setBlackLuminance(v.blackLuminance);
    p.setAmbient(v.ambient);
    p.setTargetLuminosity(v.targetLuminosity);
    applyGamma(v, p);
    p.setIterativeGridPoints(v.gridPoints);
    p.setInitialPatchSet(v.initialPatches);
    p.setProfileVersion(v.profileVersion);
    p.setChromaticAdaptation(v.chromaticAdaptation);
    p.setProfileType(v.profileType);
    p.setDisplayType(v.displayType);
    if (v.measuredLuminance.colour) {
        p.setMeasuredLuminance(v.measuredLuminance.name, *v.measuredLuminance.colour,
                               v.measuredLuminance.luminance);
    }
    p.setLuminanceType(v.luminanceType);
    applyWhite(v, p);
    p.setHitTargetLuminosity(v.hitTargetLuminosity);
    p.setUseCiecam02(v.useCiecam02);
    p.setHasInternalLuts(v.hasInternalLuts);
    p.setApplyLinearVideoLuts(v.applyLinearVideoLuts);
    if (v.dictTagMap) {
        p.setDictTagMap(*v.dictTagMap);
    }
    if (v.customAttributes) {
        p.setCustomAttributes(v.customAttributes->copy());
    }
}

} // namespace quarzel::cxf
