#pragma once

#include "display/pages/DisplayInstructionPageView.h"

// The instruction page with the spectrophotometer: it switches the unit to
// spot emission and lets Next wait until the switch is reported.
class OculanDisplayInstructionPageView : public DisplayInstructionPageView
{
    Q_OBJECT

public:
    using DisplayInstructionPageView::DisplayInstructionPageView;

    QPixmap placementPixmap() const override;

protected:
    void onDeviceModeChanged(CorvaneDevice::DeviceController* controller, const std::string& mode) override;
};
