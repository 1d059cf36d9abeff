#pragma once

#include "maths/Conversions.h"

#include <functional>

namespace quarzel::icc {

// XYZ (Y of the PCS white 100) of the black that perceptual and saturation
// tables hold: in version 4 the perceptual reference medium's (ICC.1:2010,
// which colour management maps from), in version 2 the PCS zero.
maths::Vec3 perceptualBlack(int profileVersion) noexcept;

// Media-relative L*a*b* (D50) with the PCS white kept and the black `from`
// moved onto `to`, linearly in XYZ: the scaling colour management applies
// between the blacks of two tables, so a table built with it round-trips
// there exactly.
maths::Vec3 moveBlack(const maths::Vec3& lab, const maths::Vec3& from, const maths::Vec3& to) noexcept;

// The same scaling on XYZ (Y of the PCS white 100), for tables whose PCS is
// XYZ; nothing is held to either black.
maths::Vec3 moveBlackXyz(const maths::Vec3& xyz, const maths::Vec3& from, const maths::Vec3& to) noexcept;

// Reshapes L* on the scale whose black is the PCS zero (0 to 100).
using ToneCurve = std::function<double(double)>;

// What a perceptual or saturation table answers for a device's media-relative
// colour: the device's black (media-relative L*a*b* deviceBlack, its tint
// included) moved onto the version's perceptual black, linearly in each XYZ
// component as black point scaling does, with `tone` (if any) applied on the
// way. The device's black thus reads as the perceptual black itself.
// Colours darker than that black land on the perceptual black, never below:
// colour management scales the table's black onto its destination's, where
// anything darker would come out below L* 0.
maths::Vec3 toPerceptual(const maths::Vec3& lab, const maths::Vec3& deviceBlack, int profileVersion,
                         const ToneCurve& tone = {});

// The inverse of toPerceptual: where the device is aimed for a colour of a
// perceptual or saturation table; `tone` undoes toPerceptual's tone.
maths::Vec3 fromPerceptual(const maths::Vec3& lab, const maths::Vec3& deviceBlack, int profileVersion,
                           const ToneCurve& tone = {});

} // namespace quarzel::icc
