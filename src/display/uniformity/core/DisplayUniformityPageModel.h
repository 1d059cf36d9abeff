#pragma once

#include "display/uniformity/core/UniformityScreenGrid.h"
#include "records/display/qa/DisplayUniformityInfo.h"

#include <QObject>
#include <QString>
#include <QVector>

class DisplayMeasurementInfo;
struct _KcColor;

// The full-screen uniformity page's model: the grid of the shared uniformity record, the record cell
// of a screen cell, the storing of a measured cell (with its colour temperatures and a log line per
// grey level), and, after the pass at the end of display profiling, the hand-over of the primaries
// and the grid to the current display's controller for the correction.
class DisplayUniformityPageModel : public QObject
{
    Q_OBJECT

public:
    DisplayUniformityPageModel(DisplayUniformityInfo* record, DisplayMeasurementInfo* measurements,
                               QObject* parent = nullptr);

    int displayIndex() const { return m_record->displayIndex(); }
    int gridDimension() const { return m_record->gridSize(); }
    const QList<DisplayUniformityInfo::Cell>& cells() const { return m_record->cells(); }
    DisplayUniformityInfo* record() const { return m_record; }

    bool loadCell(const UniformityScreenCell& screenCell, DisplayUniformityInfo::Cell& out) const;
    // Every grey level needs an emissive XYZ or spectral measurement with a colour temperature, and
    // the readings must be a display's; otherwise the record is left as it was.
    bool storeCellMeasurements(DisplayUniformityInfo::Cell& cell);
    // Why the last cell was not stored, for the user; empty when nothing is to be said.
    QString refusal() const { return m_refusal; }
    bool uniformityGridSize(int& rows, int& columns) const;

public slots:
    bool applyUniformityCorrection();

signals:
    void sgUniformityComplete(bool status);

private:
    void logCell(const DisplayUniformityInfo::Cell& cell) const;
    void gridMeasurements(QVector<_KcColor*>& targets, QVector<_KcColor*>& measured) const;
    void primaryMeasurements(QVector<_KcColor*>& targets, QVector<_KcColor*>& measured) const;
    void correct();

    DisplayUniformityInfo* m_record;
    DisplayMeasurementInfo* m_measurements;
    QString m_refusal;
};
