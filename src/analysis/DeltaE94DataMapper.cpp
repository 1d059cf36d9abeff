/*
 * Computes the CIE 1994 difference through the QuarzelSDKWrapper singleton, a being the reference.
 */
#include "analysis/DeltaE94DataMapper.h"

#include "engine/QuarzelSDKWrapper.h"

bool DeltaE94DataMapper::difference(const QVector<double>& a, const QVector<double>& b, double& out)
{
    return QuarzelSDKWrapper::instance()->calculateDeltaE94(a, b, 1.0, 1.0, 1.0, out);
}
