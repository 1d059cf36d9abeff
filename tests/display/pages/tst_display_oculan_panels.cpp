// The spectrophotometer's single-shot panels driven by the simulated unit, and the factory that
// hands out a panel by instrument kind and measure mode: calibration steering by controller state,
// the generation's texts, the ambient rule, the custom illuminant and the spot-colour mode.
#include "display/pages/DisplayMeasurementWidgetFactory.h"
#include "display/pages/MeasureMode.h"
#include "display/pages/OculanAmbient.h"
#include "display/pages/OculanIlluminant.h"
#include "display/pages/OculanSpotColor.h"
#include "display/pages/WhitePatchMeasureDelegate.h"
#include "support/AmbientReading.h"
#include "support/SettleWorld.h"
#include "support/TemporaryHome.h"

#include "CorvaneSim.h"
#include "colour/YxyColorValue.h"
#include "devices/DeviceCenter.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/OculanDeviceController.h"
#include "profilepages/SpectralCurvePlot.h"
#include "services/TintorraCustomization.h"
#include "services/WorkflowSettings.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

using CorvaneSim::OculanUnit;
using CorvaneSim::World;

namespace {

// The edition with the spectrophotometer switched on.
class SpectrophotometerEdition : public TintorraCustomization
{
public:
    // initTestCase installs this edition on the heap through Customization::setInstance before the
    // first row builds a panel, so code that asks that instance gets true here.
    bool supportsOculan() const override { return true; }
};

// Returns the object name of the page on top of the panel's outer stack, which is how the tests
// tell where the panel stands. The panel must already hold a stack of this name with a current
// page: neither pointer is checked before use.
QString shownPage(DeviceDisplayMeasurementBase* panel)
{
    return panel->findChild<QStackedWidget*>(QStringLiteral("deviceStackedWidget"))
        ->currentWidget()
        ->objectName();
}

} // namespace

// Drives panels against one simulated world shared by the whole run. Tests that need a unit plug
// it before or after the panel connects, settle the world so that pending work is done, and then
// read the panel's pages, labels and signals. Because the world, the workflow settings and the
// customization are process-wide, init and cleanup bring the state back between rows, and a panel
// made by a test is gone before cleanup unplugs the unit.
class TestDisplayOculanPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void factoryPicksThePanel_data();
    void factoryPicksThePanel();
    void panelOpensOnItsTasksPages_data();
    void panelOpensOnItsTasksPages();
    void recommendedLuminance_data();
    void recommendedLuminance();
    void ambientFromCalibrationToKeptReading_data();
    void ambientFromCalibrationToKeptReading();
    void clearCalibrationWhenAsked();
    void unitWithoutTheModeShowsTheErrorPage();
    void spotColourSteersToReflectance();
    void illuminantKeepsOnlyBrightLight_data();
    void illuminantKeepsOnlyBrightLight();
    void illuminantDrawsOnlyFullSpectra();
    void panelFollowsTheApplicationsFocus_data();
    void panelFollowsTheApplicationsFocus();

private:
    OculanUnit* plug(const QString& revision, bool calibrated);

    // Declared ahead of the delegate, so it is built first and destroyed last. Qt Test uses one
    // test object for the run, so it stays in place for all rows.
    TemporaryHome m_home;
    // One delegate serves the tests that need one. It outlives the panels, which are locals of the
    // test functions and are given its address.
    WhitePatchMeasureDelegate m_delegate;
    // The unit plugged by the current row, or null when the row plugs none. The pointer is
    // borrowed: cleanup unplugs the unit but does not delete it.
    OculanUnit* m_unit = nullptr;
};

void TestDisplayOculanPanels::initTestCase()
{
    Customization::setInstance(new SpectrophotometerEdition);
    World::instance().setTimeScale(0);
    World::instance().reset(5);
    // The returned centre is not used here; the call is made for its effect, ahead of the first
    // plug.
    CorvaneDevice::DeviceCenter::distributedCenter();
}

