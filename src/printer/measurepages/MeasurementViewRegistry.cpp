/*
 * Builds the measuring views up front and picks among them by the chart's instrument kind. Several
 * kinds may point at the same view in m_views. currentView takes the kind from the model, then
 * asks the device controllers whether the connected instrument calls for the first generation's
 * view, so its answer can change with the device state. The registry deletes no view itself;
 * MeasurementWidgetForm's destructor does that through views().
 */
#include "printer/measurepages/MeasurementViewRegistry.h"

#include "devices/DeviceNames.h"
#include "devices/OculanDeviceController.h"
#include "devices/TablixDeviceController.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/TavikMeasurementView.h"
#include "printer/measurepages/oculan/OculanGen2MeasurementView.h"
#include "printer/measurepages/oculan/OculanMeasurementView.h"
#include "printer/measurepages/scandor/NqScandorMeasurementView.h"
#include "printer/measurepages/tablix/TablixGen2MeasurementView.h"
#include "records/charts/TestChartInfo.h"

namespace {

// These numbers are the keys of m_views and are compared with model->measurementDevice(), so they
// have to match the kinds the model reports.
constexpr int kOculan = 0;
constexpr int kOculan2 = 1;
constexpr int kTablix = 2;
constexpr int kTablix2 = 3;
constexpr int kTablixCompatibility = 4;
constexpr int kScandor = 5;
constexpr int kScandor2Xl = 8;
constexpr int kColorTavik = 10;
constexpr int kOwnInstrument = 11;
// A chart made for no instrument is measured as for the second-generation spectrophotometer.
constexpr int kNoInstrumentKind = 1;

// A second-generation instrument on a legacy chart, or one without its UV light, is read by the
// first generation's view.
bool readsOculan2ChartAsFirstGeneration(MeasurementModel* model)
{
    using CorvaneDevice::OculanDeviceController;
    auto* controller = dynamic_cast<OculanDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName(CorvaneDevice::names::kKcDeviceIdentifierOculan));
    // With no controller, or an offline one, the answer is false and the chart keeps the second
    // generation's view.
    return controller && controller->state() != OculanDeviceController::Offline &&
           controller->isSecondGeneration() &&
           (model->chart()->useLegacyTestChart() || !controller->hasUVLed());
}

// A second-generation table's head without its UV light, or a legacy chart, is read as on the first.
bool readsTablix2ChartAsFirstGeneration(MeasurementModel* model)
{
    using CorvaneDevice::TablixDeviceController;
    auto* controller = dynamic_cast<TablixDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName(CorvaneDevice::names::kKcDeviceIdentifierTablix));
    return controller && controller->isSecondGeneration() &&
           (!controller->hasUVLed() || model->chart()->useLegacyTestChart()) &&
           controller->state() != TablixDeviceController::Offline;
}

} // namespace

MeasurementViewRegistry::MeasurementViewRegistry(MeasurementModel* model)
{
    m_views.insert(kOculan, new OculanMeasurementView(model));
    m_views.insert(kOculan2, new OculanGen2MeasurementView(model));
    auto* tablix = new TablixMeasurementView(model);
    m_views.insert(kTablix, tablix);
    m_views.insert(kTablix2, new TablixGen2MeasurementView(model));
    m_views.insert(kTablixCompatibility, tablix);
    auto* scandor = new NqScandorMeasurementView(model);
    // The loop also covers kinds 6 and 7, which have no constant here, and relies on the four
    // numbers being consecutive.
    for (int kind = kScandor; kind <= kScandor2Xl; ++kind)
        m_views.insert(kind, scandor);
    m_views.insert(kColorTavik, new TavikMeasurementView(model));
    m_views.insert(kOwnInstrument, new TavikMeasurementView(model));
}

MeasurementViewBase* MeasurementViewRegistry::currentView(MeasurementModel* model) const
{
    if (!model)
        return nullptr;
    int kind = model->measurementDevice();
    // This has to come before the tests below: kind -1 becomes 1 and can then still drop to 0, for
    // instance with a legacy chart on a connected second-generation instrument.
    if (kind < 0)
        kind = kNoInstrumentKind;
    if (kind == kOculan2 && readsOculan2ChartAsFirstGeneration(model))
        kind = kOculan;
    if (kind == kTablix2 && readsTablix2ChartAsFirstGeneration(model))
        kind = kTablix;
    // A kind that was not inserted, such as 9, gives the null default of QMap::value.
    return m_views.value(kind);
}

QList<MeasurementViewBase*> MeasurementViewRegistry::views() const
{
    QList<MeasurementViewBase*> unique;
    // The 11 mapped kinds hold only 7 different views. The host deletes each view returned here,
    // so a repeated pointer would be deleted twice.
    for (MeasurementViewBase* view : m_views) {
        if (!unique.contains(view))
            unique.append(view);
    }
    return unique;
}
