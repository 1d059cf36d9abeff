#include "analysis/DataComparePages.h"

#include "analysis/DataAnalysisModel.h"
#include "analysis/DataSetView.h"
#include "printer/charts/TestChartInfo.h"
#include "printer/qa/PrinterQAInfo.h"
#include "workflow/ModelFactory.h"

#include <QPointer>

namespace {

QPointer<DataAnalysisModel>& compareModel()
{
    static QPointer<DataAnalysisModel> model;
    return model;
}

} // namespace

DataAnalysisModel* DataComparePages::model()
{
    return compareModel();
}

QWidget* DataComparePages::makeDataSetPage(DataSetType set, QWidget* parent, ModelFactory* models)
{
    const bool first = !compareModel();
    if (first) {
        auto* chart =
            models ? qobject_cast<TestChartInfo*>(models->record(ModelFactory::Record::ChartDefinition))
                   : nullptr;
        auto* qa =
            models ? dynamic_cast<PrinterQAInfo*>(models->record(ModelFactory::Record::PrintQA)) : nullptr;
        compareModel() = new DataAnalysisModel(chart, qa, nullptr);
        compareModel()->setObjectName(QStringLiteral("DataCompareModel"));
    }
    auto* page = new DataSetView(compareModel(), set, parent);
    if (first)
        compareModel()->setParent(page);
    return page;
}