// Qt Test calls this before each data row, not once per test function, so a row does not inherit
// what the row before it did to the world.
void TestDisplayOculanPanels::init()
{
    World::instance().reset(5);
    settleWorld();
    // The flag lives in a process-wide object. clearCalibrationWhenAsked sets it, and if that test
    // stopped halfway the flag would otherwise reach the next panel that connects.
    WorkflowSettings::instance()->setNeedToClearCalibration(false);
}

// Runs after a failed row as well, since a failing check only returns from the test function. A
// unit is therefore unplugged even when the test never reached its last line.
void TestDisplayOculanPanels::cleanup()
{
    if (m_unit) {
        m_unit->unplug();
        m_unit = nullptr;
        // Lets the removal be worked off now, so that it does not surface in the middle of the
        // next row.
        settleWorld();
    }
}

// Plugs a unit, gives it its revision and waits until the world has settled, so the caller
// continues with an arrival that has been dealt with. A connected panel has then already reacted.
// Only the latest unit is remembered for cleanup, so call this once per test.
OculanUnit* TestDisplayOculanPanels::plug(const QString& revision, bool calibrated)
{
    CorvaneSim::PlugOptions options;
    options.calibrated = calibrated;
    // The cast is unchecked and holds only because the kind asked for by name is the Oculan. The
    // calibration state travels in the options, so it is in place from the moment of plugging.
    auto* unit = static_cast<OculanUnit*>(World::instance().plug(QStringLiteral("Oculan"), options));
    // The revision can only be set on the finished unit, so it has to come before the world
    // settles: the ambient panel's calibration text depends on it.
    unit->setRevision(revision);
    settleWorld();
    m_unit = unit;
    return unit;
}

// An empty panel name means that the factory must return null. Kind and mode are plain integers so
// that values no enumerator stands for, such as 7 and -1, can be passed as well.
void TestDisplayOculanPanels::factoryPicksThePanel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("panel");
    QTest::newRow("spectrophotometer, ambient") << 0 << int(eMeasureAmbient) << "OculanAmbient";
    QTest::newRow("spectrophotometer, second display")
        << 0 << int(eMeasureSecondDisplay) << "OculanSecondDisplay";
    QTest::newRow("spectrophotometer, paper in booth")
        << 1 << int(eMeasurePaperInBooth) << "OculanPaperInBooth";
    QTest::newRow("spectrophotometer, spot colour") << 0 << int(eMeasureSpotColor) << "OculanSpotColor";
    // Kind 5 must give the same class as kind 1 does for this mode: an unknown kind falls back,
    // whereas an unknown mode is refused.
    QTest::newRow("an unknown kind takes the spectrophotometer")
        << 5 << int(eMeasurePaperInBooth) << "OculanPaperInBooth";
    QTest::newRow("older dial, spot colour") << 10 << int(eMeasureSpotColor) << "OculanSpotColor";
    QTest::newRow("older dial, second display") << 10 << int(eMeasureSecondDisplay) << "OculanSecondDisplay";
    QTest::newRow("older dial, ambient") << 10 << int(eMeasureAmbient) << "TavikAmbient";
    QTest::newRow("product dial, ambient") << 11 << int(eMeasureAmbient) << "TavikAmbient";
    // The two dials part here: kind 10 borrows the spectrophotometer's panel for a second display,
    // while kind 11 gets none.
    QTest::newRow("product dial, second display") << 11 << int(eMeasureSecondDisplay) << "";
    QTest::newRow("colorimeter, ambient") << 12 << int(eMeasureAmbient) << "LumettoAmbient";
    QTest::newRow("colorimeter, second display")
        << 12 << int(eMeasureSecondDisplay) << "LumettoSecondDisplay";
    QTest::newRow("colorimeter, paper in booth") << 12 << int(eMeasurePaperInBooth) << "LumettoPaperInBooth";
    QTest::newRow("colorimeter, spot colour") << 12 << int(eMeasureSpotColor) << "";
    QTest::newRow("unknown mode refused") << 0 << 7 << "";
    QTest::newRow("negative mode refused") << 12 << -1 << "";
}

