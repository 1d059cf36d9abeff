/*
 * Turns a test chart into CGATS.17 text and parses sample names and data rows on the way back in.
 * save() and writeMeasurements() both end in write(), which builds the whole text in memory.
 * m_options steers header, field names and rows alike, so writeFieldNames() and writeRow() must
 * keep the same columns in the same order. A row that lacks a wanted value throws, and
 * writeCGATSFieldData() turns that into a log entry and false, so no file is written.
 */
#include "cgats/CGATSPalvixFile.h"

#include "base/Exception.h"
#include "colour/DensityColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/LchColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "logging/LogLocation.h"
#include "records/charts/ChartNameTables.h"
#include "records/charts/PlusNColorInfo.h"
#include "records/charts/TestChartInfo.h"
#include "services/PalvixSettings.h"
#include "workflow/DensityStandards.h"

#include <QDateTime>
#include <QFileInfo>

using namespace KcCT;

namespace {

// Each text holds two pairs parted by a tab. Conditions outside 0 to 2 give an empty string.
QString conditionSource(int condition)
{
    switch (condition) {
    case 0:
        return QStringLiteral("MeasurementCondition=M0\tFilter=no");
    case 1:
        return QStringLiteral("MeasurementCondition=M1\tFilter=D50");
    case 2:
        return QStringLiteral("MeasurementCondition=M2\tFilter=UVcut");
    default:
        return QString();
    }
}

// M2 reads "UV" here but "UVcut" in conditionSource(), so the two are not interchangeable.
// Condition -1, as passed by save(), gives an empty string.
QString conditionFilter(int condition)
{
    static const QStringList filters = {QStringLiteral("no"), QStringLiteral("D50"), QStringLiteral("UV")};
    return condition >= 0 && condition < filters.size() ? filters.at(condition) : QString();
}

// Finds the paper by target colour, not by measurement; the first white one wins. The pointer
// refers into the given list and holds only while that list lives.
const Patch* paperPatch(const PatchList_t& patches)
{
    for (const Patch& patch : patches) {
        ColorValue* target = nullptr;
        if (patch.firstTargetColor(target) && target->isWhite())
            return &patch;
    }
    return nullptr;
}

// Without a measurement for the condition, the chain stops before out is touched, so the caller
// must set it to null beforehand, as writeRow() does.
bool spectrumOf(const Patch& patch, int condition, SpectralColorValue*& out)
{
    MeasuredColorValue* measurement = nullptr;
    ColorValue* value = nullptr;
    return patch.measuredColor(condition, measurement) &&
           measurement->getColorValue(kKcColorSpaceSpectral, value) && value->asSpectral(out);
}

[[noreturn]] void raise(const QString& location, const char* text)
{
    throw Exception(QStringLiteral("%1 -> writeCGATSFieldData() : %2").arg(location, QLatin1String(text)));
}

} // namespace

CGATSPalvixFile::CGATSPalvixFile()
{
    // Both flags are inherited and only set here; written numbers follow Use0_1Scale instead.
    m_xyzInPercent = false;
    m_spectrumInPercent = false;
}

QString CGATSPalvixFile::illuminationName(int illuminant) const
{
    // The position is the illuminant number, so inserting a name would renumber those after it; 1,
    // the default option, gives D50.
    static const QStringList names = {
        QStringLiteral("Custom"),   QStringLiteral("D50"), QStringLiteral("D55"),
        QStringLiteral("D65"),      QStringLiteral("D75"), QStringLiteral("Daylight"),
        QStringLiteral("Tungsten"), QStringLiteral("A"),   QStringLiteral("StudioTungsten"),
        QStringLiteral("E"),        QStringLiteral("F1"),  QStringLiteral("F2"),
        QStringLiteral("F3"),       QStringLiteral("F7"),  QStringLiteral("F8"),
        QStringLiteral("F9"),       QStringLiteral("F10"), QStringLiteral("F11"),
        QStringLiteral("F12")};
    return illuminant >= 0 && illuminant < names.size() ? names.at(illuminant) : QString();
}

// Writes a chart without measured values; condition -1 also keeps MEASUREMENT_SOURCE out of the
// header. The measurement flags stay off in m_options afterwards.
bool CGATSPalvixFile::save(const QString& path, TestChartInfo& chart)
{
    m_options.WriteXYZ = m_options.WritexyY = m_options.WriteLab = m_options.WriteLch = false;
    m_options.WriteSpectrum = m_options.WriteDensity = m_options.WriteMinusPaper = false;
    return write(path, QFileInfo(path).completeBaseName(), chart, -1);
}

