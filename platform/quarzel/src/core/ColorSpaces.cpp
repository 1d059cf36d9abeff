#include "core/ColorSpaces.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/Error.h"

#include <string>

namespace quarzel::core::colorspaces {

namespace {

constexpr int kMinimumSpectralCount = 2;
constexpr int kDefaultSpectralCount = 36;

} // namespace

int deviceChannelCount(int space)
{
    switch (space) {
    case kKcColorSpaceGray:
        return 1;
    case kKcColorSpaceRGB:
    case kKcColorSpaceCMY:
        return 3;
    case kKcColorSpaceCMYK:
        return 4;
    case kKcColorSpaceCMYKPlus1:
    case kKcColorSpaceCMYKPlus2:
    case kKcColorSpaceCMYKPlus3:
    case kKcColorSpaceCMYKPlus4:
        return 5 + (space - kKcColorSpaceCMYKPlus1);
    default:
        return 0;
    }
}

std::optional<int> coordinateCount(int space)
{
    switch (space) {
    case kKcColorSpaceXYZ:
    case kKcColorSpaceLab:
    case kKcColorSpaceYxy:
    case kKcColorSpaceRGB:
    case kKcColorSpaceLCh:
        return 3;
    case kKcColorSpaceXy:
    case kKcColorSpaceUvPrime:
        return 2;
    case kKcColorSpaceCMYK:
        return 4;
    case kKcColorSpaceCMYKPlus1:
    case kKcColorSpaceCMYKPlus2:
    case kKcColorSpaceCMYKPlus3:
    case kKcColorSpaceCMYKPlus4:
        return 5 + (space - kKcColorSpaceCMYKPlus1);
    case kKcColorSpaceSpectral:
        return kDefaultSpectralCount;
    default:
        break;
    }
    if (space >= kKcColorSpaceDensityVisual && space <= kKcColorSpaceDensityStatusI) {
        return 3; // blue, green, red
    }
    return std::nullopt;
}

bool isSpectral(int space)
{
    return space == kKcColorSpaceSpectral;
}

void checkCoordinateCount(int space, int count)
{
    const std::optional<int> expected = coordinateCount(space);
    if (!expected) {
        fail(PR_COLORSPACE_NOTSUPPORTED, "colour space " + std::to_string(space) + " is not supported");
    }
    const bool fits = isSpectral(space) ? count >= kMinimumSpectralCount : count == *expected;
    if (!fits) {
        fail(PR_NUM_COORDS_MISMATCH,
             std::to_string(count) + " coordinates do not fit colour space " + std::to_string(space));
    }
}

double defaultSpectralStart(int count)
{
    return count == 31 ? 400.0 : 380.0;
}

} // namespace quarzel::core::colorspaces