void TestDisplayOculanPanels::factoryPicksThePanel()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(QString, panel);
    std::unique_ptr<DeviceDisplayMeasurementBase> made(
        createDisplayMeasurementWidget(&m_delegate, kind, mode));
    // The meta-object gives the name of the class really built, although the pointer is of the
    // base type. For a null result a null QString is compared, which Qt treats as equal to the
    // empty name in the table.
    QCOMPARE(made ? QString::fromLatin1(made->metaObject()->className()) : QString(), panel);
    if (made) {
        QCOMPARE(made->measureDelegate(), &m_delegate);
        // The status control is reached through the panel, so it has to be deleted while the panel
        // still exists. Deleting a null pointer does nothing, so a panel without one passes too.
        delete made->statusControl();
    }
}

// Each row names the page and the picture expected on it, first for calibration and then for
// measurement. Ambient rows share the measurement page across instruments; the dial differs only
// in its calibration page.
void TestDisplayOculanPanels::panelOpensOnItsTasksPages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("calibrationPage");
    QTest::addColumn<QString>("calibrationPicture");
    QTest::addColumn<QString>("measurePage");
    QTest::addColumn<QString>("measurePicture");
    QTest::newRow("spectrophotometer, ambient") << 0 << int(eMeasureAmbient) << "ambientPage"
                                                << "reflectionContainerAmbientCalWidget"
                                                << "ambientMeasurePage"
                                                << "ambMeasureReflWidget";
    QTest::newRow("spectrophotometer, second display")
        << 0 << int(eMeasureSecondDisplay) << "secondDisplayPage"
        << "secondDisplayCalReflWidget"
        << "secondDisplayMeasurePage"
        << "secondDisplayMeasureReflWidget";
    QTest::newRow("spectrophotometer, paper in booth") << 1 << int(eMeasurePaperInBooth) << "paperInBoothPage"
                                                       << "paperInBoothCalReflWidget"
                                                       << "paperInBoothMeasurePage"
                                                       << "paperInBoothMeasureReflWidget";
    QTest::newRow("colorimeter, ambient") << 12 << int(eMeasureAmbient) << "ambientPage"
                                          << "reflectionContainerAmbientCalWidget"
                                          << "ambientMeasurePage"
                                          << "ambMeasureReflWidget";
    QTest::newRow("dial, ambient") << 10 << int(eMeasureAmbient) << "tavikCalibrationPage"
                                   << "tavikCalibrationWidget"
                                   << "ambientMeasurePage"
                                   << "ambMeasureReflWidget";
}

// Hosts and the style sheet find a panel's parts by name; whatever the task, the panel opens on
// that task's calibration and measurement pages, and the reading's error sits in its own label.
void TestDisplayOculanPanels::panelOpensOnItsTasksPages()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(QString, calibrationPage);
    QFETCH(QString, calibrationPicture);
    QFETCH(QString, measurePage);
    QFETCH(QString, measurePicture);
    std::unique_ptr<DeviceDisplayMeasurementBase> made(
        createDisplayMeasurementWidget(&m_delegate, kind, mode));
    QVERIFY(made);
    auto* calibration = made->findChild<QStackedWidget*>(QStringLiteral("calibrationStackedWidget"));
    QVERIFY(calibration);
    // The table names four different calibration pages, and each panel is expected to carry four,
    // whichever one it opens on. Adding a page to the stack means changing this number.
    QCOMPARE(calibration->count(), 4);
    QCOMPARE(calibration->currentWidget()->objectName(), calibrationPage);
    // The search starts at the current page and not at the panel, so a picture of the same name on
    // a page that is not on top does not count.
    QVERIFY(calibration->currentWidget()->findChild<QWidget*>(calibrationPicture));
    auto* measurement = made->findChild<QStackedWidget*>(QStringLiteral("measurementStackedWidget"));
    // A missing stack turns into an empty name, which differs from the page name in each row. The
    // test then fails here with a readable message instead of following a null pointer.
    QCOMPARE(measurement ? measurement->currentWidget()->objectName() : QString(), measurePage);
    if (measurement) {
        QVERIFY(measurement->currentWidget()->findChild<QWidget*>(measurePicture));
    }
    auto* error = made->findChild<QWidget*>(QStringLiteral("errMeasureWidget"));
    QVERIFY(error && error->findChild<QLabel*>(QStringLiteral("errMeasureLabel")));
    delete made->statusControl();
}

