#pragma once

#include <QMap>
#include <QString>

class TestChartInfo;

// What a measurement-only file needs of the measure-chart workflow whose measurements it keeps. The
// file layer sits below the workflows, so the workflow hands itself in.
class IMeasureChartWorkflow
{
public:
    virtual ~IMeasureChartWorkflow() = default;
    // The chart the workflow measures, the grid its layout describes.
    virtual TestChartInfo& measuredChart() = 0;
    // Adds the workflow's own attributes (layout, instrument, mode) to attributes; false refuses.
    virtual bool writeCustomAttributes(QMap<QString, QString>& attributes) = 0;
    // Lays the chart's patches out anew as the grid of its layout.
    virtual void rebuildPatchGrid() = 0;
};
