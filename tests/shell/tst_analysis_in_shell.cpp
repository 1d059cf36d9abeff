/*
 * Builds the analysis pages and their models in bare windows and checks what reaches them from
 * patch requests, workflow resets, adopted references and signal connections. No main window is
 * started: where production code looks objects up by name, a test hands it a table or a lookup
 * function instead. The models registered in initTestCase() are what the factories of the later
 * tests draw on. The workflow kind is set through static calls, so the tests that depend on a
 * particular kind set it first.
 */
#include "analysis/DataAnalysisModel.h"
#include "analysis/DataAnalysisView.h"
#include "analysis/DataComparePages.h"
#include "analysis/PatchViewerWidget.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "cxf/CxfWrapper.h"
#include "display/qa/pages/DisplayQAMeasurementView.h"
#include "display/qa/pages/DisplayQAReferenceView.h"
#include "display/qa/run/DisplayQAMeasurementModel.h"
#include "display/qa/run/DisplayQAReferenceModel.h"
#include "display/steps/FullScreenStackedWidget.h"
#include "lightingpage/LightingPageSet.h"
#include "printer/profilepage/PrinterProfilePageSet.h"
#include "printer/profilesettings/CreateProfileWorkflowModel.h"
#include "printer/profilesettings/PrinterWorkflowFilesModel.h"
#include "printer/profilesettings/ProfileSettingsPageSet.h"
#include "printer/qa/pages/PrinterQAModels.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "shell/MainFrameWiring.h"
#include "shell/PatchViewerHost.h"
#include "shell/WorkflowTypeResets.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using namespace KcCT;

