// The display and projector roads: the measuring step, where the page's Calibrate has the operator
// turn the dial to the tile, press the button and lay the instrument where the page marks: on the
// screen, or at the projector with its dial turned there. The measuring run reads the patches shown,
// and the profile is built and installed.
#include "CorvaneSim.h"
#include "RoadSteps.h"
#include "Roads.h"
#include "devices/DeviceController.h"
#include "os/DisplayProfiles.h"
#include "shell/MainFrame.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <cstdio>

using namespace road;

namespace {

// What the dial's page shows and what its controllers know: the operator acts on the latter.
QString dialState(QWidget* page)
{
    QStringList lines;
    for (auto* stack : page->findChildren<QStackedWidget*>(QStringLiteral("deviceStackedWidget")))
        if (stack->isVisible() && stack->currentWidget())
            lines << QStringLiteral("panel shows %1").arg(stack->currentWidget()->objectName());
    for (const char* model : {"Tintorra", "ColorTavik"}) {
        auto* controller = CorvaneDevice::DeviceController::controllerForName(model);
        if (!controller)
            continue;
        lines << QStringLiteral("%1: unit '%2', online %3, state %4, calibration %5, dial %6")
                     .arg(QLatin1String(model), QString::fromStdString(controller->devicePath()))
                     .arg(controller->isOnline())
                     .arg(controller->state())
                     .arg(controller->calibrationStatus())
                     .arg(controller->sensorPosition());
    }
    return lines.join(QStringLiteral("; "));
}

struct ScreenRoad
{
    const char* name;
    const char* landingButton;
    // How the panel's table tells where the instrument reads.
    const char* readingPlace;
    eWorkflowStep measuringStep;
};

bool calibrateAndStart(MainFrame& window, const ScreenRoad& road)
{
    QWidget* page = window.currentPage();
    QPushButton* start = button(page, QStringLiteral("btnStartMeasurement"));
    // The page asks for a calibration; the operator turns the dial to the tile and presses the button.
    // Looked for anew each time, as a person looks at the page: the instrument's panel may be replaced
    // while the page settles.
    QPushButton* calibrate = nullptr;
    const auto calibrateOffered = [page, &calibrate] {
        calibrate = nullptr;
        for (QPushButton* candidate : page->findChildren<QPushButton*>())
            if (candidate->text() == QObject::tr("Calibrate") && candidate->isVisible() &&
                candidate->isEnabled())
                calibrate = candidate;
        return calibrate != nullptr;
    };
    // An instrument calibrated on an earlier walk of the page is ready at once: Start is offered.
    const auto ready = [start] { return start && start->isVisible() && start->isEnabled(); };
    if (!waitFor([&calibrateOffered, &ready] { return calibrateOffered() || ready(); }, stepTimeoutMs))
        return failWaiting(window,
                           QStringLiteral("Calibrate or Start to be offered (%1)").arg(dialState(page)));
    if (calibrate)
        QTest::mouseClick(calibrate, Qt::LeftButton);
    if (!waitFor([start] { return start && start->isEnabled(); }, stepTimeoutMs))
        return failWaiting(window, QStringLiteral("the instrument to be readied (%1)").arg(dialState(page)));
    std::printf("%s road: instrument calibrated by the operator (%s)\n", road.name,
                qPrintable(panelText("unitTable")));
    picture(QStringLiteral("panel-%1-measuring.png").arg(QLatin1String(road.name)));
    auto* preCal = page->findChild<QCheckBox*>(QStringLiteral("preCalCheckBox"));
    if (preCal && preCal->isVisible() && preCal->isChecked())
        click(preCal, QStringLiteral("pre-calibration"));
    return click(start, QStringLiteral("Start Measurement Process"));
}

// The measuring window's Next; then the operator lays the instrument where the page asks and the run
// reads the patches shown.
bool readPatches(const char* roadName, const char* readingPlace)
{
    // The user starts the run with the measuring window's Next: until then nothing is read, on every
    // pass alike.
    const auto lastReading = [] {
        const QString unit = panelText("unitTable");
        const int reading = unit.indexOf(QLatin1String("|XYZ"));
        return reading < 0 ? QString() : unit.mid(reading + 1);
    };
    const QString readBefore = lastReading();
    QWidget* indicator = nullptr;
    if (!waitFor(
            [&indicator] { return (indicator = topLevel("MonitorCalibrationIndicatorWindow")) != nullptr; },
            stepTimeoutMs))
        return fail(QStringLiteral("no measuring window"));
    if (!QTest::qWaitForWindowExposed(indicator, stepTimeoutMs))
        return fail(QStringLiteral("the measuring window was not shown"));
    QPointer<QPushButton> go;
    for (QPushButton* candidate : indicator->findChildren<QPushButton*>())
        if (candidate->text().startsWith(QStringLiteral("Next")))
            go = candidate;
    if (!waitFor([go] { return go && go->isVisible() && go->isEnabled(); }, stepTimeoutMs))
        return fail(QStringLiteral("the measuring window's Next is not offered"));
    // The operator has done what the window asks (the instrument laid on the screen), and the window
    // still waits for the user.
    CorvaneSim::World::instance().settle();
    if (!go || !go->isVisible())
        return fail(QStringLiteral("the %1 road's run went on before the user started it (%2)")
                        .arg(QLatin1String(roadName), panelText("unitTable")));
    if (lastReading() != readBefore)
        return fail(QStringLiteral("the %1 road's run read the screen before the user started it (%2)")
                        .arg(QLatin1String(roadName), panelText("unitTable")));
    if (!click(go, QStringLiteral("the measuring window's Next")))
        return false;
    const QString reading = QStringLiteral("|%1|XYZ").arg(QLatin1String(readingPlace));
    if (!waitFor([&reading] { return panelText("unitTable").contains(reading); }, stepTimeoutMs))
        return fail(QStringLiteral("the screen was not read (%1)").arg(panelText("unitTable")));
    std::printf("%s road: the screen read (%s)\n", roadName, qPrintable(panelText("unitTable")));
    return true;
}

bool measure(MainFrame& window, const ScreenRoad& road)
{
    if (!readPatches(road.name, road.readingPlace))
        return false;
    if (!waitFor([&window, &road] { return stepDone(window, road.measuringStep); }, measuringTimeoutMs))
        return failWaiting(
            window, QStringLiteral("the measuring run to finish (%1)").arg(dialState(window.currentPage())));
    if (!nextGlows(window))
        std::printf("%s road: the measuring step is done, but Next does not glow\n", road.name);
    return true;
}

// The profile page as the user enters it, before its Create: nothing made yet is said to be made, and
// no curve of an earlier profile shows.
bool profilePageShowsNothingMade(MainFrame& window, const ScreenRoad& road)
{
    QWidget* page = window.currentPage();
    if (!page)
        return fail(QStringLiteral("the %1 road shows no profile page").arg(road.name));
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisible() && label->objectName().startsWith(QLatin1String("lblProfileCreated")) &&
            !label->text().isEmpty())
            return fail(
                QStringLiteral("the %1 road's profile page says \"%2\" as the user enters it (%3 on %4)")
                    .arg(road.name, label->text(), label->objectName(),
                         label->parentWidget() ? label->parentWidget()->objectName() : QString()));
    auto* curves = page->findChild<QWidget*>(QStringLiteral("lutsWidget"));
    if (curves && curves->isVisible())
        return fail(
            QStringLiteral("the %1 road's profile page shows a profile's curves as the user enters it")
                .arg(road.name));
    return true;
}

