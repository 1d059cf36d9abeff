// Lays the print-QA control wedges out from their CMYK tables through the chart generator and
// writes each ready-made wedge chart the save dialog offers, so that every compiled-in chart holds
// exactly its table's patches in table order, and the preview picture of each wedge (its patches in a
// grid of the picture's proportions), together with the resource list that compiles them in:
//     mkwedgecharts <output folder>
#include "KcColor.h"
#include "KcTestChart.h"
#include "KcUniString.h"
#include "os/CheckedFileWriter.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/ControlWedgeTables.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kTableLayout = 2;
constexpr int kPaperA4 = 2;
constexpr int kPaperA3 = 3;
constexpr double kMarginCm = 1.0;

int formatOfSuffix(const QString& suffix)
{
    if (suffix == QLatin1String("pdf"))
        return 1;
    if (suffix == QLatin1String("eps"))
        return 2;
    return 0;
}

// One page of patches written under the path; false when the patches do not fit one page.
bool writeChart(const QVector<QVector<double>>& rows, const QString& name, int paper, const QString& path)
{
    int status = 0;
    QVector<KcColorRef> colours;
    for (const QVector<double>& row : rows)
        colours.append(KcColorCreate(row.constData(), 4, kKcColorSpaceCMYK, nullptr, &status));
    KcTestChartGeneratorRef generator = KcTestChartGeneratorCreate(colours.data(), colours.size(), &status);
    for (KcColorRef colour : colours)
        KcColorRelease(colour);
    if (status != 0 || !generator)
        return false;
    KcUniStringRef title = KcUniStringCreateFromUtf8(name.toUtf8().constData());
    KcUniStringRef target = KcUniStringCreateFromUtf8(QFile::encodeName(path).constData());
    KcTestChartGeneratorSetTestChartName(generator, title, &status);
    KcTestChartGeneratorSetInstrumentLayoutType(generator, kTableLayout, &status);
    KcTestChartGeneratorSetPaperOrientation(generator, 0, &status);
    KcTestChartGeneratorSetPaperFormat(generator, paper, &status);
    KcTestChartGeneratorSetPrintMargins(generator, kMarginCm, kMarginCm, kMarginCm, kMarginCm, &status);
    KcTestChartGeneratorSetPatchWidthPercent(generator, 0, &status);
    KcTestChartGeneratorSetPatchHeightPercent(generator, 0, &status);
    // Mostly blank paper: compressed, the charts cost the program little.
    KcTestChartGeneratorSetTiffCompression(generator, 1, &status);
    const int pages = status == 0 ? KcTestChartGeneratorGetNumberOfPages(generator, &status) : 0;
    const int written = status == 0 && pages == 1
                            ? KcTestChartSaveBitmapFilesAs(generator, target,
                                                           formatOfSuffix(QFileInfo(path).suffix()), &status)
                            : 0;
    KcUniStringRelease(title);
    KcUniStringRelease(target);
    KcTestChartGeneratorRelease(generator);
    if (written != 1 || status != 0)
        std::fprintf(stderr, "mkwedgecharts: %s: %d pages, status %d\n", qPrintable(path), pages, status);
    return written == 1 && status == 0;
}

// The resource names of a wedge's files with the patch rows each holds: a two-file wedge has
// half its table in each.
QVector<QPair<QString, QVector<QVector<double>>>> chartsOf(int type)
{
    QVector<QPair<QString, QVector<QVector<double>>>> charts;
    const QVector<QVector<double>>& table = ControlWedgeCatalogue::cmykTable(type);
    if (table.isEmpty())
        return charts;
    QStringList files;
    for (int format = 0; format <= 2; ++format)
        for (const QString& file : ControlWedgeTables::chartFiles(type, format))
            if (!files.contains(QFileInfo(file).fileName()))
                files.append(QFileInfo(file).fileName());
    const bool twoFiles = ControlWedgeTables::chartFiles(type, 0).size() == 2;
    for (const QString& file : files) {
        if (!twoFiles) {
            charts.append({file, table});
            continue;
        }
        const int half = table.size() / 2;
        const bool first = file.contains(QLatin1String(" 1."));
        charts.append({file, first ? table.mid(0, half) : table.mid(half)});
    }
    return charts;
}

// The screen colour of device values in percent for a preview: plain subtractive mixing, enough to
// recognise the wedge.
QColor previewColour(const QVector<double>& cmyk)
{
    const auto channel = [&cmyk](int i) { return (1.0 - cmyk[i] / 100.0) * (1.0 - cmyk[3] / 100.0); };
    return QColor::fromRgbF(channel(0), channel(1), channel(2));
}

// A preview picture of the patches, in the size its name ends with ("...-900x416.png"; 900 x 900
// otherwise), the patches row by row in as many columns as keep them square.
bool writePicture(const QVector<QVector<double>>& rows, const QString& path)
{
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("(\\d+)x(\\d+)\\.png$")).match(QFileInfo(path).fileName());
    const int width = size.hasMatch() ? size.captured(1).toInt() : 900;
    const int height = size.hasMatch() ? size.captured(2).toInt() : 900;
    const int n = rows.size();
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(n) * width / height))));
    const int lines = (n + columns - 1) / columns;
    const double cell = std::min(double(width) / columns, double(height) / lines);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < n; ++i)
        painter.fillRect(QRectF((i % columns) * cell, (i / columns) * cell, cell - 1, cell - 1),
                         previewColour(rows.at(i)));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") &&
           os::CheckedFileWriter::writeFile(path, bytes);
}

// The preview pictures of a wedge with their patch rows; the two-page wedge shows one page each.
QVector<QPair<QString, QVector<QVector<double>>>> picturesOf(int type)
{
    QVector<QPair<QString, QVector<QVector<double>>>> pictures;
    const QVector<QVector<double>>& table = ControlWedgeCatalogue::cmykTable(type);
    const QString first = QFileInfo(ControlWedgeTables::previewPicture(type, 1)).fileName();
    const QString second = QFileInfo(ControlWedgeTables::previewPicture(type, 2)).fileName();
    if (table.isEmpty() || first.isEmpty())
        return pictures;
    if (second == first) {
        pictures.append({first, table});
        return pictures;
    }
    const int half = table.size() / 2;
    pictures.append({first, table.mid(0, half)});
    pictures.append({second, table.mid(half)});
    return pictures;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkwedgecharts <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    QStringList written;
    const QMap<int, QString> names = ControlWedgeTables::controlWedgeSourceNames();
    for (int type = ControlWedgeTables::FirstType; type <= ControlWedgeTables::LastType; ++type) {
        for (const auto& [file, rows] : chartsOf(type)) {
            if (written.contains(file))
                continue;
            const int paper = rows.size() > 200 ? kPaperA3 : kPaperA4;
            if (!writeChart(rows, names.value(type), paper, folder.filePath(file)))
                return 1;
            written.append(file);
        }
        for (const auto& [file, rows] : picturesOf(type)) {
            if (written.contains(file))
                continue;
            if (!writePicture(rows, folder.filePath(file)))
                return 1;
            written.append(file);
        }
    }
    QByteArray list;
    QTextStream out(&list, QIODevice::WriteOnly);
    out << "<RCC>\n    <qresource prefix=\"/Nqg2style/printerqa\">\n";
    for (const QString& file : written)
        out << "        <file>" << file.toHtmlEscaped() << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    out.flush();
    return os::CheckedFileWriter::writeFile(folder.filePath(QStringLiteral("wedgecharts.qrc")), list) ? 0 : 1;
}
