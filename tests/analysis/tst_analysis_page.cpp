#include "AnalysisFixtures.h"

#include "support/KeepStandard.h"

#include "analysis/CriteriaPassFailWidget.h"
#include "analysis/DataAnalysisView.h"
#include "analysis/DataComparePages.h"
#include "analysis/DataSetView.h"
#include "analysis/PatchCompareItem.h"
#include "analysis/QAReportSources.h"
#include "colour/ReferenceProfiles.h"
#include "colour/RgbColorValue.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/Cxf3MeasurementOnlyFile1_1.h"
#include "cxf/CxfWrapper.h"
#include "display/qa/trends/DisplayQATrendingFile.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "records/charts/TestChartInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/ControlWedgeTables.h"
#include "records/qa/PrinterQAInfo.h"
#include "records/qa/StandardCriteria.h"
#include "records/qa/Tolerance.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "widgets/GlintStyleSliderWidget.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace KcCT;

namespace {

// A chart of n patches measured M2 (or under another condition), CMYK (or RGB) targets; the
// reflectance grows by shift.
void writeChart(const QString& path, int n, double shift, bool rgb = false, bool measurementsOnly = false,
                double step = 0.1, int condition = 2)
{
    TestChartInfo chart;
    chart.setColorSpace(rgb ? 0 : 1);
    PatchList_t patches;
    for (int i = 0; i < n; ++i) {
        Patch patch = fixtures::chartPatch(i, rgb, 2);
        patch.addMeasurement(condition,
                             new SpectralColorValue(fixtures::redSpectrum(0.5 + step * i + shift), 3));
        patches.append(patch);
    }
    chart.setNumberPatchColumns(n);
    chart.setNumberPatchRows(1);
    chart.setCorePatches(patches);
    chart.setMeasurementCalibration(3, 6);
    std::unique_ptr<Cxf3MeasurementFile1_1> writer(measurementsOnly ? new Cxf3MeasurementOnlyFile1_1(nullptr)
                                                                    : new Cxf3MeasurementFile1_1(nullptr));
    writer->setFilePath(path);
    QVERIFY(writer->saveAndWrite(chart, {}));
}

// 24 display patches each one L* unit and one b* unit off their reference.
DisplayQAReferenceInfo displayRun(const QString& display)
{
    DisplayQAReferenceInfo info;
    info.referenceName = QStringLiteral("sRGB 24 patches");
    info.displayHardwareId = display;
    for (int i = 0; i < 24; ++i) {
        Patch reference;
        reference.setTargetColor(RgbColorValue(QVector<double>{10.0 * i, 20, 30}));
        Patch measured = reference;
        reference.addMeasurement(kIlluminationM0, new LabColorValue(20 + 3 * i, 5, -5, 1, 0));
        measured.addMeasurement(kIlluminationEmissive, new LabColorValue(21 + 3 * i, 5, -4, 1, 0));
        info.referencePatches << reference;
        info.measuredPatches << measured;
    }
    return info;
}

} // namespace

class TestAnalysisPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void twoFilesAreComparedAfterTheTimer();
    void loadedSetNamesItsCondition_data();
    void loadedSetNamesItsCondition();
    void refusedPairs_data();
    void refusedPairs();
    void refusedSetBLeavesTheSetBefore_data();
    void refusedSetBLeavesTheSetBefore();
    void refusedSetALeavesBothSetsAsTheyWere_data();
    void refusedSetALeavesBothSetsAsTheyWere();
    void aFileForSetBWhileSetAIsEmptySaysWhereItWent();
    void newSetADropsSetB();
    void refusedFileSaysWhy_data();
    void refusedFileSaysWhy();
    void hoverShowsBothLabsAndDeltaE();
    void gridShowsBothSetsOfEveryRow();
    void verificationBoxShowsItsFormula();
    void reportSavedThroughTheDialog();
    void tiedDeltaEsWarnAfterTheDelay();
    void statisticsWaitForACompletePair();
    void displayMeasurementsAgainstTheirReference();
    void everyQAEntryStartsFromTheSameEmptyReport();
    void addToTrendingAppendsTheAverage_data();
    void addToTrendingAppendsTheAverage();
    void verificationShowsTheWedgeStandard();

private:
    QString path(const QString& name) const { return m_home.filePath(name); }
    QString hoverText(QLocale locale);
    void exportQualityReport(DataAnalysisView& page);

    QTemporaryDir m_home;
    KeepStandard m_question;
    std::unique_ptr<QWidget> m_host;
    DataAnalysisView* m_page = nullptr;
};

void TestAnalysisPage::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
    WorkFlow::switchTo(eWorkflowType::DataAnalysis);
    WorkFlow::getInstance()->setMeasurementConditionFlag(0, false);
    CxfWrapper::setCalibrationQuestion(&m_question);
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    writeChart(path("a.mxf"), 3, 0.0);
    writeChart(path("b.mxf"), 3, 0.05);
    writeChart(path("rgb.mxf"), 3, 0.05, true);
    writeChart(path("a.cmxf"), 3, 0.0, false, true);
    writeChart(path("four.cmxf"), 4, 0.05, false, true);
    QFile broken(path("broken.txt"));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a measurement file\n") > 0);
    QFile document(path("wedge1.pdf"));
    QVERIFY(document.open(QIODevice::WriteOnly) && document.write("%PDF-1.4\n") > 0);
}

