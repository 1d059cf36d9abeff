// Builds a printer profile from a CGATS characterisation file and prints
// build time, peak memory, the forward table's error at the patches, the
// hold-out error (built without every tenth patch) and the round trip of
// the patches' colours through the inverse and forward tables.
#include "ChartProfile.h"

#include <QFileInfo>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace {

void print(const char* name, const chartprofile::Errors& e)
{
    std::printf("%-22s mean %.3f  95th %.3f  max %.3f (dE00)\n", name, e.mean, e.p95, e.max);
}

bool isPaper(const cgats::Chart& chart, std::size_t i)
{
    for (double v : chart.device[i])
        if (v != (chart.colorSpace == 5 ? 255.0 : 0.0))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <characterisation.cgats> <output.icc>\n", argv[0]);
        return 2;
    }
    cgats::Chart chart;
    if (!cgats::load(argv[1], chart)) {
        std::fprintf(stderr, "cannot read device values and measurements from %s\n", argv[1]);
        return 1;
    }
    const QString out = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const auto start = std::chrono::steady_clock::now();
    const int status = chartprofile::build(chart, out, nullptr, nullptr, [](std::size_t) { return true; });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (status != 0) {
        std::fprintf(stderr, "build failed with status %d\n", status);
        return 1;
    }
    std::printf("patches                %zu (%d channels)\n", chart.device.size(), chart.channels);
    std::printf("build time             %.2f s\n", seconds);
    std::printf("peak memory            %.1f MB\n", double(usage.ru_maxrss) / 1024.0);
    if (!chart.spectral)
        print("A2B at the patches", chartprofile::summarise(chartprofile::forwardErrors(chart, out, [](std::size_t) {
                  return true;
              })));
    print("round trip", chartprofile::summarise(chartprofile::roundTripErrors(
                            out, chart.channels, chartprofile::relativeColours(chart, out))));
    const QString holdOut = out + QStringLiteral(".holdout.icc");
    const auto kept = [&](std::size_t i) { return i % 10 != 9 || isPaper(chart, i); };
    if (chartprofile::build(chart, holdOut, nullptr, nullptr, kept) == 0 && !chart.spectral)
        print("hold-out patches", chartprofile::summarise(chartprofile::forwardErrors(
                                      chart, holdOut, [&](std::size_t i) { return !kept(i); })));
    QFile::remove(holdOut);
    return 0;
}
