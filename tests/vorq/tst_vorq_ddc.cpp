// The control-channel library's automatic adjustment against the simulated monitor's own panel
// model: where it ends, which bits it reports, and that a refused reading cancels the run.
#include "vorq_ddc.h"
#include "vorq_ddcsim.h"

#include "CorvaneSim.h"

#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Reads the white of the monitor's panel, as an instrument on the screen would.
class PanelCalibrator : public CGenericCalibrator
{
public:
    bool beginSession(int) override { return true; }
    bool prepareDisplay() override { return true; }
    bool prepareInstrument() override { return true; }
    bool selectDisplay(int) override { return true; }
    bool measureColor(double* yxy, int) override
    {
        ++readings;
        if (refuseAt > 0 && readings >= refuseAt) {
            return false;
        }
        const std::array<double, 3> white = vorqsim::ddcMonitor().measure(255, 255, 255);
        std::copy(white.begin(), white.end(), yxy);
        return true;
    }
    bool setPatchColour(int) override { return true; }
    bool reportProgress(int) override { return true; }
    bool reportStep(int, int) override { return true; }
    bool askUser(int) override { return true; }
    int timeoutSeconds() override { return 0; }

    int readings = 0;
    int refuseAt = 0;
};

constexpr double kD65x = 0.3127;
constexpr double kD65y = 0.3290;

} // namespace

class TestVorqDdc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CorvaneSim::World::instance().setTimeScale(0); }
    void init();
    void reachesTheTargetWhiteAndLuminance();
    void targetsOutOfReachEndAtTheNearestValue_data();
    void targetsOutOfReachEndAtTheNearestValue();
    void monitorWithoutGainsKeepsItsWhite();
    void faultsOfTheMonitor_data();
    void faultsOfTheMonitor();
    void refusedReadingCancelsTheRun();
    void uninitialisedLibraryRunsNothing();

private:
    bool run(double luminance, double x = kD65x, double y = kD65y);

    Cvorq_ddc_win m_library;
    PanelCalibrator m_calibrator;
};

void TestVorqDdc::init()
{
    vorqsim::DdcControls controls;
    controls.brightness = 100;
    controls.contrast = 70;
    controls.gains = {100, 84, 92};
    vorqsim::ddcMonitor().setControls(controls);
    vorqsim::ddcMonitor().setPanel({});
    vorqsim::ddcMonitor().setChannelEnabled(true);
    m_calibrator = PanelCalibrator();
    QVERIFY(m_library.ddc_Init());
}

bool TestVorqDdc::run(double luminance, double x, double y)
{
    return m_library.PreCalibrate(&m_calibrator, 0, luminance, x, y);
}

void TestVorqDdc::reachesTheTargetWhiteAndLuminance()
{
    QVERIFY(run(120.0));
    QCOMPARE(unsigned(m_library.GetError()), 0u);
    const std::array<double, 3> white = vorqsim::ddcMonitor().measure(255, 255, 255);
    QVERIFY2(std::abs(white[1] - kD65x) <= 0.003 && std::abs(white[2] - kD65y) <= 0.003,
             qPrintable(QStringLiteral("%1 %2").arg(white[1]).arg(white[2])));
    QVERIFY2(std::abs(white[0] / 120.0 - 1.0) <= 0.02, qPrintable(QString::number(white[0])));
    QVERIFY(m_calibrator.readings <= Cvorq_ddc_win::kMaxReadings);
    QVERIFY(vorqsim::ddcMonitor().controls().brightness < 100);
}

void TestVorqDdc::targetsOutOfReachEndAtTheNearestValue_data()
{
    QTest::addColumn<double>("luminance");
    QTest::addColumn<unsigned>("bit");
    QTest::addColumn<int>("brightness");
    QTest::newRow("brighter than the panel") << 400.0 << unsigned(DDC_MAX_LUMINANCE_TOO_LOW) << 100;
    QTest::newRow("darker than the panel") << 2.0 << unsigned(DDC_MIN_LUMINANCE_TOO_HIGH) << 0;
}

void TestVorqDdc::targetsOutOfReachEndAtTheNearestValue()
{
    QFETCH(double, luminance);
    QFETCH(unsigned, bit);
    QFETCH(int, brightness);
    QVERIFY(run(luminance));
    QCOMPARE(unsigned(m_library.GetError()) & ~unsigned(DDC_MEASUREMENT_DID_NOT_SETTLE), bit);
    QCOMPARE(vorqsim::ddcMonitor().controls().brightness, brightness);
    // Past the clip level contrast brings no light, so the run leaves it where the white held.
    QVERIFY(vorqsim::ddcMonitor().controls().contrast <= vorqsim::DdcPanel().clipContrast);
    const std::array<double, 3> white = vorqsim::ddcMonitor().measure(255, 255, 255);
    QVERIFY(std::abs(white[1] - kD65x) <= 0.003 && std::abs(white[2] - kD65y) <= 0.003);
}

void TestVorqDdc::monitorWithoutGainsKeepsItsWhite()
{
    vorqsim::DdcPanel panel;
    panel.rgbGains = false;
    vorqsim::ddcMonitor().setPanel(panel);
    QVERIFY(run(120.0));
    QCOMPARE(unsigned(m_library.GetError()), unsigned(DDC_NO_RGB_GAINS));
    QCOMPARE(vorqsim::ddcMonitor().controls().gains, (std::array<int, 3>{100, 84, 92}));
    QVERIFY(std::abs(vorqsim::ddcMonitor().measure(255, 255, 255)[0] / 120.0 - 1.0) <= 0.02);
}

void TestVorqDdc::faultsOfTheMonitor_data()
{
    QTest::addColumn<unsigned>("faults");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("no capability string") << unsigned(DDC_NO_CAP_STRING) << true;
    QTest::newRow("no colour preset") << unsigned(DDC_NO_SELECT_COLOR_PRESET) << true;
    QTest::newRow("no saturation controls") << unsigned(DDC_SAT_NO_CONTROLS) << true;
    QTest::newRow("failing monitor") << unsigned(DDC_FAIL | DDC_NO_CAP_STRING) << false;
}

void TestVorqDdc::faultsOfTheMonitor()
{
    QFETCH(unsigned, faults);
    QFETCH(bool, succeeds);
    vorqsim::DdcPanel panel;
    panel.faults = faults;
    vorqsim::ddcMonitor().setPanel(panel);
    QCOMPARE(run(120.0), succeeds);
    QCOMPARE(unsigned(m_library.GetError()), faults);
    QCOMPARE(m_calibrator.readings > 0, succeeds);
}

void TestVorqDdc::refusedReadingCancelsTheRun()
{
    m_calibrator.refuseAt = 3;
    QVERIFY(!run(120.0));
    QVERIFY(m_library.GetError() & DDC_FAIL);
    QCOMPARE(m_calibrator.readings, 3);
    // The next run starts afresh.
    m_calibrator.refuseAt = 0;
    QVERIFY(run(120.0));
}

void TestVorqDdc::uninitialisedLibraryRunsNothing()
{
    vorqsim::ddcMonitor().setChannelEnabled(false);
    Cvorq_ddc_win library;
    QVERIFY(!library.ddc_Init());
    short index = -1;
    library.GetDisplayIndex(&index, 10, 10);
    QCOMPARE(index, short(-1));
    QVERIFY(!library.PreCalibrate(&m_calibrator, 0, 120.0, kD65x, kD65y));
    QCOMPARE(m_calibrator.readings, 0);
}

QTEST_MAIN(TestVorqDdc)
#include "tst_vorq_ddc.moc"
