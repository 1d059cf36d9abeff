#pragma once

#include "os/DisplayRecord.h"

#include <QVector>

namespace os {

// The displays attached to this machine: the application's screens, or a
// simulated list that tests and the simulated world install, so that every
// module of the process sees the same displays.
class DisplayList
{
public:
    static QVector<DisplayRecord> displays();
    static bool find(int id, DisplayRecord* record);

    static void setSimulatedDisplays(const QVector<DisplayRecord>& displays);
    static void clearSimulatedDisplays();
    static bool isSimulated();
};

} // namespace os
