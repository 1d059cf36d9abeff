/*
 * Averages the displayed values of a model column, so cells of 2, missing and 4 give 3.
 */
#include "analysis/MeanDataMapper.h"

#include <QAbstractItemModel>

#include <numeric>

QVector<double> MeanDataMapper::columnValues(QAbstractItemModel* model, int column)
{
    QVector<double> values;
    const int rows = model ? model->rowCount() : 0;
    values.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        const double v = model->data(model->index(i, column), Qt::DisplayRole).toDouble();
        if (!isMissing(v))
            values.append(v);
    }
    return values;
}

double MeanDataMapper::statistic(QAbstractItemModel* model, int column, void*)
{
    const QVector<double> values = columnValues(model, column);
    // A column without usable values, or a null model, yields 0.0 rather than the missing marker,
    // and no division by zero takes place.
    return values.isEmpty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}
