// Walks a road of the base product as its user does, with the simulated operator following the
// program's instructions: the program starts with "--product base" and its panel of simulated
// instruments beside the main window, and from then on only the program's own widgets are clicked.
// "displayqa": the basic display profiling measured with the dial and installed, then the advanced
// selector's display Quality: the display picked on the reference page, the QA patches measured on
// the screen and compared on the report page. The quality roads are walked by BaseQualityRoads.cpp,
// the data comparison and device-link roads by BaseRoadsData.cpp. Prints what it saw and ends non-zero
// when the road was not walked or its log holds an ERROR line or a refusal of the engine; with
// TINTORRA_ROAD_PICTURES set, keeps a picture of the report there.
// The OBC roads ("obc", and "obc-leave" that closes the window while the sheet is read) are walked by
// BaseObcRoad.cpp. "session" walks the base product's roads one after another
// in one program session, each from the landing page and Home after it (SessionWatch.h).
#include "BaseDisplayQARoads.h"
#include "BaseObcRoad.h"
#include "BaseQualityRoads.h"
#include "BaseRoads.h"
#include "RoadSteps.h"
#include "Roads.h"
#include "SessionWatch.h"
#include "SimulatedInstruments.h"
#include "engine/Profile.h"
#include "services/Customization.h"
#include "shell/MainFrame.h"
#include "shell/Program.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace road;

// The basic selector's display profiling, as the display road of the edition walks it: the profile
// the QA checks against is the base product's own.
bool profileTheDisplay(MainFrame& window, const char* roadName)
{
    return clickNamed(window, "_easyModeButton", QStringLiteral("Basic")) &&
           clickNamed(window, "_displayProfilingButton", QStringLiteral("Display Profiling")) &&
           profileTheDisplayFromFirstStep(window, roadName);
}

