#pragma once

#include "display/pages/DisplayInstructionPageView.h"

// The instruction page with the colorimeter: the diffuser must be turned away
// from the lens before the display can be read.
class LumettoDisplayInstructionPageView : public DisplayInstructionPageView
{
    Q_OBJECT

public:
    using DisplayInstructionPageView::DisplayInstructionPageView;

    QPixmap placementPixmap() const override;
    void startPage() override;
    // Reads through the calibration matrix of the display being profiled.
    void measure() override;

protected:
    void updateTexts() override;
    void onDeviceModeChanged(CorvaneDevice::DeviceController* controller, const std::string& mode) override;
    ConfirmationMessage* confirmationBox(QWidget* parent) const override;

public slots:
    void onPreviousPageClicked() override;

private:
    // The panel's size and manual controls for the diffuser's position; showing the panel resets its
    // height, so the page applies this again once the panel is on screen.
    void fitPanelToDiffuser(bool overTheLens);
};
