/*
 * Swaps the paper panel's emission mode for spot reflectance, keeping its pages.
 */
#include "display/pages/OculanSpotColor.h"

#include "CorvaneDevice.h"

std::string OculanSpotColor::requiredMode() const
{
    return KcStringGetCString(kKcDeviceModeSpotReflectance);
}