void TestAnalysisPage::init()
{
    WorkflowModel::setWorkflowType(eWorkflowType::DataAnalysis, ColorSpaceCMYK);
    m_host = std::make_unique<QWidget>();
    m_page = qobject_cast<DataAnalysisView*>(DataComparePages::makeComparisonPage(m_host.get(), nullptr));
    QVERIFY(m_page);
    // Shown, the criteria selector tells the page its formula.
    m_host->show();
}

void TestAnalysisPage::cleanup()
{
    m_host.reset();
    QLocale::setDefault(QLocale::c());
}

void TestAnalysisPage::twoFilesAreComparedAfterTheTimer()
{
    QSignalSpy green(m_page, &DataAnalysisView::sgWorkflowStepSetGreen);
    m_page->onDataset_A_Dropped(path("a.mxf"));
    m_page->onDataset_B_Dropped(path("b.mxf"));
    QVERIFY(!m_page->isDataIncomplete());
    QCOMPARE(m_page->findChild<QLabel*>("_datasetBLabel")->text(), QStringLiteral("b.mxf"));
    // The title names the tool, not the chart the printer side last laid out.
    QCOMPARE(m_page->findChild<QLabel*>("_pageTitleLbl")->text(), QStringLiteral("Data Analysis"));
    QCOMPARE(green.last().at(0).value<eWorkflowStep>(), eWorkflowStep::DataSetA);
    // The criteria selector chose the formula when the page took it.
    QCOMPARE(m_page->deltaEType(), kDeltaE2000);
    m_page->findChild<QPushButton*>("_AnalyzeButton")->click();
    QVERIFY(!m_page->isAnalysed());
    QTRY_VERIFY(m_page->isAnalysed());
    QAbstractItemModel* table = m_page->detailTable();
    QCOMPARE(table->rowCount(), 3);
    QVERIFY(table->headerData(2, Qt::Horizontal).toString().contains(QStringLiteral("2000")));
    QVERIFY(table->index(0, 2).data().toDouble() > 0.5);
    QVERIFY(m_page->findChild<QLabel*>("_deltaEValLbl")->text() != QStringLiteral("N/A"));
    QVERIFY(m_page->findChild<QPushButton*>("btnSaveReport")->isEnabled());
}

void TestAnalysisPage::refusedPairs_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("message");
    QTest::newRow("same file") << "a.mxf"
                               << "a.mxf"
                               << "Cannot accept data set.\nPlease select two different files to compare";
    QTest::newRow("different sizes")
        << "a.cmxf"
        << "four.cmxf"
        << "Data Set A has 3 patches.\nData Set B has 4 patches.\nData sets must "
           "have the same number of patches.";
    // RGB targets never pair with CMYK ones, so the pair check refuses them before their channel counts.
    QTest::newRow("different channel counts")
        << "a.mxf"
        << "rgb.mxf"
        << "Cannot accept file for comparison because\nData Set A and Data "
           "set B\nare not subsets of each other";
}

void TestAnalysisPage::refusedPairs()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, message);
    os::RecordingMessageBoxAnswerer boxes;
    QSignalSpy metaB(m_page, &DataAnalysisView::sgUpdateMetaInfoB);
    m_page->onDataset_A_Dropped(path(a));
    m_page->onDataset_B_Dropped(path(b));
    QVERIFY(m_page->isDataIncomplete());
    QVERIFY(m_page->model()->getDataSetB().isEmpty());
    QCOMPARE(metaB.last().at(0).toString(), QStringLiteral("0"));
    QVERIFY(!boxes.requests().isEmpty());
    QCOMPARE(boxes.requests().last().text, message);
}

void TestAnalysisPage::refusedSetBLeavesTheSetBefore_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("refused");
    QTest::newRow("set A's file again over a set B") << "b.mxf"
                                                     << "a.mxf";
    QTest::newRow("set A's file again as the first set B") << QString() << "a.mxf";
    QTest::newRow("another colour space over a set B") << "b.mxf"
                                                       << "rgb.mxf";
    QTest::newRow("a file that fails to load over a set B") << "b.mxf"
                                                            << "broken.txt";
}

// A file refused as data set B: the pages go on showing the set B they had before it, or none.
void TestAnalysisPage::refusedSetBLeavesTheSetBefore()
{
    QFETCH(QString, before);
    QFETCH(QString, refused);
    os::RecordingMessageBoxAnswerer boxes;
    DataSetView pageB(m_page->model(), kDataSetB, m_host.get());
    QSignalSpy shownCount(&pageB, &DataSetView::sgUpdateMetaInfo);
    QSignalSpy metaB(m_page, &DataAnalysisView::sgUpdateMetaInfoB);
    m_page->onDataset_A_Dropped(path("a.mxf"));
    if (!before.isEmpty())
        m_page->onDataset_B_Dropped(path(before));
    const int boxesBefore = boxes.requests().size();
    m_page->onDataset_B_Dropped(path(refused));
    QCOMPARE(boxes.requests().size(), boxesBefore + 1);
    const QString count = before.isEmpty() ? QStringLiteral("0") : QStringLiteral("3");
    QCOMPARE(QFileInfo(m_page->model()->getDataSetBName()).fileName(), before);
    QCOMPARE(m_page->model()->getDataSetB().size(), count.toInt());
    QCOMPARE(m_page->isDataIncomplete(), before.isEmpty());
    QCOMPARE(metaB.last().at(0).toString(), count);
    QCOMPARE(shownCount.last().at(0).toString(), count);
    QCOMPARE(pageB.findChild<QLabel*>(QStringLiteral("_dataSetBFileNameLabel"))->text(), before);
}

