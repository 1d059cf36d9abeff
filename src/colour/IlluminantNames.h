#pragma once

#include <QMap>
#include <QString>

namespace KcCT {

// The engine's standard-illuminant numbers with the short names its spectral
// conversion takes ("D50", "D65", "A" ...), plain text.
QMap<int, QString> illuminantShortNames();
// The same numbers with their translated full names ("CIE Illuminant D50" ...).
QMap<int, QString> standardIlluminantNames();

} // namespace KcCT
