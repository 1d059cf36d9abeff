#pragma once

#include "workflow/WorkflowChart.h"

class TestChartInfo;

// A chart definition as the workflow layer sees it: its colour space, the colour space of its
// first patch's target and its patch size. The chart is not owned and must outlive the view.
class ChartCheckView : public WorkflowChart
{
public:
    explicit ChartCheckView(TestChartInfo& chart) : m_chart(chart) {}
    TestChartColorSpace colorSpace() const override;
    void setColorSpace(TestChartColorSpace colorSpace) override;
    TestChartColorSpace patchColorSpace() const override;
    double patchWidth() const override;
    double patchHeight() const override;

private:
    TestChartInfo& m_chart;
};
