/*
 * Runs the plug-in classes inside the test's own process on a simulated USB bus and checks their
 * answers, locks, calibration, start and exit codes. start() plugs in an instrument and builds its
 * plug-in, startWithoutRunLoop() brings it up, and send() plays the client while a
 * ResponseRecorder collects the answers. World::settle() has to follow a start or an unplug before
 * the outcome is read; send() calls it itself. A recorder is created after the preparing commands,
 * so that it holds just the answers under test. cleanup() ends the plug-in even after a failed
 * check.
 */
#include "Brisko.h"
#include "CorvaneSim.h"
#include "Doravo.h"
#include "GlobalLock.h"
#include "ResponseRecorder.h"
#include "support/PatientWait.h"

#include <QtTest>

#include <dlfcn.h>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <thread>

using namespace CorvaneSim;

namespace {

const QString kDoravoPath = QStringLiteral(TINTORRA_BIN_DIR "/plugins/Doravo.kcdevice");
const QString kBriskoPath = QStringLiteral(TINTORRA_BIN_DIR "/plugins/Brisko.kcdevice");
// Given to send() as the sender's process id, so that the command seems to come from another
// client.
constexpr int kForeignClient = 4242;
// Marks rows in which no answer may arrive. It is never compared with a received code, so it must
// not be a code that a row really expects.
constexpr int kNoResponse = 1000;

KcStringRef text(const QString& value)
{
    return KcConstStringCreateWithCString(value.toUtf8().constData());
}

// A plug-in whose lock time, connect answers and calibration state the test sets.
template <typename Base> class Testable : public Base
{
public:
    Testable(const QString& hardwarePath, const QString& pluginPath)
        : Base(text(hardwarePath), text(pluginPath), text(QString()))
    {
    }
    // Replaces the plug-in's own lock time, so that a test can let a lock run out in a fraction of
    // a second. A test sets lockSeconds before it sends Lock.
    double lockTimeout() override { return lockSeconds; }
    // Uses up one prepared answer per attempt. A value other than 0 is returned as a failure
    // without trying the instrument; 0 or an empty list runs the real connect. With {3, 0} the
    // first attempt fails and the second really connects.
    CorvaneDevice::DevicePluginConnectResult connect() override
    {
        if (connectAnswers.isEmpty())
            return Base::connect();
        const int answer = connectAnswers.takeFirst();
        return answer == 0 ? Base::connect() : answer;
    }
    // Writes the state straight into the device, without a calibration run. In these tests -1
    // means calibrating, 0 not calibrated and 1 calibrated.
    void setCalibrationStatus(int status) { KcDeviceSetCalibrationStatus(this->device(), status); }
    void setSoftwareMeasure(bool available)
    {
        // The base class is a template parameter, so device() is found only through this->.
        KcDeviceSetSoftwareMeasureAvailable(this->device(), available);
    }
    double lockSeconds = 30.0;
    QList<int> connectAnswers;
};

// Each argument is written as "key=value". Without "=" the value is empty, and anything after a
// second "=" is dropped: "a=b=c" sets a to b. The caller owns the command and releases it.
KcDeviceCommandRef makeCommand(const QString& name, const QStringList& arguments)
{
    KcDeviceCommandRef command = KcDeviceCommandCreate(text(name));
    for (const QString& argument : arguments) {
        const QStringList pair = argument.split(QLatin1Char('='));
        KcDeviceCommandSetArgument(command, text(pair.value(0)), text(pair.value(1)));
    }
    return command;
}

// The length follows the colour space: one value for LUX, three for XYZ. For yxY the order is y,
// x, Y, so the luminance is at index 2. The measurement must contain the space asked for.
QVector<double> values(KcMeasurementRef measurement, const char* space)
{
    KcMeasurementColorRef colour =
        KcMeasurementGetColorForColorSpace(measurement, KcConstStringCreateWithCString(space));
    QVector<double> result(int(KcMeasurementColorGetNumberOfValues(colour)));
    KcMeasurementColorGetDoubleValues(colour, result.data(), result.size());
    return result;
}

} // namespace

class PluginTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void responseCodes_data();
    void responseCodes();
    void lockEndsAfterItsTimeout();
    void calibrateAnnouncesItsBeginning();
    void clientKillCommandsAreRefused();
    void systemNames_data();
    void systemNames();
    void lockInAnUnusableFolderIsRefusedAtOnce();
    void entryExitCodes();
    void runLoopArguments_data();
    void runLoopArguments();
    void exitLogsItsThreeLines();
    void attachRetriesOnceAfterAPause();
    void attachFailureEndsWithRestartCode();
    void doravoEmissionAndAmbient();
    void briskoOffersNoAmbient();
    void unplugEndsThePlugin();

private:
    template <typename Device> Testable<Device>* start(int vendor, int product, const QString& pluginPath);
    KcDeviceRef clientDevice() const;
    void send(const QString& name, const QStringList& arguments = {}, int asProcess = 0);

    QTemporaryDir m_home;
    QString m_path;
    // The plug-in of the running test, or null if it needs none. It is kept here and not in the
    // test function because a failed QVERIFY returns at once and would leave the plug-in running.
    CorvaneDevice::DevicePlugin* m_plugin = nullptr;
    // Counts on over all tests, so that no two instruments get the same serial number.
    int m_serial = 500;
    // The pauses that the plug-ins asked for, in milliseconds and in order.
    QList<int> m_sleeps;
};

