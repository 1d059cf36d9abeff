/*
 * Writes charts in the Tessaly5 layout and decodes its sample codes when reading. Both ways of
 * saving pick options and a condition and end in write, which builds header, field names and rows
 * in one buffer before it touches the disk. The field names and the row values are produced by
 * separate methods that test the same options in the same order, so a column added to one must be
 * added to the other at the same place. On the reading side, parseSampleName places a patch and
 * widens the shared m_maxRow and m_maxColumn.
 */
#include "cgats/CGATSTessaly5File.h"

#include "base/Exception.h"
#include "cgats/CGATSText.h"
#include "colour/LabColorValue.h"
#include "colour/SpectralColorValue.h"
#include "logging/LogLocation.h"
#include "records/charts/ChartNameTables.h"
#include "records/charts/TestChartInfo.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace KcCT;

namespace {

// The condition is an index into filters, so 1 ends the text with Filter=D50; an index outside 0
// to 2 gives a null string. The degree sign is added by its code point, which keeps it independent
// of the encoding of the source.
QString sourceText(int condition)
{
    static const QStringList filters = {QStringLiteral("no"), QStringLiteral("D50"), QStringLiteral("UVcut")};
    if (condition < 0 || condition >= filters.size())
        return QString();
    return QStringLiteral("Illumination=D50\tObserverAngle=2") + QChar(0xB0) +
           QStringLiteral("\tWhiteBase=Abs\tFilter=") + filters.at(condition);
}

} // namespace

CGATSTessaly5File::CGATSTessaly5File()
{
    m_xyzInPercent = false;
}

// Numbers without a case still give a name, so the INSTRUMENTATION line can be written for
// whatever device the chart holds. Device 1 takes entry 1 of the shared choices and uses the
// literal only when that list is too short.
QString CGATSTessaly5File::instrumentName(int device)
{
    switch (device) {
    case 0:
        return QStringLiteral("pexal");
    case 1:
        return ChartNameTables::measurementDeviceChoices(0).value(1, QStringLiteral("Oculan 2"));
    case 2:
        return QStringLiteral("Pexal IO");
    case 5:
    case 6:
    case 7:
    case 8:
        return QStringLiteral("Pexal Scandor");
    default:
        return QStringLiteral("Unknown");
    }
}

// Condition -1 leaves out the MEASUREMENT_SOURCE line, and path is used as given, without a
// condition in its name. The first patch alone decides whether there is a SAMPLE_NAME column. An
// empty chart is refused later by writeCGATSHeader, so no file results.
bool CGATSTessaly5File::save(const QString& path, TestChartInfo& chart)
{
    CGATSOptionsInfo options;
    options.WriteSpectrum = false;
    const PatchList_t patches = chart.allPatches();
    if (!patches.isEmpty())
        options.WriteSAMPLE_NAME = options.WriteSAMPLE_NAMELocationCode =
            isLocated(patches.first().location());
    return write(path, chart, options, -1);
}

// With lab false the Lab, XYZ and spectrum switches keep the defaults of CGATSOptionsInfo. The
// file goes to the path that conditionFilePath derives, not to path itself.
bool CGATSTessaly5File::writeMeasurements(const QString& path, TestChartInfo& chart, int condition, bool lab)
{
    if (chart.allPatches().isEmpty())
        return false;
    CGATSOptionsInfo options;
    options.WriteSAMPLE_NAME = options.WriteSAMPLE_NAMELocationCode = true;
    if (lab) {
        options.WriteLab = true;
        options.WriteXYZ = false;
        options.WriteSpectrum = false;
    }
    return write(conditionFilePath(path, condition), chart, options, condition);
}

