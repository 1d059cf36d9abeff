/*
 * Wraps ready-made PostScript records in a document and hands it to a print queue, or keeps it as
 * a file. The order is startDocument(), then startPage(), passThrough() and endPage() for each
 * page, then endDocument(), which commits the file, submits it and tells PrintWatch. A step out of
 * order fails without writing. Failures go through fail(), which keeps the reason and returns
 * false. Submitting runs an outside program inside a nested event loop, which stopWaiting() can
 * end early.
 */
#include "os/RawPrintJob.h"

#include "OsLog.h"
#include "os/CheckedFileWriter.h"
#include "os/PrintWatch.h"
#include "os/PrinterList.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace os {

namespace {

// What is kept of the submit program's error output: its last lines say why it refused, and a
// program that writes without end must not fill the memory or the message with it.
constexpr int submitOutputTail = 4096;
// How long a killed submit program may take to be reaped.
constexpr int reapTimeoutMs = 5000;

// Points of the whole sheet, always upright: a page wider than tall turns itself.
QSize uprightPoints(const QPageLayout& layout)
{
    // A custom page of 300 by 200 points becomes 200 by 300.
    const QSize points = layout.pageSize().sizePoints();
    return points.width() > points.height() ? points.transposed() : points;
}

} // namespace

RawPrintJob::RawPrintJob(const QString& printerName, const QPageLayout& layout)
    : m_printerName(printerName), m_layout(layout)
{
}

RawPrintJob::~RawPrintJob()
{
    abortDocument();
}

QSizeF RawPrintJob::pageSizeMillimetres() const
{
    const QSizeF size = m_layout.pageSize().size(QPageSize::Millimeter);
    return size.width() > size.height() ? size.transposed() : size;
}

void RawPrintJob::setSpoolOnly(const QString& jobPath)
{
    // Takes effect at the next startDocument(), which chooses where the job is written.
    m_keepPath = jobPath;
}

bool RawPrintJob::supportsPostScript() const
{
    if (isSpoolOnly())
        return true;
    // The list comes first because it includes held and injected queues; a name missing from it is
    // judged by its PPD alone.
    for (const PrinterList::Printer& printer : PrinterList::systemPrinters())
        if (printer.printerName == m_printerName)
            return printer.isPostScript;
    return PrinterList().describeOne(m_printerName).isPostScript;
}

bool RawPrintJob::startDocument(const QString& title)
{
    // Drops a job left unfinished, so one object can print several documents in turn.
    abortDocument();
    m_error.clear();
    m_stopRequested = false;
    m_pages = 0;
    m_title = title;
    if (isSpoolOnly()) {
        m_file = std::make_unique<CheckedFileWriter>(m_keepPath);
    } else {
        // The folder must outlive the submit program, which is given the path of the file inside
        // it; resetting the pointer deletes both.
        m_folder = std::make_unique<QTemporaryDir>(
            QDir(QDir::tempPath()).filePath(QStringLiteral("tintorra-job-XXXXXX")));
        if (!m_folder->isValid())
            return fail(QStringLiteral("no private spool folder: %1").arg(m_folder->errorString()));
        m_file = std::make_unique<CheckedFileWriter>(m_folder->filePath(QStringLiteral("job.ps")));
    }
    if (!m_file->open())
        return fail(
            QStringLiteral("cannot write the job file %1: %2").arg(m_file->path(), m_file->errorString()));
    const QSize points = uprightPoints(m_layout);
    const QByteArray size = QByteArray::number(points.width()) + ' ' + QByteArray::number(points.height());
    // The page count is not known yet, so the header says "(atend)" and endDocument() writes the
    // number in the trailer. The sheet size appears twice: as the bounding box and as the page
    // size asked of the device.
    return write("%!PS-Adobe-3.0\n%%Title: " + dscText(title) +
                 "\n%%Creator: Tintorra\n%%LanguageLevel: 2\n"
                 "%%Pages: (atend)\n%%BoundingBox: 0 0 " +
                 size +
                 "\n%%EndComments\n"
                 "%%BeginSetup\n<< /PageSize [" +
                 size + "] >> setpagedevice\n%%EndSetup\n");
}

