// The colour printer's whole road through the main window, as a user walks it: the landing page's
// colour-printer button, a CMYK PostScript queue, the first chart printed to the spool and its pages
// turned into the printed sheet, the simulated dial instrument calibrated by its button and turned to
// the substrate, every column scanned (one upwards, one failing with a strip read error and scanned
// again), the second chart computed, printed and measured, and the profile page's build: a stopped
// one first, then the profile, judged with lcms2 against the printer model.
#include "CorvaneSim.h"
#include "support/CxfCoreOrder.h"
#include "support/KeepStandard.h"
#include "support/MainWindowTestSetup.h"
#include "support/PrintButtonClick.h"
#include "support/PrintedDialChart.h"
#include "support/PrinterMainWindow.h"
#include "support/PrinterProfileJudge.h"
#include "support/PrinterRoadSteps.h"
#include "support/TemporaryHome.h"
#include "support/WindowPicture.h"

#include "assets/StringsFactory.h"
#include "cxf/Cxf3ProfileFile.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "os/PrinterList.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/measurepages/TavikMeasurementView.h"
#include "printer/patchsets/TavikPatchSetModel.h"
#include "printer/printing/CPrintCMYKImage.h"
#include "printer/printing/TestChartPrint.h"
#include "printer/profilepage/PrinterIccProfileModel.h"
#include "printer/profilepage/PrinterIccProfileView.h"
#include "printer/profilepage/PrinterProfilePageSet.h"
#include "printer/tavikpages/TavikChartPageSet.h"
#include "printer/tavikpages/TavikTestChartView.h"
#include "records/charts/TestChartInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "shell/LandingsView.h"
#include "shell/MainFrame.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowButton.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <lcms2.h>

#include <memory>
#include <optional>

using CorvaneSim::DialUnit;
using CorvaneSim::World;

namespace {

const QString kCmykQueue = QStringLiteral("ProofCMYK");

void settle()
{
    World::instance().settle();
}

} // namespace

class TestMainFramePrinterRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void colourPrinterProfileFromStartToEnd();

private:
    void printChart(TavikTestChartView* page, const QString& job);
    std::optional<CorvaneSim::PrintedSheet> sheetOfThePrintedChart(const QString& name);
    void measureChart(const CorvaneSim::PrintedSheet& sheet, bool withMishaps);
    void buildProfile();
    TavikMeasurementView* measuringView() const;
    void next();
    bool nextGlows() const;
    bool stepGreen(const char* button) const;
    MainFrame* window() const { return m_parts.window.get(); }

    TemporaryHome m_home;
    KeepStandard m_keepStandard;
    QString m_hotFolder;
    PrinterMainWindow m_parts;
    DialUnit* m_dial = nullptr;
};

void TestMainFramePrinterRun::initTestCase()
{
    QVERIFY(m_home.isValid());
    prepareMainWindowTest(&m_keepStandard);
    // The instruments answer at once and the marker jumps, so the run waits on nothing but its work; the
    // program's own assembly of the printer pieces.
    m_hotFolder = m_home.filePath(QStringLiteral("hot"));
    PrinterRoadSteps::openOnTheSimulatedWorld(m_parts, 25, m_hotFolder, kCmykQueue);
}

void TestMainFramePrinterRun::cleanupTestCase()
{
    PrinterRoadSteps::closeOnTheSimulatedWorld(m_parts, m_dial);
}

TavikMeasurementView* TestMainFramePrinterRun::measuringView() const
{
    auto* host = qobject_cast<MeasurementWidgetForm*>(window()->currentPage());
    return host ? qobject_cast<TavikMeasurementView*>(host->currentView()) : nullptr;
}

// The user's Next: the wizard button under the page.
void TestMainFramePrinterRun::next()
{
    auto* button = window()->findChild<QPushButton*>(QStringLiteral("_nextButton"));
    QVERIFY(button && button->isEnabled());
    button->click();
}

bool TestMainFramePrinterRun::nextGlows() const
{
    auto* button = window()->findChild<QPushButton*>(QStringLiteral("_nextButton"));
    return button && button->styleSheet().endsWith(QLatin1String("_active"));
}

bool TestMainFramePrinterRun::stepGreen(const char* button) const
{
    auto* step = window()->workflowView()->findChild<WorkflowButton*>(QLatin1String(button));
    return step && step->isGreen();
}

