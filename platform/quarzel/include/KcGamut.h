/* Gamut boundaries of profiles and the in-gamut test. */
#ifndef KC_GAMUT_H
#define KC_GAMUT_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcGamutBoundary3D* KcGamutBoundary3D;

/* A new boundary in D50 L*a*b* of the profile's device gamut, taken through
 * its colorimetric tables (intent 3: absolute colorimetric, else relative).
 * Purpose 0 is the fine boundary for in-gamut tests, 1 a coarser one. */
KC_API KcGamutBoundary3D KcExtractGamutBoundary3DFromProfile(KcUniStringRef path, int intent, int purpose,
                                                             int* status);

/* True when the L*a*b* colour lies inside the boundary; false for any other
 * colour space or a bad handle. */
KC_API bool KcColorInGamut(KcGamutBoundary3D boundary, KcColorRef colour);

/* The boundary as a closed triangle mesh in D50 L*a*b*: every edge belongs
 * to two faces, and each face lists its vertices counter-clockwise seen from
 * outside. Counts are -1 for a bad handle. */
KC_API int KcGetNumberOfGamutBoundaryVertices(KcGamutBoundary3D boundary);
KC_API int KcGetNumberOfGamutBoundaryFaces(KcGamutBoundary3D boundary);

/* Vertex i as a new L*a*b* colour the caller releases; false (and no colour)
 * for a bad handle, index or output pointer. */
KC_API bool KcGetGamutBoundaryVertex(KcGamutBoundary3D boundary, int i, KcColorRef* vertex);

/* The three vertex indices of face j; false for a bad handle, index or
 * output pointer. */
KC_API bool KcGetGamutBoundaryFaceIDs(KcGamutBoundary3D boundary, int j, int ids[3]);

/* Writes the mesh as comma-separated text (addition): a "Vertices" section
 * of "n,Vertex,L*,a*,b*" lines, an "Edges" section of "n,Edge,v0,v1" and a
 * "Faces" section of "n,Face,3,v0,v1,v2", numbered from 0; written whole or
 * not at all. Status 39 when the file cannot be written. */
KC_API void KcWriteGamutBoundaryFile(KcGamutBoundary3D boundary, KcUniStringRef path, int* status);

KC_API void KcGamutBoundary3DRelease(KcGamutBoundary3D boundary);

KC_EXTERN_C_END

#endif
