// Chart printing: CMYK pages as a complete raw PostScript job (kept in spool-only mode, or handed
// to a stand-in of the CUPS client), RGB pages through the toolkit's printer into a PDF file.
// Ghostscript renders the jobs where the test reads back what a printer would put on paper.
#include "TiffFixture.h"

#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "os/PrintDialogs.h"
#include "os/PrintWatch.h"
#include "os/PrinterList.h"
#include "os/RawPrintJob.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/printing/CPrintCMYKImage.h"
#include "printer/printing/CTiffImage.h"
#include "printer/printing/PrintPageFiles.h"
#include "printer/printing/TestChartPrint.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"
#include "support/FixedChartEnvironment.h"
#include "support/TemporaryHome.h"

#include <QImage>
#include <QInputDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <tiffio.h>

#include <cstring>

namespace {

// The same number goes to the chart record and to the patch generator in the Ghostscript test, so
// that both work on one chart type.
constexpr int kCmykVariable = 14;

// Builds a printer entry for the injected list or for a held queue. isCMYK is set whatever the
// caller wants, so a queue that is to count as RGB needs the flag cleared afterwards, as
// addHeldQueues() does.
os::PrinterList::Printer queue(const QString& name, bool postScript)
{
    os::PrinterList::Printer printer;
    printer.printerName = name;
    printer.driverName = QStringLiteral("Generic PostScript");
    printer.isCMYK = true;
    printer.isPostScript = postScript;
    return printer;
}

// An empty array stands both for an empty file and for one that cannot be opened. A check for
// expected contents therefore also fails when the file was never written.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empty when no gs is found on the search path; the tests that render skip themselves on that.
QString ghostscript()
{
    return QStandardPaths::findExecutable(QStringLiteral("gs"));
}

// The batch switches make Ghostscript exit after the last page instead of waiting for a key.
// Success needs a finish within 60 seconds, a normal exit and exit code 0, so a crash or a
// rejected job counts as failure just like a timeout.
bool runGhostscript(const QStringList& arguments)
{
    QProcess gs;
    gs.start(ghostscript(), QStringList{QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"),
                                        QStringLiteral("-dBATCH"), QStringLiteral("-dSAFER")} +
                                arguments);
    return gs.waitForFinished(60000) && gs.exitStatus() == QProcess::NormalExit && gs.exitCode() == 0;
}

// A CMYK TIFF as rows of bytes.
struct CmykRaster
{
    int width = 0;
    int height = 0;
    // Rows lie one after the other without padding, four bytes to a pixel, which is what at()
    // relies on.
    QByteArray pixels;
    // Gives the four ink bytes of a pixel. In a raster 25 wide, (3, 2) starts at byte (2 * 25 + 3)
    // * 4 = 212. The coordinates are not checked, so the caller has to stay inside the raster.
    const unsigned char* at(int x, int y) const
    {
        return reinterpret_cast<const unsigned char*>(pixels.constData()) + (size_t(y) * width + x) * 4;
    }
};

// Reads a whole page into memory. A file that does not open gives a raster of 0 x 0, which is why
// the caller checks the widths before it uses any pixel.
CmykRaster readCmyk(const QString& path)
{
    CmykRaster raster;
    TIFF* tiff = TIFFOpen(path.toUtf8().constData(), "r");
    if (!tiff)
        return raster;
    uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    raster.width = int(width);
    raster.height = int(height);
    // The buffer has room for exactly four bytes per pixel, and each scanline is decoded straight
    // into its row. This holds for stripped pages with four interleaved 8-bit samples; wider
    // samples would write past the row.
    raster.pixels.resize(int(width * height * 4));
    for (uint32_t y = 0; y < height; ++y)
        TIFFReadScanline(tiff, raster.pixels.data() + size_t(y) * width * 4, y, 0);
    TIFFClose(tiff);
    return raster;
}

// Tells whether the square of 2 * radius + 1 pixels around a point has a single colour. Radius 4
// looks at 9 x 9 pixels.
bool uniformAround(const CmykRaster& raster, int x, int y, int radius)
{
    // The whole square has to lie inside the raster, since at() does not check. With width 100 and
    // radius 4, x may run from 4 to 95.
    if (x < radius || y < radius || x + radius >= raster.width || y + radius >= raster.height)
        return false;
    const unsigned char* centre = raster.at(x, y);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (std::memcmp(raster.at(x + dx, y + dy), centre, 4) != 0)
                return false;
    return true;
}

// The non-white part of a rendered RGB page.
QRect inkedArea(const QImage& page)
{
    // Starts as a null rectangle, which uniting with a first pixel replaces. A page without ink,
    // or an image that did not load, thus gives an area of width and height 0.
    QRect area;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            // One channel below 200 is enough to count as ink. A patch of (200, 0, 0) is found
            // through its green and blue, while the faint greys of smoothed edges are left out.
            if (qRed(pixel) < 200 || qGreen(pixel) < 200 || qBlue(pixel) < 200)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}

// The user at the offer of held queues picks the planned entry (cancels for none), and turns away any
// other dialog, the system's print dialog among them.
class OfferAnswerer : public QObject
{
public:
    // A modal dialog blocks the test inside print(), but its own event loop still runs timers. The
    // answerer therefore polls for the active modal window every 50 ms and answers from within
    // that loop.
    OfferAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // This cast has to come first: QInputDialog is itself a QDialog and would otherwise be
            // turned away with the others.
            if (auto* offer = qobject_cast<QInputDialog*>(modal)) {
                // The entries are appended one by one to a flat list, so a second offer would make
                // the list longer and fail a comparison with the entries of one.
                offers << offer->comboBoxItems();
                // The text has to be set before accept() closes the dialog, because it is the
                // answer the dialog hands back.
                offer->setTextValue(choice);
                choice.isEmpty() ? offer->reject() : offer->accept();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                // Keeps the class name, so that a test can tell the system's QPrintDialog from an
                // unexpected dialog.
                others << QLatin1String(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        m_timer.start(50);
    }
    // Read when a dialog is answered, not at construction, so a test can change it between two
    // print() calls.
    QString choice;
    QStringList offers;
    QStringList others;

private:
    QTimer m_timer;
};

// Counts the CMYK pages' records as they are sent.
class RecordCounter : public CPrintCMYKImage
{
public:
    // Notes the record and then passes it on, so the spool file is still written and can be
    // compared with the counted records.
    bool sendChunk(int escape, const QByteArray& record) override
    {
        records.append(record);
        return CPrintCMYKImage::sendChunk(escape, record);
    }
    QList<QByteArray> records;
};

} // namespace

// Qt Test runs the private slots as tests in the order they are declared. It calls initTestCase()
// once, and init() and cleanup() around each test and each data row. A slot ending in _data
// supplies the rows for the test of the same name.
class TestChartPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void spoolOnlyKeepsTheCompleteJob_data();
    void spoolOnlyKeepsTheCompleteJob();
    void pagesGoOutInRecordsOfAtMost4096Bytes();
    void aQueueGetsTheJobRawThroughArguments();
    void aQueueWithoutPostScriptIsRefused();
    void aHangingSubmitKeepsTheWindowLiveAndCanBeStopped();
    void aHeldQueueTakesBothChartsWithoutTheSystem();
    void aChartWithoutPrinterIsOfferedTheHeldQueues_data();
    void aChartWithoutPrinterIsOfferedTheHeldQueues();
    void aHeldQueueIsChosenForOneJob();
    void cancelledOrUnprintableChartsPrintNothing();
    void aRefusedPageLeavesNoJob_data();
    void aRefusedPageLeavesNoJob();
    void ghostscriptPrintsEveryPatchAsItsInks();
    void rgbPagesPrintAtTheirPhysicalSizeCentred();
    void rgbPageRangesAndBadPages();
    void pageSetupKeepsTheChoicesPerRoute();

private:
    // Names a file in the folder of the running test. Since init() makes a new folder each time,
    // fixed names such as job.ps cannot pick up a result of an earlier test.
    QString path(const QString& name) const { return m_folder->filePath(name); }
    QString writeRgbPage(const QString& name, int width, int height, QColor colour, int dpi);
    void acceptPrintDialog(const std::function<void(QPrinter&)>& fill = {});
    // The queues the program holds of both kinds, as the simulated world holds them.
    static void addHeldQueues();
    static void removeHeldQueues();

