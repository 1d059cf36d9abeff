// Reads the CGATS files named on the command line and prints, for each, its
// patch count, the fields found and the time the read took. Without files it
// writes and reads a 10,000-patch chart with 36-value spectra, XYZ and L*a*b*.
#include "cgats/CGATSFile.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSPalvixCustomFile.h"
#include "cgats/CGATSVersion.h"
#include "colour/CmykColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "printer/charts/TestChartInfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace KcCT;

namespace {

constexpr int kRuns = 5;

QString fieldsOf(const CGATSHeaderInfo& h)
{
    QStringList fields;
    const QList<QPair<bool, const char*>> groups = {
        {h.hasSampleId, "sample id"},
        {h.hasSampleName, "sample name"},
        {h.hasDeviceValues, "device values"},
        {h.hasXYZ, "XYZ"},
        {h.hasxyY, "xyY"},
        {h.hasLab, "L*a*b*"},
        {h.hasLch, "L*C*h"},
        {h.hasSpectrum, h.spectrum380To730 ? "spectrum 380-730" : "spectrum 400-700"},
        {h.hasDensity, "density"}};
    for (const auto& group : groups) {
        if (group.first)
            fields << QLatin1String(group.second);
    }
    return fields.join(QStringLiteral(", "));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The read time of one file, median of several runs, in milliseconds; -1 when it cannot be read.
double timeRead(const QString& path, int& patches, CGATSHeaderInfo& header)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        CGATSOptionsInfo options;
        std::unique_ptr<CGATSFile> reader(openCgatsFileForReading(path, options));
        if (!reader)
            return -1.0;
        header = CGATSHeaderInfo();
        PatchList_t list;
        QElapsedTimer timer;
        timer.start();
        const int status = reader->loadPatches(path, header, list);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (status != 0) {
            std::printf("%s: not read (status %d): %s\n", qPrintable(path), status,
                        qPrintable(reader->lastError()));
            return -1.0;
        }
        patches = list.size();
    }
    return median(times);
}

void fillChart(TestChartInfo& chart, int count)
{
    PatchList_t patches;
    patches.reserve(count);
    const int columns = 100;
    for (int i = 0; i < count; ++i) {
        QVector<double> spectrum;
        for (int w = 0; w < 36; ++w)
            spectrum.append(0.05 + 0.9 * (0.5 + 0.5 * std::sin(0.15 * w + 0.37 * i)));
        Patch patch;
        patch.addTargetColor(
            CmykColorValue(QVector<double>{double(i % 101), double(i / 101 % 101), 20.0, 0.0}));
        auto* measurement = new MeasuredColorValue(kIlluminationM1, nullptr);
        measurement->addColorValue(new SpectralColorValue(spectrum, 1));
        patch.addMeasuredColor(measurement);
        patch.location().setPage(1);
        patch.location().setRow(i / columns);
        patch.location().setColumn(i % columns);
        patches.append(patch);
    }
    chart.setNumberPatchColumns(columns);
    chart.setNumberPatchRows((count + columns - 1) / columns);
    chart.setCorePatches(patches);
}

int writeAndReadLargeChart()
{
    QTemporaryDir folder;
    TestChartInfo chart;
    fillChart(chart, 10000);
    CGATSOptionsInfo options;
    options.WriteXYZ = options.WriteLab = options.WriteSpectrum = true;
    std::vector<double> times;
    const QString path = folder.filePath(QStringLiteral("large.txt"));
    for (int run = 0; run < kRuns; ++run) {
        CGATSPalvixCustomFile writer;
        writer.setOptions(options);
        QElapsedTimer timer;
        timer.start();
        if (!writer.saveMeasurementCondition(path, chart, kIlluminationM1)) {
            std::printf("writing the 10,000-patch chart failed\n");
            return 1;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("write: 10000 patches (device values, XYZ, L*a*b*, 36-value spectrum) in %.1f ms\n",
                median(times));
    int patches = 0;
    CGATSHeaderInfo header;
    const QString written = CGATSFile::conditionFilePath(path, kIlluminationM1);
    const double read = timeRead(written, patches, header);
    std::printf("read: %d patches (%s) in %.1f ms\n", patches, qPrintable(fieldsOf(header)), read);
    return read < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList files = application.arguments().mid(1);
    if (files.isEmpty())
        return writeAndReadLargeChart();
    int failures = 0;
    for (const QString& file : files) {
        int patches = 0;
        CGATSHeaderInfo header;
        const double ms = timeRead(file, patches, header);
        if (ms < 0) {
            ++failures;
            continue;
        }
        std::printf("%s: %d patches; fields: %s; read in %.2f ms\n", qPrintable(file), patches,
                    qPrintable(fieldsOf(header)), ms);
    }
    return failures == 0 ? 0 : 1;
}
