// The dial instrument's panels with the simulated unit: Measure waits for the unit to be online,
// calibrated and turned to the ambient position, and a 1000 lx room is kept with the luminance it
// recommends; every reading brings the diagram forward, and an instrument stopped in its error state
// is moved on.
#include "display/pages/TavikAmbient.h"
#include "display/pages/WhitePatchMeasureDelegate.h"
#include "support/AmbientReading.h"
#include "support/SettleWorld.h"
#include "support/TemporaryHome.h"

#include "CorvaneDevice.h"
#include "CorvaneSim.h"
#include "devices/DeviceCenter.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/TavikDeviceController.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using CorvaneSim::DialUnit;
using CorvaneSim::World;

namespace {

} // namespace

class TestDisplayTavikAmbient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void measureWaitsForTheAmbientPosition();
    void tintorraPanelFollowsThePluggedColorTavik();
    void everyReadingBringsTheDiagramForward();
    void errorStateIsMovedOn();

private:
    TemporaryHome m_home;
    WhitePatchMeasureDelegate m_delegate;
};

void TestDisplayTavikAmbient::initTestCase()
{
    World::instance().setTimeScale(0);
    World::instance().reset(5);
    CorvaneDevice::DeviceCenter::distributedCenter();
}

void TestDisplayTavikAmbient::measureWaitsForTheAmbientPosition()
{
    World::instance().room().setIlluminance(1000);
    TavikAmbient panel(KcStringGetCString(kKcDeviceIdentifierTintorra));
    panel.setMeasureDelegate(&m_delegate);
    panel.preparePanel();
    panel.connectDevice();
    auto* measure = panel.findChild<QPushButton*>(QStringLiteral("measureButton"));
    CorvaneSim::PlugOptions options;
    options.calibrated = false;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), options));
    settleWorld();
    dial->turnDial(QStringLiteral("Ambient"));
    settleWorld();
    QVERIFY(!panel.isReadyToMeasure());
    QVERIFY(!measure->isEnabled());

    dial->turnDial(QStringLiteral("WhiteTile"));
    settleWorld();
    dial->pressButton();
    settleWorld();
    QVERIFY(!measure->isEnabled());
    dial->turnDial(QStringLiteral("Ambient"));
    settleWorld();
    QVERIFY(panel.isReadyToMeasure());
    QVERIFY(measure->isEnabled());

    QTest::mouseClick(measure, Qt::LeftButton);
    settleWorld();
    verifyAmbientReading(panel, 1000);
    if (QTest::currentTestFailed())
        return;
    dial->unplug();
    settleWorld();
    delete panel.statusControl();
}

// The Tintorra panel also drives a ColorTavik: when only that one is plugged, the panel is online
// through it, although its own instrument announces itself offline.
void TestDisplayTavikAmbient::tintorraPanelFollowsThePluggedColorTavik()
{
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("ColorTavik"), options));
    settleWorld();
    TavikAmbient panel(KcStringGetCString(kKcDeviceIdentifierTintorra));
    panel.setMeasureDelegate(&m_delegate);
    QSignalSpy online(&panel, &DeviceDisplayMeasurementBase::sgDeviceOnline);
    panel.preparePanel();
    panel.connectDevice();
    settleWorld();
    QVERIFY(!online.isEmpty());
    QVERIFY(online.last().first().toBool());
    panel.disconnectDevice();
    dial->unplug();
    settleWorld();
    delete panel.statusControl();
}

// Even a reading the dial panel cannot take (none, or no one to judge it) brings the diagram forward.
void TestDisplayTavikAmbient::everyReadingBringsTheDiagramForward()
{
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), options));
    settleWorld();
    TavikDisplayMeasurement panel;
    panel.preparePanel();
    auto* stack = panel.findChild<QStackedWidget*>(QStringLiteral("measurementStackedWidget"));
    auto* diagram = panel.findChild<QWidget*>(QStringLiteral("shoeSolePage"));
    auto* ambient = panel.findChild<QWidget*>(QStringLiteral("ambientMeasurePage"));
    QVERIFY(stack && diagram && ambient);
    stack->setCurrentWidget(ambient);
    CorvaneDevice::DeviceController* controller =
        CorvaneDevice::DeviceController::controllerForName(KcStringGetCString(kKcDeviceIdentifierTintorra));
    QVERIFY(controller);
    panel.deviceControllerDidReceiveMeasurement(controller, {});
    QCOMPARE(stack->currentWidget(), diagram);
    // A reading of another instrument's controller is not the panel's.
    stack->setCurrentWidget(ambient);
    panel.deviceControllerDidReceiveMeasurement(nullptr, {});
    QCOMPARE(stack->currentWidget(), ambient);
    dial->unplug();
    settleWorld();
    delete panel.statusControl();
}

void TestDisplayTavikAmbient::errorStateIsMovedOn()
{
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), options));
    settleWorld();
    TavikDisplayMeasurement panel;
    CorvaneDevice::DeviceController* controller =
        CorvaneDevice::DeviceController::controllerForName(KcStringGetCString(kKcDeviceIdentifierTintorra));
    QVERIFY(controller);
    const int settled = controller->state();
    QVERIFY(settled != CorvaneDevice::TavikDeviceController::Error);
    panel.recoverFromError(controller);
    QCOMPARE(controller->state(), settled);
    controller->setState(CorvaneDevice::TavikDeviceController::Error, false);
    panel.recoverFromError(controller);
    QVERIFY(controller->state() != CorvaneDevice::TavikDeviceController::Error);
    panel.recoverFromError(nullptr);
    dial->unplug();
    settleWorld();
    delete panel.statusControl();
}

QTEST_MAIN(TestDisplayTavikAmbient)
#include "tst_display_tavik_ambient.moc"
