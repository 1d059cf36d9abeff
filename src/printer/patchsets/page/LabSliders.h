#pragma once

#include <QString>

class GlintStyleSliderWidget;

// The L*, a* and b* sliders of the extra-ink editors: one decimal, L* from 1 to 100 starting at 100,
// a* and b* from -120 to 120 starting at 0.
void setupLabSliders(GlintStyleSliderWidget* lightness, GlintStyleSliderWidget* a, GlintStyleSliderWidget* b);
// The picture behind the extra-ink editors: a callout that points at the button of extra-ink channel 1 to 4.
QString extraInkCallout(int channel);
