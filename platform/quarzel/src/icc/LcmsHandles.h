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

using ProfilePtr = std::unique_ptr<void, ProfileCloser>;
using TransformPtr = std::unique_ptr<void, TransformDeleter>;
using PipelinePtr = std::unique_ptr<cmsPipeline, PipelineFreer>;

} // namespace quarzel::icc
