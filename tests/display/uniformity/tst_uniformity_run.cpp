// A uniformity run on the simulated display with the dial instrument: placed on each cell in the
// measuring order and read on its button, it leaves one uniformity file, and the results page shows
// the darker corner against the tolerances it keeps.
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/uniformity/core/GridWidget.h"
#include "display/uniformity/core/UniformityReadings.h"
#include "display/uniformity/fullscreen/DisplayUniformityPageView.h"
#include "display/uniformity/steps/DisplayUniformityResultsView.h"
#include "display/uniformity/steps/UniformityFileList.h"
#include "display/uniformity/steps/UniformityPages.h"
#include "support/DisplayRunSetup.h"
#include "support/WindowPicture.h"

#include "CorvaneDevice.h"
#include "UniformityFixtures.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/RgbColorValue.h"
#include "devices/DeviceController.h"
#include "display/calibration/DisplayProfileUtil.h"
#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/pages/ScreenPatchesPainter.h"
#include "display/steps/DisplayDeviceFactory.h"
#include "display/steps/FullScreenStackedWidget.h"
#include "os/GammaTables.h"
#include "services/Customization.h"
#include "widgets/GlintStyleSliderWidget.h"
#include "widgets/ProductImages.h"
#include "workflow/WorkFlow.h"

#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

using CorvaneSim::World;
using UniformityFixtures::displayLog;

namespace {

const QString kDisplay = QStringLiteral("Display 1");

QString tileLook(QWidget* results, int row, int column)
{
    auto* grid =
        results->findChild<QWidget*>(QStringLiteral("_measurementGridWidget"))->findChild<GridWidget*>();
    auto* layout = grid ? qobject_cast<QGridLayout*>(grid->layout()) : nullptr;
    QLayoutItem* item = layout ? layout->itemAtPosition(row, column) : nullptr;
    return item ? item->widget()->styleSheet() : QString();
}

void setLuminanceTolerance(QWidget* results, float percent)
{
    results->findChild<GlintStyleSliderWidget*>(QStringLiteral("_deltaLThresholdSlider"))->setData(percent);
    QMetaObject::invokeMethod(results, "onDeltaLThresholdChanged", Q_ARG(float, percent));
}

} // namespace

class TestUniformityRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialRunWritesOneSetAndResultsRateTheCorner();
    void dialLeftInAPaperModeReadsTheScreen();
    void leavingTheStepStopsTheRun();
    void profilingPassEndsOnceWithTheCorrectionRefused();

private:
    DisplayRunSetup m_setup;
    CorvaneSim::DialUnit* m_dial = nullptr;
    QWidget* m_step = nullptr;
};

void TestUniformityRun::initTestCase()
{
    ProductImages::registerResources();
    DisplayRunSetup::prepareProgram();
    WorkFlow::switchTo(eWorkflowType(11));
    WorkflowModel::setWorkflowType(eWorkflowType(11), TestChartColorSpace(0));
    WorkflowModel::setWorkflowStep(eWorkflowStep::DisplayUniformityMeasurement);
    World::instance().reset(11);
    // The screen shows through a linear video-card table, as it does before any profile.
    os::GammaTables::reset();
    QVERIFY(DisplayProfileUtil::setLinearLuts(0));
    std::array<double, 25> luminance;
    luminance.fill(1.0);
    // The top-left cell's centre lies a quarter of the way across and down.
    luminance[1 * 5 + 1] = 0.88;
    World::instance().display(0).setNonUniformity(luminance);
    m_setup.uniformity.setDisplayName(kDisplay);
    m_setup.uniformity.setDisplayIndex(0);
    m_setup.uniformity.setGridType(1);
    m_setup.uniformity.initGrid(1);
    UniformityPages::registerModels();
    m_setup.models = std::make_unique<DisplayModelFactory>(m_setup.options, &m_setup.measurements,
                                                           &m_setup.qaReference, &m_setup.uniformity);
    m_setup.pages = std::make_unique<DisplayPageSet>(m_setup.models.get());
    m_setup.window = std::make_unique<QWidget>();
    m_setup.window->resize(1000, 700);
    m_step = UniformityPages::makeMeasurementPage(m_setup.models.get(), m_setup.window.get());
    QVERIFY(m_step);
    m_setup.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_setup.window.get()));
    m_dial = DisplayRunSetup::plugCalibratedDial();
    DisplayRunSetup::settle();
}