// The rows fit 0.13 * lux + 40 with a floor of 80. For example, 1000 lx gives 130 + 40 = 170,
// while 100 lx gives only 53 and is raised to 80.
void TestDisplayOculanPanels::recommendedLuminance_data()
{
    QTest::addColumn<double>("lux");
    QTest::addColumn<double>("luminance");
    QTest::newRow("dark room raised to 80") << 100.0 << 80.0;
    QTest::newRow("office") << 1000.0 << 170.0;
    // The scaling has already been applied to the input: 1000 * 0.75 = 750 lx, and 97.5 + 40 =
    // 137.5.
    QTest::newRow("colorimeter's 1000 lx, scaled by 0.75") << 750.0 << 137.5;
    // About 307.7 lx, where the sloping line meets the floor: 0.13 times this value is 40, and 40
    // + 40 = 80.
    QTest::newRow("just at 80") << 40.0 / 0.13 << 80.0;
}

void TestDisplayOculanPanels::recommendedLuminance()
{
    QFETCH(double, lux);
    QFETCH(double, luminance);
    // Compared with a tolerance because 0.13 has no exact binary form, so the row at the floor may
    // miss 80 by a rounding error.
    QVERIFY(qAbs(DeviceDisplayMeasurementBase::recommendedLuminance(lux) - luminance) < 1e-9);
}

// The revision letter decides which instruction the panel gives for calibration. Only the
// beginning of the text is listed, so the rest may change without touching the test.
void TestDisplayOculanPanels::ambientFromCalibrationToKeptReading_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("calibrationText");
    QTest::newRow("first generation") << "B"
                                      << "Attach the ambient light calibration head";
    QTest::newRow("second generation") << "E"
                                       << "Open the protective slider";
}

// From the unit's arrival through the black calibration to a kept reading of a 1000 lx room.
void TestDisplayOculanPanels::ambientFromCalibrationToKeptReading()
{
    QFETCH(QString, revision);
    QFETCH(QString, calibrationText);
    World::instance().room().setIlluminance(1000);
    OculanAmbient panel;
    panel.setMeasureDelegate(&m_delegate);
    // A spy records only what is emitted after it is made, so it has to exist before the unit is
    // plugged.
    QSignalSpy online(&panel, &DeviceDisplayMeasurementBase::sgDeviceOnline);
    panel.preparePanel();
    panel.connectDevice();
    // No unit is plugged yet, so the connected panel has to wait on this page; the same panel then
    // follows the arrival below.
    QCOMPARE(shownPage(&panel), QStringLiteral("connectionPage"));

    plug(revision, false);
    // Only the latest emission counts, as connecting may already have reported a state. The check
    // for an empty list comes first because last() needs an entry.
    QVERIFY(!online.isEmpty() && online.last().first().toBool());
    QCOMPARE(shownPage(&panel), QStringLiteral("calibrationPage"));
    QVERIFY(panel.calibrationText()->text().startsWith(calibrationText));

    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("calibrateButton")), Qt::LeftButton);
    // The click only starts the work. The page, the stack and the controller's mode are checked
    // once the world has settled.
    settleWorld();
    QCOMPARE(shownPage(&panel), QStringLiteral("measurementPage"));
    QCOMPARE(panel.measurementStack()->currentWidget(), panel.instructionMeasurePage());
    QCOMPARE(panel.oculanController()->mode(), std::string("SingleAmbientLight"));

    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("measureButton")), Qt::LeftButton);
    settleWorld();
    verifyAmbientReading(panel, 1000);
    // A failed check inside the helper returns from the helper alone. Without this test the
    // function would go on to keep a reading already found wrong.
    if (QTest::currentTestFailed())
        return;

    // Made only now, so that the count of one belongs to the click on the keep button and not to
    // anything the delegate emitted earlier.
    QSignalSpy kept(&m_delegate, &DisplayPatchMeasureDelegate::sgKeepMeasurement);
    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("keepMeasurementButton")), Qt::LeftButton);
    QCOMPARE(kept.count(), 1);
    // Keeping the reading also ends the panel's connection to the instrument, without a call from
    // the host.
    QVERIFY(!panel.isConnected());
    delete panel.statusControl();
}

