// Walks a road of the program as a user does, with the simulated operator following the program's
// instructions: the program starts as it always does, with its panel of simulated instruments beside
// the main window, and from then on only the program's own widgets and the panel's are clicked. The
// printer roads are walked by PrinterRoads.cpp, the display and projector roads by RoadScreens.cpp and
// the scanner road by RoadScanner.cpp. "session" walks the edition's roads one after another in one
// program session, each from the landing page and Home after it (SessionWatch.h). Prints what it saw and ends
// non-zero when the road was not walked or its log, caught through a message handler, holds an ERROR line or
// a refusal of the engine; with TINTORRA_ROAD_PICTURES set, keeps pictures of the panel beside the measuring
// pages there.
#include "PrinterRoads.h"
#include "RoadSteps.h"
#include "Roads.h"
#include "SessionWatch.h"
#include "SimulatedInstruments.h"
#include "assets/StringsFactory.h"
#include "engine/Profile.h"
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

bool walkRoad(MainFrame& window, const QString& road)
{
    return isPrinterRoad(road)                  ? walkPrinterRoad(window, road)
           : road == QLatin1String("projector") ? walkProjectorRoad(window)
           : road == QLatin1String("scanner")   ? walkScannerRoad(window)
                                                : walkDisplayRoad(window);
}

// The optimization measures one chart: none of its pages speaks of a second one.
bool checkOptimizationTitles(const RoadSeen& seen)
{
    for (const QString& title : seen.titles)
        if (title.contains(QLatin1String("Second Chart")))
            return fail(QStringLiteral("the optimization road shows the title \"%1\"").arg(title));
    return true;
}

// The session's roads in the order people take them; the optimization improves the colour road's
// profile, which the user picks.
bool walkSessionPass(MainFrame& window, SessionWatch& watch)
{
    QString colourProfile;
    for (const QString& road :
         {QStringLiteral("display"), QStringLiteral("projector"), QStringLiteral("colour-print"),
          QStringLiteral("optimization"), QStringLiteral("bw-print"), QStringLiteral("bw-print-cmyk"),
          QStringLiteral("scanner")}) {
        watch.begin(road);
        const bool optimization = road == QLatin1String("optimization");
        const QStringList before = hotFolderProfiles();
        const bool walked = optimization ? optimizeProfile(window, colourProfile) : walkRoad(window, road);
        if (!walked || !watch.end(optimization ? colourProfile : QString()))
            return fail(road + QStringLiteral(" road of the session"));
        if (road == QLatin1String("colour-print")) {
            QStringList made = hotFolderProfiles();
            for (const QString& name : before)
                made.removeAll(name);
            colourProfile = made.value(0);
        }
        if (optimization && !checkOptimizationTitles(watch.seen()))
            return false;
        if (!watch.homeAsksNothing())
            return false;
        printMemory(QStringLiteral("after the %1 road").arg(road));
    }
    return true;
}

// The session, walked as often as the build asks (the memory bench walks it twice), with the program's
// resident memory at rest, after each road and after each pass.
bool walkSession(MainFrame& window)
{
#ifndef ROAD_SESSION_PASSES
#define ROAD_SESSION_PASSES 1
#endif
    SessionWatch watch(window, {hotFolder, Profile::systemColorDirectory()});
    printMemory(QStringLiteral("at rest after start"));
    for (int pass = 1; pass <= ROAD_SESSION_PASSES; ++pass) {
        if (!walkSessionPass(window, watch))
            return false;
        printMemory(QStringLiteral("after pass %1").arg(pass));
    }
    return true;
}

void walk(MainFrame& window, const QString& road)
{
    walkAndQuit(road, [&window, &road] {
        return road == QLatin1String("session") ? walkSession(window) : walkRoad(window, road);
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
    watchTheLog();
    return outcome(Program::run(argc, argv, options));
}
