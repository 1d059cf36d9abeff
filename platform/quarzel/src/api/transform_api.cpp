// C entry point of transforms between opened profiles.
#include "KcTransform.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "icc/IccProfile.h"
#include "icc/ProfileTransform.h"

using namespace quarzel;
using namespace quarzel::core;

extern "C" {

KcTransformRef KcTransformCreate(KcProfileRef source, KcProfileRef destination, int /*flags*/, int intent,
                                 int* status)
{
    // The flags are ignored and intent is passed on as given. Both profiles are resolved before
    // the transform is made, so a bad handle creates nothing. The caller owns the detached result.
    return guardedCall("KcTransformCreate", status, KcTransformRef(nullptr), [&] {
        const auto& from = resolve<icc::IccProfile>(source, "source");
        const auto& to = resolve<icc::IccProfile>(destination, "destination");
        return toHandle<KcTransformRef>(icc::ProfileTransform::create(from, to, intent).detach());
    });
}

} // extern "C"
