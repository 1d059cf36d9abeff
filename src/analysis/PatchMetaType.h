#pragma once

#include "colour/Patch.h"

#include <QMetaType>

// The patch travels through the detail table's items by value (display role) and by pointer (the
// copy each cell keeps).
Q_DECLARE_METATYPE(KcCT::Patch)
Q_DECLARE_METATYPE(KcCT::Patch*)

// Registers both under their names once; the model calls it before it stores patches.
void registerPatchMetaTypes();
