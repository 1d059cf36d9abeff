/*
 * Plugs the CIEDE2000 formula into the shared delta E mapper, adding only the formula call and a
 * log prefix to the base.
 */
#pragma once

#include "analysis/AbstractDeltaEDataMapper.h"

// CIEDE2000 with kL = kC = kH = 1.
class DeltaE2000DataMapper : public AbstractDeltaEDataMapper
{
public:
    using AbstractDeltaEDataMapper::AbstractDeltaEDataMapper;

protected:
    bool difference(const QVector<double>& a, const QVector<double>& b, double& out) override;
    QString logPrefix() const override { return QStringLiteral("DeltaE2000DataMapper::result(row=%1): "); }
};
