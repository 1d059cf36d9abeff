// The printer roads of the road walker: the landing page's printer buttons, a queue chosen on the chart
// page and Print, the printed chart under the instruments read by the operator, Next to the second
// chart and Create Profile. The roads without a print server make sure none is reachable (the test
// points the print client at a closed port) and print to the simulated world's queues.
#include "PrinterRoads.h"

#include "PrintedChartSheets.h"
#include "RoadSteps.h"
#include "os/PrintDialogs.h"
#include "os/PrinterList.h"

#include <QComboBox>
#include <QDateTime>
#include <QPointer>
#include <QPrinterInfo>

#include <functional>

#include <lcms2.h>

using namespace road;

namespace {

const QString spoolQueue = QStringLiteral("ProofCMYK");

struct Road
{
    QString landingButton;
    QString queue;
    unsigned dataSpace;
};

Road roadNamed(const QString& name)
{
    // The black-and-white profile is a printer profile of the queue's inks: RGB on the RGB queue, CMYK
    // on the CMYK one.
    if (name == QLatin1String("bw-print"))
        return {QStringLiteral("_TintorraBWPrinterCalibrationButton"), PrintedChartSheets::rgbQueueName(),
                cmsSigRgbData};
    if (name == QLatin1String("bw-print-cmyk"))
        return {QStringLiteral("_TintorraBWPrinterCalibrationButton"), PrintedChartSheets::cmykQueueName(),
                cmsSigCmykData};
    if (name == QLatin1String("printer"))
        return {QStringLiteral("_TintorraColorPrinterCalibrationButton"), spoolQueue, cmsSigCmykData};
    return {QStringLiteral("_TintorraColorPrinterCalibrationButton"), PrintedChartSheets::cmykQueueName(),
            cmsSigCmykData};
}

// A printer profile of the road's data colour space with a Lab connection space.
bool profileKeepsItsPromise(const QString& path, unsigned dataSpace)
{
    return profileIs(path, cmsSigOutputClass, dataSpace, {cmsSigLabData});
}

bool chooseQueue(MainFrame& window, const QString& queue)
{
    auto* printers = window.currentPage()->findChild<QComboBox*>(QStringLiteral("cbPrinter"));
    if (!waitFor([printers] { return printers && printers->isVisible(); }, stepTimeoutMs))
        return fail(QStringLiteral("no printer list to choose from"));
    const int index = printers->findText(queue);
    if (index < 0) {
        QStringList offered;
        for (int item = 0; item < printers->count(); ++item)
            offered << printers->itemText(item);
        return fail(QStringLiteral("the queue %1 is not offered (%2)").arg(queue, offered.join(", ")));
    }
    printers->setCurrentIndex(index);
    emit printers->activated(queue);
    return true;
}

// The page's Print, and the chart printed lies under the instruments. Charts may carry the same name:
// the panel's log tells the new sheet from the old.
bool printOntoANewSheet(MainFrame& window, const QString& chart)
{
    const auto sheets = [] { return panelLog.count(QStringLiteral("Sheet under the instruments")); };
    const int before = sheets();
    if (!click(button(window.currentPage(), QStringLiteral("_btnPrint")), QStringLiteral("Print ") + chart))
        return false;
    if (!waitFor([&sheets, before] { return sheets() > before; }, measuringTimeoutMs))
        return fail(chart + QStringLiteral(" did not become a sheet: ") + panelLog);
    std::printf("printer road: %s\n", qPrintable(panelText("sheetLabel")));
    return true;
}

// The second chart, computed from the first chart's readings, is printed like the first and read by the
// operator column by column once it lies under the instruments.
bool printAndMeasureSecondChart(MainFrame& window)
{
    if (!next(window))
        return false;
    if (!printOntoANewSheet(window, QStringLiteral("the second chart")))
        return false;
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::SecondChartPrint); }, stepTimeoutMs) ||
        !next(window))
        return fail(QStringLiteral("the second chart was not printed"));
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::SecondChartMeasurement); },
                 measuringTimeoutMs))
        return fail(QStringLiteral("the second chart was not measured"));
    picture(QStringLiteral("panel-printer-second-chart.png"));
    std::printf("colour-printer road: the second chart measured\n");
    return true;
}