bool RawPrintJob::startPage()
{
    if (!m_file || m_inPage)
        return fail(QStringLiteral("no document to start a page in"));
    ++m_pages;
    m_inPage = true;
    const QByteArray number = QByteArray::number(m_pages);
    // The state saved here is restored by endPage(), so what one page's records define or change
    // does not reach the next page.
    return write("%%Page: " + number + ' ' + number + "\n/TintorraPageState save def\n");
}

bool RawPrintJob::passThrough(const QByteArray& record)
{
    if (!m_inPage || record.size() < 2)
        return fail(QStringLiteral("pass-through outside a page"));
    // The first two bytes hold the length of the data, low byte first: 200 and 0 mean 200 bytes,
    // so the record must be 202 long. The casts keep a byte above 127 from turning negative.
    const int count = quint8(record.at(0)) | (quint8(record.at(1)) << 8);
    if (count < 1 || count > maxRecordData || count != record.size() - 2)
        return fail(QStringLiteral("malformed pass-through record"));
    return write(record.mid(2));
}

bool RawPrintJob::endPage()
{
    if (!m_inPage)
        return fail(QStringLiteral("no page to end"));
    m_inPage = false;
    // The leading line break separates the restore from the last record, which may end in the
    // middle of a line.
    return write("\nTintorraPageState restore\nshowpage\n");
}

bool RawPrintJob::endDocument()
{
    if (!m_file)
        return fail(QStringLiteral("no document to end"));
    // A page still open is closed first, so the last endPage() may be left out.
    if (m_inPage && !endPage())
        return false;
    // A job whose every page was refused is no job: nothing is kept and nothing is submitted.
    if (m_pages == 0) {
        abortDocument();
        return fail(QStringLiteral("the job holds no page"));
    }
    if (!write("%%Trailer\n%%Pages: " + QByteArray::number(m_pages) + "\n%%EOF\n"))
        return false;
    const bool written = m_file->commit();
    // Path and reason are copied because the writer is destroyed before they are used.
    const QString path = m_file->path();
    const QString reason = m_file->errorString();
    m_file.reset();
    if (!written)
        return fail(QStringLiteral("cannot finish the job file %1: %2").arg(path, reason));
    // A kept file and a held queue both count as delivered without starting the submit program.
    const bool submitted = isSpoolOnly() || PrinterList::isHeldQueue(m_printerName) || submit(path);
    // Only now may the temporary folder go, as submit() returns after its program has ended or
    // been killed. A kept file lies outside it and stays.
    m_folder.reset();
    if (submitted)
        PrintWatch::tell({m_printerName, m_title, m_pages, isSpoolOnly() ? path : QString(), {}});
    return submitted;
}

// Can be called at any time, also with no job open. The last error is left in place for the caller
// to read.
void RawPrintJob::abortDocument()
{
    m_file.reset();
    m_folder.reset();
    m_inPage = false;
}

QStringList RawPrintJob::submitArguments(const QString& printerName, const QString& file)
{
    // The "raw" option asks for the file to go out unfiltered, and "--" ends the options, so the
    // path after it cannot be taken for one.
    return {QStringLiteral("-d"),  printerName,          QStringLiteral("-o"),
            QStringLiteral("raw"), QStringLiteral("--"), file};
}

QByteArray RawPrintJob::dscText(const QString& text)
{
    // A line break would end the title comment and let the rest of the title run as PostScript,
    // and parentheses delimit strings there. "Chart (1)" becomes "Chart 1".
    QString line = text;
    for (const QChar c : {QLatin1Char('\n'), QLatin1Char('\r'), QLatin1Char('('), QLatin1Char(')')})
        line.remove(c);
    return line.toUtf8();
}

bool RawPrintJob::write(const QByteArray& bytes)
{
    if (!m_file || !m_file->write(bytes))
        return fail(QStringLiteral("cannot write the job file: %1")
                        .arg(m_file ? m_file->errorString() : QStringLiteral("no document")));
    return true;
}

