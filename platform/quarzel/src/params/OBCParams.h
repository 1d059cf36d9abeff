#pragma once

#include "KcTypes.h"
#include "core/Color.h"
#include "core/NameValueMap.h"
#include "core/Object.h"
#include "core/Ref.h"

#include <vector>

namespace quarzel::params {

// Optical-brightener data of a printer build: the grey chart (targets and
// their measurements with and without UV), the UV-included and UV-excluded
// spectra of the whole chart, and the brightener attributes. The object keeps
// its own references to every colour, and hands them out as handle arrays it
// keeps until the same data is set again or the object goes.
class OBCParams : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("obcp");
    using Colors = std::vector<core::Ref<core::Color>>;

    OBCParams();

    // All three lists must have the same length (Error PR_BAD_PARAMETER).
    void setGrayPatches(Colors targets, Colors m0, Colors m2);
    void setMeasuredUVSpectrals(Colors m0, Colors m2);
    void setAttributes(core::Ref<core::NameValueMap> map);

    const Colors& grayTargets() const noexcept { return grayTargets_; }
    const Colors& grayM0() const noexcept { return grayM0_; }
    const Colors& grayM2() const noexcept { return grayM2_; }
    const Colors& uvM0() const noexcept { return uvM0_; }
    const Colors& uvM2() const noexcept { return uvM2_; }
    core::NameValueMap* attributes() const noexcept { return attributes_.get(); }

    // Handle arrays over the kept colours, valid as long as the data stays.
    KcColorRef* grayTargetHandles() { return grayTargetHandles_.data(); }
    KcColorRef* grayM0Handles() { return grayM0Handles_.data(); }
    KcColorRef* grayM2Handles() { return grayM2Handles_.data(); }
    KcColorRef* uvM0Handles() { return uvM0Handles_.data(); }
    KcColorRef* uvM2Handles() { return uvM2Handles_.data(); }

    // Deep copy: colours and attributes are copied.
    core::Ref<OBCParams> copy() const;

private:
    static std::vector<KcColorRef> handlesOf(const Colors& colors);

    Colors grayTargets_;
    Colors grayM0_;
    Colors grayM2_;
    Colors uvM0_;
    Colors uvM2_;
    core::Ref<core::NameValueMap> attributes_;
    std::vector<KcColorRef> grayTargetHandles_;
    std::vector<KcColorRef> grayM0Handles_;
    std::vector<KcColorRef> grayM2Handles_;
    std::vector<KcColorRef> uvM0Handles_;
    std::vector<KcColorRef> uvM2Handles_;
};

} // namespace quarzel::params
