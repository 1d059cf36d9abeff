// Delivery of device notices and command responses: order, routing, the property rule,
// re-entrancy from nested event loops, removal and injected faults.
#include "CorvaneSim.h"
#include "EventRecorder.h"

#include <QApplication>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <QtTest>
#include <thread>

using CorvaneSim::Unit;
using CorvaneSim::World;

namespace {

// Wraps a literal or a temporary UTF-8 buffer for the C interface. The tests use the result inline
// as an argument and don't release it, unlike what Create and Copy calls hand back elsewhere.
KcStringRef constant(const char* text)
{
    return KcConstStringCreateWithCString(text);
}

// Builds the command from name and value pairs, sends it and hands the receipt to the caller, who
// must release it. The receipt is null when the centre refuses to send, as plugAndRemove checks
// for an unplugged unit. Sending delivers no answer; that waits for the event loop.
KcReceiptRef send(Unit* unit, const char* name,
                  std::initializer_list<std::pair<const char*, const char*>> arguments = {})
{
    KcDeviceCommandRef command = KcDeviceCommandCreate(constant(name));
    for (auto& argument : arguments)
        KcDeviceCommandSetArgument(command, constant(argument.first), constant(argument.second));
    KcReceiptRef receipt = KcDeviceSendCommand(unit->device(), command);
    // Drops the reference from the Create call; the receipt has its own lifetime, so it can still
    // be returned.
    KcRelease(command);
    return receipt;
}

// Gives a unit with calibration status 1 whose arrival events have already been delivered. Tests
// build their EventRecorder after this call, so their lines start with the events under test.
Unit* plugReady(const char* model)
{
    Unit* unit = World::instance().plug(QString::fromUtf8(model));
    // The cast yields null for units without a dial, and those get one mode, SingleEmission, as
    // list and current mode. A DialUnit keeps its own modes, which setModeAnnouncedByResponseAlone
    // needs to switch to SingleReflectance.
    if (!dynamic_cast<CorvaneSim::DialUnit*>(unit))
        unit->setModes({QStringLiteral("SingleEmission")}, QStringLiteral("SingleEmission"));
    unit->setCalibrationStatus(1);
    // Without this the notices of plugging, mode and status would still be queued and would land
    // in the recorder a test creates next.
    World::instance().settle();
    return unit;
}

} // namespace

// Qt Test runs the private slots in declaration order, all against the one World instance. Events
// arrive when a test runs settle() or a nested event loop, so the usual pattern is to set up,
// settle, create a recorder, act, settle again and compare the recorded lines.
class TestCorvaneDelivery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test function and again before each row of the data-driven ones.
    void init();
    void plugAndRemove();
    void observersInRegistrationOrderByModel();
    void observerRemovedDuringEventIsNotCalled();
    void responseRoutedByPathAndReceipt();
    void hardwareResponsesOnlyForAllResponseObservers();
    void changesOnlyDuringTheirNotice();
    void propertiesAppliedBeforeDelivery();
    void setModeAnnouncedByResponseAlone();
    void nestedEventLoopKeepsOrder();
    // Qt Test pairs this with faults() by name and calls that once per row; commandRules_data()
    // and commandRules() work the same way.
    void faults_data();
    void faults();
    void removedDuringCommand();
    void commandRules_data();
    void commandRules();
    void scriptedAnswerCarriesReading();
    void logFileStaysInItsFolder();
    void sendFromAnotherThread();

private:
    // Lives as long as the test object, so the log files written below it remain readable until
    // all tests have run; its destructor removes the folder.
    QTemporaryDir m_home;
};

void TestCorvaneDelivery::initTestCase()
{
    // Set before the first use of World and of any log call, so that paths looked up later through
    // these variables fall into the temporary folder and not into the user's own data.
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    World::instance().setTimeScale(0);
}

void TestCorvaneDelivery::init()
{
    // The same argument each time gives every test the same start. Units left over from an earlier
    // test would upset exact counts, such as the two devices plugAndRemove expects.
    World::instance().reset(7);
}

