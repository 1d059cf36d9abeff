#pragma once

#include "colour/Color.h"
#include "colour/MeasuredColor.h"
#include "colour/PatchLocation.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace KcCT {

// One colour field of a patch set or chart: its targets (one value per colour
// space), its measurements (one per condition), where it sits and its index in
// the list that made it. Every target and measured value points back to it.
class Patch : public QObject
{
    Q_OBJECT

public:
    Patch();
    Patch(const Patch& other);
    Patch& operator=(const Patch& other);
    ~Patch() override;

    PatchLocation& location() { return m_location; }
    const PatchLocation& location() const { return m_location; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    void resetIndex() { m_index = -1; }

    const Color& targets() const { return m_targets; }
    bool addTargetColor(const ColorValue& value);
    bool addTargetColor(ColorValue* value);
    bool setTargetColor(const ColorValue& value);
    bool targetColor(int colorSpace, ColorValue*& out) const;
    bool firstTargetColor(ColorValue*& out) const;
    bool targetColorAt(unsigned index, ColorValue*& out) const;
    void clearTargets();
    int deviceDependentTargetCount() const;

    const MeasuredColor& measurements() const { return m_measurements; }
    bool addMeasuredColor(MeasuredColorValue* measurement);
    bool addMeasurement(int condition, ColorValue* value);
    bool setMeasuredColorValue(int condition, ColorValue* value);
    bool setMeasuredColors(const MeasuredColor& measurements);
    bool measuredColor(int condition, MeasuredColorValue*& out) const;
    // By position in the list; the int form above looks the condition up.
    bool measuredColor(unsigned index, MeasuredColorValue*& out) const;
    bool findMeasurementWithColorSpaces(const QVector<int>& colorSpaces, MeasuredColorValue*& out) const;
    void clearMeasurements();
    QList<int> measurementConditions() const;
    QString measurementConditionsText() const;

    void updateDisplayRGB();
    void showPatchViewer();

signals:
    void sgShowPatchViewerDialog(int index);

private:
    void copyFrom(const Patch& other);

    Color m_targets;
    MeasuredColor m_measurements;
    PatchLocation m_location;
    int m_index = -1;
};

using PatchList_t = QList<Patch>;

// Condition names joined with "/"; naming style 2 is the short form (M0, Amb ...).
QString conditionsText(const QList<int>& conditions, int namingStyle);
QStringList conditionNames(const QList<int>& conditions, int namingStyle);

} // namespace KcCT