bool CGATSPalvixFile::writeMeasurements(const QString& path, TestChartInfo& chart, int condition)
{
    if (chart.allPatches().isEmpty())
        return false;
    // DESCRIPTOR comes from the path the caller gave, not from the one conditionFilePath()
    // returns.
    return write(conditionFilePath(path, condition), QFileInfo(path).completeBaseName(), chart, condition);
}

bool CGATSPalvixFile::write(const QString& path, const QString& descriptor, TestChartInfo& chart,
                            int condition)
{
    const PatchList_t patches = chart.allPatches();
    QByteArray out;
    out.reserve(patches.size() * 1024 + 2048);
    writeCGATSHeader(out, descriptor, chart, condition);
    // A false here returns before the disk is touched, so a half-built table never reaches a file.
    if (!writeCGATSFieldHeader(out, patches) || !writeCGATSFieldData(out, chart, patches, condition))
        return false;
    QString reason;
    if (!writeFileAtomically(path, out, &reason)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unable to write file: %1 (%2)").arg(path, reason));
        return false;
    }
    return true;
}

void CGATSPalvixFile::writeCGATSHeader(QByteArray& out, const QString& descriptor, TestChartInfo& chart,
                                       int condition)
{
    const int device = chart.measurementDevice();
    const QString illuminant = illuminationName(m_options.SelectedCieIlluminant);
    const QString angle = m_options.SelectedCieObserver == 0 ? QStringLiteral("2") : QStringLiteral("10");
    const bool colorimetric = m_options.WriteLab || m_options.WriteLch;
    out += "CGATS.17\n\n";
    out += "ORIGINATOR\t\"Palvix - Corvane, Inc.\"\n";
    out +=
        "INSTRUMENTATION\t" +
        quoted(ChartNameTables::measurementDeviceNames().value(device) + QStringLiteral(" ; Serial number ") +
               QString::number(chart.measurementDeviceSerialNumber())) +
        '\n';
    out += "DESCRIPTOR\t" + quoted(descriptor) + '\n';
    if (condition != -1)
        out += "MEASUREMENT_SOURCE\t" + quoted(conditionSource(condition)) + '\n';
    if (colorimetric)
        out += "ILLUMINATION_NAME\t" + quoted(illuminant) + "\nOBSERVER_ANGLE\t" + quoted(angle) + '\n';
    if (QList<int>{1, 3, 5, 6, 7, 8}.contains(device))
        out += "FILTER\t" + quoted(conditionFilter(condition)) + '\n';
    if (colorimetric) {
        out += "WEIGHTING_FUNCTION\t" + quoted(QStringLiteral("ILLUMINANT,\t") + illuminant) + '\n';
        out += "WEIGHTING_FUNCTION\t" +
               quoted(QStringLiteral("OBSERVER,\t") + angle + QStringLiteral(" degree")) + '\n';
    }
    if (m_options.WriteDensity) {
        out += "DENSITY_FILTER_STANDARD\t" + quoted(densityType()) + '\n';
        out += "DENSITY_WHITE_REFERENCE\t" +
               quoted(m_options.WriteMinusPaper ? QStringLiteral("Relative white")
                                                : QStringLiteral("Absolute white")) +
               '\n';
    }
    // An unsupported calibration is logged and the write goes on, unlike a failure in the names or
    // rows.
    if (!writeCalibrationStandard(out, chart.measurementCalibration()))
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Unsupported calibration %1 not written to CGATS output file.")
                     .arg(chart.measurementCalibration()));
    out += "CREATED\t\t" + quoted(QDateTime::currentDateTime().toString(Qt::ISODate).left(19)) + '\n';
    // Colour spaces 2 to 5 carry one to four extra inks: 4 gives PLUS_1_COLOR to PLUS_3_COLOR.
    // Other spaces give none.
    const int inks = chart.colorSpace() >= 2 && chart.colorSpace() <= 5 ? chart.colorSpace() - 1 : 0;
    for (int n = 1; n <= inks; ++n)
        out += QByteArray("PLUS_") + QByteArray::number(n) + "_COLOR\t" +
               quoted(PlusNColorInfo::colorToString(chart.extraInkColor(n))) + '\n';
    if (inks > 0)
        out += '\n';
}