void TestCorvaneDelivery::plugAndRemove()
{
    // Created before the units are plugged, since the arrival notices themselves are under test
    // here.
    EventRecorder recorder("Scripted");
    KcDeviceCenterRef center = KcDeviceCenterGetDistributedCenter();
    Unit* first = World::instance().plug(QStringLiteral("Scripted"));
    Unit* second = World::instance().plug(QStringLiteral("Scripted"));
    // Nothing is delivered inside the call that caused it.
    QVERIFY(recorder.lines.isEmpty());
    // Each plug leads to a notice 1 and a notice 3. With two units both arrivals come first and
    // then both changes, so the order is 1, 1, 3, 3 and not 1, 3, 1, 3.
    World::instance().settle();
    QCOMPARE(recorder.lines,
             QStringList({"notice 1 flags 0x0 status 0 mode ", "notice 1 flags 0x0 status 0 mode ",
                          "notice 3 flags 0x0 status 0 mode ", "notice 3 flags 0x0 status 0 mode "}));
    // A Copy call gives an array the caller releases; entries taken from it and results of Get
    // calls are not released. The entries stand in plug order, so index 0 is the first unit.
    KcArrayRef devices = KcDeviceCenterCopyDevicesWithName(center, constant("Scripted"));
    QCOMPARE(KcArrayGetCount(devices), 2L);
    QCOMPARE(KcArrayGetValueAtIndex(devices, 0), KcTypeRef(first->device()));
    KcRelease(devices);
    KcStringRef path = KcDeviceGetPath(first->device());
    QCOMPARE(KcDeviceCenterGetDeviceByPath(center, path), first->device());
    QVERIFY(KcDeviceGetAvailable(first->device()) && KcDeviceGetEnabled(first->device()));

    recorder.lines.clear();
    // Nothing settles between this send and the unplug, so the command is still open when its unit
    // goes. It is answered with -1020, and that answer comes ahead of the removal notice 2.
    KcReceiptRef pending = send(first, "Anything");
    first->unplug();
    World::instance().settle();
    QCOMPARE(recorder.lines,
             QStringList({"response Anything code -1020", "notice 2 flags 0x0 status 0 mode "}));
    // The holder's handle stays valid; the centre no longer lists it and refuses to send.
    QVERIFY(!KcDeviceGetConnected(first->device()));
    // Both units share one name, so the lookup by name now finds the second, while the path of the
    // first finds nothing.
    QCOMPARE(KcDeviceCenterGetDeviceByName(center, constant("Scripted")), second->device());
    QVERIFY(!KcDeviceCenterGetDeviceByPath(center, KcDeviceGetPath(first->device())));
    // The refusal is a null receipt with no response to follow, so there is nothing to release.
    QVERIFY(!send(first, "Measure"));
    KcRelease(pending);
    second->unplug();
    World::instance().settle();
    // With no unit of that name left the result is null, not an empty array.
    QVERIFY(!KcDeviceCenterCopyDevicesWithName(center, constant("Scripted")));
}

void TestCorvaneDelivery::observersInRegistrationOrderByModel()
{
    QStringList calls;
    // A null model observes every model. The three register in the order they are declared, which
    // is the order the test expects the calls in.
    EventRecorder all(nullptr), scripted("Scripted"), other("Other");
    all.deviceHook = [&](KcDeviceRef, int) { calls << "all"; };
    scripted.deviceHook = [&](KcDeviceRef, int) { calls << "scripted"; };
    other.deviceHook = [&](KcDeviceRef, int) { calls << "other"; };
    World::instance().plug(QStringLiteral("Scripted"));
    World::instance().settle();
    // One plug gives two notices, and each goes through the matching observers before the next
    // starts: all, scripted, then all, scripted again. The observer for the other model is not
    // called.
    QCOMPARE(calls, QStringList({"all", "scripted", "all", "scripted"}));
}

void TestCorvaneDelivery::observerRemovedDuringEventIsNotCalled()
{
    auto first = std::make_unique<EventRecorder>("Scripted");
    auto second = std::make_unique<EventRecorder>("Scripted");
    // Destroys the second recorder while the first notice is still being handed round. Delivery
    // therefore has to check that an observer is still registered just before calling it; a list
    // copied beforehand would lead to a destroyed object. On the next notice the reset does
    // nothing.
    first->deviceHook = [&](KcDeviceRef, int) { second.reset(); };
    World::instance().plug(QStringLiteral("Scripted"));
    World::instance().settle();
    QVERIFY(!second);
    // The first recorder still gets both notices of the plug, so removing another observer in
    // mid-delivery skips none for those that stay.
    QCOMPARE(first->lines.size(), 2);
}

