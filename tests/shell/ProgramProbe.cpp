// Runs the program's start-up with options from the command line, for the program tests and for the
// landing page picture: "--style RESOURCE" replaces the style sheet, "--size WxH" resizes the shown
// window, "--screenshot FILE" saves the screen where the window lies, "--quit MS" closes the window after MS
// milliseconds and then prints its geometry as "geometry X Y W H"; "--fail" throws the program's exception
// once the window is shown; "--workflow TYPE" opens that workflow kind on the shown window and "--step STEP"
// then goes to that step; "--paths" prints where the settings store, the workspace and the logs are, as
// "settings PATH", "workspace PATH" and "log PATH" (the main log), once the window is shown;
// "--simulation" opens the simulated instruments as the program does, and "--devices" then prints each
// entry of the landing page's device selection as "device TEXT".
#include "SimulatedInstruments.h"
#include "assets/FileUtilities.h"
#include "base/Exception.h"
#include "logging/Logger.h"
#include "os/SettingsStore.h"
#include "services/Customization.h"
#include "shell/MainFrame.h"
#include "shell/Program.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

QString argument(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], name) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return QString();
}

void printDevices(const MainFrame& window)
{
    const auto* selector = window.findChild<QComboBox*>(QStringLiteral("cbColorSpace"));
    for (int index = 0; selector && index < selector->count(); ++index)
        std::printf("device %s\n", qPrintable(selector->itemText(index)));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    Program::Options options;
    options.styleSheetResource = argument(argc, argv, "--style");
    const QString size = argument(argc, argv, "--size");
    const QString screenshot = argument(argc, argv, "--screenshot");
    const int quitAfter = argument(argc, argv, "--quit").toInt();
    const int workflow = argument(argc, argv, "--workflow").toInt();
    const int step = argument(argc, argv, "--step").toInt();
    bool fail = false;
    bool paths = false;
    bool simulation = false;
    bool devices = false;
    for (int i = 1; i < argc; ++i) {
        fail = fail || qstrcmp(argv[i], "--fail") == 0;
        paths = paths || qstrcmp(argv[i], "--paths") == 0;
        simulation = simulation || qstrcmp(argv[i], "--simulation") == 0;
        devices = devices || qstrcmp(argv[i], "--devices") == 0;
    }
    options.onShown = [=](MainFrame& window) {
        if (fail)
            throw Exception(QStringLiteral("The probe failed on purpose."));
        if (simulation)
            openSimulatedInstruments(window);
        if (devices)
            printDevices(window);
        if (paths) {
            std::printf("settings %s\nworkspace %s\nlog %s\n", qPrintable(os::SettingsStore::filePath()),
                        qPrintable(FileUtilities::instance()->workspaceRootPath()),
                        qPrintable(loggerForFile(Customization::mainLogFileName())->filePath()));
            std::fflush(stdout);
        }
        if (!size.isEmpty())
            window.resize(size.section('x', 0, 0).toInt(), size.section('x', 1, 1).toInt());
        if (workflow > 0)
            window.selectWorkflowType(toWorkflowType(workflow), ColorSpaceRGB);
        if (step > 0)
            QMetaObject::invokeMethod(&window, "onWorkflowButtonPressed",
                                      Q_ARG(eWorkflowStep, eWorkflowStep(step)));
        if (quitAfter <= 0)
            return;
        QTimer::singleShot(quitAfter, &window, [&window, screenshot] {
            const QRect frame = window.geometry();
            if (!screenshot.isEmpty())
                QGuiApplication::primaryScreen()
                    ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                    .save(screenshot);
            window.close();
            std::printf("geometry %d %d %d %d\n", frame.x(), frame.y(), frame.width(), frame.height());
            std::fflush(stdout);
        });
    };
    return Program::run(argc, argv, options);
}
