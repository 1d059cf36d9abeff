// Values, the coder and the calibration-standard conversion of the device library.
#include "CoderBytes.h"
#include "CorvaneDevice.h"
#include "CorvaneDevicePlugin.h"
#include "CorvaneStandard.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Read while this program's static objects are built, as the suite reads the library's constants.
const std::string earlyConstant = KcStringGetCString(kKcDeviceCommandMeasure);
// Interned before main() runs; constantsBeforeMain() compares this very pointer with one asked for
// later.
const KcStringRef earlyInterned = KcConstStringCreateWithCString("SensorPosition");

} // namespace

// Creates library values, encodes and decodes them, and reads them back, largely over tables of
// rows. The tests run with no application object, which badHandlesAnswerNothing() relies on. By
// the library's naming, what Create and Copy calls return is released here, while results of Get
// calls and interned constants are not, apart from one deliberate release of a constant.
class TestCorvaneValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constantsBeforeMain();
    void stringReading_data();
    void stringReading();
    void doubleTextRoundTrip_data();
    void doubleTextRoundTrip();
    void equality();
    void doubleNumbersHoldTheirWholePart_data();
    void doubleNumbersHoldTheirWholePart();
    void manifestNumbersStayWholeOnlyInRange_data();
    void manifestNumbersStayWholeOnlyInRange();
    void manifestRepeatingAKeyIsRefused_data();
    void manifestRepeatingAKeyIsRefused();
    void coderRoundTrip();
    void decodedDictionaryOfManyKeys();
    void coderRejectsMalformed_data();
    void coderRejectsMalformed();
    void badHandlesAnswerNothing();
    void calibrationStandardRoundTrip_data();
    void calibrationStandardRoundTrip();
    void calibrationStandardRejects_data();
    void calibrationStandardRejects();

private:
    QTemporaryDir m_home;
};

void TestCorvaneValues::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
}

void TestCorvaneValues::constantsBeforeMain()
{
    QCOMPARE(QString::fromStdString(earlyConstant), QStringLiteral("Measure"));
    // QCOMPARE on the two references compares pointers, so equal text has to give the same object,
    // before main() and after.
    QCOMPARE(earlyInterned, KcConstStringCreateWithCString("SensorPosition"));
    // A constant has to outlive a stray release: the next line reads it again.
    KcRelease(kKcDeviceCommandMeasure);
    QCOMPARE(KcStringGetCString(kKcDeviceCommandMeasure), "Measure");
    QCOMPARE(KcStringGetCString(kKcDeviceAttributeCalibratesOnButtonPress), "AutoCalibratesOnButtonPress");
}

void TestCorvaneValues::stringReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asBool");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<double>("asDouble");
    QTest::newRow("true") << "true" << true << 0 << 0.0;
    QTest::newRow("YES any case") << "YES" << true << 0 << 0.0;
    QTest::newRow("t") << "t" << true << 0 << 0.0;
    QTest::newRow("one") << "1" << true << 1 << 1.0;
    QTest::newRow("false") << "false" << false << 0 << 0.0;
    // The trailing blank is enough to make this false, so the whole text has to match, not just
    // its beginning.
    QTest::newRow("yes with blank") << "yes " << false << 0 << 0.0;
    // Numbers are read from the front: blanks are skipped and reading stops at the first character
    // that doesn't fit, at the point for the int and at the a for the double. The bool stays false
    // although the number isn't zero.
    QTest::newRow("leading blanks and sign") << "  -42.5abc" << false << -42 << -42.5;
    QTest::newRow("plus sign") << "+7" << false << 7 << 7.0;
    QTest::newRow("no number") << "abc" << false << 0 << 0.0;
    // The int reader stops at the e and gets 1; the double reader takes the exponent and gets
    // 1000.
    QTest::newRow("exponent") << "1e3" << false << 1 << 1000.0;
}

void TestCorvaneValues::stringReading()
{
    QFETCH(QString, text);
    QFETCH(bool, asBool);
    QFETCH(int, asInt);
    QFETCH(double, asDouble);
    KcStringRef string = KcStringCreateWithCString(text.toUtf8().constData(), 0);
    QCOMPARE(bool(KcStringGetBoolValue(string)), asBool);
    QCOMPARE(KcStringGetIntValue(string), asInt);
    QCOMPARE(KcStringGetDoubleValue(string), asDouble);
    KcRelease(string);
}

