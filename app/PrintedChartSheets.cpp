/*
 * Connects print reports to the simulated instruments' table. The constructor adds two held queues
 * and sets a print listener; each report is deferred to the event loop and then handled by
 * layPrintedChart, which takes patch places and page images from the live chart generator. The
 * queue list and the listener are reached through static calls and outlast this object, so the
 * destructor has to undo both.
 */
#include "PrintedChartSheets.h"

#include "PanelActions.h"
#include "engine/TestChartWrapper.h"
#include "os/PrinterList.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/printing/PrintPageFiles.h"
#include "records/charts/TestChartInfo.h"
#include "shell/MainFrame.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The queues' own names: stored in the settings as they stand, read by the user translated.
const char* const cmykQueue = QT_TRANSLATE_NOOP("PrintedChartSheets", "Simulated printer (CMYK PostScript)");
const char* const rgbQueue = QT_TRANSLATE_NOOP("PrintedChartSheets", "Simulated printer (RGB)");

QVector<CorvaneSim::PatchPlace> patchMap(TestChartWrapper& wrapper)
{
    QVector<CorvaneSim::PatchPlace> map;
    for (const TestChartWrapper::PatchPlace& place : wrapper.patchPlaces())
        map.append({place.page, place.row, place.column, place.rect});
    return map;
}

// One flag sets both properties: the CMYK queue is also the PostScript queue, the RGB queue is
// neither.
os::PrinterList::Printer heldQueue(const QString& name, bool cmyk)
{
    os::PrinterList::Printer printer;
    printer.printerName = name;
    // Must equal the context given to QT_TRANSLATE_NOOP above, or the queue names find no
    // translation.
    printer.nameContext = QStringLiteral("PrintedChartSheets");
    printer.driverName = QStringLiteral("Tintorra simulated printer");
    printer.isCMYK = cmyk;
    printer.isPostScript = cmyk;
    return printer;
}

} // namespace

PrintedChartSheets::PrintedChartSheets(MainFrame& mainFrame, PanelActions& actions)
    : QObject(&actions), m_mainFrame(mainFrame), m_actions(actions)
{
    os::PrinterList::addHeldQueue(heldQueue(cmykQueueId(), true));
    os::PrinterList::addHeldQueue(heldQueue(rgbQueueId(), false));
    PrinterListUtil::getInstance()->forget();
    // The window filled its device selection when it was made, before these queues existed.
    m_mainFrame.refillPrinters();
    // The sheet is made after the print or save has returned, so that its own work and answer stay
    // as they are.
    os::PrintWatch::setListener([this](const os::PrintWatch::Output& output) {
        // The title is copied because output is only a reference, and passing this as context
        // drops the call if the object is destroyed first.
        QTimer::singleShot(0, this, [this, title = output.title] { layPrintedChart(title); });
    });
}

PrintedChartSheets::~PrintedChartSheets()
{
    // The listener captures this, so it has to be cleared before the object goes.
    os::PrintWatch::setListener({});
    os::PrinterList::removeHeldQueue(cmykQueueId());
    os::PrinterList::removeHeldQueue(rgbQueueId());
    PrinterListUtil::getInstance()->forget();
}

QString PrintedChartSheets::cmykQueueId()
{
    return QString::fromLatin1(cmykQueue);
}

QString PrintedChartSheets::rgbQueueId()
{
    return QString::fromLatin1(rgbQueue);
}

QString PrintedChartSheets::cmykQueueName()
{
    return tr(cmykQueue);
}

QString PrintedChartSheets::rgbQueueName()
{
    return tr(rgbQueue);
}

void PrintedChartSheets::layPrintedChart(const QString& title)
{
    const QString chart = title.isEmpty() ? tr("printed chart") : title;
    auto* measurement =
        qobject_cast<MeasurementModel*>(m_mainFrame.wiringObject(QStringLiteral("MeasurementModel")));
    TestChartWrapper* wrapper = measurement ? measurement->chartGenerator() : nullptr;
    // A missing model or generator also gives an empty map, so the check below covers them and
    // both pointers can be used after it.
    const QVector<CorvaneSim::PatchPlace> map =
        wrapper ? patchMap(*wrapper) : QVector<CorvaneSim::PatchPlace>();
    if (map.isEmpty()) {
        m_actions.refuseChart(chart, tr("the chart has no patch map"));
        return;
    }
    // The folder and its images are deleted when this method returns, so layPages has to be done
    // with the files by then.
    QTemporaryDir folder;
    const QString base = QDir(folder.path()).filePath(QStringLiteral("chart"));
    const int pages = wrapper->numberOfPages();
    // A partial save is refused too: with 3 pages, 2 written files are not enough.
    if (!folder.isValid() || pages <= 0 || wrapper->saveBitmapFiles(base, 0) != pages) {
        m_actions.refuseChart(chart, tr("its pages cannot be drawn as images"));
        return;
    }
    // The world's printer prints the chart's inks: CMYK pages as CMYK, every other chart as RGB.
    const bool cmyk = measurement->chart() && measurement->chart()->colorSpace() == ColorSpaceCMYK;
    // Set before layPages, so that the pages are printed with the matching ink model.
    m_actions.printer().kind =
        cmyk ? CorvaneSim::PrinterModel::Kind::Cmyk : CorvaneSim::PrinterModel::Kind::Rgb;
    m_actions.layPages(PrintPageFiles::pageNames(base + QStringLiteral(".tif"), pages), map, chart, true);
}