// The chart's pages go to the queue as one PostScript job, kept in the spool file only.
void TestMainFramePrinterRun::printChart(TavikTestChartView* page, const QString& job)
{
    page->createChartPrinter();
    page->chartPrinter()->cmykImage()->setSpoolCopy(job, true);
    auto* print = page->findChild<QPushButton*>(QStringLiteral("_btnPrint"));
    QVERIFY(print && print->isEnabled());
    QCOMPARE(clickAcceptingPrintDialogs(print), 1);
    QFile spooled(job);
    QVERIFY(spooled.open(QIODevice::ReadOnly));
    const QByteArray text = spooled.readAll();
    QVERIFY(text.startsWith("%!PS-Adobe-3.0"));
    QVERIFY(text.contains("%%Page: "));
    QVERIFY(text.trimmed().endsWith("%%EOF"));
}

// The printed chart's pages as the sheet the instrument slides over, through the seeded spectral
// printer model.
std::optional<CorvaneSim::PrintedSheet> TestMainFramePrinterRun::sheetOfThePrintedChart(const QString& name)
{
    return PrintedDialChart::savedSheet(*m_parts.wrapper, m_home.path(), name);
}

// Every column of every page; the first chart with an upward strip and a strip read error.
void TestMainFramePrinterRun::measureChart(const CorvaneSim::PrintedSheet& sheet, bool withMishaps)
{
    TavikMeasurementView* view = measuringView();
    QVERIFY(view);
    QCOMPARE(view->form().stackedWidget->currentWidget(), view->form().measurementPage);
    const int pages = view->pageCount();
    QVERIFY(pages >= 1);
    for (int page = 1; page <= pages; ++page) {
        QCOMPARE(view->currentPage(), page);
        m_dial->placeOnSheet(sheet, page - 1);
        for (int column = 1; column <= m_parts.chart->columnsOnPage(page); ++column) {
            if (m_parts.chart->patchesInLastRow(page, column - 1) <= 0)
                continue;
            QCOMPARE(view->scene()->currentColumn(), column);
            if (withMishaps && page == 1 && column == 2) {
                m_dial->setScanFault(DialUnit::ScanFault::StripReadError);
                m_dial->scanColumn(column - 1, QStringLiteral("down"));
                settle();
                QCOMPARE(view->scene()->currentColumn(), column);
            }
            const bool upwards = withMishaps && page == 1 && column == 3;
            m_dial->scanColumn(column - 1, upwards ? QStringLiteral("up") : QStringLiteral("down"));
            settle();
        }
    }
}

