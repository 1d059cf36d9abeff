/*
 * Logs each load status and, once a controller is set, has it advance the progress before
 * reporting the message.
 */
#include "display/controller/LoadCalibrationMessageObserver.h"

#include "display/controller/BaseDisplayController.h"

#include <QDebug>

void LoadCalibrationMessageObserver::statusUpdate(int code)
{
    qDebug() << "LoadCalibrationMessageObserver::statusUpdate = " << code;
    if (m_controller) {
        m_controller->updateProgress(code);
        m_controller->updateMessage(code);
    }
}
