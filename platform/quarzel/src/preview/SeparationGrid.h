#pragma once

#include "preview/Separator.h"

#include <vector>

namespace quarzel::preview {

// A separation sampled on a 17 x 17 x 17 grid of L*a*b* (L* 0..100, a* and b*
// -128..127) and read back by trilinear interpolation. Every node keeps the
// ink limit, and so does every blend of nodes, the limit being linear.
class SeparationGrid
{
public:
    static constexpr int kPoints = 17;

    explicit SeparationGrid(const Separator& separator);

    Cmyk at(const Lab& lab) const;

private:
    const Cmyk& node(int l, int a, int b) const
    {
        return nodes_[std::size_t((l * kPoints + a) * kPoints + b)];
    }

    std::vector<Cmyk> nodes_;
};

} // namespace quarzel::preview
