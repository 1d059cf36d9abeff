#include "devices/Oculan2DeviceStatusControl.h"

#include "devices/DeviceStatusTexts.h"

namespace CorvaneDevice {

Oculan2DeviceStatusControl::Oculan2DeviceStatusControl(QWidget* parent) : OculanDeviceStatusControl(parent)
{
    setCalibrationStatus(DeviceStatusTexts::tr("Oculan 2 not found"), QPixmap());
}

QString Oculan2DeviceStatusControl::notFoundText()
{
    return DeviceStatusTexts::tr("Oculan 2 not found");
}

void Oculan2DeviceStatusControl::setDeviceImage(DeviceController*)
{
    setDevicePixmap(m_secondGenerationPixmap);
}

} // namespace CorvaneDevice