void TestCorvaneValues::doubleTextRoundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << 160.0 << "160";
    // The text is expected to be the shortest that still reads back as the value, so no
    // 0.1000000000000000055 here.
    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("third") << 1.0 / 3.0 << "0.3333333333333333";
    QTest::newRow("negative small") << -2.5e-7 << "-2.5e-07";
}

void TestCorvaneValues::doubleTextRoundTrip()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    KcStringRef string = KcStringCreateWithDouble(value);
    QCOMPARE(QString::fromUtf8(KcStringGetCString(string)), text);
    // QCOMPARE accepts doubles that differ by about one part in 10^12, so the comparison of the
    // text above is the stricter one.
    QCOMPARE(KcStringGetDoubleValue(string), value);
    KcRelease(string);
}

void TestCorvaneValues::equality()
{
    KcStringRef made = KcStringCreateWithCString("1234:5", 0);
    KcReceiptRef a = KcReceiptCreate(made);
    KcReceiptRef b = KcReceiptCreate(KcConstStringCreateWithCString("1234:5"));
    KcReceiptRef empty = KcReceiptCreate(KcConstStringCreateWithCString(""));
    QVERIFY(KcEqual(a, b));
    QVERIFY(!KcEqual(a, empty));
    QVERIFY(KcEqual(made, KcConstStringCreateWithCString("1234:5")));
    // The receipt carries this very string, yet objects of different types are unequal.
    QVERIFY(!KcEqual(made, a));
    KcNumberRef one = KcNumberCreateWithInt(1);
    KcNumberRef oneDouble = KcNumberCreateWithDouble(1.0);
    // Numbers compare by value across their int and double forms, and the arrays below rely on it
    // for their elements.
    QVERIFY(KcEqual(one, oneDouble));
    KcArrayRef left = KcArrayCreate();
    KcArrayRef right = KcArrayCreate();
    KcArrayAppendValue(left, one);
    KcArrayAppendValue(right, oneDouble);
    QVERIFY(KcEqual(left, right));
    KcArrayAppendValue(right, made);
    QVERIFY(!KcEqual(left, right));
    for (KcTypeRef object : {KcTypeRef(made), KcTypeRef(a), KcTypeRef(b), KcTypeRef(empty), KcTypeRef(one),
                             KcTypeRef(oneDouble), KcTypeRef(left), KcTypeRef(right)})
        KcRelease(object);
}

void TestCorvaneValues::doubleNumbersHoldTheirWholePart_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("whole");
    const qint64 highest = std::numeric_limits<qint64>::max();
    const qint64 lowest = std::numeric_limits<qint64>::min();
    // Cut toward zero, -2.75 gives -2; rounding down would give -3.
    QTest::newRow("fraction toward zero") << -2.75 << qint64(-2);
    // Doubles just below 2^63 lie 1024 apart, so this is 2^63 - 1024, the last one an int64 can
    // hold.
    QTest::newRow("largest below 2^63") << 9223372036854774784.0 << qint64(9223372036854774784);
    // One more than the highest int64. Converting that limit to double rounds it up to this same
    // value, so a test for greater than the limit would miss it, and a plain cast out of range is
    // undefined in C++.
    QTest::newRow("2^63") << 9223372036854775808.0 << highest;
    QTest::newRow("-2^63") << -9223372036854775808.0 << lowest;
    QTest::newRow("1e300") << 1e300 << highest;
    QTest::newRow("-9.3e18") << -9.3e18 << lowest;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << highest;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << lowest;
    QTest::newRow("nan") << std::nan("") << qint64(0);
}

// A double's whole part is held at the ends of the range; a NaN has none.
void TestCorvaneValues::doubleNumbersHoldTheirWholePart()
{
    QFETCH(double, value);
    QFETCH(qint64, whole);
    KcNumberRef number = KcNumberCreateWithDouble(value);
    QCOMPARE(qint64(KcNumberGetIntValue(number)), whole);
    // NaN is unequal even to itself, so it is checked by isnan and kept out of the comparison
    // below.
    QCOMPARE(std::isnan(KcNumberGetDoubleValue(number)), std::isnan(value));
    if (!std::isnan(value))
        QCOMPARE(KcNumberGetDoubleValue(number), value);
    KcRelease(number);
}

void TestCorvaneValues::manifestNumbersStayWholeOnlyInRange_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<char>("tag");
    QTest::newRow("whole") << QByteArray("12") << 'i';
    QTest::newRow("negative whole") << QByteArray("-4660") << 'i';
    QTest::newRow("fraction") << QByteArray("0.5") << 'f';
    QTest::newRow("1e300") << QByteArray("1e300") << 'f';
    QTest::newRow("-9.3e18") << QByteArray("-9.3e18") << 'f';
    // Written with digits alone, but one past the highest int64, so it has to become a double
    // instead of wrapping or being held at the limit.
    QTest::newRow("2^63") << QByteArray("9223372036854775808") << 'f';
}

