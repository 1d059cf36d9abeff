#include "services/DeviceIdentifiers.h"

#include <CorvaneDevice.h>

namespace DeviceIdentifiers {

QByteArray oculan()
{
    return KcStringGetCString(kKcDeviceIdentifierOculan);
}

QByteArray colorTavik()
{
    return KcStringGetCString(kKcDeviceIdentifierColorTavik);
}

QByteArray tintorra()
{
    return KcStringGetCString(kKcDeviceIdentifierTintorra);
}

QByteArray vistrel3()
{
    return KcStringGetCString(kKcDeviceIdentifierVistrel3);
}

} // namespace DeviceIdentifiers
