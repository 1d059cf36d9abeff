// Reads the CGATS files named on the command line and prints, for each, its
// patch count, the fields found and the time the read took. Without files it
// writes and reads a 10,000-patch chart with 36-value spectra, XYZ and L*a*b*,
// and beside it lcms2's writer on the same values: time and size, and whether
// lcms2's reader takes the values written.
#include "cgats/CGATSFile.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSPalvixCustomFile.h"
#include "cgats/CGATSVersion.h"
#include "colour/CmykColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/SpectralColorValue.h"
#include "records/charts/TestChartInfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace KcCT;

namespace {

// Odd, so that the median is a measured time: the third of five sorted values.
constexpr int kRuns = 5;
constexpr int kWriteRuns = 15;

// Lists the field groups a header reports, in the fixed order of the table; the spectral range
// only chooses the label and shows only when hasSpectrum is set.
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

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values, and an empty vector makes at() throw.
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
        // Options, reader, header and list are new in each run, so patches cannot pile up over the
        // runs.
        CGATSOptionsInfo options;
        std::unique_ptr<CGATSFile> reader(openCgatsFileForReading(path, options));
        if (!reader)
            return -1.0;
        header = CGATSHeaderInfo();
        PatchList_t list;
        QElapsedTimer timer;
        // Started after the reader has been opened, so only loadPatches is measured.
        timer.start();
        const int status = reader->loadPatches(path, header, list);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (status != 0) {
            std::printf("%s: not read (status %d): %s\n", qPrintable(path), status,
                        qPrintable(reader->lastError()));
            return -1.0;
        }
        // Set only after a successful load; on failure the caller's count stays as it was.
        patches = list.size();
    }
    return median(times);
}

// Fills the chart with made-up but repeatable patches, so that every run of the bench writes the
// same values. The first two inks count like digits in base 101: patch 250 gets 48 and 2, and
// 10,000 patches stay below the 10,201 pairs after which the targets would repeat.
void fillChart(TestChartInfo& chart, int count)
{
    PatchList_t patches;
    patches.reserve(count);
    const int columns = 100;
    for (int i = 0; i < count; ++i) {
        QVector<double> spectrum;
        // The sine is mapped to 0-1 first, so each value lies between 0.05 and 0.95, a plausible
        // reflectance.
        for (int w = 0; w < 36; ++w)
            spectrum.append(0.05 + 0.9 * (0.5 + 0.5 * std::sin(0.15 * w + 0.37 * i)));
        Patch patch;
        patch.addTargetColor(
            CmykColorValue(QVector<double>{double(i % 101), double(i / 101 % 101), 20.0, 0.0}));
        auto* measurement = new MeasuredColorValue(kIlluminationM1, nullptr);
        measurement->addColorValue(new SpectralColorValue(spectrum, 1));
        patch.addMeasuredColor(measurement);
        patch.location().setPage(1);
        // Row by row with 100 columns: patch 250 lies in row 2, column 50, both counted from zero.
        patch.location().setRow(i / columns);
        patch.location().setColumn(i % columns);
        patches.append(patch);
    }
    chart.setNumberPatchColumns(columns);
    // Rounded up so that a part-filled last row counts: 10,000 patches need 100 rows, 10,001 need
    // 101.
    chart.setNumberPatchRows((count + columns - 1) / columns);
    chart.setCorePatches(patches);
}