    // Other tests print at the same time: the private print folders are counted in a temporary
    // folder of this test's own.
    QTemporaryDir m_temp;
    TemporaryHome m_home;
    FixedChartEnvironment m_environment;
    QScopedPointer<QTemporaryDir> m_folder;
    // Dialogs answered since init(). It counts just those that reach an answerer which increments
    // it, such as the one of acceptPrintDialog().
    int m_dialogs = 0;
};

void TestChartPrinting::initTestCase()
{
    QVERIFY(m_temp.isValid());
    // Has to come before init() makes the first folder: Qt takes its temporary path from TMPDIR,
    // so the test's own folders and QDir::temp() then lie within m_temp too.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    // Hands over the address of a member, which lives as long as the test object and so covers the
    // whole run.
    ChartEnvironment::setCurrent(&m_environment);
    // The tests name these two queues: "Proof" takes PostScript, "Office" does not and serves for
    // the refusal.
    os::PrinterList::injectPrinters(
        {queue(QStringLiteral("Proof"), true), queue(QStringLiteral("Office"), false)});
}

void TestChartPrinting::init()
{
    // Replacing the pointer deletes the previous QTemporaryDir, and with it the folder and files
    // of the test before.
    m_folder.reset(new QTemporaryDir);
    QVERIFY(m_folder->isValid());
    m_dialogs = 0;
}

void TestChartPrinting::cleanup()
{
    // Answerers capture this or locals of a test. Left in place, one would answer the dialogs of
    // the next test, or use variables that are gone.
    os::PrintDialogs::setAnswerer({});
}

// Installs an answerer that counts the dialog, lets fill set up the printer as a user would, and
// accepts. The function is copied into the lambda because the answerer outlives this call; without
// a fill the printer stays as it was offered.
void TestChartPrinting::acceptPrintDialog(const std::function<void(QPrinter&)>& fill)
{
    os::PrintDialogs::setAnswerer([this, fill](os::PrintDialogs::Kind, QPrinter& printer) {
        ++m_dialogs;
        if (fill)
            fill(printer);
        return true;
    });
}

// Writes a page of one colour and returns its path, or an empty string when the image could not be
// saved, so callers can test for that.
QString TestChartPrinting::writeRgbPage(const QString& name, int width, int height, QColor colour, int dpi)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // Qt stores resolution in dots per metre: 300 dpi is 300 / 0.0254 = 11811.02, rounded to
    // 11811. The printed size follows from this value, so it must be set before saving.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    const QString file = path(name);
    return image.save(file, "TIFF") ? file : QString();
}

void TestChartPrinting::spoolOnlyKeepsTheCompleteJob_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("preamble");
    // The shape of the page decides the preamble: 25 x 2 pixels is turned, 2 x 25 stays upright.
    QTest::newRow("wider than tall") << 25 << 2 << QByteArray("preamble_rotated.ps");
    QTest::newRow("taller than wide") << 2 << 25 << QByteArray("preamble_upright.ps");
}

