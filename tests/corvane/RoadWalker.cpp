// Walks a road of the program as a user does, with the simulated operator following the program's
// instructions: the program starts as it always does, with its panel of simulated instruments beside
// the main window, and from then on only the program's own widgets and the panel's are clicked. The
// printer roads are walked by PrinterRoads.cpp, the display and projector roads by RoadScreens.cpp,
// the scanner road by RoadScanner.cpp and the display run left while it reads by LeaveDisplayRun.cpp.
// "session" walks the edition's roads one after another in one program session, each from the landing
// page and Home after it (SessionWatch.h), then the projector, display and colour print roads once
// more, each checked to show only what is its own. Prints what it saw and ends non-zero when the road
// was not walked or its log, caught through a message handler, holds an ERROR line or a refusal of the
// engine; with TINTORRA_ROAD_PICTURES set, keeps pictures of the panel beside the measuring pages there.
#include "LeaveDisplayRun.h"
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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

using namespace road;

bool walkRoad(MainFrame& window, const QString& road)
{
    return isPrinterRoad(road)                      ? walkPrinterRoad(window, road)
           : road == QLatin1String("projector")     ? walkProjectorRoad(window)
           : road == QLatin1String("scanner")       ? walkScannerRoad(window)
           : road == QLatin1String("leave-display") ? walkLeaveDisplayRoad(window)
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

// The name a road proposes for its own profile: the display's or projector's name with the date and
// time, the printer's queue and paper with them; a counter only where a file of that name exists.
QRegularExpression ownNamePattern(const QString& road)
{
    const QString stamp = QStringLiteral("_\\d{8}_?\\d{4}(_\\d+)?(\\.ic[cm])?$");
    if (road == QLatin1String("display"))
        return QRegularExpression(QStringLiteral("^Display 1") + stamp);
    if (road == QLatin1String("projector"))
        return QRegularExpression(QStringLiteral("^Projector") + stamp);
    if (road.endsWith(QLatin1String("print")) || road.endsWith(QLatin1String("print-cmyk")))
        return QRegularExpression(QStringLiteral("^Simulated printer [^_]+_[^_]+") + stamp);
    return QRegularExpression();
}

// Words of another road's pages and the operator's moves another road asks for, which a road's own
// pages and moves never hold.
struct ForeignToRoad
{
    QStringList titleWords;
    QStringList moves;
};

ForeignToRoad foreignTo(const QString& road)
{
    if (road == QLatin1String("display"))
        return {{QStringLiteral("Projector"), QStringLiteral("Printer"), QStringLiteral("Scanner")},
                {QStringLiteral("laid at the projector"), QStringLiteral("dial turned to Projector")}};
    if (road == QLatin1String("projector"))
        return {{QStringLiteral("Printer"), QStringLiteral("Scanner")},
                {QStringLiteral("laid on the display")}};
    if (road.contains(QLatin1String("print")))
        return {{QStringLiteral("Display"), QStringLiteral("Projector"), QStringLiteral("Scanner")},
                {QStringLiteral("laid at the projector"), QStringLiteral("laid on the display"),
                 QStringLiteral("dial turned to Projector")}};
    return {};
}

// What a road showed is its own: the names it proposed follow its own pattern, its pages' titles and
// status texts are its own, and the operator made only the moves its pages ask for.
bool checkRoadOwn(const RoadSeen& seen)
{
    bool own = true;
    const QRegularExpression pattern = ownNamePattern(seen.name);
    for (const QString& name : seen.profileNames)
        if (!pattern.pattern().isEmpty() && !pattern.match(name).hasMatch())
            own = fail(
                QStringLiteral("the %1 road proposes \"%2\", not a name of its own").arg(seen.name, name));
    const ForeignToRoad foreign = foreignTo(seen.name);
    for (const QString& title : seen.titles)
        for (const QString& word : foreign.titleWords)
            if (title.contains(word))
                own = fail(QStringLiteral("the %1 road shows the title \"%2\"").arg(seen.name, title));
    for (const QString& status : seen.statusesBeforeCreate)
        own = fail(QStringLiteral("the %1 road's profile page says \"%2\" before it made a profile")
                       .arg(seen.name, status));
    for (const QString& move : foreign.moves)
        if (seen.panelLog.contains(move))
            own = fail(QStringLiteral("on the %1 road the operator made a move its pages do not ask for: %2")
                           .arg(seen.name, move));
    return own;
}

// The session's roads in the order people take them; the optimization improves the colour road's
// profile, which the user picks.
const QStringList sessionRoads{QStringLiteral("display"),      QStringLiteral("projector"),
                               QStringLiteral("colour-print"), QStringLiteral("optimization"),
                               QStringLiteral("bw-print"),     QStringLiteral("bw-print-cmyk"),
                               QStringLiteral("scanner")};
// After the scanner the user profiles the projector, the display and the printer once more: nothing of
// the first pass may show, and the display follows a projector road as it does in the first pass.
const QStringList secondRoads{QStringLiteral("projector"), QStringLiteral("display"),
                              QStringLiteral("colour-print")};

bool walkSessionRoads(MainFrame& window, SessionWatch& watch, const QStringList& roads)
{
    QString colourProfile;
    for (const QString& road : roads) {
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
        if (!checkRoadOwn(watch.seen()))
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
        if (!walkSessionRoads(window, watch, sessionRoads))
            return false;
        printMemory(QStringLiteral("after pass %1").arg(pass));
    }
    return walkSessionRoads(window, watch, secondRoads);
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
        followPanelNotices(openSimulatedInstruments(window));
        QTimer::singleShot(1000, &window, [&window, road] { walk(window, road); });
    };
    watchTheLog();
    return outcome(Program::run(argc, argv, options));
}
