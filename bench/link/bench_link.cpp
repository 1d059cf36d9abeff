// Times the engine's device-link build from two profiles' files against
// lcms2's linkicc and, where installed, ArgyllCMS's collink for the same two
// profiles, grid and intent (wall and processor time, medians of runs
// interleaved with the peers'), reports the peak memory of each build, and
// judges the links alike: through the two profiles, the CIEDE2000 from the
// source colour to what the target prints, over source colours the target
// can print. Besides the program's own profiles it links printer profiles
// of another profiler, made in its set-up by colprof from public
// characterisation data, Ghostscript's CMYK profile, and any two profiles
// given on its command line. With --all-sets it links, besides, every
// ordered pair of the printer profiles colprof makes from all nine public
// measurement sets, at both of its qualities, and sums up on how many pairs
// the engine's accuracy is no worse than both peers'. Each engine build runs
// once more on one core: the peers build on one thread, and the engine's
// processor time on one core is its own work, apart from what the machine
// adds for running it on many cores at once.
//
//     bench_link [--outside <folder>] [--all-sets] [<source.icc> <target.icc>]
#include "KcColor.h"
#include "KcLinkBuild.h"
#include "KcPrinterBuild.h"
#include "KcProfile.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "OneCore.h"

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

constexpr int kRuns = 5;
// Source colours judged per link: a deterministic spread over the device cube.
constexpr int kJudged = 20000;
// Round-trip CIEDE2000 through the target's own tables under which a colour
// counts as printable there.
constexpr double kInGamut = 1.0;

