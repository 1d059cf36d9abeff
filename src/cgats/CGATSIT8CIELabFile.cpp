/*
 * Reads the reference values of IT8.7 targets on top of the general CGATS reader. readHeader must
 * run first, because it finds the target kind that readData uses to decide where the data rows
 * begin. parseDataLine then fills each patch with its id, its name and an L*a*b* measurement. Both
 * save methods refuse by returning false.
 */
#include "cgats/CGATSIT8CIELabFile.h"

#include "cgats/CGATSText.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "logging/LogLocation.h"

using namespace KcCT;

int CGATSIT8CIELabFile::loadReference(const QString& path, PatchList_t& patches)
{
    return readReference(path, patches);
}

bool CGATSIT8CIELabFile::save(const QString& path, TestChartInfo& chart)
{
    Q_UNUSED(path)
    Q_UNUSED(chart)
    return false;
}

bool CGATSIT8CIELabFile::saveMeasurementCondition(const QString& path, TestChartInfo& chart, int condition)
{
    Q_UNUSED(path)
    Q_UNUSED(chart)
    Q_UNUSED(condition)
    return false;
}

// Collects the identifying lines in one pass and decides afterwards, so the order of the lines in
// the header does not matter. A header whose target stays unknown fails the load with a message.
bool CGATSIT8CIELabFile::readHeader(const CGATSText& text, CGATSHeaderInfo& header)
{
    if (!CGATSFile::readHeader(text, header))
        return false;
    bool it87_1 = false;
    bool it87_2 = false;
    QString originator;
    QString manufacturer;
    QStringList descriptorParts;
    for (const QString& line : qAsConst(m_headerLines)) {
        if (line.startsWith(QLatin1String("IT8.7/1"))) {
            it87_1 = true;
        } else if (line.startsWith(QLatin1String("IT8.7/2"))) {
            it87_2 = true;
        } else if (line.startsWith(QLatin1String("ORIGINATOR"))) {
            originator = line;
        } else if (line.startsWith(QLatin1String("DESCRIPTOR"))) {
            // Several descriptor lines add up, and each is cut at its commas so that the parts can
            // be tested one after another.
            descriptorParts += line.split(QLatin1Char(','));
        } else if (line.startsWith(QLatin1String("MANUFACTURER"))) {
            manufacturer = line;
        } else if (line.contains(QLatin1String("PROD_DATE"))) {
            const int first = line.indexOf(QLatin1Char('"'));
            const int last = line.lastIndexOf(QLatin1Char('"'));
            // Takes the text between the first and last quote. With a single quote it takes the
            // rest of the line, and with none the whole line.
            m_referenceDescription = first < 0      ? line
                                     : last > first ? line.mid(first + 1, last - first - 1)
                                                    : line.mid(first + 1);
        }
    }
    m_referenceKind = -1;
    for (const QString& part : qAsConst(descriptorParts)) {
        auto has = [&part](const char* word) { return part.contains(QLatin1String(word)); };
        // Within one part the Q60 names are tested before the IT8.7 ones, so a part holding both
        // IT8.7/2 and Q60R1 gives 6, not 4. The first part with a known word ends the search.
        m_referenceKind = has("Q60E3")                   ? 8
                          : has("Q60E1")                 ? 7
                          : has("Q60R1") || has("Q60R2") ? 6
                          : has("IT8.7/2")               ? 4
                          : has("IT8.7/1")               ? 5
                                                         : -1;
        if (m_referenceKind != -1)
            break;
    }
    // Used only when no descriptor named the target. The originator is asked before the
    // manufacturer, so the manufacturer counts only when the originator is not a known one.
    if (m_referenceKind == -1) {
        auto holds = [](const QString& text, const char* word) {
            return text.contains(QLatin1String(word), Qt::CaseInsensitive);
        };
        int maker = 0; // 1 Harrowick, 2 LaserSoft
        if (holds(originator, "Varnel"))
            maker = 1;
        else if (holds(originator, "LaserSoft"))
            maker = 2;
        else if (holds(manufacturer, "Varnel"))
            maker = 1;
        else if (holds(manufacturer, "LaserSoft"))
            maker = 2;
        // The maker alone is not enough: one of the IT8.7 lines must also have been seen. If both
        // were, IT8.7/1 wins. Maker 2 with just an IT8.7/2 line gives 12.
        if (maker == 1)
            m_referenceKind = it87_1 ? 11 : it87_2 ? 9 : -1;
        else if (maker == 2)
            m_referenceKind = it87_1 ? 14 : it87_2 ? 12 : -1;
    }
    if (m_referenceKind == -1)
        fail(tr("The target of the reference file is not recognised."));
    return m_referenceKind != -1;
}

// Depends on the kind set by readHeader. Kinds below 9 come from a descriptor, and their rows are
// looked for right after the first line containing #ID. Kinds from 9 up, found through the maker,
// go straight to the general reader.
bool CGATSIT8CIELabFile::readData(const CGATSText& text, CGATSHeaderInfo& header, PatchList_t& patches)
{
    if (m_referenceKind == -1 || m_referenceKind >= 9)
        return CGATSFile::readData(text, header, patches);
    for (int line = 0; line < text.count(); ++line) {
        if (text.contains(line, "#ID")) {
            // Rows are added to an empty list, so patches from an earlier read do not stay in
            // front of them.
            patches.clear();
            return readRowsFrom(text, header, line + 1, patches);
        }
    }
    // Reference files that mark their data with BEGIN_DATA instead read the same.
    return CGATSFile::readData(text, header, patches);
}

// Files with standard deviations are expected to have four more fields in each row than the
// general count.
int CGATSIT8CIELabFile::expectedFieldCount(const CGATSHeaderInfo& header) const
{
    return CGATSFile::expectedFieldCount(header) + (header.hasStdDev ? 4 : 0);
}

// Refuses every name, so no location is taken from the sample names of a reference file.
bool CGATSIT8CIELabFile::parseSampleName(int sampleId, const QString& name, PatchLocation& location)
{
    Q_UNUSED(sampleId)
    Q_UNUSED(name)
    Q_UNUSED(location)
    return false;
}

// Without L*a*b* columns the patch simply gets no measurement. When labAB is not empty it must
// hold two columns, a* first and then b*. The illumination is stored as unknown.
void CGATSIT8CIELabFile::addLab(const CGATSRow& row, const CGATSHeaderInfo& header, Patch& patch)
{
    const CGATSFieldColumns& c = header.columns;
    if (c.labAB.isEmpty())
        return;
    auto* measurement = new MeasuredColorValue(kIlluminationUnknown, nullptr);
    measurement->addColorValue(
        new LabColorValue(row.value(c.labL), row.value(c.labAB[0]), row.value(c.labAB[1]), 1, 0));
    patch.addMeasuredColor(measurement);
}

// A column number below zero means that the file lacks that column, and the patch keeps what it
// had. A row is never rejected here.
bool CGATSIT8CIELabFile::parseDataLine(const CGATSRow& row, const CGATSHeaderInfo& header, Patch& patch)
{
    if (header.columns.sampleId >= 0)
        patch.location().setSampleId(row.sampleId.toInt());
    // Makes layOut place the patches by their order or sample id, since no row of such a file
    // gives a location.
    m_locationsFromSampleNames = false;
    if (header.columns.sampleName >= 0)
        patch.location().setSampleName(row.sampleName);
    addLab(row, header, patch);
    return true;
}