void TestAnalysisPage::refusedSetALeavesBothSetsAsTheyWere_data()
{
    QTest::addColumn<QString>("refused");
    QTest::newRow("a file of another kind") << "wedge1.pdf";
    QTest::newRow("a file that fails to load") << "broken.txt";
}

// A file refused as data set A: set A keeps its patches and the condition it was read under, and the
// set B compared with it stays.
void TestAnalysisPage::refusedSetALeavesBothSetsAsTheyWere()
{
    QFETCH(QString, refused);
    os::RecordingMessageBoxAnswerer boxes;
    DataSetView pageA(m_page->model(), kDataSetA, m_host.get());
    m_page->onDataset_A_Dropped(path("a.mxf"));
    m_page->onDataset_B_Dropped(path("b.mxf"));
    QVERIFY(!m_page->isDataIncomplete());
    QSignalSpy green(m_page, &DataAnalysisView::sgWorkflowStepSetGreen);
    const int boxesBefore = boxes.requests().size();
    m_page->onDataset_A_Dropped(path(refused));
    QCOMPARE(boxes.requests().size(), boxesBefore + 1);
    DataAnalysisModel* model = m_page->model();
    QCOMPARE(QFileInfo(model->getDataSetAName()).fileName(), QStringLiteral("a.mxf"));
    QCOMPARE(model->getDataSetA().size(), 3);
    QCOMPARE(model->getSelectedMeasurementCondition(kDataSetA), kIlluminationM2);
    QCOMPARE(model->getLabConverter(kDataSetA).measurementCondition(), kIlluminationM2);
    QCOMPARE(WorkFlow::getInstance()->getMeasurementCondition(0), kIlluminationM2);
    auto* condition = pageA.findChild<QWidget*>(QStringLiteral("illuminationConditionAWidget"));
    QVERIFY(condition);
    QCOMPARE(condition->findChild<QLabel*>(QStringLiteral("_singleConditionLbl"))->text(),
             QStringLiteral("M2 (UV Excluded)"));
    QCOMPARE(QFileInfo(model->getDataSetBName()).fileName(), QStringLiteral("b.mxf"));
    QCOMPARE(model->getDataSetB().size(), 3);
    QCOMPARE(m_page->findChild<QLabel*>("_datasetALabel")->text(), QStringLiteral("a.mxf"));
    QCOMPARE(m_page->findChild<QLabel*>("_datasetBLabel")->text(), QStringLiteral("b.mxf"));
    QVERIFY(!m_page->isDataIncomplete());
    // Set B's step ends with its done mark, whatever it was told on the way.
    bool doneB = true;
    for (const QList<QVariant>& mark : green)
        if (mark.at(0).value<eWorkflowStep>() == eWorkflowStep::DataSetB)
            doneB = mark.at(1).toBool();
    QVERIFY(doneB);
}

// On set B's step a file goes to set A while that is empty; the user is told so, and what is still to
// load.
void TestAnalysisPage::aFileForSetBWhileSetAIsEmptySaysWhereItWent()
{
    os::RecordingMessageBoxAnswerer boxes;
    m_page->onDataset_B_Dropped(path("a.mxf"));
    QCOMPARE(QFileInfo(m_page->model()->getDataSetAName()).fileName(), QStringLiteral("a.mxf"));
    QVERIFY(m_page->model()->getDataSetB().isEmpty());
    QCOMPARE(boxes.requests().size(), 1);
    const QString said = boxes.requests().first().text;
    QVERIFY2(said.contains(QStringLiteral("a.mxf")) && said.contains(QStringLiteral("data set A")) &&
                 said.contains(QStringLiteral("data set B")),
             qPrintable(said));
    // With set A there, the next file is set B, without a word.
    m_page->onDataset_B_Dropped(path("b.mxf"));
    QCOMPARE(boxes.requests().size(), 1);
    QVERIFY(!m_page->isDataIncomplete());
}

void TestAnalysisPage::loadedSetNamesItsCondition_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<QString>("shown");
    QTest::newRow("M0") << 0 << QStringLiteral("M0 (UV Included)");
    QTest::newRow("M1") << 1 << QStringLiteral("M1 (D50)");
    QTest::newRow("M2") << 2 << QStringLiteral("M2 (UV Excluded)");
}

// The data set page names the condition of a set loaded from a measurement file, the first set the
// session loads included.
void TestAnalysisPage::loadedSetNamesItsCondition()
{
    QFETCH(int, condition);
    QFETCH(QString, shown);
    const QString file = path(QStringLiteral("condition%1.mxf").arg(condition));
    writeChart(file, 3, 0.0, false, false, 0.1, condition);
    DataSetView page(m_page->model(), kDataSetA, m_host.get());
    m_page->onDataset_A_Dropped(file);
    QCOMPARE(int(m_page->model()->getSelectedMeasurementCondition(kDataSetA)), condition);
    auto* widget = page.findChild<QWidget*>(QStringLiteral("illuminationConditionAWidget"));
    QVERIFY(widget);
    QCOMPARE(widget->findChild<QLabel*>(QStringLiteral("_singleConditionLbl"))->text(), shown);
}

