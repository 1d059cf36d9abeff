// A display QA after the main road's profile: the profile measured with the dial and installed,
// then the built-in 24-patch reference measured full screen through the QA steps' pages, compared
// in L*a*b* D50 on the report page, whose Add to Trending appends its average to the display's trend
// shown on the trends page; once more after the simulated display's white has moved.
#include "analysis/DataAnalysisView.h"
#include "analysis/DataComparePages.h"
#include "display/pages/DisplayInstructionPageView.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/qa/pages/DisplayQAMeasurementView.h"
#include "display/qa/pages/DisplayQAPages.h"
#include "display/qa/pages/DisplayQAReferenceView.h"
#include "display/qa/run/DisplayMeasureQAPatchesModel.h"
#include "display/qa/run/DisplayMeasureQAPatchesView.h"
#include "display/qa/run/DisplayQAMeasurementModel.h"
#include "display/qa/trends/DisplayQATrendingFile.h"
#include "display/qa/trends/DisplayQATrendsModel.h"
#include "display/qa/trends/DisplayQATrendsView.h"
#include "display/qa/trends/TrendingCurvePlot.h"
#include "display/steps/DisplayPatchSetModel.h"
#include "support/DisplayRoadSupport.h"
#include "support/DisplayRunSetup.h"

#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/SpectralColorValue.h"
#include "display/calibration/DisplayProfileUtil.h"
#include "engine/QuarzelSDKWrapper.h"
#include "os/DisplayProfiles.h"
#include "os/GammaTables.h"
#include "os/NativeMessageBox.h"
#include "os/RecordingMessageBoxAnswerer.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <qwt_plot_curve.h>

#include <algorithm>

using namespace KcCT;

namespace {

constexpr int kRunTimeoutMs = 180000;

LabColorValue labOf(const Patch& patch)
{
    MeasuredColorValue* measured = nullptr;
    ColorValue* value = nullptr;
    LabColorValue lab;
    if (!patch.measurements().isEmpty() && patch.measuredColor(0u, measured)) {
        if (measured->getColorValue(1, value))
            return *static_cast<LabColorValue*>(value);
        if (measured->getColorValue(12, value))
            static_cast<SpectralColorValue*>(value)->convertTo(lab, 1, 0);
    }
    return lab;
}

// The mean CIEDE2000 difference of every measured patch of a finished QA run to its reference,
// worked out apart from the report page.
double averageDeltaE2000(const DisplayQAReferenceInfo& record)
{
    double sum = 0;
    for (int i = 0; i < record.measuredPatches.size(); ++i) {
        double difference = 0;
        QuarzelSDKWrapper::instance()->calculateDeltaE2000(labOf(record.measuredPatches[i]).coordinates(),
                                                           labOf(record.referencePatches[i]).coordinates(), 1,
                                                           1, 1, difference);
        sum += difference;
    }
    return record.measuredPatches.isEmpty() ? -1 : sum / record.measuredPatches.size();
}

// Whether the page's instrument card says the instrument is ready to measure.
bool cardReadsReady(const QWidget& page)
{
    const QList<QLabel*> labels = page.findChildren<QLabel*>();
    return std::any_of(labels.cbegin(), labels.cend(), [&page](const QLabel* label) {
        return label->isVisibleTo(&page) && label->text().contains(QStringLiteral("Device Ready"));
    });
}

// Answers through the answerer installed before it, noting whether the page's instrument card said
// the instrument was ready as each box was asked.
class CardWitness : public os::MessageBoxAnswerer
{
public:
    explicit CardWitness(const QWidget& page)
        : m_page(page), m_previous(os::NativeMessageBox::setAnswerer(this))
    {
    }
    ~CardWitness() override { os::NativeMessageBox::setAnswerer(m_previous); }
    QMessageBox::StandardButton answer(const os::MessageBoxRequest& request) override
    {
        readyAtEachBox << cardReadsReady(m_page);
        return m_previous->answer(request);
    }

    QList<bool> readyAtEachBox;

private:
    const QWidget& m_page;
    os::MessageBoxAnswerer* m_previous;
};

} // namespace

class TestDisplayQARoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase()
    {
        m_measurementPage.reset();
        m_setup.tearDown();
    }
    void qaAfterTheProfile();
    void endingARunEarlyClearsTheAnalysis_data();
    void endingARunEarlyClearsTheAnalysis();
    void instrumentUnpluggedWhileThePageIsAwayIsShownGone();

