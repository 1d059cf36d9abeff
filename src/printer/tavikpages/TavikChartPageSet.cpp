/*
 * Registers how the chart definition and the two models over it are made, then builds both models
 * once and hands the same pair to the first-chart and the second-chart page. Registration has to
 * come before a set is constructed, because the constructor asks the factory for the chart
 * definition and leaves both models null without it. That outcome decides what later calls give: a
 * page needs both models, a session model needs the chart definition.
 */
#include "printer/tavikpages/TavikChartPageSet.h"

#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/measurement/ChartCheckView.h"
#include "printer/patchsets/TavikPatchSetModel.h"
#include "printer/tavikpages/TavikSessionFiles.h"
#include "printer/tavikpages/TavikTestChartView.h"
#include "records/charts/TestChartInfo.h"
#include "workflow/ModelFactory.h"
#include "workflow/TavikPrinterProfileWorkflowModel.h"

namespace {

// Set by the constructor and cleared by the destructor; it does not own the set.
TavikChartPageSet* s_instance = nullptr;

TestChartInfo* chartOf(ModelFactory& factory)
{
    return qobject_cast<TestChartInfo*>(factory.record(ModelFactory::Record::ChartDefinition));
}

} // namespace

void TavikChartPageSet::registerModels()
{
    using F = ModelFactory;
    F::registerRecord(F::Record::ChartDefinition, []() -> QObject* { return new TestChartInfo(); });
    F::registerModel(F::PageModel::TestChart, [](F& f) -> QObject* {
        return new TestChartModel(qobject_cast<TestChartWrapper*>(f.chartWrapper()),
                                  qobject_cast<CxfWrapper*>(f.cxfWrapper()), chartOf(f));
    });
    F::registerModel(F::PageModel::TavikPatchSet, [](F& f) -> QObject* {
        return new TavikPatchSetModel(qobject_cast<TestChartWrapper*>(f.chartWrapper()),
                                      qobject_cast<CxfWrapper*>(f.cxfWrapper()), chartOf(f));
    });
}

TavikChartPageSet::TavikChartPageSet(ModelFactory* models) : m_models(models)
{
    // Each cast gives null for an object of another type, so each model is checked before it is
    // parented. Once parented, a model is deleted with the set as its QObject child.
    if (chartOf(*models)) {
        m_chartModel = qobject_cast<TestChartModel*>(models->createTestChartModel());
        m_patchSetModel = qobject_cast<TavikPatchSetModel*>(models->createTavikPatchSetModel());
        if (m_chartModel)
            m_chartModel->setParent(this);
        if (m_patchSetModel) {
            m_patchSetModel->setObjectName(QStringLiteral("TavikPatchSetModel"));
            m_patchSetModel->setParent(this);
        }
    }
    s_instance = this;
}

TavikChartPageSet::~TavikChartPageSet()
{
    // Only the set that instance() still names clears the pointer: if B was constructed after A,
    // deleting A leaves B in place.
    if (s_instance == this)
        s_instance = nullptr;
}

TavikChartPageSet* TavikChartPageSet::instance()
{
    return s_instance;
}

QWidget* TavikChartPageSet::makePage(bool secondChart, QWidget* parent)
{
    if (!m_chartModel || !m_patchSetModel)
        return nullptr;
    const eWorkflowStep step =
        secondChart ? eWorkflowStep::SecondChartPrint : eWorkflowStep::EasyModePrinterSelect;
    auto* page = new TavikTestChartView(m_patchSetModel, m_chartModel, toInt(step), false, parent);
    page->setObjectName(secondChart ? QStringLiteral("TavikSecondChartView")
                                    : QStringLiteral("TavikFirstChartView"));
    return page;
}

TavikPrinterProfileWorkflowModel* TavikChartPageSet::makeSessionModel(QObject* parent)
{
    TestChartInfo* chart = chartOf(*m_models);
    if (!chart)
        return nullptr;
    // The sessions of "Data Save Workflow" are written and read in this one format.
    static TavikSessionFiles sessionFiles;
    // The set keeps the chart view while the model goes to parent; the static session files last
    // until the program ends.
    m_sessionChart = std::make_unique<ChartCheckView>(*chart);
    auto* model = new TavikPrinterProfileWorkflowModel(m_sessionChart.get(), m_models->measurementModel(),
                                                       &sessionFiles);
    model->setParent(parent);
    return model;
}