void TestChartPrinting::spoolOnlyKeepsTheCompleteJob()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QByteArray, preamble);
    TiffFixture tiff;
    tiff.width = width;
    tiff.height = height;
    QVERIFY(tiff.write(path(QStringLiteral("page.tif"))));
    // A4 is what gives the page size of 595 x 842 points expected in the setup section of the job
    // below.
    acceptPrintDialog([](QPrinter& printer) { printer.setPageSize(QPageSize(QPageSize::A4)); });
    os::RecordingMessageBoxAnswerer boxes;
    // Counted before printing, so that the comparison at the end shows whether print() left a
    // private folder behind.
    const int foldersBefore = QDir::temp().entryList({QStringLiteral("Nqps-*")}, QDir::Dirs).size();

    TestChartPrint print;
    // The true keeps the job in the file instead of submitting it; the queue test passes false to
    // have both.
    print.cmykImage()->setSpoolCopy(path(QStringLiteral("job.ps")), true);
    print.print({path(QStringLiteral("page.tif"))}, 1, false, QStringLiteral("Proof"));

    QCOMPARE(m_dialogs, 1);
    QVERIFY(boxes.requests().isEmpty());
    const QByteArray job = readAll(path(QStringLiteral("job.ps")));
    // The fixed header lines are checked one by one, and the page below as one unbroken run of
    // bytes from its %%Page comment to the trailer.
    QVERIFY(job.startsWith("%!PS-Adobe-3.0\n%%Title: Color Patches Chart\n"));
    QVERIFY(job.contains("%%LanguageLevel: 2\n"));
    QVERIFY(job.contains("%%BeginSetup\n<< /PageSize [595 842] >> setpagedevice\n%%EndSetup\n"));
    const QByteArray pageStart = "%%Page: 1 1\n/TintorraPageState save def\n";
    // The size texts are inches with five decimals at 300 dpi: 25 pixels give 0.08333 and 2 pixels
    // give 0.00667.
    const QByteArray page =
        expectedPostScriptPage(tiff, preamble.constData(), QByteArray::number(width / 300.0, 'f', 5),
                               QByteArray::number(height / 300.0, 'f', 5));
    QVERIFY(job.contains(pageStart + page +
                         "\nTintorraPageState restore\nshowpage\n%%Trailer\n%%Pages: 1\n%%EOF\n"));
    QVERIFY(job.endsWith("%%EOF\n"));
    // The page file is gone with its private folder.
    QVERIFY(print.cmykImage()->postScriptFile().isEmpty());
    QCOMPARE(QDir::temp().entryList({QStringLiteral("Nqps-*")}, QDir::Dirs).size(), foldersBefore);
}

