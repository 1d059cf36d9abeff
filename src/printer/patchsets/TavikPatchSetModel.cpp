/*
 * Builds the first chart of a printer workflow, then derives a second chart from its measurements
 * on worker threads. A chart size index sets the patch count and chart type, which generatePatches
 * reads, so the size has to be chosen first. createSecondChart starts either the second-chart
 * worker directly or, for the black-and-white workflow, a profile worker whose finished slot
 * starts the second-chart worker. The thread pointers, the cancelled flag and the state number tie
 * these steps together, and the temporary profile lives in a private folder until the last worker
 * has finished.
 */
#include "printer/patchsets/TavikPatchSetModel.h"

#include "engine/QuarzelSDKWrapper.h"
#include "engine/TestChartWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/patchsets/PatchSetSupport.h"
#include "printer/patchsets/PointsToPatchInfo.h"
#include "profiling/creation/CreateProfileThread.h"
#include "profiling/creation/CreateSecondChartThread.h"
#include "profiling/creation/TavikChartGenerator.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kStraleWorkflow = 22;
constexpr int kTavikInstrument = 10;
constexpr int kFirstCmykChartType = 4;
constexpr int kIccProfileStep = 14;

bool isRgb()
{
    return WorkflowModel::colorSpace() == 0;
}

bool isStraleProfile()
{
    return int(WorkflowModel::workflowType()) == kStraleWorkflow;
}

} // namespace

const QString TavikPatchSetModel::kTemporaryProfileName = QStringLiteral("TintorraTempICCProfileForBW");

TavikPatchSetModel::TavikPatchSetModel(TestChartWrapper* chartWrapper, CxfWrapper* cxfWrapper,
                                       TestChartInfo* chartInfo)
    : PatchSetModel(chartWrapper, cxfWrapper, chartInfo)
{
    if (Customization::instance() && Customization::instance()->isTintorraEdition()) {
        // These starting values must agree with the table in setChartSize: index 0 stands for 50
        // patches and index 1 for 100.
        m_sizeIndex = isRgb() ? 0 : 1;
        m_patchCount = isRgb() ? 50 : 100;
    }
}

TavikPatchSetModel::~TavikPatchSetModel()
{
    // A running worker holds only its own copies; wait for it so that it
    // never outlives the model.
    if (m_secondChartThread)
        m_secondChartThread->wait();
    // Both waits run before the members are destroyed, so the private folder with the temporary
    // profile still exists while a worker finishes.
    if (m_profileThread)
        m_profileThread->wait();
}

void TavikPatchSetModel::setChartSize(int index)
{
    m_currentSizeIndex = index;
    static const int kPatches[] = {50, 100, 200, 300};
    if (index < 0 || index > 3)
        return;
    // Index 0 has chart types of its own, 0 for RGB and 4 otherwise, while the larger sizes share
    // 13 and 14. Index 2 in RGB therefore gives 200 patches of type 13.
    m_patchCount = kPatches[index];
    if (index == 0)
        m_chartType = isRgb() ? 0 : kFirstCmykChartType;
    else
        m_chartType = isRgb() ? 13 : 14;
}

void TavikPatchSetModel::selectChartSize(int index)
{
    setChartSize(index);
    // A chart whose printer brought another colour space takes that space's ink limit before its
    // patches are generated: the limit of a chart of more inks is one the fewer inks cannot reach.
    if (chartInfo()->colorSpace() != WorkflowModel::colorSpace()) {
        chartInfo()->setColorSpace(WorkflowModel::colorSpace());
        setupForColorSpace();
    }
    generatePatches();
}

void TavikPatchSetModel::prepareForWorkflowType()
{
    // The flag makes the next updateForWorkflowType do its work even when called with reinitialize
    // false; that call clears it again.
    m_typeChangePending = true;
    m_secondChartState = -1;
    // A workflow entered anew names its own chart: the title the rebuild keeps is only a colour space
    // change's, never that of the workflow before (the profile it saved).
    chartInfo()->setTitle(QString());
    setChartSize(isStraleProfile() ? m_sizeIndexType22 : m_sizeIndex);
    emit sgWorkFlowTypeChanged();
}

void TavikPatchSetModel::updateForWorkflowType(bool reinitialize)
{
    if (!reinitialize && !m_typeChangePending)
        return;
    // The chart starts afresh for the workflow's colour space, on the printer already chosen.
    const QString title = chartInfo()->title();
    // Title and printer are read before the reset and written back after it, so they survive
    // whatever the reset clears. The colour space is set before resetToDefaults, which builds on
    // it.
    const QString printer = chartInfo()->printerName();
    resetChartKeepingColorSpace();
    chartInfo()->setTitle(title);
    chartInfo()->setPrinterName(printer);
    chartInfo()->setColorSpace(WorkflowModel::colorSpace());
    resetToDefaults();
    chartInfo()->loadExtraInkColors();
    m_typeChangePending = false;
    emit sgWorkFlowTypeChanged();
}

