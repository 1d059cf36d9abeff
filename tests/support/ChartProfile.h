/*
 * Takes a chart from patches to colour-error figures. build hands the kept patches and an output
 * path to the engine, and the other functions open the profile at that same path with lcms2, so a
 * build must have succeeded before they are called. forwardErrors compares predictions with
 * measurements, while relativeColours supplies Lab colours that roundTripErrors can send to device
 * values and back. summarise condenses either error list. The keep and pick predicates both take
 * chart indices, so a test can judge patches that it left out of the build.
 */
#pragma once

// Builds a printer profile from a CGATS chart through the engine's C
// interface and judges it with lcms2: colour errors of the forward table
// against measurements, and of the inverse followed by the forward table.

#include "CgatsChart.h"

#include "KcColor.h"
#include "KcPrinterBuild.h"
#include "KcPrinterParams.h"
#include "KcUniString.h"

#include <lcms2.h>

#include <QString>

#include <algorithm>
#include <numeric>
#include <vector>

namespace chartprofile {

struct Errors
{
    double mean = 0.0;
    double p95 = 0.0;
    double max = 0.0;
};

// Takes the list by value because it sorts it, which leaves the caller's list in patch order. An
// empty list gives zeros in all fields, so check the size of the list where no result must differ
// from no error.
inline Errors summarise(std::vector<double> e)
{
    Errors r;
    if (e.empty())
        return r;
    std::sort(e.begin(), e.end());
    r.mean = std::accumulate(e.begin(), e.end(), 0.0) / double(e.size());
    // The index is truncated, not interpolated: 100 errors give index 95, the 96th smallest, and
    // 10 errors give index 9, which is also the maximum.
    r.p95 = e[std::min(e.size() - 1, std::size_t(double(e.size()) * 0.95))];
    r.max = e.back();
    return r;
}

// Builds from the patches whose index passes keep(i); answers the engine
// status. params may be null (the engine's defaults for the chart's space).
template <class Keep>
int build(const cgats::Chart& chart, const QString& path, KcProfileParamsRef params,
          KcProgressControlRef progress, Keep keep)
{
    std::vector<KcColorRef> targets;
    std::vector<KcColorRef> measured;
    int status = 0;
    for (std::size_t i = 0; i < chart.device.size(); ++i) {
        if (!keep(i))
            continue;
        // Each kept index adds one entry to targets and one to measured, so equal positions in the
        // two lists describe the same patch. The engine call gets a single count for both.
        targets.push_back(
            KcColorCreate(chart.device[i].data(), chart.channels, chart.colorSpace, 0, &status));
        KcColorRef m = KcColorCreate(chart.measurement[i].data(), int(chart.measurement[i].size()),
                                     chart.spectral ? 12 : 1, 0, &status);
        // Spectral values carry no wavelengths of their own, so the start and interval have to be
        // set before the colour is used.
        if (chart.spectral)
            KcColorSetSpectralParams(m, chart.spectralStart, chart.spectralInterval, &status);
        measured.push_back(m);
    }
    // Stays null when the caller passed params; those remain the caller's, and only a set created
    // here is released below.
    KcProfileParamsRef own = nullptr;
    if (!params) {
        own = KcProfilePrinterParamsCreate(&status);
        KcProfilePrinterParamsSetColorSpace(own, chart.colorSpace, &status);
        params = own;
    }
    KcUniStringRef file = KcUniStringCreate(reinterpret_cast<const KcUniChar*>(path.utf16()));
    // Clears what the colour and parameter calls left behind, so the returned status belongs to
    // the profile creation alone.
    status = 0;
    KcProfileRef profile = KcCxf3CreateProfileAdv(nullptr, targets.data(), measured.data(), file,
                                                  int(targets.size()), params, nullptr, progress, &status);
    KcProfileRelease(profile);
    KcUniStringRelease(file);
    KcProfilePrinterParamsRelease(own);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        KcColorRelease(targets[i]);
        KcColorRelease(measured[i]);
    }
    return status;
}

inline cmsUInt32Number deviceFormat(int channels)
{
    // Outside RGB the format is a generic n-channel one: 6 channels give PT_MCH1 + 5, which is
    // PT_MCH6. BYTES_SH(0) is how lcms2 marks 8-byte doubles, as 8 does not fit the size field.
    // Callers pick the CMYK format themselves before coming here.
    return channels == 3
               ? TYPE_RGB_DBL
               : (FLOAT_SH(1) | COLORSPACE_SH(PT_MCH1 + channels - 1) | CHANNELS_SH(channels) | BYTES_SH(0));
}

