#pragma once

// The program's black-generation numbers and the colour engine's. The black
// curve presets are 0 to 7 from lightest to heaviest and 8 Custom; the
// separation methods are 0 iterative, 1 automatic and 2 UCR/GCR, which the
// engine numbers the other way round.

// The engine's black-curve type of a preset: the same for 0 to 8, else -1.
int toEngineBlackGenerationPreset(int preset);
// The preset of an engine black-curve type: the same for 0 to 8, else -1.
int fromEngineBlackCurveType(int engineType);
// The separation method of an engine black type; -1 for one it does not know.
int fromEngineBlackType(int engineType);
// The engine black type the print preview asks for; 3 (none) for an unknown method.
int toEnginePreviewBlackType(int blackType);
