// The instrument families' full-screen pages: the instruction page's picture is the family's own
// placement picture, the dial instrument's instruction page keeps Next disabled while the dial stands
// at the ambient position, where no display can be measured, and its flare page asks for the spot
// emission mode only when the instrument is not in it.
#include "display/pages/DisplayFlarePageModel.h"
#include "display/pages/DisplayInstructionPageModel.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/OculanDisplayInstructionPageView.h"
#include "display/pages/TavikDisplayFlarePageView.h"
#include "display/pages/TavikDisplayInstructionPageView.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "support/SettleWorld.h"
#include "support/TemporaryHome.h"

#include "CorvaneDevice.h"
#include "CorvaneSim.h"
#include "devices/DeviceCenter.h"
#include "devices/DeviceController.h"
#include "devices/TavikDeviceController.h"
#include "workflow/WorkflowModel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using CorvaneSim::DialUnit;
using CorvaneSim::World;

// The simulated world and the device centre are shared by all tests here, so a test that plugs in
// a unit unplugs it and settles before it ends.
class TestDisplayFamilyPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureIsTheFamilysPlacement_data();
    void pictureIsTheFamilysPlacement();
    void dialAtAmbientKeepsNextDisabled();
    void flarePageAsksForEmissionOnce_data();
    void flarePageAsksForEmissionOnce();

private:
    TemporaryHome m_home;
    // Handed by pointer to the instruction page models. As a member it outlives them, since each
    // model is local to its test.
    DisplayQAReferenceInfo m_qaReference;
};

void TestDisplayFamilyPages::initTestCase()
{
    World::instance().setTimeScale(0);
    World::instance().reset(5);
    // Called for its effect, with the result dropped, so that the centre exists before the first
    // unit is plugged in.
    CorvaneDevice::DeviceCenter::distributedCenter();
    // A starting value only: the type is static, and pictureIsTheFamilysPlacement() replaces it
    // for each row. The type of its last row stays set for the tests that follow.
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayProfile, TestChartColorSpace(0));
}

// The picture depends on family and workflow together: at a display each family has its own, at a
// projector both show the same one.
void TestDisplayFamilyPages::pictureIsTheFamilysPlacement_data()
{
    QTest::addColumn<bool>("dial");
    QTest::addColumn<eWorkflowType>("type");
    QTest::addColumn<QString>("picture");
    QTest::newRow("dial") << true << eWorkflowType::DisplayProfile << ":/deviceimages/MonitorMeasure.png";
    QTest::newRow("dial at a projector")
        << true << eWorkflowType::ProjectorProfileEasy << ":/deviceimages/ProjectorScreen_sm.png";
    QTest::newRow("spectrophotometer")
        << false << eWorkflowType::DisplayProfile << ":/deviceimages/OculanMonitorCal_place_sm.png";
    QTest::newRow("spectrophotometer at a projector")
        << false << eWorkflowType::ProjectorProfile << ":/deviceimages/ProjectorScreen_sm.png";
}

