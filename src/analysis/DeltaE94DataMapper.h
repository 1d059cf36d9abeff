#pragma once

#include "analysis/AbstractDeltaEDataMapper.h"

// CIE 1994 with kL = kC = kH = 1; the first patch (data set A) is the reference.
class DeltaE94DataMapper : public AbstractDeltaEDataMapper
{
public:
    using AbstractDeltaEDataMapper::AbstractDeltaEDataMapper;

protected:
    bool difference(const QVector<double>& a, const QVector<double>& b, double& out) override;
    QString logPrefix() const override { return QStringLiteral("DeltaE94DataMapper::result(row=%1): "); }
};