void TestUniformityRun::cleanupTestCase()
{
    m_setup.tearDown();
}

void TestUniformityRun::dialRunWritesOneSetAndResultsRateTheCorner()
{
    QSignalSpy green(m_step, SIGNAL(sgWorkflowStepSetGreen(eWorkflowStep, bool)));
    m_step->findChild<QPushButton*>(QStringLiteral("btnStartMeasurement"))->click();
    DisplayRunSetup::settle();
    auto* page = qobject_cast<DisplayUniformityPageView*>(m_setup.pages->deviceFactory()->currentPage());
    QVERIFY(page);
    // On a real X server the page reads as painted only once it is mapped.
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QList<QPoint> measured;
    for (int cell = 0; cell < 9; ++cell) {
        const UniformityScreenCell target = page->screenCells().at(page->nextCellIndex());
        measured.append({target.row, target.column});
        m_dial->placeOnScreen(0, page->mapToGlobal(target.rect.center()));
        QTest::keyClick(page, Qt::Key_Space);
        DisplayRunSetup::settle();
        for (int grey = 0; grey < 3; ++grey) {
            QVERIFY(page->measuring());
            m_dial->pressButton();
            DisplayRunSetup::settle();
        }
    }
    for (int i = 0; i < 5; ++i)
        DisplayRunSetup::settle();
    // The cells under the indicator window at the top left are measured last.
    const QRect window(QPoint(0, 0), page->indicatorWindow()->frameGeometry().size());
    QList<QPoint> covered;
    for (const UniformityScreenCell& cell : page->screenCells()) {
        if (cell.rect.intersects(window))
            covered.append({cell.row, cell.column});
    }
    QVERIFY(covered.contains(QPoint(0, 0)));
    QCOMPARE(measured.mid(measured.size() - covered.size()), covered);
    QCOMPARE(measured.first(), covered.contains(QPoint(0, 1)) ? QPoint(0, 2) : QPoint(0, 1));
    QVERIFY(!page->isVisible());
    QVERIFY(m_setup.uniformity.hasCompleteMeasurements());
    const QString folder = WorkspaceUtilities::uniformityMeasurementFileName(3);
    QCOMPARE(UniformityFileList::files(folder, kDisplay).size(), 1);
    QCOMPARE(green.count(), 1);
    QCOMPARE(green.first().at(1).toBool(), true);

    m_setup.uniformity.initGrid(1);
    auto* results = UniformityPages::makeResultsPage(m_setup.models.get(), nullptr);
    results->resize(1000, 700);
    results->show();
    QVERIFY(m_setup.uniformity.hasCompleteMeasurements());
    setLuminanceTolerance(results, 10);
    QCOMPARE(tileLook(results, 0, 0), QString(UniformityStyles::uniformityFailStyle));
    QCOMPARE(tileLook(results, 1, 2), QString(UniformityStyles::uniformityPassStyle));
    QCOMPARE(tileLook(results, 1, 1), QString(UniformityStyles::uniformityPassStyle));
    keepWindowPicture(results, "uniformity-results-grid.png");
    setLuminanceTolerance(results, 15);
    QCOMPARE(tileLook(results, 0, 0), QString(UniformityStyles::uniformityPassStyle));
    delete results;
    const Customization* customization = Customization::instance();
    QSettings settings(customization->organizationName(), customization->applicationName());
    QCOMPARE(settings.value(QStringLiteral("UniformityThresholdDeltaL")).toDouble(), 15.0);
}

