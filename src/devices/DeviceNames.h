#pragma once

#include "CorvaneDevice.h"

#include <string>

// The device library's constant texts as the program keeps them: read once while the program's
// static objects are built, kept until exit. Controllers compare with these and send them.
namespace CorvaneDevice::names {

#define KC_CONSTANT(name, text) extern const std::string name;
#include "CorvaneConstants.inc"
#undef KC_CONSTANT

} // namespace CorvaneDevice::names
