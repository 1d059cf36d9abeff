#include "icc/PerceptualBlack.h"

#include <algorithm>

namespace quarzel::icc {

maths::Vec3 perceptualBlack(int profileVersion) noexcept
{
    if (profileVersion >= 4)
        return {0.336, 0.34731, 0.287};
    return {0.0, 0.0, 0.0};
}

maths::Vec3 moveBlackXyz(const maths::Vec3& xyz, const maths::Vec3& from, const maths::Vec3& to) noexcept
{
    const maths::Vec3& white = maths::kIccD50White;
    maths::Vec3 moved{};
    for (std::size_t i = 0; i < 3; ++i)
        moved[i] = white[i] - (white[i] - xyz[i]) * (white[i] - to[i]) / (white[i] - from[i]);
    return moved;
}

maths::Vec3 moveBlack(const maths::Vec3& lab, const maths::Vec3& from, const maths::Vec3& to) noexcept
{
    const maths::Vec3& white = maths::kIccD50White;
    return maths::xyzToLab(moveBlackXyz(maths::labToXyz(lab, white), from, to), white);
}

namespace {

// From one black onto another through the scale whose black is the PCS
// zero, each XYZ component held to that scale (what lies beyond the black
// in any of them lands on it) and L* reshaped there.
maths::Vec3 throughZeroBlack(const maths::Vec3& lab, const maths::Vec3& from, const maths::Vec3& to,
                             const ToneCurve& tone)
{
    const maths::Vec3& white = maths::kIccD50White;
    const maths::Vec3 zero{};
    maths::Vec3 xyz = moveBlackXyz(maths::labToXyz(lab, white), from, zero);
    for (double& v : xyz)
        v = std::max(v, 0.0);
    maths::Vec3 full = maths::xyzToLab(xyz, white);
    full[0] = std::min(full[0], 100.0);
    if (tone)
        full[0] = tone(full[0]);
    return moveBlack(full, zero, to);
}

// The device black a table's black scaling starts from: in version 4 the
// device's own, so that it reads as the reference medium's neutral black; in
// version 2, as those tables always have, the neutral of its lightness.
maths::Vec3 blackXyz(const maths::Vec3& deviceBlack, int profileVersion) noexcept
{
    const maths::Vec3 black =
        profileVersion >= 4 ? deviceBlack : maths::Vec3{std::max(0.0, deviceBlack[0]), 0.0, 0.0};
    return maths::labToXyz(black, maths::kIccD50White);
}

} // namespace

maths::Vec3 toPerceptual(const maths::Vec3& lab, const maths::Vec3& deviceBlack, int profileVersion,
                         const ToneCurve& tone)
{
    return throughZeroBlack(lab, blackXyz(deviceBlack, profileVersion), perceptualBlack(profileVersion),
                            tone);
}

maths::Vec3 fromPerceptual(const maths::Vec3& lab, const maths::Vec3& deviceBlack, int profileVersion,
                           const ToneCurve& tone)
{
    return throughZeroBlack(lab, perceptualBlack(profileVersion), blackXyz(deviceBlack, profileVersion),
                            tone);
}

} // namespace quarzel::icc
