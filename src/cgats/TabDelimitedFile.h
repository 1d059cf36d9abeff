#pragma once

#include "cgats/TabDelimitedInfo.h"
#include "colour/Patch.h"

#include <QByteArray>
#include <QString>

class TestChartInfo;

// A chart's patches as headerless text, one line per patch: device values,
// then optionally L*a*b*, then optionally 380-730 nm reflectances. The number
// of values on the first line tells a reader which blocks the file holds.
class TabDelimitedFile
{
public:
    enum Status
    {
        kLoaded = 0,
        kFailed = 2
    };

    // What the first of the chart's current patches can supply.
    static bool hasInkValues(TestChartInfo& chart, int inkColorSpace);
    static bool hasLabValues(TestChartInfo& chart);
    static bool hasSpectralValues(TestChartInfo& chart);

    // The text of the chosen blocks; false, logged, when a patch lacks one of them.
    static bool writeTabDelimitedData(QByteArray& out, TestChartInfo& chart, const TabDelimitedInfo& info);
    // Writes the whole file or, on failure, leaves an existing one untouched.
    static bool write(const QString& path, TestChartInfo& chart, const TabDelimitedInfo& info);
    // Reads a file into the chart's current patches, laid out on one page; askCondition
    // lets the user name the measurement condition of the values.
    static int load(const QString& path, TestChartInfo& chart, bool askCondition);

private:
    static bool parseDataLine(const QStringList& fields, const TabDelimitedInfo& info, int condition,
                              KcCT::Patch& patch);
};
