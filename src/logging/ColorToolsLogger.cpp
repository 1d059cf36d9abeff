/*
 * Creates the shared registry object on first use and hands out the existing one afterwards.
 */
#include "logging/ColorToolsLogger.h"

namespace KcCT {

ColorToolsLogger::~ColorToolsLogger() = default;

ColorToolsLogger* ColorToolsLogger::instance()
{
    if (current()) {
        // MultiLogger::instance() may have made the object first as a plain MultiLogger; the
        // checked cast then yields null.
        return dynamic_cast<ColorToolsLogger*>(current());
    }
    auto* logger = new ColorToolsLogger;
    current() = logger;
    for (int channel = 0; channel <= 3; ++channel) {
        if (!logger->addLogStream(channel, QStringLiteral("ColorTools"))) {
            // Reset so that current() does not keep pointing at the object deleted next.
            current() = nullptr;
            delete logger;
            return nullptr;
        }
    }
    return logger;
}

LogStream* ColorToolsLogger::stream(int channel)
{
    return MultiLogger::logStream(channel);
}

} // namespace KcCT
