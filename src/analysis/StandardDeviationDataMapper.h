#pragma once

#include "analysis/DetailDataMapper.h"

// The population standard deviation of one column around a mean given beforehand. Missing cells
// take no part.
class StandardDeviationDataMapper : public DetailDataMapper
{
public:
    StandardDeviationDataMapper() : DetailDataMapper(true, 1) {}
    void setMean(double mean) { m_mean = mean; }
    double statistic(QAbstractItemModel* model, int column, void* unused) override;

private:
    double m_mean = 0.0;
};
