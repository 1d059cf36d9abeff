#include "preview/SeparationGrid.h"

#include <algorithm>
#include <cmath>

namespace quarzel::preview {

namespace {

constexpr double kAbLow = -128.0;
constexpr double kAbRange = 255.0;

double lOf(int index)
{
    return 100.0 * index / (SeparationGrid::kPoints - 1);
}

double abOf(int index)
{
    return kAbLow + kAbRange * index / (SeparationGrid::kPoints - 1);
}

// Grid coordinate of a value and the weight of the upper neighbour.
std::pair<int, double> cell(double coordinate)
{
    const double scaled = std::clamp(coordinate, 0.0, double(SeparationGrid::kPoints - 1));
    const int low = std::min(int(scaled), SeparationGrid::kPoints - 2);
    return {low, scaled - low};
}

} // namespace

SeparationGrid::SeparationGrid(const Separator& separator)
{
    nodes_.resize(std::size_t(kPoints * kPoints * kPoints));
    // Each node starts from its neighbour along b*, and the first node of a
    // row from the row before, so the inversion stays on one branch.
    Cmyk rowSeed{0, 0, 0, 0};
    for (int l = 0; l < kPoints; ++l) {
        for (int a = 0; a < kPoints; ++a) {
            Cmyk seed = rowSeed;
            for (int b = 0; b < kPoints; ++b) {
                seed = separator.separate({lOf(l), abOf(a), abOf(b)}, seed);
                nodes_[std::size_t((l * kPoints + a) * kPoints + b)] = seed;
                if (b == 0) {
                    rowSeed = seed;
                }
            }
        }
    }
}

Cmyk SeparationGrid::at(const Lab& lab) const
{
    const auto [l, wl] = cell(lab[0] / 100.0 * (kPoints - 1));
    const auto [a, wa] = cell((lab[1] - kAbLow) / kAbRange * (kPoints - 1));
    const auto [b, wb] = cell((lab[2] - kAbLow) / kAbRange * (kPoints - 1));
    Cmyk out{0, 0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        const int dl = corner & 1;
        const int da = (corner >> 1) & 1;
        const int db = (corner >> 2) & 1;
        const double w = (dl ? wl : 1 - wl) * (da ? wa : 1 - wa) * (db ? wb : 1 - wb);
        if (w == 0.0) {
            continue;
        }
        const Cmyk& n = node(l + dl, a + da, b + db);
        for (int c = 0; c < 4; ++c) {
            out[std::size_t(c)] += w * n[std::size_t(c)];
        }
    }
    return out;
}

} // namespace quarzel::preview
