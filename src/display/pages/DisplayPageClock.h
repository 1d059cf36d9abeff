#pragma once

#include <QObject>

#include <functional>

// The one clock of the full-screen measuring pages: the pauses that let a
// painted patch settle and the delays before each measure command. A scale
// below 1 shortens every pause alike (0 makes them immediate), so a test or a
// benchmark runs the real page logic without waiting out the display.
class DisplayPageClock
{
public:
    static void setScale(double scale);
    static double scale();
    static int scaled(int milliseconds);
    // Lets pending events through once, then blocks the calling thread.
    static void pause(int milliseconds);
    // Calls fn on the event loop after the delay, unless the receiver is gone.
    static void after(int milliseconds, QObject* receiver, std::function<void()> fn);

private:
    static double s_scale;
};
