// C entry points of the printer-side builds: optical-brightener correction,
// optimisation targets and the sampled forward table.
#include "KcPrinterBuild.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "printer/BrightenerGreyChart.h"
#include "printer/OpticalBrightener.h"
#include "printer/OptimizedTarget.h"

#include <limits>
#include <string>
#include <vector>

using namespace quarzel::core;
using quarzel::printer::BrightenerGreyChart;
using quarzel::printer::OpticalBrightener;
using quarzel::printer::OptimizedTarget;

namespace {

std::vector<const Color*> constColours(const KcColorRef* array, int count, const char* argument)
{
    // A vector of Color* does not convert to a vector of const Color*, so the pointers are copied
    // over one by one. They are borrowed: the caller's colours must stay alive for the duration of
    // the call.
    const std::vector<Color*> colours = resolveArray<Color>(array, count, argument);
    return {colours.begin(), colours.end()};
}

// Shared by the two target functions below. A negative neutralPercent means that no weighting was
// asked for; range checking is up to the caller. The array's length is not reported back.
KcColorRef* optimizedTarget(KcUniStringRef path, int count, double neutralPercent)
{
    const QString file = resolve<UniString>(path, "path").toQString();
    std::vector<Ref<Color>> colours = OptimizedTarget::fromProfile(file, count, neutralPercent);
    return detachToArray<KcColorRef>(colours);
}

} // namespace

