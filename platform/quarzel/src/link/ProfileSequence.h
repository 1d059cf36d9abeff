#pragma once

#include "link/LinkParams.h"
#include "link/SequenceEntry.h"

#include <lcms2.h>

namespace quarzel::link {

// The sequence entry of an open profile.
SequenceEntry sequenceEntryOf(cmsHPROFILE profile);

// Writes the profile sequence of a link from source to target: the
// description ('pseq', which the device-link class requires) and, from
// version 4 on, the identifiers ('psid'). A side whose profile was not given
// is described by its name alone. False when lcms2 refuses a tag.
bool writeProfileSequence(cmsHPROFILE link, const LinkParams& params);

} // namespace quarzel::link