// lcms2's copy of the values its reader takes from our file, ready for its writer; null when it
// refuses the file.
cmsHANDLE lcmsCopy(const QString& source, int& sets)
{
    cmsHANDLE in = cmsIT8LoadFromFile(nullptr, source.toLocal8Bit().constData());
    if (!in)
        return nullptr;
    // The names stay the property of the input handle, so it may be freed only after the last use
    // of them below.
    char** names = nullptr;
    const int fields = cmsIT8EnumDataFormat(in, &names);
    sets = int(cmsIT8GetPropertyDbl(in, "NUMBER_OF_SETS"));
    cmsHANDLE out = cmsIT8Alloc(nullptr);
    cmsIT8SetSheetType(out, "CGATS.17");
    // lcms2 sizes its format and data tables from these two properties, so both must be set before
    // any field name or cell.
    cmsIT8SetPropertyDbl(out, "NUMBER_OF_FIELDS", fields);
    cmsIT8SetPropertyDbl(out, "NUMBER_OF_SETS", sets);
    for (int f = 0; f < fields; ++f)
        cmsIT8SetDataFormat(out, f, names[f]);
    for (int row = 0; row < sets; ++row) {
        for (int f = 0; f < fields; ++f) {
            // Sample identifiers are copied as text, since they need not be numbers; all other
            // fields go through double.
            if (std::strncmp(names[f], "SAMPLE_", 7) == 0)
                cmsIT8SetDataRowCol(out, row, f, cmsIT8GetDataRowCol(in, row, f));
            else
                cmsIT8SetDataRowColDbl(out, row, f, cmsIT8GetDataRowColDbl(in, row, f));
        }
    }
    cmsIT8Free(in);
    // The caller owns the copy and has to free it with cmsIT8Free.
    return out;
}

// The time of one write in milliseconds; -1 when it fails.
template <typename Write> double timed(Write write)
{
    // A failed write gives a negative time, which the caller looks for once all turns are done.
    QElapsedTimer timer;
    timer.start();
    return write() ? timer.nsecsElapsed() / 1e6 : -1.0;
}

// The largest difference between a spectral value lcms2's reader takes from
// the file and the value written (the file's 0-1 or 0-100 scale); -1 when
// lcms2 refuses the file.
double lcmsSpectralDifference(const QString& path, TestChartInfo& chart)
{
    cmsHANDLE it8 = cmsIT8LoadFromFile(nullptr, path.toLocal8Bit().constData());
    if (!it8)
        return -1.0;
    // The 36 bands are read from this column onwards, so they must stand side by side in ascending
    // order in the file.
    const int first = cmsIT8FindDataFormat(it8, "SPECTRAL_NM380");
    const int sets = int(cmsIT8GetPropertyDbl(it8, "NUMBER_OF_SETS"));
    // One first-band value above 1.5 marks the whole file as 0-100. fillChart's reflectances are
    // at least 0.05, so they would read as 5 or more on that scale and at most 0.95 on the other.
    double scale = 1.0;
    for (int row = 0; row < sets && first >= 0; ++row)
        scale = std::max(scale, cmsIT8GetDataRowColDbl(it8, row, first) > 1.5 ? 100.0 : 1.0);
    // A file without the 380 nm column gives a huge difference, so that it cannot pass for a
    // perfect match.
    double worst = first < 0 ? 1e9 : 0.0;
    const PatchList_t patches = chart.corePatches();
    // Rows and patches are paired by position alone, so the file must keep the order of
    // corePatches.
    for (int row = 0; row < sets && first >= 0 && row < patches.size(); ++row) {
        MeasuredColorValue* measured = nullptr;
        ColorValue* spectrum = nullptr;
        // Patches without an M1 spectrum are passed over and add nothing to the result.
        if (!patches.at(row).measuredColor(kIlluminationM1, measured) ||
            !measured->getColorValue(kKcColorSpaceSpectral, spectrum))
            continue;
        for (int w = 0; w < 36; ++w)
            worst = std::max(worst, std::fabs(cmsIT8GetDataRowColDbl(it8, row, first + w) / scale -
                                              spectrum->coordinates().at(w)));
    }
    cmsIT8Free(it8);
    return worst;
}

