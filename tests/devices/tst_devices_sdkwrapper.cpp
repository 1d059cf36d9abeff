// The signal-based device wrapper and the measurement-set reader, against a scripted instrument.
#include "CorvaneSim.h"
#include "devices/DeviceSDKWrapper.h"
#include "devices/KcMeasurementSetWrapper.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using CorvaneSim::Reading;
using CorvaneSim::World;

namespace {

// Attributes are left out by most callers; measurementSetReading() passes Row and Column through
// them.
Reading::Colour colour(const QString& space, const QVector<double>& values,
                       const QMap<QString, QString>& attributes = {})
{
    Reading::Colour result;
    result.space = space;
    result.values = values;
    result.attributes = attributes;
    return result;
}

// Reads without the Text flag, so line ends arrive as written; unhandledKind() matches the "\r\n"
// that closes a log entry.
QString mainLog()
{
    QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

// A test acts on m_wrapper or scripts m_unit, lets World::settle() run the exchange, then checks
// which signals came out. init() and cleanup() give each test function its own wrapper and unit,
// but the simulator itself is one shared instance, so its state has to be reset between tests.
class TestDevicesSdkWrapper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void deviceStateSignals();
    void failedMeasureStillDeliversItsSet();
    void onlyTheLastStoredReceiptCounts();
    void lockAndModeResults();
    void blackCalibrationText_data();
    void blackCalibrationText();
    void unhandledKind();
    void measurementSetReading();

private:
    CorvaneSim::Unit* m_unit = nullptr;
    DeviceSDKWrapper* m_wrapper = nullptr;
    QTemporaryDir m_home;
};

void TestDevicesSdkWrapper::initTestCase()
{
    // Data, configuration and home folders move into the temporary directory before the first
    // wrapper or logger is used, which keeps logs out of the user's own folders.
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    qputenv("HOME", m_home.path().toUtf8());
    // QSignalSpy can only record an argument whose type the meta-type system knows;
    // deviceStateSignals() unpacks one.
    qRegisterMetaType<MeasurementDevice>();
    World::instance().setTimeScale(0);
}

void TestDevicesSdkWrapper::init()
{
    // The order matters: the simulator is emptied first, and the wrapper registers before the unit
    // is plugged, so it is listening when the unit appears.
    World::instance().reset(4);
    m_wrapper = new DeviceSDKWrapper;
    m_wrapper->registerWithDeviceCenter();
    m_unit = World::instance().plug(QStringLiteral("Oculan"));
    m_unit->setModes({QStringLiteral("SingleEmission"), QStringLiteral("SingleReflectance")},
                     QStringLiteral("SingleEmission"));
    // Settling here lets the plug-in traffic pass before a test attaches its spies; otherwise
    // those signals would be added to the counts.
    World::instance().settle();
}

void TestDevicesSdkWrapper::cleanup()
{
    // Runs after a failed test too, so the next init() doesn't reset the simulator under an old
    // wrapper. Connections made from this sender end here as well.
    delete m_wrapper;
}

void TestDevicesSdkWrapper::deviceStateSignals()
{
    QSignalSpy states(m_wrapper, &DeviceSDKWrapper::sgDeviceState);
    m_unit->setCalibrationStatus(1);
    World::instance().plug(QStringLiteral("Vistrel"));
    World::instance().settle();
    // The calibration change gives one signal, for the Oculan. Plugging the Vistrel adds none,
    // although the last line of this test finds it connected.
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.first().first().value<MeasurementDevice>(), eOculan);
    QVERIFY(m_wrapper->isDeviceAvailable(eOculan) && m_wrapper->isDeviceConnected(eOculan));
    QCOMPARE(m_wrapper->calibrationStatus(eOculan), 1);
    QCOMPARE(m_wrapper->modes(eOculan), QStringList({"SingleEmission", "SingleReflectance"}));
    QCOMPARE(m_wrapper->currentMode(eOculan), QStringLiteral("SingleEmission"));
    QVERIFY(m_wrapper->isDeviceConnected(eVistrel));
}