// A printer's workflow leaves the dial in a paper mode at the position where it also reads the screen:
// the page sets it for the screen, and each cell's greys are read from the screen.
void TestUniformityRun::dialLeftInAPaperModeReadsTheScreen()
{
    auto* controller = CorvaneDevice::DeviceController::controllerForName("Tintorra");
    QVERIFY(controller);
    m_setup.uniformity.initGrid(1);
    m_step->findChild<QPushButton*>(QStringLiteral("btnStartMeasurement"))->click();
    DisplayRunSetup::settle();
    auto* page = qobject_cast<DisplayUniformityPageView*>(m_setup.pages->deviceFactory()->currentPage());
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const std::string emissive = KcStringGetCString(kKcDeviceModeSpotEmission);
    controller->setMode(KcStringGetCString(kKcDeviceModeSpotReflectance));
    QTRY_COMPARE(controller->mode(), emissive);
    for (int cell = 0; cell < 9; ++cell) {
        const UniformityScreenCell target = page->screenCells().at(page->nextCellIndex());
        m_dial->placeOnScreen(0, page->mapToGlobal(target.rect.center()));
        QTest::keyClick(page, Qt::Key_Space);
        DisplayRunSetup::settle();
        for (int grey = 0; grey < 3; ++grey) {
            m_dial->pressButton();
            DisplayRunSetup::settle();
        }
    }
    QTRY_VERIFY(!page->isVisible());
    QVERIFY(m_setup.uniformity.hasCompleteMeasurements());
    for (const DisplayUniformityInfo::Cell& cell : m_setup.uniformity.cells())
        QVERIFY(UniformityReadings::readLikeADisplay(cell));
}

// The step left while a cell is read (Home, a step of the step bar, the main window closed) stops the
// run once the user was asked: the full-screen page and its indicator window go, the run ends as a
// failed one, the cells start afresh, the page holds no cell under way for its next run, and the
// readings the instrument still gives reach no cell.
void TestUniformityRun::leavingTheStepStopsTheRun()
{
    m_setup.uniformity.initGrid(1);
    FullScreenStackedWidget* sequence = m_setup.pages->sequence();
    QSignalSpy done(sequence, qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone));
    m_step->findChild<QPushButton*>(QStringLiteral("btnStartMeasurement"))->click();
    DisplayRunSetup::settle();
    auto* page = qobject_cast<DisplayUniformityPageView*>(m_setup.pages->deviceFactory()->currentPage());
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // The first cell read at its three greys, the second at its first.
    for (int readings : {3, 1}) {
        const UniformityScreenCell target = page->screenCells().at(page->nextCellIndex());
        m_dial->placeOnScreen(0, page->mapToGlobal(target.rect.center()));
        QTest::keyClick(page, Qt::Key_Space);
        DisplayRunSetup::settle();
        for (int reading = 0; reading < readings; ++reading) {
            m_dial->pressButton();
            DisplayRunSetup::settle();
        }
    }
    QVERIFY(page->measuring());
    QString question;
    QVERIFY(QMetaObject::invokeMethod(m_step, "stepLeaveQuestion", Qt::DirectConnection,
                                      Q_RETURN_ARG(QString, question)));
    QVERIFY(question.contains(QStringLiteral("Leave the measurement?")));

    m_step->hide();
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), false);
    QVERIFY(!sequence->isRunning());
    QVERIFY(!page->isVisible());
    QVERIFY(!page->indicatorWindow()->isVisible());
    QVERIFY(!page->measuring());
    // The two greys of the second cell the instrument still reads would complete it.
    for (int reading = 0; reading < 2; ++reading) {
        m_dial->pressButton();
        DisplayRunSetup::settle();
    }
    QCOMPARE(m_setup.uniformity.cells().size(), 9);
    for (const DisplayUniformityInfo::Cell& cell : m_setup.uniformity.cells())
        for (int grey : cell.keys()) {
            KcCT::MeasuredColorValue* measurement = nullptr;
            QVERIFY(!UniformityReadings::emissiveMeasurement(cell, grey, measurement));
        }
    m_step->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_step));
    QVERIFY(sequence->leaveQuestion().isEmpty());
}

