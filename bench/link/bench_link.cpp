// Times the engine's device-link build against lcms2's linkicc for the same
// two profiles and grid, and reports the peak memory of each.
#include "KcColor.h"
#include "KcLinkBuild.h"
#include "KcPrinterBuild.h"
#include "KcProfile.h"
#include "KcStatus.h"
#include "KcUniString.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Case
{
    const char* name;
    QString source;
    QString target;
    int sourceCs;
    int targetCs;
    bool preserveBlack;
    // linkicc's intent for the same rendering.
    int linkiccIntent;
};

QString profilePath(const QString& name)
{
    return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + name;
}

KcUniStringRef text(const QString& s)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(s.utf16()));
}

long peakKilobytes(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

bool setSide(KcLinkProfileParamsRef params, const QString& profile, bool source)
{
    KcUniStringRef path = text(profilePath(profile));
    KcColorRef* targets = nullptr;
    KcColorRef* measured = nullptr;
    int n = 0;
    int status = -1;
    KcProfileGetColorDataFromAtoB(path, &targets, &measured, &n, &status);
    KcUniStringRelease(path);
    if (status == PR_SUCCESS) {
        (source ? KcLinkProfileParamsSetSourceData : KcLinkProfileParamsSetTargetData)(params, targets,
                                                                                       measured, n, &status);
    }
    KcReleaseChart(targets, n);
    KcReleaseChart(measured, n);
    return status == PR_SUCCESS;
}

// Milliseconds of the engine's build, -1 on failure.
double engineBuild(const Case& c, int grid, const QString& output)
{
    int status = -1;
    KcLinkProfileParamsRef params = KcLinkProfileParamsCreate(c.sourceCs, c.targetCs, &status);
    KcLinkProfileParamsSetGamutMapping(params, 2, &status);
    if (c.preserveBlack)
        KcLinkProfileParamsSetPreserveColor(params, 3, &status);
    KcLinkProfileParamsSetTableDimensions(params, grid, &status);
    if (!setSide(params, c.source, true) || !setSide(params, c.target, false)) {
        KcLinkProfileParamsRelease(params);
        return -1.0;
    }
    KcUniStringRef out = text(output);
    QElapsedTimer timer;
    timer.start();
    KcProfileRef link = KcLinkProfileCreate(params, out, nullptr, &status);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    KcProfileRelease(link);
    KcUniStringRelease(out);
    KcLinkProfileParamsRelease(params);
    return status == PR_SUCCESS ? ms : -1.0;
}

// Milliseconds of linkicc for the same profiles and grid, -1 when it
// failed; its peak memory comes through RUSAGE_CHILDREN.
double linkiccBuild(const QString& linkicc, const Case& c, int grid, const QString& output)
{
    const QStringList args = {QStringLiteral("-t%1").arg(c.linkiccIntent),
                              QStringLiteral("-b"),
                              QStringLiteral("-n%1").arg(grid),
                              QStringLiteral("-r4.3"),
                              QStringLiteral("-o") + output,
                              profilePath(c.source),
                              profilePath(c.target)};
    std::vector<QByteArray> bytes = {linkicc.toLocal8Bit()};
    for (const QString& a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    // Spawned without a shell and with its banner silenced, so that the
    // children's peak memory is linkicc's own.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    int wstatus = 0;
    if (rc == 0)
        waitpid(pid, &wstatus, 0);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 && WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0 ? ms : -1.0;
}

} // namespace

int main()
{
    const int grid = 17;
    const Case cases[] = {
        {"CMYK -> CMYK, black preserved", "CMYK-Profile.icc", "cmykPreview.icc", 9, 9, true, 11},
        {"RGB -> CMYK", "sRGB-Profile.icc", "CMYK-Profile.icc", 5, 9, false, 1},
    };
    QTemporaryDir dir;
    const QString linkicc = QStandardPaths::findExecutable(QStringLiteral("linkicc"));
    std::printf("device-link build, grid %d, %u hardware threads\n", grid,
                std::thread::hardware_concurrency());
    // linkicc runs first, while this process is still small: a spawned
    // child counts the parent's pages until it executes.
    for (const Case& c : cases) {
        if (linkicc.isEmpty()) {
            std::printf("%-32s linkicc not installed (liblcms2-utils)\n", c.name);
            continue;
        }
        const double reference = linkiccBuild(linkicc, c, grid, dir.filePath(QStringLiteral("linkicc.icc")));
        std::printf("%-32s linkicc %9.1f ms\n", c.name, reference);
    }
    const long before = peakKilobytes(RUSAGE_SELF);
    for (const Case& c : cases) {
        const double engine = engineBuild(c, grid, dir.filePath(QStringLiteral("engine.icc")));
        std::printf("%-32s engine  %9.1f ms\n", c.name, engine);
    }
    std::printf("peak memory: engine process %.1f MB (%.1f MB before the builds), linkicc %.1f MB\n",
                peakKilobytes(RUSAGE_SELF) / 1024.0, before / 1024.0,
                peakKilobytes(RUSAGE_CHILDREN) / 1024.0);
    return 0;
}
