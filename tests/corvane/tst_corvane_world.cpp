// The simulated world as the instruments see it: display colours against published sRGB and CIE
// figures, what the suite paints, tables and uniformity, the room light, and the dial instrument's
// calibration cycle.
#include "CorvaneSim.h"
#include "EventRecorder.h"
#include "KcColor.h"
#include "KcMaths.h"
#include "QuarzelCieTables.h"
#include "os/GammaTables.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using CorvaneSim::DialUnit;
using CorvaneSim::World;
using CorvaneSim::Xyz;

namespace {

// Takes readings through the library's own commands and compares them with what the display, room
// or sheet models should give. calibratedDial() plugs in a unit ready for emission readings, and
// measure() sends it a command, lets events run with settle() and returns the XYZ. An
// EventRecorder keeps the responses, so it has to exist before the events run. The world and its
// models are shared: init() resets them before each test and darkens the room, and a test then
// sets up what it needs. Readings vary slightly, so many luminance checks allow one percent.
KcStringRef constant(const char* text)
{
    return KcConstStringCreateWithCString(text);
}

// Queues a SetAttribute command and returns without settling, so the caller decides when the
// events run and the answer arrives.
void sendAttribute(DialUnit* unit, const char* key, const char* value)
{
    KcDeviceCommandRef command = KcDeviceCommandCreate(kKcDeviceCommandSetAttribute);
    KcDeviceCommandSetArgument(command, constant("key"), constant(key));
    KcDeviceCommandSetArgument(command, constant("value"), constant(value));
    KcRelease(KcDeviceSendCommand(unit->device(), command));
    KcRelease(command);
}

// Plugs in a unit that counts as calibrated from the start, which spares the tests the cycle that
// calibrationCycle() goes through. The unit stays with the world; callers don't delete it.
DialUnit* calibratedDial()
{
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), options));
    // At its starting position the unit is in ScanningReflectance, so it has to be switched before
    // it can read the screen as a spot.
    KcRelease(KcDeviceSendSetModeCommand(dial->device(), kKcDeviceModeSpotEmission));
    World::instance().settle();
    return dial;
}

// 683 lm/W times the sum of the spectrum weighted by the CIE 1931 y-bar at 10 nm from 380 nm.
double photometric(const double* spectrum)
{
    double sum = 0;
    for (int i = 0; i < 36; ++i)
        sum += spectrum[i] * quarzel::cie::observer1931().at(380 + 10 * i, 1);
    // The factor 10 is the sample width in nm, which turns the sum into an integral. Index 1 picks
    // y-bar out of the three curves.
    return 683.0 * 10.0 * sum;
}

Xyz measuredXyz(const EventRecorder& recorder)
{
    KcMeasurementSetRef set = KcDeviceCommandResponseCopyMeasurementSet(recorder.lastResponse());
    KcMeasurementColorRef colour =
        KcMeasurementGetColorForColorSpace(KcMeasurementSetGetMeasurementAtIndex(set, 0), constant("XYZ"));
    double values[3] = {0, 0, 0};
    KcMeasurementColorGetDoubleValues(colour, values, 3);
    // The measurement and its colour are reached through the set, so the set is released after the
    // values have been copied out.
    KcRelease(set);
    return {values[0], values[1], values[2]};
}

// Sends the command and waits for its answer through the recorder. With no response, or one whose
// code isn't 0, it returns a default Xyz instead of failing the test, so callers judge the
// numbers.
Xyz measure(DialUnit* dial)
{
    EventRecorder recorder("Tintorra");
    KcRelease(KcDeviceSendMeasureCommand(dial->device()));
    World::instance().settle();
    if (!recorder.lastResponse() || KcDeviceCommandResponseGetCode(recorder.lastResponse()) != 0)
        return {};
    return measuredXyz(recorder);
}

class Patch : public QWidget
{
public:
    explicit Patch(QColor colour) : m_colour(colour) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_colour);
    }

private:
    QColor m_colour;
};

} // namespace

