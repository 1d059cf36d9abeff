/*
 * Gives the shared delta E mapper the CIE 1976 formula.
 */
#pragma once

#include "analysis/AbstractDeltaEDataMapper.h"

// CIE 1976 delta E*ab.
class DeltaE76DataMapper : public AbstractDeltaEDataMapper
{
public:
    using AbstractDeltaEDataMapper::AbstractDeltaEDataMapper;

protected:
    bool difference(const QVector<double>& a, const QVector<double>& b, double& out) override;
    // Messages of this mapper appear in the log under DeltaEABDataMapper, not under the class
    // name.
    QString logPrefix() const override { return QStringLiteral("DeltaEABDataMapper::result(row=%1): "); }
    bool sizesItself() const override { return true; }
};
