#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

class QEventLoop;
class QProcess;
class QTemporaryDir;

namespace os {

class CheckedFileWriter;

// A PostScript print job that reaches the printer untouched: the pages' PostScript is
// wrapped into a complete Level 2 job (DSC header, the page size by setpagedevice, one
// showpage per page, the trailer) and handed raw to the CUPS queue, so that neither the
// system nor a driver filter alters the ink values. A spool-only job keeps its finished
// file at a path of the caller's and submits nothing; a job for a queue the program holds itself
// (PrinterList::isHeldQueue) is finished and submits nothing either. Every job that ended well is
// told to the PrintWatch.
class RawPrintJob
{
public:
    // The largest data part of one pass-through record.
    static constexpr int maxRecordData = 4096;

    RawPrintJob(const QString& printerName, const QPageLayout& layout);
    ~RawPrintJob();

    QString printerName() const { return m_printerName; }
    QPageLayout pageLayout() const { return m_layout; }
    // The whole sheet in millimetres, as the job declares it.
    QSizeF pageSizeMillimetres() const;

    // Keeps the finished job at the path instead of submitting it.
    void setSpoolOnly(const QString& jobPath);
    bool isSpoolOnly() const { return !m_keepPath.isEmpty(); }
    // The program that submits jobs; "lp" unless a test names its own.
    void setSubmitProgram(const QString& program) { m_submitProgram = program; }
    // How long the submit program may run before the job counts as failed: long enough for a
    // scheduler to take a large job, short enough that a hung one does not hold the program.
    void setSubmitTimeout(int milliseconds) { m_submitTimeoutMs = milliseconds; }

    // Whether the queue takes PostScript as it is, from its driver description; a spool-only
    // job always does.
    bool supportsPostScript() const;

    bool startDocument(const QString& title);
    bool startPage();
    // One record: a 16-bit little-endian byte count (1 to 4096) and that many bytes.
    bool passThrough(const QByteArray& record);
    bool endPage();
    // Finishes the file and submits it (or keeps it); false when either fails. A job without a
    // page is dropped: false, and nothing is kept or submitted.
    bool endDocument();
    // Drops the job; nothing is submitted.
    void abortDocument();
    // Stops waiting for the submit program, from the event loop that endDocument() turns while it
    // waits (a dialog's button): the program is stopped and the job counts as not handed over.
    void stopWaiting();

    QString errorString() const { return m_error; }

    // The arguments that submit a file raw to a queue; the name never passes a shell.
    static QStringList submitArguments(const QString& printerName, const QString& file);
    // Text that may stand in a DSC comment: one line, no parentheses.
    static QByteArray dscText(const QString& text);

private:
    bool write(const QByteArray& bytes);
    bool fail(const QString& reason);
    bool submit(const QString& file);
    enum class Wait
    {
        Finished,
        TimedOut,
        Stopped
    };
    Wait waitKeepingTail(QProcess& process, QByteArray& tail);

    QString m_printerName;
    QPageLayout m_layout;
    QString m_keepPath;
    QString m_submitProgram = QStringLiteral("lp");
    int m_submitTimeoutMs = 60000;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<CheckedFileWriter> m_file;
    int m_pages = 0;
    QString m_title;
    bool m_inPage = false;
    bool m_stopRequested = false;
    QEventLoop* m_wait = nullptr;
    QString m_error;
};

} // namespace os
