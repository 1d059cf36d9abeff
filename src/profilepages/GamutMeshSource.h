#pragma once

#include "colour/Patch.h"

#include <QString>

#include <cstdint>

// Where the meshes of the gamut viewer come from: the engine's boundary of a
// profile, and the measured patches of a data set as points. Both fill
// arrays of (a*, b*, L*) floats made with new[], which the caller owns; on
// any failure the arrays stay null and the counts -1.
namespace GamutMeshSource {

// The profile's boundary mesh, or a short reason in error.
bool profileBoundary(const QString& profilePath, float*& vertices, std::int32_t*& faces, int& vertexCount,
                     int& faceCount, QString& error);

// One point per patch from its M2 measurement; fails when a patch has none
// or it gives no L*a*b*.
bool patchPoints(const KcCT::PatchList_t& patches, float*& vertices, int& vertexCount);

} // namespace GamutMeshSource
