/*
 * Runs a test object inside the fully started program. The environment is pointed at a temporary
 * folder before the start, the start-up hands back the shown window, and a queued call then runs
 * the tests on it and closes it. The box recorder and the filtered arguments are locals of
 * runTestsInProgram(), so askedBoxes() may be called only until that function clears the pointer.
 */
#include "ProgramTestRun.h"

#include "os/RecordingMessageBoxAnswerer.h"
#include "shell/MainFrame.h"
#include "shell/Program.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <vector>

namespace {

os::RecordingMessageBoxAnswerer* s_boxes = nullptr;

// The test runner's arguments: the command line without "--product NAME", which is the program's.
std::vector<char*> testArguments(int argc, char** argv)
{
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (qstrcmp(argv[i], "--product") == 0 && i + 1 < argc)
            ++i;
        else
            arguments.push_back(argv[i]);
    }
    return arguments;
}

} // namespace

int runTestsInProgram(int argc, char** argv,
                      const std::function<std::unique_ptr<QObject>(MainFrame*)>& makeTests)
{
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toUtf8());
    // XDG_RUNTIME_DIR has to be accessible to its owner alone.
    QFile::setPermissions(home.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    os::RecordingMessageBoxAnswerer boxes;
    s_boxes = &boxes;
    std::vector<char*> arguments = testArguments(argc, argv);
    int result = 1;
    Program::Options options;
    options.onShown = [&](MainFrame& window) {
        window.resize(kDefaultWindow);
        // Queued, so that onShown returns before the tests begin.
        QTimer::singleShot(0, &window, [&] {
            const std::unique_ptr<QObject> tests = makeTests(&window);
            result = QTest::qExec(tests.get(), static_cast<int>(arguments.size()), arguments.data());
            window.close();
        });
    };
    const int started = Program::run(argc, argv, options);
    s_boxes = nullptr;
    // A failed start keeps its own code; result stays 1 if the tests did not run.
    return started == 0 ? result : started;
}

os::RecordingMessageBoxAnswerer& askedBoxes()
{
    return *s_boxes;
}
