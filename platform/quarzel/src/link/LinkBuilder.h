#pragma once

#include "core/ProgressControl.h"
#include "link/LinkParams.h"

#include <QString>

namespace quarzel::link {

// Builds and writes a device-link profile ('link' class, version 4.3, A2B0
// only): the pairs of each side give a forward model; every grid node maps
// source device -> L*a*b* -> (gamut mapping) -> target device through the
// target's inversion with the parameters' black generation. A node holding
// only one preserved source ink maps to that single target ink, its amount
// matching the node's L*; with black preserved a CMYK node keeps its black
// and the other inks are solved around it. The work runs on every core;
// progress (may be null) rises from 0 to 100 and a stop ends the build with
// core::Error 53 before anything is written.
void buildLink(const LinkParams& params, const QString& path, core::ProgressControl* progress);

} // namespace quarzel::link
