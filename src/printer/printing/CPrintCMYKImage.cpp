#include "printer/printing/CPrintCMYKImage.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "os/RawPrintJob.h"
#include "printer/printing/CTiffImage.h"
#include "services/Customization.h"
#include "widgets/NativeMessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <tiffio.h>

#include <cstring>

namespace {

constexpr double millimetresPerInch = 25.4;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// The library's handlers are process-wide: they are silenced for one conversion and put back.
class SilencedTiffHandlers
{
public:
    SilencedTiffHandlers() : m_warning(TIFFSetWarningHandler(nullptr)), m_error(TIFFSetErrorHandler(nullptr))
    {
    }
    ~SilencedTiffHandlers()
    {
        TIFFSetErrorHandler(m_error);
        TIFFSetWarningHandler(m_warning);
    }
    SilencedTiffHandlers(const SilencedTiffHandlers&) = delete;
    SilencedTiffHandlers& operator=(const SilencedTiffHandlers&) = delete;

private:
    TIFFErrorHandler m_warning;
    TIFFErrorHandler m_error;
};

QByteArray copyOf(const char* text, int length)
{
    if (!text || (length == -1 && *text == '\0') || length == 0)
        return QByteArray();
    return length == -1 ? QByteArray(text) : QByteArray(text, length);
}

} // namespace

QString CPrintCMYKImage::postScriptOnlyMessage()
{
    return QCoreApplication::translate("CPrintCMYKImage",
                                       "Error: CMYK Images can only be printed on PostScript devices.");
}

QByteArray CPrintCMYKImage::passthroughRecord(const char* data, int count)
{
    QByteArray record;
    record.reserve(count + 2);
    record.append(char(count & 0xff));
    record.append(char((count >> 8) & 0xff));
    record.append(data, count);
    return record;
}

CPrintCMYKImage::CPrintCMYKImage() = default;

CPrintCMYKImage::~CPrintCMYKImage()
{
    removeOwnedPostScriptFile();
    m_postScriptFile.clear();
    m_spoolCopy.reset();
}

void CPrintCMYKImage::removeOwnedPostScriptFile()
{
    if (!m_postScriptFile.isEmpty() && m_ownsPostScriptFile)
        QFile::remove(m_postScriptFile);
    m_ownsPostScriptFile = false;
}

bool CPrintCMYKImage::setPrologue(const char* text, int length)
{
    m_prologue = copyOf(text, length);
    return true;
}

bool CPrintCMYKImage::setEpilogue(const char* text, int length)
{
    m_epilogue = copyOf(text, length);
    return true;
}

bool CPrintCMYKImage::setPostScriptFile(const QString& path)
{
    removeOwnedPostScriptFile();
    m_postScriptFile = path;
    return true;
}

void CPrintCMYKImage::setSpoolCopy(const QString& path, bool spoolOnly)
{
    m_spoolCopyPath = path;
    m_spoolCopy.reset();
    m_spoolOnly = spoolOnly;
}

bool CPrintCMYKImage::loadTiffFile(const QString& path)
{
    const SilencedTiffHandlers silenced;
    CTiffImage image;
    image.setAllowLzw(true);
    const int status = image.open(path.toUtf8().constData());
    if (status != CTiffImage::Success)
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Unable to open TIFF chart page %1. Error Code: %2").arg(path).arg(status));
    return loadTiff(image, status);
}

bool CPrintCMYKImage::loadTiffData(const void* bytes, int size)
{
    const SilencedTiffHandlers silenced;
    CTiffImage image;
    image.setAllowLzw(true);
    return loadTiff(image, image.openMemory(bytes, size));
}

bool CPrintCMYKImage::loadTiff(CTiffImage& image, int openStatus)
{
    const bool written = openStatus == CTiffImage::Success && writePostScriptPage(image);
    image.close();
    // A page refused inside a document fails the document: it is aborted at its end, whatever the
    // caller asks then, and leaves no job behind.
    if (!written && documentStarted())
        setPageError(true);
    return written;
}

