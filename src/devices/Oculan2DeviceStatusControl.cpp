#include "devices/Oculan2DeviceStatusControl.h"

#include <QCoreApplication>

namespace CorvaneDevice {

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("DeviceStatusControlBase", source);
}

} // namespace

Oculan2DeviceStatusControl::Oculan2DeviceStatusControl(QWidget* parent) : OculanDeviceStatusControl(parent)
{
    setCalibrationStatus(text("Oculan 2 not found"), QPixmap());
}

QString Oculan2DeviceStatusControl::notFoundText()
{
    return text("Oculan 2 not found");
}

void Oculan2DeviceStatusControl::setDeviceImage(DeviceController*)
{
    setDevicePixmap(m_secondGenerationPixmap);
}

} // namespace CorvaneDevice
