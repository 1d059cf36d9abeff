/*
 * Runs connectDisplay() on the worker thread and emits sgConnectFinished once in either case. A
 * missing controller is logged and reported as false, leaving connectStatus() at its previous
 * value.
 */
#include "display/controller/ConnectionThread.h"

#include "display/controller/BaseDisplayController.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QDebug>

void ConnectionThread::run()
{
    qDebug() << "ConnectionThread::run()";
    bool connected = false;
    if (controller()) {
        connected = controller()->connectDisplay(connectStatusRef());
    } else {
        loggerForFile(Customization::displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("No controller."));
    }
    emit sgConnectFinished(connected);
}
