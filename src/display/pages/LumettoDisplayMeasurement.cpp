/*
 * Cuts the shared measurement panel down to a device status display for a host that does the
 * measuring elsewhere. The constructor hides the measuring controls, and a device coming online
 * brings up the measurement page. From then on the panel mainly passes news along: one signal says
 * the unit is ready, another carries its mode.
 */
#include "display/pages/LumettoDisplayMeasurement.h"

#include "CorvaneDevice.h"
#include "devices/DeviceController.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/LumettoDeviceController.h"

#include <QPushButton>
#include <QStackedWidget>

LumettoDisplayMeasurement::LumettoDisplayMeasurement(bool inWorkflowType3, bool isWhite, QWidget* parent)
    : LumettoDisplayMeasurementBase(inWorkflowType3, isWhite, QStringLiteral("secondDisplay"),
                                    QStringLiteral(":/deviceimages/DevicePage_sm.png"), parent)
{
    cancelCalibrationButton()->hide();
    // The casts give the list a single element type, which the range loop needs. The button looked
    // up by name may be absent, hence the null test.
    for (QWidget* widget : {static_cast<QWidget*>(measureButton()), errorMeasureWidget(),
                            static_cast<QWidget*>(keepButton()), static_cast<QWidget*>(saveButton()),
                            findChild<QWidget*>(QStringLiteral("cancelMeasurementButton"))}) {
        if (widget) {
            widget->hide();
        }
    }
}

void LumettoDisplayMeasurement::setProjectorMode(bool on)
{
    // The base class takes the new setting first, so the images are refreshed after it is in
    // place.
    LumettoDisplayMeasurementBase::setProjectorMode(on);
    refreshImages();
}

void LumettoDisplayMeasurement::deviceOnline(CorvaneDevice::DeviceController* controller)
{
    // The page is selected before the base handler runs, so any page that handler chooses has the
    // last word.
    deviceStack()->setCurrentWidget(measurementPage());
    measurementStack()->show();
    LumettoDisplayMeasurementBase::deviceOnline(controller);
}

// The unit is ready: the host moves on.
void LumettoDisplayMeasurement::showMeasurementPage()
{
    LumettoDisplayMeasurementBase::showMeasurementPage();
    // Cleared after the base call and before the signal, so the host is told of readiness with no
    // old status text on view.
    statusControl()->setStatusText(QString());
    emit sgDeviceCalibrationChanged(true);
}

std::string LumettoDisplayMeasurement::requiredMode() const
{
    return KcStringGetCString(kKcDeviceModeSpotEmission);
}

// The full-screen pages check the diffuser themselves; the host only hears of the mode.
void LumettoDisplayMeasurement::deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                                              const std::string&)
{
    // Reports from other kinds of controller, or from none, are dropped.
    if (!dynamic_cast<CorvaneDevice::LumettoDeviceController*>(controller)) {
        return;
    }
    statusControl()->deviceModeChanged(controller);
    // The mode is read from the controller, not taken from the unnamed argument, so the host hears
    // its current state.
    emit sgDeviceModeChanged(QString::fromStdString(controller->mode()));
}