bool CPrintCMYKImage::writePostScriptPage(CTiffImage& image)
{
    removeOwnedPostScriptFile();
    if (image.colorSpace() != CTiffImage::signature("CMYK"))
        return false;
    // The page files of a job live in a folder of its own, private to the user.
    if (!m_pageFolder)
        m_pageFolder =
            std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("Nqps-XXXXXX")));
    if (!m_pageFolder->isValid())
        return false;
    QTemporaryFile file(m_pageFolder->filePath(QStringLiteral("page-XXXXXX.ps")));
    file.setAutoRemove(false);
    if (!file.open())
        return false;
    m_postScriptFile = file.fileName();
    file.close();
    FILE* out = std::fopen(QFile::encodeName(m_postScriptFile).constData(), "w+b");
    if (!out)
        return false;
    QSizeF page(210.0, 297.0);
    if (device())
        page = device()->pageSizeMillimetres();
    const double width = page.width() / millimetresPerInch;
    const double height = page.height() / millimetresPerInch;
    const int status = image.width() > image.height()
                           ? image.writePostScriptRotated(width, height, out, nullptr, true)
                           : image.writePostScript(width, height, out, nullptr, true);
    const bool closed = std::fclose(out) == 0;
    if (status == CTiffImage::Success && closed) {
        m_ownsPostScriptFile = true;
        return true;
    }
    mainLog()->error(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Unable to write the PostScript page. Error Code: %1").arg(status));
    QFile::remove(m_postScriptFile);
    m_postScriptFile.clear();
    return false;
}

bool queryPostScriptSupport(const os::RawPrintJob* device, int* escape)
{
    if (!device || !device->supportsPostScript())
        return false;
    if (escape)
        *escape = CPrintCMYKImage::postScriptPassthrough;
    return true;
}

void showPrintErrorMessage(const QString& text)
{
    NativeMessageBox box(NativeMessageBox::Information, QString(), text, QMessageBox::Ok,
                         NativeMessageBox::parentFor(nullptr));
    box.exec();
}

int CPrintCMYKImage::showPrintDialog(bool landscape, const QString& printerName)
{
    return CPrintImage::showPrintDialog(landscape, printerName);
}

bool CPrintCMYKImage::startDocument()
{
    if (m_spoolOnly) {
        if (!device()) {
            const QPageLayout layout =
                printerSettings() ? printerSettings()->pageLayout()
                                  : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
            setDevice(std::make_unique<os::RawPrintJob>(printerName(), layout));
        }
        device()->setSpoolOnly(m_spoolCopyPath);
    } else if (device()) {
        device()->setSpoolOnly(QString());
    }
    if (!CPrintImage::startDocument())
        return false;
    m_spoolCopy.reset();
    // The copy is written whole or not at all: it replaces the file under its name only when the
    // document ends complete, and never follows what is planted there.
    if (!m_spoolOnly && !m_spoolCopyPath.isEmpty()) {
        m_spoolCopy = std::make_unique<os::CheckedFileWriter>(m_spoolCopyPath);
        if (!m_spoolCopy->open()) {
            m_spoolCopy.reset();
            return false;
        }
    }
    return true;
}

bool CPrintCMYKImage::sendChunk(int, const QByteArray& record)
{
    if (record.size() < 2)
        return false;
    const QByteArray data = record.mid(2);
    if (m_spoolCopy && !data.isEmpty() && !m_spoolCopy->write(data))
        return false;
    return device() && device()->passThrough(record);
}

bool CPrintCMYKImage::sendText(int escape, const QByteArray& text)
{
    for (int offset = 0; offset < text.size(); offset += maxRecordData) {
        const int count = qMin(maxRecordData, text.size() - offset);
        if (!sendChunk(escape, passthroughRecord(text.constData() + offset, count)))
            return false;
    }
    return true;
}

bool CPrintCMYKImage::sendFile(int escape, QFile& file)
{
    char buffer[maxRecordData];
    qint64 remaining = file.size();
    while (remaining > 0) {
        const qint64 read = file.read(buffer, qMin<qint64>(maxRecordData, remaining));
        if (read <= 0 || !sendChunk(escape, passthroughRecord(buffer, int(read))))
            return false;
        remaining -= read;
    }
    return true;
}

bool CPrintCMYKImage::printPage()
{
    if (pageError())
        return false;
    QFile file(m_postScriptFile);
    if (m_postScriptFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        setPageError(true);
        return false;
    }
    int escape = postScriptPassthrough;
    if (!m_spoolOnly && !queryPostScriptSupport(device(), &escape)) {
        showPrintErrorMessage(postScriptOnlyMessage());
        setPageError(true);
        return false;
    }
    if (!device() || !device()->startPage())
        return false;
    if (file.size() == 0) {
        setPageError(true);
    } else if (!sendText(escape, m_prologue) || !sendFile(escape, file) || !sendText(escape, m_epilogue)) {
        showPrintErrorMessage(postScriptOnlyMessage());
        setPageError(true);
    }
    file.close();
    if (!device()->endPage())
        setPageError(true);
    return !pageError();
}

bool CPrintCMYKImage::endDocument(bool abort)
{
    const bool copied = !m_spoolCopy || (!abort && !pageError() && m_spoolCopy->commit());
    m_spoolCopy.reset();
    const bool result = CPrintImage::endDocument(abort) && copied;
    removeOwnedPostScriptFile();
    m_postScriptFile.clear();
    m_pageFolder.reset();
    return result;
}
