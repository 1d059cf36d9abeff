/*
 * Serializes the measurement to text in memory first; if that fails, it returns before any writing
 * starts.
 */
#include "cxf/AmbientMeasurementFile.h"

#include "cxf/CxfWrapper.h"

bool saveAmbientMeasurementToCxfFile(const KcCT::MeasuredColorValue& measurement, const QString& path)
{
    QString text;
    if (!CxfWrapper::instance()->serializeAmbientMeasurementToCxf(measurement, text)) {
        return false;
    }
    return CxfWrapper::writeCxfFile(path, text);
}
