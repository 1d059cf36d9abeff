#pragma once

#include <QSet>
#include <QSortFilterProxyModel>

// Hides the source rows of a fixed set of row numbers.
class IndexMaskProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit IndexMaskProxyModel(const QSet<int>& excludedRows) : m_excludedRows(excludedRows) {}

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override
    {
        return !m_excludedRows.contains(sourceRow);
    }

private:
    const QSet<int> m_excludedRows;
};
