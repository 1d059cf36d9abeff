/*
 * Answers the workflow layer's questions about a chart from the chart record itself. No value is
 * cached, so a change to the record shows in the next call.
 */
#include "printer/measurement/ChartCheckView.h"

#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"

TestChartColorSpace ChartCheckView::colorSpace() const
{
    return TestChartColorSpace(m_chart.colorSpace());
}

void ChartCheckView::setColorSpace(TestChartColorSpace colorSpace)
{
    m_chart.setColorSpace(colorSpace);
}

// Only the first patch is read. An empty list, a patch without a target or a code outside
// ColorSpaceRGB to ColorSpaceCMYKPlus4 gives ColorSpaceNone, so the cast sees only codes in that
// range.
TestChartColorSpace ChartCheckView::patchColorSpace() const
{
    const KcCT::PatchList_t& list = m_chart.currentPatches();
    KcCT::ColorValue* target = nullptr;
    if (list.isEmpty() || !list.first().firstTargetColor(target))
        return ColorSpaceNone;
    const int colorSpace = TestChartEnums::fromEngineColorSpace(target->colorSpace());
    return colorSpace >= ColorSpaceRGB && colorSpace <= ColorSpaceCMYKPlus4 ? TestChartColorSpace(colorSpace)
                                                                            : ColorSpaceNone;
}

double ChartCheckView::patchWidth() const
{
    return m_chart.patchWidthValue();
}

double ChartCheckView::patchHeight() const
{
    return m_chart.patchHeightValue();
}
