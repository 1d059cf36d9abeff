#pragma once

#include "Calibrane.h"

// The measure observer of loading a stored calibration into the monitor: a
// load shows and measures nothing, so only its end is passed on.
class LoadCalibrationMeasureObserver : public IMeasureObserver
{
    Q_OBJECT

public:
    using IMeasureObserver::IMeasureObserver;

signals:
    void sgSendComplete(int statusCode);

public slots:
    void display() override;
    void measure() override;
    void complete(int statusCode) override;
};
