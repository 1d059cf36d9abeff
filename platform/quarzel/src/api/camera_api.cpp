// C entry points of target and crop-mark recognition.
#include "KcStatus.h"
#include "QuarzelDigitalCamera.h"
#include "camera/Coordinates.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "images/ImageLibrary.h"

using namespace quarzel::core;
using quarzel::camera::Coordinates;

namespace {

// Takes the corners in the order top left, top right, bottom left, bottom right. All four share
// one type, so the compiler cannot catch a swapped pair; check the order at each call.
KcCoordinatesRef newCoordinates(KcPoint topLeft, KcPoint topRight, KcPoint bottomLeft, KcPoint bottomRight)
{
    return toHandle<KcCoordinatesRef>(
        makeRef<Coordinates>(topLeft, topRight, bottomLeft, bottomRight).detach());
}

// Shared body of the four corner getters. The member pointer picks the field, and a handle that
// fails to resolve answers the point (0, 0), which can also be a real corner, so the caller needs
// the error value to tell them apart.
KcPoint corner(const char* call, KcCoordinatesRef c, int* error, const KcPoint Coordinates::*which)
{
    return guardedCall(call, error, KcPoint{0.0, 0.0},
                       [&] { return resolve<Coordinates>(c, "coordinates").*which; });
}

QString pathOf(KcUniStringRef path, const char* argument)
{
    return resolve<UniString>(path, argument).toQString();
}

} // namespace

KcCoordinatesRef KcCoordinatesCreate(const KcPoint* bottomRight, const KcPoint* bottomLeft,
                                     const KcPoint* topRight, const KcPoint* topLeft)
{
    // There is no status parameter, so a missing corner is answered with a null handle alone.
    if (!bottomRight || !bottomLeft || !topRight || !topLeft)
        return nullptr;
    // The public parameters run from bottom right to top left, the reverse of what newCoordinates
    // takes, so they are reordered here.
    return guardedCall("KcCoordinatesCreate", nullptr, KcCoordinatesRef(nullptr),
                       [&] { return newCoordinates(*topLeft, *topRight, *bottomLeft, *bottomRight); });
}

KcPoint KcCoordinatesGetTopLeft(KcCoordinatesRef c, int* error)
{
    return corner("KcCoordinatesGetTopLeft", c, error, &Coordinates::topLeft);
}

KcPoint KcCoordinatesGetTopRight(KcCoordinatesRef c, int* error)
{
    return corner("KcCoordinatesGetTopRight", c, error, &Coordinates::topRight);
}

KcPoint KcCoordinatesGetBottomLeft(KcCoordinatesRef c, int* error)
{
    return corner("KcCoordinatesGetBottomLeft", c, error, &Coordinates::bottomLeft);
}

KcPoint KcCoordinatesGetBottomRight(KcCoordinatesRef c, int* error)
{
    return corner("KcCoordinatesGetBottomRight", c, error, &Coordinates::bottomRight);
}

void KcCoordinatesRelease(KcCoordinatesRef c)
{
    if (!c)
        return;
    guardedCall("KcCoordinatesRelease", nullptr, [&] { resolve<Coordinates>(c, "coordinates").release(); });
}

KcCoordinatesRef KcPatternRecognitionAutoCropping(KcUniStringRef imagePath, KcUniStringRef patternPath,
                                                  int* error)
{
    return guardedCall("KcPatternRecognitionAutoCropping", error, KcCoordinatesRef(nullptr), [&] {
        const auto box = quarzel::images::imageLibrary().findPattern(pathOf(imagePath, "image path"),
                                                                     pathOf(patternPath, "pattern path"));
        // The match is an upright box known by two corners, and the other two mix their
        // coordinates. With top left (10, 20) and bottom right (110, 70), top right becomes (110,
        // 20) and bottom left (10, 70).
        return newCoordinates(box.topLeft, {box.bottomRight.x, box.topLeft.y},
                              {box.topLeft.x, box.bottomRight.y}, box.bottomRight);
    });
}

KcCoordinatesRef KcTargetRecognitionAutoCropping(KcUniStringRef imagePath, KcCoordinatesRef area, int* error)
{
    return guardedCall("KcTargetRecognitionAutoCropping", error, KcCoordinatesRef(nullptr), [&] {
        const Coordinates& search = resolve<Coordinates>(area, "search area");
        const auto field = quarzel::images::imageLibrary().findTargetField(
            pathOf(imagePath, "image path"),
            {search.topLeft, search.topRight, search.bottomLeft, search.bottomRight});
        // The four found points arrive in the same corner order as the search area passed in
        // above, which is also the order newCoordinates expects.
        return newCoordinates(field[0], field[1], field[2], field[3]);
    });
}
