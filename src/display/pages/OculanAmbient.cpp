#include "display/pages/OculanAmbient.h"

#include "ui_OculanDisplayMeasurementBaseForm.h"

#include "CorvaneDevice.h"
#include "devices/OculanDeviceController.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr int kXyz = 0;

} // namespace

OculanAmbient::OculanAmbient(bool inWorkflowType3, bool isWhite, QWidget* parent)
    : OculanDisplayMeasurementBase(inWorkflowType3, isWhite, QStringLiteral("ambient"), parent),
      m_noAmbient(form().noAmbientWidget)
{
}

std::string OculanAmbient::requiredMode() const
{
    return KcStringGetCString(kKcDeviceModeSpotAmbientLight);
}

OculanDisplayMeasurementBase::Pictures OculanAmbient::pictures(bool secondGeneration) const
{
    if (secondGeneration) {
        return {
            QStringLiteral(":/deviceimages/OculanGen2/Ocl_Calibrating_sm.png"),
            QStringLiteral(":/deviceimages/OculanGen2/Ocl_AmbientLight_sm.png"),
            tr("Open the protective slider for the white reference tile on the calibration plate and place "
               "the Oculan 2 over it. Then push the measurement button on the device or the calibrate "
               "button below."),
            tr("Remove the ambient light measuring head from the bottom of the tripod holder, attach it to "
               "the Oculan 2 device then aim the device at the target light source. Click the Measure "
               "button when you are ready ")};
    }
    return {
        QStringLiteral(":/deviceimages/DevicePageAmbient_sm.png"),
        QStringLiteral(":/deviceimages/OclLuminationRemove_sm.png"),
        tr("Attach the ambient light calibration head and the black calibration cap to the Oculan device. "
           "Then push the measurement button on the device or the 'Calibrate' button below. When the "
           "device is calibrated remove the black calibration cap."),
        tr("Remove the black calibration cap and aim the device at the target light source. Click the "
           "Measure button when you are ready")};
}

void OculanAmbient::showMeasurementPage()
{
    OculanDisplayMeasurementBase::showMeasurementPage();
    KcCT::ColorValue* found = nullptr;
    measurementStack()->setCurrentWidget(measurement().getColorValue(kXyz, found) ? shoeSolePage()
                                                                                  : instructionMeasurePage());
    const bool available = isAmbientModeAvailable();
    measureText()->setVisible(available);
    measureButton()->setEnabled(available);
    m_noAmbient->setVisible(!available);
}

void OculanAmbient::deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                                          const std::vector<CorvaneDevice::Measurement>& list)
{
    OculanDisplayMeasurementBase::deviceControllerDidReceiveMeasurement(controller, list);
    if (dynamic_cast<CorvaneDevice::OculanDeviceController*>(controller)) {
        applyAmbientRule();
    }
}
