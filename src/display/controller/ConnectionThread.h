#pragma once

#include "display/controller/DisplayControllerThread.h"

// Connects the controller to its display away from the user interface:
// selecting a display may scan all monitors of its maker first.
class ConnectionThread : public DisplayControllerThread
{
public:
    using DisplayControllerThread::DisplayControllerThread;

protected:
    void run() override;
};
