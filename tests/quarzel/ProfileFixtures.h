#pragma once

#include <QString>

#include <lcms2.h>

// Profiles the engine's and the wrapper's tests write with lcms2 itself, so
// what the engine reads back is checked against an independent writer.
namespace enginetest {

// Writes the profile and closes it; false when it could not be written.
inline bool save(cmsHPROFILE profile, const QString& path)
{
    const bool ok = cmsSaveProfileToFile(profile, path.toLocal8Bit().constData());
    cmsCloseProfile(profile);
    return ok;
}

// A display profile with the sRGB primaries, a D65 white (so lcms2 writes
// 'chad'), 'lumi' of 160 cd/m² and a black at 66/65536 of the white (the
// s15Fixed16 form of 0.001).
inline cmsHPROFILE displayProfile()
{
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    const double parameters[] = {1.0, 0.999, 0.0, 0.999, 0.0, 0.001, 0.001};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 5, parameters);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsFreeToneCurve(curve);
    const cmsCIEXYZ lumi{152.1, 160.0, 174.2};
    cmsWriteTag(profile, cmsSigLuminanceTag, &lumi);
    return profile;
}

} // namespace enginetest
