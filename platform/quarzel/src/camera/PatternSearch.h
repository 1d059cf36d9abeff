#pragma once

#include "QuarzelDigitalCamera.h"

#include <QString>

#include <array>
#include <optional>

namespace quarzel::camera {

// Where a pattern image appears in an image: the box of its best match by
// normalised cross-correlation over scales 0.5 to 2 in steps of 2^(1/8),
// searched on a reduced image and refined at full size. Throws core::Error 71
// for an unreadable image and 14 when no match reaches a correlation of 0.6.
struct MatchBox
{
    KcPoint topLeft;
    KcPoint bottomRight;
    double score;
};

MatchBox findPattern(const QString& imagePath, const QString& patternPath);

// The patch field of a target inside the area (top-left, top-right,
// bottom-left, bottom-right): the largest four-sided dark-on-light or
// light-on-dark region after an Otsu threshold. Throws 14 without one, 80 when
// the region is not four-sided, 79 when more than 5 % of it is clipped.
std::array<KcPoint, 4> findTargetField(const QString& imagePath, const std::array<KcPoint, 4>& area);

} // namespace quarzel::camera
