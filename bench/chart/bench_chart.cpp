// Times the IT8.7/4 chart (1617 patches) on A4 in the dial and strip-reader
// layouts: layout, one page rendered at 300 dpi, and every page written as
// CMYK TIFF (plain and LZW), PDF and EPS; prints the peak resident memory.
#include "KcBlackGeneration.h"
#include "KcChart.h"
#include "KcColor.h"
#include "KcTestChart.h"
#include "KcUniString.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace {

// Relies on utf16() ending in a zero, as no length is passed. The caller releases the result with
// KcUniStringRelease.
KcUniStringRef text(const QString& s)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(s.utf16()));
}

// Reads the time since the last start or restart without resetting it, so each timed step needs
// its own restart.
double milliseconds(QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Times one layout from generator to files. The colours are only lent: main uses the same array
// for both layouts and releases it afterwards.
void run(const char* name, int layout, KcColorRef* colours, int n, const QString& folder)
{
    int st = 0;
    QElapsedTimer timer;
    timer.start();
    KcTestChartGeneratorRef gen = KcTestChartGeneratorCreate(colours, n, &st);
    KcTestChartGeneratorSetInstrumentLayoutType(gen, layout, &st);
    KcTestChartGeneratorSetPaperFormat(gen, 2, &st);
    // Asked for within the timed part, so the layout time includes whatever work the page count
    // needs.
    const int pages = KcTestChartGeneratorGetNumberOfPages(gen, &st);
    const double layoutMs = milliseconds(timer);
    std::printf("%s: %d pages, layout %.2f ms\n", name, pages, layoutMs);
    timer.restart();
    // 2480 by 3508 pixels is A4, 210 by 297 mm, at 300 dpi.
    KcTestChartBitmapRef page = KcTestChartHBITMAPCreate(gen, 1, 2480, 3508, &st);
    std::printf("  page 1 rendered at 300 dpi: %.1f ms\n", milliseconds(timer));
    KcTestChartHBITMAPRelease(page);
    const struct
    {
        const char* label;
        int format;
        int compression;
    } files[] = {{"CMYK TIFF", 0, 0}, {"CMYK TIFF LZW", 0, 1}, {"PDF", 1, 0}, {"EPS", 2, 0}};
    for (const auto& file : files) {
        KcTestChartGeneratorSetTiffCompression(gen, file.compression, &st);
        // The layout number keeps the two runs' files apart, and spaces are replaced in the name
        // only, not in the folder: layout 13 gives 13_CMYK_TIFF_LZW.
        KcUniStringRef base =
            text(folder + QStringLiteral("/%1_%2").arg(layout).arg(file.label).replace(' ', '_'));
        timer.restart();
        const int written = KcTestChartSaveBitmapFilesAs(gen, base, file.format, &st);
        const double ms = milliseconds(timer);
        KcUniStringRelease(base);
        // With no files written the time per page is given as 0 instead of dividing by zero.
        std::printf("  %-14s %d files in %.1f ms, %.1f ms a page%s\n", file.label, written, ms,
                    written ? ms / written : 0.0, st ? " (failed)" : "");
    }
    KcTestChartGeneratorRelease(gen);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    int st = 0;
    KcInkLimitRef limit = KcInkLimitCreate(9, 400, &st);
    int n = 0;
    KcColorRef* colours = KcChartCreate(12, limit, &n, &st);
    QTemporaryDir folder;
    run("dial", 13, colours, n, folder.path());
    run("strip reader", 9, colours, n, folder.path());
    KcReleaseChart(colours, n);
    KcInkLimitRelease(limit);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, hence the 1024. The peak covers the whole process, both
    // layouts together, and the page printed for comparison comes to 33.2 MB.
    std::printf("peak resident memory: %.1f MB (an A4 page at 300 dpi is %.1f MB as RGB32)\n",
                double(usage.ru_maxrss) / 1024.0, 2480.0 * 3508.0 * 4.0 / 1048576.0);
    return 0;
}
