// The instrument families' instruction pages: the full-screen picture is the family's own placement
// picture, and the dial instrument's page keeps Next disabled while the dial stands at the ambient
// position, where no display can be measured.
#include "display/options/DisplayProfileOptionsInfo.h"
#include "display/pages/DisplayInstructionPageModel.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/OculanDisplayInstructionPageView.h"
#include "display/pages/TavikDisplayInstructionPageView.h"
#include "display/qa/DisplayQAReferenceInfo.h"
#include "support/SettleWorld.h"
#include "support/TemporaryHome.h"

#include "CorvaneDevice.h"
#include "CorvaneSim.h"
#include "devices/DeviceCenter.h"
#include "devices/DeviceController.h"
#include "workflow/WorkflowModel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using CorvaneSim::DialUnit;
using CorvaneSim::World;

// Both tests build their pages on the shared options instance and on the QA reference kept here.
// The simulated world is shared as well, so a test that plugs a unit in has to take it out again.
class TestDisplayInstructionPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureIsTheFamilysPlacement_data();
    void pictureIsTheFamilysPlacement();
    void dialAtAmbientKeepsNextDisabled();

private:
    TemporaryHome m_home;
    DisplayQAReferenceInfo m_qaReference;
};

void TestDisplayInstructionPages::initTestCase()
{
    // The world is configured before the device centre is first requested, so the centre starts
    // with the settings used by both tests.
    World::instance().setTimeScale(0);
    World::instance().reset(5);
    CorvaneDevice::DeviceCenter::distributedCenter();
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayProfile, TestChartColorSpace(0));
}

void TestDisplayInstructionPages::pictureIsTheFamilysPlacement_data()
{
    QTest::addColumn<bool>("dial");
    QTest::addColumn<QString>("picture");
    QTest::newRow("dial") << true << ":/deviceimages/MonitorMeasure.png";
    QTest::newRow("spectrophotometer") << false << ":/deviceimages/OculanMonitorCal_place_sm.png";
}

// Starts the page for one instrument family and compares its label, pixel by pixel, with the
// expected resource scaled to the primary screen. Aspect-ratio and smoothing modes are part of the
// expectation, since another mode gives other pixels.
void TestDisplayInstructionPages::pictureIsTheFamilysPlacement()
{
    QFETCH(bool, dial);
    QFETCH(QString, picture);
    DisplayInstructionPageModel model(DisplayProfileOptionsInfo::getInstance(), &m_qaReference);
    std::unique_ptr<DisplayInstructionPageView> page;
    if (dial)
        page = std::make_unique<TavikDisplayInstructionPageView>(&model, "Tintorra");
    else
        page = std::make_unique<OculanDisplayInstructionPageView>(&model, "Oculan");
    page->startPage();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QPixmap expected = QPixmap(picture).scaled(screen, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A path that does not load gives a null pixmap. Two null images compare as equal, so this
    // check keeps the comparison below from passing without any picture.
    QVERIFY(!expected.isNull());
    // The label returns a pointer that is null while no pixmap is set, so it is tested before
    // being dereferenced.
    QVERIFY(page->pictureLabel()->pixmap());
    QCOMPARE(page->pictureLabel()->pixmap()->toImage(), expected.toImage());
    page->hidePage();
}

void TestDisplayInstructionPages::dialAtAmbientKeepsNextDisabled()
{
    // The cast is unchecked: the name given to plug() must be one whose simulated unit really is a
    // DialUnit.
    auto* unit = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra")));
    settleWorld();
    // The dial is turned before the page exists, so startPage() itself has to find the wrong
    // position, without a mode change to tell it.
    unit->turnDial(QStringLiteral("Ambient"));
    settleWorld();
    DisplayInstructionPageModel model(DisplayProfileOptionsInfo::getInstance(), &m_qaReference);
    TavikDisplayInstructionPageView page(&model, "Tintorra");
    page.startPage();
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
    // The page is built without its factory, so the test passes the mode change on by hand. The
    // settling before it lets the controller take over the new dial position first.
    page.deviceControllerDidChangeMode(controller, controller->mode());
    QVERIFY(next->isEnabled());
    QVERIFY(page.instructionText() !=
            QStringLiteral("Device is in wrong position. Please rotate to the indicated position."));
    page.hidePage();
    // The world outlives this method, and a unit left plugged in would still be present for
    // whatever runs next.
    unit->unplug();
    settleWorld();
}

QTEST_MAIN(TestDisplayInstructionPages)
#include "tst_display_instruction_pages.moc"
