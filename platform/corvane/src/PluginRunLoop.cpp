// The plug-in process's run loop and its timers and scheduled calls, over Qt's event loop on the
// thread of the application object.
#include "PluginProcess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <set>

using namespace corvane;

struct __CFRunLoop
{
};

struct __CFRunLoopTimer
{
    double fireSeconds = 0;
    double interval = 0;
    CFRunLoopTimerCallBack callout = nullptr;
    CFRunLoopTimerContext context{};
    QTimer* timer = nullptr;
};

namespace {

__CFRunLoop mainLoop;
QEventLoop* runningLoop = nullptr;
bool stopPending = false;
std::set<__CFRunLoopTimer*> liveTimers;

bool isTimer(const void* object)
{
    return liveTimers.count(static_cast<__CFRunLoopTimer*>(const_cast<void*>(object))) != 0;
}

void stopTimer(__CFRunLoopTimer* timer)
{
    if (timer->timer) {
        timer->timer->stop();
        timer->timer->deleteLater();
        timer->timer = nullptr;
    }
}

int milliseconds(double seconds)
{
    return seconds <= 0 ? 0 : static_cast<int>(seconds * 1000.0 + 0.5);
}

} // namespace

extern "C" {

void KcDeviceCenterRunLoop(KcDeviceCenterRef)
{
    if (stopPending || runningLoop) {
        stopPending = false;
        return;
    }
    QEventLoop loop;
    runningLoop = &loop;
    loop.exec();
    runningLoop = nullptr;
    stopPending = false;
}

void KcDeviceCenterRunLoopOnce(KcDeviceCenterRef)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void KcDeviceCenterStopRunLoop(KcDeviceCenterRef)
{
    if (runningLoop)
        runningLoop->quit();
    else
        stopPending = true;
    PluginProcess& process = PluginProcess::instance();
    process.transport().serviceEnded(process.servedPath());
}

CFRunLoopRef KcDeviceCenterGetRunLoop(KcDeviceCenterRef)
{
    return &mainLoop;
}

CFRunLoopRef CFRunLoopGetMain(void)
{
    return &mainLoop;
}

CFRunLoopTimerRef CFRunLoopTimerCreate(void*, CFTimeInterval fireSeconds, CFTimeInterval interval,
                                       unsigned long, long, CFRunLoopTimerCallBack callout,
                                       CFRunLoopTimerContext* context)
{
    if (!callout) {
        logBadArgument(__func__);
        return nullptr;
    }
    auto* timer = new __CFRunLoopTimer;
    timer->fireSeconds = fireSeconds;
    timer->interval = interval;
    timer->callout = callout;
    if (context) {
        timer->context = *context;
        if (timer->context.retain)
            timer->context.retain(timer->context.info);
    }
    liveTimers.insert(timer);
    return timer;
}

void CFRunLoopAddTimer(CFRunLoopRef loop, CFRunLoopTimerRef timer, const char*)
{
    if (!loop || !isTimer(timer) || timer->timer || !QCoreApplication::instance())
        return;
    auto* qtimer = new QTimer;
    qtimer->moveToThread(QCoreApplication::instance()->thread());
    timer->timer = qtimer;
    qtimer->setSingleShot(timer->interval <= 0);
    qtimer->setInterval(milliseconds(timer->fireSeconds));
    QObject::connect(qtimer, &QTimer::timeout, qtimer, [timer, qtimer] {
        if (!isTimer(timer) || timer->timer != qtimer)
            return;
        if (timer->interval > 0)
            qtimer->setInterval(milliseconds(timer->interval));
        // The callout may invalidate and release the timer; nothing here touches it afterwards.
        timer->callout(timer, timer->context.info);
    });
    qtimer->start();
}

void CFRunLoopTimerInvalidate(CFRunLoopTimerRef timer)
{
    if (isTimer(timer))
        stopTimer(timer);
}

void CFRelease(const void* object)
{
    if (!isTimer(object))
        return;
    auto* timer = static_cast<__CFRunLoopTimer*>(const_cast<void*>(object));
    stopTimer(timer);
    liveTimers.erase(timer);
    if (timer->context.release)
        timer->context.release(timer->context.info);
    delete timer;
}

void CFRunLoopScheduleSource(CFRunLoopRef loop, CFRunLoopSourceCallBack callout, void* info)
{
    if (!loop || !callout)
        return;
    runOnLoop([callout, info] { callout(info); });
}

} // extern "C"
