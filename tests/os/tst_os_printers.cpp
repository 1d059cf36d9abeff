/*
 * Checks how printers are described from PPD text and device addresses, and what a print job
 * reports when its submit program fails. PPD samples go through fromPpd() directly and then, as
 * files in a temporary folder, through describe(), which returns one record for each queue asked
 * for. Device-list output is parsed into addresses, from which hostOfDevice() takes the host. The
 * last test puts a shell script in place of the submit program, so that refusal, time-out and
 * crash can each be brought about at will.
 */
#include "os/PrinterList.h"
#include "os/RawPrintJob.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sets both flags: the default colour model is CMYK, and there is a PostScript version with no
// filter line to say that the queue converts its data.
const QByteArray cmykPostScriptPpd = R"(*PPD-Adobe: "4.3"
*% Colour laser with a CMYK default
*NickName: "Colour Laser PS"
*ModelName: "Colour Laser"
*LanguageLevel: "3"
*PSVersion: "(3010.000) 0"
*ColorDevice: True
*DefaultColorModel: CMYK
*ColorModel Gray/Grayscale: "<</ProcessColorModel /DeviceGray>>setpagedevice"
*ColorModel CMYK/Colour: "<</ProcessColorModel /DeviceCMYK>>setpagedevice"
)";

// The CMYK choice is offered while RGB is the default.
const QByteArray rgbDefaultWithCmykChoicePpd = R"(*PPD-Adobe: "4.3"
*ModelName: "Photo Inkjet"
*ColorDevice: True
*DefaultColorModel: RGB
*ColorModel RGB/Colour: ""
*ColorModel CMYK/Four inks: ""
*cupsFilter2: "application/vnd.cups-raster application/vnd.photo-raster 0 rastertophoto"
)";

// Has the same PSVersion line as the laser above, yet must not count as PostScript, because its
// filter line sends the data through a program first.
const QByteArray rgbRasterPpd = R"(*PPD-Adobe: "4.3"
*NickName: "Office Inkjet"
*PSVersion: "(3010.000) 0"
*ColorDevice: True
*DefaultColorModel: RGB
*ColorModel RGB/Colour: ""
*ColorModel Gray/Grey: ""
*cupsFilter: "application/vnd.cups-postscript 100 foomatic-rip"
)";

// A CMYK choice on a device that declares itself monochrome does not make it a CMYK printer.
const QByteArray monochromeWithCmykNamePpd = R"(*PPD-Adobe: "4.3"
*ColorDevice: False
*DefaultColorModel: Gray
*ColorModel CMYK/Never used: ""
*cupsFilter: "application/vnd.cups-postscript 0 -"
)";

// Gives neither a colour model nor a device version. CMYK has to come from the default colour
// space, and PostScript from the type that the cupsFilter2 line produces.
const QByteArray postScriptThroughFilter2Ppd = R"(*PPD-Adobe: "4.3"
*DefaultColorSpace: CMYK
*cupsFilter2: "application/pdf application/postscript 50 pdftops"
)";

} // namespace

class TestOsPrinters : public QObject
{
    Q_OBJECT

private slots:
    void ppdGivesTheFlags_data();
    void ppdGivesTheFlags();
    void queuesAreDescribedFromTheirFiles();
    void missingOrEmptyFolderGivesPlainRecords_data();
    void missingOrEmptyFolderGivesPlainRecords();
    void deviceListNamesTheHosts();
    void networkDevicesHaveHosts_data();
    void networkDevicesHaveHosts();
    void submitFailureKeepsOnlyTheOutputTail_data();
    void submitFailureKeepsOnlyTheOutputTail();
};

void TestOsPrinters::ppdGivesTheFlags_data()
{
    QTest::addColumn<QByteArray>("ppd");
    QTest::addColumn<bool>("cmyk");
    QTest::addColumn<bool>("postScript");
    QTest::addColumn<QString>("driver");
    // The sample has both names, and NickName wins over ModelName. The next row has no NickName,
    // so its ModelName is used.
    QTest::newRow("cmyk default, PostScript") << cmykPostScriptPpd << true << true << "Colour Laser PS";
    QTest::newRow("cmyk choice, raster") << rgbDefaultWithCmykChoicePpd << true << false << "Photo Inkjet";
    QTest::newRow("rgb, filtered PostScript") << rgbRasterPpd << false << false << "Office Inkjet";
    // A "-" in place of the filter program means that the PostScript passes through unfiltered, so
    // this row differs from the one above in its flag. With neither name in the text, the driver
    // name stays empty.
    QTest::newRow("monochrome, PostScript passthrough") << monochromeWithCmykNamePpd << false << true << "";
    QTest::newRow("cmyk space, PostScript filter2") << postScriptThroughFilter2Ppd << true << true << "";
    // The replacement works on a copy, so the shared sample keeps its plain line ends for the
    // other rows.
    QTest::newRow("CRLF line ends") << QByteArray(cmykPostScriptPpd).replace("\n", "\r\n") << true << true
                                    << "Colour Laser PS";
    QTest::newRow("empty") << QByteArray() << false << false << "";
    // The text begins with a zero byte, so its length is taken from the array, less the closing
    // zero; a length found by searching for a zero would be 0.
    static const char garbage[] = "\x00\xff garbage: \"\n*:\n*";
    QTest::newRow("not a PPD") << QByteArray(garbage, int(sizeof(garbage)) - 1) << false << false << "";
}

