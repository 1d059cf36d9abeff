// C entry points of progress controls.
#include "KcProgress.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "core/ProgressControl.h"

#include <string>

using namespace quarzel::core;

extern "C" {

KcProgressControlRef KcProgressControlObjectCreate(int maximum, int* status)
{
    return guardedCall("KcProgressControlObjectCreate", status, KcProgressControlRef(nullptr), [&] {
        // Zero and negative maxima are refused before an object exists, so there is nothing to
        // release after this failure.
        if (maximum <= 0) {
            fail(PR_BAD_PARAMETER, "maximum " + std::to_string(maximum) + " is not positive");
        }
        // The caller receives the reference and gives it back through
        // KcProgressControlObjectRelease.
        return toHandle<KcProgressControlRef>(makeRef<ProgressControl>(maximum).detach());
    });
}

int KcProgressControlGetCurrentValue(KcProgressControlRef progress, int* status)
{
    // A failure also returns 0, so status is needed to tell it from a control that stands at 0.
    return guardedCall("KcProgressControlGetCurrentValue", status, 0,
                       [&] { return resolve<ProgressControl>(progress, "progress control").value(); });
}

void KcProgressControlStopProcess(KcProgressControlRef progress, int* status)
{
    // Passes the request on and leaves the handle with the caller, who still has to release it.
    guardedCall("KcProgressControlStopProcess", status,
                [&] { resolve<ProgressControl>(progress, "progress control").requestStop(); });
}

void KcProgressControlObjectRelease(KcProgressControlRef progress)
{
    // Releasing null does nothing and does not reach resolve.
    if (!progress) {
        return;
    }
    guardedCall("KcProgressControlObjectRelease", nullptr,
                [&] { resolve<ProgressControl>(progress, "progress control").release(); });
}

} // extern "C"
