#pragma once

namespace os {

// The program's sounds. A beep is the desktop's bell (QApplication::beep);
// without a widget application it is silent. Sequences are spaced by timers
// on the event loop, so the caller is never blocked.
class Beeper
{
public:
    static void beep();
    static void beepThreeTimes();
    // Every beep asked for so far in this process, sounded or silent.
    static int beepsRequested();
};

} // namespace os
