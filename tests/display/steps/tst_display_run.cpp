// A display profile made end to end through the pages with the simulated dial instrument: the
// Measurement step's panel, the instruction page, both passes, the trial profile and its table,
// white and black, then the profile step's build, installation and results; and the ways a run
// can fail on the way.
#include "display/calibration/DisplayProfileUtil.h"
#include "display/pages/DisplayFlarePageView.h"
#include "display/pages/DisplayInstructionPageView.h"
#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/pages/DisplayMeasureTestPatchesView.h"
#include "display/pages/DisplayPageClock.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/profile/DisplayIccProfileModel.h"
#include "display/profile/DisplayIccProfileView.h"
#include "display/steps/DisplayDeviceFactory.h"
#include "display/steps/DisplayMeasurementModel.h"
#include "display/steps/DisplayMeasurementView.h"
#include "display/steps/DisplayPageSet.h"
#include "display/steps/DisplayPatchSetModel.h"
#include "display/steps/FullScreenStackedWidget.h"
#include "display/workflow/DisplayModelFactory.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "support/DisplayRunSetup.h"
#include "support/TemporaryHome.h"

#include "CorvaneSim.h"
#include "devices/DeviceCenter.h"
#include "devices/DeviceController.h"
#include "devices/DeviceProfileRecordManager.h"
#include "os/DisplayProfiles.h"
#include "os/GammaTables.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QtTest>

#include <memory>

using CorvaneSim::DialUnit;
using CorvaneSim::World;

namespace {

constexpr int kRunTimeoutMs = 180000;

void settle()
{
    World::instance().settle();
    QCoreApplication::processEvents();
}

// The patch page once the sequence made it, found without asking the page factory (which would
// make it the page that hears the instrument).
DisplayMeasureTestPatchesView* patchPage()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* page = qobject_cast<DisplayMeasureTestPatchesView*>(widget)) {
            return page;
        }
    }
    return nullptr;
}

// Pictures of the pages for the documentation, when a folder is named for them.
void keepPicture(QWidget* widget, const char* name)
{
    const QString folder = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    if (!folder.isEmpty() && widget) {
        widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
    }
}

// Answers every modal dialog with Cancel and counts them.
class CancelEveryDialog : public ModalAnswerer
{
public:
    CancelEveryDialog() { install(this); }
    ~CancelEveryDialog() override { install(nullptr); }
    int runModal(QDialog*, const std::function<int()>&) override
    {
        ++asked;
        return QMessageBox::Cancel;
    }
    int asked = 0;
};

QVector<quint16> asTable(const os::GammaRamp& ramp)
{
    return ramp.red + ramp.green + ramp.blue;
}

} // namespace

class TestDisplayRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void profileFromStartToInstallation();
    void flareReadingsTravelIntoTheProfile();
    void failedRunRestoresTheDisplay_data();
    void failedRunRestoresTheDisplay();
    void secondPageSetHearsReplugging();
    void pagesNotShownLeaveTheDialAlone();
    void stepReachedWithoutPatchesMeasuresTheDefaults();
    void stepShownAfterCalibrationCanStart();

private:
    DialUnit* plugAndCalibrate();
    void checkResultsPage(QWidget* page, DisplayIccProfileModel* model);
    void checkMeasurementFiles(const QString& profilePath);
    void startRun();
    DisplayInstructionPageView* instructionPage() const;

    TemporaryHome m_home;
    DisplayProfileOptionsInfo* m_options = nullptr;
    DisplayMeasurementInfo m_measurements;
    DisplayQAReferenceInfo m_qaReference;
    DisplayUniformityInfo m_uniformity;
    std::unique_ptr<DisplayModelFactory> m_models;
    std::unique_ptr<DisplayPageSet> m_pages;
    std::unique_ptr<QWidget> m_window;
    DisplayMeasurementView* m_step = nullptr;
    DialUnit* m_dial = nullptr;
    os::RecordingMessageBoxAnswerer m_answerer;
};

