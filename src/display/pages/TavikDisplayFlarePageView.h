#pragma once

#include "display/pages/DisplayFlarePageView.h"

// The flare page with a dial instrument of either model.
class TavikDisplayFlarePageView : public DisplayFlarePageView
{
    Q_OBJECT

public:
    using DisplayFlarePageView::DisplayFlarePageView;

    QString instructionText() const override;
    QPixmap modePicture() const override;
    void checkDeviceMode(CorvaneDevice::DeviceController* controller, const std::string& mode) override;
};
