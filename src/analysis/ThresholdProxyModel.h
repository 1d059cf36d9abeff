#pragma once

#include <QSortFilterProxyModel>

// Keeps the rows whose colour difference (column 2) is at or above a threshold, or strictly below it.
class ThresholdProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    ThresholdProxyModel() = default;
    void resetThreshold();
    void setThresholdAbove(double threshold);
    void setThresholdBelow(double threshold);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    double m_threshold = 0.0;
    bool m_keepAbove = true;
};
