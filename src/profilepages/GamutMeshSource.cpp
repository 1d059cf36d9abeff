/*
 * Turns engine data into plain arrays for the gamut viewer: a profile's boundary into vertices and
 * faces, or measured patches into points. Both public functions first set their outputs to null
 * and -1, collect into smart pointers and release these to the caller only after the last read
 * succeeded. An early return therefore frees partial arrays and leaves the outputs marked as
 * failed. Coordinates arrive as L*, a*, b* and are stored as a*, b*, L*.
 */
#include "profilepages/GamutMeshSource.h"

#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "engine/EngineText.h"

#include "KcColor.h"
#include "KcGamut.h"
#include "KcUniString.h"

#include <memory>

namespace GamutMeshSource {

namespace {

// The engine's extraction arguments: absolute colorimetric, the coarse
// boundary meant for display.
constexpr int kAbsoluteColorimetric = 3;
constexpr int kDisplayMesh = 1;

// Lets a unique_ptr release the engine's boundary on each way out of profileBoundary; unique_ptr
// does not call it for null.
struct BoundaryRelease
{
    void operator()(_KcGamutBoundary3D* b) const { KcGamutBoundary3DRelease(b); }
};

// Fills out with one triple per boundary vertex. On failure out may hold a partly filled array,
// which the caller's unique_ptr frees, and error names the step that failed.
bool readVertices(KcGamutBoundary3D boundary, std::unique_ptr<float[]>& out, int& count, QString& error)
{
    count = KcGetNumberOfGamutBoundaryVertices(boundary);
    if (count < 1) {
        error = QStringLiteral("no vertices");
        return false;
    }
    out.reset(new float[std::size_t(count) * 3]());
    for (int i = 0; i < count; ++i) {
        KcColorRef colour = nullptr;
        if (!KcGetGamutBoundaryVertex(boundary, i, &colour)) {
            error = QStringLiteral("KcGetGamutBoundaryVertex() failed");
            return false;
        }
        double lab[3] = {0.0, 0.0, 0.0};
        int status = 0;
        KcColorGetCoordinates(colour, lab, &status);
        // Released before the status is tested, so the failing path does not leak the colour.
        KcColorRelease(colour);
        if (status != 0) {
            error = QStringLiteral("KcColorGetCoordinates() failed with status %1").arg(status);
            return false;
        }
        // Moves L* to the end: (50, 10, -20) from the engine becomes (10, -20, 50), which puts
        // lightness on the z axis of the scene.
        out[3 * i] = float(lab[1]);
        out[3 * i + 1] = float(lab[2]);
        out[3 * i + 2] = float(lab[0]);
    }
    return true;
}

// Reads three vertex indices per face in the engine's winding; GamutDescription turns its records
// later if needed. No faces at all counts as an error, as a boundary without them cannot be drawn
// as a surface.
bool readFaces(KcGamutBoundary3D boundary, std::unique_ptr<std::int32_t[]>& out, int& count, QString& error)
{
    count = KcGetNumberOfGamutBoundaryFaces(boundary);
    if (count < 1) {
        error = QStringLiteral("no faces");
        return false;
    }
    out.reset(new std::int32_t[std::size_t(count) * 3]());
    for (int j = 0; j < count; ++j) {
        int ids[3] = {0, 0, 0};
        if (!KcGetGamutBoundaryFaceIDs(boundary, j, ids)) {
            error = QStringLiteral("KcGetGamutBoundaryFaceIDs() failed");
            return false;
        }
        std::copy(ids, ids + 3, out.get() + 3 * j);
    }
    return true;
}

// A stored L*a*b* counts as it stands: labValue answers false for a
// measurement that holds nothing else, though its L*a*b* is right there.
bool labOf(const KcCT::MeasuredColorValue& measurement, KcCT::LabColorValue& lab)
{
    KcCT::ColorValue* stored = nullptr;
    // Fewer than three stored coordinates cannot form an L*a*b* value, so such an entry falls
    // through to labValue.
    if (measurement.getColorValue(kKcColorSpaceLab, stored) && stored && stored->coordinates().size() >= 3) {
        lab = KcCT::LabColorValue(stored->coordinates(), 1, 0);
        return true;
    }
    return measurement.labValue(lab);
}

} // namespace

bool profileBoundary(const QString& profilePath, float*& vertices, std::int32_t*& faces, int& vertexCount,
                     int& faceCount, QString& error)
{
    vertices = nullptr;
    faces = nullptr;
    vertexCount = faceCount = -1;
    KcUniStringRef path = toEngineStringFromPath(profilePath);
    int status = 0;
    std::unique_ptr<_KcGamutBoundary3D, BoundaryRelease> boundary(
        KcExtractGamutBoundary3DFromProfile(path, kAbsoluteColorimetric, kDisplayMesh, &status));
    // The path string is needed for the extraction only and is released before the result is
    // tested, so the failing return does not leak it.
    KcUniStringRelease(path);
    // A non-zero status counts as failure even if a boundary came back; the unique_ptr then
    // releases it.
    if (!boundary || status != 0) {
        error = QStringLiteral("KcExtractGamutBoundary3DFromProfile() failed with status %1").arg(status);
        return false;
    }
    std::unique_ptr<float[]> v;
    std::unique_ptr<std::int32_t[]> f;
    int nv = -1;
    int nf = -1;
    // Faces are read only after the vertices succeeded, so error describes the first problem met.
    if (!readVertices(boundary.get(), v, nv, error) || !readFaces(boundary.get(), f, nf, error)) {
        return false;
    }
    // From here on the caller owns both arrays and must free them with delete[].
    vertices = v.release();
    faces = f.release();
    vertexCount = nv;
    faceCount = nf;
    return true;
}

bool patchPoints(const KcCT::PatchList_t& patches, float*& vertices, int& vertexCount)
{
    vertices = nullptr;
    vertexCount = -1;
    if (patches.isEmpty()) {
        return false;
    }
    std::unique_ptr<float[]> points(new float[std::size_t(patches.size()) * 3]());
    for (int i = 0; i < patches.size(); ++i) {
        KcCT::MeasuredColorValue* measurement = nullptr;
        KcCT::LabColorValue lab(0.0, 0.0, 0.0);
        // One patch without a usable measurement rejects the whole set, so point i always belongs
        // to patch i and none is dropped silently.
        if (!patches.at(i).measuredColor(int(KcCT::kIlluminationM2), measurement) || !measurement ||
            !labOf(*measurement, lab)) {
            return false;
        }
        points[3 * i] = float(lab.a());
        points[3 * i + 1] = float(lab.b());
        points[3 * i + 2] = float(lab.L());
    }
    vertices = points.release();
    vertexCount = patches.size();
    return true;
}

} // namespace GamutMeshSource