void TestMainFramePrinterRun::colourPrinterProfileFromStartToEnd()
{
    QCOMPARE(window()->currentPage(), static_cast<QWidget*>(window()->landingsView()));

    // Landing page -> the colour-printer button: the two-chart workflow on its printer page.
    auto* colourPrint =
        window()->findChild<QPushButton*>(QStringLiteral("_TintorraColorPrinterCalibrationButton"));
    QVERIFY(colourPrint);
    colourPrint->click();
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::TavikPrinterProfile);
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::EasyModePrinterSelect);
    auto* firstPage = qobject_cast<TavikTestChartView*>(window()->currentPage());
    QVERIFY(firstPage);

    // The CMYK PostScript queue builds the 100-patch chart.
    auto* printers = firstPage->findChild<QComboBox*>(QStringLiteral("cbPrinter"));
    QVERIFY(printers);
    QVERIFY(QMetaObject::invokeMethod(printers, "activated", Q_ARG(QString, kCmykQueue)));
    QCOMPARE(int(WorkflowModel::colorSpace()), 1);
    QCOMPARE(m_parts.chart->patchCount(), 100);
    printChart(firstPage, m_home.filePath(QStringLiteral("first.ps")));
    if (QTest::currentTestFailed())
        return;
    const std::optional<CorvaneSim::PrintedSheet> firstSheet =
        sheetOfThePrintedChart(QStringLiteral("first"));
    QVERIFY(firstSheet);
    QVERIFY(stepGreen("_easyModePrinterSelectButton"));
    QVERIFY(nextGlows());

    // Next: the measuring page with the dial instrument's view; the dial readied on the white tile.
    next();
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::Measurement);
    QVERIFY(measuringView());
    m_dial = PrintedDialChart::plugCalibrateAndTurn(*firstSheet);
    measureChart(*firstSheet, true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(qobject_cast<MeasurementModel*>(m_parts.factory->measurementModel())->hasAllMeasurements());
    QCOMPARE(
        measuringView()->form()._messageLabel->text(),
        QStringLiteral("Measurement of 1st set completed successfully. Click on Next button to continue."));
    const int firstCount = m_parts.chart->coreCount();
    QCOMPARE(firstCount, 100);
    QVERIFY(stepGreen("_measurementButton"));
    QVERIFY(nextGlows());

    // Next: the second chart, computed from the first chart's measurements, then printed.
    next();
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::SecondChartPrint);
    auto* secondPage = qobject_cast<TavikTestChartView*>(window()->currentPage());
    QVERIFY(secondPage);
    auto* patchSets =
        qobject_cast<TavikPatchSetModel*>(window()->wiringObject(QStringLiteral("TavikPatchSetModel")));
    QVERIFY(patchSets);
    WorkflowButton* secondChartStep = window()->workflowView()->secondChartPrintButton();
    if (patchSets->secondChartState() != 1) {
        QSignalSpy computed(patchSets, &TavikPatchSetModel::sgSecondChartThreadFinished);
        // The page asks for the chart shortly after it shows; the step's wheel turns meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(patchSets->secondChartState() != -1, 10000);
        QVERIFY(patchSets->secondChartState() == 1 || secondChartStep->isProgressWheelRunning());
        QVERIFY(computed.count() > 0 || computed.wait(60000));
    }
    QCOMPARE(patchSets->secondChartState(), 1);
    QVERIFY(!secondChartStep->isProgressWheelRunning());
    printChart(secondPage, m_home.filePath(QStringLiteral("second.ps")));
    if (QTest::currentTestFailed())
        return;
    const std::optional<CorvaneSim::PrintedSheet> secondSheet =
        sheetOfThePrintedChart(QStringLiteral("second"));
    QVERIFY(secondSheet);
    QVERIFY(m_parts.chart->secondaryCount() > 0);
    QVERIFY(stepGreen("_secondChartPrintButton"));
    QVERIFY(nextGlows());

    // Next: the second chart measured with the same instrument.
    next();
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::SecondChartMeasurement);
    measureChart(*secondSheet, false);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(
        measuringView()->form()._messageLabel->text(),
        QStringLiteral("Measurement of 2nd set completed successfully. Click on Next button to continue."));
    QCOMPARE(m_parts.chart->coreCount(), firstCount);
    for (const char* done : {"_easyModePrinterSelectButton", "_measurementButton", "_secondChartPrintButton",
                             "_secondChartMeasureButton"})
        QVERIFY2(stepGreen(done), done);
    QVERIFY(!stepGreen("_iccProfileButton"));
    QVERIFY(nextGlows());

    // Next: the profile page.
    next();
    QCOMPARE(window()->currentPageStep(), eWorkflowStep::IccProfile);
    buildProfile();
    if (QTest::currentTestFailed())
        return;

    // Another printer choice on the first page starts the later steps afresh.
    window()->onWorkflowButtonPressed(eWorkflowStep::EasyModePrinterSelect);
    QCOMPARE(window()->currentPage(), static_cast<QWidget*>(firstPage));
    QVERIFY(QMetaObject::invokeMethod(printers, "activated", Q_ARG(QString, kCmykQueue)));
    for (const char* later :
         {"_measurementButton", "_secondChartPrintButton", "_secondChartMeasureButton", "_iccProfileButton"})
        QVERIFY2(!stepGreen(later), later);

    // Home and the colour-printer button again: a new run, without the last run's second chart.
    window()->onHomeButtonClicked();
    QCOMPARE(window()->currentPage(), static_cast<QWidget*>(window()->landingsView()));
    colourPrint->click();
    QCOMPARE(window()->currentPage(), static_cast<QWidget*>(firstPage));
    QCOMPARE(patchSets->secondChartState(), -1);
    QCOMPARE(m_parts.chart->secondaryCount(), 0);
    QCOMPARE(m_parts.chart->patchCount(), 100);
    QVERIFY(!qobject_cast<MeasurementModel*>(m_parts.factory->measurementModel())->hasAllMeasurements());
}

