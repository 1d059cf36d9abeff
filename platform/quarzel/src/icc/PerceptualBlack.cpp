#include "icc/PerceptualBlack.h"

#include <algorithm>

namespace quarzel::icc {

maths::Vec3 perceptualBlack(int profileVersion) noexcept
{
    if (profileVersion >= 4)
        return {0.336, 0.34731, 0.287};
    return {0.0, 0.0, 0.0};
}

maths::Vec3 neutralBlack(double blackL) noexcept
{
    return maths::labToXyz({blackL, 0.0, 0.0}, maths::kIccD50White);
}

maths::Vec3 moveBlack(const maths::Vec3& lab, const maths::Vec3& from, const maths::Vec3& to) noexcept
{
    const maths::Vec3& white = maths::kIccD50White;
    const maths::Vec3 xyz = maths::labToXyz(lab, white);
    maths::Vec3 moved{};
    for (std::size_t i = 0; i < 3; ++i)
        moved[i] = white[i] - (white[i] - xyz[i]) * (white[i] - to[i]) / (white[i] - from[i]);
    return maths::xyzToLab(moved, white);
}

namespace {

// From one black onto another through the scale whose black is the PCS
// zero, with L* held to that scale and reshaped there.
maths::Vec3 throughZeroBlack(const maths::Vec3& lab, const maths::Vec3& from, const maths::Vec3& to,
                             const ToneCurve& tone)
{
    const maths::Vec3 zero{};
    maths::Vec3 full = moveBlack(lab, from, zero);
    full[0] = std::clamp(full[0], 0.0, 100.0);
    if (tone)
        full[0] = tone(full[0]);
    return moveBlack(full, zero, to);
}

} // namespace

maths::Vec3 toPerceptual(const maths::Vec3& lab, double blackL, int profileVersion, const ToneCurve& tone)
{
    return throughZeroBlack(lab, neutralBlack(blackL), perceptualBlack(profileVersion), tone);
}

maths::Vec3 fromPerceptual(const maths::Vec3& lab, double blackL, int profileVersion, const ToneCurve& tone)
{
    return throughZeroBlack(lab, perceptualBlack(profileVersion), neutralBlack(blackL), tone);
}

} // namespace quarzel::icc