void TestChartPrinting::pagesGoOutInRecordsOfAtMost4096Bytes()
{
    QByteArray text(10000, ' ');
    // The alphabet repeats every 26 bytes, which does not divide 4096. The second record starts
    // with 'O' and the third with 'C', so swapped, lost or doubled pieces change the text.
    for (int i = 0; i < text.size(); ++i)
        text[i] = char('A' + i % 26);
    QFile file(path(QStringLiteral("page.ps")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    // Drives the job without a dialog or a TIFF page: the PostScript file is named directly, so
    // the record sizes depend on nothing but the text above.
    RecordCounter job;
    job.setSpoolCopy(path(QStringLiteral("job.ps")), true);
    job.setPostScriptFile(file.fileName());
    job.setPrologue("%prologue\n", -1);
    QVERIFY(job.startDocument());
    QVERIFY(job.printPage());
    QVERIFY(job.endDocument(false));

    // One record for the prologue and three for the 10000 bytes of the page: 4096 + 4096 + 1808.
    QCOMPARE(job.records.size(), 4);
    QList<int> counts;
    // Each record starts with its length in two bytes, low byte first: 1808 arrives as 0x10 0x07,
    // which is 16 + 7 * 256. The casts to quint8 keep bytes from 0x80 up from turning negative.
    for (const QByteArray& record : job.records)
        counts.append(quint8(record.at(0)) | quint8(record.at(1)) << 8);
    QCOMPARE(counts, (QList<int>{10, 4096, 4096, 1808}));
    // The two length bytes are not counted in the length itself, hence the + 2.
    for (const QByteArray& record : job.records)
        QCOMPARE(record.size(), counts.at(job.records.indexOf(record)) + 2);
    // The file the caller named is its own: it stays.
    QVERIFY(QFile::exists(file.fileName()));
    // The prologue, the text and the closing line follow each other directly, which also shows
    // that the length bytes do not get into the job.
    QVERIFY(readAll(path(QStringLiteral("job.ps")))
                .contains("%prologue\n" + text + "\nTintorraPageState restore\n"));
}

void TestChartPrinting::aQueueGetsTheJobRawThroughArguments()
{
    TiffFixture tiff;
    QVERIFY(tiff.write(path(QStringLiteral("page.tif"))));
    // Stands in for the CUPS client: keeps its arguments and the job it was given.
    const QString client = path(QStringLiteral("lp"));
    QFile script(client);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes next to itself, into the folder of the test. The sixth argument is the job
    // file, after -d, the queue, -o, raw and --; a change of the argument order breaks the cp.
    script.write(
        "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\ncp \"$6\" \"$(dirname \"$0\")/"
        "submitted.ps\"\n");
    // Closing writes out the buffered text. The script must be complete and executable before the
    // job starts it.
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    CPrintCMYKImage job;
    // With false the copy is kept beside the real submission, so one run gives both files to
    // compare.
    job.setSpoolCopy(path(QStringLiteral("copy.ps")), false);
    acceptPrintDialog();
    QCOMPARE(job.showPrintDialog(false, QStringLiteral("Proof")), 1);
    // Has to be in place before endDocument(), which is where the finished job goes to the submit
    // program.
    job.device()->setSubmitProgram(client);
    QVERIFY(job.startDocument());
    QVERIFY(job.loadTiffFile(path(QStringLiteral("page.tif"))));
    // Read between loading and printing, because the page file is private to the job and does not
    // outlast it.
    const QByteArray page = readAll(job.postScriptFile());
    QVERIFY(job.printPage());
    QVERIFY(job.endDocument(false));

    // printf ends each argument with a line break; skipping empty parts drops the empty string
    // after the last one.
    const QStringList arguments = QString::fromUtf8(readAll(path(QStringLiteral("arguments"))))
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(arguments.mid(0, 5),
             (QStringList{QStringLiteral("-d"), QStringLiteral("Proof"), QStringLiteral("-o"),
                          QStringLiteral("raw"), QStringLiteral("--")}));
    // Five fixed arguments and exactly one file. The -- ends the options, so a file name that
    // starts with a dash is not taken for one.
    QCOMPARE(arguments.size(), 6);
    // The copy holds exactly the records' data; the job wraps the same bytes.
    QCOMPARE(readAll(path(QStringLiteral("copy.ps"))), page);
    const QByteArray submitted = readAll(path(QStringLiteral("submitted.ps")));
    QVERIFY(submitted.startsWith("%!PS-Adobe-3.0\n"));
    QVERIFY(submitted.contains(page));
    QVERIFY(submitted.endsWith("%%EOF\n"));
    // A queue that does not take the job is a failed document, not a printed one.
    QVERIFY(job.showPrintDialog(false, QStringLiteral("Proof")) == 1);
    // The standard command false ignores its arguments and exits with an error, which makes it a
    // queue that refuses the job.
    job.device()->setSubmitProgram(QStringLiteral("false"));
    QVERIFY(job.startDocument());
    QVERIFY(job.loadTiffFile(path(QStringLiteral("page.tif"))));
    QVERIFY(job.printPage());
    QVERIFY(!job.endDocument(false));
    // A document given up before its end leaves the last whole copy as it was.
    QVERIFY(job.showPrintDialog(false, QStringLiteral("Proof")) == 1);
    QVERIFY(job.startDocument());
    // The true gives the document up. Nothing was printed into it, so a copy written here would
    // differ from the page kept before.
    job.endDocument(true);
    QCOMPARE(readAll(path(QStringLiteral("copy.ps"))), page);

    // Document comments end at the line break, so a break inside a title would turn the rest into
    // PostScript code. Breaks and parentheses are dropped; spaces and quotes stay.
    QCOMPARE(os::RawPrintJob::dscText(QStringLiteral("A (chart)\nfor\r\"x\"")),
             QByteArray("A chartfor\"x\""));
}

// A submit program that hangs (a print server that does not answer) holds neither the window nor the
// user: while it runs the event loop turns, a note says the job is being handed over, and its button
// stops the program and fails the job.
void TestChartPrinting::aHangingSubmitKeepsTheWindowLiveAndCanBeStopped()
{
    TiffFixture tiff;
    QVERIFY(tiff.write(path(QStringLiteral("page.tif"))));
    const QString client = path(QStringLiteral("lp"));
    QFile script(client);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The shell writes its process number and then becomes the sleep through exec, keeping that
    // number. Stopping the started program therefore ends the sleep itself, and the number in the
    // file can be checked afterwards.
    script.write("#!/bin/sh\necho $$ > \"$(dirname \"$0\")/pid\"\nexec sleep 1000\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    CPrintCMYKImage job;
    acceptPrintDialog();
    QCOMPARE(job.showPrintDialog(false, QStringLiteral("Proof")), 1);
    job.device()->setSubmitProgram(client);
    QVERIFY(job.startDocument());
    QVERIFY(job.loadTiffFile(path(QStringLiteral("page.tif"))));
    QVERIFY(job.printPage());

    QString note;
    bool clicked = false;
    QTimer look;
    // endDocument() does not return while the program hangs, so the click has to come from a
    // timer. That the timer fires at all shows that the event loop keeps turning.
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(window);
            auto* button = dialog ? dialog->findChild<QPushButton*>() : nullptr;
            // Waits for the pid file as well as for the visible button. Clicking before the script
            // has written it would leave no process number to check.
            if (!button || !dialog->isVisible() || !QFileInfo::exists(path(QStringLiteral("pid"))))
                continue;
            note = dialog->labelText() + QLatin1Char('|') + button->text();
            // Stopped before the click, so that a later tick cannot click a second time while the
            // job is being stopped.
            look.stop();
            QTest::mouseClick(button, Qt::LeftButton);
            clicked = true;
        }
    });
    look.start(20);
    QVERIFY(!job.endDocument(false));
    // Needed when the button never showed up: the timer must not go on with a job that has already
    // ended.
    look.stop();
    QVERIFY(clicked);
    QCOMPARE(note, QStringLiteral("Handing the job over to the printer…|Stop waiting"));
    QVERIFY2(job.device()->errorString().contains(QStringLiteral("was stopped before it took the job")),
             qPrintable(job.device()->errorString()));
    const QByteArray pid = readAll(path(QStringLiteral("pid"))).trimmed();
    QVERIFY(!pid.isEmpty());
    // Linux keeps an entry in /proc until a process has ended and its parent has collected it, so
    // a missing entry means both have happened.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)));
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Hidden windows are in this list too, so the dialog must really be deleted, not just closed.
    QVERIFY(std::none_of(windows.cbegin(), windows.cend(),
                         [](QWidget* w) { return qobject_cast<QProgressDialog*>(w) != nullptr; }));
}

