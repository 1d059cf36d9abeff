/*
 * Splits rows by column 2 at a threshold that the setters store before refiltering. cutAt() counts
 * just the rows the current threshold lets through, so an earlier threshold changes its result.
 */
#include "analysis/ThresholdProxyModel.h"

#include <cmath>

ThresholdProxyModel::Cut ThresholdProxyModel::cutAt(double fraction)
{
    sort(2, Qt::AscendingOrder);
    Cut cut;
    cut.rows = rowCount();
    // With 25 rows and fraction 0.9, 22.5 + 0.5 gives position 23; fraction 1 gives 25, past the
    // last row.
    cut.position = int(std::floor(fraction * cut.rows + 0.5));
    if (cut.position < cut.rows)
        cut.value = data(index(cut.position, 2)).toDouble();
    return cut;
}

void ThresholdProxyModel::resetThreshold()
{
    m_threshold = 0.0;
    m_keepAbove = true;
    invalidateFilter();
}

void ThresholdProxyModel::setThresholdAbove(double threshold)
{
    m_threshold = threshold;
    m_keepAbove = true;
    invalidateFilter();
}

void ThresholdProxyModel::setThresholdBelow(double threshold)
{
    m_threshold = threshold;
    m_keepAbove = false;
    invalidateFilter();
}

bool ThresholdProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const double v =
        sourceModel()->data(sourceModel()->index(sourceRow, 2, sourceParent), Qt::DisplayRole).toDouble();
    // A threshold of 5 counts 4.9999995 as at or above it, and 4.99 as below.
    const bool atOrAbove = v > m_threshold - sameDifference;
    return m_keepAbove ? atOrAbove : !atOrAbove;
}