// The workflow's request to drop the stored calibration is carried out once, then forgotten.
void TestDisplayOculanPanels::clearCalibrationWhenAsked()
{
    // The unit arrives calibrated, so the calibration page and the status 0 below can only come
    // from the request to clear.
    plug(QStringLiteral("E"), true);
    // Has to be set after init, which resets it, and before the panel connects, which is when the
    // request is carried out.
    WorkflowSettings::instance()->setNeedToClearCalibration(true);
    OculanAmbient panel;
    panel.setMeasureDelegate(&m_delegate);
    panel.preparePanel();
    panel.connectDevice();
    settleWorld();
    QVERIFY(!WorkflowSettings::instance()->needToClearCalibration());
    QCOMPARE(shownPage(&panel), QStringLiteral("calibrationPage"));
    QCOMPARE(panel.oculanController()->calibrationStatus(), 0);
    delete panel.statusControl();
}

void TestDisplayOculanPanels::unitWithoutTheModeShowsTheErrorPage()
{
    OculanUnit* unit = plug(QStringLiteral("B"), true);
    // Leaves the unit with reflectance as its only mode, so an ambient panel finds nothing it can
    // steer to. This is done and settled before the panel connects.
    unit->setModes({QStringLiteral("SingleReflectance")}, QStringLiteral("SingleReflectance"));
    settleWorld();
    OculanAmbient panel;
    panel.setMeasureDelegate(&m_delegate);
    panel.preparePanel();
    panel.connectDevice();
    settleWorld();
    // The error state is handed straight to the panel's listener method, so the outcome does not
    // depend on the simulated unit running into an error by itself.
    panel.deviceControllerDidChangeState(panel.oculanController(),
                                         CorvaneDevice::OculanDeviceController::Error);
    QCOMPARE(shownPage(&panel), QStringLiteral("errorPage"));
    QVERIFY(!panel.isAmbientModeAvailable());
    delete panel.statusControl();
}

void TestDisplayOculanPanels::spotColourSteersToReflectance()
{
    OculanUnit* unit = plug(QStringLiteral("E"), true);
    // The unit has to sit on its tile before the panel may ask for a calibration, since the click
    // below starts one at once.
    unit->placeOnTile(true);
    OculanSpotColor panel;
    panel.setMeasureDelegate(&m_delegate);
    panel.preparePanel();
    panel.connectDevice();
    settleWorld();
    // Either way in is accepted: a panel that asks for calibration first is taken through it, and
    // one that goes straight to measuring is left alone. The checks that follow are the same for
    // both.
    if (shownPage(&panel) == QLatin1String("calibrationPage")) {
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("calibrateButton")), Qt::LeftButton);
        settleWorld();
    }
    QCOMPARE(panel.oculanController()->mode(), std::string("SingleReflectance"));
    // A reflective reading has no luminance: the diagram says none in cd/m².
    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("measureButton")), Qt::LeftButton);
    settleWorld();
    auto* luminance = panel.findChild<QLabel*>(QStringLiteral("lblLuminance"));
    QVERIFY(luminance);
    // Passes when the label is hidden or shows no such unit. isVisibleTo is used because the panel
    // itself is never shown: plain isVisible would be false for all its children and the check
    // would prove nothing.
    QVERIFY2(!luminance->isVisibleTo(&panel) || !luminance->text().contains(QStringLiteral("cd/m")),
             qPrintable(luminance->text()));
    delete panel.statusControl();
}