void TestDisplayRun::initTestCase()
{
    World::instance().setTimeScale(0);
    DisplayPageClock::setScale(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Tintorra"));
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
    WorkflowModel::setWorkflowStep(eWorkflowStep::DisplayMeasurement);
    m_options = DisplayProfileOptionsInfo::getInstance();
    DisplayPageSet::registerModels();
}

// One page, one page set and one calibrated dial serve every run, as they do in the program.
void TestDisplayRun::init()
{
    WorkflowModel::setWorkflowStep(eWorkflowStep::DisplayMeasurement);
    // The display starts without a profile of its own, so its earlier table is the linear one.
    QVERIFY(DisplayProfileUtil::setLinearLuts(0));
    m_measurements.deleteAllMeasurements();
    m_options->setProfileCreated(false);
    m_options->setProfileName(QString());
    m_options->setUseVeltrim(false);
    if (!m_window) {
        World::instance().reset(11);
        os::GammaTables::reset();
        QVERIFY(DisplayProfileUtil::setLinearLuts(0));
        m_models =
            std::make_unique<DisplayModelFactory>(m_options, &m_measurements, &m_qaReference, &m_uniformity);
        m_pages = std::make_unique<DisplayPageSet>(m_models.get());
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 700);
        m_step = static_cast<DisplayMeasurementView*>(m_pages->makeMeasurementPage(m_window.get()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_dial = plugAndCalibrate();
    }
    // A new visit of the step, as the step bar makes it.
    m_step->hide();
    m_step->show();
}

void TestDisplayRun::cleanupTestCase()
{
    m_window.reset();
    m_pages.reset();
    m_models.reset();
    World::instance().reset(11);
    settle();
}

DialUnit* TestDisplayRun::plugAndCalibrate()
{
    return DisplayRunSetup::plugCalibratedDial();
}

void TestDisplayRun::startRun()
{
    auto patchSets = std::unique_ptr<DisplayPatchSetModel>(
        static_cast<DisplayPatchSetModel*>(m_models->createDisplayPatchSetModel()));
    patchSets->setPatchSetSize(0);
    QVERIFY(!m_measurements.getDisplayMeasurements(0).isEmpty());
    QTRY_VERIFY(m_step->startButton()->isEnabled());
    // No pre-calibration: the run goes from the instruction page straight to the patches.
    m_step->preCalCheckBox()->setChecked(false);
    QTest::mouseClick(m_step->startButton(), Qt::LeftButton);
    QTRY_VERIFY(instructionPage() && instructionPage()->isVisible());
    // On a real X server the windows are mapped a while after they are shown; a click before then
    // reaches nothing.
    QVERIFY(QTest::qWaitForWindowExposed(instructionPage()));
    QVERIFY(QTest::qWaitForWindowExposed(instructionPage()->indicatorWindow()));
}

DisplayInstructionPageView* TestDisplayRun::instructionPage() const
{
    return qobject_cast<DisplayInstructionPageView*>(m_pages->deviceFactory()->currentPage());
}

void TestDisplayRun::profileFromStartToInstallation()
{
    const QVector<quint16> earlierTable = asTable(os::GammaTables::current(0));
    QSignalSpy green(m_step, &DisplayMeasurementView::sgWorkflowStepSetGreen);
    QSignalSpy done(m_pages->sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone));
    auto* loop = static_cast<DisplayMeasureTestPatchesModel*>(m_models->getDisplayMeasureTestPatchesModel());
    QSignalSpy verified(loop, &DisplayMeasureTestPatchesModel::sgProfilingDone);
    int patchesSeen = 0;
    // The count lives in this function: so does the connection that counts.
    QObject counting;
    connect(loop, &DisplayMeasureTestPatchesModel::sgStatusMessage, &counting, [&] {
        if (++patchesSeen == 5) {
            keepPicture(patchPage(), "display-patch-page.png");
        }
    });
    startRun();
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(m_step->isRunHeld());
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(instructionPage()->indicatorWindow()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kRunTimeoutMs);
    const int patchCount =
        m_measurements.getDisplayMeasurements(0).size() + m_measurements.getDisplayMeasurements(1).size();
    qInfo("Measuring run: %d patches in %lld ms", patchCount, clock.elapsed());
    QCOMPARE(done.first().first().toBool(), true);
    // The trial profile was built and its table loaded between the passes and the white and black.
    QCOMPARE(verified.count(), 1);
    QCOMPARE(verified.first().first().toInt(), 0);
    QCOMPARE(green.last().value(1).toBool(), true);
    keepPicture(m_window.get(), "display-measurement-step.png");
    QVERIFY(!m_step->isRunHeld());
    QCOMPARE(asTable(os::GammaTables::current(0)), earlierTable);
    QVERIFY(m_measurements.hasCompleteMeasurements(0) && m_measurements.hasCompleteMeasurements(1));
    QVERIFY(m_options->measuredWhiteResult().Y() > 100.0);

    WorkflowModel::setWorkflowStep(eWorkflowStep::IccDisplayProfile);
    std::unique_ptr<QWidget> page(m_pages->makeProfilePage(nullptr));
    auto* profileView = static_cast<DisplayIccProfileView*>(page.get());
    auto* model = profileView->findChild<DisplayIccProfileModel*>();
    QVERIFY(model);
    page->show();
    QVERIFY(model->isDataComplete());
    QVERIFY(!page->findChild<QLabel*>(QStringLiteral("notReadyLabel"))->isVisible());
    QVERIFY(page->findChild<QLabel*>(QStringLiteral("label_5"))->isVisible());
    QSignalSpy finished(model, &IccProfileModel::sgProfileCreationFinish);
    // A reminder every week; the question whether the tray may start is answered Cancel.
    auto* reminder = page->findChild<QComboBox*>(QStringLiteral("cbProfileReminder"));
    reminder->setCurrentIndex(1);
    QMetaObject::invokeMethod(reminder, "activated", Q_ARG(int, 1));
    CancelEveryDialog cancel;
    QVERIFY(profileView->onCreateAndSaveProfile());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kRunTimeoutMs);
    QCOMPARE(finished.first().value(0).toBool(), true);
    QCOMPARE(cancel.asked, 1);

    const QString installed = os::DisplayProfiles::profilePath(0);
    QVERIFY2(installed.startsWith(m_home.path()) && QFileInfo(installed).isFile(), qPrintable(installed));
    QCOMPARE(QFileInfo(installed).fileName(), QFileInfo(model->profilePath()).fileName());
    QVector<quint16> vcgt;
    QVERIFY(DisplayProfileUtil::extractLutData(installed, vcgt));
    QCOMPARE(asTable(os::GammaTables::current(0)), vcgt.mid(0, 768));
    QVERIFY2(std::abs(model->achievedColorTemperature() - 6504.0) < 50.0,
             qPrintable(QString::number(model->achievedColorTemperature())));
    QVERIFY2(std::abs(model->achievedLuminance() / 120.0 - 1.0) < 0.02,
             qPrintable(QString::number(model->achievedLuminance())));
    QString whitePoint;
    QString xy;
    QString uv;
    QVERIFY(model->achievedWhitePointTexts(whitePoint, xy, uv));
    QCOMPARE(profileView->achievedWhitePointText(), whitePoint);
    checkResultsPage(profileView, model);
    keepPicture(page.get(), "display-profile-results.png");
    checkMeasurementFiles(installed);
}