// The analysis pages in the main window: the patch viewer that a chart patch asks for by its index in
// the current chart, and the per-kind resets of the compare and QA report pages.
class TestAnalysisInShell : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests and has to succeed: when a check fails here, QtTest runs none of
    // them. The folders are redirected before the models are registered, so that whatever these
    // look up in the environment is already the temporary home.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        PrinterProfilePageSet::registerModels();
        LightingPageSet::registerModels();
        PrinterQAModels::registerModels();
        ProfileSettingsPageSet::registerModels();
    }

    // Asks for patches by index before and after the lighting model exists, then beyond both ends
    // of the chart. The M2 lightness identifies the patch on show: the three patches read 90, 80
    // and 70, so "80.00" can only be index 1.
    void showsTheChartPatchOfTheIndex()
    {
        // Declared before the window, page and host, and so destroyed after them; each of these
        // may hold on to the factory's models until its own end.
        ModelFactory models(nullptr, CxfWrapper::instance());
        auto* chart = qobject_cast<TestChartInfo*>(models.record(ModelFactory::Record::ChartDefinition));
        QVERIFY(chart);
        PatchList_t patches;
        for (int i = 0; i < 3; ++i) {
            Patch patch;
            patch.setTargetColor(CmykColorValue(QVector<double>{10.0 * i, 0, 0, 0}));
            patch.addMeasurement(kIlluminationM2, new LabColorValue(90 - 10 * i, 0, 0));
            patch.location().setRow(i);
            patches.append(patch);
        }
        chart->setCorePatches(patches);
        QWidget window;
        QWidget page(&window);
        new QVBoxLayout(&page);
        PatchViewerHost host(&page, &models, nullptr);
        // Before the lighting step's model exists there are no illuminants to offer: no viewer yet.
        QVERIFY(!host.showPatch(1));
        QVERIFY(!host.viewer());
        // Making the page brings the lighting model into being. Nothing else changes between the
        // refused showPatch(1) above and the accepted one below.
        QVERIFY(LightingPageSet::page(&window, &models));
        QVERIFY(host.showPatch(1));
        QVERIFY(host.viewer());
        QCOMPARE(host.viewer()->parentWidget(), &page);
        QCOMPARE(host.viewer()->findChild<QLabel*>("_labelM2L_val")->text(), QStringLiteral("80.00"));
        QCOMPARE(host.viewer()->findChild<QComboBox*>("_cbCieIlluminants")->count(), 12);
        // With three patches the valid indices are 0 to 2. One past the end and a negative index
        // are both refused, and the viewer must go on showing patch 1 rather than turn blank.
        QVERIFY(!host.showPatch(3));
        QVERIFY(!host.showPatch(-1));
        QCOMPARE(host.viewer()->findChild<QLabel*>("_labelM2L_val")->text(), QStringLiteral("80.00"));
    }

    // The kind travels as an int, a type QtTest columns can hold without a metatype registration,
    // and is cast back when it is used.
    void pagesTakeTheResetsOfTheirKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("printer QA") << int(eWorkflowType::PrinterQA);
        QTest::newRow("data analysis") << int(eWorkflowType::DataAnalysis);
        QTest::newRow("display QA") << int(eWorkflowType::DisplayQA);
    }

    // Applies the resets of one kind to real pages and models, and expects that none of them is
    // refused.
    void pagesTakeTheResetsOfTheirKinds()
    {
        QFETCH(int, kind);
        QWidget window;
        QWidget* compare = DataComparePages::makeComparisonPage(&window, nullptr);
        QWidget* verification = DataComparePages::makeVerificationPage(&window, nullptr);
        // The lookup table that stands for the main window. The pages go in under their own object
        // names; the compare model comes from a static accessor, while the report model is found
        // as a child of the verification page.
        QHash<QString, QObject*> objects;
        objects.insert(compare->objectName(), compare);
        objects.insert(verification->objectName(), verification);
        objects.insert(QStringLiteral("DataCompareModel"), DataComparePages::model());
        objects.insert(QStringLiteral("QAReportModel"),
                       verification->findChild<QObject*>(QStringLiteral("QAReportModel")));
        int found = 0;
        const QStringList refused = WorkflowTypeResets::apply(eWorkflowType(kind), ColorSpaceCMYK, true,
                                                              [&](const QString& name) -> QObject* {
                                                                  QObject* object = objects.value(name);
                                                                  // Counts the lookups that hit. An empty refusal list
                                                                  // alone would also result if the names matched
                                                                  // nothing, so the test asks for at least three hits;
                                                                  // an object looked up twice counts twice.
                                                                  found += object ? 1 : 0;
                                                                  return object;
                                                              });
        QCOMPARE(refused, QStringList());
        QVERIFY(found >= 3);
    }

    // A display QA's data sets and conditions are not the print QA's that follows, nor the other way.
    void aQAStartsWithoutTheDataSetsOfTheLast_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("printer QA after another") << int(eWorkflowType::PrinterQA);
        QTest::newRow("display QA after another") << int(eWorkflowType::DisplayQA);
    }

    // Fills both data sets and both conditions, applies the resets of the kind and expects all
    // four to be back at empty and unknown. The outcome must be the same for both kinds.
    void aQAStartsWithoutTheDataSetsOfTheLast()
    {
        QFETCH(int, kind);
        QWidget window;
        QWidget* verification = DataComparePages::makeVerificationPage(&window, nullptr);
        auto* report = verification->findChild<DataAnalysisModel*>(QStringLiteral("QAReportModel"));
        QVERIFY(report);
        PatchList_t earlier;
        for (int i = 0; i < 24; ++i) {
            Patch patch;
            patch.addMeasurement(kIlluminationEmissive, new LabColorValue(50, 1, 2));
            earlier << patch;
        }
        // The getters return references, so these assignments fill the model's own lists.
        report->getDataSetA() = earlier;
        report->getDataSetB() = earlier;
        report->setSelectedMeasurementCondition(kDataSetA, kIlluminationEmissive);
        report->setSelectedMeasurementCondition(kDataSetB, kIlluminationEmissive);
        // Any other name resolves to null, so the clearing checked below has to come through the
        // report model's own resets.
        WorkflowTypeResets::apply(eWorkflowType(kind), ColorSpaceCMYK, true, [&](const QString& name) {
            return name == QLatin1String("QAReportModel") ? static_cast<QObject*>(report) : nullptr;
        });
        QVERIFY(report->getDataSetA().isEmpty());
        QVERIFY(report->getDataSetB().isEmpty());
        QCOMPARE(report->getSelectedMeasurementCondition(kDataSetA), kIlluminationUnknown);
        QCOMPARE(report->getSelectedMeasurementCondition(kDataSetB), kIlluminationUnknown);
    }

    // The reference the QA tool's reference model adopts is verified on the QA report page.
    void adoptedReferenceIsVerified()
    {
        // Gives the reference model a printed and a measured set of the same wedge, lets it adopt
        // a reference file and expects the report page to have analysed the two. The page and the
        // reference model share this factory and are not connected by the test itself.
        ModelFactory models(nullptr, CxfWrapper::instance());
        QWidget window;
        auto* page =
            qobject_cast<DataAnalysisView*>(DataComparePages::makeVerificationPage(&window, &models));
        ReferenceQASettingsModel* reference = PrinterQAModels::referenceSettings(&models);
        QVERIFY(page && reference);
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
        WorkFlow::switchTo(eWorkflowType::PrinterQA);
        WorkFlow::getInstance()->setMeasurementConditionFlag(0, false);
        constexpr int kMediaWedge = 8;
        reference->setControlWedgeType(kMediaWedge, false);
        PatchList_t measured = ControlWedgeCatalogue::wedgePatches(kMediaWedge);
        PatchList_t printed = measured;
        // The two sets differ by 0.5 in lightness and by 1 in b, a distance of about 1.12. Patch
        // 7, for example, gets (86.5, 2, 2) and (87, 2, 1). That is small enough for the report to
        // pass and large enough for the table value checked at the end to exceed 0.5, so a
        // comparison of a set with itself would be noticed.
        for (int i = 0; i < measured.size(); ++i) {
            measured[i].addMeasurement(kIlluminationM1, new LabColorValue(90 - 0.5 * i, i % 5, 2));
            printed[i].addMeasurement(kIlluminationM1, new LabColorValue(90.5 - 0.5 * i, i % 5, 1));
        }
        reference->onControlWedgeMeasurementDropped(kMediaWedge, printed);
        reference->referenceChartInfo().setCorePatches(measured);
        // Nobody chose the conditions: the page reads both sets as they were measured.
        const QString file = m_home.filePath(QStringLiteral("FOGRA51.mxf"));
        // Creates the file and closes it at once, as the QFile is a temporary. It stays empty, so
        // no readings can come from its contents.
        QFile(file).open(QIODevice::WriteOnly);
        QVERIFY(reference->applyReferenceFile(file));
        QVERIFY(page->isAnalysed());
        QCOMPARE(page->detailTable()->rowCount(), 72);
        QVERIFY(page->overallPass());
        QCOMPARE(page->model()->getSelectedMeasurementCondition(kDataSetB), kIlluminationM1);
        QVERIFY(page->detailTable()->index(0, 2).data().toDouble() > 0.5);
    }

    // The conditions a loaded print-QA workflow file hands on reach the QA report's data sets.
    void loadedPrintQAConditionsReachTheReport()
    {
        // Connects the workflow files model to the report page by the names the main window's
        // wiring uses, then selects one condition for each data set.
        ModelFactory models(nullptr, CxfWrapper::instance());
        QWidget window;
        auto* page =
            qobject_cast<DataAnalysisView*>(DataComparePages::makeVerificationPage(&window, &models));
        PrinterWorkflowFilesModel* files = ProfileSettingsPageSet::workflowFiles(&models);
        QVERIFY(page && files);
        auto* workflowFiles = qobject_cast<CreateProfileWorkflowModel*>(files->filesModel());
        QVERIFY(workflowFiles);
        // Returns a message for each connection that could not be made; the list is printed if it
        // is not empty, which tells a wiring fault from a wrong condition.
        const QStringList failed =
            MainFrameWiring::connectAll({{QStringLiteral("ProfileWorkflowModel"), workflowFiles},
                                         {QStringLiteral("QAReportView"), page}});
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
        // The two conditions differ, so a mix-up of the data sets would show in the comparisons
        // below.
        workflowFiles->selectAnalysisCondition(kDataSetB, kIlluminationM1);
        workflowFiles->selectAnalysisCondition(kDataSetA, kIlluminationM0);
        QCOMPARE(page->model()->getSelectedMeasurementCondition(kDataSetB), kIlluminationM1);
        QCOMPARE(page->model()->getSelectedMeasurementCondition(kDataSetA), kIlluminationM0);
    }

    // A display QA entered again, as users check a display once more in one session: its measuring
    // page holds none of the last QA's readings and holds Next back until this QA's are taken, and its
    // report shows nothing of the last analysis.
    void aDisplayQAEnteredAgainReportsNothingOfTheLast()
    {
        // Brings a report and a measuring page into the state a finished QA leaves, applies the
        // display QA resets and checks that both are back at their start. The record is declared
        // before the models and views that point to it, so it outlives them.
        WorkflowModel::setWorkflowType(eWorkflowType::DisplayQA, ColorSpaceCMYK);
        DisplayQAReferenceInfo record;
        // Each of the 24 pairs differs by 0.5 in a alone, so the report has two complete sets to
        // analyse.
        for (int i = 0; i < 24; ++i) {
            Patch reference;
            reference.addMeasurement(kIlluminationEmissive, new LabColorValue(40 + i, 1, 2));
            record.referencePatches << reference;
            Patch measured;
            measured.addMeasurement(kIlluminationEmissive, new LabColorValue(40 + i, 1.5, 2));
            record.measuredPatches << measured;
        }
        record.referenceName = QStringLiteral("Referix");
        QWidget window;
        auto* report =
            qobject_cast<DataAnalysisView*>(DataComparePages::makeVerificationPage(&window, nullptr));
        QVERIFY(report);
        report->onDisplayQAMeasurements(record);
        QVERIFY(report->isAnalysed());
        // Both models point to the one record. The reset reaches the reference view, and the
        // measuring page learns of it through the emptied record, as it is not in the lookup table
        // itself.
        DisplayQAReferenceModel referenceModel(&record, nullptr);
        DisplayQAReferenceView reference(&referenceModel, nullptr, nullptr);
        DisplayQAMeasurementModel measurementModel(&record, nullptr);
        FullScreenStackedWidget sequence(nullptr, nullptr);
        DisplayQAMeasurementView measuring(&measurementModel, &sequence);
        // Confirms the state before the reset: with readings present the page lets Next through.
        // Without this check and isAnalysed() above, the test would also pass on pages that had
        // never been filled.
        QCOMPARE(measuring.forwardRefusal(), QString());

        const QHash<QString, QObject*> objects{{QStringLiteral("QAReportView"), report},
                                               {QStringLiteral("DisplayQAReferenceView"), &reference}};
        // Names missing from the table yield null, and the list of refusals must still be empty.
        const QStringList refused =
            WorkflowTypeResets::apply(eWorkflowType::DisplayQA, ColorSpaceCMYK, true,
                                      [&objects](const QString& name) { return objects.value(name); });
        QCOMPARE(refused, QStringList());
        QVERIFY(record.measuredPatches.isEmpty());
        QVERIFY(!report->isAnalysed());
        QVERIFY(
            measuring.forwardRefusal().startsWith(QStringLiteral("Nothing has been measured in this QA")));
        // The page is not shown in this test, so it is redrawn by a direct call before the text of
        // its button is read.
        measuring.drawPatchView();
        QCOMPARE(measuring.startButton()->text(), QStringLiteral("Start Measurement Process..."));
    }

private:
    // A member rather than a local, so that the folder lasts for all the tests and is removed with
    // the test object.
    QTemporaryDir m_home;
};

// Supplies a main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestAnalysisInShell)
#include "tst_analysis_in_shell.moc"
