#include "PrintedChartSheets.h"

#include "PanelActions.h"
#include "engine/TestChartWrapper.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/printing/SaveTestChart.h"
#include "shell/MainFrame.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QVector<CorvaneSim::PatchPlace> patchMap(TestChartWrapper& wrapper)
{
    QVector<CorvaneSim::PatchPlace> map;
    for (const TestChartWrapper::PatchPlace& place : wrapper.patchPlaces())
        map.append({place.page, place.row, place.column, place.rect});
    return map;
}

// The file names the generator gives its pages: one page without a number.
QStringList pageFiles(const QString& base, int pages)
{
    QStringList files;
    for (int page = 1; page <= pages; ++page)
        files << (pages == 1 ? base + QStringLiteral(".tif")
                             : QStringLiteral("%1_%2_%3.tif").arg(base).arg(page).arg(pages));
    return files;
}

} // namespace

PrintedChartSheets::PrintedChartSheets(MainFrame& mainFrame, PanelActions& actions)
    : QObject(&actions), m_mainFrame(mainFrame), m_actions(actions)
{
    // The sheet is made after the print has returned, so the print's own work and answer stay as they are.
    os::RawPrintJob::setFinishedListener([this](const os::RawPrintJob::Finished& job) {
        QTimer::singleShot(0, this, [this, title = job.title] { layPrintedChart(title); });
    });
    // Pages saved as files (TIFF, PDF, EPS) are taken as printed by the user.
    SaveTestChart::setSavedListener([this](const QStringList& pages) {
        QTimer::singleShot(0, this, [this, title = QFileInfo(pages.value(0)).completeBaseName()] {
            layPrintedChart(title);
        });
    });
}

PrintedChartSheets::~PrintedChartSheets()
{
    os::RawPrintJob::setFinishedListener({});
    SaveTestChart::setSavedListener({});
}

void PrintedChartSheets::layPrintedChart(const QString& title)
{
    const QString chart = title.isEmpty() ? tr("printed chart") : title;
    auto* measurement =
        qobject_cast<MeasurementModel*>(m_mainFrame.wiringObject(QStringLiteral("MeasurementModel")));
    TestChartWrapper* wrapper = measurement ? measurement->chartGenerator() : nullptr;
    const QVector<CorvaneSim::PatchPlace> map =
        wrapper ? patchMap(*wrapper) : QVector<CorvaneSim::PatchPlace>();
    if (map.isEmpty()) {
        m_actions.refuseChart(chart, tr("the chart has no patch map"));
        return;
    }
    QTemporaryDir folder;
    const QString base = QDir(folder.path()).filePath(QStringLiteral("chart"));
    const int pages = wrapper->numberOfPages();
    if (!folder.isValid() || pages <= 0 || wrapper->saveBitmapFiles(base, 0) != pages) {
        m_actions.refuseChart(chart, tr("its pages cannot be drawn as images"));
        return;
    }
    m_actions.layPages(pageFiles(base, pages), map, chart, true);
}
