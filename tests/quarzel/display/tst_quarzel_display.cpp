// The display list over the operating system's simulated displays: names,
// ids, clone mode and the empty list.
#include "KcDisplay.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "os/DisplayList.h"

#include <QtTest>

namespace {

QString textOf(KcUniStringRef s)
{
    KcUniChar* data = KcUniStringCopyCStringData(s);
    const QString result = data ? QString::fromUtf16(data) : QString();
    KcUniCStringRelease(data);
    return result;
}

KcUniStringRef text(const QString& s)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(s.utf16()));
}

os::DisplayRecord record(int id, const QString& output, const QString& model, quint64 crtc)
{
    os::DisplayRecord r;
    r.id = id;
    r.name = output;
    r.model = model;
    r.manufacturer = QStringLiteral("DEL");
    r.productCode = 0xa0b1;
    r.refreshRate = 59.95;
    r.crtc = crtc;
    return r;
}

} // namespace

class TestQuarzelDisplay : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { os::DisplayList::clearSimulatedDisplays(); }
    void listedDisplays_data();
    void listedDisplays();
    void noDisplays();
    void matchingDisplays();
};

void TestQuarzelDisplay::listedDisplays_data()
{
    QTest::addColumn<quint64>("secondCrtc");
    QTest::addColumn<int>("expectedStatus");
    QTest::newRow("two outputs") << quint64(2) << 0;
    QTest::newRow("clone mode") << quint64(1) << int(PR_ERROR_GET_TAG);
}

void TestQuarzelDisplay::listedDisplays()
{
    QFETCH(quint64, secondCrtc);
    QFETCH(int, expectedStatus);
    os::DisplayList::setSimulatedDisplays(
        {record(0, "DP-1", "U2720Q", 1), record(1, "HDMI-1", QString(), secondCrtc)});
    int count = 0;
    int status = -1;
    KcDisplayInfoRef* list = KcGetDisplayList(&count, &status, 1);
    QCOMPARE(status, expectedStatus);
    QVERIFY(list);
    QCOMPARE(count, 2);
    QCOMPARE(textOf(KcDisplayInfoGetDisplayName(list[0], &status)), QStringLiteral("U2720Q"));
    QCOMPARE(textOf(KcDisplayInfoGetDeviceName(list[1], &status)), QStringLiteral("HDMI-1"));
    QCOMPARE(textOf(KcDisplayInfoGetDisplayName(list[1], &status)), QString());
    QCOMPARE(textOf(KcDisplayInfoGetDisplayHardwareId(list[0], &status)), QStringLiteral("A0B1"));
    QCOMPARE(textOf(KcDisplayInfoGetManufacturerId(list[0], &status)), QStringLiteral("DEL"));
    KcUniStringRef serial = KcDisplayInfoGetSerialNumberCopy(list[0], &status);
    QCOMPARE(textOf(serial), QStringLiteral("0"));
    KcUniStringRelease(serial);
    QCOMPARE(KcDisplayInfoGetDisplayId(list[1], &status), 1);
    QCOMPARE(KcDisplayInfoGetFrequency(list[0], &status), 60);
    QCOMPARE(KcDisplayInfoGetIsPrimary(list[0], &status), 1);
    QCOMPARE(KcDisplayInfoGetIsPrimary(list[1], &status), 0);
    QCOMPARE(status, 0);
    KcDisplayInfoListRelease(list, count);
}

void TestQuarzelDisplay::noDisplays()
{
    os::DisplayList::setSimulatedDisplays({});
    int count = -1;
    int status = -1;
    QVERIFY(!KcGetDisplayList(&count, &status, 1));
    QCOMPARE(status, int(PR_NO_DISPLAYS_FOUND));
    QCOMPARE(count, 0);
}

void TestQuarzelDisplay::matchingDisplays()
{
    os::DisplayList::setSimulatedDisplays({record(0, "DP-1", "U2720Q", 1), record(1, "HDMI-1", "P2419H", 2)});
    KcUniStringRef first = text("U2720Q");
    KcUniStringRef second = text("HDMI-1");
    KcUniStringRef gone = text("VGA-1");
    int status = -1;
    KcDisplayProfileRef matched = KcDisplayProfileMatchDisplaysCreate(first, &second, 1, second, &status);
    QCOMPARE(status, 0);
    QVERIFY(matched);
    KcDisplayProfileRelease(matched);
    QVERIFY(!KcDisplayProfileMatchDisplaysCreate(first, nullptr, 0, gone, &status));
    QCOMPARE(status, int(PR_DISPLAY_NAME_ERROR));
    KcUniStringRelease(first);
    KcUniStringRelease(second);
    KcUniStringRelease(gone);
}

QTEST_GUILESS_MAIN(TestQuarzelDisplay)
#include "tst_quarzel_display.moc"
