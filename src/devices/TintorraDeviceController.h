#pragma once

#include "devices/TavikDeviceController.h"

namespace CorvaneDevice {

// The product's own dial instrument: the same machine under its own model identifier.
class TintorraDeviceController : public TavikDeviceController
{
public:
    TintorraDeviceController() : TavikDeviceController(KcStringGetCString(kKcDeviceIdentifierTintorra)) {}
};

} // namespace CorvaneDevice