extern "C" {

KcColorRef* KcOpticalBrightenerSpectralValuesCreate(const KcColorRef* m0, const KcColorRef* m2, int n,
                                                    int greyCount, const KcColorRef* grey, int* corrected,
                                                    const int* greyIndices, int indexCount, int* status)
{
    // Reset before the guard so that a failed call reports no corrected colours, even if the
    // failure comes before the pointer check inside.
    if (corrected) {
        *corrected = 0;
    }
    return guardedCall(
        "KcOpticalBrightenerSpectralValuesCreate", status, static_cast<KcColorRef*>(nullptr), [&] {
            requirePointer(corrected, "corrected count");
            if (n < 1 || greyCount < 1 || indexCount < 1) {
                fail(PR_BAD_PARAMETER, "patch, grey and index counts must be 1 or more");
            }
            // The grey array is read as 2 * greyCount handles, and this bound keeps the doubling
            // within int. The largest count accepted with a 32-bit int is 1073741823, which
            // doubles to 2147483646.
            if (greyCount > std::numeric_limits<int>::max() / 2) {
                fail(PR_BAD_PARAMETER, "grey count too large");
            }
            // Checked before the pointer arithmetic below, which copies indexCount values into a
            // vector.
            requirePointer(greyIndices, "grey indices");
            // M0 and M2 are parallel arrays of n patches. The grey array is twice as long as its
            // count suggests: a greyCount of 5 requires 10 handles.
            OpticalBrightener brightener(constColours(m0, n, "M0 spectra"), constColours(m2, n, "M2 spectra"),
                                         constColours(grey, 2 * greyCount, "grey spectra"),
                                         std::vector<int>(greyIndices, greyIndices + indexCount));
            // The amount is fitted first and then applied by correct(), on the same object, so
            // both steps work from the same spectra.
            std::vector<Ref<Color>> colours = brightener.correct(brightener.fitUvAmount());
            // Taken before the vector is handed to detachToArray, and stored in the output once
            // the array has been made.
            const int count = int(colours.size());
            KcColorRef* array = detachToArray<KcColorRef>(colours);
            *corrected = count;
            return array;
        });
}

KcColorRef* KcOpticalBrightenerValuesCreate(const KcColorRef* m0, const KcColorRef* m2, int n,
                                            const KcColorRef* targets, int referenceCount,
                                            const KcColorRef* references, int* count,
                                            KcColorRef** measurements, int* status)
{
    // Both outputs are cleared up front, each if its pointer is given, so that an early failure
    // leaves no stale array or length behind. Null pointers are reported inside the guard.
    if (count) {
        *count = 0;
    }
    if (measurements) {
        *measurements = nullptr;
    }
    return guardedCall("KcOpticalBrightenerValuesCreate", status, static_cast<KcColorRef*>(nullptr), [&] {
        requirePointer(count, "count");
        requirePointer(measurements, "measurements");
        if (n < 1 || referenceCount < 1) {
            fail(PR_BAD_PARAMETER, "patch and reference counts must be 1 or more");
        }
        // The three arrays have n entries each and belong together by index. Note the order: the
        // chart takes the targets first, while this function's own parameters start with the
        // spectra.
        const BrightenerGreyChart chart(constColours(targets, n, "targets"),
                                        constColours(m0, n, "M0 spectra"), constColours(m2, n, "M2 spectra"));
        const std::vector<BrightenerGreyChart::Grey> greys =
            chart.columns(constColours(references, referenceCount, "grey references"));
        std::vector<Ref<Color>> colours;
        std::vector<Ref<Color>> spectra;
        for (const BrightenerGreyChart::Grey& grey : greys) {
            colours.push_back(grey.target);
            // Each measurement holds two spectra end to end, M2 before M0. With 36 samples each
            // the colour has 72 values: 0 to 35 are M2 and 36 to 71 are M0. No spectral range is
            // set on it, so a reader has to split the values itself.
            std::vector<double> combined(grey.m2);
            combined.insert(combined.end(), grey.m0.begin(), grey.m0.end());
            spectra.push_back(Color::create(kKcColorSpaceSpectral, std::move(combined)));
        }
        // One length serves both returned arrays because the loop adds one colour and one spectrum
        // per grey.
        const int made = int(colours.size());
        KcColorRef* targetArray = detachToArray<KcColorRef>(colours);
        *measurements = detachToArray<KcColorRef>(spectra);
        *count = made;
        return targetArray;
    });
}

KcColorRef* KcOptimizedTargetCreateFromProfile(KcUniStringRef path, int count, int* status)
{
    // The -1.0 lies outside the 0 to 100 that the weighted variant accepts, so it cannot be
    // mistaken for a share the caller chose.
    return guardedCall("KcOptimizedTargetCreateFromProfile", status, static_cast<KcColorRef*>(nullptr),
                       [&] { return optimizedTarget(path, count, -1.0); });
}

KcColorRef* KcOptimizedTargetCreateFromProfileWithNeutralWeighting(KcUniStringRef path, int count,
                                                                   double neutralPercent, int* status)
{
    return guardedCall("KcOptimizedTargetCreateFromProfileWithNeutralWeighting", status,
                       static_cast<KcColorRef*>(nullptr), [&] {
                           // Phrased as a negated range test so that NaN is refused too. Both ends
                           // are allowed, and 0 is a real share, different from the -1 of the
                           // unweighted call.
                           if (!(neutralPercent >= 0.0 && neutralPercent <= 100.0)) {
                               fail(PR_BAD_PARAMETER, "neutral share outside 0 to 100 %");
                           }
                           return optimizedTarget(path, count, neutralPercent);
                       });
}

void KcProfileGetColorDataFromAtoB(KcUniStringRef path, KcColorRef** targets, KcColorRef** measured, int* n,
                                   int* status)
{
    guardedCall("KcProfileGetColorDataFromAtoB", status, [&] {
        // The three pointers are checked before the first write, so when one of them is null the
        // others are left as they were.
        requirePointer(targets, "targets");
        requirePointer(measured, "measured");
        requirePointer(n, "count");
        *targets = nullptr;
        *measured = nullptr;
        *n = 0;
        const QString file = resolve<UniString>(path, "path").toQString();
        std::vector<Ref<Color>> deviceColours;
        std::vector<Ref<Color>> labColours;
        // Fills two parallel vectors: entry i of the Lab colours belongs to entry i of the device
        // colours, which is why a single count is enough.
        OptimizedTarget::sampleForwardTable(file, deviceColours, labColours);
        const int count = int(deviceColours.size());
        // Kept in a local until the second array has been made as well, so the outputs are set
        // together and not halfway.
        KcColorRef* deviceArray = detachToArray<KcColorRef>(deviceColours);
        *measured = detachToArray<KcColorRef>(labColours);
        *targets = deviceArray;
        *n = count;
    });
}

} // extern "C"