// The queues the program holds itself are listed after the system's and take a CMYK and an RGB chart
// with no print server: no dialog, no submitting program, and the print watch hears of each job.
void TestChartPrinting::aHeldQueueTakesBothChartsWithoutTheSystem()
{
    // These queues are asked for by name below, so it does not matter here that queue() marks both
    // as CMYK.
    os::PrinterList::addHeldQueue(queue(QStringLiteral("Held CMYK"), true));
    os::PrinterList::addHeldQueue(queue(QStringLiteral("Held RGB"), false));
    QList<os::PrintWatch::Output> heard;
    os::PrintWatch::setListener([&heard](const os::PrintWatch::Output& output) { heard << output; });
    QStringList listed;
    for (const os::PrinterList::Printer& printer : os::PrinterList::systemPrinters())
        listed << printer.printerName;
    QCOMPARE(listed, (QStringList{QStringLiteral("Proof"), QStringLiteral("Office"),
                                  QStringLiteral("Held CMYK"), QStringLiteral("Held RGB")}));
    // Neither print should ask. The answerer is there so that an unexpected dialog is counted
    // instead of blocking the run.
    acceptPrintDialog();
    TiffFixture tiff;
    QVERIFY(tiff.write(path(QStringLiteral("page.tif"))));
    TestChartPrint print;
    auto cmyk = std::make_unique<CPrintCMYKImage>();
    print.setCmykImage(std::move(cmyk));
    os::RecordingMessageBoxAnswerer boxes;
    print.print({path(QStringLiteral("page.tif"))}, 1, false, QStringLiteral("Held CMYK"));
    const QString rgb = writeRgbPage(QStringLiteral("rgb.tif"), 60, 30, QColor(200, 0, 0), 300);
    print.print({rgb}, 0, false, QStringLiteral("Held RGB"));
    // The listener writes to a local list and the held queues are shared by the whole program.
    // Both are taken back before the results are checked, because a failing check leaves the
    // function at once.
    os::PrintWatch::setListener({});
    os::PrinterList::removeHeldQueue(QStringLiteral("Held CMYK"));
    os::PrinterList::removeHeldQueue(QStringLiteral("Held RGB"));

    QCOMPARE(m_dialogs, 0);
    QVERIFY(boxes.requests().isEmpty());
    QCOMPARE(heard.size(), 2);
    QCOMPARE(heard.at(0).printerName, QStringLiteral("Held CMYK"));
    QCOMPARE(heard.at(1).printerName, QStringLiteral("Held RGB"));
    for (const os::PrintWatch::Output& job : heard)
        QCOMPARE(job.pages, 1);
    QVERIFY(!os::PrinterList::isHeldQueue(QStringLiteral("Held CMYK")));
}

void TestChartPrinting::aChartWithoutPrinterIsOfferedTheHeldQueues_data()
{
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("printedOn");
    QTest::addColumn<QStringList>("systemDialogs");
    // The text has to match the last entry of the offer letter for letter, as it is both expected
    // in the list and set as the answer.
    const QString system = QStringLiteral("A printer of the system...");
    const QStringList rgb{QStringLiteral("Held RGB"), system};
    const QStringList cmyk{QStringLiteral("Held CMYK"), system};
    QTest::newRow("RGB chart on the held RGB queue")
        << 0 << QStringLiteral("Held RGB") << rgb << QStringLiteral("Held RGB") << QStringList();
    QTest::newRow("CMYK chart on the held CMYK queue")
        << 1 << QStringLiteral("Held CMYK") << cmyk << QStringLiteral("Held CMYK") << QStringList();
    // The answerer turns the system's dialog away, so this row expects the dialog but no printed
    // job.
    QTest::newRow("the system's printers: its own dialog")
        << 0 << system << rgb << QString() << QStringList{QStringLiteral("QPrintDialog")};
    // An empty choice makes the answerer reject the offer, after which the system's dialog must
    // not open either.
    QTest::newRow("cancelled") << 1 << QString() << cmyk << QString() << QStringList();
}

// With no printer chosen for the chart, the queues the program holds of the chart's kind are offered
// before the system's dialog, which cannot list them; the system's printers stay the last choice.
void TestChartPrinting::aChartWithoutPrinterIsOfferedTheHeldQueues()
{
    QFETCH(int, colorSpace);
    QFETCH(QString, choice);
    QFETCH(QStringList, offered);
    QFETCH(QString, printedOn);
    QFETCH(QStringList, systemDialogs);
    addHeldQueues();
    QList<os::PrintWatch::Output> heard;
    os::PrintWatch::setListener([&heard](const os::PrintWatch::Output& output) { heard << output; });
    // No answerer for print dialogs is installed here, so the system's dialog opens as a real
    // window, which this object then records and rejects.
    OfferAnswerer user;
    user.choice = choice;
    TiffFixture tiff;
    QVERIFY(tiff.write(path(QStringLiteral("page.tif"))));
    // The page has to suit the colour space: 1 takes the CMYK fixture, other rows a red RGB page.
    const QString page = colorSpace == 1 ? path(QStringLiteral("page.tif"))
                                         : writeRgbPage(QStringLiteral("rgb.tif"), 60, 30, Qt::red, 300);
    TestChartPrint print;
    os::RecordingMessageBoxAnswerer boxes;
    print.print({page}, colorSpace, false, QString());
    os::PrintWatch::setListener({});
    removeHeldQueues();

    // Just the queue of the chart's own kind and the system entry may be listed, and they may be
    // offered once.
    QCOMPARE(user.offers, offered);
    QCOMPARE(user.others, systemDialogs);
    QVERIFY(boxes.requests().isEmpty());
    QCOMPARE(heard.size(), printedOn.isEmpty() ? 0 : 1);
    if (!printedOn.isEmpty())
        QCOMPARE(heard.first().printerName, printedOn);
}