// The profile is built and installed as the display's own.
bool buildAndInstall(MainFrame& window, const ScreenRoad& road)
{
    if (!next(window) || !profilePageShowsNothingMade(window, road))
        return false;
    const QString earlier = os::DisplayProfiles::profilePath(0);
    if (!click(button(window.currentPage(), QStringLiteral("createProfileButton")),
               QStringLiteral("Create Profile")))
        return false;
    if (!waitFor(
            [&earlier] {
                const QString installed = os::DisplayProfiles::profilePath(0);
                return installed != earlier && QFileInfo(installed).isFile();
            },
            measuringTimeoutMs))
        return failWaiting(window, QStringLiteral("the profile to be installed"));
    std::printf("%s road: installed %s\n", road.name,
                qPrintable(QFileInfo(os::DisplayProfiles::profilePath(0)).fileName()));
    return true;
}

// From the workflow's first step, as the landing page opened it, to the installed profile.
bool profileFromFirstStep(MainFrame& window, const ScreenRoad& road)
{
    return next(window) && calibrateAndStart(window, road) && measure(window, road) &&
           buildAndInstall(window, road);
}

// A move by hand stops the operator; it follows the program again from where the user laid the
// instrument.
bool followTheProgramAgain(QWidget* panel)
{
    auto* follow = panel->findChild<QCheckBox*>(QStringLiteral("operatorCheck"));
    if (follow && !follow->isChecked())
        QTest::mouseClick(follow, Qt::LeftButton, Qt::NoModifier, QPoint(4, follow->height() / 2));
    return (follow && follow->isChecked()) ||
           fail(QStringLiteral("the operator does not follow the program"));
}

