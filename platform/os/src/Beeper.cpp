/*
 * Counts each beep in a shared atomic, even when no QApplication exists to sound it.
 */
#include "os/Beeper.h"

#include <QApplication>
#include <QTimer>

#include <atomic>

namespace os {

namespace {

std::atomic<int>& requested()
{
    static std::atomic<int> count{0};
    return count;
}

} // namespace

void Beeper::beep()
{
    ++requested();
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::beep();
    }
}

void Beeper::beepThreeTimes()
{
    const int spacingMs = 75;
    // Fires at 75, 150 and 225 ms from the caller's event loop; each counts only then.
    for (int n = 1; n <= 3; ++n) {
        QTimer::singleShot(n * spacingMs, [] { beep(); });
    }
}

int Beeper::beepsRequested()
{
    return requested().load();
}

} // namespace os