private:
    // One QA run from the measurement step's Start; the record the step hands on.
    void runQA(DisplayQAMeasurementView* step, DisplayQAReferenceInfo& handedOn);
    // The report page's Add to Trending; the average it added.
    void addToTrending(DataAnalysisView* report, double& added);

    std::unique_ptr<QWidget> m_measurementPage;

    DisplayRunSetup m_setup;
    CorvaneSim::DialUnit* m_dial = nullptr;
    os::RecordingMessageBoxAnswerer m_answers;
};

void TestDisplayQARoad::initTestCase()
{
    DisplayRunSetup::prepareProgram();
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    CorvaneSim::World::instance().reset(11);
    os::GammaTables::reset();
    QVERIFY(DisplayProfileUtil::setLinearLuts(0));
    m_setup.build();
    // The page's window stands for the program's main window, which its menu bar marks.
    new QMenuBar(m_setup.window.get());
    m_dial = DisplayRunSetup::plugCalibratedDial();
    // The patch set the display profile measures.
    auto patchSets = std::unique_ptr<DisplayPatchSetModel>(
        static_cast<DisplayPatchSetModel*>(m_setup.models->createDisplayPatchSetModel()));
    patchSets->setPatchSetSize(0);
    DisplayInstructionPageView* instruction = nullptr;
    QSignalSpy done(m_setup.pages->sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone));
    DisplayRoadSupport::startMeasuring(*m_setup.pages, m_setup.step, instruction);
    QVERIFY(QTest::qWaitForWindowExposed(instruction->indicatorWindow()));
    QTest::mouseClick(instruction->indicatorWindow()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kRunTimeoutMs);
    QVERIFY(done.first().first().toBool());
    QString profile;
    DisplayRoadSupport::buildProfile(*m_setup.pages, eWorkflowStep::IccDisplayProfile, kRunTimeoutMs,
                                     profile);
    QVERIFY(QFileInfo(os::DisplayProfiles::profilePath(0)).isFile());
}

