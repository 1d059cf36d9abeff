// Scenario files of the simulated world, read and, when valid, applied: the
// world is set up, its events run out, and it is reset for the next input.
#include "FuzzInput.h"

#include "CorvaneSim.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The world's displays stand on the screens of a GUI application.
    static int argc = 1;
    static char name[] = "tintorra-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    keepRuntimeFolderInRun();
    static QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    CorvaneSim::World::instance().setTimeScale(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".json");
    CorvaneSim::World& world = CorvaneSim::World::instance();
    world.reset(1);
    QString error;
    if (world.loadScenario(input.path(), &error))
        world.settle();
    world.reset(1);
    return 0;
}