bool RawPrintJob::fail(const QString& reason)
{
    m_error = reason;
    qCWarning(lcOs) << "Print job for" << m_printerName << "failed:" << reason;
    return false;
}

bool RawPrintJob::submit(const QString& file)
{
    QProcess process;
    // Only the error output says anything worth keeping; the rest would only fill a pipe.
    process.setStandardOutputFile(QProcess::nullDevice());
    // waitKeepingTail() reads through readAll() and readyRead, which follow the chosen channel.
    process.setReadChannel(QProcess::StandardError);
    process.start(m_submitProgram, submitArguments(m_printerName, file), QIODevice::ReadOnly);
    QByteArray tail;
    const Wait wait = waitKeepingTail(process, tail);
    const QString output = QString::fromUtf8(tail).trimmed();
    // The program is still running here, so it is killed and reaped before the failure is
    // reported.
    if (wait != Wait::Finished) {
        process.kill();
        process.waitForFinished(reapTimeoutMs);
        if (wait == Wait::Stopped)
            return fail(
                QStringLiteral("%1 was stopped before it took the job: %2").arg(m_submitProgram, output));
        return fail(QStringLiteral("%1 did not finish within %2 s and was stopped: %3")
                        .arg(m_submitProgram)
                        .arg(m_submitTimeoutMs / 1000.0)
                        .arg(output));
    }
    // Checked before the exit status and code, which mean nothing for a program that never ran.
    if (process.error() == QProcess::FailedToStart)
        return fail(
            QStringLiteral("%1 could not be started: %2").arg(m_submitProgram, process.errorString()));
    if (process.exitStatus() != QProcess::NormalExit)
        return fail(QStringLiteral("%1 crashed: %2").arg(m_submitProgram, output));
    if (process.exitCode() != 0)
        return fail(QStringLiteral("%1 did not take the job (exit code %2): %3")
                        .arg(m_submitProgram)
                        .arg(process.exitCode())
                        .arg(output));
    qCInfo(lcOs) << "Job submitted to" << m_printerName;
    return true;
}

// Reads the program's error output as it comes, keeping only its last bytes, until the program ends
// (true) or the time-out passes (false). Each wait takes what the pipe holds, so nothing piles up.
RawPrintJob::Wait RawPrintJob::waitKeepingTail(QProcess& process, QByteArray& tail)
{
    const auto keepTail = [&process, &tail] {
        tail += process.readAll();
        // A tail of 4000 bytes that gains 1000 loses its first 904 and is back at 4096.
        if (tail.size() > submitOutputTail)
            tail.remove(0, tail.size() - submitOutputTail);
    };
    // The wait turns the event loop, so that the window stays live and can stop it.
    if (process.state() != QProcess::NotRunning && !m_stopRequested) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::readyRead, &loop, keepTail);
        QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                         &QEventLoop::quit);
        // A failed start reports an error but never finished(), so without this the loop would run
        // until the deadline. Errors of a program still running do not end the wait.
        QObject::connect(&process, &QProcess::errorOccurred, &loop, [&process, &loop] {
            if (process.state() == QProcess::NotRunning)
                loop.quit();
        });
        deadline.start(m_submitTimeoutMs);
        // Lets stopWaiting() reach the loop while it runs; cleared afterwards because the loop is
        // local.
        m_wait = &loop;
        loop.exec();
        m_wait = nullptr;
    }
    // Takes what arrived after the last signal, including the final words of a program that has
    // just ended.
    keepTail();
    // The state is checked before the stop flag, so a program that ended just before the stop
    // still counts as finished and its exit code decides.
    if (process.state() == QProcess::NotRunning)
        return Wait::Finished;
    return m_stopRequested ? Wait::Stopped : Wait::TimedOut;
}

void RawPrintJob::stopWaiting()
{
    // The flag stays set until the next startDocument(), so a stop that comes before the wait
    // begins is not lost.
    m_stopRequested = true;
    if (m_wait)
        m_wait->quit();
}

} // namespace os