void TestOsPrinters::ppdGivesTheFlags()
{
    QFETCH(QByteArray, ppd);
    const os::PrinterList::Printer printer = os::PrinterList::fromPpd(QStringLiteral("Queue"), ppd);
    QCOMPARE(printer.printerName, QStringLiteral("Queue"));
    // QTEST compares with the column of that name in the current row, which is why the expected
    // values are not fetched above.
    QTEST(printer.isCMYK, "cmyk");
    QTEST(printer.isPostScript, "postScript");
    QTEST(printer.driverName, "driver");
}

void TestOsPrinters::queuesAreDescribedFromTheirFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The file is closed, and so flushed, when the lambda returns, before the list reads the
    // folder.
    const auto write = [&folder](const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("Laser.ppd"), cmykPostScriptPpd);
    write(QStringLiteral("Inkjet.ppd"), rgbRasterPpd);
    // A queue name must not reach a file outside the folder.
    write(QStringLiteral("..ppd"), cmykPostScriptPpd);

    const os::PrinterList list(folder.path(), QString());
    // The records come back in the order of the names. The name "." would lead to "..ppd", which
    // does exist and describes a CMYK printer, so a plain record for it shows that the name itself
    // was turned down and not merely that no file was found.
    const QVector<os::PrinterList::Printer> printers = list.describe(
        {QStringLiteral("Inkjet"), QStringLiteral("Laser"), QStringLiteral("Missing"), QStringLiteral(".")});
    QCOMPARE(printers.size(), 4);
    QCOMPARE(printers.at(0).printerName, QStringLiteral("Inkjet"));
    QVERIFY(!printers.at(0).isCMYK);
    QCOMPARE(printers.at(1).printerName, QStringLiteral("Laser"));
    QVERIFY(printers.at(1).isCMYK);
    QVERIFY(printers.at(1).isPostScript);
    // A queue without a PPD file still gets its record, only with the flags off.
    QVERIFY(!printers.at(2).isCMYK);
    QVERIFY(!printers.at(3).isCMYK);
    QVERIFY(list.describeOne(QStringLiteral("Laser")).isCMYK);
}

void TestOsPrinters::missingOrEmptyFolderGivesPlainRecords_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("empty folder") << true;
    QTest::newRow("missing folder") << false;
}

void TestOsPrinters::missingOrEmptyFolderGivesPlainRecords()
{
    QFETCH(bool, folderExists);
    QTemporaryDir root;
    const QString folder = folderExists ? root.path() : root.filePath(QStringLiteral("absent"));
    // A device-list program that cannot start leaves the hosts empty.
    const os::PrinterList list(folder, root.filePath(QStringLiteral("no-such-program")));
    const QVector<os::PrinterList::Printer> printers = list.describe({QStringLiteral("Office")});
    QCOMPARE(printers.size(), 1);
    QCOMPARE(printers.at(0).printerName, QStringLiteral("Office"));
    QVERIFY(!printers.at(0).isCMYK);
    QVERIFY(!printers.at(0).isPostScript);
    QVERIFY(printers.at(0).host.isEmpty());
    // No names give no records, whatever the folder holds.
    QVERIFY(list.describe({}).isEmpty());
}

void TestOsPrinters::deviceListNamesTheHosts()
{
    // Three of the four lines name a device; the warning has another form and must be passed over.
    // Colons inside an address, as before a port, must not cut it short.
    const QByteArray output = "device for Office: ipp://printer.example.org:631/ipp/print\n"
                              "device for Desk_Jet: usb://Maker/Model?serial=1\n"
                              "lpstat: some warning\n"
                              "device for Shop: socket://10.1.2.3:9100\n";
    const QHash<QString, QString> addresses = os::PrinterList::parseDeviceList(output);
    QCOMPARE(addresses.size(), 3);
    QCOMPARE(addresses.value(QStringLiteral("Office")),
             QStringLiteral("ipp://printer.example.org:631/ipp/print"));
    QCOMPARE(addresses.value(QStringLiteral("Shop")), QStringLiteral("socket://10.1.2.3:9100"));
    QCOMPARE(os::PrinterList::hostOfDevice(addresses.value(QStringLiteral("Shop"))),
             QStringLiteral("10.1.2.3"));
}