void PluginTest::initTestCase()
{
    // The plug-ins' locks and logs stay inside the test's own folders.
    QVERIFY(m_home.isValid());
    // Both variables must be set before the first plug-in or lock is created.
    qputenv("XDG_RUNTIME_DIR", m_home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    // The plug-ins' runtime lines are written too, so that their ending can be read back.
    qputenv("CORVANE_LOG_LEVEL", "runtime");
    // Records each pause and returns at once, so the retry tests need no real waiting. The
    // function holds this, so the test object has to outlive every plug-in.
    CorvaneDevice::DevicePlugin::setSleepFunction(
        [this](int milliseconds) { m_sleeps.append(milliseconds); });
}

void PluginTest::init()
{
    World& world = World::instance();
    world.reset(7);
    world.setTimeScale(0);
    world.setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    // A white screen at the D65 white point with 120 cd/m2, from which the expected emission
    // values are worked out.
    world.display(0).setWhite(QPointF(0.3127, 0.3290), 120);
    m_sleeps.clear();
}

void PluginTest::cleanup()
{
    if (m_plugin) {
        // Some tests have already ended their plug-in by this point, so ending it must be possible
        // a second time. Only then is the reference given up.
        m_plugin->die_a_QuickDeath();
        m_plugin->release();
        m_plugin = nullptr;
    }
    World::instance().settle();
}

// Builds the plug-in but does not start it, which leaves the caller time to set lockSeconds or
// connectAnswers. The vendor and product numbers must be those of an instrument that Device
// handles. The reference stays with m_plugin and is released in cleanup().
template <typename Device>
Testable<Device>* PluginTest::start(int vendor, int product, const QString& pluginPath)
{
    UsbDevice* usb =
        World::instance().plugUsb(vendor, product, QStringLiteral("HID"), QString::number(++m_serial));
    m_path = usb->path;
    auto* plugin = new Testable<Device>(m_path, pluginPath);
    m_plugin = plugin;
    return plugin;
}

// Looks the device up anew on each call. It gives null once the device has left the centre, and
// the tests use that to see that a plug-in has gone.
KcDeviceRef PluginTest::clientDevice() const
{
    return KcDeviceCenterGetDeviceByPath(KcDeviceCenterGetDistributedCenter(), text(m_path));
}

// With asProcess 0 the command comes from the test's own process, otherwise from the given process
// id. The device must be in the centre. settle() runs last, so the answers are already recorded
// when the function returns.
void PluginTest::send(const QString& name, const QStringList& arguments, int asProcess)
{
    KcDeviceCommandRef command = makeCommand(name, arguments);
    KcReceiptRef receipt = asProcess ? World::sendCommandAsProcess(clientDevice(), command, asProcess)
                                     : KcDeviceSendCommand(clientDevice(), command);
    QVERIFY(receipt);
    KcRelease(receipt);
    KcRelease(command);
    World::instance().settle();
}

// The words in "setup" are looked for one by one, so a row can combine several states, as
// "uncalibrated, no auto" does.
void PluginTest::responseCodes_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    // A foreign lock does not stop a client from asking for the list of commands.
    QTest::newRow("commands of the list under a foreign lock") << "foreign lock"
                                                               << "GetCommands" << QStringList() << 0;
    // Poll and Status stay silent under a foreign lock, while Measure and Unlock are answered with
    // -1022.
    QTest::newRow("poll under a foreign lock") << "foreign lock"
                                               << "Poll" << QStringList() << kNoResponse;
    QTest::newRow("status under a foreign lock") << "foreign lock"
                                                 << "Status" << QStringList() << kNoResponse;
    QTest::newRow("measure under a foreign lock") << "foreign lock"
                                                  << "Measure" << QStringList() << -1022;
    QTest::newRow("unlock by a client that does not hold the lock") << "foreign lock"
                                                                    << "Unlock" << QStringList() << -1022;
    // A measurement that names the hardware as its source passes the lock; the same command
    // without that argument is refused in the row for Measure above.
    QTest::newRow("the button's measure under a foreign lock")
        << "foreign lock"
        << "Measure" << QStringList{"source=hardware"} << 0;
    QTest::newRow("mode the instrument does not offer")
        << ""
        << "SetMode" << QStringList{"Mode=SingleReflectance"} << 7;
    // This mode is one the instrument offers, so the refusal comes from the running calibration:
    // code 8 instead of 7.
    QTest::newRow("mode while calibrating") << "calibrating"
                                            << "SetMode" << QStringList{"Mode=SingleEmission"} << 8;
    // A value outside the list, a number outside the range and an unknown key all give the same
    // code, 9.
    QTest::newRow("calibration outside the list")
        << ""
        << "SetAttribute" << QStringList{"key=ActiveCalibration", "value=9"} << 9;
    QTest::newRow("integration time outside the range")
        << ""
        << "SetAttribute" << QStringList{"key=IntegrationTime", "value=60"} << 9;
    QTest::newRow("attribute the instrument does not have")
        << ""
        << "SetAttribute" << QStringList{"key=Brightness", "value=1"} << 9;
    // The code depends on automatic calibration: 11 while it is on, 47 once it has been switched
    // off.
    QTest::newRow("measure before calibration") << "uncalibrated"
                                                << "Measure" << QStringList() << 11;
    QTest::newRow("measure before calibration, no automatic calibration") << "uncalibrated, no auto"
                                                                          << "Measure" << QStringList() << 47;
    QTest::newRow("software measure unavailable") << "no software measure"
                                                  << "Measure" << QStringList() << 13;
    QTest::newRow("command the device does not handle") << ""
                                                        << "SetDisplayMeasureType" << QStringList() << 15;
    QTest::newRow("button calibration without automatic calibration")
        << "no auto"
        << "Calibrate" << QStringList{"source=hardware"} << 47;
    QTest::newRow("quit") << ""
                          << "Quit" << QStringList() << 0;
}

void PluginTest::responseCodes()
{
    QFETCH(QString, setup);
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    auto* plugin = start<Doravo>(0x0971, 0x2003, kDoravoPath);
    QVERIFY(plugin->startWithoutRunLoop());
    World::instance().settle();
    QVERIFY(clientDevice());
    // The states are set after the start and before the recorder exists, so the answers to Lock
    // and SetAttribute are not counted. "uncalibrated" does not contain "calibrating", so the two
    // states cannot be mixed up.
    if (setup.contains(QLatin1String("foreign lock")))
        send(QStringLiteral("Lock"), {}, kForeignClient);
    if (setup.contains(QLatin1String("no auto")))
        send(QStringLiteral("SetAttribute"), {"key=AutoCalibratesOnButtonPress", "value=No"});
    if (setup.contains(QLatin1String("calibrating")))
        plugin->setCalibrationStatus(-1);
    if (setup.contains(QLatin1String("uncalibrated")))
        plugin->setCalibrationStatus(0);
    if (setup.contains(QLatin1String("no software measure")))
        plugin->setSoftwareMeasure(false);
    ResponseRecorder client;
    send(command, arguments);
    QList<int> codes;
    // Takes only answers to the command under test, because others can come along, such as
    // BeginCalibrate before Calibrate. Comparing whole lists then proves that there was exactly
    // one answer, or none.
    for (const Received& answer : client.answers)
        if (answer.command == command)
            codes.append(answer.code);
    QCOMPARE(codes, code == kNoResponse ? QList<int>() : QList<int>{code});
}

