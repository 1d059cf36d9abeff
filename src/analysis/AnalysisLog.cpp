/*
 * Looks up the logger by the customised main log file name.
 */
#include "analysis/AnalysisLog.h"

#include "logging/Logger.h"
#include "services/Customization.h"

Logger* analysisLog()
{
    return loggerForFile(Customization::mainLogFileName());
}