// A held queue chosen for one CMYK job is not the next job's printer: the user who then picks the
// system's printers gets the system's dialog.
void TestChartPrinting::aHeldQueueIsChosenForOneJob()
{
    addHeldQueues();
    QList<os::PrintWatch::Output> heard;
    os::PrintWatch::setListener([&heard](const os::PrintWatch::Output& output) { heard << output; });
    OfferAnswerer user;
    TiffFixture tiff;
    QVERIFY(tiff.write(path(QStringLiteral("page.tif"))));
    TestChartPrint print;
    os::RecordingMessageBoxAnswerer boxes;
    // The same TestChartPrint serves both jobs, since the question is whether the queue of the
    // first is remembered for the second.
    user.choice = QStringLiteral("Held CMYK");
    print.print({path(QStringLiteral("page.tif"))}, 1, false, QString());
    user.choice = QStringLiteral("A printer of the system...");
    print.print({path(QStringLiteral("page.tif"))}, 1, false, QString());
    os::PrintWatch::setListener({});
    removeHeldQueues();

    // The one job heard is the first. The second reached the system's dialog, which was turned
    // away.
    QCOMPARE(heard.size(), 1);
    QCOMPARE(user.others, QStringList{QStringLiteral("QPrintDialog")});
    QVERIFY(boxes.requests().isEmpty());
}

void TestChartPrinting::addHeldQueues()
{
    os::PrinterList::addHeldQueue(queue(QStringLiteral("Held CMYK"), true));
    os::PrinterList::Printer rgb = queue(QStringLiteral("Held RGB"), false);
    // Undoes the flag queue() sets. Without this the queue would not count as RGB, and the offers
    // could not be told apart by kind.
    rgb.isCMYK = false;
    os::PrinterList::addHeldQueue(rgb);
}

void TestChartPrinting::removeHeldQueues()
{
    os::PrinterList::removeHeldQueue(QStringLiteral("Held CMYK"));
    os::PrinterList::removeHeldQueue(QStringLiteral("Held RGB"));
}

void TestChartPrinting::aQueueWithoutPostScriptIsRefused()
{
    TiffFixture tiff;
    QVERIFY(tiff.write(path(QStringLiteral("page.tif"))));
    acceptPrintDialog([](QPrinter& printer) { printer.setPrinterName(QStringLiteral("Office")); });
    os::RecordingMessageBoxAnswerer boxes;
    TestChartPrint print;
    print.print({path(QStringLiteral("page.tif"))}, 1, false, QStringLiteral("Office"));
    const QList<os::MessageBoxRequest> shown = boxes.requests();
    // The first message gives the reason, the second is the general one for a CMYK page that
    // failed; their order is part of the check.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).text, CPrintCMYKImage::postScriptOnlyMessage());
    QCOMPARE(shown.at(1).text, QStringLiteral("Error printing cmyk image TIFF"));
}

void TestChartPrinting::cancelledOrUnprintableChartsPrintNothing()
{
    TiffFixture tiff;
    QVERIFY(tiff.write(path(QStringLiteral("page.tif"))));
    os::PrintDialogs::setAnswerer([this](os::PrintDialogs::Kind, QPrinter&) {
        ++m_dialogs;
        // Returning false stands for the user's Cancel. It must end the print without a message
        // and without a job file.
        return false;
    });
    os::RecordingMessageBoxAnswerer boxes;
    TestChartPrint print;
    print.cmykImage()->setSpoolCopy(path(QStringLiteral("job.ps")), true);
    print.print({path(QStringLiteral("page.tif"))}, 1, false, QStringLiteral("Proof"));
    QCOMPARE(m_dialogs, 1);
    QVERIFY(boxes.requests().isEmpty());
    QVERIFY(!QFile::exists(path(QStringLiteral("job.ps"))));

    // Extra inks, no colour space, no pages: not even a dialog. Neither route carries extra inks;
    // the user is told so, and where they go instead.
    QVERIFY(!print.print({path(QStringLiteral("page.tif"))}, 2, false, QString()));
    QCOMPARE(boxes.requests().size(), 1);
    QVERIFY(boxes.requests().first().text.contains(QStringLiteral("extra inks")));
    QVERIFY(boxes.requests().first().text.contains(QStringLiteral("PDF or EPS")));
    // A colour space of -1 and an empty page list are turned down silently: the message count
    // stays at the one shown for the extra inks.
    QVERIFY(!print.print({path(QStringLiteral("page.tif"))}, -1, false, QString()));
    QVERIFY(!print.print({}, 1, false, QString()));
    QCOMPARE(m_dialogs, 1);
    QCOMPARE(boxes.requests().size(), 1);

    // An RGB page handed to the CMYK route is refused before anything is sent.
    const QString rgb = writeRgbPage(QStringLiteral("rgb.tif"), 30, 20, Qt::red, 300);
    // Replaces the cancelling answerer, so that the missing job is due to the page and not to the
    // dialog.
    acceptPrintDialog();
    print.print({rgb}, 1, false, QStringLiteral("Proof"));
    QCOMPARE(boxes.requests().size(), 2);
    QVERIFY(!QFile::exists(path(QStringLiteral("job.ps"))));
}

void TestChartPrinting::aRefusedPageLeavesNoJob_data()
{
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("the only page") << QStringList{QStringLiteral("rgb")};
    QTest::newRow("the second page") << QStringList{QStringLiteral("cmyk"), QStringLiteral("rgb")};
    // The good page comes after the refused one here: a later page that prints must not bring the
    // job back.
    QTest::newRow("the first page") << QStringList{QStringLiteral("rgb"), QStringLiteral("cmyk")};
}

// A caller that goes on after a page the job refused (an RGB page on the CMYK route) and ends the
// document as if it were whole still gets no job at the spool path.
void TestChartPrinting::aRefusedPageLeavesNoJob()
{
    QFETCH(QStringList, pages);
    TiffFixture tiff;
    QVERIFY(tiff.write(path(QStringLiteral("cmyk.tif"))));
    QVERIFY(!writeRgbPage(QStringLiteral("rgb.tif"), 30, 20, Qt::red, 300).isEmpty());
    os::RecordingMessageBoxAnswerer boxes;
    CPrintCMYKImage job;
    job.setSpoolCopy(path(QStringLiteral("job.ps")), true);
    QVERIFY(job.startDocument());
    // Goes on after a failed load and prints just the pages that loaded, as a careless caller
    // would.
    for (const QString& page : pages)
        if (job.loadTiffFile(path(page + QStringLiteral(".tif"))))
            job.printPage();
    // The false claims a complete document; the job itself has to remember the refusal.
    job.endDocument(false);
    QVERIFY(!QFile::exists(path(QStringLiteral("job.ps"))));
}

