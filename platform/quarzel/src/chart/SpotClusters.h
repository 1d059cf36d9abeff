#pragma once

#include <QString>

#include <vector>

namespace quarzel::chart {

// Each spot colour's device value through the profile (relative colorimetric),
// then its correction neighbours at 2 in a* and b*: code 1 four neighbours,
// 2 rings of eight at 2 and 4, 3 a 5 x 5 grid without its centre; each
// neighbour converted to device values the same way.
struct SpotClusters
{
    int deviceSpace = -1;
    std::vector<std::vector<double>> values;
};

SpotClusters spotClusters(const QString& profilePath, const QString& labProfilePath,
                          const std::vector<std::vector<double>>& labs, int code);

} // namespace quarzel::chart
