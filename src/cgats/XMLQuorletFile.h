#pragma once

#include "colour/Patch.h"
#include "records/charts/ScandorTestChartInfo.h"
#include "records/charts/TestChartInfo.h"

#include <QString>

class Logger;
class QDomElement;

// Reads the chart-description XML of a printed test chart: colour space, ink
// limit, margins, patch size and instrument, the strip-reader geometry and the
// pages with their patches, which end in measuring order.
class XMLQuorletFile
{
public:
    XMLQuorletFile(const TestChartInfo& chart, Logger* logger);
    virtual ~XMLQuorletFile();

    bool load(const QString& path);
    TestChartInfo testChartInfo() const { return m_chart; }
    // False, layout untouched, when the file gave no strip-reader geometry.
    bool stripReaderLayout(ScandorTestChartInfo& layout) const;

private:
    struct Geometry;
    bool parseHeader(const QDomElement& root);
    void parseChild(const QDomElement& child, TestChartInfo& chart, Geometry& geometry);
    bool parsePages(const QDomElement& pages, TestChartInfo& chart, const Geometry& geometry);
    bool parseChartPage(const QDomElement& page, TestChartInfo& chart, KcCT::PatchList_t& patches, int& rows);
    bool setUpPatchesInMeasureOrder(bool lastRowOffset);
    void logError(const QString& location, const QString& message) const;

    TestChartInfo m_chart;
    Logger* m_logger;
    ScandorTestChartInfo m_layout;
    bool m_hasLayout = false;
    int m_emptyPlaces = 0;
};
