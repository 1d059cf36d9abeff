#include "printer/measurement/MeasurementModel.h"

#include "base/CheckedConnect.h"
#include "engine/TestChartWrapper.h"
#include "printer/charts/ChartNameTables.h"
#include "printer/charts/TestChartInfo.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowModel.h"

eDeviceControlMode deviceControlModeOf(const KcCT::Patch& patch)
{
    KcCT::MeasuredColorValue* m2 = nullptr;
    return patch.measuredColor(int(KcCT::kIlluminationM2), m2) ? kDeviceControlModeM2 : kDeviceControlModeM0;
}

QMap<int, QString> scanningModeNames()
{
    static const QMap<int, QString> names = [] {
        QMap<int, QString> translated;
        const QMap<int, QString>& plain = ChartNameTables::measurementModeNames();
        for (auto it = plain.cbegin(); it != plain.cend(); ++it)
            translated.insert(it.key(), QObject::tr(qPrintable(it.value())));
        return translated;
    }();
    return names;
}

MeasurementModel::MeasurementModel(TestChartWrapper* generator, TestChartInfo* chart, QObject* parent)
    : QObject(parent), m_generator(generator), m_chart(chart)
{
    qRegisterMetaType<eDeviceCalibrationStandard>("eDeviceCalibrationStandard");
    checkedConnect(m_chart, SIGNAL(sgTestChartUpdated()), this, SIGNAL(sgTestChartUpdated()));
}

MeasurementModel::~MeasurementModel() = default;

void MeasurementModel::registerMaker()
{
    const ModelFactory::ModelMaker maker = [](ModelFactory& factory) -> QObject* {
        auto* chart = qobject_cast<TestChartInfo*>(factory.record(ModelFactory::Record::ChartDefinition));
        auto* generator = qobject_cast<TestChartWrapper*>(factory.chartWrapper());
        return chart ? new MeasurementModel(generator, chart) : nullptr;
    };
    ModelFactory::registerMeasurementModel(false, maker);
    ModelFactory::registerMeasurementModel(true, maker);
}

bool MeasurementModel::finalizeMeasurement()
{
    return true;
}

bool MeasurementModel::updateView(bool)
{
    emit sgUpdateView();
    return true;
}

void MeasurementModel::layoutChart() {}

bool MeasurementModel::deSerializeAndUpdate(Cxf3MeasurementFile*, QString&)
{
    return false;
}

void MeasurementModel::notifyWorkflowLoaded()
{
    emit sgTestChartInfoUpdated();
    emit sgWorkflowLoaded();
}

bool MeasurementModel::hasUnmeasuredPatches()
{
    return m_chart->hasUnmeasuredPatches();
}

bool MeasurementModel::chartLayoutAttributes(QMap<QString, QString>&)
{
    return true;
}

bool MeasurementModel::saveAsCxf(const QString&)
{
    return false;
}

bool MeasurementModel::saveAsCgats(const QString&, CGATSOptionsInfo&)
{
    return false;
}

bool MeasurementModel::computeScandorTestChartInfo(ScandorTestChartInfo&)
{
    return false;
}

bool MeasurementModel::scandorTestChartInfo(ScandorTestChartInfo& out)
{
    out = m_chartLayout;
    return out.NumberOfRows != 0 && out.NumberOfColumns != 0;
}

bool MeasurementModel::hasDeviceTargets()
{
    return false;
}

KcCT::PatchList_t& MeasurementModel::patches()
{
    return m_chart->currentPatches();
}

KcCT::PatchList_t& MeasurementModel::patchesInMeasuringOrder()
{
    return m_chart->currentPatches();
}

int MeasurementModel::checkMeasuredOrder(KcCT::eIlluminationMode)
{
    return 4;
}

int MeasurementModel::verifyPatchOrder(const QList<QColor>&, const QList<QColor>&)
{
    return 4;
}

void MeasurementModel::setSelectedMeasurementCondition(KcCT::eIlluminationMode condition)
{
    m_chart->setSelectedMeasurementCondition(condition);
    emit sgUpdateView();
}

bool MeasurementModel::isOpticalBrightenerPresent()
{
    return false;
}

void MeasurementModel::resetToKcGA() {}

int MeasurementModel::measurementStandardOf(int patchIndex, int condition) const
{
    return m_unconvertedStandards.value((qint64(patchIndex) << 8) | (condition + 1), -1);
}

void MeasurementModel::resetMeasurementCalibration(bool reset)
{
    if (!reset)
        return;
    m_chart->setMeasurementCalibration(-1, toInt(WorkflowModel::workflowType()));
    m_chart->setTargetMeasurementCalibration(-1);
    emit sgSetMeasurementCalibration(eDeviceCalibrationStandard(-1));
}

bool MeasurementModel::hasAllMeasurements()
{
    return m_chart->hasMeasurements();
}

bool MeasurementModel::isGuidedWorkflow() const
{
    return false;
}

