#pragma once

#include "display/pages/DisplayFlarePageView.h"

// The flare page with the colorimeter, whose diffuser must be turned to the rear.
class LumettoDisplayFlarePageView : public DisplayFlarePageView
{
    Q_OBJECT

public:
    using DisplayFlarePageView::DisplayFlarePageView;

    QString instructionText() const override;
    QPixmap modePicture() const override;
    void checkDeviceMode(CorvaneDevice::DeviceController* controller, const std::string& mode) override;

protected slots:
    void onPreviousPageClicked() override;
};
