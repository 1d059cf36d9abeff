#include "analysis/QAReportFile.h"

#include "analysis/QADataReportWriter.h"
#include "base/Exception.h"
#include "os/CheckedFileWriter.h"
#include "services/Customization.h"
#include "widgets/FileChoice.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("QAReportFile", text);
}

// Writes a finished report onto the chosen name in one step; a failure names the system's reason.
bool commitBytes(const QByteArray& bytes, const QString& to, QString& error)
{
    QString reason;
    if (!os::CheckedFileWriter::writeFile(to, bytes, &reason)) {
        error =
            QCoreApplication::translate("QAReportFile", "The report could not be written to %1.").arg(to) +
            QLatin1Char(' ') + reason;
        return false;
    }
    return true;
}

// A PDF is whole when it ends in its end-of-file marker after a cross-reference table that stands
// where its last startxref says: a print cut short by a full disk or a file-size limit ends anywhere
// before that and has no trailer.
bool isWholePdf(const QByteArray& pdf)
{
    if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF"))
        return false;
    const int start = pdf.lastIndexOf("startxref");
    if (start < 0)
        return false;
    bool number = false;
    const qlonglong offset =
        pdf.mid(start + 9, pdf.lastIndexOf("%%EOF") - start - 9).trimmed().toLongLong(&number);
    return number && offset > 0 && offset < start && pdf.mid(int(offset), 4) == "xref" &&
           pdf.lastIndexOf("trailer") > offset;
}

// The PDF keeps each cell's own borders: collapsed ones are laid out and drawn from the neighbours'
// borders, which for a large wedge doubles the time of the whole report.
void separateBorders(QTextFrame* frame)
{
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        QTextTableFormat format = table->format();
        format.setBorderCollapse(false);
        table->setFormat(format);
    }
    for (QTextFrame* child : frame->childFrames())
        separateBorders(child);
}

} // namespace

QString QAReportFile::reportPath(const QString& path, bool pdf)
{
    const QString wanted = pdf ? QStringLiteral("pdf") : QStringLiteral("html");
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == wanted || (!pdf && suffix == QLatin1String("htm")))
        return path;
    const bool otherFormat =
        suffix == QLatin1String("pdf") || suffix == QLatin1String("html") || suffix == QLatin1String("htm");
    const QString stem = otherFormat ? path.left(path.size() - suffix.size() - 1) : path;
    return FileChoice::withSuffix(stem, QStringLiteral("*.") + wanted);
}

bool QAReportFile::writeHtml(QIODevice& device, QAbstractItemModel* model, const SetUp& setUp, QString& error)
{
    QTextStream stream(&device);
    try {
        QADataReportWriter writer(&stream);
        setUp(writer);
        writer.write(model);
    } catch (const Exception& e) {
        error = QString::fromUtf8(e.what());
        return false;
    } catch (...) {
        error = tr("Unexpected exception occurred.");
        return false;
    }
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        error = tr("The report could not be written.");
        return false;
    }
    return true;
}

bool QAReportFile::printPdf(const QString& htmlPath, const QString& pdfPath, QByteArray& pdf, QString& error)
{
    QFile html(htmlPath);
    if (!html.open(QIODevice::ReadOnly)) {
        error = tr("The report could not be written.");
        return false;
    }
    QTextStream in(&html);
    in.setCodec("UTF-8");
    QTextDocument document;
    document.setHtml(in.readAll());
    separateBorders(document.rootFrame());
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOrientation(QPrinter::Landscape);
    printer.setOutputFileName(pdfPath);
    const Customization* names = Customization::instance();
    printer.setCreator(names->organizationName() + QLatin1Char('-') + names->applicationName());
    // Laid out in pages of the printer beforehand, the document prints without the copy and second
    // layout an unpaged one needs, which for a large wedge takes most of the time; the 2 cm margin is
    // what printing an unpaged document would give.
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(printer.logicalDpiY() * 2.0 / 2.54);
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    document.print(&printer);
    QFile printed(pdfPath);
    if (printer.printerState() == QPrinter::Error || !printed.open(QIODevice::ReadOnly)) {
        error = tr("The report could not be written.");
        return false;
    }
    pdf = printed.readAll();
    if (!isWholePdf(pdf)) {
        error = tr("The report could not be written.");
        return false;
    }
    return true;
}

bool QAReportFile::save(const QString& path, bool pdf, QAbstractItemModel* model, const SetUp& setUp,
                        QString& error)
{
    QByteArray html;
    QBuffer buffer(&html);
    buffer.open(QIODevice::WriteOnly);
    if (!writeHtml(buffer, model, setUp, error))
        return false;
    if (!pdf)
        return commitBytes(html, reportPath(path, false), error);
    QTemporaryDir folder;
    const QString htmlPath = folder.filePath(QStringLiteral("report.html"));
    if (!folder.isValid() || !commitBytes(html, htmlPath, error)) {
        error = tr("The report could not be written.");
        return false;
    }
    // The chosen file is replaced only by a print that came out whole.
    QByteArray pdfBytes;
    return printPdf(htmlPath, folder.filePath(QStringLiteral("report.pdf")), pdfBytes, error) &&
           commitBytes(pdfBytes, reportPath(path, true), error);
}
