#pragma once

#include <QString>

#include <functional>

class QADataReportWriter;
class QAbstractItemModel;
class QIODevice;

// Saves a report of the data analysis page whole or not at all: the HTML is written through a save
// file that replaces the chosen file only once the writer has finished; a PDF is printed from an HTML
// copy in a private temporary folder, which goes with it. A failure leaves no partial file and an
// earlier file of that name intact.
class QAReportFile
{
public:
    using SetUp = std::function<void(QADataReportWriter&)>;

    // Writes the model's report as HTML or PDF under reportPath(path, pdf); setUp configures the
    // writer. False with the reason in error when nothing was written.
    static bool save(const QString& path, bool pdf, QAbstractItemModel* model, const SetUp& setUp,
                     QString& error);
    // The file a chosen name is written to: the chosen name when it ends in the format's suffix, the
    // other format's suffix replaced, or the suffix added to a name without either.
    static QString reportPath(const QString& path, bool pdf);
    // True when a save dialog's chosen filter asks for PDF.
    static bool isPdfFilter(const QString& filter) { return filter.endsWith(QLatin1String(".pdf)")); }

private:
    static bool writeHtml(QIODevice& device, QAbstractItemModel* model, const SetUp& setUp, QString& error);
    // Prints the HTML file to pdfPath; true with the finished file's bytes in pdf when the printer
    // reported no error and the file is a whole PDF.
    static bool printPdf(const QString& htmlPath, const QString& pdfPath, QByteArray& pdf, QString& error);
};
