#pragma once

#include <QMap>
#include <QSortFilterProxyModel>
#include <QVector>

// Keeps the rows whose target colour in one colour space is one of a given set of colours.
class TargetSetProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TargetSetProxyModel(int colorSpace);
    // Four coordinates; false, logged, for a colour space of another coordinate count.
    virtual bool addColorValue(double c0, double c1, double c2, double c3);
    virtual bool addTargetCoordinates(const QVector<double>& coordinates);
    // Each coordinate times 100, truncated, followed by a space.
    static QString makeTargetKey(const QVector<double>& coordinates);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QMap<QString, bool> m_targetKeys;
    int m_colorSpace;
    int m_coordinateCount;
};