void TavikPatchSetModel::resetToDefaults()
{
    // The calibration workflow has no generated chart: its defaults are the small fixed chart,
    // size 0, read from a file.
    if (WorkflowModel::workflowType() == eWorkflowType::StralePrinterCalibration)
        loadCalibrationChart(0);
    else
        PatchSetModel::resetToDefaults();
}

int TavikPatchSetModel::defaultPatchCount()
{
    return isStraleProfile() ? 50 : PatchSetModel::defaultPatchCount();
}

void TavikPatchSetModel::setupForColorSpace()
{
    // An unhandled colour space is logged and leaves the limit at 0, which is still written to the
    // chart.
    int limit = 0;
    switch (WorkflowModel::colorSpace()) {
    case 0:
        limit = 300;
        break;
    case 1:
        limit = isStraleProfile() ? 280 : 400;
        break;
    default:
        patchSetLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Unhandled colorspace for tavik test chart"));
        break;
    }
    chartInfo()->setColorCorrectionPatchCount(0);
    chartInfo()->setInkLimit(limit);
}

// The count passed in is ignored; the number of patches comes from m_patchCount, as the last
// setChartSize left it.
void TavikPatchSetModel::initializePatchSet(int)
{
    chartInfo()->setMeasurementDevice(kTavikInstrument);
    chartInfo()->setScramblePatches(false);
    chartInfo()->clearPatches();
    generatePatches();
}

// Returns what layoutChart answers, or 0 when no chart was made. Before the first setChartSize the
// chart type is -1, which fits no branch below, so outside profile optimization the result is 0.
// The view is told to update in either case.
int TavikPatchSetModel::generatePatches()
{
    WaitCursor wait;
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOptimization)
        return PatchSetModel::generatePatches();
    chartInfo()->setTestChartType(m_chartType);
    int result = 0;
    if (m_chartType == kFirstCmykChartType) {
        KcCT::PatchList_t patches;
        // The chart is taken over only if it has exactly the expected number of patches, 50 for
        // this type; otherwise nothing is laid out.
        if (TavikChartGenerator::createFirstCmykChart(patches) && patches.size() == m_patchCount) {
            chartInfo()->setPatches(patches, PatchCollection::Core);
            result = layoutChart();
        }
    } else if (m_chartType == 0 || m_chartType == 13 || m_chartType == 14) {
        if (chartWrapper() &&
            chartWrapper()->generatePatchSet(m_chartType, 50, m_patchCount, *chartInfo()) == m_patchCount)
            result = layoutChart();
    }
    emit sgUpdateColorPatchesView();
    return result;
}

// The state is -1 for no second chart (not started, failed or cancelled), 0 while a worker runs
// and 1 once the chart exists. Only 1 turns the print step green.
void TavikPatchSetModel::changeSecondChartState(int state)
{
    m_secondChartState = state;
    emit sgWorkflowStepSetGreen(eWorkflowStep::SecondChartPrint, state == 1);
}

// True means that the second chart exists or is being worked on, not that it is finished; the end
// is reported by sgSecondChartThreadFinished. False comes back when the first chart has no
// measurements or the temporary profile has no folder.
bool TavikPatchSetModel::createSecondChart()
{
    if (!chartInfo()->coreHasMeasurements()) {
        changeSecondChartState(-1);
        return false;
    }
    if (chartInfo()->hasSecondaryPatches()) {
        m_secondChartState = 1;
        emit sgUpdateColorPatchesView();
        emit sgWorkflowStepSetGreen(eWorkflowStep::SecondChartPrint, true);
        return true;
    }
    // One request at a time: while either worker exists no further one is started, so repeated
    // calls during the calculation are harmless.
    if (m_secondChartThread || m_profileThread) {
        // A request cancelled while its work still runs becomes the live one again.
        if (m_secondChartCancelled) {
            m_secondChartCancelled = false;
            changeSecondChartState(0);
            emit sgRunProgressTimer(true);
            emit sgUpdateView();
        }
        return true;
    }
    m_secondChartCancelled = false;
    // Other workflows need no profile, so their second chart is computed straight from the
    // measured patches.
    if (WorkflowModel::workflowType() != eWorkflowType::TavikBWPrinterProfile) {
        startSecondChartThread();
        return true;
    }
    const QString path = temporaryProfilePath();
    if (path.isEmpty()) {
        changeSecondChartState(-1);
        showPatchSetCritical(tr("The temporary profile for the second chart could not be created."));
        return false;
    }
    // A printer profile of the chart's inks, limited as the chart was.
    m_profileSettings = std::make_unique<ProfileSettingsInfo>();
    m_profileSettings->setColorSpace(chartInfo()->colorSpace());
    m_profileSettings->setInkLimit(chartInfo()->inkLimit());
    // Looked at under D50, as prints are until the lighting page chooses another light.
    m_lighting = std::make_unique<LightingInfo>();
    *m_lighting = KcCT::ViewingIlluminant(1);
    m_profileThread =
        std::make_unique<CreateProfileThread>(int(eWorkflowType::TavikBWPrinterProfile), kIccProfileStep);
    // Queued delivery runs the slot in the model's own thread, where it can wait for the worker
    // and destroy it.
    connect(m_profileThread.get(), &CreateProfileThread::sgProfilingThreadFinished, this,
            &TavikPatchSetModel::onFinshedICCProfileCreation, Qt::QueuedConnection);
    m_profileThread->startPrinterProfile(chartInfo(), m_profileSettings.get(), m_lighting.get(), path);
    changeSecondChartState(0);
    emit sgRunProgressTimer(true);
    emit sgUpdateView();
    return true;
}

