// A tiny program on the application object: it prints "ready" once it is the running instance and
// "activated" when a later launch brings its window to the front, then ends. A later launch itself ends at
// once with exit code 0.
#include "shell/PowerAwareApplication.h"

#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv)
{
    const QString key = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    PowerAwareApplication app(argc, argv, key);
    if (app.isRunning())
        return 0;
    QWidget window;
    app.setActivationWindow(&window);
    QObject::connect(&app, &PowerAwareApplication::sgWindowActivated, &app, [&app] {
        std::printf("activated\n");
        std::fflush(stdout);
        app.exit(0);
    });
    window.show();
    // A fuse for a probe its test forgot; a test ends its probes itself long before.
    QTimer::singleShot(600000, &app, [&app] { app.exit(3); });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
