#include "colour/ColourLog.h"

#include "logging/ColorToolsLogger.h"
#include "logging/LogLocation.h"
#include "logging/LogStream.h"

namespace KcCT {

namespace {

LogStream* colourChannel()
{
    // The registry normally exists from start-up; made here when a tool or
    // test uses colour values before it, so no failure goes unlogged.
    ColorToolsLogger::instance();
    return ColorToolsLogger::stream(0);
}

} // namespace

void logColourError(const char* file, int line, const QString& text)
{
    if (LogStream* stream = colourChannel())
        stream->error(LogLocation::make(file, line), text);
}

void logColourMessage(const QString& text)
{
    if (LogStream* stream = colourChannel())
        stream->message(text);
}

} // namespace KcCT