void TestAnalysisPage::newSetADropsSetB()
{
    m_page->onDataset_A_Dropped(path("a.mxf"));
    m_page->onDataset_B_Dropped(path("b.mxf"));
    // The pair's conditions did not match; a new set A starts without that warning.
    WorkFlow* workflow = WorkFlow::getInstance();
    workflow->setMeasurementConditionFlag(0, false);
    workflow->removeMeasurementCondition(0);
    workflow->removeMeasurementCondition(1);
    workflow->setMeasurementCondition(0, kIlluminationM0);
    workflow->setMeasurementCondition(1, kIlluminationM1);
    QVERIFY(!workflow->getMismatchMessage().isEmpty());
    QSignalSpy green(m_page, &DataAnalysisView::sgWorkflowStepSetGreen);
    QSignalSpy metaB(m_page, &DataAnalysisView::sgUpdateMetaInfoB);
    m_page->onDataset_A_Dropped(path("b.mxf"));
    workflow->setMeasurementConditionFlag(0, false);
    QVERIFY(workflow->getMismatchMessage().isEmpty());
    QVERIFY(m_page->model()->getDataSetB().isEmpty());
    QVERIFY(m_page->model()->getDataSetBName().isEmpty());
    QVERIFY(m_page->findChild<QLabel*>("_datasetBLabel")->text().isEmpty());
    QCOMPARE(metaB.first().at(0).toString(), QStringLiteral("0"));
    QCOMPARE(green.first().at(0).value<eWorkflowStep>(), eWorkflowStep::DataSetB);
    QCOMPARE(green.first().at(1).toBool(), false);
    QVERIFY(m_page->isDataIncomplete());
}

QString TestAnalysisPage::hoverText(QLocale locale)
{
    QLocale::setDefault(locale);
    QMetaObject::invokeMethod(m_page, "onPatchMouseHover",
                              Q_ARG(const QAbstractItemModel*, m_page->detailTable()), Q_ARG(int, 1));
    return m_page->findChild<QLabel*>("_currentPatchDataLeft")->text() + QLatin1Char('|') +
           m_page->findChild<QLabel*>("_currentPatchDataRight")->text();
}

void TestAnalysisPage::refusedFileSaysWhy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    // A text file that is no CGATS file: the reader's reason under its name.
    QTest::newRow("text file that is no CGATS file")
        << "broken.txt"
        << "Error loading CGATS measurement file: \n\nbroken.txt\n\nThe file has no data format.";
    // A file of a kind the page does not read: which kinds it does read.
    QTest::newRow("printed wedge chart")
        << "wedge1.pdf"
        << "Invalid file type: \n\nwedge1.pdf\n\nA data set is read from a CxF measurement file (.mxf, "
           ".rmxf, .cmxf), a CGATS measurement file (.txt) or an ICC profile (.icc, .icm).";
}

void TestAnalysisPage::refusedFileSaysWhy()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    os::RecordingMessageBoxAnswerer boxes;
    m_page->onDataset_A_Dropped(path(file));
    QVERIFY(m_page->model()->getDataSetA().isEmpty());
    QVERIFY(!boxes.requests().isEmpty());
    QCOMPARE(boxes.requests().last().text, message);
}

void TestAnalysisPage::hoverShowsBothLabsAndDeltaE()
{
    m_page->onDataset_A_Dropped(path("a.mxf"));
    m_page->onDataset_B_Dropped(path("b.mxf"));
    m_page->findChild<QPushButton*>("_AnalyzeButton")->click();
    QTRY_VERIFY(m_page->isAnalysed());
    const QString point = hoverText(QLocale::c());
    QVERIFY2(point.contains(QStringLiteral("Data Set A </td><td>L: <b>")), qPrintable(point));
    QVERIFY(point.contains(QStringLiteral("Data Set B </td><td>L: <b>")));
    const double deltaE = m_page->detailTable()->index(1, 2).data().toDouble();
    QVERIFY(point.contains(QStringLiteral("DeltaE:</td><td><b>%1").arg(deltaE, 0, 'f', 3)));
    // The patch sits on page 1, row 2, column 1: row, column, page.
    QVERIFY(point.contains(QStringLiteral("Location:</td><td><b>2  1  1")));
    const QString comma = hoverText(QLocale(QLocale::German));
    QVERIFY(comma.contains(QStringLiteral("DeltaE:</td><td><b>%1").arg(deltaE, 0, 'f', 3).replace('.', ',')));
    QVERIFY(comma.contains(QStringLiteral("width:5.5cm")));
    // Set B read under a condition it was not measured in has no Lab to show.
    WorkFlow::getInstance()->setMeasurementConditionFlag(0, false);
    m_page->model()->setSelectedMeasurementCondition(kDataSetB, kIlluminationM0);
    QVERIFY(hoverText(QLocale::c()).startsWith(QStringLiteral("No Lab data.|")));
}