// The profile reaches the hot folder; it must open in lcms2 as a printer profile of the road's
// data colour space with a Lab connection space.
bool buildPrinterProfile(MainFrame& window, unsigned dataSpace)
{
    if (!next(window))
        return false;
    const QStringList before = hotFolderProfiles();
    if (!click(button(window.currentPage(), QStringLiteral("createProfileButton")),
               QStringLiteral("Create Profile")))
        return false;
    const QString made = awaitHotFolderProfile(before);
    if (made.isEmpty())
        return false;
    std::printf("printer road: %s in the hot folder\n",
                qPrintable(hotFolderProfiles().join(QStringLiteral(", "))));
    return profileKeepsItsPromise(made, dataSpace);
}

// The road's landing button, its queue chosen and the first chart printed, measured by the operator,
// then the second chart and the profile.
bool walkChartRoad(MainFrame& window, const Road& road)
{
    if (!click(button(&window, road.landingButton), road.landingButton))
        return false;
    if (!chooseQueue(window, road.queue))
        return false;
    // The printed chart lies under the instruments.
    if (!printOntoANewSheet(window, QStringLiteral("the chart")))
        return false;
    if (!waitFor([&window] { return nextGlows(window); }, stepTimeoutMs) || !next(window))
        return fail(QStringLiteral("the chart was not printed"));
    // However often the road was walked, its measuring page starts unread: neither its step is done nor
    // does Next glow before the first column is read.
    if (stepDone(window, eWorkflowStep::Measurement) || nextGlows(window))
        return fail(QStringLiteral("the measuring page offers to go on before anything was read"));
    // Once dry, the operator readies the dial and slides it down the first column; an earlier road's
    // slides are in the log already.
    const auto slides = [](int column) {
        return panelLog.count(QStringLiteral("slid down column %1").arg(column));
    };
    const int firstSlides = slides(1);
    const int secondSlides = slides(2);
    if (!waitFor(
            [&slides, firstSlides] {
                return slides(1) > firstSlides &&
                       panelText("unitTable").contains(QStringLiteral("|Spectral"));
            },
            measuringTimeoutMs))
        return fail(QStringLiteral("no column was slid"));
    picture(QStringLiteral("panel-printer-measuring.png"));
    std::printf("colour-printer road: the first column read (%s)\n", qPrintable(panelText("unitTable")));
    // The page keeps the scans and asks for the next column; the operator slides it.
    if (!waitFor([&slides, secondSlides] { return slides(2) > secondSlides; }, measuringTimeoutMs))
        return fail(QStringLiteral("the second column was not asked for"));
    std::printf("colour-printer road: the second column slid\n");
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::Measurement); }, measuringTimeoutMs))
        return fail(QStringLiteral("the first chart was not measured"));
    std::printf("colour-printer road: the first chart measured\n");
    return printAndMeasureSecondChart(window) && buildPrinterProfile(window, road.dataSpace);
}

// A CMYK PostScript queue whose jobs the system's spooler takes: the "lp" first on the path keeps
// each job in the spool folder.
bool installSpoolQueue(const QString& folder)
{
    os::PrinterList::Printer printer;
    printer.printerName = spoolQueue;
    printer.driverName = QStringLiteral("Proof PS");
    printer.isCMYK = true;
    printer.isPostScript = true;
    os::PrinterList::injectPrinters({printer});
    QFile lp(QDir(folder).filePath(QStringLiteral("lp")));
    if (!lp.open(QIODevice::WriteOnly))
        return false;
    lp.write("#!/bin/sh\nfor job; do :; done\ncp \"$job\" \"$(dirname \"$0\")/job-$$.ps\"\n");
    lp.close();
    lp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", (folder + QLatin1Char(':') + qEnvironmentVariable("PATH")).toUtf8());
    // The print dialog, accepted as it opens.
    os::PrintDialogs::setAnswerer([](os::PrintDialogs::Kind, QPrinter&) { return true; });
    return true;
}