void TestDevicesSdkWrapper::failedMeasureStillDeliversItsSet()
{
    Reading reading;
    reading.mode = QStringLiteral("Emissive");
    reading.colours = {colour(QStringLiteral("XYZ"), {95.0, 100.0, 108.9})};
    // The scripted answer carries an error code and a reading together, so one measure() has both
    // an error and a set to report.
    m_unit->scriptAnswer(QStringLiteral("Measure"), {62, {reading}, {}});
    QStringList order;
    QList<double> xyz;
    connect(m_wrapper, &DeviceSDKWrapper::sgDeviceError, this,
            [&](int code, MeasurementDevice) { order << QStringLiteral("error %1").arg(code); });
    connect(m_wrapper, &DeviceSDKWrapper::sgMeasurementSetReceived, this,
            [&](KcMeasurementSetWrapper* set, MeasurementDevice kind) {
                order << QStringLiteral("set %1").arg(int(kind));
                // The values are copied out while the signal is being handled, so the checks below
                // don't depend on the set still existing.
                xyz = set->xyzValues(0);
            });
    QVERIFY(m_wrapper->measure(eOculan));
    World::instance().settle();
    // The error must come before the set. The "0" is eOculan as an int.
    QCOMPARE(order, QStringList({"error 62", "set 0"}));
    QCOMPARE(xyz, QList<double>({95.0, 100.0, 108.9}));
}

void TestDevicesSdkWrapper::onlyTheLastStoredReceiptCounts()
{
    QSignalSpy sets(m_wrapper, &DeviceSDKWrapper::sgMeasurementSetReceived);
    QSignalSpy locks(m_wrapper, &DeviceSDKWrapper::sgLockCommand);
    QSignalSpy errors(m_wrapper, &DeviceSDKWrapper::sgDeviceError);
    // A command of another sender, an older measure and an unlock are all left alone.
    m_unit->failNext(QStringLiteral("Frob"), 5);
    KcDeviceCommandRef foreign = KcDeviceCommandCreate(KcConstStringCreateWithCString("Frob"));
    // The command goes straight to the device and its receipt is released here, not passed to the
    // wrapper, so failure 5 must not surface as sgDeviceError.
    KcRelease(KcDeviceSendCommand(m_wrapper->getDevice(eOculan), foreign));
    KcRelease(foreign);
    // No settle() between the three calls: the lock is sent while the measure is still unanswered,
    // which is what makes the measure's receipt an older one.
    m_wrapper->measure(eOculan);
    m_wrapper->lock(eOculan);
    m_wrapper->unlock(eOculan);
    World::instance().settle();
    QCOMPARE(sets.count(), 0);
    QCOMPARE(errors.count(), 0);
    // The single signal belongs to lock(); unlock() neither adds one nor stops the lock's result
    // from being reported.
    QCOMPARE(locks.count(), 1);
    // All four commands reached the unit in order, so the zero counts above come from the
    // wrapper's filtering and not from commands that were never sent.
    QCOMPARE(m_unit->receivedCommands(), QStringList({"Frob", "Measure", "Lock", "Unlock"}));
}

void TestDevicesSdkWrapper::lockAndModeResults()
{
    QSignalSpy modes(m_wrapper, &DeviceSDKWrapper::sgSetModeCommand);
    QVERIFY(m_wrapper->setCurrentMode(QStringLiteral("SingleReflectance"), eOculan));
    World::instance().settle();
    // This mode is not in the list given in init(). The call still returns true, because the
    // return value doesn't tell the outcome; the refusal arrives as a false in sgSetModeCommand
    // and the current mode stays as it was.
    QVERIFY(m_wrapper->setCurrentMode(QStringLiteral("ScanningReflectance"), eOculan));
    World::instance().settle();
    QCOMPARE(modes.count(), 2);
    QCOMPARE(modes.at(0).first().toBool(), true);
    QCOMPARE(modes.at(1).first().toBool(), false);
    QCOMPARE(m_wrapper->currentMode(eOculan), QStringLiteral("SingleReflectance"));

    QSignalSpy locks(m_wrapper, &DeviceSDKWrapper::sgLockCommand);
    // The lock must be taken elsewhere before lock() is called for the result to be false.
    m_unit->lockByOtherProcess();
    m_wrapper->lock(eOculan);
    World::instance().settle();
    QCOMPARE(locks.count(), 1);
    QCOMPARE(locks.first().first().toBool(), false);
}

