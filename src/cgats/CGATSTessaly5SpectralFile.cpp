#include "cgats/CGATSTessaly5SpectralFile.h"

#include "cgats/CGATSText.h"
#include "logging/LogLocation.h"

using namespace KcCT;

int CGATSTessaly5SpectralFile::loadReference(const QString& path, PatchList_t& patches)
{
    CGATSText text;
    if (!text.open(path)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Unable to load file: %1").arg(path));
        return kError;
    }
    if (text.count() > 0 && isSingleLineFile(text.text(0)))
        return kCarriageReturnsOnly;
    CGATSHeaderInfo header;
    if (!readHeader(text, header)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error reading CGATS header."));
        return kError;
    }
    for (const QString& line : qAsConst(m_headerLines)) {
        if (!line.startsWith(QLatin1String("ORIGINATOR")))
            continue;
        if (line.contains(QLatin1String("Referix24")))
            m_referenceKind = 2;
        else if (line.contains(QLatin1String("ReferixSG")))
            m_referenceKind = 3;
    }
    if (!readData(text, header, patches)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error reading CGATS body."));
        return kError;
    }
    if (patches.isEmpty()) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("CGATS file does not contain patch data."));
        return kError;
    }
    return kLoaded;
}

bool CGATSTessaly5SpectralFile::saveMeasurementCondition(const QString& path, TestChartInfo& chart,
                                                         int condition)
{
    return writeMeasurements(path, chart, condition, false);
}
