/*
 * Sets up the three L*a*b* sliders and names the callout picture of an extra-ink channel in the
 * program's resources: channel 3 gives ":/3.png".
 */
#include "printer/patchsets/page/LabSliders.h"

#include "widgets/GlintStyleSliderWidget.h"

void setupLabSliders(GlintStyleSliderWidget* lightness, GlintStyleSliderWidget* a, GlintStyleSliderWidget* b)
{
    lightness->setNumDecimal(1);
    lightness->setLowerLimit(1);
    lightness->setUpperLimit(100);
    lightness->setData(100);
    for (GlintStyleSliderWidget* slider : {a, b}) {
        slider->setNumDecimal(1);
        slider->setLowerLimit(-120);
        slider->setUpperLimit(120);
        slider->setData(0);
    }
}

QString extraInkCallout(int channel)
{
    return QStringLiteral(":/%1.png").arg(channel);
}