void TestCorvaneDelivery::responseRoutedByPathAndReceipt()
{
    Unit* a = plugReady("Scripted");
    Unit* b = plugReady("Scripted");
    EventRecorder recorder("Scripted");
    // Three commands equal in name and argument are open at once, so their answers can be told
    // apart only by device path and receipt.
    KcReceiptRef stale = send(a, "SetMode", {{"Mode", "SingleEmission"}});
    KcReceiptRef latest = send(a, "SetMode", {{"Mode", "SingleEmission"}});
    KcReceiptRef onB = send(b, "SetMode", {{"Mode", "SingleEmission"}});
    QVERIFY(stale && latest && onB);
    QVERIFY(!KcEqual(stale, latest));
    // A controller keeps the receipt of its last command and drops answers to earlier ones.
    int accepted = 0;
    // Of the three answers, the stale one matches the path but not the receipt, the one from b
    // fails on the path, and the latest passes both, so accepted ends at 1.
    recorder.responseHook = [&](KcDeviceCommandResponseRef response) {
        KcDeviceCommandRef command = KcDeviceCommandResponseCopyCommand(response);
        if (KcEqual(KcDeviceCommandGetDevicePath(command), KcDeviceGetPath(a->device())) &&
            KcEqual(KcDeviceCommandGetReceipt(command), latest))
            ++accepted;
        KcRelease(command);
    };
    World::instance().settle();
    QCOMPARE(recorder.m_responses.size(), size_t(3));
    QCOMPARE(accepted, 1);
    int onBSeen = 0;
    for (KcDeviceCommandResponseRef response : recorder.m_responses) {
        KcDeviceCommandRef command = KcDeviceCommandResponseCopyCommand(response);
        bool fromB = KcEqual(KcDeviceCommandGetDevicePath(command), KcDeviceGetPath(b->device()));
        // Checks both directions: the answer from b carries the receipt onB, and the two answers
        // from a do not.
        QCOMPARE(bool(KcEqual(KcDeviceCommandGetReceipt(command), onB)), fromB);
        onBSeen += fromB;
        QCOMPARE(KcStringGetCString(KcDeviceCommandGetArgument(command, constant("Mode"))), "SingleEmission");
        QCOMPARE(KcReceiptGetProcessIdentifier(KcDeviceCommandGetReceipt(command)),
                 int(QCoreApplication::applicationPid()));
        QCOMPARE(KcStringGetCString(KcDeviceCommandResponseGetSourceDeviceName(response)), "Scripted");
        KcRelease(command);
    }
    QCOMPARE(onBSeen, 1);
    for (KcReceiptRef receipt : {stale, latest, onB})
        KcRelease(receipt);
}

void TestCorvaneDelivery::hardwareResponsesOnlyForAllResponseObservers()
{
    Unit* unit = plugReady("Tintorra");
    static_cast<CorvaneSim::DialUnit*>(unit)->turnDial(QStringLiteral("Ambient"));
    World::instance().settle();
    // The second argument asks for responses to actions on the instrument as well as to commands
    // that were sent. Both recorders watch the same button press, so the flag alone accounts for
    // the two responses against none.
    EventRecorder everything("Tintorra", true), ownOnly("Tintorra", false);
    unit->pressButton();
    World::instance().settle();
    QCOMPARE(everything.m_responses.size(), size_t(2));
    QVERIFY(ownOnly.m_responses.empty());
    QCOMPARE(EventRecorder::commandName(everything.lastResponse()), QStringLiteral("Measure(hardware)"));
}

void TestCorvaneDelivery::changesOnlyDuringTheirNotice()
{
    Unit* unit = plugReady("Scripted");
    EventRecorder recorder("Scripted");
    // Two changes made before one settle stay two notices, 0x400 then 0x100, and are not merged
    // into one with 0x500. Once delivery is over the device reports no changes, so an observer
    // must read them inside its callback.
    unit->setAttribute(QStringLiteral("Reset"), QStringLiteral("All"));
    unit->setSoftwareMeasureAvailable(true);
    World::instance().settle();
    QCOMPARE(recorder.lines, QStringList({"notice 3 flags 0x400 status 1 mode SingleEmission",
                                          "notice 3 flags 0x100 status 1 mode SingleEmission"}));
    QCOMPARE(KcDeviceGetChanges(unit->device()), 0u);
}