struct Case
{
    std::string name;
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

// One of the program's own profiles.
QString ownProfile(const QString& name)
{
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
    cmsHPROFILE printer = cmsOpenProfileFromFile(ownProfile(from).toLocal8Bit().constData(), "r");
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

// The two resampled profiles of the lut16 case: the reference printer with a
// 9-point forward table, the preview printer with a 17-point one.
bool writeResampledProfiles(const QString& folder)
{
    return writeOutsideProfile(QStringLiteral("CMYK-Profile.icc"), 9,
                               folder + QStringLiteral("/printer9.icc")) &&
           writeOutsideProfile(QStringLiteral("cmykPreview.icc"), 17,
                               folder + QStringLiteral("/printer17.icc"));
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

double loadAverage()
{
    double load[1] = {0.0};
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
}

bool setSide(KcLinkProfileParamsRef params, const QString& profile, bool source)
{
    KcUniStringRef path = text(profile);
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

// The engine's build, in this process, from the two profiles' files as a
// user's link starts: milliseconds, -1 on failure.
double engineBuild(const Case& c, int grid, const QString& output, double* cpuMs)
{
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = processCpuMs();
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
                           c.source,
                           c.target};
    if (c.mapping == 2)
        command.insert(1, QStringLiteral("-b"));
    QByteArray banner;
    return runWatched(command, &banner);
}

// The case on a command line of this program (see buildOne).
QStringList caseArguments(const Case& c)
{
    return {c.source,
            c.target,
            QString::number(c.sourceCs),
            QString::number(c.targetCs),
            QString::number(c.mapping),
            QString::number(int(c.preserveBlack))};
}

// The first argument of this program's build of one case (see buildOne), on
// all cores or on one.
const char* const kBuildOnAll = "--build";
const char* const kBuildOnOne = "--build-on-one-core";

// The engine's build in a process of its own (this program, started for
// one case), so that its peak is that of a process doing only the build;
// its time is the build's, as the child measured it.
Build enginePeakBuild(const QString& self, const Case& c, int grid, const QString& output,
                      bool oneCore = false)
{
    QByteArray answer;
    Build build = runWatched(QStringList{self, QString::fromLatin1(oneCore ? kBuildOnOne : kBuildOnAll)} +
                                 caseArguments(c) + QStringList{QString::number(grid), output},
                             &answer);
    const QList<QByteArray> figures = answer.trimmed().split(' ');
    if (build.ms < 0.0 || figures.size() != 3)
        return {};
    build.ms = figures[0].toDouble();
    build.cpuMs = figures[1].toDouble();
    build.baseMb = figures[2].toDouble();
    return build;
}

// collink (ArgyllCMS) in its simple mode, relative colorimetric, for the same
// profiles and grid.
Build collinkBuild(const QString& collink, const Case& c, int grid, const QString& output)
{
    QByteArray banner;
    return runWatched({collink, QStringLiteral("-s"), QStringLiteral("-ir"), QStringLiteral("-r%1").arg(grid),
                       c.source, c.target, output},
                      &banner);
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each figure's own median over the runs.
Build median(const std::vector<Build>& runs)
{
    std::vector<double> ms;
    std::vector<double> cpu;
    std::vector<double> peak;
    std::vector<double> base;
    for (const Build& b : runs) {
        ms.push_back(b.ms);
        cpu.push_back(b.cpuMs);
        peak.push_back(b.peakMb);
        base.push_back(b.baseMb);
    }
    return {medianOf(ms), medianOf(peak), medianOf(base), medianOf(cpu)};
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
    // Mean CIEDE2000 from the source colour to what is printed, over the
    // colours the target cannot print: how near the link clips them.
    double outsideMean = -1.0;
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
    cmsHPROFILE source = cmsOpenProfileFromFile(c.source.toLocal8Bit().constData(), "r");
    cmsHPROFILE target = cmsOpenProfileFromFile(c.target.toLocal8Bit().constData(), "r");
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
        double outside = 0.0;
        for (int i = 0; i < kJudged; ++i) {
            const double error = cmsCIE2000DeltaE(&wanted[std::size_t(i)], &printed[std::size_t(i)], 1, 1, 1);
            if (cmsCIE2000DeltaE(&wanted[std::size_t(i)], &reached[std::size_t(i)], 1, 1, 1) > kInGamut)
                outside += error;
            else
                errors.push_back(error);
        }
        if (int(errors.size()) < kJudged)
            j.outsideMean = outside / double(kJudged - int(errors.size()));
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
    std::printf("  %-8s %7.1f ms (CPU %7.1f)  peak %5.1f MB (%4.1f before the build)  in-gamut dE00 mean "
                "%.3f p95 %.3f max %.3f (%d colours)",
                who, build.ms, build.cpuMs, build.peakMb, build.baseMb, j.inGamutMean, j.inGamutP95,
                j.inGamutMax, j.inGamut);
    std::printf("  outside mean %.3f  black-only leak %.2f %%\n", j.outsideMean, j.blackOnlyLeak);
}

// The engine's figures (who: on all cores or on one) as multiples of a peer's.
void compare(const char* who, const char* peer, const Build& engine, const Build& other)
{
    if (engine.ms > 0.0 && other.ms > 0.0)
        std::printf("  %s / %s: wall %.2f x, CPU %.2f x\n", who, peer, engine.ms / other.ms,
                    engine.cpuMs / other.cpuMs);
}

const char* const kOnAll = "engine";
const char* const kOnOne = "engine on one core";

// The colour space id of a profile's device side (5 RGB, 9 CMYK), 0 for others.
int deviceSpace(const QString& path)
{
    cmsHPROFILE p = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    if (!p)
        return 0;
    const cmsColorSpaceSignature cs = cmsGetColorSpace(p);
    cmsCloseProfile(p);
    return cs == cmsSigCmykData ? 9 : cs == cmsSigRgbData ? 5 : 0;
}

Case relativeCase(const std::string& name, const QString& source, const QString& target)
{
    return {name, source, target, deviceSpace(source), deviceSpace(target), 1, false, 1};
}

// Public characterisation data of two papers (Debian's icc-profiles-free):
// coated (FOGRA39L) and uncoated (FOGRA29L).
const std::vector<const char*> kMeasurementSets = {"FOGRA39L", "FOGRA29L"};
// Every measurement set of icc-profiles-free: papers and presses the
// bench's own pairs leave out, so that no figure holds on one pair alone.
const std::vector<const char*> kAllMeasurementSets = {
    "FOGRA28L", "FOGRA29L", "FOGRA30L", "FOGRA39L", "FOGRA40L", "TR002", "TR003", "TR005", "TR006"};
const QString kMeasurementFolder = QStringLiteral("/usr/share/color/icc/");
// Ghostscript's CMYK profile (libgs-common), another profiler's table.
const QString kGhostscriptCmyk = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");

// Printer profiles made by ArgyllCMS's colprof at a quality (its option:
// "-qm", medium, keeps forward tables of 9^4 nodes; "-qh", high, of 17^4)
// from the measurement sets, in `folder`, beside each other and named
// after the set and the option; those already there are kept. Empty, with
// the reason printed, where they cannot be made.
QStringList colprofProfiles(const QString& folder, const char* quality,
                            const std::vector<const char*>& sets = kMeasurementSets)
{
    const QString colprof = QStandardPaths::findExecutable(QStringLiteral("colprof"));
    if (colprof.isEmpty()) {
        std::printf("outside printer profiles skipped: ArgyllCMS's colprof is not installed (Debian package "
                    "argyll, tools/deps.sh bench)\n");
        return {};
    }
    QStringList made;
    std::vector<pid_t> children;
    QElapsedTimer timer;
    timer.start();
    for (const char* set : sets) {
        const QString base = folder + QLatin1Char('/') + QLatin1String(set) + QLatin1String(quality);
        made << base + QStringLiteral(".icc");
        if (QFileInfo::exists(made.back()))
            continue;
        const QString data = kMeasurementFolder + QLatin1String(set) + QStringLiteral(".ti3");
        if (!QFile::copy(data, base + QStringLiteral(".ti3"))) {
            std::printf(
                "outside printer profiles skipped: %s is missing (Debian package icc-profiles-free)\n",
                qPrintable(data));
            return {};
        }
        const QByteArray b = base.toLocal8Bit();
        const QByteArray program = colprof.toLocal8Bit();
        char* argv[] = {const_cast<char*>(program.constData()),
                        const_cast<char*>(quality),
                        const_cast<char*>("-D"),
                        const_cast<char*>(set),
                        const_cast<char*>(b.constData()),
                        nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) == 0)
            children.push_back(pid);
        posix_spawn_file_actions_destroy(&actions);
    }
    for (pid_t pid : children)
        waitpid(pid, nullptr, 0);
    for (const QString& p : made) {
        if (!QFileInfo::exists(p)) {
            std::printf("outside printer profiles skipped: colprof made no %s\n", qPrintable(p));
            return {};
        }
    }
    if (!children.empty())
        std::printf("set-up: colprof %s made %d printer profiles in %.1f s\n", quality, int(children.size()),
                    double(timer.elapsed()) / 1e3);
    return made;
}

std::vector<Case> benchCases(const QString& folder, const QString& outside, const QStringList& given)
{
    std::vector<Case> cases = {
        {"CMYK -> CMYK, relative", ownProfile(QStringLiteral("CMYK-Profile.icc")),
         ownProfile(QStringLiteral("cmykPreview.icc")), 9, 9, 1, false, 1},
        {"CMYK -> CMYK, BPC, black kept", ownProfile(QStringLiteral("CMYK-Profile.icc")),
         ownProfile(QStringLiteral("cmykPreview.icc")), 9, 9, 2, true, 11},
        {"RGB -> CMYK, BPC", ownProfile(QStringLiteral("sRGB-Profile.icc")),
         ownProfile(QStringLiteral("CMYK-Profile.icc")), 5, 9, 2, false, 1},
        relativeCase("CMYK -> CMYK, relative, two resampled version-2 lut16 profiles (forward tables 9^4 and "
                     "17^4)",
                     folder + QStringLiteral("/printer9.icc"), folder + QStringLiteral("/printer17.icc")),
    };
    const QStringList argyll = colprofProfiles(outside, "-qm");
    if (argyll.size() == 2) {
        cases.push_back(relativeCase("CMYK -> CMYK, relative, colprof FOGRA39L -> colprof FOGRA29L",
                                     argyll[0], argyll[1]));
        // Forward tables finer than the engine's models of the two sides.
        const QStringList fine = colprofProfiles(outside, "-qh");
        if (fine.size() == 2)
            cases.push_back(
                relativeCase("CMYK -> CMYK, relative, colprof -qh FOGRA39L -> colprof -qh FOGRA29L "
                             "(forward tables 17^4)",
                             fine[0], fine[1]));
        if (QFileInfo::exists(kGhostscriptCmyk))
            cases.push_back(
                relativeCase("CMYK -> CMYK, relative, Ghostscript default_cmyk.icc -> colprof FOGRA39L",
                             kGhostscriptCmyk, argyll[0]));
        else
            std::printf("Ghostscript's default_cmyk.icc case skipped: %s is missing (Debian package "
                        "libgs-common)\n",
                        qPrintable(kGhostscriptCmyk));
    }
    if (given.size() == 2)
        cases.push_back(relativeCase("given pair, relative: " + QFileInfo(given[0]).fileName().toStdString() +
                                         " -> " + QFileInfo(given[1]).fileName().toStdString(),
                                     given[0], given[1]));
    return cases;
}

// bench_link --build|--build-on-one-core <source> <target> <source cs>
// <target cs> <mapping> <black kept> <grid> <output>: one engine build, on
// all cores or on one, answering its milliseconds, processor milliseconds
// and the resident MB before it.
int buildOne(char** argv)
{
    if (std::strcmp(argv[1], kBuildOnOne) == 0 && !keepToOneCore())
        return 1;
    const Case c{"",
                 QString::fromLocal8Bit(argv[2]),
                 QString::fromLocal8Bit(argv[3]),
                 std::atoi(argv[4]),
                 std::atoi(argv[5]),
                 std::atoi(argv[6]),
                 std::atoi(argv[7]) != 0,
                 0};
    const double before = statusMb("VmRSS:");
    double cpuMs = 0.0;
    const double ms = engineBuild(c, std::atoi(argv[8]), QString::fromLocal8Bit(argv[9]), &cpuMs);
    std::printf("%.2f %.2f %.2f\n", ms, cpuMs, before);
    return ms < 0.0 ? 1 : 0;
}

struct Peer
{
    const char* name;
    QString program;
    Build (*build)(const QString&, const Case&, int, const QString&);
};

// The engine's and the peers' builds of one case, interleaved run by run so
// that a change in the machine's load falls on all of them alike.
void runCase(const QString& self, const Case& c, int grid, const std::vector<Peer>& peers,
             const QString& folder)
{
    std::printf("%s\n", c.name.c_str());
    const QString ours = folder + QStringLiteral("/engine.icc");
    const QString oursAlone = folder + QStringLiteral("/engine-one-core.icc");
    std::vector<std::vector<Build>> runs(peers.size() + 1);
    std::vector<Build> alone;
    for (int r = 0; r < kRuns; ++r) {
        runs[0].push_back(enginePeakBuild(self, c, grid, ours));
        alone.push_back(enginePeakBuild(self, c, grid, oursAlone, true));
        for (std::size_t p = 0; p < peers.size(); ++p) {
            if (peers[p].build && (peers[p].build != collinkBuild || c.mapping == 1))
                runs[p + 1].push_back(peers[p].build(peers[p].program, c, grid,
                                                     folder + QStringLiteral("/%1.icc").arg(peers[p].name)));
        }
    }
    const Build engine = median(runs[0]);
    const Build engineAlone = median(alone);
    report(kOnAll, engine, judge(c, ours));
    if (engineAlone.ms > 0.0)
        std::printf("  %s %.1f ms (CPU %.1f)\n", kOnOne, engineAlone.ms, engineAlone.cpuMs);
    for (std::size_t p = 0; p < peers.size(); ++p) {
        if (runs[p + 1].empty())
            continue;
        const Build theirs = median(runs[p + 1]);
        if (theirs.ms < 0.0) {
            std::printf("  %-8s failed on these profiles\n", peers[p].name);
            continue;
        }
        report(peers[p].name, theirs, judge(c, folder + QStringLiteral("/%1.icc").arg(peers[p].name)));
        compare(kOnAll, peers[p].name, engine, theirs);
        compare(kOnOne, peers[p].name, engineAlone, theirs);
    }
}

// A figure of the judgement: 0 in-gamut mean, 1 p95, 2 maximum.
double figureOf(const Judgement& j, int figure)
{
    return figure == 0 ? j.inGamutMean : figure == 1 ? j.inGamutP95 : j.inGamutMax;
}

// One tool's times and figures summed over the pairs it linked, and the
// engine's times over the same pairs on all cores and on one, which its
// ratios compare with.
struct Tally
{
    Build total{0.0, 0.0, 0.0, 0.0};
    Build engineTotal{0.0, 0.0, 0.0, 0.0};
    Build engineAloneTotal{0.0, 0.0, 0.0, 0.0};
    std::array<double, 3> figures{};
    int pairs = 0;
};

void addTimes(Build& sum, const Build& build)
{
    sum.ms += build.ms;
    sum.cpuMs += build.cpuMs;
}

void add(Tally& tally, const Build& build, const Judgement& j, const Build& engine, const Build& engineAlone)
{
    addTimes(tally.total, build);
    addTimes(tally.engineTotal, engine);
    addTimes(tally.engineAloneTotal, engineAlone);
    for (int f = 0; f < 3; ++f)
        tally.figures[std::size_t(f)] += figureOf(j, f);
    ++tally.pairs;
}

const char* const kFigureNames[] = {"mean", "p95", "max"};

// One pair linked by the engine, on all cores and on one, and then by each
// peer, judged, added to the tallies (the engine's first) and printed on a
// line; answers per figure whether the engine's is no worse than every
// peer's that linked the pair, all false where the engine failed.
std::array<bool, 3> linkPair(const QString& self, const Case& c, int grid, const std::vector<Peer>& peers,
                             const QString& folder, std::vector<Tally>& tallies)
{
    const QString ours = folder + QStringLiteral("/engine.icc");
    const Build engine = enginePeakBuild(self, c, grid, ours);
    const Build engineAlone =
        enginePeakBuild(self, c, grid, folder + QStringLiteral("/engine-one-core.icc"), true);
    std::printf("  %s -> %s:", qPrintable(QFileInfo(c.source).completeBaseName()),
                qPrintable(QFileInfo(c.target).completeBaseName()));
    if (engine.ms < 0.0 || engineAlone.ms < 0.0) {
        std::printf(" the engine failed\n");
        return {false, false, false};
    }
    const Judgement mine = judge(c, ours);
    add(tallies[0], engine, mine, engine, engineAlone);
    std::printf(" engine %.3f/%.3f/%.3f", mine.inGamutMean, mine.inGamutP95, mine.inGamutMax);
    std::array<bool, 3> kept = {true, true, true};
    for (std::size_t p = 0; p < peers.size(); ++p) {
        if (!peers[p].build)
            continue;
        const QString theirs = folder + QStringLiteral("/%1.icc").arg(peers[p].name);
        const Build build = peers[p].build(peers[p].program, c, grid, theirs);
        if (build.ms < 0.0) {
            std::printf("  %s failed", peers[p].name);
            continue;
        }
        const Judgement j = judge(c, theirs);
        add(tallies[p + 1], build, j, engine, engineAlone);
        std::printf("  %s %.3f/%.3f/%.3f", peers[p].name, j.inGamutMean, j.inGamutP95, j.inGamutMax);
        for (int f = 0; f < 3; ++f)
            kept[std::size_t(f)] = kept[std::size_t(f)] && figureOf(mine, f) <= figureOf(j, f);
    }
    std::printf("  (%d colours)", mine.inGamut);
    for (int f = 0; f < 3; ++f)
        if (!kept[std::size_t(f)])
            std::printf(" %s worse", kFigureNames[f]);
    std::printf("\n");
    return kept;
}

// Every ordered pair of the profiles linked once by each tool (linkPair);
// then on how many pairs each of the engine's figures is no worse than
// every peer's, the figures' averages and the summed times.
void runAllPairs(const QString& self, const char* quality, const QStringList& profiles, int grid,
                 const std::vector<Peer>& peers, const QString& folder)
{
    std::printf("every ordered pair of the colprof %s profiles of %d measurement sets, one build each\n",
                quality, int(profiles.size()));
    std::vector<Tally> tallies(peers.size() + 1);
    std::array<int, 3> noWorse{};
    int pairs = 0;
    for (const QString& source : profiles) {
        for (const QString& target : profiles) {
            const std::array<bool, 3> kept =
                linkPair(self, relativeCase("", source, target), grid, peers, folder, tallies);
            for (int f = 0; f < 3; ++f)
                noWorse[std::size_t(f)] += kept[std::size_t(f)];
            ++pairs;
        }
    }
    std::printf("  of %d pairs, the engine is no worse than every peer on the mean in %d, the p95 in %d, the "
                "max in %d\n",
                pairs, noWorse[0], noWorse[1], noWorse[2]);
    for (std::size_t t = 0; t < tallies.size(); ++t) {
        const Tally& tally = tallies[t];
        if (tally.pairs == 0)
            continue;
        std::printf("  %-8s averages mean %.3f p95 %.3f max %.3f over %d pairs; summed %.0f ms (CPU %.0f)\n",
                    t == 0 ? kOnAll : peers[t - 1].name, tally.figures[0] / tally.pairs,
                    tally.figures[1] / tally.pairs, tally.figures[2] / tally.pairs, tally.pairs,
                    tally.total.ms, tally.total.cpuMs);
        if (t == 0) {
            std::printf("  %s summed %.0f ms (CPU %.0f)\n", kOnOne, tally.engineAloneTotal.ms,
                        tally.engineAloneTotal.cpuMs);
        } else {
            compare(kOnAll, peers[t - 1].name, tally.engineTotal, tally.total);
            compare(kOnOne, peers[t - 1].name, tally.engineAloneTotal, tally.total);
        }
    }
}

} // namespace

// bench_link [--outside <folder>] [--all-sets] [<source.icc> <target.icc>]:
// the program's own cases, the outside printer profiles (made in <folder>
// once and kept there, else in a temporary folder each run), given two
// profiles their relative link, and with --all-sets every pair of the
// profiles of all the measurement sets.
int main(int argc, char** argv)
{
    if (argc == 10 && (std::strcmp(argv[1], kBuildOnAll) == 0 || std::strcmp(argv[1], kBuildOnOne) == 0))
        return buildOne(argv);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool allSets = args.removeAll(QStringLiteral("--all-sets")) > 0;
    QTemporaryDir dir;
    QString outside = dir.path();
    if (args.size() >= 2 && args[0] == QStringLiteral("--outside")) {
        outside = args[1];
        args = args.mid(2);
    }
    if (!writeResampledProfiles(dir.path())) {
        std::printf("the resampled profiles could not be written\n");
        return 1;
    }
    const int grid = 17;
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    std::vector<Peer> peers = {
        {"linkicc", QStandardPaths::findExecutable(QStringLiteral("linkicc")), linkiccBuild},
        {"collink", QStandardPaths::findExecutable(QStringLiteral("collink")), collinkBuild},
    };
    for (Peer& p : peers) {
        if (p.program.isEmpty()) {
            std::printf("%s not installed (%s): its figures are left out\n", p.name,
                        p.build == collinkBuild ? "argyll" : "liblcms2-utils");
            p.build = nullptr;
        }
    }
    const std::vector<Case> cases = benchCases(dir.path(), outside, args);
    std::printf("device-link build from the two profiles' files, grid %d, %u hardware threads, load average "
                "%.1f, median of %d interleaved runs\n",
                grid, std::thread::hardware_concurrency(), loadAverage(), kRuns);
    for (const Case& c : cases)
        runCase(self, c, grid, peers, dir.path());
    if (allSets) {
        for (const char* quality : {"-qm", "-qh"}) {
            const QStringList profiles = colprofProfiles(outside, quality, kAllMeasurementSets);
            if (!profiles.isEmpty())
                runAllPairs(self, quality, profiles, grid, peers, dir.path());
        }
    }
    std::printf("load average at the end %.1f\n", loadAverage());
    return 0;
}