void TestChartPrinting::ghostscriptPrintsEveryPatchAsItsInks()
{
    if (ghostscript().isEmpty())
        QSKIP("Ghostscript is not installed (tools/deps.sh installs it)");
    TestChartWrapper wrapper;
    TestChartInfo chart;
    chart.setColorSpace(1);
    chart.setTestChartType(kCmykVariable);
    // The generator returns the number of patches, and all 60 are needed for the colour count at
    // the end to mean something.
    QCOMPARE(wrapper.generatePatchSet(kCmykVariable, 50, 60, chart), 60);
    chart.setMeasurementDevice(1);
    chart.setPaperFormat(0);
    chart.setPageWidth(130);
    chart.setPageHeight(140);
    TestChartModel model(&wrapper, CxfWrapper::instance(), &chart);
    QVERIFY(model.relayoutChart());

    QString pageFolder;
    {
        // Lives in a block of its own: the folder with the pages is removed when this object goes,
        // which is checked right after the block.
        PrintPageFiles pages;
        QVERIFY(pages.write(model));
        pageFolder = pages.folder();
        const QFileDevice::Permissions access = QFileInfo(pageFolder).permissions();
        QVERIFY(access.testFlag(QFileDevice::ReadOwner) && access.testFlag(QFileDevice::WriteOwner));
        // Group and others get no access at all, so other accounts on the machine cannot read or
        // swap the pages.
        QVERIFY(!(access & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)));
        QVERIFY(QFileInfo(pages.files().first()).fileName().startsWith(QLatin1String("Nqchart")));

        acceptPrintDialog([](QPrinter& printer) { printer.setPageSize(QPageSize(QPageSize::A4)); });
        TestChartPrint print;
        print.cmykImage()->setSpoolCopy(path(QStringLiteral("job.ps")), true);
        print.print({pages.files().first()}, 1, false, QStringLiteral("Proof"));

        const QString rendered = path(QStringLiteral("rendered.tif"));
        // The tiff32nc device writes four 8-bit inks per pixel, so the values can be compared
        // directly without a way through RGB. At 300 dpi a pixel of the source matches one of the
        // sheet.
        QVERIFY(runGhostscript({QStringLiteral("-sDEVICE=tiff32nc"), QStringLiteral("-r300"),
                                QStringLiteral("-sOutputFile=") + rendered, path(QStringLiteral("job.ps"))}));
        const CmykRaster source = readCmyk(pages.files().first());
        const CmykRaster paper = readCmyk(rendered);
        QVERIFY(source.width > 0 && paper.width > 0);
        // Centred on the A4 sheet, at the page's own size.
        const double left = (595 / 72.0 * 300 - source.width) / 2;
        const double top = (842 / 72.0 * 300 - source.height) / 2;
        int compared = 0;
        QSet<QByteArray> colours;
        for (int y = 0; y < source.height; y += 5)
            for (int x = 0; x < source.width; x += 5) {
                // The offsets are fractions, so a looked-up pixel may be off by one. Points near a
                // patch edge are passed over, as they could land on the neighbour.
                if (!uniformAround(source, x, y, 4))
                    continue;
                const unsigned char* ink = source.at(x, y);
                const unsigned char* printed = paper.at(qRound(x + left), qRound(y + top));
                // Each ink may differ by 1 of 255, which leaves room for rounding on the way
                // through the job.
                for (int channel = 0; channel < 4; ++channel)
                    QVERIFY2(qAbs(int(ink[channel]) - int(printed[channel])) <= 1,
                             qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
                colours.insert(QByteArray(reinterpret_cast<const char*>(ink), 4));
                ++compared;
            }
        // Guards against a loop that compared nothing: without these two limits an empty or
        // single-coloured page would pass.
        QVERIFY(compared > 1000);
        QVERIFY(colours.size() >= 30);
    }
    QVERIFY(!QFileInfo::exists(pageFolder));
}

void TestChartPrinting::rgbPagesPrintAtTheirPhysicalSizeCentred()
{
    if (ghostscript().isEmpty())
        QSKIP("Ghostscript is not installed (tools/deps.sh installs it)");
    const QString page = writeRgbPage(QStringLiteral("rgb.tif"), 600, 300, QColor(200, 0, 0), 300);
    QVERIFY(!page.isEmpty());
    const QString pdf = path(QStringLiteral("chart.pdf"));
    acceptPrintDialog([pdf](QPrinter& printer) {
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // The margins are uneven on purpose of the check: the centre of the printable area lies 10
        // mm left of and 10 mm above the centre of the sheet. That is about 28 points, far beyond
        // the tolerance of 2, so centring on the sheet would fail.
        printer.setPageMargins(QMarginsF(10, 20, 30, 40), QPageLayout::Millimeter);
    });
    TestChartPrint print;
    print.print({page}, 0, false, QString());
    // The shared printer keeps the layout set in the dialog, so the printable area can be read
    // after the job.
    const QRectF paint = TestChartPrint::sharedPrinter()->pageLayout().paintRectPoints();

    const QString png = path(QStringLiteral("page.png"));
    // At 72 dpi one pixel is one point, so the inked area compares directly with the layout's
    // points.
    QVERIFY(runGhostscript({QStringLiteral("-sDEVICE=png16m"), QStringLiteral("-r72"),
                            QStringLiteral("-sOutputFile=") + png, pdf}));
    const QRect inked = inkedArea(QImage(png));
    // 600 x 300 pixels at 300 dpi: 2 x 1 inches, 144 x 72 points.
    QVERIFY2(qAbs(inked.width() - 144) <= 2, qPrintable(QString::number(inked.width())));
    QVERIFY2(qAbs(inked.height() - 72) <= 2, qPrintable(QString::number(inked.height())));
    const QPointF centre = QRectF(inked).center();
    QVERIFY2(qAbs(centre.x() - paint.center().x()) <= 2, qPrintable(QString::number(centre.x())));
    QVERIFY2(qAbs(centre.y() - paint.center().y()) <= 2, qPrintable(QString::number(centre.y())));
}

