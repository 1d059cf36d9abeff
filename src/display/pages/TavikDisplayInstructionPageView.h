#pragma once

#include "display/pages/DisplayInstructionPageView.h"

// The instruction page of the dial instruments: with the dial at the ambient
// position no display can be measured, so Next waits for another position.
class TavikDisplayInstructionPageView : public DisplayInstructionPageView
{
    Q_OBJECT

public:
    using DisplayInstructionPageView::DisplayInstructionPageView;

    QPixmap placementPixmap() const override;

protected:
    void updateTexts() override;
    void onDeviceModeChanged(CorvaneDevice::DeviceController* controller, const std::string& mode) override;
};
