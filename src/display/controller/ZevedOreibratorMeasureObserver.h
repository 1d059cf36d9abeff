#pragma once

#include "Calibrane.h"

namespace KcCT {
class RgbColorValue;
}

// The calibration library's measuring questions of a calibration run turned
// into signals: show this patch, measure it, the run has ended.
class ZevedOreibratorMeasureObserver : public IMeasureObserver
{
    Q_OBJECT

public:
    using IMeasureObserver::IMeasureObserver;

signals:
    // The patch in the library's own scale; the value lives for the delivery only.
    void sgDisplayColor(KcCT::RgbColorValue& targetRgb);
    void sgMeasure();
    void sgCalibrationComplete(int statusCode);

public slots:
    void display() override;
    void measure() override;
    void complete(int statusCode) override;
};