class TestCorvaneWorld : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void displayColours_data();
    void displayColours();
    void measuredWhiteIsTheModelsWhite();
    void readsWhatTheSuitePaints();
    void videoCardTableAndUniformity();
    void daylightChromaticity_data();
    void daylightChromaticity();
    void ambientReading();
    void dialPositions_data();
    void dialPositions();
    void calibrationCycle();
    void buttonReadingFromHardware();
    void columnScans_data();
    void columnScans();
    void spotOnAPatch();
    void pressPrintsProcessColours_data();
    void pressPrintsProcessColours();

private:
    QTemporaryDir m_home;
};

void TestCorvaneWorld::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    World::instance().setTimeScale(0);
}

void TestCorvaneWorld::init()
{
    World::instance().reset(11);
    // In a dark room no ambient light can mix into a screen reading; ambientReading() turns the
    // light up for itself.
    World::instance().room().setIlluminance(0);
}

// sRGB (IEC 61966-2-1): primaries and D65 white chromaticities, and the relative luminance of
// each primary and of the 8-bit grey 128 (0.21586).
void TestCorvaneWorld::displayColours_data()
{
    QTest::addColumn<QColor>("painted");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("relativeY");
    QTest::newRow("red") << QColor(255, 0, 0) << 0.64 << 0.33 << 0.2126;
    QTest::newRow("green") << QColor(0, 255, 0) << 0.30 << 0.60 << 0.7152;
    QTest::newRow("blue") << QColor(0, 0, 255) << 0.15 << 0.06 << 0.0722;
    // 128 / 255 = 0.50196, and ((0.50196 + 0.055) / 1.055)^2.4 = 0.2159. A grey has the white's
    // chromaticity.
    QTest::newRow("grey 128") << QColor(128, 128, 128) << 0.3127 << 0.3290 << 0.21586;
}

void TestCorvaneWorld::displayColours()
{
    QFETCH(QColor, painted);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, relativeY);
    // No black level here: the published figures are for an ideal display.
    World::instance().display(0).setBlack(Xyz());
    // Stands in for the real screen: whatever screen and point are asked for, the answer is this
    // row's colour. The world keeps the lambda beyond this function, so it copies the colour.
    World::instance().setScreenSource([painted](int, QPoint) { return painted; });
    DialUnit* dial = calibratedDial();
    Xyz light = measure(dial);
    QVERIFY(light.y > 0);
    QVERIFY(std::fabs(light.chromaticity().x() - x) < 0.0005);
    QVERIFY(std::fabs(light.chromaticity().y() - y) < 0.0005);
    // 160 is the white luminance of a reset display. Red should read 160 * 0.2126 = 34.0, give or
    // take one percent of that.
    QVERIFY(std::fabs(light.y / 160.0 - relativeY) / relativeY < 0.01);
}

void TestCorvaneWorld::measuredWhiteIsTheModelsWhite()
{
    CorvaneSim::Display& display = World::instance().display(0);
    display.setWhite(QPointF(0.3457, 0.3585), 120);
    World::instance().setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    DialUnit* dial = calibratedDial();
    for (int i = 0; i < 5; ++i) {
        Xyz light = measure(dial);
        QVERIFY(std::fabs(light.y - 120) < 120 * 0.01);
        // The tolerance is far tighter than for luminance: noise may scale a reading as a whole
        // but may not shift its colour.
        QVERIFY(std::fabs(light.chromaticity().x() - 0.3457) < 1e-6);
        QVERIFY(std::fabs(light.chromaticity().y() - 0.3585) < 1e-6);
    }
    // The same seed repeats the same readings.
    World::instance().reset(3);
    // Set again after each reset, so that both readings start from the same seed and the same
    // state.
    World::instance().setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    Xyz first = measure(calibratedDial());
    World::instance().reset(3);
    World::instance().setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    QCOMPARE(measure(calibratedDial()).y, first.y);
}

