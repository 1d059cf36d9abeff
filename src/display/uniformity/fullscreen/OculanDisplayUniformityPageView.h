#pragma once

#include "display/uniformity/fullscreen/DisplayUniformityPageView.h"

// The uniformity page of the spectrophotometers: a reading started on the instrument's own button
// measures the next cell as Next would.
class OculanDisplayUniformityPageView : public DisplayUniformityPageView
{
    Q_OBJECT

public:
    using DisplayUniformityPageView::DisplayUniformityPageView;

    void deviceControllerDidBeginMeasurement(CorvaneDevice::DeviceController* controller,
                                             bool fromButton) override;

protected:
    QString positionImagePath() const override { return QStringLiteral(":/CircleTarget.png"); }
};