void TestCorvaneDelivery::propertiesAppliedBeforeDelivery()
{
    Unit* unit = World::instance().plug(QStringLiteral("Tintorra"));
    auto* dial = static_cast<CorvaneSim::DialUnit*>(unit);
    World::instance().settle();
    // Calibrate is answered with code 31 when the dial is off the white tile, as commandRules_data
    // shows, so the dial is turned and the event delivered before recording starts.
    dial->turnDial(QStringLiteral("WhiteTile"));
    World::instance().settle();
    EventRecorder recorder("Tintorra");
    KcRelease(send(unit, "ClearCalibration"));
    // Both commands are queued before anything is delivered. The status then goes from 0 (cleared)
    // through -1 (running) to 1 (done), with an extra BeginCalibrate response before the -1
    // notice.
    KcRelease(send(unit, "Calibrate"));
    World::instance().settle();
    // Each notice shows the status it announces, and the response comes after it.
    QCOMPARE(recorder.lines,
             QStringList({"notice 3 flags 0x1 status 0 mode ", "response ClearCalibration code 0",
                          "response BeginCalibrate code 0", "notice 3 flags 0x1 status -1 mode ",
                          "notice 3 flags 0x1 status 1 mode ", "response Calibrate code 0"}));
}

void TestCorvaneDelivery::setModeAnnouncedByResponseAlone()
{
    Unit* unit = plugReady("Tintorra");
    EventRecorder recorder("Tintorra");
    QString modeAtResponse;
    // Reads the mode from the device inside the callback, which shows that it is applied before
    // the response goes out. No notice 3 accompanies the change, so a controller has to take the
    // response as its cue.
    recorder.responseHook = [&](KcDeviceCommandResponseRef) {
        modeAtResponse = EventRecorder::text(KcDeviceGetMode(unit->device()));
    };
    KcRelease(KcDeviceSendSetModeCommand(unit->device(), kKcDeviceModeSpotReflectance));
    World::instance().settle();
    QCOMPARE(recorder.lines, QStringList({"response SetMode code 0"}));
    QCOMPARE(modeAtResponse, QStringLiteral("SingleReflectance"));
    QVERIFY(KcDeviceGetSoftwareMeasureAvailable(unit->device()));
}

// A controller opens a modal box inside a callback; the box's event loop delivers the next events,
// and the outer callback carries on afterwards without seeing anything twice or out of order.
void TestCorvaneDelivery::nestedEventLoopKeepsOrder()
{
    Unit* unit = plugReady("Scripted");
    EventRecorder recorder("Scripted");
    QStringList order;
    bool nested = false;
    recorder.responseHook = [&](KcDeviceCommandResponseRef response) {
        QString name = EventRecorder::commandName(response);
        order << "begin " + name;
        // Only the first response opens the inner loop. The flag is set before exec(), because the
        // next responses enter this same hook while the loop is running.
        if (!nested) {
            nested = true;
            QEventLoop modal;
            QTimer::singleShot(50, &modal, &QEventLoop::quit);
            modal.exec();
        }
        order << "end " + name;
    };
    for (const char* name : {"SetMode", "Lock", "Unlock"})
        KcRelease(send(unit, name, {{"Mode", "SingleEmission"}}));
    World::instance().settle();
    // Lock and Unlock begin and end inside SetMode. If delivery waited for the outer callback to
    // return, "end SetMode" would come second instead of last.
    QCOMPARE(order, QStringList({"begin SetMode", "begin Lock", "end Lock", "begin Unlock", "end Unlock",
                                 "end SetMode"}));
}

