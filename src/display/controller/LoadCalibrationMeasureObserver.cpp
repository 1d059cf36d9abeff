/*
 * Emits a load's final status code as sgSendComplete, while requests to display or measure leave
 * only debug output.
 */
#include "display/controller/LoadCalibrationMeasureObserver.h"

#include <QDebug>

void LoadCalibrationMeasureObserver::display()
{
    qDebug() << "LoadCalibrationMeasureObserver::display";
}

void LoadCalibrationMeasureObserver::measure()
{
    qDebug() << "LoadCalibrationMeasureObserver::measure";
}

void LoadCalibrationMeasureObserver::complete(int statusCode)
{
    emit sgSendComplete(statusCode);
}
