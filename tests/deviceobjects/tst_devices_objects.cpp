// The device object layer over the library: typed attribute readers, decoded data, the centre's
// table of devices and the reference rules of the handle classes.
#include "CorvaneSim.h"
#include "deviceobjects/Measurement.h"
#include "devices/Command.h"
#include "devices/DeviceCenter.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <malloc.h>

using namespace CorvaneDevice;
using CorvaneSim::World;

// Plugs scripted units into a simulated world and checks what the holder classes report about
// them. A change made on a unit is read back only after the world's settle() has run, so the unit
// tests follow the order plug or change, settle, then compare. The remaining tests build library
// objects by hand and need no unit. Table-driven tests take their rows from the matching _data
// slot. The one state shared between tests is the process-wide world and device centre, and the
// world is reset before each test function or row.
class TestDevicesObjects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void attributeReaders_data();
    void attributeReaders();
    void featuresFromNumbersOnly();
    void decodedData_data();
    void decodedData();
    void centreTableFollowsArrivalAndRemoval();
    void handleRules();
    void holdersGiveBackWhatTheyTake_data();
    void holdersGiveBackWhatTheyTake();
    void releasedMeasurementAnswersNothing_data();
    void releasedMeasurementAnswersNothing();

private:
    Device plugged(CorvaneSim::Unit*& unit);
    QTemporaryDir m_home;
};

void TestDevicesObjects::initTestCase()
{
    // Both directories are redirected before the world and the centre are first touched, so a path
    // looked up during their setup already resolves inside the temporary directory.
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    World::instance().setTimeScale(0);
    World::instance().reset(1);
    // The result is dropped: the call is made so that the centre exists before the first unit is
    // plugged.
    DeviceCenter::distributedCenter();
}

void TestDevicesObjects::init()
{
    // Qt Test runs init() before each data row too, so a unit plugged by one row is not carried
    // into the next.
    World::instance().reset(1);
}

// Settles before wrapping the unit, so its arrival has been handled by the time the caller reads
// from it. The false tells the holder that the reference is not handed over to it; the unit goes
// on using its own device.
Device TestDevicesObjects::plugged(CorvaneSim::Unit*& unit)
{
    unit = World::instance().plug(QStringLiteral("Scripted"));
    World::instance().settle();
    return Device(unit->device(), false);
}

void TestDevicesObjects::attributeReaders_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("intOut");
    QTest::addColumn<int>("intValue");
    QTest::addColumn<bool>("boolValue");
    QTest::addColumn<QString>("stringValue");
    // A missing key still writes the out parameter: it becomes 14, while the one-argument reader
    // answers -1 and the bool reader true. A dictionary, by contrast, exists but reads as -1 and
    // false.
    QTest::newRow("absent") << QVariant() << false << 14 << -1 << true << "";
    QTest::newRow("number") << QVariant(5) << true << 5 << 5 << true << "";
    QTest::newRow("number zero") << QVariant(0) << true << 0 << 0 << false << "";
    // Text is parsed for the int readers but not judged by its number as a bool: "12" gives 12 and
    // false, "yes" gives 0 and true.
    QTest::newRow("decimal text") << QVariant("12") << true << 12 << 12 << false << "12";
    QTest::newRow("yes text") << QVariant("yes") << true << 0 << 0 << true << "yes";
    QTest::newRow("dictionary") << QVariant(QVariantMap{{"a", 1}}) << true << -1 << -1 << false << "";
}

void TestDevicesObjects::attributeReaders()
{
    QFETCH(QVariant, value);
    QFETCH(bool, exists);
    QFETCH(int, intOut);
    QFETCH(int, intValue);
    QFETCH(bool, boolValue);
    QFETCH(QString, stringValue);
    CorvaneSim::Unit* unit = nullptr;
    Device device = plugged(unit);
    // The "absent" row carries an invalid QVariant, so the attribute is never set and the readers
    // meet a missing key.
    if (value.isValid())
        unit->setAttribute(QStringLiteral("Probe"), value);
    World::instance().settle();
    // No row expects 99, so a reader that leaves the out parameter untouched fails the comparison.
    int out = 99;
    QCOMPARE(device.intAttributeForKey("Probe", out), exists);
    QCOMPARE(out, intOut);
    QCOMPARE(device.intAttributeForKey("Probe"), intValue);
    QCOMPARE(device.boolAttributeForKey("Probe"), boolValue);
    QCOMPARE(QString::fromStdString(device.stringAttributeForKey("Probe")), stringValue);
    // The attribute map lists text values only: the number 5 is readable by key yet has no entry,
    // while "12" has one.
    QCOMPARE(device.attributes().count("Probe"), size_t(stringValue.isEmpty() ? 0 : 1));
}