void TestOsPrinters::networkDevicesHaveHosts_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("host");
    QTest::newRow("ipp") << "ipp://printer.example.org:631/ipp/print"
                         << "printer.example.org";
    QTest::newRow("lpd") << "lpd://192.168.0.7/queue"
                         << "192.168.0.7";
    // The brackets belong to the way an IPv6 address is written in a URI and are not part of the
    // host.
    QTest::newRow("ipv6") << "ipps://[fe80::1]/ipp/print"
                          << "fe80::1";
    // "Maker" stands where a URI has its host, but a USB device is not on the network, so the
    // result must be empty.
    QTest::newRow("usb") << "usb://Maker/Model?serial=1"
                         << "";
    QTest::newRow("file") << "file:///dev/null"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
    // The space makes the address invalid, and no part of it may be passed off as a host.
    QTest::newRow("bad") << "socket://bad host:9100"
                         << "";
}

void TestOsPrinters::networkDevicesHaveHosts()
{
    QFETCH(QString, uri);
    QTEST(os::PrinterList::hostOfDevice(uri), "host");
}

void TestOsPrinters::submitFailureKeepsOnlyTheOutputTail_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("lastLine");
    // A program that ends is given a minute, so that a busy machine cannot turn its failure into a
    // time-out; only the program that never ends meets the short limit.
    const int ample = 60000;
    // A megabyte of error output, many times the pipe and the kept tail, before the last line: only its
    // end reaches the message.
    QTest::newRow("long complaint") << QByteArray("head -c 1048576 /dev/zero | tr '\\0' x >&2\n"
                                                  "echo 'queue refused the job' >&2\nexit 3\n")
                                    << ample << "did not take the job (exit code 3)"
                                    << "queue refused the job";
    // exec puts sleep in the shell's own process, so stopping the program stops the sleep as well
    // and leaves no child holding the error pipe open. The limit of 1500 ms must appear in the
    // message as 1.5 s.
    QTest::newRow("never ends") << QByteArray("echo 'waiting for the queue' >&2\nexec sleep 1000\n") << 1500
                                << "did not finish within 1.5 s"
                                << "waiting for the queue";
    // The script kills its own shell with a signal that cannot be caught, so it ends without an
    // exit code of its own.
    QTest::newRow("killed") << QByteArray("echo 'about to die' >&2\nkill -9 $$\n") << ample << "crashed"
                            << "about to die";
}

// A submit program that fails is named with what failed (refused, timed out, crashed) and only the last
// few kilobytes of what it wrote, however much that was.
void TestOsPrinters::submitFailureKeepsOnlyTheOutputTail()
{
    QFETCH(QByteArray, script);
    QFETCH(int, limitMs);
    QFETCH(QString, says);
    QFETCH(QString, lastLine);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = folder.filePath("lp");
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + script);
    // The script must be closed before it is run: its text has to be flushed, and Linux refuses to
    // execute a file that is open for writing.
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    os::RawPrintJob job(QStringLiteral("Proof"),
                        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    job.setSubmitProgram(program);
    job.setSubmitTimeout(limitMs);
    QVERIFY(job.startDocument(QStringLiteral("Chart")));
    // A job without a page fails for that reason alone, so one is started to make sure that the
    // submit program is reached.
    QVERIFY(job.startPage());
    QVERIFY(!job.endDocument());
    const QString error = job.errorString();
    QVERIFY2(error.contains(says), qPrintable(error));
    // "Process crashed" is QProcess's own text, which it also sets when a program is killed for
    // running too long. Only the row that really crashes may show it.
    QVERIFY2(!error.contains("Process crashed") || says == "crashed", qPrintable(error));
    // The first script writes over a million bytes, so a message below 8192 shows that the output
    // was cut.
    QVERIFY2(error.size() < 8192, qPrintable(error.left(200)));
    // echo ends its line with a newline, so this also requires the end of the output to be
    // trimmed.
    QVERIFY2(error.endsWith(lastLine), qPrintable(error.right(200)));
}

QTEST_GUILESS_MAIN(TestOsPrinters)
#include "tst_os_printers.moc"
