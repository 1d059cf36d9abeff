/*
 * Builds location strings and cuts them down to their last path component.
 */
#include "logging/LogLocation.h"

QString LogLocation::make(const char* file, int line)
{
    return QString::fromUtf8(file) + QLatin1Char(':') + QString::number(line);
}

QString LogLocation::fileNamePart(const QString& location)
{
    // lastIndexOf gives -1 for a missing separator, so a location without any is returned whole
    // from position 0.
    const int separator =
        qMax(location.lastIndexOf(QLatin1Char('/')), location.lastIndexOf(QLatin1Char('\\')));
    return location.mid(separator + 1);
}
