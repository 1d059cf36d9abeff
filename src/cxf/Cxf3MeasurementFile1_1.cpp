#include "cxf/Cxf3MeasurementFile1_1.h"

Cxf3MeasurementFile1_1::Cxf3MeasurementFile1_1(LogStream* log) : Cxf3MeasurementFile(log) {}

bool Cxf3MeasurementFile1_1::conditionObjectTypeName(int condition, const QString& baseName,
                                                     QString& name) const
{
    switch (condition) {
    case 0:
    case 1:
    case 2:
        name = QStringLiteral("M%1_%2").arg(condition).arg(baseName);
        return true;
    case 3:
        name = QStringLiteral("Custom_%2").arg(baseName);
        return true;
    case 4:
        name = QStringLiteral("Ambient_%2").arg(baseName);
        return true;
    default:
        return false;
    }
}