// In the checks' layout every compared row is an item of both data sets; outside print QA the items
// form a near-square grid of rows.
void TestAnalysisPage::gridShowsBothSetsOfEveryRow()
{
    // The layout the print and display checks compare in.
    m_page->setPatchLayout(1, 0);
    m_page->onDataset_A_Dropped(path("a.mxf"));
    m_page->onDataset_B_Dropped(path("b.mxf"));
    m_page->findChild<QPushButton*>("_AnalyzeButton")->click();
    QTRY_VERIFY(m_page->isAnalysed());
    QGraphicsScene* scene = m_page->findChild<QGraphicsView*>("_graphicsView")->scene();
    QList<QPointF> places;
    for (QGraphicsItem* graphic : scene->items(Qt::AscendingOrder)) {
        auto* item = dynamic_cast<PatchCompareItem*>(graphic);
        QVERIFY(item);
        QCOMPARE(item->model(), m_page->detailTable());
        places.append(item->pos());
    }
    // Three rows: two per grid row, as the integer root of three plus one.
    QCOMPARE(places, (QList<QPointF>{QPointF(0, 0), QPointF(25, 0), QPointF(0, 25)}));
}

void TestAnalysisPage::verificationBoxShowsItsFormula()
{
    QWidget host;
    auto* page = qobject_cast<DataAnalysisView*>(DataComparePages::makeVerificationPage(&host, nullptr));
    QCOMPARE(page->deltaEType(), kDeltaE76);
    QCOMPARE(page->findChild<QComboBox*>("_cbxQADeltaE")->currentData().toInt(), int(kDeltaE76));
    QCOMPARE(page->objectName(), QStringLiteral("QAReportView"));
}

void TestAnalysisPage::reportSavedThroughTheDialog()
{
    m_page->onDataset_A_Dropped(path("a.mxf"));
    m_page->onDataset_B_Dropped(path("b.mxf"));
    m_page->findChild<QPushButton*>("_AnalyzeButton")->click();
    QTRY_VERIFY(m_page->isAnalysed());
    QString answer = path("reports/compare.html");
    QString proposed;
    DataAnalysisView::setSaveChooser(
        [&](QWidget*, const QString&, const QString& offered, const QString&, QString* filter) {
            proposed = offered;
            *filter = QStringLiteral("HTML (*.html)");
            return answer;
        });
    // A folder that does not exist: nothing is written, the user is told and no folder is kept.
    os::RecordingMessageBoxAnswerer boxes;
    m_page->findChild<QPushButton*>("btnSaveReport")->click();
    QCOMPARE(proposed, QDir::homePath() + QDir::separator() + QStringLiteral("NewDataAnalysisReport"));
    QCOMPARE(boxes.requests().size(), 1);
    QCOMPARE(boxes.requests().first().icon, QMessageBox::Critical);
    QVERIFY(QDir().mkpath(path("reports")));
    m_page->findChild<QPushButton*>("btnSaveReport")->click();
    QFile report(answer);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QByteArray html = report.readAll();
    QVERIFY(html.contains("Data Analysis</th>"));
    QVERIFY(html.contains("&ensp;a.mxf</td>"));
    QVERIFY(html.contains("<td>3</td>"));
    m_page->findChild<QPushButton*>("btnSaveReport")->click();
    QCOMPARE(proposed, path("reports") + QDir::separator() + QStringLiteral("NewDataAnalysisReport"));
    DataAnalysisView::setSaveChooser(nullptr);
}

void TestAnalysisPage::tiedDeltaEsWarnAfterTheDelay()
{
    // Twelve patches of one colour against twelve of another: every colour difference is the same, so
    // the highest tenth cannot be told apart and its highlighting is given up with a warning.
    writeChart(path("same1.mxf"), 12, 0.0, false, false, 0.0);
    writeChart(path("same2.mxf"), 12, 0.05, false, false, 0.0);
    os::RecordingMessageBoxAnswerer boxes;
    m_page->onDataset_A_Dropped(path("same1.mxf"));
    m_page->onDataset_B_Dropped(path("same2.mxf"));
    m_page->findChild<QPushButton*>("_AnalyzeButton")->click();
    QTRY_VERIFY(m_page->isAnalysed());
    QVERIFY(boxes.requests().isEmpty());
    QTRY_COMPARE(boxes.requests().size(), 1);
    QVERIFY(boxes.requests().first().text.startsWith(QStringLiteral("The highest 10% of DeltaE values\n")));
}

// The result rows are worked out under the wait cursor, and only while both data sets are accepted: a
// threshold moved after a new set A was dropped leaves the rows of the old pair alone.
void TestAnalysisPage::statisticsWaitForACompletePair()
{
    m_page->onDataset_A_Dropped(path("a.mxf"));
    m_page->onDataset_B_Dropped(path("b.mxf"));
    m_page->findChild<QPushButton*>("_AnalyzeButton")->click();
    QTRY_VERIFY(m_page->isAnalysed());
    QVERIFY(!QGuiApplication::overrideCursor());
    QList<int> shapes;
    connect(m_page, &DataAnalysisView::sgAnnotationsChanged, this, [&shapes] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        shapes << (cursor ? int(cursor->shape()) : -1);
    });
    QVERIFY(QMetaObject::invokeMethod(m_page, "onUpdateStats"));
    QCOMPARE(shapes, QList<int>{int(Qt::WaitCursor)});
    QVERIFY(!QGuiApplication::overrideCursor());

    m_page->onDataset_A_Dropped(path("b.mxf"));
    QVERIFY(m_page->isDataIncomplete());
    QVERIFY(QMetaObject::invokeMethod(m_page, "onUpdateStats"));
    QCOMPARE(shapes.size(), 1);
}