bool CGATSTessaly5File::write(const QString& path, TestChartInfo& chart, const CGATSOptionsInfo& options,
                              int condition)
{
    const PatchList_t patches = chart.allPatches();
    QByteArray out;
    out.reserve(patches.size() * 512 + 1024);
    // The order matters: writeCGATSHeader rejects an empty patch list before writeCGATSFieldHeader
    // calls patches.first(). If one step fails, the buffer is dropped and a file already at path
    // stays as it was.
    if (!writeCGATSHeader(out, chart, patches, condition) || !writeCGATSFieldHeader(out, patches, options) ||
        !writeCGATSFieldData(out, chart, patches, options, condition))
        return false;
    QString reason;
    if (!writeFileAtomically(path, out, &reason)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unable to write file: %1 (%2)").arg(path, reason));
        return false;
    }
    return true;
}

bool CGATSTessaly5File::writeCGATSHeader(QByteArray& out, TestChartInfo& chart, const PatchList_t& patches,
                                         int condition)
{
    const QDateTime now = QDateTime::currentDateTime();
    out += "VELMROWLENGTH\t" + QByteArray::number(chart.numberPatchRows()) + '\n';
    // Date and time form one quoted value, such as 03/09/2024, tab, #Time:, tab, 14:05:00. The
    // label is joined on outside the format strings because QDateTime would read its m as minutes.
    out += "CREATED\t" +
           quoted(now.toString(QStringLiteral("MM/dd/yyyy\t")) + QStringLiteral("#Time:\t") +
                  now.toString(QStringLiteral("hh:mm:ss"))) +
           '\n';
    if (chart.pageCount() > 1)
        out += "NumberOfStrips\t" + QByteArray::number(chart.pageCount()) + '\n';
    out += "INSTRUMENTATION\t" +
           quoted(instrumentName(chart.measurementDevice()) + QStringLiteral(" ; Serial number ") +
                  QString::number(chart.measurementDeviceSerialNumber())) +
           '\n';
    if (condition != -1)
        out += "MEASUREMENT_SOURCE\t" + quoted(sourceText(condition)) + '\n';
    out += "ILLUMINATION_NAME\t\"D50\"\nOBSERVER_ANGLE\t\"2\"\nKEYWORD\t\"SampleID\"\n";
    // Must come before patches.first() below. The lines already appended do no harm, since write
    // discards the buffer on false.
    if (patches.isEmpty())
        return false;
    if (isLocated(patches.first().location()))
        out += "KEYWORD\t\"SAMPLE_NAME\"\n";
    return true;
}

// Puts the column names in the order in which writeCGATSFieldData writes the values. The device
// columns are named after the first patch only, so patches must not be empty and the others should
// have the same kind of device values.
bool CGATSTessaly5File::writeCGATSFieldHeader(QByteArray& out, const PatchList_t& patches,
                                              const CGATSOptionsInfo& options)
{
    QList<QByteArray> names;
    if (options.WriteSampleID)
        names << "SampleID";
    if (options.WriteSAMPLE_NAME)
        names << "SAMPLE_NAME";
    if (options.WriteInkColorValues && !deviceFieldNames(patches.first(), names))
        return false;
    if (options.WriteLab)
        names << "LAB_L"
              << "LAB_A"
              << "LAB_B";
    if (options.WriteSpectrum) {
        // Gives 36 names, nm380 to nm730. The rows write as many values as the spectrum holds, so
        // names and values line up only for spectra of 36 bands.
        for (int nm = 380; nm <= 730; nm += 10)
            names << "nm" + QByteArray::number(nm);
    }
    writeDataFormat(out, names);
    return true;
}