// The profile of the colour road is picked on the optimization road's first page, the list offering
// what the user has.
bool chooseSourceProfile(MainFrame& window, const QString& fileName)
{
    QComboBox* profiles = nullptr;
    const auto offered = [&window, &profiles] {
        profiles = window.findChild<QComboBox*>(QStringLiteral("cbSourceProfiles"));
        return profiles && profiles->isVisible() && profiles->count() > 1;
    };
    if (!waitFor(offered, stepTimeoutMs))
        return fail(QStringLiteral("no source profiles are offered (%1; %2)")
                        .arg(profiles ? profiles->itemText(0) : QStringLiteral("no list"), pageSeen(window)));
    const int index = profiles->findText(fileName);
    if (index < 1)
        return fail(
            QStringLiteral("the colour road's %1 is not offered (%2)").arg(fileName, profiles->itemText(0)));
    profiles->setCurrentIndex(index);
    emit profiles->activated(index);
    std::printf("optimization road: %s chosen of %s\n", qPrintable(fileName),
                qPrintable(profiles->itemText(0)));
    return true;
}

bool printAndMeasureOptimizationChart(MainFrame& window)
{
    if (!printOntoANewSheet(window, QStringLiteral("the optimization chart")))
        return false;
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::TestChart); }, stepTimeoutMs) ||
        !next(window))
        return fail(QStringLiteral("the optimization chart was not printed (%1)").arg(pageSeen(window)));
    // The optimization's measuring step is its step bar's second-chart measurement.
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::SecondChartMeasurement); },
                 measuringTimeoutMs))
        return fail(QStringLiteral("the optimization chart was not measured (%1)").arg(pageSeen(window)));
    std::printf("optimization road: the chart measured\n");
    return true;
}

// Save Profile improves the chosen profile: the user confirms that it is overwritten, and the optimized
// profile takes its place in the hot folder, as a CMYK printer profile.
bool buildOptimizedProfile(MainFrame& window, const QString& source)
{
    if (!next(window))
        return false;
    const QString path = QDir(hotFolder).filePath(source);
    const QDateTime before = QFileInfo(path).lastModified();
    overwriteConfirmed = true;
    if (!click(button(window.currentPage(), QStringLiteral("createProfileButton")),
               QStringLiteral("Save Profile")))
        return false;
    if (!waitFor([&path, &before] { return QFileInfo(path).lastModified() != before; }, measuringTimeoutMs))
        return fail(QStringLiteral("no optimized profile reached the hot folder (%1)").arg(pageSeen(window)));
    std::printf("optimization road: %s optimized in the hot folder\n", qPrintable(source));
    return profileKeepsItsPromise(path, cmsSigCmykData);
}

bool walkOptimizationRoad(MainFrame& window)
{
    if (!walkChartRoad(window, roadNamed(QStringLiteral("colour-print"))))
        return false;
    const QStringList made = hotFolderProfiles();
    auto* home = qobject_cast<QWidget*>(window.wiringObject(QStringLiteral("homeButton")));
    if (!home || !home->isVisible())
        return fail(QStringLiteral("no Home to click"));
    QTest::mouseClick(home, Qt::LeftButton);
    return optimizeProfile(window, made.first());
}

// How often the panel's log says that: the mark of each slide and of each reading that came back.
int logged(const QString& notice)
{
    return panelLog.count(notice);
}

// The colour road's first chart printed and its measuring page shown, until the operator slides the dial
// down a column of it.
bool beginReadingTheFirstChart(MainFrame& window, const Road& road)
{
    if (!click(button(&window, road.landingButton), road.landingButton) || !chooseQueue(window, road.queue) ||
        !printOntoANewSheet(window, QStringLiteral("the chart")))
        return false;
    if (!waitFor([&window] { return nextGlows(window); }, stepTimeoutMs) || !next(window))
        return fail(QStringLiteral("the chart was not printed"));
    const int slides = logged(QStringLiteral("slid down column"));
    if (!waitFor([slides] { return logged(QStringLiteral("slid down column")) > slides; },
                 measuringTimeoutMs))
        return failWaiting(window, QStringLiteral("a column slid"));
    return true;
}

