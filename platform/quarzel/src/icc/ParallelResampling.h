#pragma once

#include "icc/LcmsHandles.h"

namespace quarzel::icc {

class ParallelRows;

// An lcms2 context whose 8-bit transforms between RGB and CMYK (or CMYK and
// CMYK) sample their table on every core of `workers`, which must outlive
// the transforms' creation. The table, and so every pixel, is the one lcms2
// itself would make on one core. Null when lcms2 refuses the context.
ContextPtr parallelResamplingContext(const ParallelRows* workers);

} // namespace quarzel::icc
