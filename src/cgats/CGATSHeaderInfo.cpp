/*
 * Scans the header lines of a CGATS file for the gap-to-patch ratio keyword and for the line that
 * describes a strip-reader chart. The strip line is cut into parts, each part is parsed as a name
 * and value pair, and the known names are stored in the chart info or the text fields. Both scans
 * reset their flag first and stop at the first matching line.
 */
#include "cgats/CGATSHeaderInfo.h"

#include "cgats/AttributePair.h"

#include <QRegularExpression>

bool CGATSHeaderInfo::readGapToPatchRatio(const QStringList& headerLines)
{
    hasGapToPatchRatio = false;
    for (const QString& line : headerLines) {
        if (line.startsWith(QLatin1String("GAPTOPATCHRATIO"))) {
            hasGapToPatchRatio = true;
            break;
        }
    }
    return hasGapToPatchRatio;
}

bool CGATSHeaderInfo::readStripLayout(const QStringList& headerLines)
{
    static const QRegularExpression separators(QStringLiteral("[\\s+\"]"));
    hasStripLayout = false;
    QStringList parts;
    for (const QString& line : headerLines) {
        if (line.startsWith(QLatin1String("Scandor_INFO"))) {
            hasStripLayout = true;
            parts = line.split(separators, Qt::SkipEmptyParts);
            // The first part is the keyword itself. The line starts with it, so the list is not
            // empty here.
            parts.removeFirst();
            break;
        }
    }
    for (const QString& part : qAsConst(parts)) {
        AttributePair pair;
        if (pair.parse(part))
            takeStripAttribute(pair.name(), pair.value());
    }
    return hasStripLayout;
}

// Names are matched without regard to case, and unknown ones are ignored. Some differ from the
// field they fill, such as DistBarToFirstLine and MarkersDistance. Text that is not a number is
// stored as 0 in a numeric field.
void CGATSHeaderInfo::takeStripAttribute(const QString& name, const QString& value)
{
    auto is = [&name](const char* key) { return name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0; };
    ScandorTestChartInfo& s = scandorChartInfo;
    const float number = value.toFloat();
    if (is("NumberOfRows"))
        s.NumberOfRows = value.toInt();
    else if (is("NumberOfColumns"))
        s.NumberOfColumns = value.toInt();
    else if (is("ChartSizeX"))
        s.ChartSizeX = number;
    else if (is("BarSizeX"))
        s.BarSizeX = number;
    else if (is("BarSizeY"))
        s.BarSizeY = number;
    else if (is("DistancePaperEdgeToBar"))
        s.DistancePaperEdgeToBar = number;
    else if (is("DistBarToFirstLine"))
        s.DistanceBarToFirstLine = number;
    else if (is("MarkersDistance"))
        s.MarkerDistance = number;
    else if (is("PatchSizeX"))
        s.PatchSizeX = number;
    else if (is("PatchSizeY"))
        s.PatchSizeY = number;
    else if (is("MarkerPatchDistance"))
        s.MarkerPatchDistance = number;
    else if (is("ColorSpace"))
        colorSpaceName = value;
    else if (is("DensityStandard"))
        densityStandard = value;
    else if (is("Illumination"))
        illumination = value;
    else if (is("Observer"))
        observer = value;
    else if (is("Type"))
        chartType = value;
}
