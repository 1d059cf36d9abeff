#pragma once

#include <QMap>
#include <QSortFilterProxyModel>
#include <QVector>

// Keeps the rows whose first target colour is a CMYK colour of a patch list read from a text file.
// The two lists differ in how a line is split and where the C, M, Y, K fields sit.
class CmykListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    bool loadPatchSet(const QString& path);
    // "c%1m%2y%3k%4", each coordinate times 100, truncated.
    static QString makeCmykKey(const QVector<double>& coordinates);
    int keyCount() const { return m_patchKeys.size(); }

protected:
    CmykListProxyModel(const QString& className, QChar separator, int firstField);
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_className;
    QChar m_separator;
    int m_firstField;
    QMap<QString, bool> m_patchKeys;
};
