#include "chart/SpotClusters.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/ProfileTransform.h"

#include <cmath>
#include <utility>

namespace quarzel::chart {

namespace {

constexpr double kStep = 2.0;
constexpr int kRelativeColorimetric = 1;

// The order of the shifts fixes the order of the neighbours in the result. The centre is left out
// because the caller emits it first.
std::vector<std::pair<double, double>> offsets(int code)
{
    std::vector<std::pair<double, double>> out;
    switch (code) {
    case 1:
        out = {{kStep, 0}, {-kStep, 0}, {0, kStep}, {0, -kStep}};
        break;
    case 2:
        for (double radius : {kStep, 2 * kStep}) {
            for (int i = 0; i < 8; ++i) {
                const double angle = i * M_PI / 4.0;
                out.push_back({radius * std::cos(angle), radius * std::sin(angle)});
            }
        }
        break;
    case 3:
        for (int i = -2; i <= 2; ++i) {
            for (int j = -2; j <= 2; ++j) {
                if (i != 0 || j != 0) {
                    out.push_back({i * kStep, j * kStep});
                }
            }
        }
        break;
    default:
        core::fail(PR_BAD_PARAMETER, "spot cluster code is 1, 2 or 3");
    }
    return out;
}

} // namespace

SpotClusters spotClusters(const QString& profilePath, const QString& labProfilePath,
                          const std::vector<std::vector<double>>& labs, int code)
{
    // Made before the transform, so a wrong code fails before any profile is used.
    const auto around = offsets(code);
    const auto toDevice = icc::ProfileTransform::create(labProfilePath, profilePath, kRelativeColorimetric);
    SpotClusters out;
    out.deviceSpace = toDevice->destinationSpace();
    // Blocks hold 5, 17 or 25 values for codes 1, 2 and 3, so with code 2 the spot of index 3
    // starts at value 51.
    out.values.reserve(labs.size() * (around.size() + 1));
    for (const auto& lab : labs) {
        out.values.push_back(toDevice->apply(lab));
        for (const auto& [da, db] : around) {
            out.values.push_back(toDevice->apply({lab[0], lab[1] + da, lab[2] + db}));
        }
    }
    return out;
}

} // namespace quarzel::chart