// At the end of a display profile's patches the grid is measured in white, the correction is handed
// on to the display's controller, which cannot correct, and the run still ends once. While the
// correction is applied the test-patch page stands alone on the screen with the uniformity page's
// message.
void TestUniformityRun::profilingPassEndsOnceWithTheCorrectionRefused()
{
    m_setup.window->hide();
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
    WorkFlow::switchTo(eWorkflowType(1));
    auto* patches =
        static_cast<DisplayMeasureTestPatchesModel*>(m_setup.models->getDisplayMeasureTestPatchesModel());
    patches->setMeasureUniformity(true);
    m_setup.uniformity.setUniformityCorrection(true);
    m_setup.uniformity.initGrid(0);
    QList<KcCT::Patch> primaries;
    for (const QColor& colour : {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)}) {
        KcCT::Patch patch;
        patch.addTargetColor(KcCT::RgbColorValue(colour.red(), colour.green(), colour.blue()));
        UniformityFixtures::measure(patch, 40.0);
        primaries.append(patch);
    }
    m_setup.measurements.addDisplayMeasurement(DisplayMeasurementInfo::DefaultSet, primaries);
    FullScreenStackedWidget* sequence = m_setup.pages->sequence();
    QSignalSpy done(sequence, qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone));
    sequence->start();
    DisplayRunSetup::settle();
    BaseDeviceView* patchesPage = m_setup.pages->deviceFactory()->measureTestPatchesView();
    ScreenPatchesPainter* patchesPainter = patchesPage->painter();
    QVERIFY(!patchesPage->isVisible());
    // What the patch page asks for once its patches are measured.
    QVERIFY(QMetaObject::invokeMethod(sequence, "onGetUniformityMeasurements"));
    DisplayRunSetup::settle();
    auto* page = qobject_cast<DisplayUniformityPageView*>(m_setup.pages->deviceFactory()->currentPage());
    QVERIFY(page);
    QSignalSpy started(page, SIGNAL(sgUniformityCorrectionStart()));
    QSignalSpy completed(page, SIGNAL(sgUniformityCorrectionComplete(bool)));
    bool shownAlone = false;
    QString message;
    connect(page, &DisplayUniformityPageView::sgUniformityCorrectionStart,
            [&] { shownAlone = patchesPage->isVisible(); });
    connect(page, &DisplayUniformityPageView::sgShowMessage, [&] { message = patchesPainter->text(); });
    for (int cell = 0; cell < 9; ++cell) {
        const UniformityScreenCell target = page->screenCells().at(page->nextCellIndex());
        m_dial->placeOnScreen(0, page->mapToGlobal(target.rect.center()));
        QTest::keyClick(page, Qt::Key_Space);
        DisplayRunSetup::settle();
        m_dial->pressButton();
        DisplayRunSetup::settle();
    }
    for (int i = 0; i < 5; ++i)
        DisplayRunSetup::settle();
    QCOMPARE(started.count(), 1);
    QCOMPARE(completed.count(), 1);
    QCOMPARE(completed.first().first().toBool(), false);
    QVERIFY(shownAlone);
    QCOMPARE(message, QStringLiteral("Applying uniformity correction..."));
    QVERIFY(!patchesPainter->showsText());
    QVERIFY(displayLog().contains("setUniformityPrimaryMeasurements() failed."));
    QCOMPARE(done.count(), 0);
    // The run goes on to its instruction page; from there the test-patch page measures the white and
    // black of the corrected screen, and its end ends the run, once.
    BaseDeviceView* instruction = m_setup.pages->deviceFactory()->currentPage();
    QVERIFY(instruction && instruction != page);
    // This display's luminance is not set by its controller here: white is measured as the screen
    // stands, and the run waits for the test-patch page's end.
    Customization* customization = Customization::instance();
    DisplayControllerProvider* provider = customization->displayControllerProvider();
    customization->setDisplayControllerProvider(nullptr);
    QVERIFY(QMetaObject::invokeMethod(instruction, "sgChangePage", Q_ARG(ePageAction, NextPage),
                                      Q_ARG(eWorkflowType, eWorkflowType(1))));
    for (int i = 0; i < 5; ++i)
        DisplayRunSetup::settle();
    customization->setDisplayControllerProvider(provider);
    QCOMPARE(patches->state(), int(DisplayMeasureTestPatchesModel::PreCalStatus_MeasureWhite));
    QVERIFY(patchesPage->isVisible());
    QCOMPARE(done.count(), 0);
    QVERIFY(QMetaObject::invokeMethod(patchesPage, "sgMeasurementsDone", Q_ARG(bool, true)));
    for (int i = 0; i < 5; ++i)
        DisplayRunSetup::settle();
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), true);
    patchesPage->hidePage();
    patches->setMeasureUniformity(false);
}

QTEST_MAIN(TestUniformityRun)
#include "tst_uniformity_run.moc"
