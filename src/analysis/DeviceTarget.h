#pragma once

#include "colour/Patch.h"

// Coordinate i of the patch's first target colour, or the missing value.
double deviceTargetCoordinate(int coordinate, int columnCount, const KcCT::Patch& patch);
