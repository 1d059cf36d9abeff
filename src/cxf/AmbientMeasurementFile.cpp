#include "cxf/AmbientMeasurementFile.h"

#include "cxf/CxfWrapper.h"

#include <QSaveFile>

bool saveAmbientMeasurementToCxfFile(const KcCT::MeasuredColorValue& measurement, const QString& path)
{
    QString text;
    if (!CxfWrapper::instance()->serializeAmbientMeasurementToCxf(measurement, text)) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size() && file.commit();
}
