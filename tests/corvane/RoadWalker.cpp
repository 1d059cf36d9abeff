// Walks a road of the program as a user does, with the simulated operator following the program's
// instructions: the program starts as it always does, with its panel of simulated instruments beside
// the main window, and from then on only the program's own widgets and the panel's are clicked. The
// printer roads are walked by PrinterRoads.cpp, the display and projector roads by RoadScreens.cpp and
// the scanner road by RoadScanner.cpp. Prints what it saw and ends non-zero when the road was not
// walked or its log, caught through a message handler, holds an ERROR line or a refusal of the engine;
// with TINTORRA_ROAD_PICTURES set, keeps pictures of the panel beside the measuring pages there.
#include "PrinterRoads.h"
#include "RoadSteps.h"
#include "Roads.h"
#include "SimulatedInstruments.h"
#include "assets/StringsFactory.h"
#include "services/WorkflowSettings.h"
#include "shell/MainFrame.h"
#include "shell/Program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

using namespace road;

void walk(MainFrame& window, const QString& road)
{
    walkAndQuit(road, [&window, &road] {
        return isPrinterRoad(road)                  ? walkPrinterRoad(window, road)
               : road == QLatin1String("projector") ? walkProjectorRoad(window)
               : road == QLatin1String("scanner")   ? walkScannerRoad(window)
                                                    : walkDisplayRoad(window);
    });
}

} // namespace

int main(int argc, char** argv)
{
    pictures = qEnvironmentVariable("TINTORRA_ROAD_PICTURES");
    const QString road = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("display");
    QTemporaryDir home;
    QTemporaryDir spool;
    if (!home.isValid() || !spool.isValid() || !preparePrinting(road, spool.path()))
        return 2;
    useOwnHome(home);
    hotFolder = home.filePath(QStringLiteral("hot"));
    QDir().mkpath(hotFolder);
    Program::Options options;
    options.onShown = [road](MainFrame& window) {
        // The user's one earlier choice: the folder the new profiles are also copied to.
        WorkflowSettings::instance()->setHotFolders({StringsFactory::instance()->none, hotFolder});
        WorkflowSettings::instance()->setLastHotFolderSelected(hotFolder);
        openSimulatedInstruments(window);
        QTimer::singleShot(1000, &window, [&window, road] { walk(window, road); });
    };
    startWatchingLog();
    const int code = Program::run(argc, argv, options);
    const bool clean = logIsClean();
    return code != 0 ? code : (failures > 0 || !clean ? 1 : 0);
}