void TestCorvaneDelivery::faults_data()
{
    QTest::addColumn<QString>("fault");
    // For failMeasure the code is both injected and expected, and the two rows with different
    // codes show that it is passed through unchanged. In the other rows it is just the expected
    // answer.
    QTest::addColumn<int>("code");
    QTest::newRow("measurement error") << "failMeasure" << 28;
    QTest::newRow("strip read error") << "failMeasure" << 25;
    QTest::newRow("no answer") << "drop" << int(kKcDeviceErrorTimeout);
    QTest::newRow("locked by another process") << "lock" << int(kKcDeviceErrorLocked);
    QTest::newRow("calibration expired") << "expire" << 11;
}

void TestCorvaneDelivery::faults()
{
    QFETCH(QString, fault);
    QFETCH(int, code);
    Unit* unit = plugReady("Tintorra");
    static_cast<CorvaneSim::DialUnit*>(unit)->turnDial(QStringLiteral("Ambient"));
    World::instance().settle();
    // The last branch takes any name not listed above, so a new kind of fault needs its own branch
    // or it will run as an expired calibration.
    if (fault == QLatin1String("failMeasure"))
        unit->failMeasure(code);
    else if (fault == QLatin1String("drop"))
        unit->dropResponse(QStringLiteral("Measure"));
    else if (fault == QLatin1String("lock"))
        unit->lockByOtherProcess();
    else
        unit->expireCalibration();
    EventRecorder recorder("Tintorra");
    KcRelease(KcDeviceSendMeasureCommand(unit->device()));
    World::instance().settle();
    // Compares the last line alone, so notices that a fault may bring before the response don't
    // matter.
    QCOMPARE(recorder.lines.last(), QStringLiteral("response Measure code %1").arg(code));
    QVERIFY(!KcDeviceCommandResponseContainsMeasurementSet(recorder.lastResponse()));
    // A fault is used up: the next reading succeeds unless the unit's state itself is the fault.
    KcRelease(KcDeviceSendMeasureCommand(unit->device()));
    World::instance().settle();
    // A failed or dropped reading is followed by code 0, whereas a locked or expired unit answers
    // the second command with the same code again.
    bool lasting = fault == QLatin1String("lock") || fault == QLatin1String("expire");
    QCOMPARE(KcDeviceCommandResponseGetCode(recorder.lastResponse()), lasting ? code : 0);
}

void TestCorvaneDelivery::removedDuringCommand()
{
    Unit* unit = plugReady("Scripted");
    EventRecorder recorder("Scripted");
    // Armed before sending: the unit goes while Measure is running and SetMode is still queued
    // behind it. Both are answered with -1020 before the removal notice, so no sender is left
    // waiting.
    unit->removeDuring(QStringLiteral("Measure"));
    KcRelease(send(unit, "Measure"));
    KcRelease(send(unit, "SetMode", {{"Mode", "SingleEmission"}}));
    World::instance().settle();
    QCOMPARE(recorder.lines, QStringList({"response Measure code -1020", "response SetMode code -1020",
                                          "notice 2 flags 0x0 status 1 mode SingleEmission"}));
}

void TestCorvaneDelivery::commandRules_data()
{
    QTest::addColumn<QString>("command");
    // A flat list of names and values in turn, so {"key", "Reset"} is one argument.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::newRow("unknown command") << "Frobnicate" << QStringList() << 15;
    QTest::newRow("set mode without mode") << "SetMode" << QStringList() << 22;
    // This row and the one for scanning depend on the mode list and current mode that
    // commandRules() sets; SingleAmbientLight is not in that list.
    QTest::newRow("mode outside the list") << "SetMode" << QStringList({"Mode", "SingleAmbientLight"}) << 7;
    QTest::newRow("attribute without value") << "SetAttribute" << QStringList({"key", "Reset"}) << 22;
    QTest::newRow("attribute not writable")
        << "SetAttribute" << QStringList({"key", "HardwareRevision", "value", "Z"}) << 9;
    // Holds because neither plugReady() nor commandRules() turns the dial to the white tile.
    QTest::newRow("calibrate off the tile") << "Calibrate" << QStringList() << 31;
    QTest::newRow("measure while scanning") << "Measure" << QStringList() << 16;
}

