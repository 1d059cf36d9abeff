// The printer finder: a snapshot of the system's queues, answered through the C interface.
#include "KcPrinterFinder.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "os/PrinterList.h"

#include <QtTest>

namespace {

// Checks the printer finder against made-up queues. Each test injects a list into os::PrinterList
// and only then creates a finder, because the finder answers from the queues it saw at creation.
// Queries go by index or by queue name, and each reports through the same status variable, so a
// status has to be compared before the next call overwrites it. Returned strings pass through
// textOf, which releases them, while the names and finders a test creates are released by the test
// itself.
os::PrinterList::Printer queue(const QString& name, const QString& driver, const QString& host)
{
    os::PrinterList::Printer printer;
    printer.printerName = name;
    printer.driverName = driver;
    printer.host = host;
    printer.isCMYK = true;
    return printer;
}

// Takes over the caller's reference: the text is copied into a QString before the release, so the
// argument must not be used afterwards. A null reference gives a null QString, which compares
// equal to an empty one.
QString textOf(KcUniStringRef string)
{
    const QString text = string ? QString::fromWCharArray(KcUniStringToWide(string)) : QString();
    KcUniStringRelease(string);
    return text;
}

} // namespace

class TestQuarzelPrinters : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and data row, failed ones too, so no injected
    // list reaches the next.
    void cleanup() { os::PrinterList::clearInjectedPrinters(); }
    void theFinderKeepsItsSnapshot();
    void hostsAndAddresses_data();
    void hostsAndAddresses();
    void refusals();
};

void TestQuarzelPrinters::theFinderKeepsItsSnapshot()
{
    os::PrinterList::injectPrinters({queue(QStringLiteral("Proof"), QStringLiteral("Proof PS"), QString())});
    // Starts at -1 so that the 0 below proves the call wrote it.
    int status = -1;
    KcPrinterFinderRef finder = KcPrinterFinderObjectCreate(&status);
    QCOMPARE(status, 0);
    // Empties the list while the finder lives; it must still count 1, and only the finder created
    // later sees 0.
    os::PrinterList::injectPrinters({});
    QCOMPARE(KcPrinterFinderGetPrinterCount(finder, &status), 1);
    QCOMPARE(textOf(KcPrinterFinderGetPrinterName(finder, 0, &status)), QStringLiteral("Proof"));
    KcUniStringRef name = KcUniStringCreateFromUtf8("Proof");
    QCOMPARE(textOf(KcPrinterFinderGetDriverName(finder, name, &status)), QStringLiteral("Proof PS"));
    QCOMPARE(KcPrinterFinderIsCMYKPrinter(finder, name, &status), 1);
    // A driver name ending in "PS" does not by itself make the queue PostScript.
    QCOMPARE(KcPrinterFinderIsPostScriptPrinter(finder, name, &status), 0);
    QCOMPARE(status, 0);
    KcUniStringRelease(name);
    KcPrinterFinderObjectRelease(finder);
    finder = KcPrinterFinderObjectCreate(&status);
    QCOMPARE(KcPrinterFinderGetPrinterCount(finder, &status), 0);
    KcPrinterFinderObjectRelease(finder);
}

void TestQuarzelPrinters::hostsAndAddresses_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("hostStatus");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("addressStatus");
    QTest::newRow("named host") << QStringLiteral("q700.local") << 0 << QString() << int(PR_NOT_PRESENT);
    QTest::newRow("IPv4") << QStringLiteral("10.0.0.7") << 0 << QStringLiteral("10.0.0.7") << 0;
    // The host keeps its brackets; the address comes without them.
    QTest::newRow("IPv6") << QStringLiteral("[fe80::1]") << 0 << QStringLiteral("fe80::1") << 0;
    QTest::newRow("local queue") << QString() << int(PR_NOT_PRESENT) << QString() << int(PR_NOT_PRESENT);
}

void TestQuarzelPrinters::hostsAndAddresses()
{
    QFETCH(QString, host);
    QFETCH(int, hostStatus);
    QFETCH(QString, address);
    QFETCH(int, addressStatus);
    os::PrinterList::injectPrinters({queue(QStringLiteral("Hall"), QStringLiteral("Quillon Q700"), host)});
    int status = 0;
    KcPrinterFinderRef finder = KcPrinterFinderObjectCreate(&status);
    KcUniStringRef name = KcUniStringCreateFromUtf8("Hall");
    const QString hostText = textOf(KcPrinterFinderGetHostName(finder, name, &status));
    QCOMPARE(status, hostStatus);
    if (hostStatus == 0)
        QCOMPARE(hostText, host);
    QCOMPARE(textOf(KcPrinterFinderGetIPAddress(finder, name, &status)), address);
    QCOMPARE(status, addressStatus);
    KcUniStringRelease(name);
    KcPrinterFinderObjectRelease(finder);
}

void TestQuarzelPrinters::refusals()
{
    os::PrinterList::injectPrinters({queue(QStringLiteral("Bare"), QString(), QString())});
    int status = 0;
    KcPrinterFinderRef finder = KcPrinterFinderObjectCreate(&status);
    KcUniStringRef bare = KcUniStringCreateFromUtf8("Bare");
    // Differs from "Bare" only in case, so the lookup must be case-sensitive.
    KcUniStringRef unknown = KcUniStringCreateFromUtf8("bare");
    QVERIFY(!KcPrinterFinderGetDriverName(finder, bare, &status));
    QCOMPARE(status, int(PR_NOT_PRESENT));
    KcPrinterFinderIsCMYKPrinter(finder, unknown, &status);
    QCOMPARE(status, int(PR_ID_NOT_FOUND));
    // With one queue, index 1 is the first past the end.
    QVERIFY(!KcPrinterFinderGetPrinterName(finder, 1, &status));
    QCOMPARE(status, int(PR_OUT_OF_RANGE));
    KcPrinterFinderGetPrinterCount(nullptr, &status);
    QCOMPARE(status, int(PR_INVALID_HANDLE));
    KcUniStringRelease(bare);
    KcUniStringRelease(unknown);
    KcPrinterFinderObjectRelease(finder);
}

QTEST_GUILESS_MAIN(TestQuarzelPrinters)
#include "tst_quarzel_printers.moc"
