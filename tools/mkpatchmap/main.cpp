// Writes the patch map of a chart file the suite saved, so that its saved page images can lie
// under a simulated instrument in a scenario:
//     mkpatchmap <chart file> <patch map file>
// The chart is laid out as the suite lays it out on loading; the map lists, for every patch, its
// page, row, column and rectangle in millimetres.
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "printer/charts/ChartEnvironment.h"
#include "printer/charts/TestChartInfo.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // A command-line tool: it draws nothing on a screen, so it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: mkpatchmap <chart file> <patch map file>\n");
        return 2;
    }
    QString text;
    TestChartInfo chart;
    if (!CxfWrapper::instance()->readCxfFile(args[1], text) ||
        !CxfWrapper::instance()->deSerializeTestChartInfoFromCxf(
            text, chart, ChartEnvironment::current()->workflowType(), 7)) {
        std::fprintf(stderr, "mkpatchmap: %s is not a chart file\n", qUtf8Printable(args[1]));
        return 1;
    }
    TestChartWrapper wrapper;
    if (wrapper.layoutChart(chart) <= 0 || !wrapper.savePatchMap(args[2])) {
        std::fprintf(stderr, "mkpatchmap: cannot lay the chart out or write %s\n", qUtf8Printable(args[2]));
        return 1;
    }
    return 0;
}