void PluginTest::lockEndsAfterItsTimeout()
{
    auto* plugin = start<Doravo>(0x0971, 0x2003, kDoravoPath);
    // 0.05 seconds instead of 30; set before the start so that it already applies when the lock is
    // taken.
    plugin->lockSeconds = 0.05;
    QVERIFY(plugin->startWithoutRunLoop());
    World::instance().settle();
    send(QStringLiteral("Lock"), {}, kForeignClient);
    QCOMPARE(plugin->lockHolder(), std::to_string(kForeignClient));
    // The waiting macro keeps the event loop running, so the lock can end by itself. An empty
    // holder means that the device is free.
    QTRY_VERIFY_WITH_TIMEOUT(plugin->lockHolder().empty(), kPatientWaitMs);
    ResponseRecorder client;
    // While the lock was held this command would have been answered with -1022, so code 0 shows
    // that the device really is free again.
    send(QStringLiteral("Measure"));
    QCOMPARE(client.answers.size(), 1);
    QCOMPARE(client.answers.at(0).code, 0);
}

void PluginTest::calibrateAnnouncesItsBeginning()
{
    auto* plugin = start<Doravo>(0x0971, 0x2003, kDoravoPath);
    QVERIFY(plugin->startWithoutRunLoop());
    World::instance().settle();
    ResponseRecorder client;
    send(QStringLiteral("Calibrate"));
    // The first answer only announces the start; the result follows under the command's own name.
    // A client that waits for the result must therefore look at the name and not take the first
    // answer.
    QCOMPARE(client.answers.size(), 2);
    QCOMPARE(client.answers.at(0).command, QStringLiteral("BeginCalibrate"));
    QCOMPARE(client.answers.at(1).command, QStringLiteral("Calibrate"));
    QCOMPARE(client.answers.at(1).code, 0);
    QCOMPARE(KcDeviceGetCalibrationStatus(clientDevice()), 1);
}

void PluginTest::clientKillCommandsAreRefused()
{
    auto* plugin = start<Doravo>(0x0971, 0x2003, kDoravoPath);
    QVERIFY(plugin->startWithoutRunLoop());
    World::instance().settle();
    ResponseRecorder client;
    for (const char* name : {"DieAQuickDeath", "_KillInstanceNow", "__Unproxy__"})
        send(QLatin1String(name), {}, kForeignClient);
    // The refusal is silent: no error code is sent for any of the three names.
    QVERIFY(client.answers.isEmpty());
    QVERIFY(plugin->connected());
    QVERIFY(clientDevice());
    send(QStringLiteral("GetCommands"));
    // Shows that the plug-in still serves clients, and that no late answer to the refused commands
    // has come in.
    QCOMPARE(client.answers.size(), 1);
}

void PluginTest::systemNames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    // Letters become small and backslashes become underscores. The cut falls one character before
    // the third hash: that hash is at index 8, so 7 characters remain and the "E" goes as well.
    // The backslash of the prefix is not replaced.
    QTest::newRow("third hash cuts") << "A\\B#C#DE#F"
                                     << "Global\\a_b#c#d";
    // With fewer than three hashes nothing is cut, and colons and slashes stay as they are.
    QTest::newRow("device path") << "sim:usb/0971:2003/12"
                                 << "Global\\sim:usb/0971:2003/12";
    QTest::newRow("family") << "Calbrix"
                            << "Global\\calbrix";
    // There are only two hashes here, so the name stays whole.
    QTest::newRow("third hash first after two") << "##"
                                                << "Global\\##";
    // The third hash is at index 2, so one character remains.
    QTest::newRow("hash right at the start") << "###x"
                                             << "Global\\#";
}