void TestMainFramePrinterRun::buildProfile()
{
    auto* page = qobject_cast<PrinterIccProfileView*>(window()->currentPage());
    QVERIFY(page);
    auto* model = qobject_cast<PrinterIccProfileModel*>(
        window()->wiringObject(QStringLiteral("PrinterIccProfileModel")));
    QVERIFY(model);
    auto* settings =
        qobject_cast<ProfileSettingsInfo*>(m_parts.factory->record(ModelFactory::Record::ProfileSettings));
    QVERIFY(settings);
    auto* create = page->findChild<QPushButton*>(QStringLiteral("createProfileButton"));
    auto* cancel = page->findChild<QPushButton*>(QStringLiteral("cancelProfileButton"));
    QVERIFY(create && cancel && create->isEnabled());
    WorkflowButton* stepButton = window()->workflowView()->iccProfileButton();

    // A stopped build reports the stop, never the profile.
    os::RecordingMessageBoxAnswerer answers;
    QSignalSpy finished(model, &IccProfileModel::sgProfileCreationFinish);
    create->click();
    QVERIFY(model->isCreatingProfile());
    QVERIFY(stepButton->isProgressWheelRunning());
    cancel->click();
    QVERIFY(finished.wait(120000));
    QCOMPARE(finished.first().at(0).toBool(), false);
    QCOMPARE(finished.first().at(2).toInt(), 53);
    QVERIFY(!answers.captions().contains(QStringLiteral("Profile Created")));
    QVERIFY(QDir(m_hotFolder).entryList(QDir::Files).isEmpty());
    QVERIFY(!stepButton->isProgressWheelRunning());
    QVERIFY(window()->workflowView()->isEnabled());

    // The real build, with its progress on the step bar.
    finished.clear();
    QSignalSpy progress(page, &IccProfileView::sgUpdateProgressValue);
    QVERIFY(create->isEnabled());
    create->click();
    QVERIFY(stepButton->isProgressWheelRunning());
    QVERIFY(finished.wait(120000));
    QCOMPARE(finished.first().at(0).toBool(), true);
    QCOMPARE(finished.first().at(2).toInt(), 0);
    QVERIFY(answers.captions().contains(QStringLiteral("Profile Created")));
    QVERIFY(stepButton->isGreen());
    QVERIFY(!stepButton->isProgressWheelRunning());
    QCOMPARE(progress.last().at(0).toInt(), -1);
    keepWindowPicture(window(), "printer-profile-page.png");

    const QStringList made =
        QDir(m_hotFolder).entryList({QStringLiteral("*.icm"), QStringLiteral("*.icc")}, QDir::Files);
    QCOMPARE(made.size(), 1);
    const QString path = QDir(m_hotFolder).filePath(made.first());
    // Named after the chart's printer, the printer page's choice.
    QVERIFY2(made.first().startsWith(kCmykQueue), qPrintable(made.first()));
    QCOMPARE(model->profilePath(), path);

    // The workflow's CMYK ink limit, which no step of this workflow changes.
    const double inkLimit = settings->getInkLimit();
    QCOMPARE(inkLimit, 400.0);

    // Both charts' measurements travel in the profile's CxF, and the page shows their gamut.
    int version = 0;
    std::unique_ptr<Cxf3ProfileFile> file(openProfileFileFromProfile(path, version));
    QVERIFY(file);
    QCOMPARE(cxfcore::schemaFault(file->fileText().toUtf8()), QString());
    TestChartInfo back;
    QVERIFY(file->load(back, int(eWorkflowType::TavikPrinterProfile)));
    QCOMPARE(back.coreCount(), m_parts.chart->coreCount());
    QCOMPARE(back.secondaryCount(), m_parts.chart->secondaryCount());
    QVERIFY(back.secondaryCount() > 0);
    QCOMPARE(page->gamutList().size(), 1);

    // lcms2 opens and evaluates it; the ink limit holds at every node of the inverse tables.
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    QCOMPARE(cmsGetColorSpace(profile), cmsSigCmykData);
    QVERIFY(cmsIsTag(profile, cmsSigBToA0Tag));
    const double worst = PrinterProfileJudge::worstInverseTableInk(profile);
    QVERIFY2(worst > 0.0 && worst <= inkLimit + 0.5, qPrintable(QString::number(worst)));
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM forward =
        cmsCreateTransform(profile, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_ABSOLUTE_COLORIMETRIC, 0);
    QVERIFY(forward);
    const PrinterProfileJudge::Errors errors =
        PrinterProfileJudge::errorsAgainstPrinter(forward, inkLimit, 1000, 2026);
    qInfo("Profile of the measured charts against the printer model, dE00 on %d fresh device values: "
          "mean %.2f, 95th percentile %.2f",
          errors.count, errors.mean, errors.p95);
    cmsDeleteTransform(forward);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
    QVERIFY2(errors.mean < 2.0 && errors.p95 < 4.0,
             qPrintable(QStringLiteral("mean %1 p95 %2").arg(errors.mean).arg(errors.p95)));
}

QTEST_MAIN(TestMainFramePrinterRun)
#include "tst_mainframe_printer_run.moc"
