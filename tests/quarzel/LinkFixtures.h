#pragma once

#include <QString>

#include <lcms2.h>

// Device links written with lcms2 itself for the tests of link reading and of
// the colour-correction download.
namespace enginetest {

namespace detail {

// Output k is input k (a missing input reads 0).
inline cmsInt32Number passThrough(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    const int inputs = *static_cast<int*>(cargo);
    for (int k = 0; k < 4; ++k)
        out[k] = k < inputs ? in[k] : 0;
    return 1;
}

inline cmsStage* gammaCurves(int channels, double gamma)
{
    cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
    cmsToneCurve* curves[4] = {curve, curve, curve, curve};
    cmsStage* stage = cmsStageAllocToneCurves(nullptr, cmsUInt32Number(channels), curves);
    cmsFreeToneCurve(curve);
    return stage;
}

} // namespace detail

// A link from RGB (inputs 3) or CMYK (inputs 4) to CMYK whose table passes
// input k to output k on a grid of gridPoints, between input curves of
// inputGamma and output curves of outputGamma. False when it was not written.
inline bool writePassThroughLink(const QString& path, int inputs, int gridPoints, double inputGamma,
                                 double outputGamma)
{
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 4.3);
    cmsSetDeviceClass(profile, cmsSigLinkClass);
    cmsSetColorSpace(profile, inputs == 3 ? cmsSigRgbData : cmsSigCmykData);
    cmsSetPCS(profile, cmsSigCmykData);
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, cmsUInt32Number(inputs), 4);
    cmsStage* clut =
        cmsStageAllocCLut16bit(nullptr, cmsUInt32Number(gridPoints), cmsUInt32Number(inputs), 4, nullptr);
    cmsStageSampleCLut16bit(clut, detail::passThrough, &inputs, 0);
    cmsPipelineInsertStage(pipeline, cmsAT_END, detail::gammaCurves(inputs, inputGamma));
    cmsPipelineInsertStage(pipeline, cmsAT_END, clut);
    cmsPipelineInsertStage(pipeline, cmsAT_END, detail::gammaCurves(4, outputGamma));
    const bool ok = cmsWriteTag(profile, cmsSigAToB0Tag, pipeline) &&
                    cmsSaveProfileToFile(profile, path.toLocal8Bit().constData());
    cmsPipelineFree(pipeline);
    cmsCloseProfile(profile);
    return ok;
}

} // namespace enginetest