void TestAnalysisPage::displayMeasurementsAgainstTheirReference()
{
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayQA, ColorSpaceRGB);
    QWidget host;
    DisplayQAReferenceInfo record;
    record.activeProfilePath = path("Studio Display 2026-12-27.icc");
    auto* page =
        qobject_cast<DataAnalysisView*>(DataComparePages::makeVerificationPage(&host, nullptr, &record));
    host.show();
    QCOMPARE(page->findChild<QLabel*>("_pageTitleLbl")->text(), QStringLiteral("Studio Display 2026-12-27"));
    WorkFlow::getInstance()->setMeasurementConditionFlag(0, false);
    // A print analysis left data set A in M0; the display run's emissive readings are still compared.
    page->model()->setSelectedMeasurementCondition(kDataSetA, kIlluminationM0);
    page->model()->setSelectedMeasurementCondition(kDataSetB, kIlluminationM0);
    const DisplayQAReferenceInfo info = displayRun(QStringLiteral("PANEL-0"));
    page->onDisplayQAMeasurements(info);
    QVERIFY(page->isAnalysed());
    QCOMPARE(page->model()->getSelectedMeasurementCondition(kDataSetA), kIlluminationEmissive);
    QCOMPARE(page->findChild<QLabel*>("_referenceFileLbl")->text(), info.referenceName);
    QCOMPARE(page->statistics().currentStandard(),
             page->statistics().standard(QualityStatistics::kDisplayQuality));
    QCOMPARE(page->findChild<QLabel*>("_resultsPassFailValLabel")->text(), QStringLiteral("PASS"));
    // A tighter average threshold becomes the standard's limit and fails the same run at once.
    auto* average = page->findChild<GlintStyleSliderWidget*>("_aveargeDeltaEThresholdSlider");
    emit average->dataChanged(0.01f);
    QCOMPARE(page->statistics().currentStandard()->getTolerance(1)->getTolerance(), double(0.01f));
    QCOMPARE(page->findChild<QLabel*>("_resultsPassFailValLabel")->text(), QStringLiteral("FAIL"));
    emit average->dataChanged(15.0f);
    QCOMPARE(page->findChild<QLabel*>("_resultsPassFailValLabel")->text(), QStringLiteral("PASS"));
    // The thresholds are kept when the display QA page is left.
    PalvixSettings::instance()->remove(QStringLiteral("DisplayQAMaxDeltaEThreshold"));
    host.hide();
    QCOMPARE(PalvixSettings::instance()->value(QStringLiteral("DisplayQAMaxDeltaEThreshold")).toDouble(),
             50.0);
    page->onClearDisplayQAMeasurements();
    QVERIFY(!page->isAnalysed());
    QCOMPARE(page->findChild<QLabel*>("_referenceFileLbl")->text(), QStringLiteral("N/A"));
}

// What a QA run showed on its report page (its standard's rows, its tolerances) is gone when the next
// QA of either kind is entered: each entry shows the same empty report.
void TestAnalysisPage::everyQAEntryStartsFromTheSameEmptyReport()
{
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayQA, ColorSpaceRGB);
    QWidget host;
    DisplayQAReferenceInfo record;
    auto* page =
        qobject_cast<DataAnalysisView*>(DataComparePages::makeVerificationPage(&host, nullptr, &record));
    host.show();
    const auto shown = [page] {
        QStringList texts;
        for (const char* row : {"_deltaETotalLineWidget", "_avgDeltaEPrimariesWidget",
                                "_avgDeltaEOuterGamutWidget", "_avgDeltaE9010Widget", "_stdDev9010Widget"})
            texts << QString::fromLatin1(row) + (page->findChild<QWidget*>(row)->isVisible() ? " shown" : "");
        for (const char* tolerance : {"_deltaETolLbl", "_avgDeltaEMaxTolLbl"})
            texts << page->findChild<QLabel*>(tolerance)->text();
        return texts;
    };
    QVERIFY(QMetaObject::invokeMethod(page, "reset"));
    const QStringList empty = shown();
    QCOMPARE(empty.mid(empty.size() - 2), (QStringList{"N/A", "N/A"}));
    page->onDisplayQAMeasurements(displayRun(QStringLiteral("PANEL-0")));
    QVERIFY(page->isAnalysed());
    QVERIFY(shown() != empty);

    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    QVERIFY(QMetaObject::invokeMethod(page, "prepareForPrinterQA"));
    QCOMPARE(shown(), empty);
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayQA, ColorSpaceRGB);
    QVERIFY(QMetaObject::invokeMethod(page, "reset"));
    QCOMPARE(shown(), empty);
}

void TestAnalysisPage::addToTrendingAppendsTheAverage_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QByteArray>("trendFile");
    QTest::addColumn<bool>("added");
    QTest::newRow("new trend") << QStringLiteral("PANEL-A 1") << QByteArray() << true;
    QTest::newRow("existing trend") << QStringLiteral("PANEL-B")
                                    << QByteArray(
                                           "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Trending>\n"
                                           "    <Measurement MeasurementTime=\"2026 01 02 - 03:04:05\" "
                                           "AverageDeltaE=\"0.50\"/>\n</Trending>\n")
                                    << true;
    QTest::newRow("unreadable trend") << QStringLiteral("PANEL-C") << QByteArray("not a trend") << false;
    // A display that gives no product code has an empty key, which the trends page reads as well.
    QTest::newRow("display without an id") << QString() << QByteArray() << true;
}

