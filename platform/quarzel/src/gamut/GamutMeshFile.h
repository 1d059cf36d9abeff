#pragma once

#include "gamut/GamutBoundary.h"

#include <QString>

namespace quarzel::gamut {

// Writes a boundary mesh as comma-separated text in three sections:
// "Vertices" with "n,Vertex,L*,a*,b*", "Edges" with "n,Edge,v0,v1" (each
// edge once) and "Faces" with "n,Face,3,v0,v1,v2", all numbered from 0. The
// file is written whole or not at all. Throws core::Error 39 on failure.
void writeMeshFile(const GamutBoundary& boundary, const QString& path);

} // namespace quarzel::gamut
