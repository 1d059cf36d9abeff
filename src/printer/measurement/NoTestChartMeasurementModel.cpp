/*
 * Runs the measuring steps for a chart handed in by the workflow, with one flag telling whether
 * target values exist. The constructor stores that flag and derives the base model's measured-only
 * setting from it; the order checks and the ink option of the export read it again later. The grid
 * callback fills a chart that has no patches yet, and a reference file is applied before the
 * device choices are announced.
 */
#include "printer/measurement/NoTestChartMeasurementModel.h"

#include "cgats/CGATSOptionsInfo.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

} // namespace

NoTestChartMeasurementModel::NoTestChartMeasurementModel(TestChartInfo* chart, bool reference,
                                                         GridBuilder grid)
    : MeasurementModel(nullptr, chart), m_reference(reference), m_grid(std::move(grid))
{
    setMeasuredOnly(!reference);
}

bool NoTestChartMeasurementModel::updateView(bool)
{
    applyDefaultScanningMode();
    emit sgUpdateView();
    return true;
}

void NoTestChartMeasurementModel::layoutChart()
{
    // A chart that already has patches is left alone, so a repeated call cannot replace them with
    // an empty grid.
    if (!chart()->currentPatches().isEmpty())
        return;
    // The empty test comes first because calling an empty std::function throws; a missing or
    // refusing callback is only logged.
    if (!m_grid || !m_grid(*chart()))
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("internal error: wrong workflow type."));
}

// A chart without targets writes no ink values; the option is cleared for that export only and
// the model keeps treating the chart as one without targets.
bool NoTestChartMeasurementModel::saveAsCgats(const QString& path, CGATSOptionsInfo& options)
{
    KcCT::MeasuredColorValue* first = nullptr;
    // The tests run from left to right, so first() is reached only on a list that has a patch.
    if (!chart()->hasMeasurements() || patches().isEmpty() || !patches().first().measuredColor(0u, first)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("No measurement patches available: %1").arg(path));
        return false;
    }
    if (!m_reference)
        options.WriteInkColorValues = false;
    return writeCgatsPerCondition(path, options);
}

bool NoTestChartMeasurementModel::scandorTestChartInfo(ScandorTestChartInfo& out)
{
    out = storedChartLayout();
    return true;
}

int NoTestChartMeasurementModel::checkMeasuredOrder(KcCT::eIlluminationMode condition)
{
    return m_reference ? MeasurementModel::checkMeasuredOrder(condition) : 0;
}

int NoTestChartMeasurementModel::verifyPatchOrder(const QList<QColor>& targets, const QList<QColor>& measured)
{
    return m_reference ? MeasurementModel::verifyPatchOrder(targets, measured) : 0;
}

bool NoTestChartMeasurementModel::loadReferenceFile(Cxf3MeasurementFile* file,
                                                    const std::function<void()>& announceDevices)
{
    QString ignored;
    if (!deSerializeAndUpdate(file, ignored) || !announceDevices)
        return false;
    announceDevices();
    return true;
}
