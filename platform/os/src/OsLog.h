#pragma once

#include <QLoggingCategory>

// Diagnostics of the operating-system layer. The layer sits below the
// program's log files, so it reports through Qt's logging, which goes to the
// debug output and never to stdout.
Q_DECLARE_LOGGING_CATEGORY(lcOs)
