// C entry points of black generation and ink limits.
#include "KcBlackGeneration.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "printer/BlackGeneration.h"
#include "printer/InkLimit.h"

#include <cstdlib>
#include <cstring>

using namespace quarzel::core;
using quarzel::printer::BlackGeneration;
using quarzel::printer::InkLimit;

namespace {

// Pairs the two parallel arrays into curve points, K[i] with L[i]. A count of zero or less gives
// an empty curve without looking at the pointers, so a caller that has no curve of its own may
// pass null for both.
std::vector<BlackGeneration::Point> pointsOf(const double* K, const double* L, int n)
{
    if (n <= 0) {
        return {};
    }
    requirePointer(K, "K");
    requirePointer(L, "L");
    std::vector<BlackGeneration::Point> points(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        points[std::size_t(i)] = {K[i], L[i]};
    }
    return points;
}

// The block leaves through a C interface, so it comes from malloc and has to be given back with
// free, not delete[].
double* mallocCopy(const std::vector<double>& values)
{
    auto* copy = static_cast<double*>(std::malloc(values.size() * sizeof(double)));
    if (!copy) {
        throw std::bad_alloc();
    }
    std::memcpy(copy, values.data(), values.size() * sizeof(double));
    return copy;
}

} // namespace

extern "C" {

KcInkLimitRef KcInkLimitCreate(int colorSpace, int percent, int* status)
{
    return guardedCall("KcInkLimitCreate", status, KcInkLimitRef(nullptr),
                       [&] { return toHandle<KcInkLimitRef>(new InkLimit(colorSpace, percent)); });
}

int KcInkLimitGetInkValue(KcInkLimitRef limit, int* status)
{
    return guardedCall("KcInkLimitGetInkValue", status, 0,
                       [&] { return resolve<InkLimit>(limit, "ink limit").percent(); });
}

void KcInkLimitRelease(KcInkLimitRef limit)
{
    // Releasing null is a quiet no-op. Without this test the null handle would go on to resolve as
    // if it were an ink limit.
    if (!limit) {
        return;
    }
    guardedCall("KcInkLimitRelease", nullptr, [&] { resolve<InkLimit>(limit, "ink limit").release(); });
}

KcBlackGenerationRef KcBlackGenerationCreate(bool useMaximumBlack, bool intelligentBlack, double width,
                                             const double* K, const double* L, int n, int preset, int* status)
{
    // pointsOf copies K and L into its own vector before the object is built, so the caller's
    // arrays need not outlive the call.
    return guardedCall("KcBlackGenerationCreate", status, KcBlackGenerationRef(nullptr), [&] {
        return toHandle<KcBlackGenerationRef>(
            new BlackGeneration(useMaximumBlack, intelligentBlack, width, pointsOf(K, L, n), preset));
    });
}

int KcBlackGenerationGetBlackType(KcBlackGenerationRef generation, int* status)
{
    return guardedCall("KcBlackGenerationGetBlackType", status, 0,
                       [&] { return resolve<BlackGeneration>(generation, "black generation").separation(); });
}

void KcBlackGenerationSetBlackType(KcBlackGenerationRef generation, int blackType, int* status)
{
    guardedCall("KcBlackGenerationSetBlackType", status,
                [&] { resolve<BlackGeneration>(generation, "black generation").setSeparation(blackType); });
}

bool KcBlackGenerationGetUseMaximumBlack(KcBlackGenerationRef generation, int* status)
{
    return guardedCall("KcBlackGenerationGetUseMaximumBlack", status, false, [&] {
        return resolve<BlackGeneration>(generation, "black generation").useMaximumBlack();
    });
}

bool KcBlackGenerationGetIsIntelligentBlackEnabled(KcBlackGenerationRef generation, int* status)
{
    return guardedCall("KcBlackGenerationGetIsIntelligentBlackEnabled", status, false, [&] {
        return resolve<BlackGeneration>(generation, "black generation").intelligentBlack();
    });
}

double KcBlackGenerationGetBlackWidth(KcBlackGenerationRef generation, int* status)
{
    return guardedCall("KcBlackGenerationGetBlackWidth", status, 0.0,
                       [&] { return resolve<BlackGeneration>(generation, "black generation").width(); });
}

int KcBlackGenerationGetCurveType(KcBlackGenerationRef generation, int* status)
{
    // Failure answers -1 here, whereas the black type and the point count answer 0 on failure. A
    // caller who gets 0 from those two has to look at the status to tell an error from a real
    // value.
    return guardedCall("KcBlackGenerationGetCurveType", status, -1,
                       [&] { return resolve<BlackGeneration>(generation, "black generation").curveType(); });
}

int KcBlackGenerationGetCurveNumberOfPoints(KcBlackGenerationRef generation, int* status)
{
    return guardedCall("KcBlackGenerationGetCurveNumberOfPoints", status, 0, [&] {
        return int(resolve<BlackGeneration>(generation, "black generation").points().size());
    });
}

void KcBlackGenerationGetCurvePoints(KcBlackGenerationRef generation, double* K, double* L, int n,
                                     int* status)
{
    guardedCall("KcBlackGenerationGetCurvePoints", status, [&] {
        const auto& points = resolve<BlackGeneration>(generation, "black generation").points();
        requirePointer(K, "K");
        requirePointer(L, "L");
        // n is the capacity of both arrays, and it is checked before the first write. For a curve
        // of 5 points, n = 4 fails and leaves the arrays untouched, while n = 8 fills entries 0 to
        // 4 and leaves 5 to 7 as they were. KcBlackGenerationGetCurveNumberOfPoints gives the size
        // needed.
        if (n < int(points.size())) {
            fail(PR_BUFFER_TOO_SMALL, "the arrays hold fewer values than the curve has points");
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            K[i] = points[i].K;
            L[i] = points[i].L;
        }
    });
}

void KcBlackGenerationGetPresetBlackCurve(double blackStart, double maxBlack, int preset, double** K,
                                          double** L, int* n, int* status)
{
    guardedCall("KcBlackGenerationGetPresetBlackCurve", status, [&] {
        requirePointer(K, "K");
        requirePointer(L, "L");
        requirePointer(n, "n");
        *K = nullptr;
        *L = nullptr;
        *n = 0;
        // The outputs are already cleared here, so a preset that cannot be computed leaves null
        // pointers and a zero count behind.
        const auto points = BlackGeneration::presetCurve(blackStart, maxBlack, preset);
        // The curve holds K and L side by side in each point, but the caller receives two separate
        // arrays of equal length, so the pairs are split before copying.
        std::vector<double> ks;
        std::vector<double> ls;
        for (const auto& p : points) {
            ks.push_back(p.K);
            ls.push_back(p.L);
        }
        *K = mallocCopy(ks);
        *L = mallocCopy(ls);
        *n = int(points.size());
    });
}

int KcBlackGenerationGetCurveInterpolation(const double* K, const double* L, int n, const double* positions,
                                           double* results, int m)
{
    // There is no status parameter: the outcome is the return value, so guardedCall reports into a
    // local that is returned afterwards.
    int status = PR_SUCCESS;
    guardedCall("KcBlackGenerationGetCurveInterpolation", &status, [&] {
        // pointsOf would accept n = 0 and hand on an empty curve, so the point count has to be
        // tested before it. m = 0 is a valid request for nothing, and then positions and results
        // may be null.
        if (n < 1 || m < 0) {
            fail(PR_BAD_PARAMETER, "the interpolation needs a point and a non-negative result count");
        }
        if (m > 0) {
            requirePointer(positions, "positions");
            requirePointer(results, "results");
        }
        const auto values =
            BlackGeneration::interpolate(pointsOf(K, L, n), std::vector<double>(positions, positions + m));
        std::copy(values.begin(), values.end(), results);
    });
    return status;
}

void KcBlackGenerationRelease(KcBlackGenerationRef generation)
{
    if (!generation) {
        return;
    }
    guardedCall("KcBlackGenerationRelease", nullptr,
                [&] { resolve<BlackGeneration>(generation, "black generation").release(); });
}

} // extern "C"
