/*
 * Resolves the log by file name and keeps no pointer between calls.
 */
#include "scanner/ScannerLog.h"

#include "logging/Logger.h"
#include "services/Customization.h"

Logger* scannerLog()
{
    return loggerForFile(Customization::scannerLogFileName());
}
