/*
 * Sends page files to a printer by one of two routes. print() checks the input, settles the queue
 * and hands over to printRGB(), which draws each image with a painter, or to printCMYK(), which
 * drives the CMYK job object. All instances share one RGB printer, counted by its users, so
 * settings made in pageSetup() or a print dialog carry over to later jobs. Each instance owns its
 * CMYK job object.
 */
#include "printer/printing/TestChartPrint.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/PrintDialogs.h"
#include "os/PrintWatch.h"
#include "os/PrinterList.h"
#include "printer/printing/CPrintCMYKImage.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "widgets/NativeMessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

constexpr int rgbColorSpace = 0;
constexpr int cmykColorSpace = 1;
constexpr int firstExtraInkColorSpace = 2;
constexpr int lastExtraInkColorSpace = 5;
constexpr double inchesPerMetre = 39.3700787;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// The pointer is set exactly while users is above zero; the constructor and destructor of
// TestChartPrint keep the two in step, without any locking.
struct SharedPrinter
{
    QPrinter* printer = nullptr;
    int users = 0;
};

SharedPrinter& shared()
{
    static SharedPrinter printer;
    return printer;
}

QString chartDocumentName()
{
    return QStringLiteral("Color Patches Chart");
}

void logUnsupportedColorSpace()
{
    mainLog()->error(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Application only supports printing RGB or CYMK test charts"));
}

// Both routes send RGB or CMYK alone, so a chart's extra inks would not reach the paper: the user
// learns it, and where the chart's every ink goes instead.
void tellExtraInksUnprintable()
{
    NativeMessageBox::showNativeInformation(
        NativeMessageBox::parentFor(nullptr), QCoreApplication::translate("TestChartPrint", "Error"),
        QCoreApplication::translate("TestChartPrint",
                                    "This chart has extra inks, which the printer cannot print: it takes RGB "
                                    "or CMYK alone. Save the chart as images (TIFF, PDF or EPS, which carry "
                                    "every ink) and print those on a press."),
        QMessageBox::Ok, QMessageBox::Ok);
}

// Draws one page file at the size its own resolution gives, centred on the page; false when the
// file is no page (then nothing is drawn and no page break follows).
bool drawPage(QPainter& painter, QPrinter& printer, const QString& path, int printerResolution)
{
    const QImage image(path);
    if (image.isNull()) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Unable to load TIFF test chart image from path %1.").arg(path));
        return false;
    }
    // The file stores dots per metre and the printer gives dots per inch. With 5906 dots per metre
    // the image has 150 dots per inch; a 600 dpi printer then gives a scale of 4, so 1200 image
    // pixels cover 4800 device pixels, which is 8 inches.
    const int imageResolution = int(image.dotsPerMeterX() / inchesPerMetre);
    // Anything below one dot per inch is cut to 0 by the conversion and must stop here, before the
    // division.
    if (imageResolution <= 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("The test chart image %1 has no resolution.").arg(path));
        return false;
    }
    const double scale = double(printerResolution) / imageResolution;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // Left open on success so that the caller can restore it; the failing returns above come
    // before it, so the caller restores only after true.
    painter.save();
    // The order matters: the origin moves to the middle of the page, the scale is set, and the
    // last shift goes back by half the image in image pixels, which puts the image's middle on
    // that point.
    painter.translate(int(paper.x() + page.width() / 2), int(paper.y() + page.height() / 2));
    painter.scale(scale, scale);
    painter.translate(-image.width() / 2.0, -image.height() / 2.0);
    painter.drawImage(0, 0, image);
    return true;
}

} // namespace

TestChartPrint::TestChartPrint() : m_cmyk(std::make_unique<CPrintCMYKImage>())
{
    SharedPrinter& printer = shared();
    // The first user creates the printer and later ones find it; the destructor of the last one
    // deletes it, and a later first user starts with a fresh one.
    if (!printer.printer)
        printer.printer = new QPrinter(QPrinter::ScreenResolution);
    ++printer.users;
}

TestChartPrint::~TestChartPrint()
{
    SharedPrinter& printer = shared();
    if (--printer.users == 0) {
        delete printer.printer;
        printer.printer = nullptr;
    }
}

QPrinter* TestChartPrint::sharedPrinter()
{
    return shared().printer;
}

CPrintImage* TestChartPrint::cmykPrinter() const
{
    return m_cmyk.get();
}

void TestChartPrint::setCmykImage(std::unique_ptr<CPrintCMYKImage> printer)
{
    // A null pointer is ignored, so m_cmyk stays set and the print routes can use it without a
    // check.
    if (printer)
        m_cmyk = std::move(printer);
}

bool TestChartPrint::print(const QStringList& imageFiles, int colorSpace, bool landscape,
                           const QString& printerName)
{
    if (imageFiles.isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("No images to print."));
        return false;
    }
    if (colorSpace != rgbColorSpace && colorSpace != cmykColorSpace) {
        logUnsupportedColorSpace();
        // Only the extra-ink colour spaces, 2 to 5, get a message box; any other unsupported value
        // is just logged.
        if (colorSpace >= firstExtraInkColorSpace && colorSpace <= lastExtraInkColorSpace)
            tellExtraInksUnprintable();
        return false;
    }
    const bool cmyk = colorSpace == cmykColorSpace;
    QString queue = printerName;
    // With no printer named, the user picks a queue here, and false ends the job without an error
    // message. A given name skips the question.
    if (queue.isEmpty() && !os::PrintDialogs::chooseQueue(Utilities::screenWidget(), cmyk, queue))
        return false;
    return cmyk ? printCMYK(imageFiles, landscape, queue) : printRGB(imageFiles, landscape, queue);
}