// The two values lie far apart on either side of the limit, so the rows show that weak light is
// refused but do not pin down where the limit is.
void TestDisplayOculanPanels::illuminantKeepsOnlyBrightLight_data()
{
    QTest::addColumn<double>("lux");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a lit booth") << 2000.0 << true;
    QTest::newRow("almost dark") << 5.0 << false;
}

void TestDisplayOculanPanels::illuminantKeepsOnlyBrightLight()
{
    QFETCH(double, lux);
    QFETCH(bool, kept);
    // The light is set before the unit arrives, so the reading taken later sees this row's room.
    World::instance().room().setIlluminance(lux);
    plug(QStringLiteral("E"), true);
    OculanIlluminant panel;
    // This panel is given no delegate, so the kept reading is watched on the panel's own signal
    // instead of the delegate's.
    QSignalSpy keptSpy(&panel, &DeviceDisplayMeasurementBase::sgMeasurementKept);
    panel.preparePanel();
    panel.connectDevice();
    settleWorld();
    if (shownPage(&panel) == QLatin1String("calibrationPage")) {
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("calibrateButton")), Qt::LeftButton);
        settleWorld();
    }
    QCOMPARE(shownPage(&panel), QStringLiteral("measurementPage"));
    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("measureButton")), Qt::LeftButton);
    settleWorld();
    QCOMPARE(panel.isMeasurementValid(), kept);
    // The error widget and a valid reading exclude each other: 2000 lx hides it, 5 lx brings it
    // up. The panel is not shown, hence isVisibleTo.
    QCOMPARE(panel.findChild<QWidget*>(QStringLiteral("errMeasureWidget"))->isVisibleTo(&panel), !kept);
    if (kept) {
        QCOMPARE(panel.measurementStack()->currentWidget(), panel.illuminantPage());
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("keepMeasurementButton")),
                          Qt::LeftButton);
        QCOMPARE(keptSpy.count(), 1);
        // The signal's second argument is the flag checked here; the first is left unread.
        QVERIFY(keptSpy.first().at(1).toBool());
    }
    delete panel.statusControl();
}

// Needs neither a unit nor a prepared panel. A list of 31 values is refused for its length, while
// 36 values are drawn even when all are negative, so the length decides and not the sign.
void TestDisplayOculanPanels::illuminantDrawsOnlyFullSpectra()
{
    OculanIlluminant panel;
    QVERIFY(!panel.drawSpectrum(QVector<double>(31, 1.0)));
    QVERIFY(panel.drawSpectrum(QVector<double>(36, 2.0)));
    QVector<double> negative(36, -1.0);
    QVERIFY(panel.drawSpectrum(negative));
    delete panel.statusControl();
}

