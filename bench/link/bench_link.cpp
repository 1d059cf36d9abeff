// Times the engine's device-link build against lcms2's linkicc for the same
// two profiles, grid and intent (median of three runs each), reports the
// peak memory of each build, and judges both links alike: through the two
// profiles, the mean CIEDE2000 from the source colour to what the target
// prints, over source colours the target can print.
#include "KcColor.h"
#include "KcLinkBuild.h"
#include "KcPrinterBuild.h"
#include "KcProfile.h"
#include "KcStatus.h"
#include "KcUniString.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <lcms2.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 3;
// Source colours judged per link: a deterministic spread over the device cube.
constexpr int kJudged = 20000;
// Round-trip CIEDE2000 through the target's own tables under which a colour
// counts as printable there.
constexpr double kInGamut = 1.0;

struct Case
{
    const char* name;
    QString source;
    QString target;
    int sourceCs;
    int targetCs;
    // The engine's gamut mapping (1 relative, 2 with black-point compensation).
    int mapping;
    bool preserveBlack;
    // linkicc's intent for the same rendering.
    int linkiccIntent;
};

struct Build
{
    double ms = -1.0;
    // Peak resident memory of the whole process, and what it held before the build.
    double peakMb = 0.0;
    double baseMb = 0.0;
    // Processor time of all its threads.
    double cpuMs = 0.0;
};

// Where the outside profiles of this run lie (made by writeOutsideProfiles).
QString outsideFolder;

// A profile of the program's own, or one of this run's outside profiles
// (named "outside/…").
QString profilePath(const QString& name)
{
    if (name.startsWith(QStringLiteral("outside/")))
        return outsideFolder + name.mid(7);
    return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + name;
}

int sampleThrough(const cmsUInt16Number in[], cmsUInt16Number out[], void* transform)
{
    cmsDoTransform(static_cast<cmsHTRANSFORM>(transform), in, out, 1);
    return TRUE;
}

// A colour table of `grid` points a side between identity curves, each node
// the transform's answer: the shape a version-2 lut16 tag holds.
cmsPipeline* sampledTable(cmsHTRANSFORM transform, int inputs, int outputs, int grid)
{
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, cmsUInt32Number(inputs), cmsUInt32Number(outputs));
    cmsStage* table = cmsStageAllocCLut16bit(nullptr, cmsUInt32Number(grid), cmsUInt32Number(inputs),
                                             cmsUInt32Number(outputs), nullptr);
    cmsStageSampleCLut16bit(table, sampleThrough, transform, 0);
    cmsPipelineInsertStage(pipeline, cmsAT_END,
                           cmsStageAllocToneCurves(nullptr, cmsUInt32Number(inputs), nullptr));
    cmsPipelineInsertStage(pipeline, cmsAT_END, table);
    cmsPipelineInsertStage(pipeline, cmsAT_END,
                           cmsStageAllocToneCurves(nullptr, cmsUInt32Number(outputs), nullptr));
    return pipeline;
}

