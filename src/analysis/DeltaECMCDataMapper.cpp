/*
 * Computes the CMC difference through the QuarzelSDKWrapper singleton, a being the reference.
 */
#include "analysis/DeltaECMCDataMapper.h"

#include "engine/QuarzelSDKWrapper.h"

bool DeltaECMCDataMapper::difference(const QVector<double>& a, const QVector<double>& b, double& out)
{
    return QuarzelSDKWrapper::instance()->calculateDeltaECMC(a, b, 1.0, 1.0, out);
}
