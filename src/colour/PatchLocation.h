#pragma once

#include "Quarzel.h"

#include <QPointF>
#include <QString>

namespace KcCT {

// Where a patch sits on its chart. Numbers are -1 while unset; a location with
// page, row and column set travels with the engine colours made from the
// patch's values as the user map "Location".
class PatchLocation
{
public:
    PatchLocation() = default;
    explicit PatchLocation(KcColorRef colour);
    PatchLocation& operator=(KcColorRef colour);

    void reset();
    bool read(KcColorRef colour);
    bool addLocation(KcColorRef colour) const;

    int page() const { return m_page; }
    void setPage(int page) { m_page = page; }
    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int column() const { return m_column; }
    void setColumn(int column) { m_column = column; }
    int sampleId() const { return m_sampleId; }
    void setSampleId(int sampleId) { m_sampleId = sampleId; }
    const QString& sampleName() const { return m_sampleName; }
    void setSampleName(const QString& name) { m_sampleName = name; }
    const QPointF& position() const { return m_position; }
    void setPosition(const QPointF& position) { m_position = position; }

private:
    int m_page = -1;
    int m_row = -1;
    int m_column = -1;
    int m_sampleId = -1;
    QString m_sampleName;
    QPointF m_position;
};

} // namespace KcCT