bool CGATSPalvixFile::writeCGATSFieldHeader(QByteArray& out, const PatchList_t& patches)
{
    // The device names come from the patches' colour values; a failure there must end the write with
    // false and a log line, never leave the writer.
    try {
        return writeFieldNames(out, patches);
    } catch (...) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Unknown error in CGATSPalvixFile::writeCGATSFieldHeader()"));
    }
    return false;
}

// Names reach out only through writeDataFormat() at the end, so an early false leaves the text as
// it was. A column added here needs its value at the same place in writeRow().
bool CGATSPalvixFile::writeFieldNames(QByteArray& out, const PatchList_t& patches)
{
    if (patches.isEmpty()) {
        logInfo(QStringLiteral("%1 -> Error: getTestChartPatches() <= 0 in writeCGATSFieldHeader()")
                    .arg(TINTORRA_LOG_LOCATION));
        return false;
    }
    QList<QByteArray> names;
    if (m_options.WriteSampleID)
        names << "SAMPLE_ID";
    if (m_options.WriteSAMPLE_NAME)
        names << "SAMPLE_NAME";
    // Only the first patch is asked, so its device fields name the columns for the whole chart.
    if (m_options.WriteInkColorValues && !deviceFieldNames(patches.first(), names))
        return false;
    if (m_options.WriteXYZ)
        names << "XYZ_X"
              << "XYZ_Y"
              << "XYZ_Z";
    if (m_options.WritexyY)
        names << "XYY_X"
              << "XYY_Y"
              << "XYY_CAPY";
    if (m_options.WriteLab)
        names << "LAB_L"
              << "LAB_A"
              << "LAB_B";
    if (m_options.WriteLch) {
        // L is shared by both colour forms and named once: with both on, the columns are LAB_L,
        // LAB_A, LAB_B, LAB_C, LAB_H.
        if (!m_options.WriteLab)
            names << "LAB_L";
        names << "LAB_C"
              << "LAB_H";
    }
    if (m_options.WriteSpectrum) {
        // Both ends count: 380 to 730 in steps of 10 gives 36 names, 400 to 700 gives 31.
        const int first = m_options.Use380_730Range ? 380 : 400;
        const int last = m_options.Use380_730Range ? 730 : 700;
        for (int nm = first; nm <= last; nm += 10)
            names << "SPECTRAL_NM" + QByteArray::number(nm);
    }
    if (m_options.WriteDensity) {
        // writeRow() makes the same one-or-four split by engine code, so both tests must agree or
        // names and rows differ in length.
        const QString type = densityType();
        if (type.contains(QLatin1String("Type 1")))
            names << "D_TYPE_1";
        else if (type.contains(QLatin1String("Type 2")))
            names << "D_TYPE_2";
        else
            names << "D_VIS"
                  << "D_RED"
                  << "D_GREEN"
                  << "D_BLUE";
    }
    writeDataFormat(out, names);
    return true;
}

bool CGATSPalvixFile::writeCGATSFieldData(QByteArray& out, TestChartInfo& chart, const PatchList_t& patches,
                                          int condition)
{
    try {
        if (patches.isEmpty())
            throw Exception(QStringLiteral("%1 -> Error: getTestChartPatches() <= 0 in writeCGATSFieldData()")
                                .arg(TINTORRA_LOG_LOCATION));
        const Patch* paper = paperPatch(patches);
        // BEGIN_DATA gets no line break because each row starts with its own; the one before
        // END_DATA closes the last row.
        out += "NUMBER_OF_SETS\t" + QByteArray::number(patches.size()) + "\nBEGIN_DATA";
        for (int i = 0; i < patches.size(); ++i) {
            if (!writeRow(out, chart, patches.at(i), i + 1, paper, condition))
                return false;
        }
        out += "\nEND_DATA\n";
        return true;
    } catch (const Exception& error) {
        logInfo(QString::fromUtf8(error.what()));
    } catch (...) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown error in writeCGATSFieldData("));
    }
    return false;
}

