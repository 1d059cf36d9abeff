#pragma once

#include <lcms2.h>

#include <memory>

namespace quarzel::icc {

// Owners of lcms2 objects, so that every early return frees what was opened.
struct ProfileCloser
{
    void operator()(void* profile) const { cmsCloseProfile(static_cast<cmsHPROFILE>(profile)); }
};
struct TransformDeleter
{
    void operator()(void* transform) const { cmsDeleteTransform(static_cast<cmsHTRANSFORM>(transform)); }
};
struct PipelineFreer
{
    void operator()(cmsPipeline* pipeline) const { cmsPipelineFree(pipeline); }
};

struct ContextDeleter
{
    void operator()(void* context) const { cmsDeleteContext(static_cast<cmsContext>(context)); }
};

using ProfilePtr = std::unique_ptr<void, ProfileCloser>;
using ContextPtr = std::unique_ptr<void, ContextDeleter>;
using TransformPtr = std::unique_ptr<void, TransformDeleter>;
using PipelinePtr = std::unique_ptr<cmsPipeline, PipelineFreer>;

// Writes an English text tag (description, copyright) of the program's own profiles.
inline bool setText(cmsHPROFILE profile, cmsTagSignature tag, const char* text)
{
    cmsMLU* mlu = cmsMLUalloc(cmsGetProfileContextID(profile), 1);
    const bool ok = mlu && cmsMLUsetASCII(mlu, "en", "US", text) && cmsWriteTag(profile, tag, mlu);
    cmsMLUfree(mlu);
    return ok;
}

// A colour table of gridPoints a side filled by the sampler, between identity
// curves: the shape the lutAtoB and lutBtoA tag types need. Null when lcms2
// refuses any part of it.
inline PipelinePtr tablePipeline(cmsContext ctx, int inputs, int outputs, int gridPoints,
                                 cmsSAMPLER16 sampler, void* cargo)
{
    PipelinePtr pipeline(cmsPipelineAlloc(ctx, cmsUInt32Number(inputs), cmsUInt32Number(outputs)));
    if (!pipeline)
        return nullptr;
    cmsStage* clut = cmsStageAllocCLut16bit(ctx, cmsUInt32Number(gridPoints), cmsUInt32Number(inputs),
                                            cmsUInt32Number(outputs), nullptr);
    if (!clut)
        return nullptr;
    if (!cmsStageSampleCLut16bit(clut, sampler, cargo, 0)) {
        cmsStageFree(clut);
        return nullptr;
    }
    if (!cmsPipelineInsertStage(pipeline.get(), cmsAT_END,
                                cmsStageAllocToneCurves(ctx, cmsUInt32Number(inputs), nullptr)) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, clut) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END,
                                cmsStageAllocToneCurves(ctx, cmsUInt32Number(outputs), nullptr)))
        return nullptr;
    return pipeline;
}

} // namespace quarzel::icc