void TestCorvaneWorld::readsWhatTheSuitePaints()
{
    World::instance().display(0).setBlack(Xyz());
    // No screen source is set here, so the colour comes from what these widgets paint. The black
    // one covers the whole screen to keep the desktop from being read once the patch is hidden.
    Patch background(Qt::black);
    background.setGeometry(QGuiApplication::primaryScreen()->geometry());
    background.show();
    Patch patch(QColor(255, 0, 0));
    patch.setWindowFlags(Qt::WindowStaysOnTopHint);
    patch.showFullScreen();
    // Until the window is exposed nothing of it is on the screen, and the reading could be of what
    // lay there before.
    QVERIFY(QTest::qWaitForWindowExposed(&patch));
    DialUnit* dial = calibratedDial();
    Xyz light = measure(dial);
    QVERIFY(std::fabs(light.chromaticity().x() - 0.64) < 0.0005);
    QVERIFY(std::fabs(light.y - 160 * 0.2126) < 160 * 0.2126 * 0.01);
    patch.hide();
    // Near zero because the display's black level was set to zero above; the black background is
    // now what lies under the unit.
    QVERIFY(measure(dial).y < 0.01);
}

void TestCorvaneWorld::videoCardTableAndUniformity()
{
    CorvaneSim::Display& display = World::instance().display(0);
    display.setBlack(Xyz());
    World::instance().setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    DialUnit* dial = calibratedDial();
    // Loading a table where the engine loads it changes what the instrument reads.
    os::GammaRamp halved = os::GammaRamp::identity();
    // Halves all three channels, so full white leaves the table at 32767 of 65535, about 0.5.
    for (QVector<quint16>* channel : {&halved.red, &halved.green, &halved.blue})
        for (quint16& level : *channel)
            level /= 2;
    QVERIFY(os::GammaTables::load(0, halved));
    // Half the signal isn't half the light: through the sRGB curve 0.5 becomes 0.214, so 160 falls
    // to about 34.
    double expected = 160 * std::pow((0.5 + 0.055) / 1.055, 2.4);
    QVERIFY(std::fabs(measure(dial).y - expected) < expected * 0.01);

    // A linear tone-curve table makes the panel's light proportional to the table's output.
    QVector<double> linear(1024);
    for (int i = 0; i < 1024; ++i)
        linear[i] = i / 1023.0;
    // The halved table is still loaded, so with a linear panel white is 160 * 0.5 = 80.
    display.setToneCurveTables({linear, linear, linear});
    QVERIFY(std::fabs(measure(dial).y - 80) < 80 * 0.01);
    display.setSrgbToneCurve();

    // A virtual X server starts with a table of zeros that no program loaded: the screen shows the
    // signal as it comes, as it does through the identity.
    os::GammaRamp unset = os::GammaRamp::identity();
    for (QVector<quint16>* channel : {&unset.red, &unset.green, &unset.blue})
        channel->fill(0);
    os::GammaTables::reset({{0, unset}});
    // If the zeros were taken as a real table the reading would be 0.
    QVERIFY(std::fabs(measure(dial).y - 160) < 160 * 0.01);

    QVERIFY(os::GammaTables::load(0, os::GammaRamp::identity()));
    std::array<double, 25> grid;
    grid.fill(1.0);
    // Entry 0 belongs to the top left corner: 160 * 0.8 = 128 there, while the centre keeps its
    // 160.
    grid[0] = 0.8;
    display.setNonUniformity(grid);
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    dial->placeOnScreen(0, screen.topLeft());
    QVERIFY(std::fabs(measure(dial).y - 128) < 128 * 0.01);
    dial->placeOnScreen(0, screen.center());
    QVERIFY(std::fabs(measure(dial).y - 160) < 160 * 0.01);
}

// CIE 15: the daylight locus at the correlated colour temperatures of D50, D65 and D75. The
// tabulated chromaticities come from the illuminants' spectra; the locus polynomial meets them
// within 2e-4 in y.
void TestCorvaneWorld::daylightChromaticity_data()
{
    QTest::addColumn<double>("cct");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // 5003, 6504 and 7504 are the nominal 5000, 6500 and 7500 times 1.4388 / 1.4380, the present
    // second radiation constant over the one used when these illuminants were defined.
    QTest::newRow("D50") << 5003.0 << 0.34567 << 0.35850;
    QTest::newRow("D65") << 6504.0 << 0.31271 << 0.32902;
    QTest::newRow("D75") << 7504.0 << 0.29902 << 0.31485;
}

