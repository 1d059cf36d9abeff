#pragma once

#include "records/display/qa/DisplayUniformityInfo.h"

#include <QObject>

// The results page's model over the shared uniformity record: its cells, grid and names, and the
// per-cell readings the 3-D view plots. It reads the record afresh every time and never changes it.
class DisplayUniformityResultsModel : public QObject
{
    Q_OBJECT

public:
    explicit DisplayUniformityResultsModel(DisplayUniformityInfo* record, QObject* parent = nullptr);

    const QList<DisplayUniformityInfo::Cell>& cells() const { return m_record->cells(); }
    QList<DisplayUniformityInfo::Cell>& cells() { return m_record->cells(); }
    int gridDimension() const { return m_record->gridSize(); }
    QString displayName() const { return m_record->displayName(); }
    QString shownName() const { return m_record->shownName(); }
    DisplayUniformityInfo* record() const { return m_record; }

    // A cell or grey level without a measurement gives false and 0 without a log line; a
    // measurement without the needed value is logged.
    bool luminance(int cell, int greyLevel, double& out) const;
    bool colorTemperature(int cell, int greyLevel, double& out) const;
    bool uvDistanceToReference(int cell, int greyLevel, double& out) const;

signals:
    void sgUpdateView();

private:
    const KcCT::MeasuredColorValue* cellMeasurement(int cell, int greyLevel) const;
    bool cellUV(int cell, int greyLevel, double& u, double& v, const char* failure) const;

    DisplayUniformityInfo* m_record;
};
