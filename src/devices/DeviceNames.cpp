/*
 * Defines a std::string constant for each KC_CONSTANT entry of the included list, converted from
 * the global constant of the same name.
 */
#include "devices/DeviceNames.h"

namespace CorvaneDevice::names {

#define KC_CONSTANT(name, text) const std::string name = KcStringGetCString(::name);
#include "CorvaneConstants.inc"
#undef KC_CONSTANT

} // namespace CorvaneDevice::names
