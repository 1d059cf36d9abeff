// CIEDE2000 pairs and 36-value reflectance spectra to L*a*b* per second,
// through the C interface (engine colours, status, handle checks) and
// through the internal C++ functions the entry points call. First it prints
// the small C calls beside lcms2's same calls in this process, kept to the
// one core it starts on: XYZ to L*a*b* (the colour converted made before,
// and made and released in the call as a C caller does), the same over
// 1,024 and over 1,000,000 colours held (a caller converting a large
// measurement list), one double colour through a transform (its source made
// before, and made and released in the call; against lcms2's one-pixel and
// its buffer call) and CIEDE2000. Every ratio against lcms2's same call aims
// at 1.2 at most; the program exits with 1 when one misses.
#include "KcColor.h"
#include "KcMaths.h"
#include "KcTransform.h"
#include "OneCore.h"
#include "maths/ColorDifference.h"
#include "maths/Colorimetry.h"
#include "maths/Conversions.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kSampleCount = 1024;

// Deterministic spread of L*a*b* pairs and spectra across the gamut.
struct Samples
{
    std::vector<quarzel::maths::Vec3> labs;
    std::vector<std::array<double, 36>> spectra;

    Samples()
    {
        std::uint32_t seed = 12345u;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return double(seed >> 8) / double(1u << 24);
        };
        for (int i = 0; i < 2 * kSampleCount; ++i) {
            labs.push_back({100.0 * next(), 200.0 * next() - 100.0, 200.0 * next() - 100.0});
        }
        for (int i = 0; i < kSampleCount; ++i) {
            std::array<double, 36> s{};
            for (double& v : s) {
                v = next();
            }
            spectra.push_back(s);
        }
    }
};

const Samples& samples()
{
    static const Samples made;
    return made;
}

void deltaE2000ThroughTheCInterface(benchmark::State& state)
{
    std::vector<KcColorRef> colours;
    int status = 0;
    for (const auto& lab : samples().labs) {
        colours.push_back(KcColorCreate(lab.data(), 3, kKcColorSpaceLab, nullptr, &status));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KcCalculateDeltaE2000(colours[i], colours[i + 1], 1.0, 1.0, 1.0, &status));
        i = (i + 2) % colours.size();
    }
    state.SetItemsProcessed(state.iterations());
    for (KcColorRef c : colours) {
        KcColorRelease(c);
    }
}
BENCHMARK(deltaE2000ThroughTheCInterface);

void deltaE2000InCpp(benchmark::State& state)
{
    const auto& labs = samples().labs;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quarzel::maths::deltaE2000(labs[i], labs[i + 1]));
        i = (i + 2) % labs.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(deltaE2000InCpp);

// XYZ (Y = 100) of a list of `held` measurements, the samples over again.
std::vector<quarzel::maths::Vec3> heldXyz(std::size_t held)
{
    const auto& labs = samples().labs;
    std::vector<quarzel::maths::Vec3> xyz;
    xyz.reserve(held);
    for (std::size_t i = 0; i < held; ++i)
        xyz.push_back(quarzel::maths::labToXyz(labs[i % labs.size()], quarzel::maths::kIccD50White));
    return xyz;
}

