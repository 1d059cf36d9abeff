/*
 * Builds the pages of the compare tool and of the QA report tool and ties each page to a
 * DataAnalysisModel. The compare pages share one model, found through a static QPointer; the page
 * whose call created it becomes its parent, so the model dies with that page and the next page
 * made creates a fresh one. The verification page gets its own model on each call, and also
 * installs callbacks that outside code uses to reach that model. Those callbacks hold guarded
 * pointers, because they can be called after the page is gone.
 */
#include "analysis/DataComparePages.h"

#include "analysis/CriteriaPassFailWidget.h"
#include "analysis/CriteriaSelectorWidget.h"
#include "analysis/DataAnalysisModel.h"
#include "analysis/DataAnalysisView.h"
#include "analysis/DataSetView.h"
#include "analysis/QAReportSources.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/qa/pages/PrinterQAModels.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeTables.h"
#include "records/qa/PrinterQAInfo.h"
#include "workflow/ModelFactory.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The QPointer turns null by itself when the owning page deletes the model, so model() then
// returns null and sharedModel() knows to make a new one.
QPointer<DataAnalysisModel>& compareModel()
{
    static QPointer<DataAnalysisModel> model;
    return model;
}

// The places of the print-QA reference chart's patches, for the compare grid; the reference settings
// are asked for only when print QA lays its rows out.
void placeByQAReference(DataAnalysisView* page, ModelFactory* models)
{
    // The callback runs long after this call, when the grid lays out its rows, so the factory is
    // held by a QPointer. With the factory or the reference settings gone the list is empty, and
    // the grid keeps the rows' own places.
    page->setQAReferencePositions([held = QPointer<ModelFactory>(models)] {
        QList<KcCT::Patch*> patches;
        if (ReferenceQASettingsModel* reference = held ? PrinterQAModels::referenceSettings(held) : nullptr) {
            for (KcCT::Patch& patch : reference->referenceChartInfo().currentPatches())
                patches.append(&patch);
        }
        return patches;
    });
}

} // namespace

DataAnalysisModel* DataComparePages::model()
{
    return compareModel();
}

DataAnalysisModel* DataComparePages::makeModel(ModelFactory* models, DisplayQAReferenceInfo* displayQA)
{
    // A null factory, or a record of another type, gives a null pointer here, and the model is
    // then built without that record.
    auto* chart = models ? qobject_cast<TestChartInfo*>(models->record(ModelFactory::Record::ChartDefinition))
                         : nullptr;
    auto* qa = models ? dynamic_cast<PrinterQAInfo*>(models->record(ModelFactory::Record::PrintQA)) : nullptr;
    return new DataAnalysisModel(chart, qa, displayQA);
}

DataAnalysisModel* DataComparePages::sharedModel(ModelFactory* models, bool& made)
{
    // This has to be read before the model is created below. It is also true again once an earlier
    // owner page was destroyed.
    made = !compareModel();
    if (made) {
        compareModel() = makeModel(models);
        compareModel()->setObjectName(QStringLiteral("DataCompareModel"));
        compareModel()->setTitle(DataAnalysisView::tr("Data Analysis"));
        // The callback looks the model up on each call instead of capturing it, so it follows a
        // model made later and gives null while there is none.
        QAReportSources::instance().compareModel = []() -> const DataAnalysisModel* {
            return compareModel();
        };
    }
    return compareModel();
}

QWidget* DataComparePages::makeDataSetPage(DataSetType set, QWidget* parent, ModelFactory* models)
{
    bool made = false;
    DataAnalysisModel* model = sharedModel(models, made);
    auto* page = new DataSetView(model, set, parent);
    // Only the creating call hands over ownership. If page A was made first and page B second, the
    // model stays a child of A, and closing B leaves it alive.
    if (made)
        model->setParent(page);
    return page;
}

QWidget* DataComparePages::makeComparisonPage(QWidget* parent, ModelFactory* models)
{
    bool made = false;
    DataAnalysisModel* model = sharedModel(models, made);
    auto* page = new DataAnalysisView(model);
    page->setParent(parent);
    page->setObjectName(QStringLiteral("DataCompareView"));
    if (made)
        model->setParent(page);
    page->setCriteriaWidget(new CriteriaSelectorWidget);
    // These settings are the reverse of the verification page's: no tolerances, but a data set
    // selector and an analyze button.
    page->setShowTolerances(false);
    page->setReportKind(0);
    page->setShowDataSetSelector(true);
    page->showAnalyzeButton(true);
    page->setPageTitle(QCoreApplication::translate("MainFrame", "Data Compare Tool"));
    placeByQAReference(page, models);
    return page;
}

QWidget* DataComparePages::makeVerificationPage(QWidget* parent, ModelFactory* models,
                                                DisplayQAReferenceInfo* displayQA)
{
    DataAnalysisModel* model = makeModel(models, displayQA);
    model->setObjectName(QStringLiteral("QAReportModel"));
    auto* page = new DataAnalysisView(model);
    page->setParent(parent);
    page->setObjectName(QStringLiteral("QAReportView"));
    // No check is needed here, unlike on the compare pages, since this model was made for this
    // page alone.
    model->setParent(page);
    page->setCriteriaWidget(new CriteriaPassFailWidget);
    page->setShowTolerances(true);
    page->setReportKind(1);
    page->setShowDataSetSelector(false);
    page->showAnalyzeButton(false);
    page->setPageTitle(QCoreApplication::translate("MainFrame", "QA Report Tool"));
    // Both callbacks below can outlive the page. Once the model is deleted, the condition link
    // does nothing and the wedge name is empty.
    QPointer<DataAnalysisModel> held(model);
    // The measured wedge's and the reference's conditions are the ones the report compares.
    MeasurementModel::setAnalysisConditionLink([held](int dataSet, int condition) {
        // The link passes plain integers, so the caller's numbers must be those of DataSetType: 1
        // for set A, 2 for set B.
        if (held)
            held->setSelectedMeasurementCondition(DataSetType(dataSet), KcCT::eIlluminationMode(condition));
    });
    QAReportSources::instance().controlWedgeName = [held] {
        const PrinterQAInfo* qa = held ? held->printerQAInfo() : nullptr;
        return qa ? ControlWedgeTables::controlWedgeNames().value(qa->controlWedgeType()) : QString();
    };
    placeByQAReference(page, models);
    // The reference step's adopted reference is verified here.
    if (ReferenceQASettingsModel* reference = PrinterQAModels::referenceSettings(models)) {
        // With the page as receiver, Qt drops these connections when the page is destroyed, even
        // if the reference settings live on.
        QObject::connect(reference, &ReferenceQASettingsModel::sgQAReferenceFileSelected, page,
                         &DataAnalysisView::onQAReferenceFileSelected);
        QObject::connect(reference, &ReferenceQASettingsModel::sgAnalysisConditionSelected, page,
                         &DataAnalysisView::onAnalysisConditionSelected);
    }
    return page;
}
