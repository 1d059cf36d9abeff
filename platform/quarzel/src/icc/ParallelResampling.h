#pragma once

#include "icc/ByteTable.h"
#include "icc/LcmsHandles.h"

#include <memory>

namespace quarzel::icc {

class ParallelRows;

// What a context's resampling works with, and what it leaves: the table of
// its last transform so resampled, for evaluation outside lcms2.
struct ResamplingJob
{
    const ParallelRows* workers = nullptr;
    std::unique_ptr<ByteTable> table;
};

// An lcms2 context whose 8-bit transforms between RGB and CMYK (or CMYK and
// CMYK) sample their table on every core of the job's workers; the job must
// outlive the transforms' creation. The table, and so every pixel, is the one
// lcms2 itself would make on one core. Null when lcms2 refuses the context.
ContextPtr parallelResamplingContext(ResamplingJob* job);

} // namespace quarzel::icc
