#pragma once

#include "maths/Matrix3.h"

#include <vector>

namespace quarzel::display {

// The greys measured in every cell of a uniformity grid: `levels` drive
// values from white downward in steps of `stepPercent` % of full drive, each
// a whole drive value. Throws PR_BAD_PARAMETER for a step outside 1-100 %,
// no level, or steps that would run below black.
std::vector<maths::Vec3> uniformityTargets(int stepPercent, int levels);

} // namespace quarzel::display
