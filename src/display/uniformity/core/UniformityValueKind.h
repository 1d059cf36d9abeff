#pragma once

#include <QList>

// The kinds of result line a uniformity cell can show; each value kind is followed by its
// difference to the reference cell.
enum UniformityValueKind
{
    UniformityLuminance = 0,
    UniformityColorTemperature = 1,
    UniformityLuminanceDelta = 2,
    UniformityColorTemperatureDelta = 3,
    UniformityUV = 4,
    UniformityUVDelta = 5
};

using UniformityValueKinds = QList<UniformityValueKind>;

// The looks of a result tile and of the grid around the tiles.
namespace UniformityStyles {
extern const char* const uniformityNeutralStyle;
extern const char* const uniformityPassStyle;
extern const char* const uniformityFailStyle;
extern const char* const uniformityTransparentStyle;
} // namespace UniformityStyles
