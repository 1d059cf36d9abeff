#pragma once

#include <QString>

// The corner-mark template images of each target kind, in the folder "IT8"
// beside the program: the kind's prefix followed by the corner's file name.
namespace CropMarkPatterns {

// The program's folder, absolute and native, then "IT8".
QString patternFolder();

// Corner 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; empty for a
// kind without templates or a corner outside 0 to 3.
QString patternImagePath(int targetType, int corner);

} // namespace CropMarkPatterns