void TestChartPrinting::rgbPageRangesAndBadPages()
{
    if (ghostscript().isEmpty())
        QSKIP("Ghostscript is not installed (tools/deps.sh installs it)");
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::black};
    QStringList pages;
    for (int i = 0; i < colours.size(); ++i)
        pages.append(writeRgbPage(QStringLiteral("page%1.tif").arg(i), 300, 300, colours.at(i), 300));
    const QString pdf = path(QStringLiteral("chart.pdf"));
    struct Case
    {
        QStringList files;
        // Sheet numbers count from 1; a from of 0 leaves the print range alone, so the whole chart
        // prints.
        int from, to;
        QList<QColor> sheets;
    };
    // Half a dot per inch: no whole resolution to scale by.
    TiffFixture coarse;
    coarse.width = coarse.height = 30;
    coarse.samples = 3;
    coarse.photometric = 2;
    coarse.resolution = 0.5f;
    // Yellow, a colour none of the expected sheets has, so a sheet printed for this page would
    // show.
    coarse.value = [](int, int, int sample) { return sample < 2 ? 255 : 0; };
    const QString unresolved = path(QStringLiteral("nodpi.tif"));
    QVERIFY(coarse.write(unresolved));
    const QList<Case> cases = {
        {pages, 2, 3, {Qt::green, Qt::blue}},
        // A page that does not load, or has no resolution, is skipped without a sheet of its own.
        {{pages.at(0), path(QStringLiteral("missing.tif")), unresolved, pages.at(3)},
         0,
         0,
         {Qt::red, Qt::black}},
    };
    for (const Case& test : cases) {
        // Takes away the result of the case before, so that a print that writes nothing cannot
        // pass with the old file.
        QFile::remove(pdf);
        acceptPrintDialog([pdf, test](QPrinter& printer) {
            printer.setOutputFileName(pdf);
            if (test.from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(test.from, test.to);
            }
        });
        TestChartPrint print;
        print.print(test.files, 0, false, QString());
        // Ghostscript puts the page number in place of %d, starting at 1, hence the sheet + 1 when
        // the images are read.
        const QString png = path(QStringLiteral("sheet%d.png"));
        QVERIFY(runGhostscript({QStringLiteral("-sDEVICE=png16m"), QStringLiteral("-r20"),
                                QStringLiteral("-sOutputFile=") + png, pdf}));
        for (int sheet = 0; sheet < test.sheets.size(); ++sheet) {
            const QImage image(path(QStringLiteral("sheet%1.png").arg(sheet + 1)));
            QVERIFY(!image.isNull());
            // The page is printed centred and one inch wide, about 20 pixels at 20 dpi, so the
            // middle of the sheet lies well inside its colour.
            const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
            const QColor expected = test.sheets.at(sheet);
            QVERIFY2(qAbs(middle.red() - expected.red()) + qAbs(middle.green() - expected.green()) +
                             qAbs(middle.blue() - expected.blue()) <=
                         6,
                     qPrintable(middle.name()));
        }
        // One sheet more than expected would mean that a skipped page or one outside the range was
        // printed.
        QVERIFY(!QFile::exists(path(QStringLiteral("sheet%1.png").arg(test.sheets.size() + 1))));
        // Both cases give two sheets under the same names. Left behind, the first case's images
        // could hide a missing sheet or be taken for the second's.
        for (int sheet = 1; sheet <= test.sheets.size(); ++sheet)
            QFile::remove(path(QStringLiteral("sheet%1.png").arg(sheet)));
    }
}

void TestChartPrinting::pageSetupKeepsTheChoicesPerRoute()
{
    QList<QMarginsF> margins;
    os::PrintDialogs::setAnswerer([&](os::PrintDialogs::Kind kind, QPrinter& printer) {
        if (kind != os::PrintDialogs::PageSetup)
            return false;
        // Noted before the margins are changed, so the list holds what each dialog opened with.
        // The second entry shows whether the 5 mm set the first time came back.
        margins.append(printer.pageLayout().margins(QPageLayout::Millimeter));
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        return true;
    });
    TestChartPrint print;
    QCOMPARE(print.pageSetup(1, false, QStringLiteral("Proof"), nullptr), 0);
    QCOMPARE(print.pageSetup(1, false, QStringLiteral("Proof"), nullptr), 0);
    // The CMYK dialog always opens with zero margins, and keeps the paper chosen before.
    QCOMPARE(margins.size(), 2);
    QCOMPARE(margins.at(1), QMarginsF(0, 0, 0, 0));
    QCOMPARE(print.cmykPrinter()->printerSettings()->pageLayout().pageSize().id(), QPageSize::A5);
    QCOMPARE(print.pageSetup(0, true, QString(), nullptr), 0);
    QCOMPARE(TestChartPrint::sharedPrinter()->pageLayout().pageSize().id(), QPageSize::A5);
    // Colour space 3 belongs to neither route: the call returns 0 as well, but opens no dialog, so
    // the margins stay at three entries, two from CMYK and one from RGB.
    QCOMPARE(print.pageSetup(3, false, QString(), nullptr), 0);
    QCOMPARE(margins.size(), 3);
}

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(TestChartPrinting)
#include "tst_chart_print.moc"
