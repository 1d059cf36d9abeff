#pragma once

class GlintStyleSliderWidget;

// The L*, a* and b* sliders of the extra-ink editors: one decimal, L* from 1 to 100 starting at 100,
// a* and b* from -120 to 120 starting at 0.
void setupLabSliders(GlintStyleSliderWidget* lightness, GlintStyleSliderWidget* a, GlintStyleSliderWidget* b);