void TestDisplayFamilyPages::pictureIsTheFamilysPlacement()
{
    QFETCH(bool, dial);
    QFETCH(eWorkflowType, type);
    QFETCH(QString, picture);
    // Set before the model and the page are built, so that either of them finds this row's type
    // whenever it looks.
    WorkflowModel::setWorkflowType(type, TestChartColorSpace(0));
    DisplayInstructionPageModel model(DisplayProfileOptionsInfo::getInstance(), &m_qaReference);
    std::unique_ptr<DisplayInstructionPageView> page;
    if (dial)
        page = std::make_unique<TavikDisplayInstructionPageView>(&model, "Tintorra");
    else
        page = std::make_unique<OculanDisplayInstructionPageView>(&model, "Oculan");
    page->startPage();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The images are compared pixel by pixel, so this must repeat the page's own scaling: the
    // primary screen's size, aspect ratio kept, smooth transformation.
    const QPixmap expected = QPixmap(picture).scaled(screen, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A path missing from the resources loads as a null pixmap. Without this check an empty label
    // pixmap would equal an empty expectation and the row would pass.
    QVERIFY(!expected.isNull());
    QVERIFY(page->pictureLabel()->pixmap());
    QCOMPARE(page->pictureLabel()->pixmap()->toImage(), expected.toImage());
    // Once the run has gone on, the page no longer holds the screen-sized picture.
    page->hidePage();
    // The label may return no pixmap at all or a null one; both mean that the large picture has
    // been released.
    const QPixmap* held = page->pictureLabel()->pixmap();
    QVERIFY(!held || held->isNull());
}

void TestDisplayFamilyPages::dialAtAmbientKeepsNextDisabled()
{
    auto* unit = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra")));
    settleWorld();
    // The dial is turned before the page exists, so startPage() has to find the wrong position by
    // itself, without a mode change to tell it.
    unit->turnDial(QStringLiteral("Ambient"));
    settleWorld();
    DisplayInstructionPageModel model(DisplayProfileOptionsInfo::getInstance(), &m_qaReference);
    TavikDisplayInstructionPageView page(&model, "Tintorra");
    page.startPage();
    // The button belongs to the indicator window, not to the page widget.
    QPushButton* next = page.indicatorWindow()->nextButton();
    QVERIFY(!next->isEnabled());
    QCOMPARE(page.instructionText(),
             QStringLiteral("Device is in wrong position. Please rotate to the indicated position."));
    CorvaneDevice::DeviceController* controller =
        CorvaneDevice::DeviceController::controllerForName(KcStringGetCString(kKcDeviceIdentifierTintorra));
    QVERIFY(controller);
    // The same position again changes nothing.
    page.deviceControllerDidChangeMode(controller, controller->mode());
    QVERIFY(!next->isEnabled());
    unit->turnDial(QStringLiteral("Substrate"));
    settleWorld();
    // The notice is delivered by hand with the mode the controller holds after settling. The same
    // call with the ambient mode left Next disabled, so it is the new mode that enables it.
    page.deviceControllerDidChangeMode(controller, controller->mode());
    QVERIFY(next->isEnabled());
    QVERIFY(page.instructionText() !=
            QStringLiteral("Device is in wrong position. Please rotate to the indicated position."));
    // The page is closed before its instrument goes away, and the last settling lets the
    // unplugging be processed before the next test plugs in another unit.
    page.hidePage();
    unit->unplug();
    settleWorld();
}

void TestDisplayFamilyPages::flarePageAsksForEmissionOnce_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("asked");
    // In the Projector position the instrument is already in spot emission, so the page has
    // nothing to request; Substrate leaves it in another mode.
    QTest::newRow("already in spot emission") << "Projector" << false;
    QTest::newRow("scanning") << "Substrate" << true;
}

void TestDisplayFamilyPages::flarePageAsksForEmissionOnce()
{
    QFETCH(QString, position);
    QFETCH(bool, asked);
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* unit = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("ColorTavik"), options));
    settleWorld();
    unit->turnDial(position);
    settleWorld();
    // The lookup returns the base controller, but state() is compared with values of the dial
    // controller. The cast gives null for a missing controller as well as for one of another
    // class, so the check below covers both.
    auto* dial = dynamic_cast<CorvaneDevice::TavikDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName(
            KcStringGetCString(kKcDeviceIdentifierColorTavik)));
    QVERIFY(dial);
    const std::string emission = KcStringGetCString(kKcDeviceModeSpotEmission);
    // Confirms the starting point: the mode equals spot emission exactly in the row where no
    // request is expected.
    QCOMPARE(dial->mode() == emission, !asked);
    DisplayMeasurementInfo measurements;
    DisplayFlarePageModel model(DisplayProfileOptionsInfo::getInstance(), &measurements);
    TavikDisplayFlarePageView page(&model, nullptr, KcStringGetCString(kKcDeviceIdentifierColorTavik));
    const int before = dial->state();
    // No controller is passed in, so the page has to rely on the device name given to its
    // constructor.
    page.checkDeviceMode(nullptr, std::string());
    // Read before settling, because CheckingMode lasts only while the request is under way; after
    // settleWorld() the two rows can no longer be told apart by mode.
    QCOMPARE(dial->state() == CorvaneDevice::TavikDeviceController::CheckingMode, asked);
    if (!asked)
        QCOMPARE(dial->state(), before);
    settleWorld();
    // Holds for both rows: one never left spot emission, the other has been switched to it.
    QCOMPARE(dial->mode(), emission);
    // In spot emission now, the page leaves the instrument alone.
    const int settled = dial->state();
    page.checkDeviceMode(nullptr, std::string());
    QCOMPARE(dial->state(), settled);
    unit->unplug();
    settleWorld();
}

QTEST_MAIN(TestDisplayFamilyPages)
#include "tst_display_family_pages.moc"