void PluginTest::systemNames()
{
    QFETCH(QString, source);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(CorvaneDevice::GlobalLock::systemName(source.toStdString())), name);
}

// A lock folder open to others can never be used: taking the lock answers false instead of
// waiting for ever. A helper thread takes it, so a wait shows as a failure, not a hung test.
void PluginTest::lockInAnUnusableFolderIsRefusedAtOnce()
{
    // This lies below XDG_RUNTIME_DIR, which initTestCase() points at the temporary folder.
    const QByteArray folder = QFile::encodeName(m_home.path() + "/corvane");
    QVERIFY(QDir().mkpath(QString::fromLocal8Bit(folder)));
    // The mode is set explicitly, because the mode of a newly created folder depends on the
    // process's umask.
    QCOMPARE(::chmod(folder.constData(), 0777), 0);
    auto lock = std::make_shared<CorvaneDevice::GlobalLock>("sim:usb/unusable");
    // Lock and promise are shared with the detached thread, so they stay alive for it even if this
    // function gives up waiting and returns.
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> taken = answer->get_future();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not private to this user"));
    std::thread([lock, answer] { answer->set_value(lock->take()); }).detach();
    // The wait is limited, and get() is called only once the answer is ready, since it would block
    // otherwise. The folder's permissions are put back before the checks, because a failed check
    // returns at once and later tests need the folder.
    const bool answered = taken.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    ::chmod(folder.constData(), 0700);
    QVERIFY(answered);
    QVERIFY(!taken.get());
}

void PluginTest::entryExitCodes()
{
    void* library = dlopen(kDoravoPath.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(library, dlerror());
    using Entry = int (*)(int, const wchar_t**);
    auto entry = reinterpret_cast<Entry>(dlsym(library, "DevicePluginEntry"));
    QVERIFY(entry);
    const wchar_t* one[] = {L"sim:usb/0971:2003/1"};
    // A single argument is too few for the entry function, which reports that with 1.
    QCOMPARE(entry(1, one), 1);
    // No instrument is plugged in at this path. The empty error shows that the plug-in itself
    // could be loaded and run, so -1020 is its own start code for a missing instrument.
    const InProcessPlugin absent =
        World::runPluginInProcess(kDoravoPath, QStringLiteral("sim:usb/0971:2003/absent"));
    QVERIFY2(absent.error.isEmpty(), qPrintable(absent.error));
    QCOMPARE(absent.startCode, -1020);
    using Info = KcDictionaryRef (*)();
    auto info = reinterpret_cast<Info>(dlsym(library, "DevicePluginCopyDeviceInfo"));
    KcDictionaryRef dictionary = info();
    // The dictionary is empty but not null, and the caller has to release it.
    QCOMPARE(KcDictionaryGetCount(dictionary), 0L);
    KcRelease(dictionary);
    auto* plugin = start<Doravo>(0x0971, 0x2003, kDoravoPath);
    QVERIFY(plugin->startWithoutRunLoop());
    World::instance().settle();
    plugin->die_a_QuickDeath();
    // An ordered end gives 0, in contrast to the -1020 of a failed start. The device leaves the
    // centre only after settle().
    QCOMPARE(plugin->exitCode(), 0);
    World::instance().settle();
    QVERIFY(!clientDevice());
}

void PluginTest::runLoopArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withoutLoop");
    QTest::newRow("three, exact") << QStringList{"plugin", "path", "-norunloop"} << true;
    QTest::newRow("upper case") << QStringList{"plugin", "path", "-NORUNLOOP"} << false;
    QTest::newRow("mixed case") << QStringList{"plugin", "path", "-NoRunLoop"} << false;
    QTest::newRow("two") << QStringList{"path", "-norunloop"} << false;
    QTest::newRow("four") << QStringList{"plugin", "path", "-norunloop", "more"} << false;
    QTest::newRow("one") << QStringList{"path"} << false;
    QTest::newRow("third other") << QStringList{"plugin", "path", "-norunloopx"} << false;
}

