// C entry points of gamut boundaries.
#include "KcColor.h"
#include "KcGamut.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "gamut/GamutBoundary.h"
#include "gamut/GamutMeshFile.h"

#include <algorithm>

using namespace quarzel::core;
using quarzel::gamut::GamutBoundary;

extern "C" {

// Returns a new boundary handle that the caller gives back through KcGamutBoundary3DRelease, or
// null on failure. The purpose is tested first, so a wrong one is reported ahead of a bad path
// handle; the intent goes to fromProfile unchecked here.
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

// There is no status argument, so false covers both a colour outside the boundary and a call that
// failed, for example on a colour that is not L*a*b*.
bool KcColorInGamut(KcGamutBoundary3D boundary, KcColorRef colour)
{
    return guardedCall("KcColorInGamut", nullptr, false, [&] {
        const GamutBoundary& b = resolve<GamutBoundary>(boundary, "boundary");
        const Color& c = resolve<Color>(colour, "colour");
        // The size test protects the reads of coordinates 0 to 2 below.
        if (c.space() != kKcColorSpaceLab || c.coordinates().size() < 3) {
            fail(PR_COLORSPACE_MISMATCH, "the in-gamut test takes an L*a*b* colour");
        }
        return b.contains(c.coordinates()[0], c.coordinates()[1], c.coordinates()[2]);
    });
}

int KcGetNumberOfGamutBoundaryVertices(KcGamutBoundary3D boundary)
{
    // The fallback is -1 so that 0 still means a boundary without vertices.
    return guardedCall("KcGetNumberOfGamutBoundaryVertices", nullptr, -1,
                       [&] { return int(resolve<GamutBoundary>(boundary, "boundary").vertices().size()); });
}

int KcGetNumberOfGamutBoundaryFaces(KcGamutBoundary3D boundary)
{
    return guardedCall("KcGetNumberOfGamutBoundaryFaces", nullptr, -1,
                       [&] { return int(resolve<GamutBoundary>(boundary, "boundary").faces().size()); });
}

bool KcGetGamutBoundaryVertex(KcGamutBoundary3D boundary, int i, KcColorRef* vertex)
{
    // Cleared ahead of the guarded call, so a failure further down leaves a null handle and not a
    // stale one.
    if (vertex) {
        *vertex = nullptr;
    }
    return guardedCall("KcGetGamutBoundaryVertex", nullptr, false, [&] {
        const auto& vertices = resolve<GamutBoundary>(boundary, "boundary").vertices();
        if (!vertex) {
            fail(PR_INVALID_PTR, "null pointer for vertex");
        }
        // Negative values must be rejected before the cast to size_t, which would turn -1 into a
        // huge index. With 8 vertices, 0 to 7 pass and 8 fails.
        if (i < 0 || i >= int(vertices.size())) {
            fail(PR_BAD_PARAMETER, "vertex index out of range");
        }
        // Each successful call creates a new colour, and detach passes its reference to the
        // caller.
        const auto& lab = vertices[std::size_t(i)];
        *vertex = toHandle<KcColorRef>(
            Color::create(kKcColorSpaceLab, std::vector<double>(lab.begin(), lab.end())).detach());
        return true;
    });
}

bool KcGetGamutBoundaryFaceIDs(KcGamutBoundary3D boundary, int j, int ids[3])
{
    return guardedCall("KcGetGamutBoundaryFaceIDs", nullptr, false, [&] {
        const auto& faces = resolve<GamutBoundary>(boundary, "boundary").faces();
        if (!ids) {
            fail(PR_INVALID_PTR, "null pointer for ids");
        }
        if (j < 0 || j >= int(faces.size())) {
            fail(PR_BAD_PARAMETER, "face index out of range");
        }
        // The parameter ids[3] is really a plain pointer, so the caller must provide the room; a
        // failed check above leaves the array untouched.
        std::copy(faces[std::size_t(j)].begin(), faces[std::size_t(j)].end(), ids);
        return true;
    });
}

void KcWriteGamutBoundaryFile(KcGamutBoundary3D boundary, KcUniStringRef path, int* status)
{
    guardedCall("KcWriteGamutBoundaryFile", status, [&] {
        const GamutBoundary& b = resolve<GamutBoundary>(boundary, "boundary");
        quarzel::gamut::writeMeshFile(b, resolve<UniString>(path, "path").toQString());
    });
}

void KcGamutBoundary3DRelease(KcGamutBoundary3D boundary)
{
    // A handle that yields no boundary is skipped silently, as there is no status to report it in.
    if (GamutBoundary* b = tryResolve<GamutBoundary>(boundary)) {
        b->release();
    }
}

} // extern "C"
