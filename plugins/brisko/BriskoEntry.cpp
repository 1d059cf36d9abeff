/*
 * Exports Brisko as the device class of this plugin library.
 */
#include "Brisko.h"
#include "DevicePluginEntry.h"

CORVANE_DEVICE_PLUGIN_EXPORTS(Brisko)
