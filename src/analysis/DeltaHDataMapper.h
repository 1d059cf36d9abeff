#pragma once

#include "analysis/DeltaE76DataMapper.h"
#include "analysis/DetailDataMapper.h"

#include <memory>

// The hue difference of a row: the square root of dE76² − ΔL² − ΔC², with ΔL and ΔC taken from the
// same L*a*b* values as the CIE 1976 difference. Never negative; missing when a side has no L*a*b*.
class DeltaHDataMapper : public DetailDataMapper
{
public:
    DeltaHDataMapper(bool visible, QAbstractItemModel* model);
    ~DeltaHDataMapper() override;

    void setSize(int n);
    void clearResults();
    double result(int row, QAbstractItemModel* model) override;
    void setDataAnalysisModel(DataAnalysisModel* model) override;
    DataAnalysisModel* dataAnalysisModel() const override;

private:
    std::unique_ptr<DeltaE76DataMapper> m_deltaE;
    QVector<ResultCacheEntry> m_results;
};