void TestCorvaneWorld::daylightChromaticity()
{
    QFETCH(double, cct);
    QFETCH(double, x);
    QFETCH(double, y);
    CorvaneSim::Room room;
    QVERIFY(room.setDaylight(cct));
    QVERIFY(std::fabs(room.chromaticity().x() - x) < 0.00005);
    QVERIFY(std::fabs(room.chromaticity().y() - y) < 0.0002);
    // The room's spectrum, built from the daylight basis, has the illuminant's chromaticity within
    // what the instruments' 380-730 nm range leaves out.
    QPointF spectral = room.irradiance().xyz.chromaticity();
    QVERIFY(std::fabs(spectral.x() - x) < 0.0005);
    QVERIFY(std::fabs(spectral.y() - y) < 0.0005);
    // The CIE daylight formula starts at 4000 K, and 2856 K, that of illuminant A, lies below it.
    // The room has to refuse rather than extrapolate.
    QVERIFY(!room.setDaylight(2856));
}

void TestCorvaneWorld::ambientReading()
{
    World::instance().room().setIlluminance(250);
    DialUnit* dial = calibratedDial();
    // Turning the dial also changes the mode that calibratedDial() had set, so no SetMode is
    // needed.
    dial->turnDial(QStringLiteral("Ambient"));
    World::instance().settle();
    EventRecorder recorder("Tintorra");
    KcRelease(KcDeviceSendMeasureCommand(dial->device()));
    World::instance().settle();
    KcMeasurementSetRef set = KcDeviceCommandResponseCopyMeasurementSet(recorder.lastResponse());
    KcMeasurementRef reading = KcMeasurementSetGetMeasurementAtIndex(set, 0);
    QCOMPARE(KcStringGetCString(KcMeasurementGetMode(reading)), "Ambient");
    double lux = 0;
    KcMeasurementColorGetDoubleValues(KcMeasurementGetColorForColorSpace(reading, constant("LUX")), &lux, 1);
    QVERIFY(std::fabs(lux - 250) < 250 * 0.01);
    double yxY[3];
    KcMeasurementColorGetDoubleValues(KcMeasurementGetColorForColorSpace(reading, constant("yxY")), yxY, 3);
    // yxY gives y before x, so the first value is compared with 0.3585. Both figures are D50's,
    // the daylight the room has after a reset.
    QVERIFY(std::fabs(yxY[0] - 0.3585) < 0.0005);
    QVERIFY(std::fabs(yxY[1] - 0.3457) < 0.0005);
    QCOMPARE(yxY[2], lux);
    // The illuminance is the one of the irradiance spectrum the reading carries.
    double irradiance[36];
    QCOMPARE(KcMeasurementColorGetDoubleValues(
                 KcMeasurementGetColorForColorSpace(reading, constant("Spectral")), irradiance, 36),
             36L);
    // The tolerance is narrow because the spectrum and the lux come from the same reading, noise
    // included; the nominal 250 is met within one percent.
    QVERIFY(std::fabs(photometric(irradiance) - lux) < lux * 1e-9);
    KcRelease(set);
}

void TestCorvaneWorld::dialPositions_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<QString>("mode");
    QTest::newRow("white tile") << "WhiteTile" << QStringList() << "";
    QTest::newRow("surface") << "Substrate"
                             << QStringList({"SingleEmission", "SingleReflectance", "ScanningReflectance"})
                             << "ScanningReflectance";
    QTest::newRow("projector") << "Projector" << QStringList({"SingleEmission"}) << "SingleEmission";
    QTest::newRow("ambient") << "Ambient" << QStringList({"SingleAmbientLight"}) << "SingleAmbientLight";
}

