#include "icc/ClutTable.h"

#include "KcStatus.h"
#include "core/Error.h"

namespace quarzel::icc {

cmsStage* clutStage(cmsContext ctx, int points, int inputs, int outputs,
                    const std::vector<cmsUInt16Number>& values)
{
    // lcms2 copies the values in their order straight into its table: no
    // visit of every node through a callback.
    std::size_t entries = std::size_t(outputs);
    for (int i = 0; i < inputs; ++i)
        entries *= std::size_t(points);
    cmsStage* clut = values.size() == entries
                         ? cmsStageAllocCLut16bit(ctx, cmsUInt32Number(points), cmsUInt32Number(inputs),
                                                  cmsUInt32Number(outputs), values.data())
                         : nullptr;
    if (!clut)
        core::fail(PR_ICC_ERROR, "lcms2 refused a colour table");
    return clut;
}

} // namespace quarzel::icc
