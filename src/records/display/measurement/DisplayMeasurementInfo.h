#pragma once

#include "colour/MeasuredColorValue.h"
#include "colour/Patch.h"

#include <QList>
#include <QMap>
#include <QVector>

// The one record of a display characterisation: target patches per
// measurement kind with their emissive measurements, the flare readings and
// the uniformity patches. The record owns everything it holds, the flare
// readings included: callers hand in values and it keeps its own copies.
class DisplayMeasurementInfo
{
public:
    // Measurement kinds, the keys of the patch map.
    enum Kind
    {
        DefaultSet = 0,
        IterativeSet = 1,
        SpotColours = 2,
        ImagePatches = 3
    };

    DisplayMeasurementInfo();
    DisplayMeasurementInfo(const DisplayMeasurementInfo&) = delete;
    DisplayMeasurementInfo& operator=(const DisplayMeasurementInfo&) = delete;
    virtual ~DisplayMeasurementInfo();

    QList<KcCT::Patch>& getDisplayMeasurements(int kind);
    void addDisplayMeasurement(int kind, const QList<KcCT::Patch>& patches);
    void allDisplayMeasurements(QList<KcCT::Patch>& out) const;
    // Copies the emissive measurement of each measured patch onto the stored
    // patch at the same position. Every position is checked first, so a list
    // that does not fit leaves the stored patches as they were.
    bool setDisplayMeasurements(int kind, const QList<KcCT::Patch>& measured);
    void clearMeasurements(int kind);
    void clearAllMeasurements();
    void deleteAllMeasurements();
    bool hasCompleteMeasurements(int kind) const;
    bool hasMeasurements() const;

    const QVector<KcCT::MeasuredColorValue*>& flareMeasurements() const { return m_flareMeasurements; }
    // Replaces the flare readings with copies of the given ones.
    void setFlareMeasurements(const QVector<KcCT::MeasuredColorValue*>& measurements);

    const QList<KcCT::Patch>& uniformityPatches() const { return m_uniformityPatches; }
    bool setUniformityPatches(const QList<KcCT::Patch>& patches);

private:
    void deleteFlareMeasurements();

    QMap<int, QList<KcCT::Patch>> m_measurements;
    QVector<KcCT::MeasuredColorValue*> m_flareMeasurements;
    QList<KcCT::Patch> m_uniformityPatches;
};
