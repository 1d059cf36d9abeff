/*
 * Gives one fixed matrix name and reads neither argument.
 */
#include "devices/RGPhosphorMatrixSelector.h"

QString RGPhosphorMatrixSelector::matrixName(const DeviceProfileRecord&, const QString&) const
{
    return QStringLiteral("Generic Type 18");
}
