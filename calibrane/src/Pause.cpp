/*
 * Scales waits by one process-wide factor, atomic so that threads can share it; negative input
 * counts as 0, and 50 ms at 0.5 sleeps 25.
 */
#include "Pause.h"

#include <QThread>

#include <algorithm>
#include <atomic>

namespace calibrane {

namespace Pause {

namespace {

std::atomic<double> scaleFactor{1.0};

} // namespace

void setScale(double scale)
{
    scaleFactor = std::max(scale, 0.0);
}

void sleep(int milliseconds)
{
    const double scaled = std::max(milliseconds, 0) * scaleFactor.load();
    if (scaled > 0) {
        QThread::msleep(static_cast<unsigned long>(scaled));
    }
}

} // namespace Pause

} // namespace calibrane
