/*
 * Passes a measured colour from the caller of done() to the calibration thread and wakes it. The
 * thread, the target and the measurement destination must be set first, or done() logs an error
 * and returns false. The target is copied under a mutex, while the destination is a borrowed
 * pointer that done() writes through, so it must stay valid until then.
 */
#include "Calibrane.h"
#include "CalibrateThread.h"
#include "Logger.h"

#include <QMutexLocker>

using calibrane::CalibrateThread;
using calibrane::Logger;

IMeasureObserver::IMeasureObserver(QObject* parent) : QObject(parent) {}

bool IMeasureObserver::target(CVAL::RgbColorValue& out)
{
    QMutexLocker lock(&m_targetMutex);
    if (!m_targetSet) {
        return false;
    }
    out = m_target;
    return true;
}

bool IMeasureObserver::done(CVAL::YxyColorValue& measured)
{
    Logger* logger = Logger::instance();
    logger->message("entered IMeasureObserver::done");
    if (!m_thread) {
        logger->error(CAL_LOCATION, "No thread connection.");
        return false;
    }
    // Cancellation is tested before the target and destination, so a cancelled run returns true
    // with nothing stored and no wake.
    if (m_thread->canceled()) {
        logger->message("Thread canceled.");
        return true;
    }
    CVAL::RgbColorValue shown;
    if (!target(shown)) {
        logger->error(CAL_LOCATION, "Target has not been set.");
        return false;
    }
    if (!m_measurement) {
        logger->error(CAL_LOCATION, "Measurement has not been set.");
        return false;
    }
    const QString text = QString("Target RGB, Measurement Yxy = %1\t%2\t%3\t\t%4\t%5\t%6")
                             .arg(shown.R(), 0, 'g', 6)
                             .arg(shown.G(), 0, 'g', 6)
                             .arg(shown.B(), 0, 'g', 6)
                             .arg(measured.Y(), 0, 'g', 6)
                             .arg(measured.x(), 0, 'g', 6)
                             .arg(measured.y(), 0, 'g', 6);
    logger->message(QString("done: %1.").arg(text));
    *m_measurement = measured;
    logger->message(Logger::EngineData, text);
    emit sgRefreshMonitor();
    // Waking comes last so that the thread finds the measurement already stored.
    m_thread->wake();
    return true;
}

void IMeasureObserver::cancel(unsigned code)
{
    if (!m_thread) {
        Logger::instance()->error(CAL_LOCATION, "No thread connection.");
        return;
    }
    m_thread->cancel(int(code));
}

bool IMeasureObserver::setTarget(CVAL::RgbColorValue* target)
{
    QMutexLocker lock(&m_targetMutex);
    // A null target clears the flag but leaves the old colour, which target() then refuses to hand
    // out.
    m_targetSet = target != nullptr;
    if (target) {
        m_target = *target;
    }
    return true;
}

bool IMeasureObserver::setMeasurement(CVAL::YxyColorValue* measurement)
{
    // Null is refused and the earlier destination stays in use.
    if (!measurement) {
        return false;
    }
    m_measurement = measurement;
    return true;
}

bool IMeasureObserver::setThread(CalibrateThread* thread)
{
    if (!thread) {
        return false;
    }
    m_thread = thread;
    return true;
}
