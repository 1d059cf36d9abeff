/*
 * Scales and runs the waits of the measuring pages, with one shared factor that is read at each
 * call.
 */
#include "display/pages/DisplayPageClock.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cmath>

double DisplayPageClock::s_scale = 1.0;

void DisplayPageClock::setScale(double scale)
{
    s_scale = scale < 0.0 ? 0.0 : scale;
}

double DisplayPageClock::scale()
{
    return s_scale;
}

int DisplayPageClock::scaled(int milliseconds)
{
    // Rounds to the nearest millisecond: at scale 0.1 a wait of 250 becomes 25.
    return int(std::lround(milliseconds * s_scale));
}

void DisplayPageClock::pause(int milliseconds)
{
    // Pending paint events must run before the sleep, which holds up this thread's event loop.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const int wait = scaled(milliseconds);
    if (wait > 0) {
        QThread::msleep(ulong(wait));
    }
}

void DisplayPageClock::after(int milliseconds, QObject* receiver, std::function<void()> fn)
{
    QTimer::singleShot(scaled(milliseconds), receiver, std::move(fn));
}
