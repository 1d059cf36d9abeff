#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAbstractItemModel;
class QSortFilterProxyModel;

// One statistic of a quality standard: a label, an optional limit, the
// computed value and the chain of row filters that selects the patches it is
// computed over. The tolerance owns the proxies of its chain.
class Tolerance : public QObject
{
public:
    explicit Tolerance(const QString& name);
    Tolerance(const QString& name, double tolerance);
    ~Tolerance() override;

    const QString& getName() const { return m_name; }
    void setDescription(const QString& description) { m_description = description; }
    QString getLabel() const;

    double getTolerance() const { return m_tolerance; }
    // A tolerance made without a limit keeps it that way: writing a limit does
    // not make it apply.
    void setTolerance(double tolerance) { m_tolerance = tolerance; }
    bool hasTolerance() const { return m_hasTolerance; }
    double getValue() const { return m_value; }
    void setValue(double value) { m_value = value; }

    // Whether the value lies within the limit; callers ask hasTolerance() first.
    virtual bool isPassed() const;

    void addFilter(QSortFilterProxyModel* filter);
    // Hands the last proxy back to the caller, who then owns it.
    void removeLastFilter();
    void setSourceModel(QAbstractItemModel* model);
    QAbstractItemModel* getFilteredModel() const;

private:
    QString m_name;
    QString m_description;
    double m_tolerance = 0.0;
    bool m_hasTolerance = false;
    double m_value = 0.0;
    QList<QSortFilterProxyModel*> m_filters;
    QAbstractItemModel* m_filteredModel = nullptr;
};
