#include "printer/measurepages/MeasurementViewRegistry.h"

#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/TavikMeasurementView.h"

namespace {

constexpr int kColorTavik = 10;
constexpr int kOwnInstrument = 11;
// A chart made for no instrument is measured as for the second-generation spectrophotometer.
constexpr int kNoInstrumentKind = 1;

} // namespace

MeasurementViewRegistry::MeasurementViewRegistry(MeasurementModel* model)
{
    m_views.insert(kColorTavik, new TavikMeasurementView(model));
    m_views.insert(kOwnInstrument, new TavikMeasurementView(model));
}

MeasurementViewBase* MeasurementViewRegistry::currentView(MeasurementModel* model) const
{
    if (!model)
        return nullptr;
    int kind = model->measurementDevice();
    if (kind < 0)
        kind = kNoInstrumentKind;
    return m_views.value(kind);
}

QList<MeasurementViewBase*> MeasurementViewRegistry::views() const
{
    QList<MeasurementViewBase*> unique;
    for (MeasurementViewBase* view : m_views) {
        if (!unique.contains(view))
            unique.append(view);
    }
    return unique;
}
