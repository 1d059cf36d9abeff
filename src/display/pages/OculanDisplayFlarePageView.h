#pragma once

#include "display/pages/DisplayFlarePageView.h"

// The flare page with the spectrophotometer, which switches to spot emission on command.
class OculanDisplayFlarePageView : public DisplayFlarePageView
{
    Q_OBJECT

public:
    using DisplayFlarePageView::DisplayFlarePageView;

    QString instructionText() const override;
    QPixmap modePicture() const override;
    void checkDeviceMode(CorvaneDevice::DeviceController* controller, const std::string& mode) override;
};
