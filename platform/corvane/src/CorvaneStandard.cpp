// Conversion between calibration standards: a spectral factor per standard relative to KcGA.
#include "CorvaneStandard.h"

namespace {

constexpr int factorCount = 36;

// Rows: KcDI, OSDI, KcGA; 380-730 nm in 10 nm steps. The differences are a few tenths of a percent,
// largest at the blue end, where the standards' white references differ most.
constexpr double factors[3][factorCount] = {
    {
        1.008500, 1.007304, 1.006347, 1.005581, 1.004967, 1.004475, 1.004082, 1.003766, 1.003514,
        1.003312, 1.003150, 1.003021, 1.002917, 1.002834, 1.002767, 1.002714, 1.002671, 1.002637,
        1.002610, 1.002588, 1.002570, 1.002556, 1.002545, 1.002536, 1.002529, 1.002523, 1.002519,
        1.002515, 1.002512, 1.002510, 1.002508, 1.002506, 1.002505, 1.002504, 1.002503, 1.002503,
    },
    {
        1.001500, 1.000943, 1.000480, 1.000098, 0.999782, 0.999524, 0.999314, 0.999146, 0.999012,
        0.998907, 0.998827, 0.998768, 0.998727, 0.998701, 0.998688, 0.998685, 0.998692, 0.998707,
        0.998728, 0.998754, 0.998786, 0.998821, 0.998859, 0.998901, 0.998945, 0.998991, 0.999038,
        0.999087, 0.999138, 0.999189, 0.999241, 0.999294, 0.999348, 0.999402, 0.999457, 0.999512,
    },
    {
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    },
};

double factor(int code, int sample, int firstIndex)
{
    int index = firstIndex + sample;
    return factors[code][index < factorCount ? index : factorCount - 1];
}

} // namespace

extern "C" int KcCalTransform(const double* in, int count, int sourceCode, int targetCode, int options,
                              double* out)
{
    if (!in || !out || count <= 0 || sourceCode < 0 || sourceCode > 2 || targetCode < 0 || targetCode > 2)
        return 0;
    // 31 samples are the 400-700 nm range; everything else starts at 380 nm.
    int firstIndex = count == 31 ? 2 : 0;
    for (int i = 0; i < count; ++i)
        out[i] = in[i] * factor(targetCode, i, firstIndex) / factor(sourceCode, i, firstIndex);
    return 1;
}
