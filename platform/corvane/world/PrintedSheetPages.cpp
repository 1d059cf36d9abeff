// A printed sheet made from saved page images and their patch map: the device values under each
// patch centre go through the printer, so the instruments read what the pages hold.
#include "CorvaneSim.h"

#include <QFile>

#include <tiffio.h>

#include <algorithm>
#include <memory>
#include <numeric>

namespace CorvaneSim {

namespace {

// Twice an A3 page at 600 dpi in CMYK: more is not a chart page.
constexpr qint64 maximumPageBytes = qint64(1) << 28;
// CMYK and up to four extra inks.
constexpr int maximumInks = 8;
// What a patch keeps of its pixel: RGB, or the process inks of a separated page. The printer has the
// process inks alone: a page's extra inks stay off the sheet.
constexpr int keptSamples = 4;

struct PageFormat
{
    int samples = 0;
    double dotsPerMm = 0;
    int width = 0;
    int height = 0;
};

bool readFormat(TIFF* tif, const QString& path, bool separatedWanted, PageFormat& format, QString& error)
{
    uint16_t samples = 0, bits = 0, planar = PLANARCONFIG_CONTIG, photometric = 0, unit = RESUNIT_INCH;
    uint32_t width = 0, height = 0;
    float resolution = 0;
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_RESOLUTIONUNIT, &unit);
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tif, TIFFTAG_XRESOLUTION, &resolution);
    const bool rgb = samples == 3 && photometric == PHOTOMETRIC_RGB;
    const bool separated = samples >= 4 && samples <= maximumInks && photometric == PHOTOMETRIC_SEPARATED;
    if (bits != 8 || planar != PLANARCONFIG_CONTIG || !(rgb || separated)) {
        error = QStringLiteral("%1: an 8-bit RGB or separated CMYK page expected").arg(path);
        return false;
    }
    if (!(resolution > 0) || width == 0 || height == 0 ||
        qint64(width) * height * samples > maximumPageBytes) {
        error = QStringLiteral("%1: the page has no usable size or resolution").arg(path);
        return false;
    }
    if (separated != separatedWanted) {
        error = QStringLiteral("%1: the page does not suit a printer of that kind").arg(path);
        return false;
    }
    // The size check above keeps both sides well within an int.
    format = {samples, unit == RESUNIT_CENTIMETER ? resolution / 10.0 : resolution / 25.4, int(width),
              int(height)};
    return true;
}

// Reads the page a line at a time and keeps only the pixels under the given patches' centres, in
// `values` keptSamples a patch: a whole page held at once would be tens of megabytes for a few hundred
// values.
bool readPage(const QString& path, const QVector<const PatchPlace*>& places, bool separated,
              QByteArray& values, QString& error)
{
    std::unique_ptr<TIFF, void (*)(TIFF*)> tif(TIFFOpen(QFile::encodeName(path).constData(), "r"), TIFFClose);
    if (!tif) {
        error = QStringLiteral("%1: not a readable TIFF page").arg(path);
        return false;
    }
    PageFormat format;
    if (!readFormat(tif.get(), path, separated, format, error))
        return false;
    QVector<QPoint> centres(places.size());
    for (int i = 0; i < places.size(); ++i) {
        const PatchPlace& p = *places[i];
        const QPointF mm = p.rect.center();
        centres[i] = QPoint(int(mm.x() * format.dotsPerMm), int(mm.y() * format.dotsPerMm));
        if (centres[i].x() >= format.width || centres[i].y() >= format.height) {
            error = QStringLiteral("%1: patch %2/%3 lies off the page").arg(path).arg(p.row).arg(p.column);
            return false;
        }
    }
    QVector<int> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&centres](int a, int b) { return centres[a].y() < centres[b].y(); });
    values = QByteArray(places.size() * keptSamples, '\0');
    QByteArray line(int(TIFFScanlineSize(tif.get())), '\0');
    // Lines are read in order, as a compressed page allows, up to the last line a patch lies on.
    int next = 0;
    for (int y = 0; next < order.size(); ++y) {
        if (TIFFReadScanline(tif.get(), line.data(), uint32_t(y)) < 0) {
            error = QStringLiteral("%1: line %2 cannot be read").arg(path).arg(y);
            return false;
        }
        for (; next < order.size() && centres[order[next]].y() == y; ++next) {
            const int i = order[next];
            std::copy_n(line.constData() + centres[i].x() * format.samples,
                        std::min(format.samples, keptSamples), values.data() + i * keptSamples);
        }
    }
    return true;
}

// The page's rows, each as long as its last mapped patch; a gap in the map stays unprinted paper
// of no reflectance.
PrintedSheet::Page emptyPage(const QVector<const PatchPlace*>& places)
{
    QVector<int> columns;
    for (const PatchPlace* p : places) {
        if (columns.size() <= p->row)
            columns.resize(p->row + 1);
        columns[p->row] = qMax(columns[p->row], p->column + 1);
    }
    PrintedSheet::Page rows(columns.size());
    const PrintedSheet::Patch nothing(36, 0.0);
    for (int row = 0; row < columns.size(); ++row)
        rows[row] = QVector<PrintedSheet::Patch>(columns[row], nothing);
    return rows;
}

} // namespace

std::optional<PrintedSheet> PrintedSheet::fromPages(const QStringList& pages, const QVector<PatchPlace>& map,
                                                    const PrinterModel& printer, QString& error)
{
    std::mt19937 random(printer.seed);
    std::normal_distribution<double> variation(0.0, 1.0);
    QVector<Page> sheet(pages.size());
    for (const PatchPlace& p : map) {
        if (p.page > pages.size()) {
            error =
                QStringLiteral("the patch map lists page %1 of a sheet of %2").arg(p.page).arg(pages.size());
            return std::nullopt;
        }
    }
    const bool separated = printer.kind == PrinterModel::Kind::Cmyk;
    for (int page = 1; page <= pages.size(); ++page) {
        QVector<const PatchPlace*> places;
        for (const PatchPlace& p : map) {
            if (p.page == page)
                places.append(&p);
        }
        QByteArray values;
        if (!readPage(pages[page - 1], places, separated, values, error))
            return std::nullopt;
        Page& rows = sheet[page - 1] = emptyPage(places);
        for (int i = 0; i < places.size(); ++i) {
            const auto* v = reinterpret_cast<const unsigned char*>(values.constData()) + i * keptSamples;
            Patch patch = separated ? printer.cmyk(v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0)
                                    : printer.rgb(v[0] / 255.0, v[1] / 255.0, v[2] / 255.0);
            if (printer.noise > 0) {
                const double factor = 1.0 + printer.noise * variation(random);
                for (double& value : patch)
                    value *= factor;
            }
            rows[places[i]->row][places[i]->column] = patch;
        }
    }
    return fromSpectra(sheet);
}

} // namespace CorvaneSim
