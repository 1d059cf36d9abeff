#pragma once

#include <QMap>

class MeasurementModel;
class MeasurementViewBase;

// The measuring views by the instrument kind a chart was made for, made once and kept for the
// host's lifetime: the spectrophotometer's two generations (0, 1), the chart table's (2 and its
// compatibility mode 4, and 3), the strip reader's four models (5 to 8). Kinds that share an instrument
// family share one view; the two dial instruments (the ColorTavik unit, 10, and the product's own, 11) each
// have their own. A second-generation chart falls back to the first generation's view when the connected
// instrument cannot read it with its UV light.
class MeasurementViewRegistry
{
public:
    explicit MeasurementViewRegistry(MeasurementModel* model);
    MeasurementViewRegistry(const MeasurementViewRegistry&) = delete;
    MeasurementViewRegistry& operator=(const MeasurementViewRegistry&) = delete;

    // The view for the instrument of the model's chart; null for a kind without a view.
    MeasurementViewBase* currentView(MeasurementModel* model) const;
    MeasurementViewBase* view(int kind) const { return m_views.value(kind); }
    QList<MeasurementViewBase*> views() const;

private:
    QMap<int, MeasurementViewBase*> m_views;
};