// A manifest's number is whole (encoded 'i') only when an int64_t holds it.
void TestCorvaneValues::manifestNumbersStayWholeOnlyInRange()
{
    QFETCH(QByteArray, json);
    QFETCH(char, tag);
    // The library is given the plug-in's path and reads its manifest from the same path with .json
    // added, here numbers.kcdevice.json. The test doesn't make the plug-in file itself.
    const QString plugin = m_home.filePath(QStringLiteral("numbers.kcdevice"));
    QFile manifest(plugin + QStringLiteral(".json"));
    QVERIFY(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifest.write("{\"Number\": " + json + "}");
    manifest.close();
    KcStringRef path = KcStringCreateWithCString(plugin.toUtf8().constData(), 0);
    KcLibraryRef library = KcLibraryCreate(path);
    KcTypeRef value = KcLibraryCopyPropertyForKey(library, KcConstStringCreateWithCString("Number"));
    QVERIFY(value);
    // The first encoded byte is the type tag: 'i' for an int64, 'f' for a double.
    QCOMPARE(encoded(value).at(0), tag);
    QCOMPARE(KcNumberGetDoubleValue(static_cast<KcNumberRef>(value)), json.toDouble());
    for (KcTypeRef object : {KcTypeRef(path), KcTypeRef(library), value})
        KcRelease(object);
}

void TestCorvaneValues::manifestRepeatingAKeyIsRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("list, then number") << QByteArray(R"({"Name": "a", "Keys": [1], "Keys": 5})");
    QTest::newRow("number, then object") << QByteArray(R"({"Name": "a", "Keys": 5, "Keys": {"b": [1]}})");
    QTest::newRow("in a nested object")
        << QByteArray(R"({"Name": "a", "Info": [{"Keys": [1], "Keys": []}]})");
    // The escape stands for K, so both keys are Keys once unescaped. Comparing the raw text would
    // take them for two different keys.
    QTest::newRow("spelt with an escape") << QByteArray(R"({"Name": "a", "Keys": [1], "\u004beys": 2})");
}

// Qt's parser loses the value a repeated key replaces; such a manifest is refused whole.
void TestCorvaneValues::manifestRepeatingAKeyIsRefused()
{
    QFETCH(QByteArray, json);
    const QString plugin = m_home.filePath(QStringLiteral("repeated.kcdevice"));
    QFile manifest(plugin + QStringLiteral(".json"));
    QVERIFY(manifest.open(QIODevice::WriteOnly | QIODevice::Truncate));
    manifest.write(json);
    manifest.close();
    KcStringRef path = KcStringCreateWithCString(plugin.toUtf8().constData(), 0);
    KcLibraryRef library = KcLibraryCreate(path);
    // A bad manifest doesn't prevent the library object; it leaves it without properties. Name
    // occurs once and is well formed, so its absence shows that the whole manifest was dropped.
    QVERIFY(library);
    KcTypeRef name = KcLibraryCopyPropertyForKey(library, KcConstStringCreateWithCString("Name"));
    QVERIFY(!name);
    for (KcTypeRef object : {KcTypeRef(path), KcTypeRef(library)})
        KcRelease(object);
}

void TestCorvaneValues::coderRoundTrip()
{
    KcDictionaryRef root = KcDictionaryCreate();
    KcArrayRef list = KcArrayCreate();
    KcNumberRef type = KcNumberCreateWithInt(-3);
    KcNumberRef ratio = KcNumberCreateWithDouble(0.125);
    KcNumberRef flag = KcNumberCreateWithBool(1);
    KcDataRef raw = KcDataCreate("\0\1\2", 3);
    KcArrayAppendValue(list, KcConstStringCreateWithCString("Generic Type 1"));
    KcArrayAppendValue(list, raw);
    KcDictionarySetObjectForKey(root, type, KcConstStringCreateWithCString("Type"));
    KcDictionarySetObjectForKey(root, ratio, KcConstStringCreateWithCString("Ratio"));
    KcDictionarySetObjectForKey(root, flag, KcConstStringCreateWithCString("AIO"));
    KcDictionarySetObjectForKey(root, list, KcConstStringCreateWithCString("Keys"));

    QByteArray bytes = encoded(root);
    KcTypeRef back = decoded(bytes);
    QVERIFY(back);
    QCOMPARE(KcGetTypeID(back), KcDictionaryGetTypeID());
    QVERIFY(KcEqual(root, back));
    QCOMPARE(KcNumberGetIntValue(static_cast<KcNumberRef>(KcDictionaryGetValueForKey(
                 static_cast<KcDictionaryRef>(back), KcConstStringCreateWithCString("Type")))),
             int64_t(-3));
    // Encoding the copy gives the same bytes, so the order of the keys and the int, double or bool
    // form of each number must survive. KcEqual alone wouldn't show that: to it int 1 equals
    // double 1.0.
    QCOMPARE(encoded(back), bytes);
    for (KcTypeRef object : {KcTypeRef(root), KcTypeRef(list), KcTypeRef(type), KcTypeRef(ratio),
                             KcTypeRef(flag), KcTypeRef(raw), back})
        KcRelease(object);
}

