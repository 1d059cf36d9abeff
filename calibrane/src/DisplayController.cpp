/*
 * Runs the behaviour shared by the monitor controllers: it starts calibration work on a worker
 * thread, sends levels to the monitor and checks the answers, and guards a run with a watchdog
 * timer. Commands go through m_connection, which points at either the controller's own connection
 * or the loopback. Levels pass through a send, read back and compare loop that repeats on failure.
 * The watchdog is switched by a signal from the worker and restarted by one from the measure
 * observer, and it cancels the worker if it runs out. The worker must be joined before anything it
 * uses is destroyed.
 */
#include "DisplayController.h"

#include "CalException.h"
#include "CalibrationState.h"
#include "DisplayConnection.h"
#include "LoopbackConnection.h"

namespace calibrane {

namespace {

Logger* log()
{
    return Logger::instance();
}

QString general(double value)
{
    return QString::number(value, 'g');
}

} // namespace

DisplayController::DisplayController()
{
    const std::pair<const char*, quint16> commands[] = {
        {"datHostAddress", 0x51}, {"datMonitorAddress", 0x6E}, {"datPacketSizeBaseValue", 0x80},
        {"datCommand0", 0xF0},    {"datCommand1", 0xF1},       {"datBrightness", 0x10},
        {"datContrast", 0x12},    {"datVCPSet", 0x03},         {"datVCPGet", 0x01}};
    for (const auto& [key, value] : commands) {
        m_commands.insert(key, value);
    }
    // A virtual call made in a constructor reaches this class's version, not a model's override. A
    // model that wants reads off must say so in its own constructor.
    enableReadCommands(true);
    m_thread.setController(this);
    // Paired with detachObserverThread() in the destructor, which has to run while m_thread still
    // exists.
    log()->attachObserverThread(&m_thread);
    DisplayController::createCalibrationState();
    m_monitorTimer = std::make_unique<QTimer>();
    m_monitorTimer->setInterval(kWatchdogMilliseconds);
    connect(m_monitorTimer.get(), &QTimer::timeout, this, &DisplayController::onMonitorTimeout);
    // Qt's automatic connection queues the call when the signal is emitted from another thread.
    // The slot then runs in the controller's thread, where the timer may be started and stopped,
    // and that thread needs a running event loop.
    connect(&m_thread, &CalibrateThread::sgEnableMonitor, this, &DisplayController::onEnableMonitor);
}

DisplayController::~DisplayController()
{
    // The model controller's part is already destroyed here, which is why destroy() stops the
    // thread earlier. For a controller deleted that way this call returns at once. It must stay
    // first, since the steps below free what a running calibration may use.
    stopCalibration();
    log()->detachObserverThread(&m_thread);
    clearColorSpaceRegistry();
    releaseUniformityObject();
    // Virtual, but in a destructor it runs this class's version.
    deleteCalibrationState();
    m_ownConnection.reset();
    m_loopback.reset();
    m_monitorTimer.reset();
}

void DisplayController::destroy(DisplayController* controller)
{
    if (controller) {
        // Done while the object is still whole, so the worker's virtual calls keep reaching the
        // model controller until it has ended.
        controller->stopCalibration();
        delete controller;
    }
}

void DisplayController::stopCalibration()
{
    if (m_thread.isRunning()) {
        m_thread.cancel(kStoppedCode);
    }
    // Waits without a time limit, and also when the thread was not seen running. QThread::wait()
    // returns at once for a thread that has finished or was never started.
    m_thread.wait();
}

DisplayController* DisplayController::factory(const QString&)
{
    return nullptr;
}

DisplayController* DisplayController::factory(const QString& manufacturerId, const QString& serialNumber)
{
    log()->message(QString("DisplayController::factory('%1', '%2')").arg(manufacturerId, serialNumber));
    DisplayController* controller = factory(manufacturerId);
    if (controller && controller->openDisplay(serialNumber)) {
        return controller;
    }
    // The pointer may be null here, which destroy() accepts.
    destroy(controller);
    return nullptr;
}

bool DisplayController::attachLoopback(IMessageObserver* observer)
{
    if (!m_loopback) {
        return false;
    }
    m_loopback->attach(observer);
    // Later commands go to the loopback. The own connection stays alive in m_ownConnection, so
    // detachLoopback() can switch back without opening the monitor again.
    m_connection = m_loopback.get();
    return true;
}

bool DisplayController::detachLoopback(IMessageObserver* observer)
{
    if (!m_loopback) {
        return false;
    }
    m_loopback->detach(observer);
    m_connection = m_ownConnection.get();
    return true;
}

void DisplayController::setLoopback(LoopbackConnection* loopback)
{
    m_loopback.reset(loopback);
}

bool DisplayController::scan(std::vector<unsigned short>& indexes)
{
    // Unlike isOpen() and close(), a missing connection gives false here without an error in the
    // log.
    return m_connection && m_connection->scan(indexes);
}

// Callers pass their own location so that the log names the operation that needed the connection.
// Put it before the use of m_connection in an && chain: the short circuit is what prevents a null
// dereference.
bool DisplayController::connectionGuard(const char* location)
{
    if (!m_connection) {
        log()->error(location, "No connection.");
        return false;
    }
    return true;
}

bool DisplayController::doesNotApply(const char* location)
{
    log()->error(location, "This operation does not apply to the selected display.");
    return false;
}

bool DisplayController::notYetImplemented(const char* location)
{
    log()->error(location, "Not Yet Implemented.");
    return false;
}

bool DisplayController::isOpen()
{
    return connectionGuard(CAL_LOCATION) && m_connection->isOpen();
}

bool DisplayController::close()
{
    return connectionGuard(CAL_LOCATION) && m_connection->close();
}

bool DisplayController::setConnection(DisplayConnection* connection)
{
    // Takes ownership and deletes the previous connection, so pointers obtained earlier from
    // connection() become invalid. Passing null leaves the controller without a connection and
    // returns false.
    m_ownConnection.reset(connection);
    m_connection = connection;
    return connection != nullptr;
}

bool DisplayController::startOperation(int operation)
{
    // Set before start(), because the new thread may read the operation immediately. The call does
    // not wait for the calibration, so true does not mean that it succeeded.
    m_thread.setOperation(operation);
    m_thread.start(QThread::InheritPriority);
    return true;
}

bool DisplayController::start()
{
    // A full calibration needs a colour space as its target; the luminance and contrast runs below
    // start without that check.
    return colorSpaceGuard(CAL_LOCATION) && startOperation(CalibrateThread::FullCalibration);
}

bool DisplayController::startLuminanceCalibration(double luminance)
{
    // The value has to be in the thread before startOperation() lets it run.
    m_thread.setDesiredLuminanceValue(luminance);
    return startOperation(CalibrateThread::LuminanceCalibration);
}

bool DisplayController::contrastCalibration()
{
    return startOperation(CalibrateThread::ContrastCalibration);
}

bool DisplayController::startSendCalibration()
{
    return stateIsCalibrationLoaded() && startOperation(CalibrateThread::SendCalibration);
}

bool DisplayController::lutProgress(float& fraction)
{
    // Without a total there is nothing to divide by: false is returned and fraction is left alone.
    // With 256 of 1024 sent, fraction becomes 0.25.
    if (m_lutTotal < 1) {
        return false;
    }
    fraction = float(m_lutSent) / float(m_lutTotal);
    return true;
}

void DisplayController::setLutProgress(int sent, int total)
{
    m_lutSent = sent;
    m_lutTotal = total;
}

bool DisplayController::setLutSendFlag(bool flag)
{
    const bool previous = m_lutSendFlag;
    m_lutSendFlag = flag;
    // Returns the old flag, not a success value, so a caller can change it for a while and put it
    // back. enableLuminanceCalibration() works the same way.
    return previous;
}

bool DisplayController::setEncoding(int)
{
    return doesNotApply(CAL_LOCATION);
}

int DisplayController::testGetClockSpeed()
{
    doesNotApply(CAL_LOCATION);
    return 0;
}

bool DisplayController::testSetClockSpeed(int)
{
    return doesNotApply(CAL_LOCATION);
}

bool DisplayController::reportNotImplemented(const QString& location, const QString& operation)
{
    log()->error(location, QString("%1() not implemented.").arg(operation));
    return false;
}

void DisplayController::reportSerialMismatch(const QString& serialNumber)
{
    const QString text = QString("Could not match display serial number '%1'.").arg(serialNumber);
    // Logged twice, once under Logger::Connection and once as an ordinary message.
    log()->message(Logger::Connection, text);
    log()->message(text);
}

bool DisplayController::setContrastRatio(double ratio)
{
    m_contrastRatio = ratio;
    return true;
}

bool DisplayController::setConstantBrightness(bool constant)
{
    m_constantBrightness = constant;
    return true;
}

bool DisplayController::enableLuminanceCalibration(bool enable)
{
    const bool previous = m_luminanceCalibrationEnabled;
    m_luminanceCalibrationEnabled = enable;
    return previous;
}

bool DisplayController::attachMeasureObserver(IMeasureObserver* observer)
{
    if (!observer) {
        return false;
    }
    // Connecting the same observer again would make Qt deliver each signal to it twice, so a
    // repeated attach is a successful no-op.
    if (observer == m_measureObserver) {
        return true;
    }
    // There is one observer at a time; a new one replaces the old after its signals are
    // disconnected.
    if (m_measureObserver) {
        detachMeasureObserver();
    }
    m_measureObserver = observer;
    const bool connected =
        connect(&m_thread, &CalibrateThread::sgDisplay, observer, &IMeasureObserver::display) &&
        connect(&m_thread, &CalibrateThread::sgMeasure, observer, &IMeasureObserver::measure) &&
        connect(&m_thread, &CalibrateThread::sgComplete, observer, &IMeasureObserver::complete);
    if (!connected) {
        log()->error(CAL_LOCATION, "connect failed.");
        return false;
    }
    return true;
}

bool DisplayController::detachMeasureObserver()
{
    if (!m_measureObserver) {
        return false;
    }
    IMeasureObserver* observer = m_measureObserver;
    // Cleared before disconnecting, so measureObserver() reports none even when a disconnect
    // fails.
    m_measureObserver = nullptr;
    const bool disconnected =
        disconnect(&m_thread, &CalibrateThread::sgDisplay, observer, &IMeasureObserver::display) &&
        disconnect(&m_thread, &CalibrateThread::sgMeasure, observer, &IMeasureObserver::measure) &&
        disconnect(&m_thread, &CalibrateThread::sgComplete, observer, &IMeasureObserver::complete);
    if (!disconnected) {
        log()->error(CAL_LOCATION, "disconnect failed.");
        return false;
    }
    return true;
}

bool DisplayController::measureObserver(IMeasureObserver*& observer)
{
    observer = m_measureObserver;
    return observer != nullptr;
}

bool DisplayController::demoPatches(QList<CVAL::CalibrationPatch>& patches)
{
    // The caller's list is overwritten in both cases; false means that it is now empty.
    patches = m_demoPatches;
    return !m_demoPatches.isEmpty();
}

void DisplayController::onEnableMonitor(bool enable)
{
    log()->message(QString("DisplayController::onEnableMonitor(%1)").arg(enable ? 1 : 0));
    // The exceptions serve as early exits and are caught and logged below, so they do not leave
    // the slot and enter Qt's event loop.
    try {
        if (!m_monitorTimer) {
            throw CalException("No monitor.");
        }
        if (enable) {
            // A second enable is logged and leaves the running countdown as it is, without adding
            // a second refresh connection.
            if (m_monitorEnabled) {
                throw CalException("Warning: Monitor already enabled.");
            }
            // The refresh signal comes from the observer, so one must be attached before the
            // watchdog can be enabled.
            if (!m_measureObserver) {
                throw CalException("No measurement observer.");
            }
            m_monitorEnabled = bool(connect(m_measureObserver, &IMeasureObserver::sgRefreshMonitor, this,
                                            &DisplayController::onRefreshMonitor));
            if (!m_monitorEnabled) {
                throw CalException("Error connecting monitor to controller.");
            }
            log()->message("start monitor...");
            m_monitorTimer->start();
            return;
        }
        if (!m_monitorEnabled) {
            throw CalException("Warning: Monitor already disabled.");
        }
        log()->message("stop monitor.");
        m_monitorTimer->stop();
        if (!m_measureObserver) {
            throw CalException("No measurement observer.");
        }
        disconnect(m_measureObserver, &IMeasureObserver::sgRefreshMonitor, this,
                   &DisplayController::onRefreshMonitor);
        m_monitorEnabled = false;
    } catch (const CalException& e) {
        log()->error(CAL_LOCATION, e.message());
    }
}

void DisplayController::onRefreshMonitor()
{
    log()->message("DisplayController::onRefreshMonitor() >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>");
    if (!m_monitorTimer) {
        log()->error(CAL_LOCATION, "No monitor.");
        return;
    }
    // Starting a running QTimer restarts its full interval. With 40000 ms, a refresh after 30
    // seconds allows another 40 from that moment.
    m_monitorTimer->start();
}

void DisplayController::onMonitorTimeout()
{
    log()->error(CAL_LOCATION,
                 "DisplayController::onMonitorTimeout() ****************************************");
    // The timer repeats, so it is stopped before the cancel; otherwise it would fire again while
    // the thread is still winding down.
    onEnableMonitor(false);
    m_thread.cancel(34);
}

// Monitor commands -------------------------------------------------------

bool DisplayController::sendLevelAndVerify(const QString& tag, double value, SendLevel send,
                                           const std::function<bool(double&)>& readBack, const char* readName,
                                           unsigned short clampFloor)
{
    // The monitor takes whole levels; what it is sent is what it must answer.
    const unsigned short sent = static_cast<unsigned short>(static_cast<long long>(value) & 0xFFFF);
    // m_retryCount counts tries, the first included: at 7 there is one send and up to six repeats.
    // The level was cut to a whole number before the loop, so 50.7 is sent and compared as 50.
    for (int attempt = 0; attempt < m_retryCount; ++attempt) {
        if (attempt > 0) {
            log()->message(QString("%1 retry --------------").arg(tag));
        }
        try {
            // A call through a member pointer to a virtual function still reaches the model
            // controller's override.
            if (!(this->*send)(sent)) {
                throw CalException(QString("%1 failed.\n").arg(tag));
            }
            // With reads switched off, a send that reports success ends the loop without a check.
            if (readCommandsEnabled()) {
                // Starts at a value no level can have, so a read that succeeds without filling it
                // cannot pass as a match.
                double received = -1.0;
                if (!readBack(received)) {
                    throw CalException(QString("%1: %2 failed.\n").arg(tag, readName));
                }
                // For contrast the floor is 25: a sent 10 answered by 25 is accepted, but 10
                // answered by 30 is not, nor is 40 answered by 25. With a floor of 0 no sent level
                // lies below it, so just an exact answer passes.
                const bool clamped = sent < clampFloor && received == double(clampFloor);
                if (received != double(sent) && !clamped) {
                    throw CalException(QString("%1 failed. expected %2, received %3.\n")
                                           .arg(tag, general(sent), general(received)));
                }
            }
            return true;
        } catch (const CalException& e) {
            // A failed send, a failed read and a wrong answer all end up here and lead to a fresh
            // send, not merely another read.
            log()->message(e.message());
        }
    }
    return false;
}

bool DisplayController::receiveLevel(ReceiveLevel receive, const char* retryText, double& value)
{
    // The retry text is logged after each failed try, the last one included. On failure value is
    // not written.
    for (int attempt = 0; attempt < m_retryCount; ++attempt) {
        unsigned short v = 0;
        if ((this->*receive)(v)) {
            value = v;
            return true;
        }
        log()->message(retryText);
    }
    return false;
}

bool DisplayController::setBacklight(double value)
{
    const QString tag = QString("sendBrightnessAndVerify(%1)").arg(general(value));
    const auto readBack = [this](double& received) {
        if (m_connection) {
            // The monitor gets time to apply the level before it is asked. The read that follows
            // has its own retry loop, so with a count of 7 one setBacklight() can make 7 sends and
            // 49 reads in the worst case.
            m_connection->waitDelay(ZevedOreibrator::DELAY_READ_BACK);
        }
        return getBacklight(received);
    };
    return sendLevelAndVerify(tag, value, &DisplayController::test_sendBackLight, readBack,
                              "receiveBrightnessAndRetry()", 0);
}

bool DisplayController::getBacklight(double& value)
{
    return receiveLevel(&DisplayController::receiveBacklight,
                        "receiveBrightnessAndRetry() retry --------------", value);
}

bool DisplayController::setContrast(double value)
{
    const QString tag = QString("sendContrastAndVerify(%1)").arg(general(value));
    // Checked before the retry loop, since repeating cannot help a display without contrast
    // adjustment.
    if (!isUsingContrastAdjustment()) {
        log()->message("Error Setting Contrast - Contrast setting not supported by this display");
        return false;
    }
    // Monitors clamp contrast at 25.
    const auto readBack = [this](double& received) { return contrast(received); };
    return sendLevelAndVerify(tag, value, &DisplayController::test_sendContrast, readBack,
                              "receiveContrast()", 25);
}

bool DisplayController::contrast(double& value)
{
    if (!isUsingContrastAdjustment()) {
        log()->message("Error Receiving Contrast - Contrast setting not supported by this display");
        return false;
    }
    return receiveLevel(&DisplayController::receiveContrast, "receiveContrastAndRetry() retry --------------",
                        value);
}

bool DisplayController::faultTolerantWrite(const ByteVector_t& command, const QString& name, bool withDelay,
                                           bool logRetries)
{
    log()->message("DisplayController::faultTolerantWrite");
    if (!connectionGuard(CAL_LOCATION)) {
        return false;
    }
    for (int attempt = 0; attempt < m_retryCount; ++attempt) {
        // The delayed path passes 100 ms and the caller's logging choice; the plain path asks for
        // logging whatever logRetries says.
        const bool written = withDelay ? m_connection->writeLiteralWithDelay(command, name, 100, logRetries)
                                       : m_connection->write(command, name, true);
        if (written) {
            return true;
        }
        if (logRetries) {
            log()->message("DisplayController::faultTolerantWrite retry ----------------");
        }
    }
    log()->message("DisplayController::faultTolerantWrite failed.");
    return false;
}

bool DisplayController::sendLiteral(const std::vector<unsigned char>& bytes)
{
    // One try without retry or read back; the bytes go out as given, so the caller supplies the
    // complete command.
    return connectionGuard(CAL_LOCATION) && m_connection->write(bytes, "sendLiteral", true);
}

bool DisplayController::setCommandDelay(ZevedOreibrator::eDelayTime which, int milliseconds)
{
    return connectionGuard(CAL_LOCATION) && m_connection->setDelay(which, milliseconds);
}

bool DisplayController::commandDelay(ZevedOreibrator::eDelayTime which, int& milliseconds)
{
    return connectionGuard(CAL_LOCATION) && m_connection->delay(which, milliseconds);
}

bool DisplayController::refreshCurrentPreset()
{
    const ZevedOreibrator::eDisplayPreset preset = currentPreset();
    // Switches away and back so that the monitor receives a real change of preset: 5 goes to 6 and
    // back to 5, while 3 goes to 5 and back to 3. The result of the first send is ignored, and the
    // stored preset is restored even if a send fails.
    setCurrentPreset(static_cast<ZevedOreibrator::eDisplayPreset>(preset == 5 ? 6 : 5));
    sendCurrentPreset();
    setCurrentPreset(preset);
    return sendCurrentPreset();
}

} // namespace calibrane
