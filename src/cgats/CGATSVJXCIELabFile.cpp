/*
 * Reads VJX reference files. readHeader gathers the lines before the data and takes from them the
 * sizes, the date and the target kind; parseDataLine then handles one row at a time, placing the
 * patch by its sample code and adding its Lab value. The rows share m_locationsFromSampleNames,
 * which turns false at the first unusable code and is not set back here.
 */
#include "cgats/CGATSVJXCIELabFile.h"

#include "cgats/CGATSText.h"

#include <QRegularExpression>

using namespace KcCT;

bool CGATSVJXCIELabFile::readHeader(const CGATSText& text, CGATSHeaderInfo& header)
{
    m_headerLines.clear();
    if (text.count() == 0 || isSingleLineFile(text.text(0))) {
        fail(tr("The file is empty."));
        return false;
    }
    for (int line = 0; line < text.count(); ++line) {
        // BEGIN_DATA_FORMAT starts with the same word, so without the second test the header would
        // end before its field names.
        if (text.startsWith(line, "BEGIN_DATA") && !text.startsWith(line, "BEGIN_DATA_FORMAT"))
            break;
        m_headerLines.append(text.text(line));
    }
    header.rowLength = intKeywordValue(m_headerLines, QStringLiteral("ROWS_ALPHA"));
    header.numberOfStrips = 1;
    header.numberOfSets = intKeywordValue(m_headerLines, QStringLiteral("PATCHES_ACTIVE"));
    const int day = intKeywordValue(m_headerLines, QStringLiteral("DAY"));
    const int month = intKeywordValue(m_headerLines, QStringLiteral("MONTH"));
    const int year = intKeywordValue(m_headerLines, QStringLiteral("YEAR"));
    // The date is written month first and only when all three parts are present: day 5, month 3,
    // year 1998 gives 3/5/1998.
    m_referenceDescription = day >= 1 && month >= 1 && year >= 1
                                 ? QStringLiteral("%1/%2/%3").arg(month).arg(day).arg(year)
                                 : QString();
    // The media words are compared as they stand, quotes and all.
    auto word = [this](const char* keyword) {
        // The first line starting with the keyword counts, and its second word is the value; a
        // missing line or value gives a null string.
        const QString* found = nullptr;
        for (const QString& line : qAsConst(m_headerLines)) {
            if (line.startsWith(QLatin1String(keyword))) {
                found = &line;
                break;
            }
        }
        const QStringList parts =
            found ? found->split(QRegularExpression(QStringLiteral("\\s+"))) : QStringList();
        return parts.size() < 2 ? QString() : parts.at(1);
    };
    const QString type = word("MEDIA_TYPE");
    const QString size = word("MEDIA_SIZE");
    // Size matters only for transmission. 4x5 must match exactly, while the other sizes may be
    // part of a longer word, such as 35mm.
    if (type == QLatin1String("REFLECTION"))
        m_referenceKind = 15;
    else if (type == QLatin1String("TRANSMISSION") && size == QLatin1String("4x5"))
        m_referenceKind = 16;
    else if (type == QLatin1String("TRANSMISSION") &&
             (size.contains(QLatin1String("6x7"), Qt::CaseInsensitive) || size.contains(QLatin1String("35"))))
        m_referenceKind = 17;
    else
        m_referenceKind = -1;
    if (m_referenceKind == -1) {
        fail(tr("The media of the reference file is not recognised."));
        return false;
    }
    if (!parseDataFormat(m_headerLines, header))
        return false;
    // Set after parseDataFormat, so 7 stands whatever the format lines gave.
    header.numberOfFields = 7;
    return true;
}

// One letter gives the row and the rest the column, both stored from zero: C12 becomes row 2,
// column 11. Lower case counts the same, and location is untouched on failure.
bool CGATSVJXCIELabFile::parseSampleName(int sampleId, const QString& name, PatchLocation& location)
{
    Q_UNUSED(sampleId)
    if (name.size() < 2 || !name.at(0).isLetter())
        return false;
    bool ok = false;
    const int column = name.mid(1).toInt(&ok);
    if (!ok || column < 1 || column > kMaxLocation)
        return false;
    location.setRow(name.at(0).toUpper().unicode() - 'A');
    location.setColumn(column - 1);
    location.setPage(1);
    return true;
}

bool CGATSVJXCIELabFile::parseDataLine(const CGATSRow& row, const CGATSHeaderInfo& header, Patch& patch)
{
    if (header.columns.sampleId >= 0) {
        PatchLocation location;
        // Once one code has failed, later rows keep the location they came with, even if their own
        // codes are good. The failure does not reject the row: its Lab value is still added.
        if (parseSampleName(patch.location().sampleId(), row.sampleId, location) &&
            m_locationsFromSampleNames)
            patch.location() = location;
        else
            m_locationsFromSampleNames = false;
    } else {
        m_locationsFromSampleNames = false;
    }
    addLab(row, header, patch);
    return true;
}
