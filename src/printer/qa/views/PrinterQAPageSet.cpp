/*
 * Makes the print QA pages and wires them to the models they share. Each maker fetches the
 * settings model through qaModel(), which joins it to the wedge sources before the page's own
 * connections are made. Qt calls the slots of a signal in the order of their connection, so a
 * page's slot can already read the new wedge from the model. A maker returns null when something
 * it needs is missing, so the result must be checked.
 */
#include "printer/qa/views/PrinterQAPageSet.h"

#include "assets/AssetsModel.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/qa/pages/PrinterQAModels.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "printer/qa/views/ControlWedgeView.h"
#include "printer/qa/views/PatchWedgeView.h"
#include "printer/qa/views/ReferenceQASettingsView.h"
#include "printer/tavikpages/TavikChartPageSet.h"
#include "workflow/ModelFactory.h"

#include <QPointer>
#include <QVariant>

namespace {

TestChartModel* sharedChartModel()
{
    // The chart model comes from the Tavik page set; without an instance of that set neither wedge
    // page can be made.
    TavikChartPageSet* set = TavikChartPageSet::instance();
    return set ? set->chartModel() : nullptr;
}

MeasurementModel* measuringModel(ModelFactory* models)
{
    // The cast also gives null when the factory's model is of another class, and the callers then
    // leave out the measuring connections.
    return models ? qobject_cast<MeasurementModel*>(models->measurementModel()) : nullptr;
}

// The model, its dropped and measured wedges connected once, before any page hears them.
ReferenceQASettingsModel* qaModel(ModelFactory* models)
{
    ReferenceQASettingsModel* model = PrinterQAModels::referenceSettings(models);
    // The mark is a dynamic property of the model itself, so it lasts as long as the model and a
    // new one is joined afresh. An unset property reads as false. Without the mark each page made
    // would add the connections again, and one drop would be handled several times.
    if (!model || model->property("wedgeSourcesJoined").toBool())
        return model;
    if (TestChartModel* chart = sharedChartModel())
        QObject::connect(chart, &TestChartModel::sgControlWedgeLayoutDropped, model,
                         &ReferenceQASettingsModel::onControlWedgeMeasurementDropped);
    if (MeasurementModel* measuring = measuringModel(models))
        QObject::connect(measuring, &MeasurementModel::sgControlWedgeMeasurementDropped, model,
                         &ReferenceQASettingsModel::onControlWedgeMeasurementDropped);
    // The two callbacks go to a static setter and may outlive the model. QPointer turns null once
    // the model is deleted; reading then gives -1 and writing does nothing.
    const QPointer<ReferenceQASettingsModel> held(model);
    MeasurementModel::setQAReferenceLinks(
        [held] { return held ? held->referenceChartInfo().selectedMeasurementCondition() : -1; },
        [held](int condition) {
            if (held)
                held->referenceChartInfo().setSelectedMeasurementCondition(condition);
        });
    model->setProperty("wedgeSourcesJoined", true);
    return model;
}

} // namespace

QWidget* PrinterQAPageSet::makeWedgePage(QWidget* parent, ModelFactory* models)
{
    ReferenceQASettingsModel* model = qaModel(models);
    TestChartModel* chart = sharedChartModel();
    if (!model || !chart)
        return nullptr;
    auto* page = new PatchWedgeView(model, chart, parent);
    QObject::connect(model, &ReferenceQASettingsModel::sgUpdateView, page, &PatchWedgeView::onUpdateView);
    // A dropped layout selects its wedge on the page, while a measured wedge, joined below,
    // refreshes the view.
    QObject::connect(chart, &TestChartModel::sgControlWedgeLayoutDropped, page,
                     &PatchWedgeView::onControlWedgeDropped);
    if (MeasurementModel* measuring = measuringModel(models))
        QObject::connect(measuring, &MeasurementModel::sgControlWedgeMeasurementDropped, page,
                         &PatchWedgeView::onControlWedgeMeasurementDropped);
    return page;
}

QWidget* PrinterQAPageSet::makeWedgeChartPage(QWidget* parent, ModelFactory* models)
{
    ReferenceQASettingsModel* model = qaModel(models);
    TestChartModel* chart = sharedChartModel();
    if (!model || !chart)
        return nullptr;
    // No connection is added here, because the view asks the QA model for the wedge type when it
    // draws.
    return new ControlWedgeView(chart, model, parent);
}

QWidget* PrinterQAPageSet::makeReferencePage(QWidget* parent, ModelFactory* models)
{
    ReferenceQASettingsModel* model = qaModel(models);
    if (!model)
        return nullptr;
    auto* assets = new AssetsModel(models->cxfWrapper());
    auto* page = new ReferenceQASettingsView(model, assets, parent);
    // The page's constructor needs the assets model, so that model is created first without a
    // parent. Giving it to the page afterwards lets it be deleted together with the page.
    assets->setParent(page);
    QObject::connect(model, &ReferenceQASettingsModel::sgReferenceChartNameChanged, page,
                     &ReferenceQASettingsView::onReferenceChartNameChanged);
    // The model's own step changes reach the step bar with the page's.
    QObject::connect(model, &ReferenceQASettingsModel::sgWorkflowStepSetGreen, page,
                     &ReferenceQASettingsView::sgWorkflowStepSetGreen);
    return page;
}