void TestCorvaneDelivery::commandRules()
{
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    Unit* unit = plugReady("Tintorra");
    unit->setModes({QStringLiteral("SingleEmission"), QStringLiteral("ScanningReflectance")},
                   QStringLiteral("ScanningReflectance"));
    // Delivers the events of the mode change first, as the final check allows one single line in
    // the recorder.
    World::instance().settle();
    EventRecorder recorder("Tintorra");
    KcDeviceCommandRef sent = KcDeviceCommandCreate(constant(command.toUtf8().constData()));
    // Takes two entries per step: four entries give two arguments, an empty list gives none, and
    // an odd entry at the end would be ignored.
    for (int i = 0; i + 1 < arguments.size(); i += 2)
        KcDeviceCommandSetArgument(sent, constant(arguments[i].toUtf8().constData()),
                                   constant(arguments[i + 1].toUtf8().constData()));
    KcRelease(KcDeviceSendCommand(unit->device(), sent));
    KcRelease(sent);
    World::instance().settle();
    // A connected unit refuses a command through a normal response with a code, and no notice
    // comes with it. That differs from an unplugged unit, where sending itself returns null.
    QCOMPARE(recorder.lines, QStringList({QStringLiteral("response %1 code %2").arg(command).arg(code)}));
}

void TestCorvaneDelivery::scriptedAnswerCarriesReading()
{
    Unit* unit = plugReady("Scripted");
    CorvaneSim::Reading reading;
    reading.mode = QStringLiteral("Reflective");
    // The 36 values run from 380 to 730, which makes 35 steps of 10.
    CorvaneSim::Reading::Colour m0{QStringLiteral("Spectral"),
                                   QVector<double>(36, 0.25),
                                   {{"Illumination", "M0"}, {"Row", "2"}},
                                   380,
                                   730};
    // A copy that then differs in illumination and first value, so the checks below can tell which
    // of the two colours they were given.
    CorvaneSim::Reading::Colour m2 = m0;
    m2.attributes[QStringLiteral("Illumination")] = QStringLiteral("M2");
    m2.values[0] = 1.0 / 3.0;
    CorvaneSim::Reading::Colour unnamed;
    unnamed.values = {1.0};
    // The colour without a space stands in the middle: it counts towards the three colours and
    // keeps its index, so m2 is at index 2, though the list of spaces has one entry.
    reading.colours = {m0, unnamed, m2};
    unit->scriptAnswer(QStringLiteral("Measure"), {0, {reading}, QByteArray("263")});
    EventRecorder recorder("Scripted");
    KcRelease(KcDeviceSendMeasureCommand(unit->device()));
    // The script covers one answer. The second Measure gets code 15, the same as an unknown
    // command.
    KcRelease(KcDeviceSendMeasureCommand(unit->device()));
    World::instance().settle();
    QCOMPARE(recorder.lines, QStringList({"response Measure code 0", "response Measure code 15"}));

    KcDeviceCommandResponseRef response = recorder.m_responses.front();
    KcDataRef data = KcDeviceCommandResponseGetData(response);
    // Built with the explicit length, since raw data need not end in a zero byte.
    QCOMPARE(QByteArray(static_cast<const char*>(KcDataGetBytes(data)), int(KcDataGetLength(data))),
             QByteArray("263"));
    // The measurement and colours below are reached through Get calls on this set and not released
    // themselves, so the set is released last.
    KcMeasurementSetRef set = KcDeviceCommandResponseCopyMeasurementSet(response);
    QCOMPARE(KcMeasurementSetGetCount(set), 1L);
    KcMeasurementRef measurement = KcMeasurementSetGetMeasurementAtIndex(set, 0);
    // An index past the end gives null, as does an attribute the colour lacks, such as Column
    // further down.
    QVERIFY(!KcMeasurementSetGetMeasurementAtIndex(set, 1));
    QCOMPARE(KcMeasurementGetColorCount(measurement), 3L);
    // Repeated spaces are listed once, and a colour without a space is left out.
    KcArrayRef spaces = KcMeasurementCopyColorSpaces(measurement);
    QCOMPARE(KcArrayGetCount(spaces), 1L);
    QCOMPARE(KcStringGetCString(static_cast<KcStringRef>(KcArrayGetValueAtIndex(spaces, 0))), "Spectral");
    KcRelease(spaces);
    KcMeasurementColorRef last = KcMeasurementGetColorAtIndex(measurement, 2);
    QCOMPARE(KcStringGetCString(KcMeasurementColorGetAttribute(last, constant("Illumination"))), "M2");
    QVERIFY(!KcMeasurementColorGetAttribute(last, constant("Column")));
    KcArrayRef range = KcMeasurementColorCopySpectralRange(last);
    QCOMPARE(KcStringGetIntValue(static_cast<KcStringRef>(KcArrayGetValueAtIndex(range, 1))), 730);
    KcRelease(range);
    double values[40];
    // The buffer has room for 40, and the call returns how many values the colour has filled in,
    // here 36.
    QCOMPARE(KcMeasurementColorGetDoubleValues(last, values, 40), 36L);
    // One third has no exact decimal text, so a value cut to a few digits on the way would fail
    // here. QCOMPARE allows doubles a relative difference of about 1e-12.
    QCOMPARE(values[0], 1.0 / 3.0);
    // The value texts read back exactly, whichever colour of the space comes first.
    KcArrayRef texts = KcMeasurementCopyColorValuesForColorSpace(measurement, constant("Spectral"));
    // 36 texts and not 72: of the two Spectral colours one supplies the values, and 0.25 at the
    // front shows that it is m0, the first.
    QCOMPARE(KcArrayGetCount(texts), 36L);
    QCOMPARE(KcStringGetDoubleValue(static_cast<KcStringRef>(KcArrayGetValueAtIndex(texts, 0))), 0.25);
    KcRelease(texts);
    KcRelease(set);
}