// A CMYK printer profile as other profilers write them: version 2, lut16
// tables, the forward table `forwardGrid` points a side and the inverse 33,
// both sampled from one of the program's own profiles (relative colorimetric,
// L*a*b* in version 2's encoding).
bool writeOutsideProfile(const QString& from, int forwardGrid, const QString& to)
{
    cmsHPROFILE printer = cmsOpenProfileFromFile(profilePath(from).toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab2Profile(nullptr);
    if (!printer || !lab)
        return false;
    cmsHTRANSFORM forward = cmsCreateTransform(printer, TYPE_CMYK_16, lab, TYPE_LabV2_16,
                                               INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    cmsHTRANSFORM inverse = cmsCreateTransform(lab, TYPE_LabV2_16, printer, TYPE_CMYK_16,
                                               INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    cmsHPROFILE outside = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(outside, 2.1);
    cmsSetDeviceClass(outside, cmsSigOutputClass);
    cmsSetColorSpace(outside, cmsSigCmykData);
    cmsSetPCS(outside, cmsSigLabData);
    cmsPipeline* a2b = sampledTable(forward, 4, 3, forwardGrid);
    cmsPipeline* b2a = sampledTable(inverse, 3, 4, 33);
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", "outside lut16 printer");
    const bool ok = forward && inverse && cmsWriteTag(outside, cmsSigAToB0Tag, a2b) &&
                    cmsWriteTag(outside, cmsSigBToA0Tag, b2a) &&
                    cmsWriteTag(outside, cmsSigMediaWhitePointTag, cmsD50_XYZ()) &&
                    cmsWriteTag(outside, cmsSigProfileDescriptionTag, description) &&
                    cmsSaveProfileToFile(outside, to.toLocal8Bit().constData());
    cmsMLUfree(description);
    cmsPipelineFree(a2b);
    cmsPipelineFree(b2a);
    cmsDeleteTransform(forward);
    cmsDeleteTransform(inverse);
    cmsCloseProfile(outside);
    cmsCloseProfile(lab);
    cmsCloseProfile(printer);
    return ok;
}

// The two outside profiles of the outside case: the reference printer with a
// 9-point forward table, the preview printer with a 17-point one.
bool writeOutsideProfiles()
{
    return writeOutsideProfile(QStringLiteral("CMYK-Profile.icc"), 9,
                               outsideFolder + QStringLiteral("/printer9.icc")) &&
           writeOutsideProfile(QStringLiteral("cmykPreview.icc"), 17,
                               outsideFolder + QStringLiteral("/printer17.icc"));
}

KcUniStringRef text(const QString& s)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(s.utf16()));
}

// A figure of a process's status file, in MB.
double statusMb(const char* field, const QString& process = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0.0;
}

double processPeakMb(pid_t pid)
{
    return statusMb("VmHWM:", QString::number(pid));
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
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

// The engine's build, in this process: milliseconds, -1 on failure.
double engineBuild(const Case& c, int grid, const QString& output, double* cpuMs)
{
    int status = -1;
    KcLinkProfileParamsRef params = KcLinkProfileParamsCreate(c.sourceCs, c.targetCs, &status);
    KcLinkProfileParamsSetGamutMapping(params, c.mapping, &status);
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
    const double cpuBefore = processCpuMs();
    KcProfileRef link = KcLinkProfileCreate(params, out, nullptr, &status);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    *cpuMs = processCpuMs() - cpuBefore;
    KcProfileRelease(link);
    KcUniStringRelease(out);
    KcLinkProfileParamsRelease(params);
    return status == PR_SUCCESS ? ms : -1.0;
}

void drain(int fd, QByteArray* output)
{
    char chunk[256];
    ssize_t got = 0;
    while ((got = read(fd, chunk, sizeof chunk)) > 0)
        output->append(chunk, int(got));
}

// Runs a program to its end with its output to a pipe, reading its peak
// resident memory while it runs: the child's own figure, which the spawn's
// shared start (counted by its rusage) does not inflate.
Build runWatched(const QStringList& command, QByteArray* output)
{
    std::vector<QByteArray> bytes;
    for (const QString& a : command)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    int ends[2] = {-1, -1};
    Build build;
    if (pipe(ends) != 0)
        return build;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    int wstatus = 0;
    if (rc == 0) {
        for (;;) {
            build.peakMb = std::max(build.peakMb, processPeakMb(pid));
            drain(ends[0], output);
            siginfo_t info{};
            if (waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == pid)
                break;
            usleep(500);
        }
        build.ms = double(timer.nsecsElapsed()) / 1e6;
        rusage usage{};
        wait4(pid, &wstatus, 0, &usage);
        build.cpuMs = 1e3 * (double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                             1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec));
        drain(ends[0], output);
    }
    close(ends[0]);
    if (rc != 0 || !WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0)
        build.ms = -1.0;
    return build;
}

// linkicc for the same profiles and grid.
Build linkiccBuild(const QString& linkicc, const Case& c, int grid, const QString& output)
{
    QStringList command = {linkicc,
                           QStringLiteral("-t%1").arg(c.linkiccIntent),
                           QStringLiteral("-n%1").arg(grid),
                           QStringLiteral("-r4.3"),
                           QStringLiteral("-o") + output,
                           profilePath(c.source),
                           profilePath(c.target)};
    if (c.mapping == 2)
        command.insert(1, QStringLiteral("-b"));
    QByteArray banner;
    return runWatched(command, &banner);
}

// The engine's build in a process of its own (this program, started for
// one case), so that its peak is that of a process doing only the build;
// its time is the build's, as the child measured it.
Build enginePeakBuild(const QString& self, int index, int grid, const QString& output)
{
    QByteArray answer;
    Build build = runWatched({self, QStringLiteral("--build"), QString::number(index), QString::number(grid),
                              output, outsideFolder},
                             &answer);
    const QList<QByteArray> figures = answer.trimmed().split(' ');
    if (build.ms < 0.0 || figures.size() != 3)
        return {};
    build.ms = figures[0].toDouble();
    build.cpuMs = figures[1].toDouble();
    build.baseMb = figures[2].toDouble();
    return build;
}

Build median(std::vector<Build> runs)
{
    std::sort(runs.begin(), runs.end(), [](const Build& a, const Build& b) { return a.ms < b.ms; });
    return runs[runs.size() / 2];
}

cmsUInt32Number doubleFormat(int colorSpace)
{
    return colorSpace == 5 ? TYPE_RGB_DBL : TYPE_CMYK_DBL;
}

// Device values of the source in lcms2's double ranges (RGB 0..1, CMYK 0..100).
std::vector<double> judgedColours(int channels, double scale)
{
    std::vector<double> values;
    std::uint32_t seed = 2024u;
    for (int i = 0; i < kJudged * channels; ++i) {
        seed = seed * 1664525u + 1013904223u;
        values.push_back(scale * double(seed >> 8) / double(1u << 24));
    }
    return values;
}

std::vector<cmsCIELab> toLab(cmsHPROFILE profile, cmsUInt32Number format, const std::vector<double>& device,
                             int intent, cmsUInt32Number flags)
{
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t = cmsCreateTransform(profile, format, lab, TYPE_Lab_DBL, cmsUInt32Number(intent), flags);
    std::vector<cmsCIELab> out(static_cast<std::size_t>(kJudged));
    if (t)
        cmsDoTransform(t, device.data(), out.data(), cmsUInt32Number(kJudged));
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    return out;
}

struct Judgement
{
    double inGamutMean = -1.0;
    double inGamutP95 = -1.0;
    double inGamutMax = -1.0;
    int inGamut = 0;
    // Largest other ink (%) a black-only source colour receives.
    double blackOnlyLeak = 0.0;
};

// The link judged through the two profiles: source colour (the source's
// forward table) against the target's forward table of the link's answer,
// over the source colours whose round trip through the target stays within
// kInGamut.
Judgement judge(const Case& c, const QString& linkPath)
{
    Judgement j;
    cmsHPROFILE source = cmsOpenProfileFromFile(profilePath(c.source).toLocal8Bit().constData(), "r");
    cmsHPROFILE target = cmsOpenProfileFromFile(profilePath(c.target).toLocal8Bit().constData(), "r");
    cmsHPROFILE link = cmsOpenProfileFromFile(linkPath.toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    const int inChannels = c.sourceCs == 5 ? 3 : 4;
    const int outChannels = c.targetCs == 5 ? 3 : 4;
    if (source && target && link && lab) {
        const std::vector<double> device = judgedColours(inChannels, inChannels == 3 ? 1.0 : 100.0);
        const std::vector<cmsCIELab> wanted =
            toLab(source, doubleFormat(c.sourceCs), device, INTENT_RELATIVE_COLORIMETRIC, 0);
        // What the target prints for each wanted colour, through its own tables.
        std::vector<double> back(std::size_t(kJudged * outChannels));
        cmsHTRANSFORM toTarget = cmsCreateTransform(lab, TYPE_Lab_DBL, target, doubleFormat(c.targetCs),
                                                    INTENT_RELATIVE_COLORIMETRIC, 0);
        cmsDoTransform(toTarget, wanted.data(), back.data(), cmsUInt32Number(kJudged));
        cmsDeleteTransform(toTarget);
        const std::vector<cmsCIELab> reached =
            toLab(target, doubleFormat(c.targetCs), back, INTENT_RELATIVE_COLORIMETRIC, 0);
        // The link's answers, printed.
        std::vector<double> linked(std::size_t(kJudged * outChannels));
        cmsHTRANSFORM through =
            cmsCreateTransform(link, doubleFormat(c.sourceCs), nullptr, doubleFormat(c.targetCs),
                               INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
        cmsDoTransform(through, device.data(), linked.data(), cmsUInt32Number(kJudged));
        const std::vector<cmsCIELab> printed =
            toLab(target, doubleFormat(c.targetCs), linked, INTENT_RELATIVE_COLORIMETRIC, 0);
        std::vector<double> errors;
        for (int i = 0; i < kJudged; ++i) {
            if (cmsCIE2000DeltaE(&wanted[std::size_t(i)], &reached[std::size_t(i)], 1, 1, 1) > kInGamut)
                continue;
            errors.push_back(cmsCIE2000DeltaE(&wanted[std::size_t(i)], &printed[std::size_t(i)], 1, 1, 1));
        }
        j.inGamut = int(errors.size());
        if (!errors.empty()) {
            std::sort(errors.begin(), errors.end());
            double sum = 0.0;
            for (double e : errors)
                sum += e;
            j.inGamutMean = sum / double(errors.size());
            j.inGamutP95 = errors[std::size_t(0.95 * double(errors.size() - 1))];
            j.inGamutMax = errors.back();
        }
        if (inChannels == 4 && outChannels == 4) {
            for (int k = 0; k <= 20; ++k) {
                const std::array<double, 4> in = {0.0, 0.0, 0.0, 5.0 * k};
                std::array<double, 4> out{};
                cmsDoTransform(through, in.data(), out.data(), 1);
                j.blackOnlyLeak = std::max({j.blackOnlyLeak, out[0], out[1], out[2]});
            }
        }
        cmsDeleteTransform(through);
    }
    for (cmsHPROFILE p : {source, target, link, lab})
        if (p)
            cmsCloseProfile(p);
    return j;
}

void report(const char* who, const Build& build, const Judgement& j)
{
    std::printf("  %-8s %6.1f ms (CPU %6.1f)  peak %5.1f MB (%4.1f before the build)  in-gamut dE00 mean "
                "%.3f p95 %.3f max %.3f (%d colours)",
                who, build.ms, build.cpuMs, build.peakMb, build.baseMb, j.inGamutMean, j.inGamutP95,
                j.inGamutMax, j.inGamut);
    std::printf("  black-only leak %.2f %%\n", j.blackOnlyLeak);
}

const Case kCases[] = {
    {"CMYK -> CMYK, relative", "CMYK-Profile.icc", "cmykPreview.icc", 9, 9, 1, false, 1},
    {"CMYK -> CMYK, BPC, black kept", "CMYK-Profile.icc", "cmykPreview.icc", 9, 9, 2, true, 11},
    {"RGB -> CMYK, BPC", "sRGB-Profile.icc", "CMYK-Profile.icc", 5, 9, 2, false, 1},
    {"CMYK -> CMYK, relative, two outside version-2 lut16 profiles (forward tables 9^4 and 17^4)",
     "outside/printer9.icc", "outside/printer17.icc", 9, 9, 1, false, 1},
};

// bench_link --build <case> <grid> <output> <outside folder>: one engine
// build, answering its milliseconds and the resident MB before it.
int buildOne(char** argv)
{
    outsideFolder = QString::fromLocal8Bit(argv[5]);
    const Case& c = kCases[std::clamp(std::atoi(argv[2]), 0, int(std::size(kCases)) - 1)];
    const double before = statusMb("VmRSS:");
    double cpuMs = 0.0;
    const double ms = engineBuild(c, std::atoi(argv[3]), QString::fromLocal8Bit(argv[4]), &cpuMs);
    std::printf("%.2f %.2f %.2f\n", ms, cpuMs, before);
    return ms < 0.0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && std::strcmp(argv[1], "--build") == 0)
        return buildOne(argv);
    const int grid = 17;
    QTemporaryDir dir;
    outsideFolder = dir.path();
    if (!writeOutsideProfiles()) {
        std::printf("the outside profiles could not be written\n");
        return 1;
    }
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString linkicc = QStandardPaths::findExecutable(QStringLiteral("linkicc"));
    std::printf("device-link build, grid %d, %u hardware threads, median of %d runs\n", grid,
                std::thread::hardware_concurrency(), kRuns);
    for (int index = 0; index < int(std::size(kCases)); ++index) {
        const Case& c = kCases[index];
        std::printf("%s\n", c.name);
        const QString ours = dir.filePath(QStringLiteral("engine.icc"));
        std::vector<Build> runs;
        for (int r = 0; r < kRuns; ++r)
            runs.push_back(enginePeakBuild(self, index, grid, ours));
        report("engine", median(runs), judge(c, ours));
        if (linkicc.isEmpty()) {
            std::printf("  linkicc not installed (liblcms2-utils)\n");
            continue;
        }
        const QString theirs = dir.filePath(QStringLiteral("linkicc.icc"));
        runs.clear();
        for (int r = 0; r < kRuns; ++r)
            runs.push_back(linkiccBuild(linkicc, c, grid, theirs));
        report("linkicc", median(runs), judge(c, theirs));
    }
    return 0;
}