namespace {

bool walkRoad(MainFrame& window, const QString& road)
{
    if (road == QLatin1String("displayqa"))
        return walkDisplayQARoad(window);
    if (road == QLatin1String("displayqa-unplug"))
        return walkDisplayQAUnplugRoad(window);
    if (road == QLatin1String("displayqa-leave"))
        return walkDisplayQALeaveRoad(window);
    if (road == QLatin1String("displayqa-new-session"))
        return walkDisplayQANewSessionRoad(window);
    if (road == QLatin1String("uniformity"))
        return walkUniformityRoad(window);
    if (road == QLatin1String("uniformity-leave"))
        return walkUniformityLeaveRoad(window);
    if (road == QLatin1String("printqa"))
        return walkPrintQARoad(window);
    if (road == QLatin1String("printqa-leave"))
        return walkPrintQALeaveRoad(window);
    if (road == QLatin1String("obc"))
        return walkObcRoad(window);
    if (road == QLatin1String("obc-leave"))
        return walkObcLeaveRoad(window);
    if (isDataRoad(road))
        return walkDataRoad(window, road);
    return fail(QStringLiteral("unknown road ") + road);
}

// The display checked once more after the other roads: its QA walked again from the landing page,
// with its own readings and report.
bool checkTheDisplayAgain(MainFrame& window, SessionWatch& watch)
{
    watch.begin(QStringLiteral("displayqa-again"));
    if (!walkDisplayQAAgain(window) || !watch.end())
        return fail(QStringLiteral("displayqa-again road of the session"));
    return watch.homeAsksNothing();
}

// The base product's roads in the order people take them: the display profiled and checked, the OBC
// profile, a print checked (its reference chosen after a wrong file), two prints compared, the printer
// profiled and linked, the display's uniformity, and the display checked again.
bool walkSessionPass(MainFrame& window, SessionWatch& watch)
{
    const QString home = qEnvironmentVariable("HOME");
    for (const QString& road :
         {QStringLiteral("displayqa"), QStringLiteral("obc"), QStringLiteral("printqa"),
          QStringLiteral("datacompare"), QStringLiteral("devicelink"), QStringLiteral("uniformity")}) {
        // Patches generated for the OBC profile and left unsaved are asked about before they are dropped.
        if (road == QLatin1String("obc") && !homeAsksAboutUnsavedPatches(window))
            return false;
        watch.begin(road);
        const bool walked =
            road == QLatin1String("printqa")
                ? walkPrintQARoad(window, QDir(home).filePath(QStringLiteral("displayqa-report.html")))
                : walkRoad(window, road);
        if (!walked || !watch.end())
            return fail(road + QStringLiteral(" road of the session"));
        if (!watch.homeAsksNothing())
            return false;
        printMemory(QStringLiteral("after the %1 road").arg(road));
        // The strip reader is put away once its road is walked; the roads after it read by hand.
        if (road == QLatin1String("obc") && !unplug(QStringLiteral("NqScandor")))
            return false;
    }
    return checkTheDisplayAgain(window, watch);
}

// Print QA once more in the same session, a new wedge for each print: nothing of the QA before shows,
// and its report verifies only this walk's readings.
bool walkPrintQAOnceMore(MainFrame& window, SessionWatch& watch)
{
    watch.begin(QStringLiteral("printqa"));
    if (!walkPrintQARoad(window) || !watch.end())
        return fail(QStringLiteral("printqa road walked once more in the session"));
    if (!watch.homeAsksNothing())
        return false;
    printMemory(QStringLiteral("after the printqa road walked once more"));
    return true;
}

// Before another pass the user clears away what the last one saved in the home folder (reports,
// measurements, chart pages), so that the pass saves them anew rather than over them.
void clearTheDesk()
{
    QDir home(qEnvironmentVariable("HOME"));
    for (const QString& file : home.entryList(
             {QStringLiteral("*.html"), QStringLiteral("*.mxf"), QStringLiteral("*.pdf")}, QDir::Files))
        home.remove(file);
}

// What the release at Home aims at: a later pass of the same roads holds no more than the one before
// it. The heap's blocks in use are what the program holds; the resident data beside them also counts
// the freed blocks the heap keeps, which grow by its fragmentation over the first passes and then
// settle, so it is judged only from the second pass on. Where the allocator places the blocks that
// outlive a road moves the resident data by up to about 0.4 MB with nothing more held, so its aim
// leaves that room and still catches a leak outside the heap.
constexpr double heapGrowthPerPassMB = 1.0;
constexpr double laterResidentGrowthMB = 1.5;

struct PassEnd
{
    double dataMB = 0.0;
    double heapInUseMB = 0.0;
};

PassEnd passEnd()
{
    return {residentDataMB(), heapInUseMB()};
}

// A later pass against the one before it: the heap in use may grow by at most 1 MB a pass, and from
// the second pass on the resident data by at most 1.5 MB; the simulated instruments' panel and log
// count in both. An aim that does not hold fails the bench, so that a run by hand or by a script
// cannot take it for a pass.
void checkPassAim(int pass, const PassEnd& before)
{
    const PassEnd now = passEnd();
    const double heapGrown = now.heapInUseMB - before.heapInUseMB;
    const double dataGrown = now.dataMB - before.dataMB;
    const bool judgesData = pass > 2;
    const bool holds =
        heapGrown <= heapGrowthPerPassMB && (!judgesData || dataGrown <= laterResidentGrowthMB);
    const QString dataAim = judgesData ? QStringLiteral("at most %1 MB").arg(laterResidentGrowthMB, 0, 'f', 1)
                                       : QStringLiteral("not judged while the heap settles");
    std::printf("memory aim: pass %d against pass %d: heap in use %+.2f MB (at most %+.1f MB), resident "
                "data %+.2f MB (%s): %s\n",
                pass, pass - 1, heapGrown, heapGrowthPerPassMB, dataGrown, qPrintable(dataAim),
                holds ? "holds" : "does not hold");
    if (!holds) {
        std::printf("FAIL: the memory aim of pass %d does not hold\n", pass);
        ++failures;
    }
    std::fflush(stdout);
}

// The session, walked as often as the build asks (the memory bench walks it three times), with the
// program's resident memory at rest, after each road and after each pass, and whether each later pass
// kept to the one before it.
bool walkSession(MainFrame& window)
{
#ifndef ROAD_SESSION_PASSES
#define ROAD_SESSION_PASSES 1
#endif
    const QString home = qEnvironmentVariable("HOME");
    SessionWatch watch(window, {QDir(home).filePath(QStringLiteral("hot")), Profile::systemColorDirectory()});
    printMemory(QStringLiteral("at rest after start"));
    PassEnd before;
    for (int pass = 1; pass <= ROAD_SESSION_PASSES; ++pass) {
        if (pass > 1)
            clearTheDesk();
        if (!walkSessionPass(window, watch) || !walkPrintQAOnceMore(window, watch))
            return false;
        printMemory(QStringLiteral("after pass %1").arg(pass));
        if (pass > 1)
            checkPassAim(pass, before);
        before = passEnd();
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
    const QString road = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("displayqa");
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    useOwnHome(home);
    // The program's own command line: the base product.
    char program[] = "tintorra";
    char option[] = "--product";
    char product[] = "base";
    char* arguments[] = {program, option, product, nullptr};
    int count = 3;
    Program::Options options;
    options.onShown = [road](MainFrame& window) {
        if (Customization::chosenProduct() != Customization::Product::Base)
            fail(QStringLiteral("the program did not start as the base product"));
        window.resize(1150, 755);
        followPanelNotices(openSimulatedInstruments(window));
        QTimer::singleShot(1000, &window, [&window, road] { walk(window, road); });
    };
    watchTheLog();
    return outcome(Program::run(count, arguments, options));
}