// The first three columns set the scene, the next two say whether the focus leaves from and comes
// back to the panel, and the last two give the expected listening state after each move.
void TestDisplayOculanPanels::panelFollowsTheApplicationsFocus_data()
{
    QTest::addColumn<bool>("attached");
    QTest::addColumn<bool>("detachedWhileAway");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("leftFromThePanel");
    QTest::addColumn<bool>("backInThePanel");
    QTest::addColumn<bool>("listensWhileAway");
    QTest::addColumn<bool>("listensOnReturn");
    QTest::newRow("attached: let go and taken back")
        << true << false << false << true << true << false << true;
    // The panel lets go as in the row above, but the focus lands elsewhere, so it must not take
    // the instrument back.
    QTest::newRow("focus back in another window: left to it")
        << true << false << false << true << false << false << false;
    // The focus never was in the panel, so there is nothing to let go of and the panel listens
    // throughout.
    QTest::newRow("focus leaving another window: kept")
        << true << false << false << false << true << true << true;
    QTest::newRow("never attached: stays detached")
        << false << false << false << true << true << false << false;
    QTest::newRow("detached by the host while away: stays detached")
        << true << true << false << true << true << false << false;
    QTest::newRow("hidden: the focus is not followed")
        << true << false << true << true << true << true << true;
}

// A shown panel lets go of the instrument while another program has the focus and takes it back when
// the focus returns to the panel's window, unless its host has let go of it meanwhile; the focus
// arriving in another window, such as a full-screen measuring window, leaves the instrument to that
// window, and the focus leaving such a window (closed at the end of a run) takes nothing from the
// panel. A hidden panel does not follow the focus.
void TestDisplayOculanPanels::panelFollowsTheApplicationsFocus()
{
    QFETCH(bool, attached);
    QFETCH(bool, detachedWhileAway);
    QFETCH(bool, hidden);
    QFETCH(bool, leftFromThePanel);
    QFETCH(bool, backInThePanel);
    QFETCH(bool, listensWhileAway);
    QFETCH(bool, listensOnReturn);
    // Reached without a panel, and no unit is plugged in this test: attaching and detaching
    // concern the controller's list of listeners, not a real arrival.
    CorvaneDevice::OculanDeviceController* controller = OculanAmbient::oculanController();
    QVERIFY(controller);
    OculanAmbient panel;
    panel.setMeasureDelegate(&m_delegate);
    panel.preparePanel();
    if (attached) {
        panel.attachDevice();
    }
    // Attaching alone does not start the following; showing the panel does, and hiding it ends it
    // again.
    QVERIFY(!panel.isFollowingFocus());
    panel.show();
    QVERIFY(panel.isFollowingFocus());
    if (hidden) {
        panel.hide();
        QVERIFY(!panel.isFollowingFocus());
    }
    // Asks both sides, because letting go has two halves: the controller must have the panel in
    // its list and the panel must count itself connected. If only one holds, the result is false.
    const auto listening = [&] {
        // Held in a local so that begin() and end() belong to the same vector even if listeners()
        // returns a new one on each call.
        const std::vector<CorvaneDevice::IDeviceControllerListener*> listeners = controller->listeners();
        const bool registered = std::find(listeners.begin(), listeners.end(), &panel) != listeners.end();
        return registered && panel.isConnected();
    };
    QWidget elsewhere;
    QWidget* inThePanel = panel.findChild<QPushButton*>(QStringLiteral("measureButton"));
    // The application's signal is emitted by hand, as real window focus depends on the desktop the
    // test runs on. A null second argument is Qt's way of saying that no widget of this program
    // has the focus.
    emit qApp->focusChanged(leftFromThePanel ? inThePanel : &elsewhere, nullptr);
    QCOMPARE(listening(), listensWhileAway);
    if (detachedWhileAway) {
        // Comes between the two focus moves, so the panel has to tell the host's detaching from
        // its own letting go and stay away on return.
        panel.detachDevice();
    }
    emit qApp->focusChanged(nullptr, backInThePanel ? inThePanel : &elsewhere);
    QCOMPARE(listening(), listensOnReturn);
    // Done in each row, including those already detached, so that the controller, which outlives
    // this local panel, is not left listing it.
    panel.detachDevice();
    delete panel.statusControl();
}

// Supplies main() with an application object, which widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestDisplayOculanPanels)
#include "tst_display_oculan_panels.moc"