bool MeasurementModel::askToSwitchColorSetup(const QString&)
{
    return false;
}

int MeasurementModel::patchIndexAt(int, int, int)
{
    return -1;
}

ReadingResult MeasurementModel::storeReading(int, int, int, const KcCT::MeasuredColor&)
{
    return ReadingResult::NoPatchAtLocation;
}

void MeasurementModel::clearColumnMeasurements(int, int) {}

void MeasurementModel::clearRowMeasurements(int, int) {}

void MeasurementModel::applyDefaultScanningMode() {}

void MeasurementModel::assignPatchLocations() {}

void MeasurementModel::copyGeneratorLayout() {}

void MeasurementModel::readChartLayoutAttributes(const QMap<QString, QString>&) {}

QFileInfo MeasurementModel::findTestChartForBarcode(const QString&)
{
    return QFileInfo();
}

bool MeasurementModel::isCurrentTestChart(const QString& name) const
{
    return name.compare(m_chart->title(), Qt::CaseInsensitive) == 0;
}

bool MeasurementModel::loadTestChartFile(const QFileInfo&)
{
    return false;
}

bool MeasurementModel::loadTestChartFromCxf(const QString&, const QString&)
{
    return false;
}

bool MeasurementModel::applyLoadedMeasurements(Cxf3MeasurementFile*)
{
    return false;
}

bool MeasurementModel::loadMeasurementsFromProfile(const QString&)
{
    return false;
}

int MeasurementModel::loadCgatsFile(const QString&)
{
    return 5;
}

bool MeasurementModel::averageMeasurementFiles(const QStringList&, QString&)
{
    return false;
}

int MeasurementModel::measurementDevice() const
{
    return m_chart->measurementDevice();
}

int MeasurementModel::patchCount()
{
    return m_chart->currentPatches().size();
}

QString MeasurementModel::testChartTitle() const
{
    return m_chart->title();
}

int MeasurementModel::scanningMode() const
{
    return m_chart->scanningMode();
}

void MeasurementModel::setScanningMode(int mode)
{
    m_chart->setScanningMode(mode);
}

int MeasurementModel::numberPatchRows() const
{
    return m_chart->numberPatchRows();
}

int MeasurementModel::numberPatchColumns() const
{
    return m_chart->numberPatchColumns();
}

int MeasurementModel::pageCount()
{
    return m_chart->pageCount();
}

int MeasurementModel::rowsOnPage(int page)
{
    return m_chart->rowsOnPage(page);
}

bool MeasurementModel::lowResolutionChart() const
{
    return m_chart->lowTestChartResolution();
}

void MeasurementModel::setLowResolutionChart(bool low)
{
    m_chart->setLowTestChartResolution(low);
}

int MeasurementModel::measurementsPerPatch() const
{
    return m_chart->measurementPerPatch();
}

void MeasurementModel::setMeasurementsPerPatch(int count)
{
    m_chart->setMeasurementPerPatch(count);
}

void MeasurementModel::setMeasurementDeviceSerialNumber(int serialNumber)
{
    m_chart->setMeasurementDeviceSerialNumber(serialNumber);
}

bool MeasurementModel::useLegacyTestChart() const
{
    return m_chart->useLegacyTestChart();
}

KcCT::eIlluminationMode MeasurementModel::selectedMeasurementCondition() const
{
    return KcCT::eIlluminationMode(m_chart->selectedMeasurementCondition());
}

bool MeasurementModel::hasMeasurements()
{
    return m_chart->hasMeasurements();
}

void MeasurementModel::clearMeasurements()
{
    m_chart->clearMeasurements();
}

void MeasurementModel::assignTestChartInfo(const TestChartInfo& other)
{
    *m_chart = other;
}

void MeasurementModel::emitGrayChartTypeUpdated(OBCGrayChartType type)
{
    emit m_chart->sgGrayChartTypeUpdated(type);
}

void MeasurementModel::onTestChartInfoUpdated()
{
    updateView(false);
    emit sgTestChartInfoUpdated();
}

void MeasurementModel::onUpdateViewAndControls()
{
    updateView(false);
}

void MeasurementModel::setMeasurementCalibration(int standard)
{
    m_chart->setMeasurementCalibration(standard, toInt(WorkflowModel::workflowType()));
    emit sgSetMeasurementCalibration(eDeviceCalibrationStandard(standard));
}

void MeasurementModel::animateLoadSteps()
{
    emit sgAnimateUpdate(eWorkflowStep::PatchSet);
    emit sgAnimateUpdate(eWorkflowStep::TestChart);
    emit sgAnimateUpdate(eWorkflowStep::Measurement);
}

void MeasurementModel::settleConditionsOfDataSet0(bool) {}

void MeasurementModel::detectControlWedge() {}

void MeasurementModel::rebuildLocationIndex() {}

bool MeasurementModel::commitCgatsChart(TestChartInfo&, const QString&)
{
    return false;
}
