// CIEDE2000 pairs and 36-value reflectance spectra to L*a*b* per second,
// through the C interface (engine colours, status, handle checks) and
// through the internal C++ functions the entry points call.
#include "KcColor.h"
#include "KcMaths.h"
#include "maths/ColorDifference.h"
#include "maths/Colorimetry.h"
#include "maths/Conversions.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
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

} // namespace

BENCHMARK_MAIN();