// A frame's dictionary of many keys, one given twice: found by key, the later value winning, and
// its keys the frame's own, not constants kept for the life of the process.
void TestCorvaneValues::decodedDictionaryOfManyKeys()
{
    const int count = 5000;
    QByteArray bytes("m", 1);
    // One more pair than keys, as key-17 is given twice: 5001 pairs, 5000 entries.
    const quint32 pairs = count + 1;
    bytes.append(reinterpret_cast<const char*>(&pairs), 4);
    auto key = [](int i) { return QByteArray("key-") + QByteArray::number(i); };
    // Lays out one pair as the decoder expects it: s, a four-byte length and the text, then i and
    // eight bytes of number. For key-17 that is 1 + 4 + 6 + 1 + 8 = 20 bytes. Lengths and numbers
    // are copied in the machine's own byte order.
    auto pair = [&key](int i, int value) {
        const QByteArray text = key(i);
        const quint32 length = quint32(text.size());
        const qint64 number = value;
        return QByteArray("s", 1) + QByteArray(reinterpret_cast<const char*>(&length), 4) + text +
               QByteArray("i", 1) + QByteArray(reinterpret_cast<const char*>(&number), 8);
    };
    for (int i = 0; i < count; ++i)
        bytes += pair(i, i);
    bytes += pair(17, -1);
    auto dictionary = static_cast<KcDictionaryRef>(decoded(bytes));
    QVERIFY(dictionary);
    QCOMPARE(KcDictionaryGetCount(dictionary), long(count));
    auto valueOf = [dictionary, &key](int i) {
        KcStringRef name = KcStringCreateWithCString(key(i).constData(), 0);
        auto number = static_cast<KcNumberRef>(KcDictionaryGetValueForKey(dictionary, name));
        KcRelease(name);
        return number ? KcNumberGetIntValue(number) : INT64_MIN;
    };
    QCOMPARE(valueOf(0), int64_t(0));
    QCOMPARE(valueOf(17), int64_t(-1));
    QCOMPARE(valueOf(count - 1), int64_t(count - 1));
    QCOMPARE(valueOf(count), INT64_MIN);
    KcArrayRef keys = KcDictionaryCopyKeys(dictionary);
    // The key belongs to the array, so it is used before keys is released. It is key-0 because the
    // order of arrival is kept.
    auto first = static_cast<KcStringRef>(KcArrayGetValueAtIndex(keys, 0));
    QCOMPARE(KcStringGetCString(first), "key-0");
    QVERIFY(first != KcConstStringCreateWithCString("key-0"));
    KcRelease(keys);
    KcRelease(dictionary);
}

void TestCorvaneValues::coderRejectsMalformed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("unknown tag") << QByteArray("x", 1);
    QTest::newRow("string longer than input") << QByteArray("s\x05\0\0\0abc", 8);
    QTest::newRow("trailing byte") << QByteArray("b\x01\x00", 3);
    QTest::newRow("bool out of range") << QByteArray("b\x02", 2);
    // Announces 2147483647 elements and brings none, so the count must not be taken at its word
    // when making room.
    QTest::newRow("huge array count") << QByteArray("a\xff\xff\xff\x7f", 5);
    QTest::newRow("dictionary key not a string") << QByteArray("m\x01\0\0\0b\x01b\x01", 9);
    QTest::newRow("truncated number") << QByteArray("i\x01\x02", 3);
    QByteArray deep;
    // A hundred arrays, each holding the next, around one bool: 502 bytes in which nothing but the
    // depth is wrong. Without a limit, such input could exhaust the stack of a recursive decoder.
    for (int i = 0; i < 100; ++i)
        deep += QByteArray("a\x01\0\0\0", 5);
    deep += QByteArray("b\x01", 2);
    QTest::newRow("nesting too deep") << deep;
}

