// Walks a road of the program as a user does, with the simulated operator following the program's
// instructions: the program starts as it always does, with its panel of simulated instruments beside
// the main window, and from then on only the program's own widgets are clicked; the panel is only
// read. "display": the display measuring step, where the page's Calibrate has the operator turn the
// dial to the tile, press the button and lay the instrument on the screen, and the measuring run
// reads the screen. The printer roads are walked by PrinterRoads.cpp. Prints what it saw
// and ends non-zero when the road was not walked; with TINTORRA_ROAD_PICTURES set, keeps pictures
// of the panel beside the measuring pages there.
#include "PrinterRoads.h"
#include "RoadSteps.h"
#include "SimulatedInstruments.h"
#include "assets/StringsFactory.h"
#include "devices/DeviceController.h"
#include "os/DisplayProfiles.h"
#include "services/WorkflowSettings.h"
#include "shell/MainFrame.h"
#include "shell/Program.h"
#include "workflow/WorkflowButton.h"
#include "workflow/WorkflowView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <functional>

namespace {

using namespace road;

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

bool walkDisplayRoad(MainFrame& window)
{
    if (!click(button(&window, QStringLiteral("_TintorraDisplayProfilingButton")), QStringLiteral("Display")))
        return false;
    if (!next(window))
        return false;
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
    if (!waitFor(calibrateOffered, stepTimeoutMs))
        return fail(QStringLiteral("no Calibrate to click (%1)").arg(dialState(page)));
    QTest::mouseClick(calibrate, Qt::LeftButton);
    if (!waitFor([start] { return start && start->isEnabled(); }, stepTimeoutMs))
        return fail(QStringLiteral("the instrument was not readied"));
    std::printf("display road: instrument calibrated by the operator (%s)\n",
                qPrintable(panelText("unitTable")));
    picture(QStringLiteral("panel-display-measuring.png"));
    auto* preCal = page->findChild<QCheckBox*>(QStringLiteral("preCalCheckBox"));
    if (preCal && preCal->isChecked())
        click(preCal, QStringLiteral("pre-calibration"));
    if (!click(start, QStringLiteral("Start Measurement Process")))
        return false;
    QWidget* indicator = nullptr;
    if (!waitFor(
            [&indicator] { return (indicator = topLevel("MonitorCalibrationIndicatorWindow")) != nullptr; },
            stepTimeoutMs))
        return fail(QStringLiteral("no measuring window"));
    QTest::qWaitForWindowExposed(indicator);
    QPushButton* go = nullptr;
    for (QPushButton* candidate : indicator->findChildren<QPushButton*>())
        if (candidate->text().startsWith(QStringLiteral("Next")))
            go = candidate;
    if (!click(go, QStringLiteral("the measuring window's Next")))
        return false;
    // The operator lays the instrument on the screen and the run reads the patches it shows.
    if (!waitFor([] { return panelText("unitTable").contains(QStringLiteral("|on the display|XYZ")); },
                 stepTimeoutMs))
        return fail(QStringLiteral("the screen was not read"));
    std::printf("display road: the screen read (%s)\n", qPrintable(panelText("unitTable")));
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::DisplayMeasurement); },
                 measuringTimeoutMs))
        return fail(QStringLiteral("the measuring run did not finish"));
    if (!nextGlows(window))
        std::printf("display road: the measuring step is done, but Next does not glow\n");
    if (!next(window))
        return false;
    const QString earlier = os::DisplayProfiles::profilePath(0);
    if (!click(button(window.currentPage(), QStringLiteral("createProfileButton")),
               QStringLiteral("Create Profile")))
        return false;
    // The profile is built and installed as the display's own.
    if (!waitFor(
            [&earlier] {
                const QString installed = os::DisplayProfiles::profilePath(0);
                return installed != earlier && QFileInfo(installed).isFile();
            },
            measuringTimeoutMs))
        return fail(QStringLiteral("no profile was installed"));
    std::printf("display road: installed %s\n",
                qPrintable(QFileInfo(os::DisplayProfiles::profilePath(0)).fileName()));
    return true;
}

void walk(MainFrame& window, const QString& road)
{
    BoxAnswerer answers;
    const bool walked = isPrinterRoad(road) ? walkPrinterRoad(window, road) : walkDisplayRoad(window);
    if (!walked)
        fail(road + QStringLiteral(" road"));
    for (const QString& caption : answers.captions())
        std::printf("box: %s\n", qPrintable(caption));
    std::fflush(stdout);
    QApplication::closeAllWindows();
    QApplication::quit();
}

} // namespace

int main(int argc, char** argv)
{
    pictures = qEnvironmentVariable("TINTORRA_ROAD_PICTURES");
    const QString road = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("display");
    // A home of its own, so that a walk never touches the user's settings, profiles or instances.
    QTemporaryDir home;
    QTemporaryDir spool;
    if (!home.isValid() || !spool.isValid() || !preparePrinting(road, spool.path()))
        return 2;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("run")).toUtf8());
    QDir().mkpath(home.filePath(QStringLiteral("run")));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
    const int code = Program::run(argc, argv, options);
    return code != 0 ? code : (failures > 0 ? 1 : 0);
}