// XYZ to L*a*b* over as many colours held as the argument, through the C
// interface and through lcms2.
void xyzToLabHeldThroughTheCInterface(benchmark::State& state)
{
    const std::size_t held = std::size_t(state.range(0));
    std::vector<KcColorRef> colours;
    int status = 0;
    for (const auto& x : heldXyz(held))
        colours.push_back(KcColorCreate(x.data(), 3, kKcColorSpaceXYZ, nullptr, &status));
    double out[3] = {};
    std::size_t i = 0;
    for (auto _ : state) {
        KcColorRef c = KcConvertColor(colours[i], kKcColorSpaceLab, &status);
        KcColorGetCoordinates(c, out, &status);
        KcColorRelease(c);
        benchmark::DoNotOptimize(out[0]);
        i = i + 1 == held ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
    for (KcColorRef c : colours)
        KcColorRelease(c);
}
BENCHMARK(xyzToLabHeldThroughTheCInterface)->Arg(1024)->Arg(1000000);

void xyzToLabHeldInLcms(benchmark::State& state)
{
    const std::size_t held = std::size_t(state.range(0));
    std::vector<cmsCIEXYZ> colours;
    for (const auto& x : heldXyz(held))
        colours.push_back({x[0] / 100.0, x[1] / 100.0, x[2] / 100.0});
    std::size_t i = 0;
    for (auto _ : state) {
        cmsCIELab l;
        cmsXYZ2Lab(cmsD50_XYZ(), &l, &colours[i]);
        benchmark::DoNotOptimize(l.L);
        i = i + 1 == held ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(xyzToLabHeldInLcms)->Arg(1024)->Arg(1000000);

void spectrumToLabThroughTheCInterface(benchmark::State& state)
{
    const auto& spectra = samples().spectra;
    int status = 0;
    std::size_t i = 0;
    double lab[3];
    for (auto _ : state) {
        KcColorRef c =
            KcConvertSpectralToLabWithIlluminant(spectra[i].data(), "D50", 2, 380, 730, 10, &status);
        KcColorGetCoordinates(c, lab, &status);
        KcColorRelease(c);
        benchmark::DoNotOptimize(lab);
        i = (i + 1) % spectra.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(spectrumToLabThroughTheCInterface);

void spectrumToLabInCpp(benchmark::State& state)
{
    const auto& spectra = samples().spectra;
    const quarzel::maths::TristimulusWeights& weights = quarzel::maths::d50Weights(36);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quarzel::maths::xyzToLab(weights.apply(spectra[i].data()), weights.white()));
        i = (i + 1) % spectra.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(spectrumToLabInCpp);

double threadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// Every small C call takes at most this many times lcms2's same call.
constexpr double kAim = 1.2;
// Whether every ratio printed met the aim.
bool g_aimsMet = true;

// Nanoseconds per call of each side, in thread CPU time so that other work
// on the machine weighs on neither, over short rounds taken in pairs, which
// side first in turn. The ratio is the median of the pairs' ratios: a pair's
// two sides run at one clock speed, so a machine changing speed under load
// moves the times but not the ratio. The times shown are each side's best.
// Only a call beside lcms2's same call has the aim.
template <class Engine, class Peer> void printRatio(const char* what, Engine engine, Peer peer, bool aimed = true)
{
    constexpr int kCalls = 20000;
    constexpr int kRounds = 101;
    double engineNs = 1e300;
    double peerNs = 1e300;
    std::vector<double> ratios;
    const auto timed = [](auto& side) {
        const double start = threadNanoseconds();
        for (int i = 0; i < kCalls; ++i)
            side(i);
        return (threadNanoseconds() - start) / kCalls;
    };
    for (int round = 0; round < kRounds; ++round) {
        double engineRound = 0.0;
        double peerRound = 0.0;
        if (round % 2 == 0) {
            engineRound = timed(engine);
            peerRound = timed(peer);
        } else {
            peerRound = timed(peer);
            engineRound = timed(engine);
        }
        engineNs = std::min(engineNs, engineRound);
        peerNs = std::min(peerNs, peerRound);
        ratios.push_back(engineRound / peerRound);
    }
    std::nth_element(ratios.begin(), ratios.begin() + kRounds / 2, ratios.end());
    const double ratio = ratios[kRounds / 2];
    const bool met = !aimed || ratio <= kAim;
    g_aimsMet = g_aimsMet && met;
    std::printf("%-48s engine %7.1f ns, lcms2 %7.1f ns, ratio %.3f%s\n", what, engineNs, peerNs, ratio,
                !aimed ? "  (no aim)" : met ? "" : "  (aim missed)");
}

// XYZ to L*a*b* through KcConvertColor over `held` colours made before,
// taken in turn, beside cmsXYZ2Lab over as many plain values: the calls walk
// the whole set, round after round, so a large one is read from memory.
void heldColoursRatio(std::size_t held)
{
    int status = 0;
    std::vector<KcColorRef> xyz;
    std::vector<cmsCIEXYZ> xyzPlain;
    for (const auto& x : heldXyz(held)) {
        xyz.push_back(KcColorCreate(x.data(), 3, kKcColorSpaceXYZ, nullptr, &status));
        xyzPlain.push_back({x[0] / 100.0, x[1] / 100.0, x[2] / 100.0});
    }
    double sink = 0.0;
    double out[3] = {};
    std::size_t engineAt = 0;
    std::size_t peerAt = 0;
    const std::string what = "XYZ to L*a*b*, " + std::to_string(held) + " colours held";
    printRatio(
        what.c_str(),
        [&](int) {
            KcColorRef c = KcConvertColor(xyz[engineAt], kKcColorSpaceLab, &status);
            KcColorGetCoordinates(c, out, &status);
            KcColorRelease(c);
            sink += out[0];
            engineAt = engineAt + 1 == held ? 0 : engineAt + 1;
        },
        [&](int) {
            cmsCIELab l;
            cmsXYZ2Lab(cmsD50_XYZ(), &l, &xyzPlain[peerAt]);
            sink += l.L;
            peerAt = peerAt + 1 == held ? 0 : peerAt + 1;
        });
    for (KcColorRef c : xyz)
        KcColorRelease(c);
    if (sink == 0.123)
        std::printf(" ");
}

void smallCallRatios()
{
    heldColoursRatio(1024);
    heldColoursRatio(1000000);
    const auto& labs = samples().labs;
    int status = 0;
    std::vector<KcColorRef> lab;
    std::vector<cmsCIEXYZ> xyzPlain;
    std::vector<cmsCIELab> labPlain;
    for (const auto& v : labs) {
        const quarzel::maths::Vec3 x = quarzel::maths::labToXyz(v, quarzel::maths::kIccD50White);
        lab.push_back(KcColorCreate(v.data(), 3, kKcColorSpaceLab, nullptr, &status));
        xyzPlain.push_back({x[0] / 100.0, x[1] / 100.0, x[2] / 100.0});
        labPlain.push_back({v[0], v[1], v[2]});
    }
    const std::size_t n = labs.size();
    double sink = 0.0;
    double out[4] = {};
    const auto lcmsXyzToLab = [&](int i) {
        cmsCIELab l;
        cmsXYZ2Lab(cmsD50_XYZ(), &l, &xyzPlain[std::size_t(i) % n]);
        sink += l.L;
    };
    std::vector<double> xyzValues;
    for (const auto& x : xyzPlain)
        xyzValues.insert(xyzValues.end(), {x.X * 100.0, x.Y * 100.0, x.Z * 100.0});
    printRatio(
        "XYZ to L*a*b*, XYZ made and freed each call",
        [&](int i) {
            KcColorRef x =
                KcColorCreate(&xyzValues[(std::size_t(i) % n) * 3], 3, kKcColorSpaceXYZ, nullptr, &status);
            KcColorRef c = KcConvertColor(x, kKcColorSpaceLab, &status);
            KcColorGetCoordinates(c, out, &status);
            KcColorRelease(c);
            KcColorRelease(x);
            sink += out[0];
        },
        lcmsXyzToLab);
    std::vector<quarzel::maths::Vec3> xyzVectors;
    for (const auto& x : xyzPlain)
        xyzVectors.push_back({x.X * 100.0, x.Y * 100.0, x.Z * 100.0});
    printRatio(
        "XYZ to L*a*b*, the C++ under it (xyzToLab)",
        [&](int i) {
            sink += quarzel::maths::xyzToLab(xyzVectors[std::size_t(i) % n], quarzel::maths::kIccD50White)[0];
        },
        lcmsXyzToLab);
    printRatio(
        "CIEDE2000 (KcCalculateDeltaE2000)",
        [&](int i) {
            const std::size_t k = std::size_t(i) % (n - 1);
            sink += KcCalculateDeltaE2000(lab[k], lab[k + 1], 1.0, 1.0, 1.0, &status);
        },
        [&](int i) {
            const std::size_t k = std::size_t(i) % (n - 1);
            sink += cmsCIE2000DeltaE(&labPlain[k], &labPlain[k + 1], 1.0, 1.0, 1.0);
        });

    const std::string srgbPath = TINTORRA_BIN_DIR "/Profiles/sRGB-Profile.icc";
    const std::string cmykPath = TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc";
    const std::wstring srgbWide(srgbPath.begin(), srgbPath.end());
    const std::wstring cmykWide(cmykPath.begin(), cmykPath.end());
    KcTransformRef transform =
        KcTransformCreateHandleFromTwoProfiles(srgbWide.c_str(), cmykWide.c_str(), 1, &status);
    cmsHPROFILE s = cmsOpenProfileFromFile(srgbPath.c_str(), "r");
    cmsHPROFILE d = cmsOpenProfileFromFile(cmykPath.c_str(), "r");
    cmsHTRANSFORM t =
        cmsCreateTransform(s, TYPE_RGB_DBL, d, TYPE_CMYK_DBL, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    if (!transform || !t) {
        std::printf("no transform: build the reference profiles first\n");
        return;
    }
    constexpr int kPixels = 256;
    std::vector<KcColorRef> rgb;
    std::vector<double> rgbPlain;
    for (int i = 0; i < kPixels; ++i) {
        const double v[3] = {double(i), double((i * 37) % 256), double((i * 91) % 256)};
        rgb.push_back(KcColorCreate(v, 3, kKcColorSpaceRGB, nullptr, &status));
        for (double c : v)
            rgbPlain.push_back(c / 255.0);
    }
    const auto engineColour = [&](int i) {
        KcColorRef c = KcTransformDoTransform(transform, rgb[std::size_t(i % kPixels)], &status);
        KcColorGetCoordinates(c, out, &status);
        KcColorRelease(c);
        sink += out[0];
    };
    const auto lcmsPixel = [&](int i) {
        cmsDoTransform(t, &rgbPlain[std::size_t(i % kPixels) * 3], out, 1);
        sink += out[0];
    };
    printRatio("one colour sRGB to CMYK, double (one pixel)", engineColour, lcmsPixel);
    // As a C caller does: the source made, and both colours released, in
    // either order, within the call.
    std::vector<double> rgbValues;
    for (double v : rgbPlain)
        rgbValues.push_back(v * 255.0);
    const auto madeEachCall = [&](int i, bool resultFirst) {
        KcColorRef source =
            KcColorCreate(&rgbValues[std::size_t(i % kPixels) * 3], 3, kKcColorSpaceRGB, nullptr, &status);
        KcColorRef c = KcTransformDoTransform(transform, source, &status);
        KcColorGetCoordinates(c, out, &status);
        KcColorRelease(resultFirst ? c : source);
        KcColorRelease(resultFirst ? source : c);
        sink += out[0];
    };
    printRatio(
        "one colour sRGB to CMYK, made and freed in call", [&](int i) { madeEachCall(i, true); }, lcmsPixel);
    printRatio(
        "the same, the source freed first", [&](int i) { madeEachCall(i, false); }, lcmsPixel);
    // lcms2 over a buffer of 256 colours shares one call's work among them,
    // which one colour a call cannot: shown, without an aim.
    std::vector<double> cmyk(std::size_t(kPixels) * 4);
    printRatio(
        "one colour sRGB to CMYK, double (buffer)", engineColour,
        [&](int i) {
            if (i % kPixels == 0)
                cmsDoTransform(t, rgbPlain.data(), cmyk.data(), kPixels);
            sink += cmyk[std::size_t(i % kPixels) * 4];
        },
        false);
    cmsDeleteTransform(t);
    cmsCloseProfile(s);
    cmsCloseProfile(d);
    KcTransformRelease(transform);
    for (auto* list : {&lab, &rgb})
        for (KcColorRef c : *list)
            KcColorRelease(c);
    if (sink == 0.123)
        std::printf(" ");
}

} // namespace

int main(int argc, char** argv)
{
    if (keepToOneCore())
        std::printf("on core %d alone\n", sched_getcpu());
    else
        std::printf("not kept to one core: the ratios may mix two cores' speeds\n");
    smallCallRatios();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (!g_aimsMet)
        std::printf("a small call missed its aim of %.1f x lcms2\n", kAim);
    return g_aimsMet ? 0 : 1;
}
