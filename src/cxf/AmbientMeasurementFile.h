#pragma once

#include <QString>

namespace KcCT {
class MeasuredColorValue;
}

// One measurement of light (a viewing light, an ambient or paper-in-booth
// reading) as a CxF3 file of its own, in UTF-8. The file is written whole or
// not at all: a measurement that cannot be described, or a file that cannot
// be written, leaves whatever was at the path untouched and answers false.
bool saveAmbientMeasurementToCxfFile(const KcCT::MeasuredColorValue& measurement, const QString& path);