bool CGATSTessaly5File::writeCGATSFieldData(QByteArray& out, TestChartInfo& chart, const PatchList_t& patches,
                                            const CGATSOptionsInfo& options, int condition)
{
    try {
        // There is no line end after BEGIN_DATA because each row, and END_DATA too, starts with
        // its own.
        out += "NUMBER_OF_SETS\t" + QByteArray::number(patches.size()) + "\nBEGIN_DATA";
        for (int i = 0; i < patches.size(); ++i) {
            const Patch& patch = patches.at(i);
            const PatchLocation& location = patch.location();
            out += '\n';
            // A patch without a positive id is numbered by its place in the list, so the third one
            // gets 3.
            if (options.WriteSampleID)
                appendInteger(out, location.sampleId() > 0 ? location.sampleId() : i + 1);
            if (options.WriteSAMPLE_NAME) {
                // The location code needs a located patch and a known column count; otherwise the
                // sample name is used. Names must stay one field in a line split at white space,
                // so "dark  red" becomes dark_red, and an empty name becomes "-" to hold its
                // column.
                if (options.WriteSAMPLE_NAMELocationCode && isLocated(location) &&
                    chart.numberPatchColumns() > 0)
                    appendLocationCode(out, location.column(), location.row(), chart.numberPatchColumns());
                else
                    out += location.sampleName().isEmpty() || location.sampleName() == QLatin1String(" ")
                               ? QByteArray("-")
                               : location.sampleName()
                                     .simplified()
                                     .replace(QLatin1Char(' '), QLatin1Char('_'))
                                     .toUtf8();
                out += '\t';
            }
            if (options.WriteInkColorValues && !writeDeviceValues(out, patch))
                return false;
            LabColorValue lab;
            SpectralColorValue* spectrum = nullptr;
            // The missing values are checked only under the option that needs them, so patches
            // without measurements can still be written when neither Lab nor spectrum is asked
            // for.
            const bool haveLab = rowLab(patch, condition, 1, 0, lab, spectrum);
            if (options.WriteLab) {
                // The exception ends in the catch below, which logs it and returns false, so one
                // patch without colour stops the whole file.
                if (!haveLab)
                    throw Exception(
                        QStringLiteral("%1 -> writeCGATSFieldData() : did not find spectrals or labs.")
                            .arg(TINTORRA_LOG_LOCATION));
                for (double value : lab.coordinates())
                    appendFixed(out, value, 2, 8);
            }
            if (options.WriteSpectrum) {
                if (!spectrum)
                    throw Exception(
                        QStringLiteral("%1 -> writeCGATSFieldData() : did not find spectral measured color.")
                            .arg(TINTORRA_LOG_LOCATION));
                for (double value : spectrum->coordinates())
                    appendFixed(out, value, 4, 10);
            }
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

// Decodes an optional block number, a capital letter for the column and a row number. B7 is column
// 2, row 7; 2C5 is column 3 + 26 = 29, row 5. The location is stored from zero, so 2C5 becomes
// column 28, row 4. It is changed only after all checks have passed.
bool CGATSTessaly5File::parseSampleName(int sampleId, const QString& name, PatchLocation& location)
{
    static const QRegularExpression upper(QStringLiteral("[A-Z]"));
    if (name.size() < 2)
        return false;
    const int at = name.indexOf(upper);
    if (at < 0)
        return false;
    int block = 0;
    bool ok = true;
    if (at > 0) {
        block = name.left(at).toInt(&ok);
        // Limits the block before it is multiplied by 26, which keeps the column number in range.
        if (!ok || block < 0 || block > kMaxLocation / 26)
            return false;
        // Blocks count from one, so 1A3 means the same as A3; block 0 is taken as the first block
        // too.
        block = block == 0 ? 0 : block - 1;
    }
    const QChar letter = name.at(at);
    // The row number ends where the column letter appears again, so A12A3 gives row 12.
    int end = name.indexOf(letter, at + 1);
    if (end < 0)
        end = name.size();
    const int row = name.mid(at + 1, end - at - 1).toInt(&ok);
    if (!ok || row < 1 || row > kMaxLocation)
        return false;
    const int column = (letter.unicode() - 'A' + 1) + 26 * block;
    location.setRow(row - 1);
    location.setColumn(column - 1);
    location.setPage(1);
    location.setSampleId(sampleId);
    // The maxima count from one and so serve as sizes, unlike the indexes stored in the location.
    m_maxRow = qMax(m_maxRow, row);
    m_maxColumn = qMax(m_maxColumn, column);
    return true;
}

bool CGATSTessaly5File::parseDataLine(const CGATSRow& row, const CGATSHeaderInfo& header, Patch& patch)
{
    return parseMeasurementRow(row, header, patch);
}