int writeAndReadLargeChart()
{
    QTemporaryDir folder;
    TestChartInfo chart;
    fillChart(chart, 10000);
    CGATSOptionsInfo options;
    options.WriteXYZ = options.WriteLab = options.WriteSpectrum = true;
    const QString path = folder.filePath(QStringLiteral("large.txt"));
    // The writer is given the plain path, but the file is looked for under the name derived for
    // the M1 condition.
    const QString written = CGATSFile::conditionFilePath(path, kIlluminationM1);
    const QByteArray peerPath = folder.filePath(QStringLiteral("lcms.txt")).toLocal8Bit();
    CGATSPalvixCustomFile writer;
    writer.setOptions(options);
    const auto writeOurs = [&] { return writer.saveMeasurementCondition(path, chart, kIlluminationM1); };
    // This first write is not timed; it makes the file that lcmsCopy needs.
    if (!writeOurs()) {
        std::printf("writing the 10,000-patch chart failed\n");
        return 1;
    }
    int peerSets = 0;
    // Built once before the turns, so that lcms2's time covers saving and not loading or copying.
    cmsHANDLE peerCopy = lcmsCopy(written, peerSets);
    if (!peerCopy) {
        std::printf("lcms2 does not read our file\n");
        return 1;
    }
    // Taken in turns, so that a change of the machine's load falls on both writers alike.
    std::vector<double> times;
    std::vector<double> peerTimes;
    for (int run = 0; run < kWriteRuns; ++run) {
        times.push_back(timed(writeOurs));
        peerTimes.push_back(timed([&] { return cmsIT8SaveToFile(peerCopy, peerPath.constData()) != 0; }));
    }
    cmsIT8Free(peerCopy);
    // One failed write on either side ends the bench, as its -1 would otherwise slip into the
    // median as a very short time.
    if (*std::min_element(times.begin(), times.end()) < 0 ||
        *std::min_element(peerTimes.begin(), peerTimes.end()) < 0) {
        std::printf("a write failed\n");
        return 1;
    }
    const double ours = median(times);
    const double peer = median(peerTimes);
    const qint64 ourBytes = QFileInfo(written).size();
    const qint64 peerBytes = QFileInfo(QString::fromLocal8Bit(peerPath)).size();
    // Both ratios are ours divided by lcms2's, so a value below 1 means faster or smaller; 30 ms
    // against 40 ms gives 0.75.
    std::printf(
        "write: 10000 patches (device values, XYZ, L*a*b*, 36-value spectrum), median of %d turns: ours %.1f "
        "ms, %.2f MB; lcms2 cmsIT8SaveToFile %.1f ms, %.2f MB; time ratio %.2f, size ratio %.2f\n",
        kWriteRuns, ours, ourBytes / 1e6, peer, peerBytes / 1e6, ours / peer,
        double(ourBytes) / double(peerBytes));
    std::printf("lcms2 reads our file: %d sets, largest spectral difference from the data %.2g\n", peerSets,
                lcmsSpectralDifference(written, chart));
    int patches = 0;
    CGATSHeaderInfo header;
    const double read = timeRead(written, patches, header);
    std::printf("read: %d patches (%s) in %.1f ms\n", patches, qPrintable(fieldsOf(header)), read);
    // Only a failed read sets the exit code here; the ratios and the spectral difference are for
    // the reader to judge.
    return read < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The reference profiles the measured colours convert through, where
    // the build puts them.
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // Drops the program's own name, so an empty list means that no files were given.
    const QStringList files = application.arguments().mid(1);
    if (files.isEmpty())
        return writeAndReadLargeChart();
    int failures = 0;
    for (const QString& file : files) {
        int patches = 0;
        CGATSHeaderInfo header;
        const double ms = timeRead(file, patches, header);
        // A file that cannot be read is counted and the others still get their turn; a single
        // failure makes the exit code 1.
        if (ms < 0) {
            ++failures;
            continue;
        }
        std::printf("%s: %d patches; fields: %s; read in %.2f ms\n", qPrintable(file), patches,
                    qPrintable(fieldsOf(header)), ms);
    }
    return failures == 0 ? 0 : 1;
}
