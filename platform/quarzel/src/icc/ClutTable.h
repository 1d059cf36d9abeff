#pragma once

#include <lcms2.h>

#include <vector>

namespace quarzel::icc {

// A 16-bit colour table stage of points per input holding values node by
// node, outputs per node, the first input varying slowest (the order lcms2
// visits the nodes in). Fails with PR_ICC_ERROR when lcms2 refuses it.
cmsStage* clutStage(cmsContext ctx, int points, int inputs, int outputs,
                    const std::vector<cmsUInt16Number>& values);

} // namespace quarzel::icc