void TestCorvaneWorld::dialPositions()
{
    QFETCH(QString, position);
    QFETCH(QStringList, modes);
    QFETCH(QString, mode);
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("ColorTavik")));
    World::instance().settle();
    // A new unit already sits at Substrate. Turning it there would change nothing and might bring
    // no notice, so it is moved away first.
    if (position == QLatin1String("Substrate"))
        dial->turnDial(QStringLiteral("Ambient"));
    World::instance().settle();
    EventRecorder recorder("ColorTavik");
    dial->turnDial(position);
    World::instance().settle();
    QCOMPARE(recorder.lines.size(), 1);
    QVERIFY(recorder.lines.first().startsWith(QStringLiteral("notice 3 flags 0x50c")));
    QStringList reported;
    KcArrayRef list = KcDeviceGetModes(dial->device());
    for (long i = 0; i < KcArrayGetCount(list); ++i)
        reported << EventRecorder::text(static_cast<KcStringRef>(KcArrayGetValueAtIndex(list, i)));
    // Compared as lists, so the order of the modes counts too.
    QCOMPARE(reported, modes);
    QCOMPARE(EventRecorder::text(KcDeviceGetMode(dial->device())), mode);
    QCOMPARE(EventRecorder::text(static_cast<KcStringRef>(
                 KcDeviceGetAttributeForKey(dial->device(), constant("SensorPosition")))),
             position);
}

// The controller's cycle: clear, button calibration on the tile once the unit allows it, then a
// reading in the chosen mode.
void TestCorvaneWorld::calibrationCycle()
{
    World::instance().setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra")));
    World::instance().settle();
    EventRecorder recorder("Tintorra");
    // Sent while the unit is still uncalibrated. Events run at settle(), and its answer, code 11,
    // comes after the notice of the turn and the 47 of the button press.
    KcRelease(KcDeviceSendMeasureCommand(dial->device()));
    dial->turnDial(QStringLiteral("WhiteTile"));
    dial->pressButton();
    World::instance().settle();
    // The same press answered 47 a moment ago; with this attribute set it starts a calibration.
    sendAttribute(dial, "AutoCalibratesOnButtonPress", "true");
    World::instance().settle();
    dial->pressButton();
    World::instance().settle();
    // Leaving the tile puts the unit into ScanningReflectance, so SetMode has to come after the
    // turn, not before it.
    dial->turnDial(QStringLiteral("Substrate"));
    KcRelease(KcDeviceSendSetModeCommand(dial->device(), kKcDeviceModeSpotEmission));
    KcRelease(KcDeviceSendMeasureCommand(dial->device()));
    World::instance().settle();
    // The exact order is checked. In the notices the status runs from 0 for a new unit to -1 while
    // calibrating and 1 when done, and the change to 1 is announced before the Calibrate response.
    QCOMPARE(recorder.lines,
             QStringList({"notice 3 flags 0x50c status 0 mode ", "response Calibrate(hardware) code 47",
                          "response Measure code 11", "notice 3 flags 0x400 status 0 mode ",
                          "response SetAttribute code 0", "response BeginCalibrate(hardware) code 0",
                          "notice 3 flags 0x1 status -1 mode ", "notice 3 flags 0x1 status 1 mode ",
                          "response Calibrate(hardware) code 0",
                          "notice 3 flags 0x50c status 1 mode ScanningReflectance", "response SetMode code 0",
                          "response Measure code 0"}));
    QVERIFY(std::fabs(measuredXyz(recorder).y - 160) < 160 * 0.01);
}

void TestCorvaneWorld::buttonReadingFromHardware()
{
    World::instance().setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    DialUnit* dial = calibratedDial();
    EventRecorder recorder("Tintorra");
    dial->pressButton();
    World::instance().settle();
    // A press announces itself with BeginMeasure before the result; a Measure sent by the program
    // brings one response.
    QCOMPARE(recorder.lines,
             QStringList({"response BeginMeasure(hardware) code 0", "response Measure(hardware) code 0"}));
    QVERIFY(std::fabs(measuredXyz(recorder).y - 160) < 160 * 0.01);
}

