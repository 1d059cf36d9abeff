#include "display/pages/OculanDisplayInstructionPageView.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/OculanDisplayMeasurementBase.h"

#include "CorvaneDevice.h"
#include "devices/OculanDeviceController.h"
#include "workflow/WorkflowModel.h"

QPixmap OculanDisplayInstructionPageView::placementPixmap() const
{
    const int type = int(WorkflowModel::workflowType());
    const bool projector = type == 2 || type == 4 || type == 12;
    CorvaneDevice::OculanDeviceController* oculan = OculanDisplayMeasurementBase::oculanController();
    const bool second = oculan && oculan->isSecondGeneration();
    if (projector) {
        return QPixmap(second ? QStringLiteral(":/deviceimages/OculanGen2/Ocl_ProjectorScreen_sm.png")
                              : QStringLiteral(":/deviceimages/ProjectorScreen_sm.png"));
    }
    return QPixmap(second ? QStringLiteral(":/deviceimages/OculanGen2/Ocl_DisplaySetup_sm.png")
                          : QStringLiteral(":/deviceimages/OculanMonitorCal_place_sm.png"));
}

void OculanDisplayInstructionPageView::onDeviceModeChanged(CorvaneDevice::DeviceController*,
                                                           const std::string&)
{
    CorvaneDevice::OculanDeviceController* oculan = OculanDisplayMeasurementBase::oculanController();
    const std::string required = KcStringGetCString(kKcDeviceModeSpotEmission);
    const bool right = oculan && oculan->mode() == required;
    if (oculan && !right) {
        oculan->requestMode(required);
    }
    indicatorWindow()->setNextEnabled(right);
}
