/*
 * A false step becomes an exception carrying its message, which unwinds to runLoggedRequest and
 * ends as one error line in the display log.
 */
#include "display/controller/MonitorRequest.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

void requireStep(bool done, const char* message)
{
    if (!done) {
        throw Exception(QString::fromLatin1(message));
    }
}

void logRequestFailure(const Exception& failure)
{
    loggerForFile(Customization::displayLogFileName())
        ->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(failure.what()));
}
