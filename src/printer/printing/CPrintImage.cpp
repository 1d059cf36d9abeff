#include "printer/printing/CPrintImage.h"

#include "os/PrintDialogs.h"
#include "os/PrinterList.h"
#include "os/RawPrintJob.h"
#include "services/Utilities.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QTimer>

namespace {

// A job handed over at once shows no note; one the submit program is slow to take does.
constexpr int kHandOverNoteMs = 400;

bool isListedPrinter(const QString& name)
{
    if (!QPrinterInfo::printerInfo(name).isNull())
        return true;
    for (const os::PrinterList::Printer& printer : os::PrinterList::systemPrinters())
        if (printer.printerName == name)
            return true;
    return false;
}

QPageLayout::Orientation orientationOf(bool landscape)
{
    return landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

bool buildPrinterSettings(const QString& printerName, std::unique_ptr<QPrinter>& settings)
{
    settings.reset();
    if (printerName.isEmpty() || !isListedPrinter(printerName))
        return false;
    settings = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    settings->setPrinterName(printerName);
    return true;
}

CPrintImage::CPrintImage() = default;

CPrintImage::~CPrintImage() = default;

void CPrintImage::setDocumentName(const QString& name)
{
    m_documentName = name;
}

void CPrintImage::setPageCount(int count)
{
    m_pageCount = count;
}

void CPrintImage::getPageRange(int& first, int& last) const
{
    first = m_firstPage;
    last = m_lastPage;
}

void CPrintImage::setDevice(std::unique_ptr<os::RawPrintJob> device)
{
    m_device = std::move(device);
}

void CPrintImage::setPrinter(const QString& name)
{
    // A queue the program holds is chosen for one job: the system's dialog of a later job, which
    // knows no such queue, starts without it.
    if (name.isEmpty() && os::PrinterList::isHeldQueue(m_printerName)) {
        m_printerName.clear();
        freePrinterSettings();
        return;
    }
    if (name.isEmpty() || name == m_printerName)
        return;
    m_printerName = name;
    freePrinterSettings();
    buildPrinterSettings(name, m_settings);
}

void CPrintImage::freePrinterSettings()
{
    m_settings.reset();
}

int CPrintImage::showPrintDialog(bool landscape, const QString& printerName)
{
    m_documentStarted = false;
    setPrinter(printerName);
    // Without held settings the choices of this dialog apply to this job only.
    QPrinter jobOnly(QPrinter::ScreenResolution);
    QPrinter& printer = m_settings ? *m_settings : jobOnly;
    printer.setPageOrientation(orientationOf(landscape));
    printer.setPrintRange(QPrinter::AllPages);
    const int pages = m_pageCount > 0 ? m_pageCount : 0;
    // The system's dialog knows no queue the program holds itself: a job for one takes every page.
    const bool held = os::PrinterList::isHeldQueue(m_printerName);
    if (!held && !os::PrintDialogs::runPrintDialog(printer, nullptr, 1, pages))
        return -1;
    const QString chosen = held || printer.printerName().isEmpty() ? m_printerName : printer.printerName();
    if (chosen.isEmpty())
        return 0;
    if (m_pageCount > 0) {
        const bool range =
            printer.printRange() == QPrinter::PageRange || printer.printRange() == QPrinter::Selection;
        m_firstPage = range ? printer.fromPage() : 1;
        m_lastPage = range ? printer.toPage() : m_pageCount;
    }
    m_device = std::make_unique<os::RawPrintJob>(chosen, printer.pageLayout());
    return 1;
}

int CPrintImage::showPageSetupDialog(QWidget* owner, bool, const QString& printerName)
{
    setPrinter(printerName);
    auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    if (m_settings)
        printer->setPageLayout(m_settings->pageLayout());
    if (!m_printerName.isEmpty())
        printer->setPrinterName(m_printerName);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    if (os::PrintDialogs::runPageSetupDialog(*printer, owner))
        m_settings = std::move(printer);
    return 0;
}

bool CPrintImage::startDocument()
{
    if (!m_device || !m_device->startDocument(m_documentName))
        return false;
    m_documentStarted = true;
    m_pageError = false;
    return true;
}

bool CPrintImage::printPage()
{
    if (m_pageError)
        return false;
    if (!m_device || !m_device->startPage())
        return false;
    if (!m_device->endPage())
        m_pageError = true;
    return !m_pageError;
}

bool CPrintImage::endDocument(bool abort)
{
    if (!m_documentStarted)
        return true;
    m_documentStarted = false;
    if (abort || m_pageError) {
        m_device->abortDocument();
        return true;
    }
    // A job the queue does not take is a failure, not a printed chart.
    return handOver();
}

// The submit program may be slow to take the job (a busy or unreachable print server): the window
// stays live while it runs, a note says that the job is being handed over, and its button stops the
// wait.
bool CPrintImage::handOver()
{
    QProgressDialog note(QCoreApplication::translate("CPrintImage", "Handing the job over to the printer…"),
                         QCoreApplication::translate("CPrintImage", "Stop waiting"), 0, 0,
                         Utilities::boxParent());
    note.setWindowModality(Qt::ApplicationModal);
    note.setAutoReset(false);
    note.setAutoClose(false);
    note.setMinimumDuration(kHandOverNoteMs);
    QTimer::singleShot(kHandOverNoteMs, &note, &QWidget::show);
    os::RawPrintJob* device = m_device.get();
    QObject::connect(&note, &QProgressDialog::canceled, &note, [device] { device->stopWaiting(); });
    return device->endDocument();
}
