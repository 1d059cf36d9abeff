/*
 * Chooses the placement picture and switches the instruction page between its normal text and a
 * request to turn the dial. updateTexts feeds the current mode of each dial controller it finds
 * through onDeviceModeChanged, so a refresh and a live mode change take the same path.
 */
#include "display/pages/TavikDisplayInstructionPageView.h"

#include "display/pages/MonitorCalibrationIndicatorWindow.h"

#include "CorvaneDevice.h"
#include "devices/DeviceController.h"
#include "workflow/WorkflowModel.h"

QPixmap TavikDisplayInstructionPageView::placementPixmap() const
{
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool projector = type == eWorkflowType::ProjectorProfile ||
                           type == eWorkflowType::ProjectorProfileEasy || type == eWorkflowType::ProjectorQA;
    return QPixmap(projector ? QStringLiteral(":/deviceimages/ProjectorScreen_sm.png")
                             : QStringLiteral(":/deviceimages/MonitorMeasure.png"));
}

void TavikDisplayInstructionPageView::updateTexts()
{
    updateTitle();
    // With no controller found, only the title is updated. With both present, the later one in the
    // list decides what the page finally shows.
    for (const KcStringRef identifier : {kKcDeviceIdentifierColorTavik, kKcDeviceIdentifierTintorra}) {
        CorvaneDevice::DeviceController* controller =
            CorvaneDevice::DeviceController::controllerForName(KcStringGetCString(identifier));
        if (controller) {
            onDeviceModeChanged(controller, controller->mode());
        }
    }
}

void TavikDisplayInstructionPageView::onDeviceModeChanged(CorvaneDevice::DeviceController*,
                                                          const std::string& mode)
{
    if (mode == KcStringGetCString(kKcDeviceModeSpotAmbientLight)) {
        setInstructionText(tr("Device is in wrong position. Please rotate to the indicated position."));
        setPicture(QPixmap(QStringLiteral(":/Tavik/MarloCalibrate.png")));
        indicatorWindow()->setNextEnabled(false);
        return;
    }
    // Reached for every mode but ambient, so turning the dial away restores the text and Next. The
    // return above keeps these lines from overwriting the warning.
    updateTitle();
    updateInstructionText();
    indicatorWindow()->setNextEnabled(true);
}
