#pragma once

#include "display/uniformity/fullscreen/DisplayUniformityPageView.h"

#include <memory>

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
    QImage* positionImage() override;

private:
    std::unique_ptr<QImage> m_image;
};
