#include "analysis/ThresholdProxyModel.h"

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
    return m_keepAbove ? v >= m_threshold : v < m_threshold;
}