void TavikPatchSetModel::onFinshedICCProfileCreation(bool result, int status)
{
    // The signal can arrive while the worker is still winding down, so it is waited for before it
    // is destroyed.
    m_profileThread->wait();
    m_profileThread.reset();
    // A cancelled request stops here: no second worker is started, and cancelSecondChart has
    // already reset the state and the timer.
    if (m_secondChartCancelled) {
        removeTemporaryProfile();
        return;
    }
    if (!result || status != 0) {
        // Without the profile no second chart can follow: say so instead of
        // leaving the page calculating forever.
        emit sgRunProgressTimer(false);
        changeSecondChartState(-1);
        removeTemporaryProfile();
        showPatchSetCritical(tr("The temporary profile for the second chart could not be created."));
        return;
    }
    emit sgRunProgressTimer(false);
    // The profile file is kept at this point because the next worker is given its path;
    // onSecondChartThreadFinished removes it.
    startSecondChartThread(temporaryProfilePath());
}

void TavikPatchSetModel::startSecondChartThread(const QString& profilePath)
{
    m_secondChartThread = std::make_unique<CreateSecondChartThread>(chartInfo()->corePatches(), isRgb());
    connect(m_secondChartThread.get(), &CreateSecondChartThread::sgSecondChartThreadFinished, this,
            &TavikPatchSetModel::onSecondChartThreadFinished, Qt::QueuedConnection);
    if (!profilePath.isEmpty())
        m_secondChartThread->setProfilePath(profilePath);
    m_secondChartThread->start();
    changeSecondChartState(0);
    emit sgRunProgressTimer(true);
    emit sgUpdateView();
}

void TavikPatchSetModel::onSecondChartThreadFinished(bool success)
{
    if (!m_secondChartThread)
        return;
    m_secondChartThread->wait();
    // The flag is copied because the member is cleared further down, before the closing signals
    // that still depend on it.
    const bool cancelled = m_secondChartCancelled;
    if (!cancelled) {
        if (success) {
            // The result is fetched while the worker object still exists, and the chart is laid
            // out before state 1 announces it.
            chartInfo()->setSecondaryPatches(m_secondChartThread->secondChart());
            layoutChart();
            changeSecondChartState(1);
            emit sgUpdateView();
        } else {
            changeSecondChartState(-1);
        }
    }
    removeTemporaryProfile();
    // The worker is gone and the flag cleared before the signals go out, so a listener that calls
    // createSecondChart again does not meet the finished worker.
    m_secondChartThread.reset();
    m_secondChartCancelled = false;
    if (!cancelled)
        emit sgRunProgressTimer(false);
    emit sgSecondChartThreadFinished(success && !cancelled);
}

void TavikPatchSetModel::cancelSecondChart()
{
    // The engine work cannot be interrupted; the request is only marked so
    // that its result is dropped when it arrives, and the page never waits.
    m_secondChartCancelled = m_secondChartThread || m_profileThread;
    changeSecondChartState(-1);
    emit sgRunProgressTimer(false);
}

void TavikPatchSetModel::loadCalibrationChart(int size)
{
    // A chart file that cannot be opened gives an empty list, which still replaces the patches of
    // the chart.
    const KcCT::PatchList_t patches = m_calibrationFolder.isEmpty()
                                          ? PointsToPatchInfo().loadPatches(size)
                                          : PointsToPatchInfo().loadPatches(size, m_calibrationFolder);
    chartInfo()->clearPatches();
    chartInfo()->setCorePatches(patches);
    layoutChart();
    chartInfo()->setColorSpace(1);
    emit sgUpdateColorPatchesView();
}

bool TavikPatchSetModel::setSourceProfile(const QString& path)
{
    if (loadAnchorProfile(path, true))
        emit sgResetTestChartPrinter(QuarzelSDKWrapper::instance()->isKestraProfile(path));
    return true;
}

QString TavikPatchSetModel::temporaryProfilePath()
{
    // The folder is made at the first request and kept for later ones; QTemporaryDir deletes it
    // with its contents when the model goes.
    if (!m_privateFolder)
        m_privateFolder = std::make_unique<QTemporaryDir>();
    if (!m_privateFolder->isValid())
        return QString();
    return QDir(m_privateFolder->path()).filePath(kTemporaryProfileName + QStringLiteral(".icm"));
}

void TavikPatchSetModel::removeTemporaryProfile()
{
    // The folder is tested first because temporaryProfilePath would otherwise create one merely to
    // delete a file from it.
    if (m_privateFolder && m_privateFolder->isValid())
        QFile::remove(temporaryProfilePath());
}
