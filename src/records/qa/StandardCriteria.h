#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class Tolerance;

// The named set of statistics of one quality standard, by tolerance id. The
// set owns its tolerances.
class StandardCriteria : public QObject
{
public:
    StandardCriteria() = default;
    ~StandardCriteria() override;

    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    void addTolerance(int id, Tolerance* tolerance);
    Tolerance* getTolerance(int id) const;
    // An id the set does not hold is logged and changes nothing.
    void setTolerance(int id, double tolerance);
    QList<int> toleranceIds() const { return m_tolerances.keys(); }

private:
    QString m_name;
    QMap<int, Tolerance*> m_tolerances;
};
