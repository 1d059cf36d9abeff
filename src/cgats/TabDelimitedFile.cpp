/*
 * Converts between a chart's patches and lines of blank-separated numbers. The has... functions
 * probe the first patch so that a caller can choose blocks; writing builds the whole text in
 * memory before the file is touched, and loading works out the blocks from the first line and
 * parses every line by that layout. Both directions depend on the same two rules: an ink colour
 * space has its number plus 3 device values, and the blocks come in the order device values,
 * L*a*b*, spectrum.
 */
#include "cgats/TabDelimitedFile.h"

#include "base/Exception.h"
#include "cgats/CGATSFile.h"
#include "cgats/CGATSLoadQuestions.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"

#include <QFile>
#include <QRegularExpression>
#include <QtMath>

using namespace KcCT;

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// The pointer leads into the chart's own list and holds only until that list changes.
bool firstPatch(TestChartInfo& chart, Patch*& out)
{
    PatchList_t& patches = chart.currentPatches();
    out = patches.isEmpty() ? nullptr : &patches.first();
    return out != nullptr;
}

// The L*a*b* of a measurement: as stored, else from its spectrum under D50/2°.
bool labOfMeasurement(MeasuredColorValue* measurement, LabColorValue& lab)
{
    // False means that neither value is present; a spectrum that is present but cannot be
    // converted throws instead, so callers must expect both.
    ColorValue* value = nullptr;
    LabColorValue* stored = nullptr;
    SpectralColorValue* spectrum = nullptr;
    if (measurement->getColorValue(kKcColorSpaceLab, value) && value->asLab(stored)) {
        lab = *stored;
        return true;
    }
    if (measurement->getColorValue(kKcColorSpaceSpectral, value) && value->asSpectral(spectrum)) {
        if (!spectrum->convertTo(lab, 1, 0))
            throw Exception(QStringLiteral("%1 -> writeTabDelimitedData() : error converting to Lab")
                                .arg(TINTORRA_LOG_LOCATION));
        return true;
    }
    return false;
}

// Gives -1 for a number outside 0 to 5, which parseDataLine() turns into a failed load.
int deviceSpace(int inkColorSpace)
{
    static const int spaces[] = {kKcColorSpaceRGB,       kKcColorSpaceCMYK,      kKcColorSpaceCMYKPlus1,
                                 kKcColorSpaceCMYKPlus2, kKcColorSpaceCMYKPlus3, kKcColorSpaceCMYKPlus4};
    return inkColorSpace >= 0 && inkColorSpace <= 5 ? spaces[inkColorSpace] : -1;
}

// A run of blanks or tabs counts as one separator and leading blanks make no empty field, so
// columns padded for alignment still give the right count.
QStringList fieldsOf(const QString& line)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return line.split(blanks, Qt::SkipEmptyParts);
}

} // namespace

// Compares the number of device values only: 3 for space 0, 4 for space 1, up to 8 for space 5.
bool TabDelimitedFile::hasInkValues(TestChartInfo& chart, int inkColorSpace)
{
    Patch* patch = nullptr;
    ColorValue* target = nullptr;
    return firstPatch(chart, patch) && patch->firstTargetColor(target) &&
           target->coordinates().size() == inkColorSpace + 3;
}

// A spectrum is enough, since L*a*b* can be computed from it.
bool TabDelimitedFile::hasLabValues(TestChartInfo& chart)
{
    Patch* patch = nullptr;
    MeasuredColorValue* measurement = nullptr;
    LabColorValue lab;
    if (!firstPatch(chart, patch))
        return false;
    if (!patch->findMeasurementWithColorSpaces({kKcColorSpaceLab}, measurement) &&
        !patch->findMeasurementWithColorSpaces({kKcColorSpaceSpectral}, measurement))
        return false;
    // For a probe, a failed conversion just means that the block is not available, so the
    // exception ends here.
    try {
        return labOfMeasurement(measurement, lab) && lab.coordinates().size() == 3;
    } catch (const Exception&) {
        return false;
    }
}

// Exactly 36 values are required, the number from 380 to 730 nm in steps of 10 and the number
// load() counts on.
bool TabDelimitedFile::hasSpectralValues(TestChartInfo& chart)
{
    Patch* patch = nullptr;
    MeasuredColorValue* measurement = nullptr;
    ColorValue* value = nullptr;
    return firstPatch(chart, patch) &&
           patch->findMeasurementWithColorSpaces({kKcColorSpaceSpectral}, measurement) &&
           measurement->getColorValue(kKcColorSpaceSpectral, value) && value->coordinates().size() == 36;
}

