// C entry points of printer profile builds and optimisation.
#include "KcPrinterBuild.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Error.h"

extern "C" {

KcProfileRef KcCxf3CreateProfileAdv(KcStreamHandle, const KcColorRef*, const KcColorRef*, KcUniStringRef, int,
                                    KcProfileParamsRef, KcNameValueMapRef, KcProgressControlRef, int* status)
{
    return quarzel::core::guardedCall("KcCxf3CreateProfileAdv", status, KcProfileRef(nullptr), []() -> KcProfileRef {
        quarzel::core::fail(PR_NOT_IMPLEMENTED, "printer builds come with the builder");
    });
}

KcProfileRef KcProfileCreateOptimizedAdv(KcUniStringRef, const KcColorRef*, const KcColorRef*, KcUniStringRef, int,
                                         KcProfileParamsRef, KcProgressControlRef, KcNameValueMapRef,
                                         KcCxf3ProcessFileParamsRef, int* status)
{
    return quarzel::core::guardedCall("KcProfileCreateOptimizedAdv", status, KcProfileRef(nullptr),
                                      []() -> KcProfileRef {
                                          quarzel::core::fail(PR_NOT_IMPLEMENTED,
                                                              "printer builds come with the builder");
                                      });
}

} // extern "C"
