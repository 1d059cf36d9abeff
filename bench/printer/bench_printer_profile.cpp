// Builds a printer profile from a CGATS characterisation file and prints
// build time, peak memory, the forward table's error at the patches, the
// hold-out error (built without every tenth patch) and the round trip of
// the patches' colours through the inverse and forward tables.
//
// With a subset, the profile is built from those patches (the paper always
// kept) and judged on every patch of the file; when colprof is installed it
// builds from the same subset (written as a .ti3, -qm) and is judged the
// same way, beside ours.
//
//     bench_printer_profile <characterisation> <output.icc>
//         [--every N | --count N] [--grid A2B-points B2A-points]
#include "ChartProfile.h"

#include "KcPrinterParams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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

struct Options
{
    int every = 0;
    int count = 0;
    int a2bPoints = 0;
    int b2aPoints = 0;
};

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--every") == 0 && i + 1 < argc)
            o.every = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc)
            o.count = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--grid") == 0 && i + 2 < argc) {
            o.a2bPoints = std::atoi(argv[++i]);
            o.b2aPoints = std::atoi(argv[++i]);
        } else
            return false;
    }
    return o.every >= 0 && o.count >= 0 && !(o.every > 0 && o.count > 0);
}

// The patches a subset keeps: every n-th, or count spread evenly over the
// file's order; the paper always.
std::vector<bool> subset(const cgats::Chart& chart, const Options& o)
{
    const std::size_t n = chart.device.size();
    std::vector<bool> kept(n, o.every == 0 && o.count == 0);
    if (o.every > 0)
        for (std::size_t i = 0; i < n; i += std::size_t(o.every))
            kept[i] = true;
    if (o.count > 1)
        for (int k = 0; k < o.count; ++k)
            kept[std::size_t(std::lround(double(k) * double(n - 1) / double(o.count - 1)))] = true;
    for (std::size_t i = 0; i < n; ++i)
        kept[i] = kept[i] || isPaper(chart, i);
    return kept;
}

// Table sizes as the printer parameters name them.
KcProfileParamsRef paramsFor(const cgats::Chart& chart, const Options& o)
{
    int status = 0;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    KcProfilePrinterParamsSetColorSpace(params, chart.colorSpace, &status);
    if (o.a2bPoints > 0)
        KcProfilePrinterParamsSetTableSizeAToBWithEnum(params,
                                                       o.a2bPoints <= 9    ? 1
                                                       : o.a2bPoints <= 17 ? 2
                                                       : o.a2bPoints <= 25 ? 3
                                                                           : 4,
                                                       &status);
    if (o.b2aPoints > 0)
        KcProfilePrinterParamsSetTableSizeBToAWithEnum(params, o.b2aPoints <= 17 ? 1 : 2, &status);
    return params;
}

// The .ti3 of the subset: the source file's lines with only the kept data
// rows and their count.
bool writeSubsetTi3(const QString& source, const std::vector<bool>& kept, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = in.readAll().split('\n');
    QByteArray out;
    bool data = false;
    std::size_t row = 0;
    int count = 0;
    for (bool k : kept)
        count += k ? 1 : 0;
    for (const QByteArray& line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed == "END_DATA")
            data = false;
        if (data) {
            if (!trimmed.isEmpty() && row < kept.size() && kept[row++])
                out += line + '\n';
            continue;
        }
        out += trimmed.startsWith("NUMBER_OF_SETS") ? "NUMBER_OF_SETS " + QByteArray::number(count) + '\n'
                                                    : line + '\n';
        if (trimmed == "BEGIN_DATA")
            data = true;
    }
    QFile file(target);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

// colprof's profile from the same subset, or empty when it is not installed
// or fails.
QString peerProfile(const QString& source, const std::vector<bool>& kept, const QString& folder)
{
    const QString colprof = QStandardPaths::findExecutable(QStringLiteral("colprof"));
    if (colprof.isEmpty())
        return {};
    const QString base = QDir(folder).filePath(QStringLiteral("peer-subset"));
    if (!writeSubsetTi3(source, kept, base + QStringLiteral(".ti3")))
        return {};
    QProcess process;
    process.setWorkingDirectory(folder);
    const auto start = std::chrono::steady_clock::now();
    process.start(colprof, {QStringLiteral("-qm"), base});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return {};
    std::printf("peer build time        %.2f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return base + QStringLiteral(".icc");
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (argc < 3 || !parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s <characterisation> <output.icc> [--every N | --count N] "
                     "[--grid A2B-points B2A-points]\n",
                     argv[0]);
        return 2;
    }
    cgats::Chart chart;
    if (!cgats::load(argv[1], chart)) {
        std::fprintf(stderr, "cannot read device values and measurements from %s\n", argv[1]);
        return 1;
    }
    const std::vector<bool> kept = subset(chart, options);
    std::size_t keptCount = 0;
    for (bool k : kept)
        keptCount += k ? 1 : 0;
    const auto inSubset = [&](std::size_t i) { return bool(kept[i]); };
    const auto all = [](std::size_t) { return true; };
    const QString out = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    KcProfileParamsRef params = paramsFor(chart, options);
    const auto start = std::chrono::steady_clock::now();
    const int status = chartprofile::build(chart, out, params, nullptr, inSubset);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (status != 0) {
        std::fprintf(stderr, "build failed with status %d\n", status);
        KcProfilePrinterParamsRelease(params);
        return 1;
    }
    std::printf("patches                %zu of %zu (%d channels)\n", keptCount, chart.device.size(),
                chart.channels);
    std::printf("build time             %.2f s\n", seconds);
    std::printf("peak memory            %.1f MB\n", double(usage.ru_maxrss) / 1024.0);
    if (!chart.spectral)
        print(keptCount < chart.device.size() ? "A2B at every patch" : "A2B at the patches",
              chartprofile::summarise(chartprofile::forwardErrors(chart, out, all)));
    print("round trip", chartprofile::summarise(chartprofile::roundTripErrors(
                            out, chart.channels, chartprofile::relativeColours(chart, out))));
    if (keptCount < chart.device.size()) {
        const QString peer = chart.spectral ? QString()
                                            : peerProfile(QString::fromLocal8Bit(argv[1]), kept,
                                                          QFileInfo(out).absolutePath());
        if (!peer.isEmpty())
            print("peer -qm, every patch",
                  chartprofile::summarise(chartprofile::forwardErrors(chart, peer, all)));
        KcProfilePrinterParamsRelease(params);
        return 0;
    }
    const QString holdOut = out + QStringLiteral(".holdout.icc");
    const auto holdOutKept = [&](std::size_t i) { return i % 10 != 9 || isPaper(chart, i); };
    if (chartprofile::build(chart, holdOut, params, nullptr, holdOutKept) == 0 && !chart.spectral)
        print("hold-out patches", chartprofile::summarise(chartprofile::forwardErrors(
                                      chart, holdOut, [&](std::size_t i) { return !holdOutKept(i); })));
    QFile::remove(holdOut);
    KcProfilePrinterParamsRelease(params);
    return 0;
}
