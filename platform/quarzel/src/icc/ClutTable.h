#pragma once

#include <lcms2.h>

#include <cstdint>
#include <vector>

namespace quarzel::icc {

// A 16-bit colour table stage of points per input holding values node by
// node, outputs per node, the first input varying slowest (the order lcms2
// visits the nodes in). Fails with PR_ICC_ERROR when lcms2 refuses it.
cmsStage* clutStage(cmsContext ctx, int points, int inputs, int outputs,
                    const std::vector<cmsUInt16Number>& values);

// The bytes of an AToB tag that holds identity curves, the 16-bit colour
// table of clutStage and identity curves again, as lcms2 encodes that
// pipeline: its lut16Type for version 2, its lutAtoBType for version 4.
// lcms2 writes a table value by value through its writer, which took most
// of a device link's encoding; written whole here, the tag goes into the
// profile as its bytes. Fails with PR_ICC_ERROR for a table of another size.
std::vector<std::uint8_t> curvesTableTag(bool version4, int points, int inputs, int outputs,
                                         const std::vector<cmsUInt16Number>& values);

} // namespace quarzel::icc