namespace {

// Two columns of three patches; patch (row, column) reflects 0.1 * (1 + row) + 0.5 * column evenly.
CorvaneSim::PrintedSheet greySheet()
{
    // The two columns differ by 0.5, so a reading from the wrong column can't pass for the right
    // one. Patch (2, 1), for example, reflects 0.3 + 0.5 = 0.8.
    CorvaneSim::PrintedSheet::Page page;
    for (int row = 0; row < 3; ++row)
        page.append({QVector<double>(36, 0.1 * (1 + row)), QVector<double>(36, 0.1 * (1 + row) + 0.5)});
    return CorvaneSim::PrintedSheet::fromSpectra({page});
}

// Lists the first sample of each measurement's first colour. On the even patches of greySheet()
// one sample tells the whole reflectance.
QVector<double> firstValues(KcDeviceCommandResponseRef response)
{
    QVector<double> list;
    KcMeasurementSetRef set = KcDeviceCommandResponseCopyMeasurementSet(response);
    for (long i = 0; i < KcMeasurementSetGetCount(set); ++i) {
        double value = 0;
        KcMeasurementColorGetDoubleValues(
            KcMeasurementGetColorAtIndex(KcMeasurementSetGetMeasurementAtIndex(set, i), 0), &value, 1);
        // Rounding to two decimals takes the noise out, so 0.6012 becomes 0.6 and the lists can be
        // compared exactly.
        list << std::round(value * 100) / 100;
    }
    KcRelease(set);
    return list;
}

} // namespace

void TestCorvaneWorld::columnScans_data()
{
    QTest::addColumn<QString>("direction");
    // The enum travels as an int, which Qt Test can store without having the type registered.
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<double>>("patches");
    using Fault = DialUnit::ScanFault;
    QTest::newRow("down") << "down" << int(Fault::None) << 0 << QVector<double>({0.6, 0.7, 0.8});
    // The scan lists patches as the unit passes them, so going up the column the 0.8 of row 2
    // comes first.
    QTest::newRow("up lists the bottom patch first")
        << "up" << int(Fault::None) << 0 << QVector<double>({0.8, 0.7, 0.6});
    // The fourth value has no patch on the sheet behind it; the scan still answers code 0.
    QTest::newRow("extra patch") << "down" << int(Fault::ExtraPatch) << 0
                                 << QVector<double>({0.6, 0.7, 0.8, 0.9});
    QTest::newRow("missing patch") << "down" << int(Fault::MissingPatch) << 0 << QVector<double>({0.6, 0.7});
    QTest::newRow("strip read error") << "down" << int(Fault::StripReadError) << 25 << QVector<double>();
}

void TestCorvaneWorld::columnScans()
{
    QFETCH(QString, direction);
    QFETCH(int, fault);
    QFETCH(int, code);
    QFETCH(QVector<double>, patches);
    // Not calibratedDial(): it would switch to spot emission, while a column scan needs the
    // ScanningReflectance the unit starts in.
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), options));
    World::instance().settle();
    dial->placeOnSheet(greySheet(), 0);
    dial->setScanFault(DialUnit::ScanFault(fault));
    EventRecorder recorder("Tintorra");
    dial->scanColumn(1, direction);
    World::instance().settle();
    QCOMPARE(recorder.lines, QStringList({"response BeginMeasure(hardware) code 0",
                                          QStringLiteral("response Measure(hardware) code %1").arg(code)}));
    QCOMPARE(firstValues(recorder.lastResponse()), patches);
}

void TestCorvaneWorld::spotOnAPatch()
{
    DialUnit* dial = calibratedDial();
    KcRelease(KcDeviceSendSetModeCommand(dial->device(), kKcDeviceModeSpotReflectance));
    dial->placeOnSheet(greySheet(), 0);
    // Row 2, column 0 reflects 0.1 * (1 + 2) = 0.3.
    dial->spot(2, 0);
    EventRecorder recorder("Tintorra");
    KcRelease(KcDeviceSendMeasureCommand(dial->device()));
    World::instance().settle();
    QCOMPARE(firstValues(recorder.lastResponse()), QVector<double>({0.3}));
    KcMeasurementSetRef set = KcDeviceCommandResponseCopyMeasurementSet(recorder.lastResponse());
    KcMeasurementRef reading = KcMeasurementSetGetMeasurementAtIndex(set, 0);
    QCOMPARE(KcStringGetCString(KcMeasurementGetMode(reading)), "Reflective");
    QCOMPARE(KcStringGetCString(KcMeasurementColorGetAttribute(KcMeasurementGetColorAtIndex(reading, 0),
                                                               constant("Illumination"))),
             "M0");
    KcRelease(set);
    // Scanning needs the scanning mode.
    recorder.lines.clear();
    // The unit is still in spot reflectance, so the scan is turned down with code 16 and no
    // BeginMeasure comes first.
    dial->scanColumn(0, QStringLiteral("down"));
    World::instance().settle();
    QCOMPARE(recorder.lines, QStringList({"response Measure(hardware) code 16"}));
}