void TestDevicesSdkWrapper::blackCalibrationText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("calibrated");
    QTest::newRow("lower") << "true" << true;
    QTest::newRow("upper") << "TRUE" << true;
    QTest::newRow("capitalised") << "True" << true;
    // Only the word "true", in any of the cases listed, counts as calibrated; a numeric "1" does
    // not.
    QTest::newRow("one") << "1" << false;
}

void TestDevicesSdkWrapper::blackCalibrationText()
{
    QFETCH(QString, text);
    QFETCH(bool, calibrated);
    // Without the attribute the answer is false, so a later true can only come from the text set
    // next.
    QVERIFY(!m_wrapper->isBlackCalibrated(eOculan));
    m_unit->setAttribute(QStringLiteral("IsBlackCalibrated"), text);
    World::instance().settle();
    QCOMPARE(m_wrapper->isBlackCalibrated(eOculan), calibrated);
}

void TestDevicesSdkWrapper::unhandledKind()
{
    QVERIFY(!m_wrapper->getDevice(eColorTavik));
    // The source line number is matched as \d+, so edits to the wrapper don't break the test.
    QVERIFY(mainLog().contains(QRegularExpression(QStringLiteral(
        "ERROR  DeviceSDKWrapper\\.cpp:\\d+ : DeviceSDKWrapper::getDevice\\(\\): device 10 not handled\r\n"))));
    QVERIFY(!m_wrapper->measure(eTintorraInstrument));
    QVERIFY(
        mainLog().contains(QStringLiteral("DeviceSDKWrapper::measure - Failed to get device Exiting... ")));
}

void TestDevicesSdkWrapper::measurementSetReading()
{
    Reading first;
    first.mode = QStringLiteral("Ambient");
    first.colours = {colour(QStringLiteral("LUX"), {250.5})};
    Reading second;
    second.mode = QStringLiteral("Reflective");
    // This reading has two colours, and only the second has a position. Reading 1 must yield the
    // first colour's values and row -1, not row 3.
    second.colours = {colour(QStringLiteral("Spectral"), {0.1, 0.2, 0.3}),
                      colour(QStringLiteral("Spectral"), {0.4}, {{"Row", "3"}, {"Column", "7"}})};
    Reading third;
    third.mode = QStringLiteral("Reflective");
    third.colours = {colour(QStringLiteral("Spectral"), {0.5}, {{"Row", "4"}, {"Column", "0"}})};
    KcMeasurementSetRef set = CorvaneSim::Unit::createMeasurementSet({first, second, third});
    KcMeasurementSetWrapper wrapper(set);
    // Counts readings, not colours: there are three readings holding four colours.
    QCOMPARE(wrapper.count(), 3);
    // For this Ambient reading the value is found through upperLuxValue(); luxValue() answers -1.
    QCOMPARE(wrapper.luxValue(0), -1.0);
    QCOMPARE(wrapper.upperLuxValue(0), 250.5);
    QCOMPARE(wrapper.spectralValues(1), QList<double>({0.1, 0.2, 0.3}));
    QVERIFY(wrapper.labValues(1).isEmpty());
    QCOMPARE(wrapper.row(1), -1);
    QCOMPARE(wrapper.row(2), 4);
    // Column 0 is a real position and must stay distinct from the -1 that row(1) gave for a
    // missing one.
    QCOMPARE(wrapper.column(2), 0);
}

QTEST_MAIN(TestDevicesSdkWrapper)
#include "tst_devices_sdkwrapper.moc"
