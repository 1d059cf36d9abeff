#pragma once

#include "display/uniformity/core/UniformityValueKind.h"
#include "records/display/qa/DisplayUniformityInfo.h"

#include <QMap>
#include <QObject>
#include <QString>

// The result of one cell of a uniformity grid: its readings, its differences to the reference
// values it is given, the labelled text lines of the asked value kinds and its look (neutral, or
// pass or fail on the last difference computed). It lives for one build of the grid.
class GridWidgetItem : public QObject
{
public:
    explicit GridWidgetItem(const DisplayUniformityInfo::Cell* cell);

    void setLuminanceThreshold(int percent) { m_luminanceThreshold = percent; }
    void setKelvinThreshold(int kelvin) { m_kelvinThreshold = kelvin; }
    void setUVThreshold(double threshold) { m_uvThreshold = threshold; }
    void setReference(bool reference) { m_reference = reference; }
    void setReferenceLuminance(int luminance);
    void setReferenceColorTemperature(double kelvin);
    void setReferenceUV(double u, double v);

    bool luminance(int greyLevel, int& out) const;
    bool colorTemperature(int greyLevel, double& out) const;
    bool uv(int greyLevel, double& u, double& v) const;
    // Without the reference value to compare with (or a reference luminance of 0) a difference
    // cannot be computed.
    bool luminanceDeltaPercent(int greyLevel, double& out) const;
    bool kelvinDelta(int greyLevel, double& out) const;
    bool uvDelta(int greyLevel, double& out) const;

    // Label to value, ordered by label; a later line with the same label replaces the earlier.
    void resultLines(const UniformityValueKinds& kinds, int greyLevel, QMap<QString, QString>& lines);
    const QString& styleSheet() const { return m_styleSheet; }

private:
    void addResultLine(UniformityValueKind kind, int greyLevel, QMap<QString, QString>& lines);
    // The difference line of the kind: blank in the reference cell, the value elsewhere; the look
    // follows the difference whenever it can be computed.
    void addDeltaLine(const QString& label, bool computed, bool failed, const QString& value,
                      QMap<QString, QString>& lines);

    const DisplayUniformityInfo::Cell* m_cell;
    QString m_styleSheet;
    int m_kelvinThreshold = -1;
    int m_luminanceThreshold = -1;
    double m_uvThreshold = -1.0;
    bool m_reference = false;
    int m_referenceLuminance = 0;
    double m_referenceU = 0.0;
    double m_referenceV = 0.0;
    double m_referenceColorTemperature = 0.0;
    bool m_hasReferenceLuminance = false;
    bool m_hasReferenceColorTemperature = false;
    bool m_hasReferenceUV = false;
};
