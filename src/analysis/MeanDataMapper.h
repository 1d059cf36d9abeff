#pragma once

#include "analysis/DetailDataMapper.h"

// The mean of one column over the rows of a model. Missing cells take no part.
class MeanDataMapper : public DetailDataMapper
{
public:
    MeanDataMapper() : DetailDataMapper(true, 1) {}
    double statistic(QAbstractItemModel* model, int column, void* unused) override;
    // The column's values that are not missing, in row order.
    static QVector<double> columnValues(QAbstractItemModel* model, int column);
};
