// Values, the coder and the calibration-standard conversion of the device library.
#include "CorvaneDevice.h"
#include "CorvaneStandard.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <string>

namespace {

// Read while this program's static objects are built, as the suite reads the library's constants.
const std::string earlyConstant = KcStringGetCString(kKcDeviceCommandMeasure);
const KcStringRef earlyInterned = KcConstStringCreateWithCString("SensorPosition");

QByteArray encoded(KcTypeRef root)
{
    KcDataRef data = KcCoderCopyEncodedDataWithRootObject(root);
    QByteArray bytes(static_cast<const char*>(KcDataGetBytes(data)), int(KcDataGetLength(data)));
    KcRelease(data);
    return bytes;
}

KcTypeRef decoded(const QByteArray& bytes)
{
    KcDataRef data = KcDataCreate(bytes.constData(), size_t(bytes.size()));
    KcTypeRef root = KcCoderCopyDecodedObjectFromData(data);
    KcRelease(data);
    return root;
}

} // namespace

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
    void coderRoundTrip();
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
    QCOMPARE(earlyInterned, KcConstStringCreateWithCString("SensorPosition"));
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
    QTest::newRow("yes with blank") << "yes " << false << 0 << 0.0;
    QTest::newRow("leading blanks and sign") << "  -42.5abc" << false << -42 << -42.5;
    QTest::newRow("plus sign") << "+7" << false << 7 << 7.0;
    QTest::newRow("no number") << "abc" << false << 0 << 0.0;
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
    QVERIFY(!KcEqual(made, a));
    KcNumberRef one = KcNumberCreateWithInt(1);
    KcNumberRef oneDouble = KcNumberCreateWithDouble(1.0);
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
    QCOMPARE(encoded(back), bytes);
    for (KcTypeRef object : {KcTypeRef(root), KcTypeRef(list), KcTypeRef(type), KcTypeRef(ratio),
                             KcTypeRef(flag), KcTypeRef(raw), back})
        KcRelease(object);
}

void TestCorvaneValues::coderRejectsMalformed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("unknown tag") << QByteArray("x", 1);
    QTest::newRow("string longer than input") << QByteArray("s\x05\0\0\0abc", 8);
    QTest::newRow("trailing byte") << QByteArray("b\x01\x00", 3);
    QTest::newRow("bool out of range") << QByteArray("b\x02", 2);
    QTest::newRow("huge array count") << QByteArray("a\xff\xff\xff\x7f", 5);
    QTest::newRow("dictionary key not a string") << QByteArray("m\x01\0\0\0b\x01b\x01", 9);
    QTest::newRow("truncated number") << QByteArray("i\x01\x02", 3);
    QByteArray deep;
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
    QVERIFY(KcCalTransform(viaOsdi.data(), count, kKcCalStandardOSDI, kKcCalStandardKcGA, 0, viaOsdi.data()));
    QVERIFY(KcCalTransform(in.data(), count, kKcCalStandardKcDI, kKcCalStandardKcGA, 0, direct.data()));
    QVERIFY(KcCalTransform(direct.data(), count, kKcCalStandardKcGA, kKcCalStandardKcDI, 0, back.data()));
    for (int i = 0; i < count; ++i) {
        QVERIFY(std::fabs(viaOsdi[i] - direct[i]) < 1e-12);
        QVERIFY(std::fabs(back[i] - in[i]) < 1e-12);
        // A correction of tenths of a percent, never a different colour.
        QVERIFY(std::fabs(direct[i] / in[i] - 1) < 0.01);
    }
    QVERIFY(direct[0] != in[0]);
}

void TestCorvaneValues::calibrationStandardRejects_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::newRow("no values") << 0 << 0 << 2;
    QTest::newRow("unknown source") << 36 << -1 << 2;
    QTest::newRow("unknown target") << 36 << 0 << 3;
}

void TestCorvaneValues::calibrationStandardRejects()
{
    QFETCH(int, count);
    QFETCH(int, source);
    QFETCH(int, target);
    std::vector<double> in(36, 0.5), out(36, -1);
    QCOMPARE(KcCalTransform(in.data(), count, source, target, 0, out.data()), 0);
    QCOMPARE(out[0], -1.0);
    QCOMPARE(KcCalTransform(nullptr, 36, 0, 2, 0, out.data()), 0);
}

QTEST_APPLESS_MAIN(TestCorvaneValues)
#include "tst_corvane_values.moc"
