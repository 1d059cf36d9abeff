/*
 * Registers the print QA record type with the page-model factory and builds the settings model on
 * demand, wiring it to the chart, record, measurement model and chart wrapper that the same
 * factory supplies.
 */
#include "printer/qa/pages/PrinterQAModels.h"

#include "engine/TestChartWrapper.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "workflow/ModelFactory.h"

#include <QPointer>

void PrinterQAModels::registerModels()
{
    ModelFactory::registerRecord(ModelFactory::Record::PrintQA, [] { return new PrinterQAInfo; });
}

ReferenceQASettingsModel* PrinterQAModels::referenceSettings(ModelFactory* models)
{
    // A QPointer turns null when the factory deletes its child model, so the next call builds a
    // new one instead of returning a dangling pointer. While the model lives, it is returned
    // whatever factory is passed.
    static QPointer<ReferenceQASettingsModel> model;
    if (model || !models)
        return model;
    auto* chart = qobject_cast<TestChartInfo*>(models->record(ModelFactory::Record::ChartDefinition));
    auto* record = dynamic_cast<PrinterQAInfo*>(models->record(ModelFactory::Record::PrintQA));
    if (!chart || !record)
        return nullptr;
    model = new ReferenceQASettingsModel(chart, record, models);
    model->setObjectName(QStringLiteral("ReferenceQASettingsModel"));
    model->setMeasurementModel(qobject_cast<MeasurementModel*>(models->measurementModel()));
    model->setChartWrapper(qobject_cast<TestChartWrapper*>(models->chartWrapper()));
    return model;
}