// A queue the program holds itself takes the pages as a PDF file in a folder of the job's own,
// gone with the job; the system's dialog, which knows no such queue, is not shown.
bool TestChartPrint::printRGB(const QStringList& imageFiles, bool landscape, const QString& printerName)
{
    const bool held = os::PrinterList::isHeldQueue(printerName);
    // Declared before the printer and the painter, so it is destroyed after them and the folder
    // goes only when nothing writes into it any more.
    QTemporaryDir heldJob(QDir(QDir::tempPath()).filePath(QStringLiteral("tintorra-job-XXXXXX")));
    if (held && !heldJob.isValid()) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("No private folder for the job on %1.").arg(printerName));
        return false;
    }
    QPrinter heldPrinter(QPrinter::ScreenResolution);
    QPrinter& printer = held ? heldPrinter : *sharedPrinter();
    if (!held && !printerName.isEmpty())
        printer.setPrinterName(printerName);
    // The shared printer still holds the range of the job before, so it is set back to all pages;
    // otherwise an old range would leave out pages of this chart.
    printer.setFromTo(0, 0);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (held) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(heldJob.filePath(QStringLiteral("job.pdf")));
    } else if (!os::PrintDialogs::runPrintDialog(printer, Utilities::screenWidget(), 1, imageFiles.size())) {
        return false;
    }
    QPainter painter;
    // The painter starts after the dialog, since printer, orientation and output must be settled
    // before painting begins.
    if (!painter.begin(&printer)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Unable to start printing on %1.").arg(printer.printerName()));
        return false;
    }
    const int resolution = printer.resolution();
    const bool range =
        printer.printRange() == QPrinter::PageRange || printer.printRange() == QPrinter::Selection;
    // Page numbers count from 1 and the list from 0. If the user picks pages 2 to 3 of 4, files 1
    // and 2 of the list are drawn, with one page break between them.
    const int first = range ? printer.fromPage() : 1;
    const int last = range ? printer.toPage() : imageFiles.size();
    int printed = 0;
    for (int page = first; page <= last; ++page) {
        // A range reaching beyond the chart is no error; the pages it lacks are passed over.
        if (page < 1 || page > imageFiles.size())
            continue;
        // An unreadable page is skipped and the others still print, unlike the CMYK route, which
        // gives up at its first failing page.
        if (!drawPage(painter, printer, imageFiles.at(page - 1), resolution))
            continue;
        ++printed;
        if (page != last)
            printer.newPage();
        // Pairs with the save() in drawPage(), so the next page starts from an unscaled painter.
        painter.restore();
    }
    // A job in which not one page could be drawn counts as failed and is not told to the print
    // watch.
    if (!painter.end() || printed == 0)
        return false;
    // The shared printer's name is read again, as the user may have switched to another printer in
    // the dialog.
    os::PrintWatch::tell({held ? printerName : printer.printerName(), chartDocumentName(), printed, {}, {}});
    return true;
}

bool TestChartPrint::printCMYK(const QStringList& imageFiles, bool landscape, const QString& printerName)
{
    NativeMessageBox box(NativeMessageBox::Information, QString(), QString(), QMessageBox::Ok,
                         NativeMessageBox::parentFor(nullptr));
    CPrintCMYKImage& job = *m_cmyk;
    job.setDocumentName(chartDocumentName());
    job.setPageCount(imageFiles.size());
    bool failed = false;
    // 0 is a failure and a positive value goes on to print; a negative one skips both the printing
    // and the error box.
    const int dialog = job.showPrintDialog(landscape, printerName);
    if (dialog == 0)
        failed = true;
    if (dialog > 0) {
        int first = 0;
        int last = 0;
        job.getPageRange(first, last);
        failed = !job.startDocument();
        // The first failing step sets failed, which ends the loop and leads to the error box.
        for (int page = first; !failed && page <= last; ++page) {
            if (page < 1 || page > imageFiles.size())
                continue;
            failed = !job.loadTiffFile(imageFiles.at(page - 1)) || !job.printPage();
        }
        if (!failed) {
            if (job.endDocument(false))
                return true;
            failed = true;
        }
    }
    if (failed) {
        box.setText(QCoreApplication::translate("TestChartPrint", "Error printing cmyk image TIFF"));
        box.exec();
    }
    // Reached on each path that did not return true, after a negative dialog answer too, so the
    // job object is closed with true even when no document was started.
    job.endDocument(true);
    return false;
}

int TestChartPrint::pageSetup(int colorSpace, bool landscape, const QString& printerName, QWidget* parent)
{
    if (colorSpace == cmykColorSpace) {
        m_cmyk->showPageSetupDialog(parent, landscape, printerName);
    } else if (colorSpace == rgbColorSpace) {
        // The changes stay in the shared printer, so the next RGB print starts from them.
        QPrinter& printer = *sharedPrinter();
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (!printerName.isEmpty())
            printer.setPrinterName(printerName);
        os::PrintDialogs::runPageSetupDialog(printer, nullptr);
    } else {
        logUnsupportedColorSpace();
    }
    return 0;
}
