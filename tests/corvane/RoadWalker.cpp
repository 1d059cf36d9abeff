// Walks a road of the program as a user does, with the simulated operator following the program's
// instructions: the program starts as it always does, with its panel of simulated instruments beside
// the main window, and from then on only the program's own widgets and the panel's are clicked.
// "printer": the colour-printer road's chart printed to a CMYK PostScript queue, the printed chart
// under the instruments and its columns slid by the operator, the second chart printed and read the
// same way, and the profile built into the hot folder. The display, projector and scanner roads have
// files of their own. Prints what it saw and ends non-zero when the road was not walked; with
// TINTORRA_ROAD_PICTURES set, keeps pictures of the panel beside the measuring pages there.
#include "RoadSteps.h"
#include "Roads.h"
#include "SimulatedInstruments.h"
#include "assets/StringsFactory.h"
#include "os/PrintDialogs.h"
#include "os/PrinterList.h"
#include "services/WorkflowSettings.h"
#include "shell/MainFrame.h"
#include "shell/Program.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace road;

const QString cmykQueue = QStringLiteral("ProofCMYK");

// The second chart, computed from the first chart's readings, is printed like the first and read by the
// operator column by column once it lies under the instruments.
bool printAndMeasureSecondChart(MainFrame& window)
{
    if (!next(window))
        return false;
    // Both charts carry the same name: the panel's log tells the new sheet from the old.
    const auto sheets = [] {
        return panelText("logView").count(QStringLiteral("Sheet under the instruments"));
    };
    const int before = sheets();
    if (!click(button(window.currentPage(), QStringLiteral("_btnPrint")),
               QStringLiteral("Print the second chart")))
        return false;
    if (!waitFor([&sheets, before] { return sheets() > before; }, measuringTimeoutMs))
        return fail(QStringLiteral("the second chart did not become a sheet: ") + panelText("logView"));
    std::printf("colour-printer road: %s\n", qPrintable(panelText("sheetLabel")));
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

bool buildPrinterProfile(MainFrame& window)
{
    if (!next(window))
        return false;
    if (!click(button(window.currentPage(), QStringLiteral("createProfileButton")),
               QStringLiteral("Create Profile")))
        return false;
    const QStringList profiles{QStringLiteral("*.icc"), QStringLiteral("*.icm")};
    if (!waitFor([&profiles] { return !QDir(hotFolder).entryList(profiles, QDir::Files).isEmpty(); },
                 measuringTimeoutMs))
        return fail(QStringLiteral("no profile reached the hot folder"));
    std::printf("colour-printer road: %s in the hot folder\n",
                qPrintable(QDir(hotFolder).entryList(profiles, QDir::Files).join(QStringLiteral(", "))));
    return true;
}

bool walkPrinterRoad(MainFrame& window)
{
    if (!click(button(&window, QStringLiteral("_TintorraColorPrinterCalibrationButton")),
               QStringLiteral("Color Print")))
        return false;
    auto* printers = window.currentPage()->findChild<QComboBox*>(QStringLiteral("cbPrinter"));
    const int queue = printers ? printers->findText(cmykQueue) : -1;
    if (queue < 0)
        return fail(QStringLiteral("no CMYK queue to choose"));
    printers->setCurrentIndex(queue);
    emit printers->activated(cmykQueue);
    if (!click(button(window.currentPage(), QStringLiteral("_btnPrint")), QStringLiteral("Print")))
        return false;
    // The printed chart lies under the instruments.
    if (!waitFor([] { return panelText("sheetLabel").startsWith(QObject::tr("On the table: ")); },
                 stepTimeoutMs))
        return fail(QStringLiteral("the printed chart did not become a sheet: ") + panelText("logView"));
    std::printf("colour-printer road: %s\n", qPrintable(panelText("sheetLabel")));
    if (!waitFor([&window] { return nextGlows(window); }, stepTimeoutMs) || !next(window))
        return fail(QStringLiteral("the chart was not printed"));
    // Once dry, the operator readies the dial and slides it down the first column.
    if (!waitFor(
            [] {
                return panelText("logView").contains(QStringLiteral("slid down column 1")) &&
                       panelText("unitTable").contains(QStringLiteral("|Spectral"));
            },
            measuringTimeoutMs))
        return fail(QStringLiteral("no column was slid"));
    picture(QStringLiteral("panel-printer-measuring.png"));
    std::printf("colour-printer road: the first column read (%s)\n", qPrintable(panelText("unitTable")));
    // The page keeps the scans and asks for the next column; the operator slides it.
    if (!waitFor([] { return panelText("logView").contains(QStringLiteral("slid down column 2")); },
                 measuringTimeoutMs))
        return fail(QStringLiteral("the second column was not asked for"));
    std::printf("colour-printer road: the second column slid\n");
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::Measurement); }, measuringTimeoutMs))
        return fail(QStringLiteral("the first chart was not measured"));
    std::printf("colour-printer road: the first chart measured\n");
    return printAndMeasureSecondChart(window) && buildPrinterProfile(window);
}

void walk(MainFrame& window, const QString& road)
{
    BoxAnswerer answers;
    const bool walked = road == QLatin1String("printer")     ? walkPrinterRoad(window)
                        : road == QLatin1String("projector") ? walkProjectorRoad(window)
                        : road == QLatin1String("scanner")   ? walkScannerRoad(window)
                                                             : walkDisplayRoad(window);
    if (!walked)
        fail(road + QStringLiteral(" road"));
    for (const QString& caption : answers.captions())
        std::printf("box: %s\n", qPrintable(caption));
    std::fflush(stdout);
    QApplication::closeAllWindows();
    QApplication::quit();
}

} // namespace

// A CMYK PostScript queue whose jobs the system's spooler takes: the "lp" first on the path keeps
// each job in the spool folder.
bool installQueue(const QString& folder)
{
    os::PrinterList::Printer printer;
    printer.printerName = cmykQueue;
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

int main(int argc, char** argv)
{
    road::pictures = qEnvironmentVariable("TINTORRA_ROAD_PICTURES");
    const QString road = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("display");
    // A home of its own, so that a walk never touches the user's settings, profiles or instances.
    QTemporaryDir home;
    QTemporaryDir spool;
    if (!home.isValid() || !spool.isValid() || !installQueue(spool.path()))
        return 2;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("run")).toUtf8());
    QDir().mkpath(home.filePath(QStringLiteral("run")));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    road::hotFolder = home.filePath(QStringLiteral("hot"));
    QDir().mkpath(road::hotFolder);
    Program::Options options;
    options.onShown = [road](MainFrame& window) {
        // The user's one earlier choice: the folder the new profiles are also copied to.
        WorkflowSettings::instance()->setHotFolders({StringsFactory::instance()->none, road::hotFolder});
        WorkflowSettings::instance()->setLastHotFolderSelected(road::hotFolder);
        openSimulatedInstruments(window);
        QTimer::singleShot(1000, &window, [&window, road] { walk(window, road); });
    };
    const int code = Program::run(argc, argv, options);
    return code != 0 ? code : (failures > 0 ? 1 : 0);
}