// The log file name comes from plug-ins; one with a separator could write anywhere.
void TestCorvaneDelivery::logFileStaysInItsFolder()
{
    QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Logger");
    // Both names are turned down and the current file stays in use, which is why the first marker
    // is looked for in CorvaneDevice.txt.
    KcLogSetOutputFile(constant("../escaped.txt"));
    KcLogSetOutputFile(constant("sub/escaped.txt"));
    KcLogWithLevel(kKcLogError, "marker %s\n", "one");
    QFile standard(folder + QStringLiteral("/CorvaneDevice.txt"));
    QVERIFY(standard.open(QIODevice::ReadOnly));
    QVERIFY(standard.readAll().contains("marker one"));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/../escaped.txt")));
    KcLogSetOutputFile(constant("Plugin.txt"));
    KcLogWithLevel(kKcLogError, "marker %s\n", "two");
    QFile plugin(folder + QStringLiteral("/Plugin.txt"));
    QVERIFY(plugin.open(QIODevice::ReadOnly));
    QVERIFY(plugin.readAll().contains("marker two"));
    // The output file is a setting shared by the whole process, so it is put back for the tests
    // that follow.
    KcLogSetOutputFile(constant("CorvaneDevice.txt"));
}

// Worker threads may send; the answer still comes on the centre's thread, from its event loop.
void TestCorvaneDelivery::sendFromAnotherThread()
{
    Unit* unit = plugReady("Scripted");
    EventRecorder recorder("Scripted");
    QThread* deliveredOn = nullptr;
    recorder.responseHook = [&](KcDeviceCommandResponseRef) { deliveredOn = QThread::currentThread(); };
    KcReceiptRef receipt = nullptr;
    std::thread worker([&] { receipt = send(unit, "SetMode", {{"Mode", "SingleEmission"}}); });
    // The worker writes receipt through a reference, so it may be read only after the join. The
    // checks also stay on the main thread, because a failing QVERIFY merely returns from the
    // function it stands in.
    worker.join();
    QVERIFY(receipt);
    World::instance().settle();
    QCOMPARE(recorder.lines, QStringList({"response SetMode code 0"}));
    // The worker has already ended by the time settle() runs the event loop, so the response is
    // delivered on the application's thread and not on the sender's.
    QCOMPARE(deliveredOn, QCoreApplication::instance()->thread());
    KcDeviceCommandRef command = KcDeviceCommandResponseCopyCommand(recorder.lastResponse());
    QVERIFY(KcEqual(KcDeviceCommandGetReceipt(command), receipt));
    KcRelease(command);
    KcRelease(receipt);
}

// Creates the application object before the tests run; the event loops and the thread check above
// rely on it.
QTEST_MAIN(TestCorvaneDelivery)
#include "tst_corvane_delivery.moc"
