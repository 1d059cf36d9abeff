#pragma once

#include <QString>

// The application's version numbers, process-wide: 1.0.0.0 until they are set.
void setApplicationVersion(int major, int minor, int build, int revision);
// "major.minor.build"
QString applicationVersionString();
// "major.minor.build.revision"
QString applicationVersionStringFull();
