// The transport of a plug-in inside its own process: everything goes to the host over the channel.
#pragma once

#include "CorvaneDevice.h"

extern "C" {
// Joins this process to its host over the inherited descriptor, reading the host's first message
// (the hardware the plug-in serves). False when the descriptor is no channel.
KC_EXPORT int CorvanePluginChannelAttach(int fd);
}
