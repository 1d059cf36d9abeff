#pragma once

// The numbers of the display settings page's white point and luminance choices, as the shared
// choice lists give them.
namespace DisplayOptionChoices {

constexpr int kTemperatureWhite = 5;
constexpr int kXyWhite = 6;
constexpr int kUvWhite = 7;
constexpr int kSavedWhite = 8;
constexpr int kMeasureWhite = 9;
constexpr int kFromMeasurement = 10;
// A white given by chromaticity where the x, y page is not offered (the video standards set some):
// shown, but choosing it changes nothing.
constexpr int kCustomWhite = 11;
constexpr int kNativeLuminance = 8;
constexpr int kCustomLuminance = 9;
constexpr int kSavedLuminance = 10;
constexpr int kMeasureAmbient = 11;
constexpr int kLuminanceFromMeasurement = 12;

} // namespace DisplayOptionChoices