bool CGATSPalvixFile::writeRow(QByteArray& out, TestChartInfo& chart, const Patch& patch, int position,
                               const Patch* paper, int condition)
{
    const CGATSOptionsInfo& o = m_options;
    const bool period = o.UsePeriodSeparator;
    const PatchLocation& location = patch.location();
    out += '\n';
    // A patch without a positive id takes its 1-based position, so the third patch becomes 3.
    if (o.WriteSampleID)
        appendInteger(out, location.sampleId() > 0 ? location.sampleId() : position);
    if (o.WriteSAMPLE_NAME) {
        if (o.WriteSAMPLE_NAMELocationCode && isLocated(location) && chart.numberPatchColumns() > 0) {
            appendLocationCode(out, location.column(), location.row(), chart.numberPatchColumns());
            out += '\t';
        } else {
            const QString name = location.sampleName();
            // An empty name or a single space becomes "-", so the column is not left blank. Tabs
            // part columns and double quotes enclose texts, so both are replaced inside a name
            // before it is quoted for its spaces.
            const bool blank = name.isEmpty() || name == QLatin1String(" ");
            QString plain = name;
            plain.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('"'), QLatin1Char('\''));
            out += (blank                              ? QByteArray("-")
                    : plain.contains(QLatin1Char(' ')) ? quoted(plain)
                                                       : plain.toUtf8()) +
                   '\t';
        }
    }
    if (o.WriteInkColorValues && !writeDeviceValues(out, patch, period, true))
        return false;
    // The row's numbers gather in one buffer and reach out in few appends: a large chart writes
    // hundreds of thousands of them.
    char buffer[16 * kCompactRoom];
    char* end = buffer;
    const auto flush = [&] {
        out.append(buffer, int(end - buffer));
        end = buffer;
    };
    const auto number = [&](double value, int decimals) {
        // writeCompact() is not told how much room is left, so kCompactRoom bytes must be free
        // before each call.
        if (end + kCompactRoom > buffer + sizeof buffer)
            flush();
        end = writeCompact(end, value, decimals, period);
    };
    // L*a*b* is the hub: XYZ, xyY and LCh are converted from it, so they need it even when its own
    // columns are off.
    const bool wantsLab = o.WriteXYZ || o.WritexyY || o.WriteLab || o.WriteLch;
    LabColorValue lab;
    SpectralColorValue* spectrum = nullptr;
    spectrumOf(patch, condition, spectrum);
    // Every row carries every declared field, so the file reads back whole.
    if (wantsLab && !rowLab(patch, condition, o.SelectedCieIlluminant, o.SelectedCieObserver, lab, spectrum))
        raise(TINTORRA_LOG_LOCATION, "did not find spectrals or labs.");
    if (o.WriteXYZ || o.WritexyY) {
        XYZColorValue xyz;
        if (!lab.convertTo(xyz))
            raise(TINTORRA_LOG_LOCATION, "error converting Lab to XYZ");
        const QVector<double>& c = xyz.coordinates();
        // Both forms keep the same resolution: five decimals on the 0-1 scale equal three on
        // 0-100, so 96.42 becomes 0.9642.
        if (o.WriteXYZ) {
            // The colour values hold XYZ on the 0-100 scale.
            for (double value : c)
                number(o.Use0_1Scale ? value / 100.0 : value, o.Use0_1Scale ? 5 : 3);
        }
        if (o.WritexyY) {
            // x and y divide by this sum, so a patch whose sum is 0 cannot be expressed and ends
            // the write. X 40, Y 50, Z 10 give 0.4, 0.5 and 0.5; the last is Y on the 0-1 scale,
            // whatever Use0_1Scale says.
            const double sum = c.at(0) + c.at(1) + c.at(2);
            if (sum <= 0.0)
                raise(TINTORRA_LOG_LOCATION, "error converting XYZ to xyY");
            for (double value : {c.at(0) / sum, c.at(1) / sum, c.at(1) / 100.0}) {
                number(value, 5);
            }
        }
    }
    const QVector<double>& labValues = lab.coordinates();
    if (o.WriteLab) {
        for (double value : labValues) {
            number(value, 2);
        }
    }
    if (o.WriteLch) {
        LchColorValue lch;
        if (!lab.convertTo(lch))
            raise(TINTORRA_LOG_LOCATION, "error converting to Lch");
        // The LAB part did not write L, so it goes out here, with six significant digits instead
        // of two decimals. It bypasses the buffer, which must be flushed first or L would land
        // before XYZ values still waiting there.
        if (!o.WriteLab) {
            flush();
            writeValue(out, QByteArray::number(labValues.at(0), 'g', 6), period);
        }
        for (int i = 1; i <= 2; ++i) {
            number(lch.coordinates().at(i), 2);
        }
    }
    if (o.WriteSpectrum) {
        if (!spectrum)
            raise(TINTORRA_LOG_LOCATION, "did not find spectral measured color.");
        QVector<double> values = spectrum->coordinates();
        // 36 values run from 380 to 730 nm; skipping two and taking 31 leaves 400 to 700 nm,
        // matching the shorter list of names.
        if (!o.Use380_730Range && values.size() == 36)
            values = values.mid(2, 31);
        const double scale = o.Use0_1Scale ? 1.0 : 100.0;
        for (double value : qAsConst(values)) {
            number(value * scale, 4);
        }
    }
    if (o.WriteDensity) {
        const int index = densityStatusNames().key(densityType(), 0);
        const int space = densityStatusToEngineCode(index);
        DensityColorValue visual(kKcColorSpaceDensityVisual);
        DensityColorValue selected(space);
        if (!spectrum || !spectrum->convertToDensity(visual) || !spectrum->convertToDensity(selected))
            raise(TINTORRA_LOG_LOCATION, "did not find spectral reflectance or density.");
        DensityColorValue paperVisual(kKcColorSpaceDensityVisual);
        DensityColorValue paperSelected(space);
        SpectralColorValue* paperSpectrum = nullptr;
        // Paper is subtracted only if the white patch has a spectrum for this condition and both
        // conversions succeed. Otherwise p() gives 0 for each value, so a row never mixes the two
        // forms.
        const bool minus = o.WriteMinusPaper && paper && spectrumOf(*paper, condition, paperSpectrum) &&
                           paperSpectrum->convertToDensity(paperVisual) &&
                           paperSpectrum->convertToDensity(paperSelected);
        auto p = [minus](double value) { return minus ? value : 0.0; };
        QVector<double> densities;
        // The four values follow D_VIS, D_RED, D_GREEN, D_BLUE, which is why value2() comes before
        // value1() and value0().
        if (space == kKcColorSpaceDensityType1 || space == kKcColorSpaceDensityType2)
            densities = {selected.value0() - p(paperSelected.value0())};
        else
            densities = {
                visual.value0() - p(paperVisual.value0()), selected.value2() - p(paperSelected.value2()),
                selected.value1() - p(paperSelected.value1()), selected.value0() - p(paperSelected.value0())};
        for (double value : qAsConst(densities)) {
            number(value, 2);
        }
    }
    // The rest of the row must leave the local buffer before the next row appends its line break.
    flush();
    return true;
}

