#include "icc/PerceptualBlack.h"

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

} // namespace quarzel::icc