// After another road the user takes the instrument from where it was used (the projector, a printed
// sheet) to the display.
bool bringTheInstrumentToTheDisplay()
{
    const QString unit = panelText("unitTable");
    if (unit.isEmpty() || unit.contains(QLatin1String("|on the display|")) ||
        unit.contains(QLatin1String("|nowhere|")))
        return true;
    QWidget* panel = topLevel("InstrumentPanel");
    return click(button(panel, QStringLiteral("displayButton")), QStringLiteral("On the display")) &&
           followTheProgramAgain(panel);
}

// An instrument still calibrated from the display's road is ready at once, so no calibration takes the
// operator to the projector: the user carries it there before the projector's road.
bool bringTheInstrumentToTheProjector()
{
    const QString unit = panelText("unitTable");
    if (!unit.contains(QLatin1String("|on the display|")))
        return true;
    QWidget* panel = topLevel("InstrumentPanel");
    return click(button(panel, QStringLiteral("projectorButton")), QStringLiteral("At the projector")) &&
           followTheProgramAgain(panel);
}

bool walkScreenRoad(MainFrame& window, const ScreenRoad& road)
{
    if (road.measuringStep == eWorkflowStep::DisplayMeasurement && !bringTheInstrumentToTheDisplay())
        return false;
    if (road.measuringStep == eWorkflowStep::ProjectorMeasurement && !bringTheInstrumentToTheProjector())
        return false;
    if (!click(button(&window, QLatin1String(road.landingButton)), QLatin1String(road.name)))
        return false;
    return profileFromFirstStep(window, road);
}

const ScreenRoad displayRoad{"display", "_TintorraDisplayProfilingButton", "on the display",
                             eWorkflowStep::DisplayMeasurement};

} // namespace

bool walkDisplayRoad(MainFrame& window)
{
    return walkScreenRoad(window, displayRoad);
}

bool profileTheDisplayFromFirstStep(MainFrame& window, const char* roadName)
{
    ScreenRoad road = displayRoad;
    road.name = roadName;
    return profileFromFirstStep(window, road);
}

bool startTheDisplayRun(MainFrame& window, const char* roadName)
{
    ScreenRoad road = displayRoad;
    road.name = roadName;
    return next(window) && calibrateAndStart(window, road) && readPatches(roadName, road.readingPlace);
}

bool readTheDisplay(const char* roadName)
{
    return readPatches(roadName, displayRoad.readingPlace);
}

bool walkProjectorRoad(MainFrame& window)
{
    return walkScreenRoad(window, {"projector", "_TintorraProjectorProfilingButton", "at the projector",
                                   eWorkflowStep::ProjectorMeasurement});
}
