/*
 * Computes the CIE 1976 difference through the QuarzelSDKWrapper singleton, with no weighting
 * factors to pass.
 */
#include "analysis/DeltaE76DataMapper.h"

#include "engine/QuarzelSDKWrapper.h"

bool DeltaE76DataMapper::difference(const QVector<double>& a, const QVector<double>& b, double& out)
{
    return QuarzelSDKWrapper::instance()->calculateDeltaE(a, b, out);
}