// What the results page shows beside the numbers: the black reached, the ratio, the version, and
// none of the diagram's own placeholder lines.
void TestDisplayRun::checkResultsPage(QWidget* page, DisplayIccProfileModel* model)
{
    const QString black = QString::number(m_options->measuredBlackResult().Y(), 'f', 3);
    QVERIFY(m_options->measuredBlackResult().Y() > 0.0);
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblAchievedBlackPoint"))->text(),
             black + QStringLiteral(" cd/m") + QChar(0x00B2));
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblAchievedContrastRatio"))->text(),
             model->achievedContrastText() + QStringLiteral(" : 1"));
    QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("versionComboBox"))->currentText(),
             QStringLiteral("Version 4 (default)"));
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        QVERIFY2(!(label->isVisible() && label->text().contains(QStringLiteral("DO NOT TRANSLATE"))),
                 qPrintable(label->objectName()));
    }
    // The weekly reminder is recorded in days; the cancelled question left the tray setting unwritten.
    QSettings store(Customization::instance()->organizationName(),
                    Customization::instance()->applicationName());
    QCOMPARE(
        store.value(QStringLiteral("Devices/Displays/%1/Reminder").arg(m_options->displayName())).toInt(), 7);
    QVERIFY(!store.contains(QStringLiteral("LaunchTrayAtStartup")));
}

