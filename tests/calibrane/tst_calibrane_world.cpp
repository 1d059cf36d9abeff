// The simulated DDC monitor as the simulated instruments see it.
#include "Pause.h"
#include "SimDisplayController.h"

#include "CorvaneSim.h"
#include "vorq_ddcsim.h"

#include <QtTest>

using CorvaneSim::World;
using namespace calibrane;

class TestCalibraneWorld : public QObject
{
    Q_OBJECT

private slots:
    void instrumentsReadTheMonitorControls();
};

void TestCalibraneWorld::instrumentsReadTheMonitorControls()
{
    Pause::setScale(0);
    World& world = World::instance();
    world.reset(5);
    world.setScreenSource([](int, QPoint) { return QColor(255, 255, 255); });
    vorqsim::ddcMonitor().setControls({});
    vorqsim::ddcMonitor().attachToWorldDisplay(0);
    CorvaneSim::Unit* unit = world.plug(QStringLiteral("Tintorra"));
    QVERIFY(unit);
    world.settle();

    SimDisplayController controller(BRIDGE_DIR);
    QVERIFY(controller.openDisplay(0));
    QVERIFY(controller.setContrast(70));
    QVERIFY(controller.setBacklight(50));
    const double half = world.measureScreen(*unit, false).xyz.y;
    QVERIFY(controller.setBacklight(100));
    const double full = world.measureScreen(*unit, false).xyz.y;
    // The backlight share goes from 0.6 to 1 of the panel's white.
    QVERIFY2(std::fabs(full / half - 1.0 / 0.6) < 0.02, qPrintable(QString::number(full / half)));
    // Contrast below the clip level dims the white.
    QVERIFY(controller.setContrast(35));
    QVERIFY(world.measureScreen(*unit, false).xyz.y < 0.5 * full);
}

QTEST_MAIN(TestCalibraneWorld)
#include "tst_calibrane_world.moc"
