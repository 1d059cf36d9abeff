#include "icc/ClutTable.h"

#include "KcStatus.h"
#include "core/Error.h"

namespace quarzel::icc {

namespace {

struct TableCargo
{
    const std::vector<cmsUInt16Number>* values;
    int outputs;
    std::size_t next = 0;
};

int copyNode(const cmsUInt16Number[], cmsUInt16Number out[], void* cargo)
{
    auto* c = static_cast<TableCargo*>(cargo);
    for (int i = 0; i < c->outputs; ++i)
        out[i] = (*c->values)[c->next++];
    return TRUE;
}

} // namespace

cmsStage* clutStage(cmsContext ctx, int points, int inputs, int outputs,
                    const std::vector<cmsUInt16Number>& values)
{
    cmsStage* clut = cmsStageAllocCLut16bit(ctx, cmsUInt32Number(points), cmsUInt32Number(inputs),
                                            cmsUInt32Number(outputs), nullptr);
    TableCargo cargo{&values, outputs};
    if (!clut || !cmsStageSampleCLut16bit(clut, copyNode, &cargo, 0)) {
        cmsStageFree(clut);
        core::fail(PR_ICC_ERROR, "lcms2 refused a colour table");
    }
    return clut;
}

} // namespace quarzel::icc
