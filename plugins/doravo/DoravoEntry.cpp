/*
 * Exports Doravo as the device class of this plugin library.
 */
#include "DevicePluginEntry.h"
#include "Doravo.h"

CORVANE_DEVICE_PLUGIN_EXPORTS(Doravo)
