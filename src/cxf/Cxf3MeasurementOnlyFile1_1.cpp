/*
 * Saves and loads a workflow's measurements without a chart definition in the file. On saving,
 * attributes and measurements are gathered in the document first and the disk is touched last. On
 * loading, the patches come from the grid of the measure-chart workflow, when one is set, and the
 * inherited load supplies the measurements. Both directions set workflowFlag_, which decides how a
 * chart without measurements is saved.
 */
#include "cxf/Cxf3MeasurementOnlyFile1_1.h"

#include "colour/MeasuredColorValue.h"
#include "cxf/CxfFactory.h"
#include "cxf/IMeasureChartWorkflow.h"

#include "base/Exception.h"
#include "records/charts/TestChartInfo.h"
#include "workflow/WorkflowModel.h"

Cxf3MeasurementOnlyFile1_1::Cxf3MeasurementOnlyFile1_1(LogStream* log) : Cxf3MeasurementFile1_1(log) {}

bool Cxf3MeasurementOnlyFile1_1::readTargets(TestChartInfo& chart)
{
    if (measureChart_) {
        measureChart_->rebuildPatchGrid();
        TestChartInfo& grid = measureChart_->measuredChart();
        // The caller may pass in the workflow's own chart, and then there is nothing to copy.
        if (&grid != &chart) {
            chart = grid;
        }
    }
    return true;
}

bool Cxf3MeasurementOnlyFile1_1::saveWorkflow(IMeasureChartWorkflow& workflow,
                                              const QMap<QString, QString>& attributes)
{
    // Set before saveMeasurementData runs: without it an unmeasured chart would go to the
    // inherited save instead of getting the placeholder.
    workflowFlag_ = true;
    if (!addCustomAttributes(attributes)) {
        throw Exception(
            QStringLiteral("Cxf3MeasurementOnlyFile1_1::saveMeasurements(): addCustomAttributes() failed."));
    }
    return saveMeasurementData(workflow);
}

bool Cxf3MeasurementOnlyFile1_1::saveMeasurementData(IMeasureChartWorkflow& workflow)
{
    addCurrentVersionInfo();
    QMap<QString, QString> own;
    // The && chain fixes the order, so write() is reached only when every earlier step succeeded.
    return workflow.writeCustomAttributes(own) && addCustomAttributes(own) &&
           saveConditionMeasurements(workflow.measuredChart()) && write();
}

bool Cxf3MeasurementOnlyFile1_1::loadWorkflow(IMeasureChartWorkflow& workflow,
                                              QMap<QString, QString>& attributes)
{
    workflowFlag_ = true;
    // The chart load hands the file's attributes to the workflow model on the way.
    if (!load(workflow.measuredChart(), int(WorkflowModel::workflowType()))) {
        return false;
    }
    attributes = attributes_;
    return true;
}

bool Cxf3MeasurementOnlyFile1_1::saveConditionMeasurements(TestChartInfo& chart)
{
    KcCT::PatchList_t& patches = chart.currentPatches();
    KcCT::MeasuredColorValue* first = nullptr;
    // Only the first patch is probed, and it speaks for the whole chart. An empty chart counts as
    // unmeasured; isEmpty() comes first because first() needs an element.
    const bool measured = !patches.isEmpty() && patches.first().measuredColor(0u, first);
    if (measured || !workflowFlag_) {
        return Cxf3MeasurementFile1_1::saveConditionMeasurements(chart);
    }
    return addPlaceholderMeasurement();
}

bool Cxf3MeasurementOnlyFile1_1::loadMeasurements(TestChartInfo& chart, int workflowType)
{
    // With measurement loading turned off, skipping the measurements counts as success.
    return !loadsMeasurements() || Cxf3MeasurementFile1_1::loadMeasurements(chart, workflowType);
}

Cxf3MeasurementOnlyFile1_1* createMeasurementOnlyFile(const QString& path, int version)
{
    if (version != 3) {
        return nullptr;
    }
    auto* file = new Cxf3MeasurementOnlyFile1_1(CxfFactory::colorLog());
    file->setFilePath(path);
    return file;
}

Cxf3MeasurementOnlyFile1_1* openMeasurementOnlyFile(const QString& path, int& version)
{
    return CxfFactory::openWith(path, version, &createMeasurementOnlyFile);
}
