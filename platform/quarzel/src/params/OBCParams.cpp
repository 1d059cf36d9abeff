/*
 * Keeps lists of colour references together with parallel arrays of raw handles to the same
 * colours. Each setter stores its lists and then rebuilds the matching handles, so entry i of a
 * handle array always refers to entry i of its list. Copying goes through the same setters.
 */
#include "params/OBCParams.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "core/Handle.h"

namespace quarzel::params {

namespace {

// Every entry is dereferenced, so the lists must not contain null references.
OBCParams::Colors deepCopy(const OBCParams::Colors& colors)
{
    OBCParams::Colors copies;
    copies.reserve(colors.size());
    for (const auto& color : colors) {
        copies.push_back(color->copy());
    }
    return copies;
}

} // namespace

OBCParams::OBCParams() : Object(kKind) {}

std::vector<KcColorRef> OBCParams::handlesOf(const Colors& colors)
{
    std::vector<KcColorRef> handles;
    handles.reserve(colors.size());
    for (const auto& color : colors) {
        // A handle made from get() holds no reference of its own; the colour lives through the
        // list kept beside it.
        handles.push_back(core::toHandle<KcColorRef>(color.get()));
    }
    return handles;
}

void OBCParams::setGrayPatches(Colors targets, Colors m0, Colors m2)
{
    // Tested before any member changes, so a refused call keeps the previous lists and handles
    // intact.
    if (targets.size() != m0.size() || targets.size() != m2.size()) {
        core::fail(PR_BAD_PARAMETER, "grey targets and measurements differ in length");
    }
    grayTargets_ = std::move(targets);
    grayM0_ = std::move(m0);
    grayM2_ = std::move(m2);
    // Built from the members because the parameters have been moved from by now.
    grayTargetHandles_ = handlesOf(grayTargets_);
    grayM0Handles_ = handlesOf(grayM0_);
    grayM2Handles_ = handlesOf(grayM2_);
}

void OBCParams::setMeasuredUVSpectrals(Colors m0, Colors m2)
{
    if (m0.size() != m2.size()) {
        core::fail(PR_BAD_PARAMETER, "UV-included and UV-excluded spectra differ in length");
    }
    uvM0_ = std::move(m0);
    uvM2_ = std::move(m2);
    uvM0Handles_ = handlesOf(uvM0_);
    uvM2Handles_ = handlesOf(uvM2_);
}

void OBCParams::setAttributes(core::Ref<core::NameValueMap> map)
{
    attributes_ = std::move(map);
}

core::Ref<OBCParams> OBCParams::copy() const
{
    auto result = core::makeRef<OBCParams>();
    // Using the setters gives the copy handles to its own colours; copying the handle vectors
    // would leave them pointing at this object's.
    result->setGrayPatches(deepCopy(grayTargets_), deepCopy(grayM0_), deepCopy(grayM2_));
    result->setMeasuredUVSpectrals(deepCopy(uvM0_), deepCopy(uvM2_));
    if (attributes_) {
        result->setAttributes(attributes_->copy());
    }
    return result;
}

} // namespace quarzel::params
