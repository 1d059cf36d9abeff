/*
 * Runs one automatic adjustment of a monitor at a time on a worker thread and feeds it the
 * readings it asks for. startCalibration finds the monitor, sets the targets and starts the
 * thread, whose started signal enters the run. Each request for a reading arrives as a queued
 * signal and goes out through measure(); the answer is stored under the shared mutex before the
 * worker is woken. onFinished stops the thread and passes on the result, unless the run was
 * cancelled.
 */
#include "display/controller/WinDisplayController.h"

#include "display/calibration/EizoUtil.h"
#include "display/controller/WinDDCCalibratorThread.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"

#include "vorq_EizoIF.h"
#include "vorq_ddc.h"

#include <QMutexLocker>
#include <QThread>

namespace {

constexpr int kEmissive = 5;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

// The library is declared before the calibrator, so it exists when its raw pointer is passed on
// and outlives the calibrator at destruction.
WinDisplayController::WinDisplayController(DisplayProfileOptionsInfo* options,
                                           const std::string& instrumentIdentifier)
    : BaseDisplayController(options, instrumentIdentifier), m_ddcLibrary(std::make_unique<Cvorq_ddc_win>()),
      m_calibrator(std::make_unique<WinDDCCalibratorThread>(options, &handoffMutex(), &measurementArrived(),
                                                            m_ddcLibrary.get()))
{
    auto* thread = new QThread(this);
    setWorkerThread(thread);
    // After the move, started runs the calibration slot on the worker, while both signals back are
    // queued to the controller's own thread, so the worker can block without stalling it.
    m_calibrator->moveToThread(thread);
    connect(m_calibrator.get(), &WinDDCCalibratorThread::sgFinished, this, &WinDisplayController::onFinished);
    connect(m_calibrator.get(), &WinDDCCalibratorThread::sgTakeMeasurement, this,
            &WinDisplayController::onTakeMeasurement);
    connect(thread, &QThread::started, m_calibrator.get(), &WinDDCCalibratorThread::onPerformDDCCalibration);
}

WinDisplayController::~WinDisplayController()
{
    // The worker goes first, because its run may still be calling the library that is cleaned up
    // next.
    stopWorker();
    m_ddcLibrary->ddc_CleanUp();
}

bool WinDisplayController::initialize()
{
    if (m_initialized) {
        return true;
    }
    bool result = false;
    if (Cvorq_EizoIF_base* eizo = Cvorq_EizoIF_win::getInstance()) {
        eizo->EizoIF_CleanUp();
        if (eizo->EizoIF_Init()) {
            m_initialized = true;
            result = true;
        }
    }
    // Tried even when the EIZO library came up, since a run can fall back on this one. Either
    // success is enough: EIZO true and this one false still gives true.
    m_ddcLibrary->ddc_CleanUp();
    if (m_ddcLibrary->ddc_Init()) {
        m_initialized = true;
        return true;
    }
    return result;
}

bool WinDisplayController::isRunning() const
{
    // Stays true after the run's slot has returned, until onFinished has ended the thread's event
    // loop.
    return workerThread()->isRunning();
}

void WinDisplayController::startCalibration()
{
    // One run at a time: a second start while the worker runs is ignored.
    if (isRunning()) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("ADC is already running"));
        return;
    }
    const QPoint point = Utilities::screenGeometry().topLeft() + QPoint(10, 10);
    short index = -1;
    Cvorq_EizoIF_base* eizo = Cvorq_EizoIF_win::getInstance();
    if (eizo) {
        eizo->GetDisplayIndex(&index, point.x(), point.y());
    }
    if (index == -1) {
        options()->setEizoDisplay(false);
        m_ddcLibrary->GetDisplayIndex(&index, point.x(), point.y());
    } else {
        options()->setEizoDisplay(true);
        if (!EizoUtil::getInstance()->saveSettings(options()->displayIndex(), true)) {
            displayLog()->error(TINTORRA_LOG_LOCATION,
                                QStringLiteral("Failed to save the state of the EIZO display at index %1")
                                    .arg(options()->displayIndex()));
        }
    }
    double whiteX = -1.0;
    double whiteY = -1.0;
    if (!options()->isWhitePointNative()) {
        const QList<double> white = options()->whitePointValues();
        // Entries 1 and 2 are x and y: 100, 0.3127, 0.329 gives 0.3127 and 0.329. Any other size
        // leaves both at -1, as for a native white, and the run goes on.
        if (white.size() == 3) {
            whiteX = white.at(1);
            whiteY = white.at(2);
        } else {
            displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("ADC Failed to get white Yxy"));
        }
    }
    m_calibrator->setParameters(index, options()->eizoDisplay(), options()->targetLuminance(), whiteX,
                                whiteY);
    m_calibrator->prepareRun();
    workerThread()->start(QThread::InheritPriority);
}

void WinDisplayController::cancelRun()
{
    // The cancelled run still reports its end, later and queued; by then its page has gone, and
    // the report must not be taken for the end of a run started since.
    m_discardFinish = true;
    m_calibrator->cancel();
}

void WinDisplayController::onTakeMeasurement()
{
    measure();
}

void WinDisplayController::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    if (!controller) {
        return;
    }
    KcCT::MeasuredColorValue measurement(kEmissive, nullptr);
    // A bad reading is logged but still handed over, since the worker is waiting for an answer.
    if (list.empty() || !processControllerMeasurement(list.front(), measurement)) {
        displayLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("WinDisplayController::received measurement(). Error with measurement data"));
    }
    {
        QMutexLocker locker(&handoffMutex());
        m_calibrator->handOver(measurement);
    }
    measurementArrived().wakeAll();
}

void WinDisplayController::onFinished(bool ddcFailed)
{
    // Even a discarded run must end its thread here, or the next startCalibration would be refused
    // as already running. quit only asks, so wait follows.
    workerThread()->quit();
    workerThread()->wait();
    if (m_discardFinish) {
        m_discardFinish = false;
        return;
    }
    if (options()->eizoDisplay() && ddcFailed) {
        options()->setEizoDisplay(false);
    }
    emit sgFinished(ddcFailed);
}
