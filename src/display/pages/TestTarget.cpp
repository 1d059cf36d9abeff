/*
 * Creates five fixed RGB colour handles once, keeps them for the object's life and releases them
 * at the end; both target requests take the same path and add those handles to the caller's list.
 */
#include "display/pages/TestTarget.h"

#include "KcColor.h"
#include "colour/PatchVec.h"

namespace {

constexpr int kRgbSpace = 5;
constexpr double kRgb[TestTarget::kColorCount][3] = {
    {0, 128, 128}, {220, 210, 0}, {100, 0, 0}, {90, 90, 255}, {255, 255, 255}};

} // namespace

TestTarget::TestTarget()
{
    for (int i = 0; i < kColorCount; ++i) {
        int status = 0;
        m_colors[size_t(i)] = KcColorCreate(kRgb[i], 3, kRgbSpace, nullptr, &status);
    }
}

TestTarget::~TestTarget()
{
    for (KcColorRef colour : m_colors) {
        if (colour) {
            KcColorRelease(colour);
        }
    }
}

bool TestTarget::nextTargets(KcCT::PatchList_t& patches)
{
    // One missing handle refuses the whole request before anything is added to the list.
    for (KcColorRef colour : m_colors) {
        if (!colour) {
            return false;
        }
    }
    KcCT::PatchVec vec(patches);
    return vec.kcAddTargets(m_colors.data(), kColorCount);
}

bool TestTarget::uniformityTargets(KcCT::PatchList_t& patches)
{
    return nextTargets(patches);
}
