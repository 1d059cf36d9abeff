/*
 * Computes the CIEDE2000 difference through the QuarzelSDKWrapper singleton, which also reports
 * success or failure.
 */
#include "analysis/DeltaE2000DataMapper.h"

#include "engine/QuarzelSDKWrapper.h"

bool DeltaE2000DataMapper::difference(const QVector<double>& a, const QVector<double>& b, double& out)
{
    return QuarzelSDKWrapper::instance()->calculateDeltaE2000(a, b, 1.0, 1.0, 1.0, out);
}
