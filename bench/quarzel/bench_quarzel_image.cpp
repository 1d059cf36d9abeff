// Image transforms file to file: the engine's KcImageTransform against lcms2's
// tificc (where it is installed), against libtiff plus one single-threaded
// lcms2 call on the same file and profiles, and the engine again with one
// worker, with each side's wall and processor time (all threads, user and
// system), peak memory and whether their pixels are byte-identical; then
// the engine's CMYK output on to another CMYK profile the same way against
// tificc; then the engine's phases one by
// one (making the conversion, reading, converting, writing and committing),
// which the whole run overlaps, so that the slow one shows; then one colour at
// a time through KcTransformDoTransform, on colours made before and on a
// colour made and released in each call, against lcms2's own per-pixel call.
// Each image run is a child process of its own, so that its peak resident
// memory is its own; the sides' runs alternate, and each side's median
// counts.
//
//     bench_quarzel_image [megapixels (12)] [work folder (/tmp)]
//
// With --flat it shows instead that the engine's peak memory does not grow with the image: a grey
// TIFF of 12 and of 400 Mpixel to the sRGB display profile, the engine beside tificc, pixels compared.
//
//     bench_quarzel_image --flat [work folder (/tmp)]
#include "KcColor.h"
#include "KcImage.h"
#include "KcTransform.h"
#include "KcUniString.h"
#include "icc/ImageConversion.h"
#include "icc/ImageTransform.h"
#include "icc/ParallelRows.h"
#include "icc/TiffReader.h"
#include "icc/TiffWriter.h"

#include <QFileInfo>
#include <QString>

#include <lcms2.h>
#include <tiffio.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string kCmykProfile = TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc";
const std::string kSrgbProfile = TINTORRA_BIN_DIR "/Profiles/sRGB-Profile.icc";
const std::string kPreviewProfile = TINTORRA_BIN_DIR "/Profiles/cmykPreview.icc";
// Runs of each side, interleaved.
constexpr int kRounds = 5;

std::vector<char> fileBytes(const std::string& path)
{
    std::vector<char> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char chunk[65536];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) {
            bytes.insert(bytes.end(), chunk, chunk + n);
        }
        std::fclose(f);
    }
    return bytes;
}

// A new TIFF of 8-bit contiguous samples with its profile, in strips of 16
// rows as cameras and editors write them.
TIFF* openInput(const std::string& path, int width, int height, uint16_t samples, uint16_t photometric,
                const std::vector<char>& icc)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(16));
    TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(icc.size()), icc.data());
    return tiff;
}

// An sRGB photograph stand-in: smooth gradients with fine texture.
void writeInput(const std::string& path, int width, int height)
{
    TIFF* tiff = openInput(path, width, height, 3, PHOTOMETRIC_RGB, fileBytes(kSrgbProfile));
    std::vector<uint8_t> row(std::size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            row[std::size_t(x) * 3] = uint8_t(255 * x / width);
            row[std::size_t(x) * 3 + 1] = uint8_t(255 * y / height);
            row[std::size_t(x) * 3 + 2] = uint8_t((x * 7 + y * 13) & 0xff);
        }
        TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0);
    }
    TIFFClose(tiff);
}