// The readings travel inside the profile, in a measurement file and in a patch set file.
void TestDisplayRun::checkMeasurementFiles(const QString& profilePath)
{
    const int first = m_measurements.getDisplayMeasurements(0).size();
    const int second = m_measurements.getDisplayMeasurements(1).size();
    auto steps = std::unique_ptr<DisplayMeasurementModel>(
        static_cast<DisplayMeasurementModel*>(m_models->createDisplayMeasurementModel()));
    m_measurements.deleteAllMeasurements();
    QVERIFY(steps->loadMeasurementsFromProfile(profilePath));
    QCOMPARE(m_measurements.getDisplayMeasurements(0).size(), first);
    QCOMPARE(m_measurements.getDisplayMeasurements(1).size(), second);
    QVERIFY(m_measurements.hasCompleteMeasurements(0) && m_measurements.hasCompleteMeasurements(1));

    const QString measurementFile = m_home.filePath(QStringLiteral("Office.dmxf"));
    QVERIFY(steps->saveMeasurements(measurementFile));
    m_measurements.deleteAllMeasurements();
    QSignalSpy titles(steps.get(), &DisplayMeasurementModel::sgDisplayMeasurementsUpdated);
    QVERIFY(steps->loadMeasurements(measurementFile));
    QVERIFY(m_measurements.hasCompleteMeasurements(0) && m_measurements.hasCompleteMeasurements(1));
    QCOMPARE(titles.count(), 1);
    QCOMPARE(titles.first().first().toString(), QStringLiteral("Office"));
    // A file that is not a measurement file changes nothing.
    QVERIFY(!steps->loadMeasurements(profilePath));
    QVERIFY(m_measurements.hasCompleteMeasurements(0));

    auto patchSets = std::unique_ptr<DisplayPatchSetModel>(
        static_cast<DisplayPatchSetModel*>(m_models->createDisplayPatchSetModel()));
    const QString patchSetFile = m_home.filePath(QStringLiteral("Studio.dptf"));
    QVERIFY(patchSets->savePatchSet(patchSetFile));
    m_measurements.deleteAllMeasurements();
    QVERIFY(patchSets->loadPatchSet(patchSetFile));
    QCOMPARE(patchSets->title(), QStringLiteral("Studio"));
    QCOMPARE(m_measurements.getDisplayMeasurements(0).size(), first);
    // A patch set carries the patches, not the readings.
    QVERIFY(!m_measurements.hasCompleteMeasurements(0));
}

void TestDisplayRun::failedRunRestoresTheDisplay_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Previous on the instruction page") << "previous";
    QTest::newRow("Cancel on the patch page") << "cancel";
    // Last: the dial stays unplugged.
    QTest::newRow("instrument unplugged mid-run") << "unplug";
}

