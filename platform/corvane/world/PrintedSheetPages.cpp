// A printed sheet made from saved page images and their patch map: the device values under each
// patch centre go through the printer, so the instruments read what the pages hold.
#include "CorvaneSim.h"

#include <QFile>

#include <tiffio.h>

#include <memory>

namespace CorvaneSim {

namespace {

// Twice an A3 page at 600 dpi in CMYK: more is not a chart page.
constexpr qint64 maximumPageBytes = qint64(1) << 28;
// CMYK and up to four extra inks.
constexpr int maximumInks = 8;

struct PageImage
{
    int samples = 0;
    bool separated = false;
    double dotsPerMm = 0;
    int width = 0;
    QVector<QByteArray> lines;
};

bool readPage(const QString& path, PageImage& image, QString& error)
{
    std::unique_ptr<TIFF, void (*)(TIFF*)> tif(TIFFOpen(QFile::encodeName(path).constData(), "r"), TIFFClose);
    if (!tif) {
        error = QStringLiteral("%1: not a readable TIFF page").arg(path);
        return false;
    }
    uint16_t samples = 0, bits = 0, planar = PLANARCONFIG_CONTIG, photometric = 0, unit = RESUNIT_INCH;
    uint32_t width = 0, height = 0;
    float resolution = 0;
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
    TIFFGetField(tif.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tif.get(), TIFFTAG_XRESOLUTION, &resolution);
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
    image.samples = samples;
    image.separated = separated;
    image.width = int(width);
    image.dotsPerMm = unit == RESUNIT_CENTIMETER ? resolution / 10.0 : resolution / 25.4;
    image.lines.resize(int(height));
    const tmsize_t lineBytes = TIFFScanlineSize(tif.get());
    for (uint32_t y = 0; y < height; ++y) {
        image.lines[int(y)] = QByteArray(int(lineBytes), '\0');
        if (TIFFReadScanline(tif.get(), image.lines[int(y)].data(), y) < 0) {
            error = QStringLiteral("%1: line %2 cannot be read").arg(path).arg(y);
            return false;
        }
    }
    return true;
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
    for (int page = 1; page <= pages.size(); ++page) {
        PageImage image;
        if (!readPage(pages[page - 1], image, error))
            return std::nullopt;
        if (image.separated != (printer.kind == PrinterModel::Kind::Cmyk)) {
            error = QStringLiteral("%1: the page does not suit a printer of that kind").arg(pages[page - 1]);
            return std::nullopt;
        }
        Page& rows = sheet[page - 1];
        for (const PatchPlace& p : map) {
            if (p.page != page)
                continue;
            const int x = int(p.rect.center().x() * image.dotsPerMm);
            const int y = int(p.rect.center().y() * image.dotsPerMm);
            if (x >= image.width || y >= image.lines.size()) {
                error = QStringLiteral("%1: patch %2/%3 lies off the page")
                            .arg(pages[page - 1])
                            .arg(p.row)
                            .arg(p.column);
                return std::nullopt;
            }
            const auto* v =
                reinterpret_cast<const unsigned char*>(image.lines[y].constData()) + x * image.samples;
            // The printer has the process inks alone: a page's extra inks stay off the sheet.
            Patch patch = image.separated
                              ? printer.cmyk(v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0)
                              : printer.rgb(v[0] / 255.0, v[1] / 255.0, v[2] / 255.0);
            if (printer.noise > 0) {
                const double factor = 1.0 + printer.noise * variation(random);
                for (double& value : patch)
                    value *= factor;
            }
            while (rows.size() <= p.row)
                rows.append(QVector<Patch>());
            while (rows[p.row].size() <= p.column)
                rows[p.row].append(Patch(36, 0.0));
            rows[p.row][p.column] = patch;
        }
    }
    return fromSpectra(sheet);
}

} // namespace CorvaneSim
