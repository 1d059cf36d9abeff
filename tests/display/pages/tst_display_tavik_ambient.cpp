// The dial instrument's ambient panel with the simulated unit: Measure waits for the unit to be online,
// calibrated and turned to the ambient position, and a 1000 lx room is kept with the luminance it
// recommends.
#include "display/pages/TavikAmbient.h"
#include "display/pages/WhitePatchMeasureDelegate.h"
#include "support/AmbientReading.h"
#include "support/SettleWorld.h"
#include "support/TemporaryHome.h"

#include "CorvaneDevice.h"
#include "CorvaneSim.h"
#include "devices/DeviceCenter.h"
#include "devices/DeviceStatusControlBase.h"

#include <QPushButton>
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

QTEST_MAIN(TestDisplayTavikAmbient)
#include "tst_display_tavik_ambient.moc"
