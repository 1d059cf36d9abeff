/*
 * Builds the brightener page once and ties its model to the measurement model, so that a chart
 * change on one side reaches the other. The model comes from the factory, through the maker that
 * registerModels() hands over.
 */
#include "printer/obc/OBCPageSet.h"

#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/obc/OBCParametersModel.h"
#include "printer/obc/OBCParametersView.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "workflow/ModelFactory.h"

#include <QPointer>

void OBCPageSet::registerModels()
{
    using F = ModelFactory;
    F::registerModel(F::PageModel::OBCParameters, [](F& f) -> QObject* {
        auto* chart = qobject_cast<TestChartInfo*>(f.record(F::Record::ChartDefinition));
        auto* obc = qobject_cast<OBCInfo*>(f.record(F::Record::OBC));
        auto* wrapper = qobject_cast<TestChartWrapper*>(f.chartWrapper());
        auto* cxf = qobject_cast<CxfWrapper*>(f.cxfWrapper());
        // The CxF wrapper may be null here: the model is still made, and loading from a profile
        // path then fails.
        return chart && obc && wrapper ? new OBCParametersModel(cxf, wrapper, chart, obc) : nullptr;
    });
}

QWidget* OBCPageSet::page(QWidget* parent, ModelFactory* models)
{
    // QPointer turns null when the page is deleted, so the next call builds a new one. While the
    // page lives, the arguments of later calls are ignored.
    static QPointer<OBCParametersView> page;
    if (page)
        return page;
    auto* model = models ? static_cast<OBCParametersModel*>(models->createOBCParametersModel()) : nullptr;
    auto* measurement = models ? qobject_cast<MeasurementModel*>(models->measurementModel()) : nullptr;
    if (!model)
        return nullptr;
    model->setObjectName(QStringLiteral("OBCParametersModel"));
    page = new OBCParametersView(measurement, model, parent);
    // The page owns the model, so both connections below end with it.
    model->setParent(page);
    // The measured chart changes under the brightener step when measurements arrive.
    if (measurement) {
        // The model answers this signal with sgUpdateView() alone; sending
        // sgTestChartInfoUpdated() back would make the two models call each other in a loop.
        QObject::connect(measurement, &MeasurementModel::sgTestChartInfoUpdated, model,
                         &OBCParametersModel::onTestChartInfoUpdated);
        QObject::connect(model, &OBCParametersModel::sgTestChartInfoUpdated, measurement,
                         &MeasurementModel::onTestChartInfoUpdated);
    }
    return page;
}
