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

// Writes an English text tag (description, copyright) of the program's own profiles.
inline bool setText(cmsHPROFILE profile, cmsTagSignature tag, const char* text)
{
    cmsMLU* mlu = cmsMLUalloc(cmsGetProfileContextID(profile), 1);
    const bool ok = mlu && cmsMLUsetASCII(mlu, "en", "US", text) && cmsWriteTag(profile, tag, mlu);
    cmsMLUfree(mlu);
    return ok;
}

} // namespace quarzel::icc
