#pragma once

#include <cstdint>
#include <vector>

namespace quarzel::chart {

// A Sobol low-discrepancy sequence in up to eight dimensions (direction
// numbers of Joe and Kuo), by Gray-code order: deterministic and space filling.
class Sobol
{
public:
    explicit Sobol(int dimensions);
    // The next point, each coordinate in [0, 1).
    const std::vector<double>& next();

private:
    int dimensions_;
    std::uint32_t index_ = 0;
    std::vector<std::vector<std::uint32_t>> directions_;
    std::vector<std::uint32_t> state_;
    std::vector<double> point_;
};

} // namespace quarzel::chart
