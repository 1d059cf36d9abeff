#pragma once

#include "display/pages/DisplayAmbientPageView.h"

// The ambient-light page with the colorimeter, whose diffuser must cover the lens.
class LumettoDisplayAmbientPageView : public DisplayAmbientPageView
{
    Q_OBJECT

public:
    using DisplayAmbientPageView::DisplayAmbientPageView;

    QString instructionText() const override;
    QPixmap modePicture() const override;
    void checkDeviceMode(CorvaneDevice::DeviceController* controller, const std::string& mode) override;

protected slots:
    void onPreviousPageClicked() override;
};
