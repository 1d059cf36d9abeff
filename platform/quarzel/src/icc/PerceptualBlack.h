#pragma once

#include "maths/Conversions.h"

namespace quarzel::icc {

// XYZ (Y of the PCS white 100) of the black that perceptual and saturation
// tables hold: in version 4 the perceptual reference medium's (ICC.1:2010,
// which colour management maps from), in version 2 the PCS zero.
maths::Vec3 perceptualBlack(int profileVersion) noexcept;

// The neutral black of a media-relative L* as XYZ (Y of the PCS white 100).
maths::Vec3 neutralBlack(double blackL) noexcept;

// Media-relative L*a*b* (D50) with the PCS white kept and the black `from`
// moved onto `to`, linearly in XYZ: the scaling colour management applies
// between the blacks of two tables, so a table built with it round-trips
// there exactly.
maths::Vec3 moveBlack(const maths::Vec3& lab, const maths::Vec3& from, const maths::Vec3& to) noexcept;

} // namespace quarzel::icc
