// Writes the patch map of a file the suite saved that holds a chart, so that its saved page images
// can lie under a simulated instrument in a scenario:
//     mkpatchmap <saved chart file> <patch map file>
// The file may be a chart file, a measurement file, a workflow or session file (their charts are
// CxF measurement files in workflow form) or a profile carrying its measurement data. The chart is
// laid out as the suite lays it out on loading; the map lists, for every patch, its page, row, column
// and rectangle in millimetres.
#include "base/Exception.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "cxf/CxfVersions.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

int workflowType()
{
    return ChartEnvironment::current()->workflowType();
}

bool readChartFile(const QString& path, TestChartInfo& chart)
{
    QString text;
    return CxfWrapper::instance()->readCxfFile(path, text) &&
           CxfWrapper::instance()->deSerializeTestChartInfoFromCxf(text, chart, workflowType(), 7);
}

// A measurement file, or a workflow file whose chart is kept in one. The version is read from the
// text, as there is no workflow here to tell a user of an unversioned file.
bool readMeasurementFile(const QString& path, TestChartInfo& chart)
{
    QString text;
    if (!CxfVersions::readCxfText(path, text))
        return false;
    std::unique_ptr<Cxf3MeasurementFile> file;
    try {
        file.reset(createMeasurementFile(path, true, CxfVersions::getCxfTextVersion(text)));
    } catch (const Exception&) {
        return false;
    }
    if (!file)
        return false;
    file->setName(QFileInfo(path).completeBaseName());
    // The layout needs the chart, not what was measured on it.
    file->setLoadsMeasurements(false);
    QMap<QString, QString> attributes;
    return file->load(chart, workflowType()) || file->loadWorkflow(chart, workflowType(), attributes);
}

bool readProfile(const QString& path, TestChartInfo& chart)
{
    int version = 0;
    std::unique_ptr<Cxf3MeasurementFile> file(openMeasurementFileFromProfile(path, version));
    return file && file->load(chart, workflowType());
}

bool readAnyChart(const QString& path, TestChartInfo& chart)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("icc") || suffix == QLatin1String("icm"))
        return readProfile(path, chart);
    return readChartFile(path, chart) || readMeasurementFile(path, chart);
}

} // namespace

int main(int argc, char** argv)
{
    // A command-line tool: it draws nothing on a screen, so it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: mkpatchmap <saved chart file> <patch map file>\n");
        return 2;
    }
    TestChartInfo chart;
    if (!readAnyChart(args[1], chart)) {
        std::fprintf(stderr, "mkpatchmap: %s holds no chart\n", qUtf8Printable(args[1]));
        return 1;
    }
    TestChartWrapper wrapper;
    if (wrapper.layoutChart(chart) <= 0 || !wrapper.savePatchMap(args[2])) {
        std::fprintf(stderr, "mkpatchmap: cannot lay the chart out or write %s\n", qUtf8Printable(args[2]));
        return 1;
    }
    return 0;
}