// Each press adds the page's overall mean to the trend of the display the run measured; a trend
// file that cannot be read is left as it was.
void TestAnalysisPage::addToTrendingAppendsTheAverage()
{
    QFETCH(QString, display);
    QFETCH(QByteArray, trendFile);
    QFETCH(bool, added);
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayQA, ColorSpaceRGB);
    const QString trendPath = DisplayQATrendingFile::filePath(display);
    QFile::remove(trendPath);
    if (!trendFile.isEmpty()) {
        QFile file(trendPath);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(trendFile) == trendFile.size());
    }
    const QMap<QString, double> before = DisplayQATrendingFile::readMeasurements(display);
    QWidget host;
    auto* page = qobject_cast<DataAnalysisView*>(DataComparePages::makeVerificationPage(&host, nullptr));
    host.show();
    // No condition is chosen: the page reads each set in the one its patches were measured in.
    auto* button = page->findChild<QPushButton*>("btnAddToTrending");
    QVERIFY(button->isVisible());
    QVERIFY(!button->isEnabled());
    page->onDisplayQAMeasurements(displayRun(display));
    QVERIFY(button->isEnabled());
    const double mean = page->statistics().overallMeanDeltaE();
    QVERIFY(mean > 0.5);

    os::RecordingMessageBoxAnswerer boxes;
    button->click();
    button->click();
    QCOMPARE(boxes.requests().size(), 2);
    for (const os::MessageBoxRequest& box : boxes.requests()) {
        QCOMPARE(box.icon, added ? QMessageBox::Information : QMessageBox::Warning);
        QCOMPARE(box.caption, added ? Customization::instance()->applicationName() : QStringLiteral("Error"));
        QCOMPARE(box.text, added
                               ? QStringLiteral("This measurement was successfully added to the trend file.")
                               : QStringLiteral("Unable to add measurement to the trend file."));
    }
    if (!added) {
        QFile file(trendPath);
        QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), trendFile);
        return;
    }
    // Both presses fall in one second, so the file, not the time-keyed map, shows the two entries.
    QFile file(trendPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    const QString entry = QStringLiteral("AverageDeltaE=\"%1\"").arg(DisplayQATrendingFile::deltaEText(mean));
    QCOMPARE(text.count(entry), 2);
    QCOMPARE(text.count(QStringLiteral("<Measurement ")), before.size() + 2);
}

// The program's style sheets, compiled into the widgets library.
static void initStyleSheets()
{
    Q_INIT_RESOURCE(tintorra_style);
}

