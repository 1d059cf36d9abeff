#pragma once

#include <QSortFilterProxyModel>

// Keeps the rows whose colour difference (column 2) is at or above a threshold, or strictly below it.
// Differences closer than `sameDifference` are one difference: the same offset measured on two patches
// of different lightness comes out of the subtraction with rounding errors of its own, and it must
// fall on one side of a threshold equal to it, whichever patches the chart holds.
class ThresholdProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    static constexpr double sameDifference = 1e-6;

    // The cut between the lowest part of the rows and the highest: with the rows sorted by their
    // difference, ascending, `position` = the fraction of the rows rounded half up, and `value` the
    // difference of the row at that position (0 when it is past the last row).
    struct Cut
    {
        int rows = 0;
        int position = 0;
        double value = 0.0;
    };
    // Sorts the rows it keeps by their difference and finds the cut at that fraction of them.
    Cut cutAt(double fraction);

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