namespace {

// D50 Lab (2° observer) of the spectrum a spot reading answers.
QVector<double> spotLab(KcDeviceCommandResponseRef response)
{
    KcMeasurementSetRef set = KcDeviceCommandResponseCopyMeasurementSet(response);
    double spectrum[36] = {};
    KcMeasurementColorGetDoubleValues(
        KcMeasurementGetColorAtIndex(KcMeasurementSetGetMeasurementAtIndex(set, 0), 0), spectrum, 36);
    KcRelease(set);
    int status = 0;
    KcColorRef lab = KcConvertSpectralToLabWithIlluminant(spectrum, "D50", 2, 380, 730, 10, &status);
    QVector<double> values(3);
    KcColorGetCoordinates(lab, values.data(), &status);
    // KcColor objects have a release of their own; KcRelease isn't used for them.
    KcColorRelease(lab);
    return values;
}

} // namespace

// The press prints as a process press on coated paper does (FOGRA39 a fair aim): paper white, the
// solids at their hues and chromas, a near-neutral three-colour overprint of L* 20 to 30 and black
// alone darker still. Each row: device values in percent, then the lowest and highest L*, a*, b*.
void TestCorvaneWorld::pressPrintsProcessColours_data()
{
    QTest::addColumn<QVector<double>>("cmyk");
    QTest::addColumn<QVector<double>>("lowest");
    QTest::addColumn<QVector<double>>("highest");
    using V = QVector<double>;
    QTest::newRow("paper") << V{0, 0, 0, 0} << V{93, -3, -6} << V{97, 3, 2};
    QTest::newRow("cyan") << V{100, 0, 0, 0} << V{50, -45, -58} << V{62, -28, -40};
    QTest::newRow("magenta") << V{0, 100, 0, 0} << V{43, 62, -12} << V{55, 82, 4};
    QTest::newRow("yellow") << V{0, 0, 100, 0} << V{85, -12, 80} << V{93, 0, 100};
    QTest::newRow("cyan, magenta and yellow, 300 %") << V{100, 100, 100, 0} << V{20, -4, -4} << V{30, 4, 4};
    QTest::newRow("black") << V{0, 0, 0, 100} << V{15, -2, -3} << V{20, 2, 3};
}

void TestCorvaneWorld::pressPrintsProcessColours()
{
    QFETCH(QVector<double>, cmyk);
    QFETCH(QVector<double>, lowest);
    QFETCH(QVector<double>, highest);
    const CorvaneSim::PrinterModel press;
    // Percent becomes a fraction, so 100 turns into 1.0. The braces make one page with one row
    // holding one patch, which is why the spot goes to (0, 0).
    const CorvaneSim::PrintedSheet sheet = CorvaneSim::PrintedSheet::fromSpectra(
        {{{press.cmyk(cmyk[0] / 100, cmyk[1] / 100, cmyk[2] / 100, cmyk[3] / 100)}}});
    DialUnit* dial = calibratedDial();
    KcRelease(KcDeviceSendSetModeCommand(dial->device(), kKcDeviceModeSpotReflectance));
    dial->placeOnSheet(sheet, 0);
    dial->spot(0, 0);
    EventRecorder recorder("Tintorra");
    KcRelease(KcDeviceSendMeasureCommand(dial->device()));
    World::instance().settle();
    QVERIFY(recorder.lastResponse() && KcDeviceCommandResponseGetCode(recorder.lastResponse()) == 0);
    const QVector<double> lab = spotLab(recorder.lastResponse());
    qInfo("L* %.1f a* %.1f b* %.1f", lab[0], lab[1], lab[2]);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(lab[i] >= lowest[i] && lab[i] <= highest[i],
                 qPrintable(QStringLiteral("L* %1 a* %2 b* %3").arg(lab[0]).arg(lab[1]).arg(lab[2])));
}

QTEST_MAIN(TestCorvaneWorld)
#include "tst_corvane_world.moc"
