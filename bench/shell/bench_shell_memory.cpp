// The program's resident memory as a user meets it: started as the program starts, with the panel of
// simulated instruments beside the main window, read once the window has settled at rest on the
// landing page, then again once a workflow opened from the landing page has settled on its first step.
// Run under a virtual X server:
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/bin/bench_shell_memory [landing button]
// The landing button defaults to the display workflow's. Prints VmRSS (its anonymous and file-backed
// parts) and VmHWM in MB at both points; ends non-zero when the workflow did not open.
#include "RoadSteps.h"
#include "SimulatedInstruments.h"
#include "shell/Program.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Long enough for the pages' deferred work and the panel's first pictures to be done.
constexpr int settleMs = 4000;

double statusMegabytes(const QByteArray& status, const char* field)
{
    const QRegularExpression line(QLatin1String(field) + QStringLiteral(":\\s+(\\d+) kB"));
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : -1.0;
}

void report(const char* when)
{
    QFile file(QStringLiteral("/proc/self/status"));
    const QByteArray status = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    std::printf("%-14s VmRSS %6.1f MB (anonymous %6.1f, files %6.1f)  VmHWM %6.1f MB\n", when,
                statusMegabytes(status, "VmRSS"), statusMegabytes(status, "RssAnon"),
                statusMegabytes(status, "RssFile"), statusMegabytes(status, "VmHWM"));
    std::fflush(stdout);
}

bool measure(MainFrame& window, const QString& landingButton)
{
    QTest::qWait(settleMs);
    report("at rest");
    QWidget* landing = window.currentPage();
    if (!road::click(road::button(&window, landingButton), landingButton))
        return false;
    if (!road::waitFor([&window, landing] { return window.currentPage() != landing; }, road::stepTimeoutMs))
        return road::fail(QStringLiteral("the workflow of %1 did not open").arg(landingButton));
    QTest::qWait(settleMs);
    report("workflow open");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const QString landingButton =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("_TintorraDisplayProfilingButton");
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    road::useOwnHome(home);
    char program[] = "tintorra";
    char* arguments[] = {program, nullptr};
    int count = 1;
    Program::Options options;
    options.onShown = [landingButton](MainFrame& window) {
        openSimulatedInstruments(window);
        QTimer::singleShot(0, &window, [&window, landingButton] {
            road::walkAndQuit(QStringLiteral("memory"), [&] { return measure(window, landingButton); });
        });
    };
    const int code = Program::run(count, arguments, options);
    return code != 0 ? code : (road::failures > 0 ? 1 : 0);
}