// The density standard is a program setting, not part of m_options, so setOptions() does not
// change it. Header, field names and rows each ask for it and need the same answer within one
// file.
QString CGATSPalvixFile::densityType() const
{
    return PalvixSettings::instance()->selectedDensityType();
}

bool CGATSPalvixFile::parseSampleName(int sampleId, const QString& name, PatchLocation& location)
{
    if (name.size() < 2)
        return false;
    // Each "A1" moves the counter on and later names take that page, so names must arrive in file
    // order. The page is set even if the name is then rejected.
    if (name == QLatin1String("A1"))
        ++m_pageCounter;
    location.setPage(m_pageCounter);
    int digits = name.size();
    while (digits > 0 && name.at(digits - 1).isDigit())
        --digits;
    bool ok = false;
    const int row = name.mid(digits).toInt(&ok);
    // Rejects names with no digits at the end, names of digits alone, and rows outside 1 to
    // kMaxLocation.
    if (digits == name.size() || !ok || digits == 0 || row < 1 || row > kMaxLocation)
        return false;
    const QChar letter = name.at(digits - 1);
    if (letter < QLatin1Char('A') || letter > QLatin1Char('Z'))
        return false;
    // Without a leading number the block is 1, columns 1 to 26. "2B13" is block 2, letter B, row
    // 13: (2 - 1) * 26 + 2 gives column 28. The limit on block keeps the column within
    // kMaxLocation.
    int block = 1;
    if (digits > 1) {
        block = name.left(digits - 1).toInt(&ok);
        if (!ok || block < 1 || block > kMaxLocation / 26)
            return false;
    }
    const int column = (block - 1) * 26 + (letter.unicode() - 'A' + 1);
    // The maxima count from 1 but the location from 0, so "2B13" stores row 12 and column 27.
    m_maxRow = qMax(m_maxRow, row);
    m_maxColumn = qMax(m_maxColumn, column);
    location.setRow(row - 1);
    location.setColumn(column - 1);
    location.setSampleId(sampleId);
    return true;
}

// Adds no rules of its own to parseMeasurementRow() and passes its result on.
bool CGATSPalvixFile::parseDataLine(const CGATSRow& row, const CGATSHeaderInfo& header, Patch& patch)
{
    return parseMeasurementRow(row, header, patch);
}
