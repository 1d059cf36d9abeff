#include "analysis/QAReportFile.h"

#include "analysis/QADataReportWriter.h"
#include "base/Exception.h"
#include "services/Customization.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QSaveFile>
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

// Copies a finished file onto the chosen name in one step.
bool commitCopy(const QString& from, const QString& to, QString& error)
{
    QFile source(from);
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly) ||
        target.write(source.readAll()) != source.size() || !target.commit()) {
        error = tr("The report could not be written to %1.").arg(to);
        return false;
    }
    return true;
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

QString QAReportFile::pdfName(const QString& path)
{
    return path.left(qMax(0, path.size() - 3)) + QStringLiteral("pdf");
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

bool QAReportFile::printPdf(const QString& htmlPath, const QString& pdfPath, QString& error)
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
    if (!QFile::exists(pdfPath)) {
        error = tr("The report could not be written.");
        return false;
    }
    return true;
}

bool QAReportFile::save(const QString& path, bool pdf, QAbstractItemModel* model, const SetUp& setUp,
                        QString& error)
{
    if (!pdf) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            error = tr("The report could not be written to %1.").arg(path);
            return false;
        }
        if (!writeHtml(file, model, setUp, error))
            return false;
        if (!file.commit()) {
            error = tr("The report could not be written to %1.").arg(path);
            return false;
        }
        return true;
    }
    QTemporaryDir folder;
    QFile html(folder.filePath(QStringLiteral("report.html")));
    if (!folder.isValid() || !html.open(QIODevice::WriteOnly)) {
        error = tr("The report could not be written.");
        return false;
    }
    const bool written = writeHtml(html, model, setUp, error);
    html.close();
    const QString printed = folder.filePath(QStringLiteral("report.pdf"));
    return written && printPdf(html.fileName(), printed, error) && commitCopy(printed, pdfName(path), error);
}
