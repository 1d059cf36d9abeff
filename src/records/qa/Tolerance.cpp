/*
 * Links a statistic's row filters into one proxy chain and judges its value against its limit.
 * Filters run in the order they were added; addFilter just stores a proxy, which joins the chain
 * at the next setSourceModel call.
 */
#include "records/qa/Tolerance.h"

#include <QSortFilterProxyModel>

Tolerance::Tolerance(const QString& name) : m_name(name) {}

Tolerance::Tolerance(const QString& name, double tolerance)
    : m_name(name), m_tolerance(tolerance), m_hasTolerance(true)
{
}

Tolerance::~Tolerance()
{
    // The last proxy reads the one before it, so take the chain down from its end.
    while (!m_filters.isEmpty())
        delete m_filters.takeLast();
}

QString Tolerance::getLabel() const
{
    return m_description.isEmpty() ? m_name : m_description;
}

bool Tolerance::isPassed() const
{
    // A value equal to the limit passes.
    return m_tolerance >= m_value;
}

void Tolerance::addFilter(QSortFilterProxyModel* filter)
{
    if (filter)
        m_filters.append(filter);
}

void Tolerance::removeLastFilter()
{
    if (!m_filters.isEmpty())
        m_filters.removeLast();
}

void Tolerance::setSourceModel(QAbstractItemModel* model)
{
    QAbstractItemModel* current = model;
    for (QSortFilterProxyModel* filter : qAsConst(m_filters)) {
        filter->setSourceModel(current);
        current = filter;
    }
    // With filters A and B the rows pass from the model to A to B; without filters this is the
    // model itself.
    m_filteredModel = current;
}

QAbstractItemModel* Tolerance::getFilteredModel() const
{
    return m_filters.isEmpty() ? m_filteredModel : m_filters.last();
}