void TestDisplayRun::failedRunRestoresTheDisplay()
{
    QFETCH(QString, how);
    const QVector<quint16> earlierTable = asTable(os::GammaTables::current(0));
    const QString profileBefore = os::DisplayProfiles::profilePath(0);
    QSignalSpy done(m_pages->sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone));
    // A 5 x 5 correction grid chosen before the run is the one the run builds.
    m_uniformity.setGridType(2);
    startRun();
    m_uniformity.setGridType(1);
    QCOMPARE(m_uniformity.cells().size(), 25);
    if (QTest::currentTestFailed()) {
        return;
    }
    if (how == "previous") {
        QTest::mouseClick(instructionPage()->indicatorWindow()->previousButton(), Qt::LeftButton);
    } else {
        // The loop runs without waits here, so the fault is made from inside it, at its third patch.
        auto* loop =
            static_cast<DisplayMeasureTestPatchesModel*>(m_models->getDisplayMeasureTestPatchesModel());
        int patchesSeen = 0;
        connect(loop, &DisplayMeasureTestPatchesModel::sgStatusMessage, this, [&] {
            if (++patchesSeen != 3) {
                return;
            }
            if (how == "unplug") {
                m_dial->unplug();
            } else {
                QTest::mouseClick(patchPage()->cancelButton(), Qt::LeftButton);
            }
        });
        QTest::mouseClick(instructionPage()->indicatorWindow()->nextButton(), Qt::LeftButton);
    }
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kRunTimeoutMs);
    QCOMPARE(done.first().first().toBool(), false);
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);
    QVERIFY(!m_step->isRunHeld());
    // The display keeps the profile it had, with that profile's table where it is one of ours;
    // nothing new was installed.
    QVector<quint16> expected = earlierTable;
    QVector<quint16> vcgt;
    if (DisplayProfileUtil::isOwnProfile(profileBefore) &&
        DisplayProfileUtil::extractLutData(profileBefore, vcgt)) {
        expected = vcgt.mid(0, 768);
    }
    QCOMPARE(asTable(os::GammaTables::current(0)), expected);
    QVERIFY(!m_measurements.hasCompleteMeasurements(0));
    QCOMPARE(os::DisplayProfiles::profilePath(0), profileBefore);

    // The stopped run kept no readings: the profile page's create button waits, and the page says why.
    WorkflowModel::setWorkflowStep(eWorkflowStep::IccDisplayProfile);
    std::unique_ptr<QWidget> page(m_pages->makeProfilePage(nullptr));
    page->show();
    auto* create = page->findChild<QPushButton*>(QStringLiteral("createProfileButton"));
    auto* missing = page->findChild<QLabel*>(QStringLiteral("notReadyLabel"));
    QVERIFY(create && missing);
    QVERIFY(!create->isEnabled());
    QVERIFY(missing->isVisible());
    QVERIFY2(missing->text().startsWith(QStringLiteral("The measurement is incomplete.")),
             qPrintable(missing->text()));
    // Nor does the page ask for a click on the button that waits.
    QVERIFY(!page->findChild<QLabel*>(QStringLiteral("label_5"))->isVisible());
}