// Only exactly three arguments with "-norunloop" as written leave the loop to the caller.
void PluginTest::runLoopArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withoutLoop);
    std::vector<std::wstring> texts;
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdWString());
    // Filled only after texts is complete. Adding to texts can move its strings, and pointers
    // taken earlier from c_str() would then point at freed memory.
    std::vector<const wchar_t*> argv;
    for (const std::wstring& t : texts)
        argv.push_back(t.c_str());
    QCOMPARE(CorvaneDevice::wantsNoRunLoop(int(argv.size()), argv.data()), withoutLoop);
}

void PluginTest::exitLogsItsThreeLines()
{
    auto* plugin = start<Doravo>(0x0971, 0x2003, kDoravoPath);
    QVERIFY(plugin->startWithoutRunLoop());
    World::instance().settle();
    // In this setting the call returns instead of ending the process, so the exit code and the log
    // can be read afterwards.
    plugin->exitDeviceService(7);
    QCOMPARE(plugin->exitCode(), 7);
    QDir logs(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
              QStringLiteral("/Logger"));
    // Collects all the device logs, since the name of the right one is not known here. Inside this
    // function the variable hides the helper text().
    QString text;
    for (const QString& name : logs.entryList({QStringLiteral("device_*.log")}, QDir::Files)) {
        QFile file(logs.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        text += QString::fromUtf8(file.readAll());
    }
    // Other tests write exit lines to the same logs. The search therefore takes the last line with
    // code 7 and looks for the other two only behind it, which also checks their order.
    const int code = text.lastIndexOf(QStringLiteral("[DevicePlugin::exitDeviceService] - error code: 7\n"));
    QVERIFY2(code >= 0, qPrintable(text.right(2000)));
    const int loop = text.indexOf(
        QStringLiteral("[DevicePlugin::exitDeviceService] - finished running the run loop one last time\n"),
        code);
    QVERIFY(loop > code);
    const int dead =
        text.indexOf(QStringLiteral("[DevicePlugin::exitDeviceService] - technically, the process "
                                    "should be so dead that you never see this logged out\n"),
                     loop);
    QVERIFY(dead > loop);
}

void PluginTest::attachRetriesOnceAfterAPause()
{
    auto* plugin = start<Doravo>(0x0971, 0x2003, kDoravoPath);
    plugin->connectAnswers = {3, 0};
    QVERIFY(plugin->startWithoutRunLoop());
    World::instance().settle();
    // Exactly one pause of five seconds lies between the two attempts; it is recorded, not waited
    // for.
    QCOMPARE(m_sleeps, QList<int>{5000});
    QVERIFY(plugin->connected());
    QVERIFY(clientDevice());
}

void PluginTest::attachFailureEndsWithRestartCode()
{
    auto* plugin = start<Doravo>(0x0971, 0x2003, kDoravoPath);
    // Both prepared answers fail. A third attempt would find the list empty and really connect, so
    // the check for "not connected" also proves that there is just one retry.
    plugin->connectAnswers = {3, 3};
    // The start still answers true; the failed attach shows only afterwards, in the exit code.
    QVERIFY(plugin->startWithoutRunLoop());
    World::instance().settle();
    QCOMPARE(m_sleeps, QList<int>{5000});
    QVERIFY(!plugin->connected());
    QCOMPARE(plugin->exitCode(), -1020);
}

void PluginTest::doravoEmissionAndAmbient()
{
    auto* plugin = start<Doravo>(0x0971, 0x2003, kDoravoPath);
    QVERIFY(plugin->startWithoutRunLoop());
    World::instance().settle();
    KcDeviceRef device = clientDevice();
    QCOMPARE(QString::fromUtf8(KcStringGetCString(KcDeviceGetName(device))), QStringLiteral("Vistrel"));
    QCOMPARE(KcArrayGetCount(KcDeviceGetModes(device)), 2L);
    ResponseRecorder client;
    send(QStringLiteral("Measure"));
    QCOMPARE(client.answers.size(), 1);
    KcMeasurementRef emission = KcMeasurementSetGetMeasurementAtIndex(client.answers.at(0).measurements, 0);
    QCOMPARE(KcMeasurementGetColorCount(emission), 3L);
    const QVector<double> yxY = values(emission, "yxY");
    const QVector<double> xyz = values(emission, "XYZ");
    QCOMPARE(yxY.size(), 3);
    // A white screen of 120 cd/m2 at D65 with the room's reflection on it.
    QVERIFY(qAbs(yxY[2] - 121) < 6);
    QVERIFY(qAbs(yxY[1] - 0.3127) < 0.005);
    QVERIFY(qAbs(yxY[0] - 0.3290) < 0.005);
    // Y is compared exactly, because both colour spaces must carry the same luminance. X and Z are
    // worked out from it, so those two checks allow for rounding.
    QCOMPARE(xyz[1], yxY[2]);
    // X = Y * x / y and Z = (1 - x - y) * Y / y. With Y = 121, x = 0.3127 and y = 0.3290 that
    // gives about 115.0 and 131.8.
    QVERIFY(qAbs(xyz[0] - yxY[2] * yxY[1] / yxY[0]) < 1e-9);
    QVERIFY(qAbs(xyz[2] - (1 - yxY[1] - yxY[0]) * yxY[2] / yxY[0]) < 1e-9);

    World::instance().room().setIlluminance(400);
    // The measurement that follows depends on the mode set here: now it reads the room's 400 lux
    // and not the screen.
    send(QStringLiteral("SetMode"), {"Mode=SingleAmbientLight"});
    send(QStringLiteral("Measure"));
    // The recorder still holds the emission at index 0, so the answer to SetMode is at 1 and the
    // ambient measurement at 2.
    QCOMPARE(client.answers.size(), 3);
    QCOMPARE(client.answers.at(1).code, 0);
    KcMeasurementRef ambient = KcMeasurementSetGetMeasurementAtIndex(client.answers.at(2).measurements, 0);
    QCOMPARE(values(ambient, "LUX"), QVector<double>{400});
    // In ambient mode the illuminance takes the place of the luminance in yxY.
    QCOMPARE(values(ambient, "yxY").value(2), 400.0);
}

void PluginTest::briskoOffersNoAmbient()
{
    auto* plugin = start<Brisko>(0x0765, 0x6003, kBriskoPath);
    QVERIFY(plugin->startWithoutRunLoop());
    World::instance().settle();
    KcDeviceRef device = clientDevice();
    QVERIFY(device);
    QCOMPARE(QString::fromUtf8(KcStringGetCString(KcDeviceGetName(device))), QStringLiteral("Glimra"));
    QCOMPARE(KcArrayGetCount(KcDeviceGetModes(device)), 1L);
    ResponseRecorder client;
    // The refused mode leaves the instrument as it was, so the Measure that follows still delivers
    // an emission, here with two colours where Doravo gives three.
    send(QStringLiteral("SetMode"), {"Mode=SingleAmbientLight"});
    send(QStringLiteral("Measure"));
    QCOMPARE(client.answers.size(), 2);
    QCOMPARE(client.answers.at(0).code, 7);
    KcMeasurementRef emission = KcMeasurementSetGetMeasurementAtIndex(client.answers.at(1).measurements, 0);
    QCOMPARE(KcMeasurementGetColorCount(emission), 2L);
}

void PluginTest::unplugEndsThePlugin()
{
    auto* plugin = start<Doravo>(0x0971, 0x2003, kDoravoPath);
    QVERIFY(plugin->startWithoutRunLoop());
    World::instance().settle();
    QVERIFY(clientDevice());
    World::instance().unplugUsb(m_path);
    World::instance().settle();
    // Unplugging counts as a normal end with code 0, not as the failed attach that gives -1020.
    QCOMPARE(plugin->exitCode(), 0);
    QVERIFY(!plugin->connected());
    QVERIFY(!clientDevice());
}

QTEST_MAIN(PluginTest)
#include "tst_plugins.moc"
