// C entry points of the two-chart printer target.
#include "KcStatus.h"
#include "KcTavikTarget.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "printer/TavikTarget.h"

using namespace quarzel::core;
using quarzel::printer::BlackGeneration;
using quarzel::printer::TavikTarget;

extern "C" {

KcColorRef* KcColorCorrectionValuesLabCreate(int* count, int* status)
{
    // Zeroed ahead of the guarded part, so that a call which fails midway still leaves a count of
    // 0.
    if (count) {
        *count = 0;
    }
    return guardedCall("KcColorCorrectionValuesLabCreate", status, static_cast<KcColorRef*>(nullptr), [&] {
        requirePointer(count, "count");
        std::vector<Ref<Color>> aims = TavikTarget::correctionValues();
        // Counted before the references are detached, so the number does not depend on what
        // detachToArray leaves in the vector; the caller's count is set only once the array
        // exists.
        const int n = int(aims.size());
        KcColorRef* array = detachToArray<KcColorRef>(aims);
        *count = n;
        return array;
    });
}

KcColorRef* KcOptimizedTargetCreate(int kind, const KcColorRef* correctionValues, int m,
                                    const KcColorRef* targets, const KcColorRef* measurements, int n,
                                    int* produced, KcBlackGenerationRef blackGeneration, int* status)
{
    if (produced) {
        *produced = 0;
    }
    return guardedCall("KcOptimizedTargetCreate", status, static_cast<KcColorRef*>(nullptr), [&] {
        requirePointer(produced, "produced count");
        // Only the lower bounds are checked here, before the arrays are resolved; the minimum of
        // 20 patches and n <= m are left to TavikTarget::create.
        if (m < 1 || n < 1) {
            fail(PR_BAD_PARAMETER, "correction and patch counts must be 1 or more");
        }
        // A null handle is let through as a null pointer because kind 1 needs no black generation;
        // create rejects it for the other kinds.
        BlackGeneration* black =
            blackGeneration ? &resolve<BlackGeneration>(blackGeneration, "black generation") : nullptr;
        // Targets and measurements share the one length n, so they pair up by index.
        std::vector<Ref<Color>> colours =
            TavikTarget::create(kind, resolveArray<Color>(correctionValues, m, "correction values"),
                                resolveArray<Color>(targets, n, "targets"),
                                resolveArray<Color>(measurements, n, "measurements"), black);
        const int count = int(colours.size());
        KcColorRef* array = detachToArray<KcColorRef>(colours);
        *produced = count;
        return array;
    });
}

} // extern "C"
