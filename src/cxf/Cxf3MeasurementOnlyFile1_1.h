#pragma once

#include "cxf/Cxf3MeasurementFile1_1.h"

class IMeasureChartWorkflow;

// A version 1.1 measurement file without a chart definition of its own: the
// measurements and the workflow's attributes. Saved before anything was
// measured it holds the measurement placeholder and no targets.
class Cxf3MeasurementOnlyFile1_1 : public Cxf3MeasurementFile1_1
{
public:
    explicit Cxf3MeasurementOnlyFile1_1(LogStream* log);

    using Cxf3MeasurementFile1_1::loadWorkflow;
    using Cxf3MeasurementFile1_1::saveWorkflow;

    // The measure-chart workflow whose chart readTargets takes; none when null.
    void setMeasureChartWorkflow(IMeasureChartWorkflow* workflow) { measureChart_ = workflow; }
    // Reads nothing from the file: the targets are the measure-chart workflow's grid, laid anew,
    // and the chart becomes a copy of the workflow's chart. Without a workflow the chart stays as
    // it is, and measurement sets read later become patches of their own. Always true.
    bool readTargets(TestChartInfo& chart) override;
    // The attributes, then saveMeasurementData. Raises Exception when the attributes cannot be
    // added.
    bool saveWorkflow(IMeasureChartWorkflow& workflow, const QMap<QString, QString>& attributes);
    // Stamps the program's version, adds the workflow's own attributes and the measurements of its
    // chart (the placeholder before anything was measured), and writes the file whole; no targets
    // and no profile parameters. False at the first step that fails, the file then unwritten.
    virtual bool saveMeasurementData(IMeasureChartWorkflow& workflow);
    // Reads the file into the workflow's chart as a chart load does and hands the attributes to
    // the workflow model and to attributes. The chart is left as it was on failure.
    bool loadWorkflow(IMeasureChartWorkflow& workflow, QMap<QString, QString>& attributes);

    bool saveConditionMeasurements(TestChartInfo& chart) override;
    bool loadMeasurements(TestChartInfo& chart, int workflowType) override;

private:
    IMeasureChartWorkflow* measureChart_ = nullptr;
};

// A measurement-only file for version 3 with path as its file path; null for
// any other version, version 1.0 having no such kind.
Cxf3MeasurementOnlyFile1_1* createMeasurementOnlyFile(const QString& path, int version);
// The measurement-only file at path, named after it, when the file is of
// version 3; null otherwise. The file's version is stored in version.
Cxf3MeasurementOnlyFile1_1* openMeasurementOnlyFile(const QString& path, int& version);
