#pragma once

#include "engine/QuarzelTarget.h"

#include <array>

// A display-profiling target source with five fixed colours in place of the
// engine's computed targets, for trying the measuring pages on known patches.
class TestTarget : public QuarzelTarget
{
public:
    static constexpr int kColorCount = 5;

    TestTarget();
    ~TestTarget() override;

    // Both append the same five patches on every call.
    bool nextTargets(KcCT::PatchList_t& patches) override;
    bool uniformityTargets(KcCT::PatchList_t& patches) override;

private:
    std::array<KcColorRef, kColorCount> m_colors{};
};