// The page is left the way given while the operator reads; the program shows what it went to and lives
// on while the reading begun comes back to a page that is gone: the window paints itself whole. A window
// closed ends the program, which lets go of the instruments: no reading comes back then.
bool leaveWhileReading(MainFrame& window, const QString& how, const std::function<void()>& leave,
                       const std::function<bool()>& left)
{
    if (!beginReadingTheFirstChart(window, roadNamed(QStringLiteral("colour-print"))))
        return false;
    const int slides = logged(QStringLiteral("slid down column"));
    // Each slide's reading is answered once; the scan's start is answered as "BeginMeasure".
    const QString answer = QStringLiteral(" Measure answered");
    leave();
    if (!waitFor(left, stepTimeoutMs))
        return failWaiting(window, how);
    if (window.isVisible()) {
        if (!waitFor([slides, &answer] { return logged(answer) >= slides; }, measuringTimeoutMs))
            return fail(QStringLiteral("%1: the reading begun did not come back").arg(how));
        window.grab();
    }
    std::printf("leave-reading road: %s while a column was read\n", qPrintable(how));
    return true;
}

// The user confirms leaving a chart read in part, once asked.
const QString leaveQuestion = QStringLiteral("Leave this workflow?");

// Home, then the step bar's first step, each pressed while the operator reads the first chart, each time
// on a chart printed anew; last the window closed while a column is read, which ends the program.
bool walkLeaveReadingRoad(MainFrame& window)
{
    confirmedQuestion = leaveQuestion;
    if (!leaveWhileReading(
            window, QStringLiteral("Home"), [&window] { clickHome(window); }, atHome))
        return false;
    if (!leaveWhileReading(
            window, QStringLiteral("the first step"), [&window] { clickFirstStep(window); },
            [&window] { return onFirstStep(window); }))
        return false;
    clickHome(window);
    if (!waitFor(atHome, stepTimeoutMs))
        return failWaiting(window, QStringLiteral("Home from the first step"));
    QPointer<MainFrame> open(&window);
    return leaveWhileReading(
        window, QStringLiteral("the window closed"), [&window] { window.close(); },
        [&open] { return !open || !open->isVisible(); });
}

} // namespace

bool optimizeProfile(MainFrame& window, const QString& source)
{
    if (!click(button(&window, QStringLiteral("_TintorraOptimizePrinterCalibrationButton")),
               QStringLiteral("Optimize Profile")))
        return false;
    if (!chooseSourceProfile(window, source))
        return false;
    if (!askForPatches(window, 50) || !next(window))
        return false;
    return printAndMeasureOptimizationChart(window) && buildOptimizedProfile(window, source);
}

bool isPrinterRoad(const QString& road)
{
    return road == QLatin1String("printer") || road == QLatin1String("colour-print") ||
           road == QLatin1String("bw-print") || road == QLatin1String("bw-print-cmyk") ||
           road == QLatin1String("optimization") || road == QLatin1String("leave-reading");
}

bool preparePrinting(const QString& road, const QString& spoolFolder)
{
    return road != QLatin1String("printer") || installSpoolQueue(spoolFolder);
}

bool walkPrinterRoad(MainFrame& window, const QString& road)
{
    // Without a print server the system lists no queue at all.
    const QStringList system = QPrinterInfo::availablePrinterNames();
    if (road != QLatin1String("printer") && !system.isEmpty())
        return fail(QStringLiteral("a print server lists %1").arg(system.join(QStringLiteral(", "))));
    if (road == QLatin1String("optimization"))
        return walkOptimizationRoad(window);
    if (road == QLatin1String("leave-reading"))
        return walkLeaveReadingRoad(window);
    return walkChartRoad(window, roadNamed(road));
}
