/*
 * Saves spectra through the inherited writer and, when loading a reference, takes its kind from
 * the ORIGINATOR header lines.
 */
#include "cgats/CGATSTessaly5SpectralFile.h"

#include "cgats/CGATSText.h"
#include "logging/LogLocation.h"

using namespace KcCT;

int CGATSTessaly5SpectralFile::loadReference(const QString& path, PatchList_t& patches)
{
    m_headerLines.clear();
    const int status = readReference(path, patches);
    // Without a match the kind keeps its earlier value, at first 1; with several matches the last
    // one wins. This runs whatever status was returned.
    for (const QString& line : qAsConst(m_headerLines)) {
        if (!line.startsWith(QLatin1String("ORIGINATOR")))
            continue;
        if (line.contains(QLatin1String("Referix24")))
            m_referenceKind = 2;
        else if (line.contains(QLatin1String("ReferixSG")))
            m_referenceKind = 3;
    }
    return status;
}

bool CGATSTessaly5SpectralFile::saveMeasurementCondition(const QString& path, TestChartInfo& chart,
                                                         int condition)
{
    return writeMeasurements(path, chart, condition, false);
}
