/*
 * Defines the layer's log category, with debug messages off by default.
 */
#include "OsLog.h"

Q_LOGGING_CATEGORY(lcOs, "tintorra.os", QtInfoMsg)
