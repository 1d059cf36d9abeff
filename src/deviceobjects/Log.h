#pragma once

#include "CorvaneDevice.h"

#include <cstdarg>
#include <cstdio>

namespace CorvaneDevice {

// The object layer's diagnostics, written through the device library's log at its own level.
class Log
{
public:
    static Log& instance()
    {
        static Log* log = new Log;
        return *log;
    }

    void log(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        char buffer[2048];
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(buffer, sizeof buffer, format, arguments);
        va_end(arguments);
        KcLogWithLevel(KcLogGetLevel(), "%s", buffer);
    }

private:
    Log() = default;
};

} // namespace CorvaneDevice