// libtiff and one lcms2 call, all in memory, single-threaded: the plain way.
int baseline(const std::string& in, const std::string& out)
{
    TIFF* tiff = TIFFOpen(in.c_str(), "r");
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t iccSize = 0;
    void* icc = nullptr;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &iccSize, &icc);
    const std::size_t pixels = std::size_t(width) * height;
    std::vector<uint8_t> rgb(pixels * 3);
    for (uint32_t y = 0; y < height; ++y) {
        TIFFReadScanline(tiff, rgb.data() + std::size_t(y) * width * 3, y, 0);
    }
    cmsHPROFILE source = cmsOpenProfileFromMem(icc, iccSize);
    TIFFClose(tiff);
    const std::vector<char> cmykBytes = fileBytes(kCmykProfile);
    cmsHPROFILE cmyk = cmsOpenProfileFromMem(cmykBytes.data(), cmsUInt32Number(cmykBytes.size()));
    cmsHTRANSFORM transform = cmsCreateTransform(
        source, TYPE_RGB_8, cmyk, TYPE_CMYK_8, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_BLACKPOINTCOMPENSATION);
    std::vector<uint8_t> converted(pixels * 4);
    cmsDoTransform(transform, rgb.data(), converted.data(), cmsUInt32Number(pixels));
    cmsDeleteTransform(transform);
    cmsCloseProfile(source);
    cmsCloseProfile(cmyk);
    TIFF* output = TIFFOpen(out.c_str(), "w");
    TIFFSetField(output, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(output, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(output, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(output, TIFFTAG_SAMPLESPERPIXEL, uint16_t(4));
    TIFFSetField(output, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_SEPARATED);
    TIFFSetField(output, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(output, TIFFTAG_ICCPROFILE, uint32_t(cmykBytes.size()), cmykBytes.data());
    for (uint32_t y = 0; y < height; ++y) {
        TIFFWriteScanline(output, converted.data() + std::size_t(y) * width * 4, y, 0);
    }
    TIFFClose(output);
    return 0;
}

// The engine's conversion with one worker, through its C++ core (the C call
// takes every core).
int singleWorker(const std::string& in, const std::string& out, const std::string& destination)
{
    try {
        quarzel::icc::transformImageOn(QString::fromStdString(in), QString::fromStdString(destination),
                                       QString::fromStdString(out), 1);
    } catch (...) {
        return 1;
    }
    return 0;
}

int engine(const std::string& in, const std::string& out, const std::string& destination)
{
    KcUniStringRef i = KcUniStringCreateFromUtf8(in.c_str());
    KcUniStringRef p = KcUniStringCreateFromUtf8(destination.c_str());
    KcUniStringRef o = KcUniStringCreateFromUtf8(out.c_str());
    int status = -1;
    KcImageTransform(i, p, o, &status);
    KcUniStringRelease(i);
    KcUniStringRelease(p);
    KcUniStringRelease(o);
    return status;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double threadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// Each phase of the engine's run on its own, in this process, through the
// engine's image classes.
int phases(const std::string& in, const std::string& out)
{
    using namespace quarzel::icc;
    using Clock = std::chrono::steady_clock;
    const ParallelRows workers;
    auto start = Clock::now();
    TiffReader reader(QString::fromStdString(in));
    const ImageConversion conversion(reader.iccProfile(), reader.layout(), true,
                                     QString::fromStdString(kCmykProfile), workers);
    const double making = secondsSince(start);
    std::vector<char> pixels(std::size_t(reader.rowBytes()) * std::size_t(reader.height()));
    start = Clock::now();
    reader.readRows(reader.height(), pixels.data());
    const double reading = secondsSince(start);
    std::vector<char> converted(std::size_t(reader.width()) * std::size_t(reader.height()) * 4);
    start = Clock::now();
    conversion.apply(workers, pixels.data(), converted.data(), reader.width(), reader.height());
    const double converting = secondsSince(start);
    TiffWriter::Shape shape;
    shape.width = reader.width();
    shape.height = reader.height();
    shape.layout = conversion.output();
    shape.rowsPerStrip = 16;
    start = Clock::now();
    TiffWriter writer(QString::fromStdString(out), shape, conversion.destinationBytes());
    writer.writeRows(reader.height(), converted.data());
    const double writing = secondsSince(start);
    start = Clock::now();
    writer.commit();
    const double committing = secondsSince(start);
    std::printf("engine's phases, each alone: conversion made %.3f s, read %.3f s, converted %.3f s, "
                "written %.3f s, committed (on the disk, renamed) %.3f s\n",
                making, reading, converting, writing, committing);
    // The table's kernels on one worker, best of a few rounds in thread time.
    const ParallelRows one(1);
    const double pixelCount = double(reader.width()) * reader.height();
    for (const ByteTable::Kernel kernel : {ByteTable::Kernel::Portable, ByteTable::Kernel::Wide}) {
        double best = 1e300;
        for (int round = 0; round < 3; ++round) {
            const double begin = threadNanoseconds();
            conversion.apply(one, pixels.data(), converted.data(), reader.width(), reader.height(), kernel);
            best = std::min(best, threadNanoseconds() - begin);
        }
        std::printf("converted on one worker, %s kernel: %.2f ns a pixel\n",
                    kernel == ByteTable::Kernel::Wide ? "wide" : "portable", best / pixelCount);
    }
    return 0;
}

struct Run
{
    double seconds = 0.0;
    // Processor time of all its threads, user and system.
    double cpuSeconds = 0.0;
    double peakMiB = 0.0;
    int status = -1;
};

// One side in a child process, timed from outside: this program in a mode of
// its own, or another program with its arguments (quiet: what it prints is
// dropped).
Run runChild(const std::vector<std::string>& command, bool quiet = false)
{
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (quiet) {
            const int nothing = open("/dev/null", O_WRONLY);
            dup2(nothing, STDOUT_FILENO);
            dup2(nothing, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int wstatus = 0;
    rusage usage{};
    wait4(child, &wstatus, 0, &usage);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return run;
}

// One program's runs, and the one of median time.
struct Side
{
    std::vector<std::string> command;
    std::string output;
    bool quiet = false;
    std::vector<Run> runs;

    Run median() const
    {
        if (runs.empty()) {
            return Run();
        }
        // Each figure's own median.
        auto medianOf = [this](double Run::*figure) {
            std::vector<double> values;
            for (const Run& r : runs) {
                values.push_back(r.*figure);
            }
            std::sort(values.begin(), values.end());
            return values[values.size() / 2];
        };
        Run m = runs.front();
        m.seconds = medianOf(&Run::seconds);
        m.cpuSeconds = medianOf(&Run::cpuSeconds);
        m.peakMiB = medianOf(&Run::peakMiB);
        return m;
    }
};

// Rounds of every side in turn, so that a change in the machine's load
// weighs on all alike. Each run writes a new file, as a conversion mostly
// does, onto a settled disk: replacing the last run's output, or starting
// while the disk still frees it, would charge a side with freeing that
// file's blocks, more where it was synced to the disk.
void runInterleaved(int rounds, std::vector<Side*> sides)
{
    for (int round = 0; round < rounds; ++round) {
        for (Side* side : sides) {
            std::remove(side->output.c_str());
            sync();
            side->runs.push_back(runChild(side->command, side->quiet));
        }
    }
}

std::vector<uint8_t> pixelsOf(const std::string& path)
{
    std::vector<uint8_t> pixels;
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    if (!tiff) {
        return pixels;
    }
    uint32_t height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    const tmsize_t row = TIFFScanlineSize(tiff);
    pixels.resize(std::size_t(row) * height);
    for (uint32_t y = 0; y < height; ++y) {
        TIFFReadScanline(tiff, pixels.data() + std::size_t(y) * std::size_t(row), y, 0);
    }
    TIFFClose(tiff);
    return pixels;
}

// Nanoseconds per colour: the engine's call with the release of its result,
// on colours made before and on a colour made and released in the call,
// and lcms2's call on one double pixel of the same transform. Rounds of the
// two alternate and each keeps its best, in thread CPU time, so that other
// work on the machine weighs on neither.
void perColour()
{
    constexpr int kColours = 100000;
    constexpr int kRounds = 15;
    int status = 0;
    const std::wstring srgb(kSrgbProfile.begin(), kSrgbProfile.end());
    const std::wstring cmyk(kCmykProfile.begin(), kCmykProfile.end());
    KcTransformRef transform = KcTransformCreateHandleFromTwoProfiles(srgb.c_str(), cmyk.c_str(), 1, &status);
    std::vector<KcColorRef> inputs;
    for (int i = 0; i < 256; ++i) {
        const double rgb[3] = {double(i), double((i * 37) % 256), double((i * 91) % 256)};
        inputs.push_back(KcColorCreate(rgb, 3, 5, nullptr, &status));
    }
    cmsHPROFILE s = cmsOpenProfileFromFile(kSrgbProfile.c_str(), "r");
    cmsHPROFILE d = cmsOpenProfileFromFile(kCmykProfile.c_str(), "r");
    cmsHTRANSFORM t =
        cmsCreateTransform(s, TYPE_RGB_DBL, d, TYPE_CMYK_DBL, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    double sink = 0.0;
    double engineNs = 1e300;
    double madeNs = 1e300;
    double lcmsNs = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        double start = threadNanoseconds();
        for (int i = 0; i < kColours; ++i) {
            KcColorRelease(KcTransformDoTransform(transform, inputs[std::size_t(i & 255)], &status));
        }
        engineNs = std::min(engineNs, (threadNanoseconds() - start) / kColours);
        // As a caller of the C interface converts: its colour made and released in each call.
        start = threadNanoseconds();
        for (int i = 0; i < kColours; ++i) {
            const double rgb[3] = {double(i & 255), double((i * 37) % 256), double((i * 91) % 256)};
            KcColorRef colour = KcColorCreate(rgb, 3, 5, nullptr, &status);
            KcColorRelease(KcTransformDoTransform(transform, colour, &status));
            KcColorRelease(colour);
        }
        madeNs = std::min(madeNs, (threadNanoseconds() - start) / kColours);
        start = threadNanoseconds();
        for (int i = 0; i < kColours; ++i) {
            const double rgb[3] = {(i & 255) / 255.0, ((i * 37) % 256) / 255.0, ((i * 91) % 256) / 255.0};
            double out[4];
            cmsDoTransform(t, rgb, out, 1);
            sink += out[0];
        }
        lcmsNs = std::min(lcmsNs, (threadNanoseconds() - start) / kColours);
    }
    for (KcColorRef c : inputs) {
        KcColorRelease(c);
    }
    KcTransformRelease(transform);
    cmsDeleteTransform(t);
    cmsCloseProfile(s);
    cmsCloseProfile(d);
    std::printf(
        "per colour, sRGB -> CMYK, double: lcms2 %.0f ns; engine, colours made before %.0f ns (%.2f x), "
        "colour made in the call %.0f ns (%.2f x)%s\n",
        lcmsNs, engineNs, engineNs / lcmsNs, madeNs, madeNs / lcmsNs, sink < 0 ? " " : "");
}

void printRun(const char* who, const Run& r, double megapixels)
{
    std::printf("%-27s %.3f s, CPU %.3f s (%.1f ns a pixel), peak %.0f MiB (status %d)\n", who, r.seconds,
                r.cpuSeconds, r.cpuSeconds * 1e3 / megapixels, r.peakMiB, r.status);
}

// The same file to file for CMYK to CMYK against tificc.
void cmykToCmyk(const std::string& self, const std::string& tificc, const std::string& in,
                const std::string& folder, double megapixels)
{
    const std::string outTificc = folder + "/bench-image-cmyk2-tificc.tif";
    const std::string outEngine = folder + "/bench-image-cmyk2-engine.tif";
    const std::string outSingle = folder + "/bench-image-cmyk2-single.tif";
    Side tificcSide{{tificc, "-t1", "-b", "-e", "-o" + kPreviewProfile, in, outTificc}, outTificc, true, {}};
    Side engineSide{{self, "--engine", in, outEngine, kPreviewProfile}, outEngine, false, {}};
    Side singleSide{{self, "--single", in, outSingle, kPreviewProfile}, outSingle, false, {}};
    runInterleaved(kRounds, {&tificcSide, &engineSide, &singleSide});
    const Run peer = tificcSide.median();
    const Run ours = engineSide.median();
    const Run single = singleSide.median();
    std::printf("the same image as CMYK -> the preview printer's CMYK:\n");
    printRun("tificc:", peer, megapixels);
    printRun("KcImageTransform:", ours, megapixels);
    printRun("engine, one worker:", single, megapixels);
    std::printf("engine / tificc: wall %.2f, CPU %.2f (one worker: wall %.2f, CPU %.2f); pixels %s tificc's, "
                "one worker's %s\n",
                ours.seconds / peer.seconds, ours.cpuSeconds / peer.cpuSeconds, single.seconds / peer.seconds,
                single.cpuSeconds / peer.cpuSeconds,
                pixelsOf(outTificc) == pixelsOf(outEngine) ? "byte-identical to" : "DIFFER from",
                pixelsOf(outTificc) == pixelsOf(outSingle) ? "too" : "DIFFER");
    for (const std::string& f : {outTificc, outEngine, outSingle})
        std::remove(f.c_str());
}

// A grey photograph stand-in with a grey profile embedded, compressed as such files are mostly
// kept, so that even a large one takes little of the work folder.
void writeGreyInput(const std::string& path, int width, int height)
{
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE grey = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
    cmsFreeToneCurve(gamma);
    cmsUInt32Number bytes = 0;
    cmsSaveProfileToMem(grey, nullptr, &bytes);
    std::vector<char> icc(bytes);
    cmsSaveProfileToMem(grey, icc.data(), &bytes);
    cmsCloseProfile(grey);
    TIFF* tiff = openInput(path, width, height, 1, PHOTOMETRIC_MINISBLACK, icc);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tiff, TIFFTAG_ZIPQUALITY, 1);
    std::vector<uint8_t> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            row[std::size_t(x)] =
                uint8_t((255 * (qint64(x) + y) / (qint64(width) + height) + (x * 7 + y * 13) % 5) & 0xff);
        }
        TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0);
    }
    TIFFClose(tiff);
}

// Whether two TIFF files hold the same pixels, compared a row at a time so that files of any size
// are compared in a few rows' memory.
bool samePixels(const std::string& one, const std::string& other)
{
    TIFF* a = TIFFOpen(one.c_str(), "r");
    TIFF* b = TIFFOpen(other.c_str(), "r");
    bool same = a && b && TIFFScanlineSize64(a) == TIFFScanlineSize64(b);
    uint32_t heightA = 0;
    uint32_t heightB = 0;
    if (same) {
        TIFFGetField(a, TIFFTAG_IMAGELENGTH, &heightA);
        TIFFGetField(b, TIFFTAG_IMAGELENGTH, &heightB);
        same = heightA == heightB;
    }
    std::vector<char> rowA(same ? std::size_t(TIFFScanlineSize64(a)) : 0);
    std::vector<char> rowB(rowA.size());
    for (uint32_t y = 0; same && y < heightA; ++y) {
        same = TIFFReadScanline(a, rowA.data(), y, 0) >= 0 && TIFFReadScanline(b, rowB.data(), y, 0) >= 0 &&
               rowA == rowB;
    }
    if (a) {
        TIFFClose(a);
    }
    if (b) {
        TIFFClose(b);
    }
    return same;
}

// The engine's peak memory against the image's size: a grey TIFF of 12 and of 400 Mpixel to the
// sRGB display profile, the engine and tificc in turn, each run its own child process.
int flatMemory(const std::string& self, const std::string& folder)
{
    const std::string tificc = "/usr/bin/tificc";
    if (access(tificc.c_str(), X_OK) != 0) {
        std::printf("tificc is not installed (tools/deps.sh installs liblcms2-utils)\n");
        return 1;
    }
    constexpr int kFlatRounds = 3;
    for (const double megapixels : {12.0, 400.0}) {
        const int width = int(std::lround(std::sqrt(megapixels * 1e6)));
        const int height = int(std::lround(megapixels * 1e6 / width));
        const std::string in = folder + "/bench-image-grey.tif";
        const std::string outTificc = folder + "/bench-image-grey-tificc.tif";
        const std::string outEngine = folder + "/bench-image-grey-engine.tif";
        writeGreyInput(in, width, height);
        Side tificcSide{{tificc, "-t1", "-b", "-e", "-o" + kSrgbProfile, in, outTificc}, outTificc, true, {}};
        Side engineSide{{self, "--engine", in, outEngine, kSrgbProfile}, outEngine, false, {}};
        runInterleaved(kFlatRounds, {&tificcSide, &engineSide});
        const double mp = width * double(height) / 1e6;
        std::printf(
            "%d x %d grey TIFF, deflate, grey profile (%.1f Mpixel, %.1f MB) -> sRGB, median of %d:\n", width,
            height, mp, double(QFileInfo(QString::fromStdString(in)).size()) / 1e6, kFlatRounds);
        printRun("tificc:", tificcSide.median(), mp);
        printRun("KcImageTransform:", engineSide.median(), mp);
        std::printf("pixels %s tificc's\n",
                    samePixels(outTificc, outEngine) ? "byte-identical to" : "DIFFER from");
        for (const std::string& f : {in, outTificc, outEngine})
            std::remove(f.c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--flat") == 0) {
        return flatMemory(argv[0], argc > 2 ? argv[2] : "/tmp");
    }
    if (argc == 4 && std::strcmp(argv[1], "--baseline") == 0) {
        return baseline(argv[2], argv[3]);
    }
    if (argc == 5 && std::strcmp(argv[1], "--engine") == 0) {
        return engine(argv[2], argv[3], argv[4]);
    }
    if (argc == 5 && std::strcmp(argv[1], "--single") == 0) {
        return singleWorker(argv[2], argv[3], argv[4]);
    }
    if (argc == 4 && std::strcmp(argv[1], "--phases") == 0) {
        return phases(argv[2], argv[3]);
    }
    const double megapixels = argc > 1 ? std::atof(argv[1]) : 12.0;
    const std::string folder = argc > 2 ? argv[2] : "/tmp";
    const int width = int(std::lround(std::sqrt(megapixels * 1e6 * 4.0 / 3.0)));
    const int height = int(std::lround(megapixels * 1e6 / width));
    const std::string in = folder + "/bench-image-rgb.tif";
    const std::string outBaseline = folder + "/bench-image-cmyk-baseline.tif";
    const std::string outEngine = folder + "/bench-image-cmyk-engine.tif";
    writeInput(in, width, height);
    double load[3] = {0.0, 0.0, 0.0};
    getloadavg(load, 3);
    std::printf("%d x %d sRGB TIFF (%.1f Mpixel) -> CMYK, file to file, median of %d interleaved runs, "
                "%u cores, load %.2f %.2f %.2f\n",
                width, height, width * double(height) / 1e6, kRounds, std::thread::hardware_concurrency(),
                load[0], load[1], load[2]);
    const std::string self = argv[0];
    const std::string tificc = "/usr/bin/tificc";
    const std::string outTificc = folder + "/bench-image-cmyk-tificc.tif";
    const bool haveTificc = access(tificc.c_str(), X_OK) == 0;
    // tificc as the engine converts: relative colorimetric with black-point
    // compensation, the destination profile embedded.
    Side tificcSide{{tificc, "-t1", "-b", "-e", "-o" + kCmykProfile, in, outTificc}, outTificc, true, {}};
    Side plainSide{{self, "--baseline", in, outBaseline}, outBaseline, false, {}};
    Side engineSide{{self, "--engine", in, outEngine, kCmykProfile}, outEngine, false, {}};
    const std::string outSingle = folder + "/bench-image-cmyk-single.tif";
    Side singleSide{{self, "--single", in, outSingle, kCmykProfile}, outSingle, false, {}};
    std::vector<Side*> sides{&plainSide, &engineSide, &singleSide};
    if (haveTificc) {
        sides.insert(sides.begin(), &tificcSide);
    }
    runInterleaved(kRounds, sides);
    const Run peer = tificcSide.median();
    const Run plain = plainSide.median();
    const Run ours = engineSide.median();
    const Run single = singleSide.median();
    const double mp = width * double(height) / 1e6;
    auto line = [mp](const char* who, const Run& r) { printRun(who, r, mp); };
    if (haveTificc) {
        line("tificc:", peer);
    }
    line("libtiff + one lcms2 call:", plain);
    line("KcImageTransform:", ours);
    line("engine, one worker:", single);
    if (haveTificc) {
        std::printf(
            "engine / tificc: wall %.2f, CPU %.2f (one worker: wall %.2f, CPU %.2f); pixels %s tificc's\n",
            ours.seconds / peer.seconds, ours.cpuSeconds / peer.cpuSeconds, single.seconds / peer.seconds,
            single.cpuSeconds / peer.cpuSeconds,
            pixelsOf(outTificc) == pixelsOf(outEngine) ? "byte-identical to" : "DIFFER from");
    }
    std::printf("speed-up %.2f x over one lcms2 call; pixels %s, one worker's %s\n",
                plain.seconds / ours.seconds,
                pixelsOf(outBaseline) == pixelsOf(outEngine) ? "byte-identical" : "DIFFER",
                pixelsOf(outBaseline) == pixelsOf(outSingle) ? "byte-identical" : "DIFFER");
    std::remove(outSingle.c_str());
    if (haveTificc) {
        // The engine's CMYK output, its profile embedded, on to the preview printer.
        const std::string cmykIn = folder + "/bench-image-cmyk.tif";
        std::rename(outEngine.c_str(), cmykIn.c_str());
        cmykToCmyk(self, tificc, cmykIn, folder, mp);
        std::remove(cmykIn.c_str());
    }
    std::remove(outEngine.c_str());
    sync();
    runChild({self, "--phases", in, outEngine});
    perColour();
    std::remove(in.c_str());
    std::remove(outBaseline.c_str());
    std::remove(outEngine.c_str());
    std::remove(outTificc.c_str());
    return 0;
}