// A second set of pages beside the first, both listening to the one dial: unplugged and plugged
// again, the dial reaches the second set's step as it does the first's.
void TestDisplayRun::secondPageSetHearsReplugging()
{
    DisplayModelFactory models(m_options, &m_measurements, &m_qaReference, &m_uniformity);
    DisplayPageSet pages(&models);
    QWidget window;
    auto* step = static_cast<DisplayMeasurementView*>(pages.makeMeasurementPage(&window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settle();
    QVERIFY(pages.deviceFactory()->readyControllers().empty());
    m_dial = plugAndCalibrate();
    settle();
    QCOMPARE(int(pages.deviceFactory()->readyControllers().size()), 1);
    QTRY_VERIFY(step->startButton()->isEnabled());
    m_dial->unplug();
    settle();
    QVERIFY(pages.deviceFactory()->readyControllers().empty());
    QTRY_VERIFY(!step->startButton()->isEnabled());
    m_dial = plugAndCalibrate();
    settle();
    QCOMPARE(int(pages.deviceFactory()->readyControllers().size()), 1);
    QCOMPARE(int(m_pages->deviceFactory()->readyControllers().size()), 1);
    QTRY_VERIFY(step->startButton()->isEnabled());
}

// Another workflow's page scans with the same dial: neither this step once hidden nor a step that
// was never shown may turn the dial back to the display's mode.
void TestDisplayRun::pagesNotShownLeaveTheDialAlone()
{
    DisplayModelFactory models(m_options, &m_measurements, &m_qaReference, &m_uniformity);
    DisplayPageSet pages(&models);
    QWidget window;
    pages.makeMeasurementPage(&window);
    m_step->hide();
    settle();
    auto* controller = CorvaneDevice::DeviceController::controllerForName("Tintorra");
    QVERIFY(controller);
    const std::string scanning = KcStringGetCString(kKcDeviceModeScanningReflectance);
    controller->setMode(scanning);
    settle();
    QCOMPARE(controller->mode(), scanning);
    controller->advance();
    settle();
    QCOMPARE(controller->mode(), scanning);
    m_step->show();
    settle();
    QTRY_COMPARE(controller->mode(), std::string(KcStringGetCString(kKcDeviceModeSpotEmission)));
}

// No settings step chose patches before the step was shown: the run gets the default set.
void TestDisplayRun::stepReachedWithoutPatchesMeasuresTheDefaults()
{
    DisplayMeasurementInfo expected;
    DisplayPatchSetModel(m_options, &expected).setPatchSetSize(m_options->patchSetSize());
    QVERIFY(!expected.getDisplayMeasurements(0).isEmpty());
    QCOMPARE(m_measurements.getDisplayMeasurements(0).size(), expected.getDisplayMeasurements(0).size());
}

// The dial was calibrated and turned to the screen before the step was first shown.
void TestDisplayRun::stepShownAfterCalibrationCanStart()
{
    DisplayModelFactory models(m_options, &m_measurements, &m_qaReference, &m_uniformity);
    DisplayPageSet pages(&models);
    QWidget window;
    auto* step = static_cast<DisplayMeasurementView*>(pages.makeMeasurementPage(&window));
    m_step->hide();
    settle();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settle();
    QTRY_VERIFY(step->startButton()->isEnabled());
}

QTEST_MAIN(TestDisplayRun)
#include "tst_display_run.moc"

// With flare correction on, the run starts with the flare page: six readings, five handed over,
// and the illuminance they saw kept in the options; the profile built afterwards carries them.
void TestDisplayRun::flareReadingsTravelIntoTheProfile()
{
    m_options->setUseVeltrim(true);
    m_options->setAmbient(-1);
    QSignalSpy done(m_pages->sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone));
    auto patchSets = std::unique_ptr<DisplayPatchSetModel>(
        static_cast<DisplayPatchSetModel*>(m_models->createDisplayPatchSetModel()));
    patchSets->setPatchSetSize(0);
    QTRY_VERIFY(m_step->startButton()->isEnabled());
    m_step->preCalCheckBox()->setChecked(false);
    QTest::mouseClick(m_step->startButton(), Qt::LeftButton);
    auto* flare = qobject_cast<DisplayFlarePageView*>(m_pages->deviceFactory()->currentPage());
    QVERIFY(flare && flare->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(flare->indicatorWindow()));
    QTest::mouseClick(flare->indicatorWindow()->nextButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(instructionPage() && instructionPage()->isVisible(), 20000);
    QCOMPARE(m_measurements.flareMeasurements().size(), 5);
    QVERIFY2(m_options->ambient() > 0.0, qPrintable(QString::number(m_options->ambient())));
    QVERIFY(QTest::qWaitForWindowExposed(instructionPage()->indicatorWindow()));
    QTest::mouseClick(instructionPage()->indicatorWindow()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kRunTimeoutMs);
    QCOMPARE(done.first().first().toBool(), true);

    WorkflowModel::setWorkflowStep(eWorkflowStep::IccDisplayProfile);
    std::unique_ptr<QWidget> page(m_pages->makeProfilePage(nullptr));
    auto* profileView = static_cast<DisplayIccProfileView*>(page.get());
    auto* model = profileView->findChild<DisplayIccProfileModel*>();
    page->show();
    // The first road's profile keeps its name; this one gets its own, so no question is asked.
    const QString firstName = model->profileName();
    model->setProfileName(firstName + QStringLiteral(" with flare"));
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        if (edit->text() == firstName) {
            edit->setText(model->profileName());
        }
    }
    QSignalSpy finished(model, &IccProfileModel::sgProfileCreationFinish);
    CancelEveryDialog cancel;
    QVERIFY(profileView->onCreateAndSaveProfile());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kRunTimeoutMs);
    QCOMPARE(finished.first().value(0).toBool(), true);
    auto steps = std::unique_ptr<DisplayMeasurementModel>(
        static_cast<DisplayMeasurementModel*>(m_models->createDisplayMeasurementModel()));
    m_measurements.deleteAllMeasurements();
    QVERIFY(steps->loadMeasurementsFromProfile(os::DisplayProfiles::profilePath(0)));
    QCOMPARE(m_measurements.flareMeasurements().size(), 5);
}