// Appends to out patch by patch, so after a failure out may hold the lines of earlier patches and
// must not be used.
bool TabDelimitedFile::writeTabDelimitedData(QByteArray& out, TestChartInfo& chart,
                                             const TabDelimitedInfo& info)
{
    try {
        const PatchList_t& patches = chart.currentPatches();
        if (patches.isEmpty())
            throw Exception(
                QStringLiteral("%1 -> Error: getTestChartPatches() <= 0 in writeTabDelimitedData()")
                    .arg(TINTORRA_LOG_LOCATION));
        const int condition = chart.selectedMeasurementCondition();
        for (const Patch& patch : patches) {
            if (info.inks && !CGATSFile::writeDeviceValues(out, patch))
                return false;
            MeasuredColorValue* measurement = nullptr;
            // The outcome matters only if L*a*b* or the spectrum is wanted; unmeasured patches can
            // still be written as device values alone.
            const bool measured = patch.measuredColor(condition, measurement);
            if (info.lab) {
                LabColorValue lab;
                if (!measured || !labOfMeasurement(measurement, lab))
                    throw Exception(
                        QStringLiteral("%1 -> writeTabDelimitedData() : did not find spectrals or labs.")
                            .arg(TINTORRA_LOG_LOCATION));
                if (lab.coordinates().size() == 3) {
                    for (double value : lab.coordinates())
                        CGATSFile::appendFixed(out, value, 2, 8);
                }
            }
            if (info.spectrum) {
                ColorValue* spectrum = nullptr;
                if (!measured || !measurement->getColorValue(kKcColorSpaceSpectral, spectrum))
                    throw Exception(
                        QStringLiteral(
                            "%1 -> writeTabDelimitedData() : did not find spectral measured color.")
                            .arg(TINTORRA_LOG_LOCATION));
                for (double value : spectrum->coordinates())
                    CGATSFile::appendFixed(out, value, 4, 10);
            }
            out += '\n';
        }
        return true;
    } catch (const Exception& error) {
        mainLog()->info(QString::fromUtf8(error.what()));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown error in writeTabDelimitedData("));
    }
    return false;
}

bool TabDelimitedFile::write(const QString& path, TestChartInfo& chart, const TabDelimitedInfo& info)
{
    QByteArray out;
    // The && keeps the file untouched unless the text was built completely.
    return writeTabDelimitedData(out, chart, info) && CGATSFile::writeFileAtomically(path, out);
}

int TabDelimitedFile::load(const QString& path, TestChartInfo& chart, bool askCondition)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unable to load file: %1").arg(path));
        return kFailed;
    }
    // Lines may end in LF, CR LF or CR alone; the text is read whole, so no copy is needed.
    QString text = QString::fromUtf8(file.readAll());
    // CR LF must be replaced first. Otherwise each pair would become two line ends, and the empty
    // line between them would fail the field count.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A closing line end leaves one empty piece, which is dropped; any further blank line makes
    // the load fail. An empty file ends up with no lines and fails too.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return kFailed;
    const int count = fieldsOf(lines.first()).size();
    // For CMYK c is 4, so the accepted counts are 4 (device values only), 7 (with L*a*b*), 40
    // (with spectrum) and 43 (with both). The four counts always differ, so the layout is never
    // ambiguous.
    const int c = chart.colorSpace() + 3;
    TabDelimitedInfo info;
    info.inkColorSpace = chart.colorSpace();
    if (count == c + 3 || count == c + 39)
        info.lab = true;
    if (count == c + 36 || count == c + 39)
        info.spectrum = true;
    if (count != c && !info.lab && !info.spectrum)
        return kFailed;
    // Must come before the parsing, because each measurement is created with the selected
    // condition.
    if (askCondition)
        chart.setSelectedMeasurementCondition(CGATSLoadQuestions::current()->askMeasurementCondition());
    // Collected apart from the chart, so its patches are replaced only after every line has
    // parsed.
    PatchList_t patches;
    for (const QString& line : qAsConst(lines)) {
        const QStringList fields = fieldsOf(line);
        Patch patch;
        if (fields.size() != count ||
            !parseDataLine(fields, info, chart.selectedMeasurementCondition(), patch))
            return kFailed;
        patches.append(patch);
    }
    // Lays the patches out row by row in a nearly square grid; n is at least 1 here, so columns is
    // never 0. Ten patches give 4 columns and 3 rows, and the last one, i = 9, lands in row 2,
    // column 1. Rows and columns count from 0, pages from 1.
    const int n = patches.size();
    const int columns = qCeil(qSqrt(double(n)));
    for (int i = 0; i < n; ++i) {
        PatchLocation& location = patches[i].location();
        location.setPage(1);
        location.setRow(i / columns);
        location.setColumn(i % columns);
    }
    chart.currentPatches() = patches;
    chart.setNumberPatchColumns(columns);
    chart.setNumberPatchRows(qCeil(double(n) / columns));
    chart.setNumberPatchPages(1);
    return kLoaded;
}

// The caller must have checked that the number of fields fits info, since the values are taken by
// position without another test.
bool TabDelimitedFile::parseDataLine(const QStringList& fields, const TabDelimitedInfo& info, int condition,
                                     Patch& patch)
{
    const int inks = info.inkColorSpace + 3;
    const int space = deviceSpace(info.inkColorSpace);
    if (space < 0)
        return false;
    QVector<double> values;
    for (const QString& field : fields)
        values.append(field.toDouble());
    ColorValue* target = ColorValue::create(space);
    // Until it is added to the patch, the colour belongs to this function, so a rejected one is
    // deleted here; deleting null does nothing.
    if (!target || !target->setCoordinates(values.mid(0, inks))) {
        delete target;
        return false;
    }
    patch.addTargetColor(target);
    if (!info.lab && !info.spectrum)
        return true;
    // The line's L*a*b* and spectrum stay together in one measurement.
    auto* measurement = new MeasuredColorValue(condition, nullptr);
    // Walks over the blocks: with CMYK and both blocks, L*a*b* takes values 4 to 6 and the
    // spectrum 7 to 42. Without L*a*b* the spectrum starts at 4.
    int next = inks;
    if (info.lab) {
        measurement->addColorValue(
            new LabColorValue(values.at(next), values.at(next + 1), values.at(next + 2), 1, 0));
        next += 3;
    }
    if (info.spectrum)
        measurement->addColorValue(new SpectralColorValue(values.mid(next, 36), 1));
    patch.addMeasuredColor(measurement);
    return true;
}
