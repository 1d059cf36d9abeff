#pragma once

#include <QString>

#include <lcms2.h>

#include <algorithm>
#include <vector>

// How far lcms2 puts an output profile's perceptual colours from where its
// tables mean them. Colour management maps a perceptual table's black (the
// perceptual reference medium's in version 4, the PCS zero in version 2)
// onto the black of the other side, so a perceptual A2B table built for it
// answers what the colorimetric one answers with black point compensation:
// the paper at L* 100, the darkest the printer lays down at L* 0, a grey
// ramp in between as the black point scaling puts it. In version 2 that is
// lcms2's own compensation, whose black point is the neutral of the
// device's black; a version 4 table puts the device's black itself on the
// medium's neutral black, so there each XYZ component is scaled from the
// device's black (where the perceptual inverse sends the medium's black).
namespace enginetest {

// ICC.1:2010 (version 4): the perceptual reference medium's black, PCS XYZ
// against the D50 white (L* 3.1373).
constexpr cmsCIEXYZ kMediumBlack{0.00336, 0.0034731, 0.00287};

// The device's black of a version 4 output profile: A2B1 of what B2A0
// answers for the perceptual reference medium's black (ICC.1:2010), as
// XYZ with Y of the white 1.
inline cmsCIEXYZ deviceBlackOf(cmsHPROFILE profile)
{
    const auto* b2a0 = static_cast<const cmsPipeline*>(cmsReadTag(profile, cmsSigBToA0Tag));
    const auto* a2b1 = static_cast<const cmsPipeline*>(cmsReadTag(profile, cmsSigAToB1Tag));
    cmsCIEXYZ black{0.0, 0.0, 0.0};
    if (!b2a0 || !a2b1)
        return black;
    cmsCIELab mediumLab;
    cmsXYZ2Lab(cmsD50_XYZ(), &mediumLab, &kMediumBlack);
    const float pcs[3] = {float(mediumLab.L / 100.0), float((mediumLab.a + 128.0) / 255.0),
                          float((mediumLab.b + 128.0) / 255.0)};
    float device[16] = {};
    float out[3] = {};
    cmsPipelineEvalFloat(pcs, device, b2a0);
    cmsPipelineEvalFloat(device, out, a2b1);
    const cmsCIELab lab{out[0] * 100.0, out[1] * 255.0 - 128.0, out[2] * 255.0 - 128.0};
    cmsLab2XYZ(cmsD50_XYZ(), &black, &lab);
    return black;
}

// Black point scaling of a media-relative colour onto the PCS zero, each XYZ
// component from its own black.
inline cmsCIELab scaledToZero(const cmsCIELab& lab, const cmsCIEXYZ& black)
{
    cmsCIEXYZ xyz;
    cmsLab2XYZ(cmsD50_XYZ(), &xyz, &lab);
    const cmsCIEXYZ* white = cmsD50_XYZ();
    const auto scale = [](double v, double w, double b) { return std::max(0.0, w - (w - v) * w / (w - b)); };
    const cmsCIEXYZ scaled{scale(xyz.X, white->X, black.X), scale(xyz.Y, white->Y, black.Y),
                           scale(xyz.Z, white->Z, black.Z)};
    cmsCIELab out;
    cmsXYZ2Lab(cmsD50_XYZ(), &out, &scaled);
    return out;
}

struct PerceptualMiss
{
    double deltaE = 0.0;
    QString where;
};

inline PerceptualMiss perceptualMiss(const QString& path, cmsUInt32Number intent)
{
    PerceptualMiss worst;
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    // The PCS side of the profile's own version: lcms2 compensates the
    // blacks of a version 4 perceptual pair only.
    const bool v4 = profile && cmsGetEncodedICCversion(profile) >= 0x4000000;
    cmsHPROFILE lab = v4 ? cmsCreateLab4Profile(nullptr) : cmsCreateLab2Profile(nullptr);
    if (!profile || !lab) {
        worst = {1e9, QStringLiteral("cannot open %1").arg(path)};
    } else {
        cmsHTRANSFORM separate =
            cmsCreateTransform(lab, TYPE_Lab_DBL, profile, TYPE_CMYK_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
        cmsHTRANSFORM perceptual = cmsCreateTransform(profile, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, intent, 0);
        cmsHTRANSFORM compensated =
            cmsCreateTransform(profile, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC,
                               v4 ? 0 : cmsFLAGS_BLACKPOINTCOMPENSATION);
        const cmsCIEXYZ deviceBlack = deviceBlackOf(profile);
        std::vector<std::vector<double>> inks = {{0, 0, 0, 0}, {100, 100, 100, 100}, {0, 0, 0, 100}};
        for (double L = 0.0; L <= 100.0; L += 10.0) {
            const cmsCIELab grey = {L, 0.0, 0.0};
            std::vector<double> device(4);
            cmsDoTransform(separate, &grey, device.data(), 1);
            inks.push_back(device);
        }
        for (const auto& device : inks) {
            cmsCIELab meant;
            cmsCIELab got;
            cmsDoTransform(compensated, device.data(), &meant, 1);
            if (v4)
                meant = scaledToZero(meant, deviceBlack);
            cmsDoTransform(perceptual, device.data(), &got, 1);
            // Inks beyond a printer's limit can read darker than its black,
            // where no L* below 0 is a colour: black has no hue, so there
            // only lightness is compared.
            got.L = std::max(got.L, 0.0);
            const double dE = meant.L <= 0.0 ? got.L : cmsDeltaE(&meant, &got);
            if (dE > worst.deltaE)
                worst = {dE, QStringLiteral("%1/%2/%3/%4 % ink: L* %5 where the tables mean %6")
                                 .arg(device[0], 0, 'f', 0)
                                 .arg(device[1], 0, 'f', 0)
                                 .arg(device[2], 0, 'f', 0)
                                 .arg(device[3], 0, 'f', 0)
                                 .arg(got.L, 0, 'f', 2)
                                 .arg(meant.L, 0, 'f', 2)};
        }
        cmsDeleteTransform(separate);
        cmsDeleteTransform(perceptual);
        cmsDeleteTransform(compensated);
    }
    cmsCloseProfile(lab);
    if (profile)
        cmsCloseProfile(profile);
    return worst;
}

} // namespace enginetest