// A media wedge measured against its reference on the verification page; with a folder named in
// TINTORRA_SCREENSHOTS a picture of the page and of the first page of its PDF report are kept there.
void TestAnalysisPage::verificationShowsTheWedgeStandard()
{
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    WorkFlow::switchTo(eWorkflowType::PrinterQA);
    constexpr int kMediaWedge = 8;
    PatchList_t wedge = ControlWedgeCatalogue::wedgePatches(kMediaWedge);
    QCOMPARE(wedge.size(), 72);
    PatchList_t reference = wedge;
    for (int i = 0; i < wedge.size(); ++i) {
        ColorValue* target = nullptr;
        QVERIFY(wedge[i].firstTargetColor(target));
        const QVector<double>& c = target->coordinates();
        const double L = 95 - 0.3 * c[0] - 0.25 * c[1] - 0.1 * c[2] - 0.6 * c[3];
        const double a = 0.6 * c[1] - 0.35 * c[0];
        const double b = 0.8 * c[2] - 0.45 * c[0] - 0.1 * c[1];
        reference[i].addMeasurement(kIlluminationM1, new LabColorValue(L, a, b, 1, 0));
        wedge[i].addMeasurement(kIlluminationM1,
                                new LabColorValue(L + 0.8, a - 0.5 * (i % 3), b + 0.4, 1, 0));
        wedge[i].location().setPage(1);
        wedge[i].location().setRow(i / 12);
        wedge[i].location().setColumn(i % 12);
    }
    PrinterQAInfo qa;
    qa.setControlWedgeType(kMediaWedge);
    qa.setControlWedgePatches(wedge);
    qa.setReferencePatches(reference);
    TestChartInfo chart;
    chart.setTitle(QStringLiteral("Media wedge, press 2"));
    TestChartInfo referenceChart;
    referenceChart.setCorePatches(reference);
    referenceChart.currentPatches();
    DataAnalysisModel model(&chart, &qa, nullptr);
    WorkFlow::getInstance()->setMeasurementConditionFlag(0, false);
    model.setSelectedMeasurementCondition(kDataSetA, kIlluminationM1);
    model.setSelectedMeasurementCondition(kDataSetB, kIlluminationM1);
    DataAnalysisView page(&model);
    page.setCriteriaWidget(new CriteriaPassFailWidget);
    page.setShowTolerances(true);
    page.setReportKind(1);
    page.setShowDataSetSelector(false);
    page.showAnalyzeButton(false);
    page.resize(1150, 755);
    page.show();
    page.onQAReferenceFileSelected(referenceChart);
    QVERIFY(page.isAnalysed());
    QCOMPARE(page.detailTable()->rowCount(), 72);
    // Only the rows the standard computes are shown: ISO 12647-7 has no third maximum and no third
    // colour-hue row.
    QVERIFY(page.findChild<QWidget*>("_avgDeltaE9010Widget")->isVisibleTo(&page));
    QVERIFY(page.findChild<QWidget*>("_deltaHExtraStatWidget")->isVisibleTo(&page));
    QVERIFY(page.findChild<QWidget*>("_deMaxWidgetLine3")->isHidden());
    QVERIFY(page.findChild<QWidget*>("_dhWidgetLine3")->isHidden());
    QCOMPARE(page.findChild<QLabel*>("_deltaHResultsLbl")->text(), QStringLiteral("Average \u2206H results"));
    // The media wedge is judged by ISO 12647-7: an average limit of 3 and a maximum of 6.
    QCOMPARE(page.statistics().currentStandard(), page.statistics().standard(QualityStatistics::kIso12647));
    QCOMPARE(page.findChild<QLabel*>("_deltaETolLbl")->text(), QStringLiteral("3"));
    QCOMPARE(page.findChild<QLabel*>("_avgDeltaEMaxTolLbl")->text(), QStringLiteral("6"));
    QVERIFY(page.findChild<QLabel*>("_deltaETotalTestLbl")->pixmap());
    // Rows the standard judges by no limit show a dash for the limit and for the verdict.
    for (const auto& [limit, verdict] : {std::pair{"_avgDeltaEWorst10TolLbl", "_avgDeltaEWorst10TestLbl"},
                                         std::pair{"_maxBest90TolLbl", "_maxBestTestLbl"}}) {
        QCOMPARE(page.findChild<QLabel*>(limit)->text(), QStringLiteral("-"));
        QCOMPARE(page.findChild<QLabel*>(verdict)->text(), QStringLiteral("-"));
    }
    const QString verdict = page.findChild<QLabel*>("_resultsPassFailValLabel")->text();
    QCOMPARE(verdict, page.overallPass() ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
    exportQualityReport(page);
    const QString folder = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    initStyleSheets();
    QFile style(QStringLiteral(":/stylesheet_Tintorra.qss"));
    QVERIFY(style.open(QIODevice::ReadOnly));
    // The program sets its style sheet on the application; the page's own sheet is its style word.
    qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    QTest::qWait(300);
    QVERIFY(page.grab().save(folder + QStringLiteral("/qa-verification-page.png")));
    QAReportSources::instance().controlWedgeName = [] {
        return ControlWedgeTables::controlWedgeNames().value(8);
    };
    QAReportSources::instance().referenceFileName = [] { return QStringLiteral("/references/FOGRA51.mxf"); };
    const QString pdf = path("verification.pdf");
    DataAnalysisView::setSaveChooser(
        [&](QWidget*, const QString&, const QString&, const QString&, QString* filter) {
            *filter = QStringLiteral("PDF (*.pdf)");
            return pdf;
        });
    page.findChild<QPushButton*>("btnSaveReport")->click();
    DataAnalysisView::setSaveChooser(nullptr);
    QAReportSources::instance() = QAReportSources();
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(
        QProcess::execute(
            QStringLiteral("gs"),
            {QStringLiteral("-q"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
             QStringLiteral("-sDEVICE=png16m"), QStringLiteral("-r60"), QStringLiteral("-dFirstPage=1"),
             QStringLiteral("-dLastPage=1"),
             QStringLiteral("-sOutputFile=") + folder + QStringLiteral("/qa-report-pdf-page1.png"), pdf}),
        0);
}

// The hidden quality-report export of a print QA run: a refused options dialog writes nothing; an
// accepted one proposes the home folder first and remembers the folder of the written file.
void TestAnalysisPage::exportQualityReport(DataAnalysisView& page)
{
    const auto answerDialog = [](bool accept) {
        QTimer::singleShot(0, [accept] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            accept ? dialog->accept() : dialog->reject();
        });
    };
    QString proposed;
    DataAnalysisView::setSaveChooser(
        [&](QWidget*, const QString&, const QString& offered, const QString& filter, QString*) {
            proposed = offered;
            return filter == QStringLiteral("*.xml") ? path("press.xml") : QString();
        });
    PalvixSettings::instance()->remove(QStringLiteral("IDEAllianceXMLPath"));
    answerDialog(false);
    QMetaObject::invokeMethod(&page, "on_btnIDEAlliance_clicked");
    QVERIFY(proposed.isEmpty());
    answerDialog(true);
    QMetaObject::invokeMethod(&page, "on_btnIDEAlliance_clicked");
    DataAnalysisView::setSaveChooser(nullptr);
    QCOMPARE(proposed, QDir::homePath() + QDir::separator() + QStringLiteral("NewIDEALLianceReport.xml"));
    QFile xml(path("press.xml"));
    QVERIFY(xml.open(QIODevice::ReadOnly));
    QVERIFY(xml.readAll().contains("DeltaE="));
    QCOMPARE(PalvixSettings::instance()->value(QStringLiteral("IDEAllianceXMLPath")).toString(),
             QFileInfo(xml).absolutePath());
}

QTEST_MAIN(TestAnalysisPage)
#include "tst_analysis_page.moc"
