/*
 * Takes the root of the mean squared distance from the mean given to setMean, which has to be set
 * first.
 */
#include "analysis/StandardDeviationDataMapper.h"

#include "analysis/MeanDataMapper.h"

#include <cmath>

double StandardDeviationDataMapper::statistic(QAbstractItemModel* model, int column, void*)
{
    const QVector<double> values = MeanDataMapper::columnValues(model, column);
    if (values.isEmpty())
        return 0.0;
    double sum = 0.0;
    for (double v : values)
        sum += (v - m_mean) * (v - m_mean);
    // Divides by n, not n - 1: values 1 and 3 around mean 2 give sqrt(2 / 2) = 1.
    return std::sqrt(sum / values.size());
}
