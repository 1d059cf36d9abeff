#pragma once

#include <QString>

// The CxF text embedded in a display profile. The engine's display-profile
// object carries the readings themselves; the measurement-file writer that
// would describe them in CxF is not part of this build.
inline QString displayMeasurementCxf()
{
    return QStringLiteral("<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"/>");
}
