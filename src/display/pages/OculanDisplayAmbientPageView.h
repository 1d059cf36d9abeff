#pragma once

#include "display/pages/DisplayAmbientPageView.h"

// The ambient-light page with the spectrophotometer and its ambient head.
class OculanDisplayAmbientPageView : public DisplayAmbientPageView
{
    Q_OBJECT

public:
    using DisplayAmbientPageView::DisplayAmbientPageView;

    QString instructionText() const override;
    QPixmap modePicture() const override;
    void checkDeviceMode(CorvaneDevice::DeviceController* controller, const std::string& mode) override;
};
