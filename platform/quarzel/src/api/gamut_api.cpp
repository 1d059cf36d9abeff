// C entry points of gamut boundaries.
#include "KcColor.h"
#include "KcGamut.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "gamut/GamutBoundary.h"

using namespace quarzel::core;
using quarzel::gamut::GamutBoundary;

extern "C" {

KcGamutBoundary3D KcExtractGamutBoundary3DFromProfile(KcUniStringRef path, int intent, int purpose,
                                                      int* status)
{
    return guardedCall("KcExtractGamutBoundary3DFromProfile", status, KcGamutBoundary3D(nullptr), [&] {
        if (purpose != 0 && purpose != 1) {
            fail(PR_BAD_PARAMETER, "purpose must be 0 or 1");
        }
        const QString file = resolve<UniString>(path, "path").toQString();
        return toHandle<KcGamutBoundary3D>(GamutBoundary::fromProfile(file, intent, purpose).detach());
    });
}

bool KcColorInGamut(KcGamutBoundary3D boundary, KcColorRef colour)
{
    return guardedCall("KcColorInGamut", nullptr, false, [&] {
        const GamutBoundary& b = resolve<GamutBoundary>(boundary, "boundary");
        const Color& c = resolve<Color>(colour, "colour");
        if (c.space() != kKcColorSpaceLab || c.coordinates().size() < 3) {
            fail(PR_COLORSPACE_MISMATCH, "the in-gamut test takes an L*a*b* colour");
        }
        return b.contains(c.coordinates()[0], c.coordinates()[1], c.coordinates()[2]);
    });
}

void KcGamutBoundary3DRelease(KcGamutBoundary3D boundary)
{
    if (GamutBoundary* b = tryResolve<GamutBoundary>(boundary)) {
        b->release();
    }
}

} // extern "C"