void TestDisplayQARoad::runQA(DisplayQAMeasurementView* step, DisplayQAReferenceInfo& handedOn)
{
    auto* loop =
        static_cast<DisplayMeasureQAPatchesModel*>(m_setup.models->getDisplayMeasureQAPatchesModel());
    auto* stepModel = static_cast<DisplayQAMeasurementModel*>(m_setup.models->getDisplayQAMeasurementModel());
    QSignalSpy handed(stepModel, &DisplayQAMeasurementModel::sgDisplayQAMeasurements);
    QSignalSpy green(step, &DisplayQAMeasurementView::sgWorkflowStepSetGreen);
    QTRY_VERIFY(step->startButton()->isEnabled());
    QTest::mouseClick(step->startButton(), Qt::LeftButton);
    DisplayInstructionPageView* instruction = nullptr;
    QTRY_VERIFY((instruction = qobject_cast<DisplayInstructionPageView*>(
                     m_setup.pages->deviceFactory()->currentPage())) &&
                instruction->isVisible());
    QTest::qWaitForWindowExposed(instruction->indicatorWindow());
    QTest::mouseClick(instruction->indicatorWindow()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(green.count(), 1, kRunTimeoutMs);
    if (!green.first().value(1).toBool())
        return;
    QVERIFY(loop->conversionSucceeded());
    QCOMPARE(handed.count(), 1);
    handedOn = handed.first().first().value<DisplayQAReferenceInfo>();
}

void TestDisplayQARoad::addToTrending(DataAnalysisView* report, double& added)
{
    QVERIFY(report->isAnalysed());
    auto* button = report->findChild<QPushButton*>("btnAddToTrending");
    QVERIFY(button->isVisible() && button->isEnabled());
    const int asked = m_answers.requests().size();
    button->click();
    QCOMPARE(m_answers.requests().size(), asked + 1);
    QCOMPARE(m_answers.requests().last().text,
             QStringLiteral("This measurement was successfully added to the trend file."));
    added = QString::number(report->statistics().overallMeanDeltaE(), 'f', 2).toDouble();
}

void TestDisplayQARoad::endingARunEarlyClearsTheAnalysis_data()
{
    QTest::addColumn<bool>("unplug");
    QTest::addColumn<bool>("readingRefused");
    QTest::addColumn<QString>("reason");
    QTest::newRow("Cancel") << false << false << QStringLiteral("The measurement was cancelled.");
    // The instrument's loss reaches the page as the refusal of the reading it asked for ("not
    // connected"), or as the instrument's state.
    QTest::newRow("the reading refused, the instrument not connected")
        << false << true << QStringLiteral("The instrument was disconnected during the measurement.");
    QTest::newRow("the instrument unplugged")
        << true << false << QStringLiteral("The instrument was disconnected during the measurement.");
}

// However a run ends early, it ends once: the page hides, says why, the step is not done, the analysis
// is cleared, a reading that still arrives is dropped and the chart, no longer measured, is not offered
// for measuring again.
void TestDisplayQARoad::endingARunEarlyClearsTheAnalysis()
{
    QFETCH(bool, unplug);
    QFETCH(bool, readingRefused);
    auto* step = static_cast<DisplayQAMeasurementView*>(m_measurementPage.get());
    QVERIFY(step);
    auto* loop =
        static_cast<DisplayMeasureQAPatchesModel*>(m_setup.models->getDisplayMeasureQAPatchesModel());
    auto* stepModel = static_cast<DisplayQAMeasurementModel*>(m_setup.models->getDisplayQAMeasurementModel());
    QSignalSpy cleared(stepModel, &DisplayQAMeasurementModel::sgClearDisplayQAMeasurements);
    QSignalSpy handed(stepModel, &DisplayQAMeasurementModel::sgDisplayQAMeasurements);
    QSignalSpy green(step, &DisplayQAMeasurementView::sgWorkflowStepSetGreen);
    QSignalSpy ended(loop, &DisplayMeasureQAPatchesModel::sgMeasurementsDone);
    DisplayMeasureQAPatchesView* patchPage = nullptr;
    // The user ends the run from the simulated instruments' window beside the main window.
    QWidget instruments;
    instruments.setWindowTitle(QStringLiteral("Simulated instruments"));
    instruments.show();
    CardWitness witness(*step);
    // The run is ended after its first stored reading.
    QObject ending;
    connect(loop, &DisplayMeasureQAPatchesModel::sgStatusMessage, &ending, [&] {
        if (patchPage)
            return;
        patchPage = qobject_cast<DisplayMeasureQAPatchesView*>(m_setup.pages->deviceFactory()->currentPage());
        QApplication::setActiveWindow(&instruments);
        if (readingRefused && patchPage)
            patchPage->deviceControllerDidFail(CorvaneDevice::DeviceController::controllerForName("Tintorra"),
                                               1);
        if (unplug)
            m_dial->unplug();
        else if (patchPage)
            patchPage->cancelButton()->click();
    });
    QVERIFY(cardReadsReady(*step));
    const int asked = m_answers.requests().size();
    DisplayQAReferenceInfo unused;
    runQA(step, unused);
    QVERIFY(patchPage);
    QCOMPARE(m_answers.requests().size(), asked + 1);
    QTEST(m_answers.requests().last().text, "reason");
    // The box lies over the main window, not over the window that had the focus.
    QCOMPARE(m_answers.requests().last().parent, static_cast<const QWidget*>(m_setup.window.get()));
    // The card already shows the instrument gone as the box says so.
    if (unplug)
        QCOMPARE(witness.readyAtEachBox, QList<bool>{false});
    QCOMPARE(step->startButton()->text(), QStringLiteral("Start Measurement Process..."));
    DisplayRunSetup::settle();
    QCOMPARE(green.first().value(1).toBool(), false);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(handed.count(), 0);
    QVERIFY(!patchPage->isVisible());
    QVERIFY(m_setup.qaReference.measuredPatches.isEmpty());
}

// The step's instrument card shows what is attached when the user comes back to the page, also when
// the instrument was unplugged while the page was away.
void TestDisplayQARoad::instrumentUnpluggedWhileThePageIsAwayIsShownGone()
{
    auto* step = static_cast<DisplayQAMeasurementView*>(m_measurementPage.get());
    QVERIFY(step);
    step->hide();
    m_dial = DisplayRunSetup::plugCalibratedDial();
    step->show();
    QTRY_VERIFY(cardReadsReady(*step));
    step->hide();
    m_dial->unplug();
    DisplayRunSetup::settle();
    step->show();
    DisplayRunSetup::settle();
    QVERIFY(!cardReadsReady(*step));
}

void TestDisplayQARoad::qaAfterTheProfile()
{
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayQA, TestChartColorSpace(0));
    WorkflowModel::setWorkflowStep(eWorkflowStep::DisplayQAReference);
    DisplayQAPages::registerModels();
    auto* loop =
        static_cast<DisplayMeasureQAPatchesModel*>(m_setup.models->getDisplayMeasureQAPatchesModel());
    auto* stepModel = static_cast<DisplayQAMeasurementModel*>(m_setup.models->getDisplayQAMeasurementModel());
    // The window's wiring: the loop's end reaches the step's model.
    connect(loop, &DisplayMeasureQAPatchesModel::sgMeasurementsDone, stepModel,
            &DisplayQAMeasurementModel::onMeasurementsDone);

    std::unique_ptr<QWidget> referencePage(DisplayQAPages::makeReferencePage(m_setup.models.get(), nullptr));
    auto* reference = static_cast<DisplayQAReferenceView*>(referencePage.get());
    referencePage->show();
    const QList<DisplayInfo> displays = QuarzelSDKWrapper::instance()->getDisplayList();
    QVERIFY(!displays.isEmpty());
    reference->on_multipleDisplayWidget_displaySelected(displays.first());
    QVERIFY2(m_setup.qaReference.canQA,
             qPrintable(m_answers.requests().isEmpty() ? QString() : m_answers.requests().last().text));
    QTRY_COMPARE(m_setup.qaReference.referencePatches.size(), 24);
    QCOMPARE(reference->displayProfileLabel()->text(),
             QFileInfo(os::DisplayProfiles::profilePath(0)).fileName());
    referencePage->hide();

    WorkflowModel::setWorkflowStep(eWorkflowStep::DisplayQAMeasurement);
    m_measurementPage.reset(DisplayQAPages::makeMeasurementPage(m_setup.models.get(), m_setup.window.get()));
    auto* step = static_cast<DisplayQAMeasurementView*>(m_measurementPage.get());
    m_measurementPage->show();
    QCOMPARE(step->previewPatchCount(), 24);

    // The window's wiring: the step hands its run to the report page.
    QWidget reportHost;
    auto* report =
        static_cast<DataAnalysisView*>(DataComparePages::makeVerificationPage(&reportHost, nullptr));
    connect(stepModel, &DisplayQAMeasurementModel::sgDisplayQAMeasurements, report,
            &DataAnalysisView::onDisplayQAMeasurements);
    reportHost.show();

    DisplayQAReferenceInfo first;
    QCOMPARE(step->startButton()->text(), QStringLiteral("Start Measurement Process..."));
    runQA(step, first);
    QCOMPARE(first.measuredPatches.size(), 24);
    QCOMPARE(step->startButton()->text(), QStringLiteral("Remeasure"));
    for (const Patch& patch : first.measuredPatches) {
        MeasuredColorValue* emissive = nullptr;
        ColorValue* lab = nullptr;
        QVERIFY(patch.measuredColor(5, emissive) && emissive->getColorValue(1, lab));
    }
    const double before = averageDeltaE2000(first);
    qInfo("Average CIEDE2000 after profiling: %.3f", before);
    QVERIFY2(before >= 0 && before < 2.0, qPrintable(QString::number(before)));
    double addedBefore = -1;
    addToTrending(report, addedBefore);
    qInfo("Average the report page added: %.2f", addedBefore);
    QVERIFY2(addedBefore > 0, qPrintable(QString::number(addedBefore)));
    const QMap<QString, double> firstTrend = DisplayQATrendingFile::readMeasurements(
        DisplayQATrendingFile::displayKey(first.displayHardwareId, first.displayName));
    QCOMPARE(firstTrend.values(), QList<double>{addedBefore});
    const QString firstTime = firstTrend.firstKey();

    // The display's white drifts towards blue after its profile was made.
    CorvaneSim::Display& display = CorvaneSim::World::instance().display(0);
    display.setWhite(display.whiteChromaticity() + QPointF(-0.012, -0.014), display.whiteLuminance());
    DisplayQAReferenceInfo drifted;
    runQA(step, drifted);
    const double after = averageDeltaE2000(drifted);
    qInfo("Average CIEDE2000 after the white moved: %.3f", after);
    QVERIFY2(after > 3.0, qPrintable(QString::number(after)));
    // The trend keys its entries by the second they were added in.
    QTRY_VERIFY(DisplayQATrendingFile::timeText(QDateTime::currentDateTime()) != firstTime);
    double addedAfter = -1;
    addToTrending(report, addedAfter);
    qInfo("Average the report page added: %.2f", addedAfter);
    QVERIFY2(addedAfter > addedBefore + 3.0, qPrintable(QString::number(addedAfter)));

    DisplayQATrendsModel trendsModel(&m_setup.qaReference, displays);
    DisplayQATrendsView trends(&trendsModel);
    trends.resize(900, 560);
    trends.show();
    QCOMPARE(trendsModel.trendData().values(), (QList<double>{addedBefore, addedAfter}));
    // The plot shows a point a day, at the day's last run; both runs mostly fall on one day.
    const QStringList times = trendsModel.trendData().keys();
    const int days = times.first().left(10) == times.last().left(10) ? 1 : 2;
    QCOMPARE(trends.plot()->pointCount(), days);
    QCOMPARE(trends.plot()->curve()->sample(days - 1).y(), addedAfter);
}

QTEST_MAIN(TestDisplayQARoad)
#include "tst_display_qa_road.moc"
