// The PostScript form of CMYK chart pages: conversion time of a 300-dpi A4 page and the memory it
// takes, next to a page four times as large, to show that memory does not grow with the page.
// Run by hand: bench_postscript [folder for the page files]
#include "printer/printing/CTiffImage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <tiffio.h>

#include <cstdio>
#include <vector>

namespace {

// Rows are generated and written one at a time, so making the page adds little to the process's
// peak memory before the conversion is measured. Returns false if the file cannot be opened or a
// row cannot be written.
bool writePage(const QString& path, int width, int height)
{
    TIFF* tiff = TIFFOpen(path.toUtf8().constData(), "w");
    if (!tiff)
        return false;
    // TIFFSetField is variadic, so each cast must match the type libtiff reads for that tag.
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(4));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_SEPARATED));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 300.0f);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 300.0f);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(1));
    std::vector<unsigned char> row(size_t(width) * 4);
    bool ok = true;
    for (int y = 0; y < height && ok; ++y) {
        // x counts samples, not pixels, so tiles are 177 bytes wide and 177 rows high. For
        // example, x = 0, y = 177 gives (0 + 7) * 37 = 259, stored as 3.
        for (int x = 0; x < width * 4; ++x)
            row[size_t(x)] = static_cast<unsigned char>((x / 177 + y / 177 * 7) * 37);
        ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) >= 0;
    }
    // Reached after a failed row too, so the handle is released on both paths.
    TIFFClose(tiff);
    return ok;
}

// A high-water mark that never falls, in kilobytes on Linux; only differences between two calls
// tell anything about a conversion.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Milliseconds of the best of three conversions.
double convert(const QString& path)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        // Output is discarded, so disk writes of the PostScript stay out of the time, while
        // opening the TIFF is inside it.
        FILE* out = std::fopen("/dev/null", "wb");
        QElapsedTimer timer;
        timer.start();
        CTiffImage image(path.toUtf8().constData());
        const int status = image.writePostScript(8.27, 11.69, out, nullptr, true);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        std::fclose(out);
        if (status != CTiffImage::Success) {
            std::fprintf(stderr, "conversion failed: %d\n", status);
            // A negative time marks failure, which main tests for.
            return -1;
        }
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir temporary;
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path());
    struct Page
    {
        const char* name;
        int width, height;
    };
    // The smaller page must come first: after the large one, its own growth would be hidden
    // beneath the peak already reached.
    const Page pages[] = {{"A4 at 300 dpi", 2480, 3508}, {"A2 at 300 dpi", 4961, 7016}};
    for (const Page& page : pages) {
        const QString path = folder.filePath(QStringLiteral("%1x%2.tif").arg(page.width).arg(page.height));
        if (!writePage(path, page.width, page.height))
            return 1;
        const long before = peakKilobytes();
        const double ms = convert(path);
        if (ms < 0)
            return 1;
        // The PostScript size is computed, not measured: 8 characters per pixel, so 2480 * 8 *
        // 3508 / 1e6 gives 70 MB.
        std::printf("%s (%d x %d CMYK, %.0f MB of PostScript): %.0f ms, peak memory grew by %ld KB\n",
                    page.name, page.width, page.height, page.width * 8.0 * page.height / 1e6, ms,
                    peakKilobytes() - before);
        QFile::remove(path);
    }
    return 0;
}