void TestDevicesObjects::featuresFromNumbersOnly()
{
    CorvaneSim::Unit* unit = nullptr;
    Device device = plugged(unit);
    // Without a Features attribute the answer is an empty map, not an exception.
    QVERIFY(device.features().empty());
    unit->setAttribute(QStringLiteral("Features"),
                       QVariantMap{{"HasUVLed", true}, {"HasAmbientLight", false}, {"Name", "x"}});
    World::instance().settle();
    // "Name" holds a text and is left out altogether, while a false feature stays in the map as
    // false.
    std::map<std::string, bool> expected{{"HasUVLed", true}, {"HasAmbientLight", false}};
    QVERIFY(device.features() == expected);
}

void TestDevicesObjects::decodedData_data()
{
    QTest::addColumn<QVariant>("root");
    QTest::addColumn<bool>("valid");
    // The second, empty dictionary must survive as an empty map in its place, so the list still
    // has two entries.
    QTest::newRow("array of text dictionaries")
        << QVariant(
               QVariantList{QVariantMap{{"Type", "3"}, {"InternalKey", "Generic Type 3"}}, QVariantMap{}})
        << true;
    QTest::newRow("not an array") << QVariant(QVariantMap{{"Type", "3"}}) << false;
    QTest::newRow("element not a dictionary") << QVariant(QVariantList{QString("x")}) << false;
    QTest::newRow("value not a text") << QVariant(QVariantList{QVariantMap{{"Type", 3}}}) << false;
}

namespace {

// Builds the library object for a value, recursing into lists and maps. The caller owns the
// returned reference and must release it. That is why each element is released here once its
// container has taken it.
KcTypeRef toObject(const QVariant& value)
{
    if (value.userType() == QMetaType::QVariantList) {
        KcArrayRef array = KcArrayCreate();
        for (const QVariant& entry : value.toList()) {
            KcTypeRef element = toObject(entry);
            KcArrayAppendValue(array, element);
            KcRelease(element);
        }
        return array;
    }
    if (value.userType() == QMetaType::QVariantMap) {
        KcDictionaryRef dictionary = KcDictionaryCreate();
        // The map is kept in a named copy because begin() and end() must come from the same
        // container; two toMap() calls would give two temporaries.
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            KcTypeRef element = toObject(it.value());
            KcDictionarySetObjectForKey(dictionary, element,
                                        KcConstStringCreateWithCString(it.key().toUtf8().constData()));
            KcRelease(element);
        }
        return dictionary;
    }
    // Integers stay numbers so that the "value not a text" row really encodes a number; all other
    // scalars fall through to text.
    if (value.userType() == QMetaType::Int)
        return KcNumberCreateWithInt(value.toInt());
    return KcStringCreateWithCString(value.toString().toUtf8().constData(), 0);
}

} // namespace

void TestDevicesObjects::decodedData()
{
    QFETCH(QVariant, root);
    QFETCH(bool, valid);
    KcTypeRef object = toObject(root);
    // The encoded data comes from a Copy call, so true hands that reference to the holder, and the
    // root object can be released straight afterwards.
    Data data(KcCoderCopyEncodedDataWithRootObject(object), true);
    KcRelease(object);
    if (!valid) {
        // Building the holder accepts any of these roots; the shape is checked only when the array
        // is asked for.
        QVERIFY_EXCEPTION_THROWN(data.arrayFromData(), DeviceException);
        return;
    }
    auto list = data.arrayFromData();
    QCOMPARE(list.size(), size_t(2));
    QCOMPARE(QString::fromStdString(list[0]["InternalKey"]), QStringLiteral("Generic Type 3"));
    QVERIFY(list[1].empty());
}

void TestDevicesObjects::centreTableFollowsArrivalAndRemoval()
{
    DeviceCenter& center = DeviceCenter::distributedCenter();
    CorvaneSim::Unit* kept = World::instance().plug(QStringLiteral("Scripted"));
    CorvaneSim::Unit* brief = World::instance().plug(QStringLiteral("Scripted"));
    // Unplugged before the world settles, so arrival and removal are handled in one go and must
    // leave no entry behind.
    brief->unplug();
    World::instance().settle();
    QVERIFY(center.deviceByPath(kept->path().toStdString()));
    QVERIFY(!center.deviceByPath(brief->path().toStdString()));
    kept->unplug();
    World::instance().settle();
    QVERIFY(!center.deviceByPath(kept->path().toStdString()));
}

void TestDevicesObjects::handleRules()
{
    QVERIFY_EXCEPTION_THROWN(Type(nullptr, false), DeviceException);
    // This block checks only the message and would pass if nothing were thrown; the check above it
    // proves the throw.
    try {
        Type(nullptr, false);
    } catch (const DeviceException& exception) {
        QCOMPARE(exception.what(), "NULL value");
    }
    Command command("Measure");
    Command& same = command;
    // Self-assignment through an alias: an operator that let go of the old handle before keeping
    // the new one could lose the command here.
    command = same;
    QCOMPARE(command.name(), std::string("Measure"));
    command.setFloatArgumentForKey(0.5f, "x");
    command.setIntArgumentForKey(-3, "y");
    // Arguments are kept as text, a float with six decimals, and are parsed again on reading: -3
    // comes back as -3.0, and a missing key as 0.
    QCOMPARE(command.argumentForKey("x"), std::string("0.500000"));
    QCOMPARE(command.floatAttributeForKey("y"), -3.0f);
    QCOMPARE(command.floatAttributeForKey("missing"), 0.0f);
    // The braces matter: with std::string() in their place this line would declare a function.
    Receipt nothing(std::string{});
    QVERIFY(!nothing.isEqualTo(Receipt(std::string("1:1"))));
}

