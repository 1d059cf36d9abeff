/*
 * Reports success at once; subclasses override run() with real work.
 */
#include "display/controller/DisplayControllerThread.h"

void DisplayControllerThread::run()
{
    emit sgConnectFinished(true);
}
