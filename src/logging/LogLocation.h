#pragma once

#include <QString>

// A log location is the source file path, a colon and the line number.
class LogLocation
{
public:
    static QString make(const char* file, int line);
    // The part after the last '/' or '\': the bare file name with its line.
    static QString fileNamePart(const QString& location);
};

// The location of the line that expands it, for Logger::error and LogStream::error.
#define TINTORRA_LOG_LOCATION (LogLocation::make(__FILE__, __LINE__))