using HolderLife = void (*)();
// Lets the function pointer travel through a test data column. The rows convert each lambda
// explicitly, since the column needs this exact type and not the lambda's own.
Q_DECLARE_METATYPE(HolderLife)

void TestDevicesObjects::holdersGiveBackWhatTheyTake_data()
{
    QTest::addColumn<HolderLife>("life");
    QTest::newRow("created command") << HolderLife([] {
        Command command("Measure");
        command.setIntArgumentForKey(3, "Count");
    });
    QTest::newRow("created receipt") << HolderLife([] { Receipt receipt(std::string("1:1")); });
    // A response hands its command out as a copy, the way every answer reaches a controller.
    QTest::newRow("copied command") << HolderLife([] {
        Command original("Measure");
        Command copy(static_cast<KcDeviceCommandRef>(KcCopy(original.handle())), true);
    });
    QTest::newRow("borrowed command") << HolderLife([] {
        // The creator's reference stays with this code, so it is released here after the borrowing
        // holder has gone; the holder must give back no more than it took itself.
        KcDeviceCommandRef handle = KcDeviceCommandCreate(KcConstStringCreateWithCString("Measure"));
        {
            Command borrowed(handle, false);
        }
        KcRelease(handle);
    });
    // Both assignments replace a handle already held: second drops "SetMode" and third drops its
    // hold on "Measure", so each must release the old one.
    QTest::newRow("copies and assignments") << HolderLife([] {
        Command first("Measure");
        Command second("SetMode");
        Command third(first);
        second = third;
        third = Command("Calibrate");
    });
}

// Every answer a device sends passes through these holders; a reference kept
// too many is memory lost per measured patch.
void TestDevicesObjects::holdersGiveBackWhatTheyTake()
{
    QFETCH(HolderLife, life);
    // One run before the baseline keeps allocations made only on first use out of the count.
    life();
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 500; ++i)
        life();
    const size_t after = mallinfo2().uordblks;
    // The 1024 bytes allow for stray allocations, yet 16 bytes kept per round would already add
    // 8000. Adding to before, instead of subtracting it from after, avoids unsigned wrap when
    // memory use has shrunk.
    QVERIFY2(after <= before + 1024, qPrintable(QStringLiteral("%1 bytes kept").arg(after - before)));
}

using MeasurementAccessor = void (*)(const Measurement&);
Q_DECLARE_METATYPE(MeasurementAccessor)

void TestDevicesObjects::releasedMeasurementAnswersNothing_data()
{
    QTest::addColumn<MeasurementAccessor>("accessor");
    QTest::newRow("representationAtIndex")
        << MeasurementAccessor([](const Measurement& m) { m.representationAtIndex(0); });
    QTest::newRow("representationsForColorspace")
        << MeasurementAccessor([](const Measurement& m) { m.representationsForColorspace("XYZ"); });
    QTest::newRow("representationForColorspace")
        << MeasurementAccessor([](const Measurement& m) { m.representationForColorspace("XYZ"); });
    QTest::newRow("availableColorspaceRepresentations")
        << MeasurementAccessor([](const Measurement& m) { m.availableColorspaceRepresentations(); });
    QTest::newRow("mode") << MeasurementAccessor([](const Measurement& m) { m.mode(); });
}

// A released measurement still holds the representations it collected; none may be handed out.
void TestDevicesObjects::releasedMeasurementAnswersNothing()
{
    QFETCH(MeasurementAccessor, accessor);
    KcMeasurementRef handle = KcMeasurementCreate(KcConstStringCreateWithCString("Emissive"));
    KcMeasurementColorRef colour = KcMeasurementColorCreate();
    KcMeasurementColorSetColorSpace(colour, KcConstStringCreateWithCString("XYZ"));
    KcMeasurementAddColor(handle, colour);
    KcRelease(colour);
    Measurement measurement(handle, false);
    // The measurement was built with false, so it has to live on its own reference once this one
    // is gone.
    KcRelease(handle);
    // The same call must succeed on the live handle first, so the later exception can only come
    // from the deallocation.
    accessor(measurement);
    measurement.deallocate();
    try {
        accessor(measurement);
        QFAIL("no exception");
    } catch (const DeviceException& exception) {
        QCOMPARE(exception.what(), "NULL KcTypeRef");
    }
}

QTEST_GUILESS_MAIN(TestDevicesObjects)
#include "tst_devices_objects.moc"