// dE00 of the profile's absolute colorimetric forward transform against the
// chart's L*a*b* measurements at the patches passing pick(i).
template <class Pick>
std::vector<double> forwardErrors(const cgats::Chart& chart, const QString& path, Pick pick)
{
    std::vector<double> errors;
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    const cmsUInt32Number format = chart.colorSpace == 9 ? TYPE_CMYK_DBL : deviceFormat(chart.channels);
    // Absolute intent keeps the paper colour in the prediction, as the measurements include it
    // too. If the profile does not open or the transform cannot be made, the returned list is
    // empty.
    cmsHTRANSFORM t =
        profile ? cmsCreateTransform(profile, format, lab, TYPE_Lab_DBL, INTENT_ABSOLUTE_COLORIMETRIC, 0)
                : nullptr;
    if (t) {
        for (std::size_t i = 0; i < chart.device.size(); ++i) {
            if (!pick(i))
                continue;
            std::vector<double> in = chart.device[i];
            cmsCIELab out;
            cmsDoTransform(t, in.data(), &out, 1);
            // The first three values are taken as L*, a* and b*, so the chart must not hold
            // spectra here.
            const cmsCIELab ref = {chart.measurement[i][0], chart.measurement[i][1], chart.measurement[i][2]};
            errors.push_back(cmsCIE2000DeltaE(&ref, &out, 1, 1, 1));
        }
        cmsDeleteTransform(t);
    }
    cmsCloseProfile(lab);
    if (profile)
        cmsCloseProfile(profile);
    return errors;
}

// dE00 of L*a*b* through the relative colorimetric inverse and back.
inline std::vector<double> roundTripErrors(const QString& path, int channels,
                                           const std::vector<cmsCIELab>& colours)
{
    std::vector<double> errors;
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    const cmsUInt32Number format = channels == 4 ? TYPE_CMYK_DBL : deviceFormat(channels);
    // The first transform reads the profile's inverse table and the second its forward table. Both
    // use the same intent, so the white point is treated alike in each direction and the
    // difference comes from the tables.
    cmsHTRANSFORM in =
        profile ? cmsCreateTransform(lab, TYPE_Lab_DBL, profile, format, INTENT_RELATIVE_COLORIMETRIC, 0)
                : nullptr;
    cmsHTRANSFORM out =
        profile ? cmsCreateTransform(profile, format, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0)
                : nullptr;
    if (in && out) {
        for (const cmsCIELab& c : colours) {
            // The transform writes one double per channel into this buffer, so channels must be
            // the profile's own channel count.
            std::vector<double> device(static_cast<std::size_t>(channels), 0.0);
            cmsDoTransform(in, &c, device.data(), 1);
            cmsCIELab back;
            cmsDoTransform(out, device.data(), &back, 1);
            errors.push_back(cmsCIE2000DeltaE(&c, &back, 1, 1, 1));
        }
    }
    // One transform can exist without the other, so each is checked on its own.
    if (in)
        cmsDeleteTransform(in);
    if (out)
        cmsDeleteTransform(out);
    cmsCloseProfile(lab);
    if (profile)
        cmsCloseProfile(profile);
    return errors;
}

// The chart's own colours made media-relative through the profile's forward
// table: in gamut by construction.
inline std::vector<cmsCIELab> relativeColours(const cgats::Chart& chart, const QString& path)
{
    std::vector<cmsCIELab> colours;
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    const cmsUInt32Number format = chart.colorSpace == 9 ? TYPE_CMYK_DBL : deviceFormat(chart.channels);
    cmsHTRANSFORM t =
        profile ? cmsCreateTransform(profile, format, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0)
                : nullptr;
    if (t) {
        // Runs over the whole chart without a predicate, giving one colour per patch in chart
        // order, or none if the transform is missing.
        for (const auto& d : chart.device) {
            std::vector<double> in = d;
            cmsCIELab out;
            cmsDoTransform(t, in.data(), &out, 1);
            colours.push_back(out);
        }
        cmsDeleteTransform(t);
    }
    cmsCloseProfile(lab);
    if (profile)
        cmsCloseProfile(profile);
    return colours;
}

} // namespace chartprofile