void TestCorvaneValues::coderRejectsMalformed()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!decoded(bytes));
}

void TestCorvaneValues::badHandlesAnswerNothing()
{
    KcStringRef string = KcConstStringCreateWithCString("text");
    QVERIFY(!KcDeviceGetPath(nullptr));
    // A string passed off as a device. The library has to look at the object's type before it uses
    // it, as the cast hides the mistake from the compiler.
    QVERIFY(!KcDeviceGetPath(reinterpret_cast<KcDeviceRef>(string)));
    QVERIFY(!KcDeviceSendCommand(reinterpret_cast<KcDeviceRef>(string), nullptr));
    QVERIFY(!KcStringGetCString(nullptr));
    QCOMPARE(KcArrayGetCount(reinterpret_cast<KcArrayRef>(string)), 0L);
    QVERIFY(!KcArrayGetValueAtIndex(nullptr, 0));
    QVERIFY(!__KcDynamicCastHelper(string, "KcDeviceRef"));
    QCOMPARE(__KcDynamicCastHelper(string, "KcStringRef"), KcTypeRef(string));
    QVERIFY(!KcMeasurementSetGetMeasurementAtIndex(nullptr, 0));
    QCOMPARE(KcDeviceCommandResponseGetCode(nullptr), int(kKcDeviceErrorInternal));
    // No application object yet: the centre refuses to exist.
    QVERIFY(!KcDeviceCenterGetDistributedCenter());
}

void TestCorvaneValues::calibrationStandardRoundTrip_data()
{
    QTest::addColumn<int>("count");
    // Samples lie 10 nm apart, so 380-730 nm makes 350 / 10 + 1 = 36. KcCalTransform gets no
    // wavelengths, so the count is its one hint of the range.
    QTest::newRow("380-730 nm") << 36;
    QTest::newRow("400-700 nm") << 31;
    QTest::newRow("380-780 nm") << 41;
}

void TestCorvaneValues::calibrationStandardRoundTrip()
{
    QFETCH(int, count);
    std::vector<double> in(count), viaOsdi(count), direct(count), back(count);
    for (int i = 0; i < count; ++i)
        in[i] = 0.05 + 0.9 * i / count;
    QVERIFY(KcCalTransform(in.data(), count, kKcCalStandardKcDI, kKcCalStandardOSDI, 0, viaOsdi.data()));
    // Input and output are the same buffer here, so the transform has to work in place.
    QVERIFY(KcCalTransform(viaOsdi.data(), count, kKcCalStandardOSDI, kKcCalStandardKcGA, 0, viaOsdi.data()));
    QVERIFY(KcCalTransform(in.data(), count, kKcCalStandardKcDI, kKcCalStandardKcGA, 0, direct.data()));
    QVERIFY(KcCalTransform(direct.data(), count, kKcCalStandardKcGA, kKcCalStandardKcDI, 0, back.data()));
    for (int i = 0; i < count; ++i) {
        QVERIFY(std::fabs(viaOsdi[i] - direct[i]) < 1e-12);
        QVERIFY(std::fabs(back[i] - in[i]) < 1e-12);
        // A correction of tenths of a percent, never a different colour.
        QVERIFY(std::fabs(direct[i] / in[i] - 1) < 0.01);
    }
    // Guards against a transform that merely copies, which would pass the checks above.
    QVERIFY(direct[0] != in[0]);
}

void TestCorvaneValues::calibrationStandardRejects_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    // Each row spoils one of the values 36, 0 and 2 and keeps the other two.
    QTest::newRow("no values") << 0 << 0 << 2;
    QTest::newRow("unknown source") << 36 << -1 << 2;
    QTest::newRow("unknown target") << 36 << 0 << 3;
}

void TestCorvaneValues::calibrationStandardRejects()
{
    QFETCH(int, count);
    QFETCH(int, source);
    QFETCH(int, target);
    // Filled with -1 so that a value written in spite of the refusal would show.
    std::vector<double> in(36, 0.5), out(36, -1);
    QCOMPARE(KcCalTransform(in.data(), count, source, target, 0, out.data()), 0);
    QCOMPARE(out[0], -1.0);
    QCOMPARE(KcCalTransform(nullptr, 36, 0, 2, 0, out.data()), 0);
}

// Makes no application object. With one, the centre could come into being and the last check of
// badHandlesAnswerNothing() would fail.
QTEST_APPLESS_MAIN(TestCorvaneValues)
#include "tst_corvane_values.moc"
