#pragma once

#include "display/pages/LumettoDisplayInstructionPageView.h"

// The last page of a colorimeter profiling run: it sends the diffuser back
// over the lens for the ambient-light monitoring that follows. Automated runs
// (TINTORRA_AUTOMATION=1) take any diffuser position as the right one.
class LumettoDisplayInstructionAmbientView : public LumettoDisplayInstructionPageView
{
    Q_OBJECT

public:
    using LumettoDisplayInstructionPageView::LumettoDisplayInstructionPageView;

    void startPage() override;

public slots:
    void onNextPageClicked() override;

protected:
    bool showsDisplayControls() const override { return false; }
    // The diffuser covers the lens here: there is no resting position to confirm.
    ConfirmationMessage* confirmationBox(QWidget*) const override { return nullptr; }
    void onDeviceModeChanged(CorvaneDevice::DeviceController* controller, const std::string& mode) override;
};
