#pragma once

#include "printer/measurement/MeasurementModel.h"

#include <functional>

class Cxf3MeasurementFile;

// The measurement model of the two workflows that measure a chart the program did not lay out:
// any printed chart (no targets) and a reference chart (targets from an imported file). It works on
// the workflow's own chart, has no chart generator, and checks the order of readings only where
// targets exist.
class NoTestChartMeasurementModel : public MeasurementModel
{
    Q_OBJECT

public:
    // Fills an empty chart with the workflow's grid of empty patches; false when the workflow
    // current now is not one of the chart-measuring workflows.
    using GridBuilder = std::function<bool(TestChartInfo& chart)>;

    NoTestChartMeasurementModel(TestChartInfo* chart, bool reference, GridBuilder grid = GridBuilder());

    bool isReference() const { return m_reference; }

    bool updateView(bool force) override;
    void layoutChart() override;
    void notifyWorkflowLoaded() override {}
    bool saveAsCgats(const QString& path, CGATSOptionsInfo& options) override;
    bool useBarcode() const override { return false; }
    bool scandorTestChartInfo(ScandorTestChartInfo& out) override;
    bool hasDeviceTargets() override { return m_reference; }
    int checkMeasuredOrder(KcCT::eIlluminationMode condition) override;
    int verifyPatchOrder(const QList<QColor>& targets, const QList<QColor>& measured) override;
    // Applies a reference file; the workflow then announces its device choices again.
    virtual bool loadReferenceFile(Cxf3MeasurementFile* file, const std::function<void()>& announceDevices);

private:
    bool m_reference;
    GridBuilder m_grid;
};
