#pragma once

#include "analysis/AbstractDeltaEDataMapper.h"

// CMC l:c at 1:1; the first patch (data set A) is the reference.
class DeltaECMCDataMapper : public AbstractDeltaEDataMapper
{
public:
    using AbstractDeltaEDataMapper::AbstractDeltaEDataMapper;

protected:
    bool difference(const QVector<double>& a, const QVector<double>& b, double& out) override;
    QString logPrefix() const override { return QStringLiteral("DeltaECMCDataMapper::result(row=%1): "); }
};
