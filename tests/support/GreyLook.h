/*
 * Builds a Lab-to-Lab profile in memory with Little CMS, its AToB0 tag a sampled grid between two
 * sets of identity curves, then saves it to the path.
 */
#pragma once

#include <QString>

#include <lcms2.h>

// Writes an abstract L*a*b* profile that keeps lightness and removes all
// colour: the look of a black-and-white print.
inline bool writeGreyLook(const QString& path)
{
    cmsHPROFILE abstract = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(abstract, 4.3);
    cmsSetDeviceClass(abstract, cmsSigAbstractClass);
    cmsSetColorSpace(abstract, cmsSigLabData);
    cmsSetPCS(abstract, cmsSigLabData);
    cmsPipeline* greyOut = cmsPipelineAlloc(nullptr, 3, 3);
    cmsStage* clut = cmsStageAllocCLut16bit(nullptr, 17, 3, 3, nullptr);
    cmsStageSampleCLut16bit(
        clut,
        [](const cmsUInt16Number in[], cmsUInt16Number out[], void*) -> int {
            out[0] = in[0];
            // Zero a* and b* in the version 4 16-bit encoding: (0 + 128) * 257 = 32896 = 0x8080.
            out[1] = out[2] = 0x8080;
            return TRUE;
        },
        nullptr, 0);
    cmsPipelineInsertStage(greyOut, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    cmsPipelineInsertStage(greyOut, cmsAT_END, clut);
    cmsPipelineInsertStage(greyOut, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    const bool written = cmsWriteTag(abstract, cmsSigAToB0Tag, greyOut) &&
                         cmsSaveProfileToFile(abstract, path.toLocal8Bit().constData());
    // The tag holds its own copy, so the pipeline is still freed here, and its inserted stages go
    // with it.
    cmsPipelineFree(greyOut);
    cmsCloseProfile(abstract);
    return written;
}
