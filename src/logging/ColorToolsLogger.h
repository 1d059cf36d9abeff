#pragma once

#include "logging/MultiLogger.h"

namespace KcCT {

// The registry as the colour-value code reaches it: its first instance
// registers channels 0 to 3, each named "ColorTools".
class ColorToolsLogger : public MultiLogger
{
public:
    ~ColorToolsLogger() override;

    // Null when the registry object in use is not a ColorToolsLogger, or when
    // one of the four channels was taken by someone else first.
    static ColorToolsLogger* instance();
    static LogStream* stream(int channel);

private:
    ColorToolsLogger() = default;
};

} // namespace KcCT
