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
// ramp in between as the black point scaling puts it.
namespace enginetest {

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
                               cmsFLAGS_BLACKPOINTCOMPENSATION);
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
            cmsDoTransform(perceptual, device.data(), &got, 1);
            // Inks beyond a printer's limit can read darker than its black,
            // where no L* below 0 is a colour.
            meant.L = std::max(meant.L, 0.0);
            got.L = std::max(got.L, 0.0);
            const double dE = cmsDeltaE(&meant, &got);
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
