// C entry points of engine colours and colour arrays.
#include "KcColor.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/ColorSpaces.h"
#include "core/Handle.h"
#include "core/NameValueMap.h"
#include "core/UniString.h"

#include <cstdlib>
#include <string>

using namespace quarzel::core;

namespace {

Color& colour(KcColorRef c)
{
    return resolve<Color>(c, "colour");
}

} // namespace

extern "C" {

KcColorRef KcColorCreate(const double* coordinates, int count, int colourSpace, const void* reserved,
                         int* status)
{
    return guardedCall("KcColorCreate", status, KcColorRef(nullptr), [&] {
        // The count is checked by Color::create; without coordinates it is checked first, as
        // the count is refused before the pointer.
        if (!coordinates) {
            colorspaces::checkCoordinateCount(colourSpace, count);
            requirePointer(coordinates, "coordinates");
        }
        // A caller of the C interface makes and releases a colour around each
        // conversion: the thread's released colours serve it without allocating.
        return toHandle<KcColorRef>(Color::create(colourSpace, coordinates, count).detach());
    });
}

KcColorRef KcColorCopy(KcColorRef c, int* status)
{
    return guardedCall("KcColorCopy", status, KcColorRef(nullptr),
                       [&] { return toHandle<KcColorRef>(colour(c).copy().detach()); });
}

void KcColorRelease(KcColorRef c)
{
    if (!c) {
        return;
    }
    // A live colour, the small calls' case, is released without the refusal's frame around it.
    if (Color* live = tryResolve<Color>(c)) {
        live->release();
        return;
    }
    guardedCall("KcColorRelease", nullptr, [&] { colour(c).release(); });
}

int KcColorGetColorSpace(KcColorRef c, int* status)
{
    return guardedCall("KcColorGetColorSpace", status, int(kKcColorSpaceUnknown),
                       [&] { return colour(c).space(); });
}

int KcColorGetNumberOfCoordinates(KcColorRef c, int* status)
{
    return guardedCall("KcColorGetNumberOfCoordinates", status, 0,
                       [&] { return int(colour(c).coordinates().size()); });
}

void KcColorGetCoordinates(KcColorRef c, double* out, int* status)
{
    guardedCall("KcColorGetCoordinates", status, [&] {
        const Color& col = colour(c);
        requirePointer(out, "out");
        const auto values = col.coordinates();
        if (values.size() == 3 || values.size() == 4) {
            // Three values (or CMYK's four) copied in place: a library call for them would cost more
            // than the copy.
            out[0] = values[0];
            out[1] = values[1];
            out[2] = values[2];
            if (values.size() == 4)
                out[3] = values[3];
        } else {
            std::copy(values.begin(), values.end(), out);
        }
    });
}

void KcColorSetCoordinates(KcColorRef c, const double* values, int* status)
{
    guardedCall("KcColorSetCoordinates", status, [&] {
        Color& col = colour(c);
        requirePointer(values, "values");
        col.setCoordinates(values);
    });
}

void KcColorGetSpectralParams(KcColorRef c, double* start, double* end, double* interval, int* status)
{
    guardedCall("KcColorGetSpectralParams", status, [&] {
        const Color& col = colour(c);
        requirePointer(start, "start");
        requirePointer(end, "end");
        requirePointer(interval, "interval");
        const double first = col.spectralStart();
        *end = col.spectralEnd();
        *interval = col.spectralInterval();
        *start = first;
    });
}

void KcColorSetSpectralParams(KcColorRef c, double start, double interval, int* status)
{
    guardedCall("KcColorSetSpectralParams", status, [&] { colour(c).setSpectralRange(start, interval); });
}

void KcColorSetWhitePoint(KcColorRef c, const double* whiteXyz, int* status)
{
    guardedCall("KcColorSetWhitePoint", status, [&] {
        Color& col = colour(c);
        requirePointer(whiteXyz, "white point");
        col.setWhitePoint({whiteXyz[0], whiteXyz[1], whiteXyz[2]});
    });
}

void KcColorSetEmmisive(KcColorRef c, int emissive, int* status)
{
    guardedCall("KcColorSetEmmisive", status, [&] { colour(c).setEmissive(emissive != 0); });
}

KcNameValueMapRef KcColorGetUserMap(KcColorRef c, KcUniStringRef name, int* status)
{
    int result = PR_SUCCESS;
    KcNameValueMapRef map = guardedCall("KcColorGetUserMap", &result, KcNameValueMapRef(nullptr), [&] {
        const Color& col = colour(c);
        const UniString& mapName = resolve<UniString>(name, "map name");
        NameValueMap* found = col.userMap(mapName.utf16());
        return found ? toHandle<KcNameValueMapRef>(Ref<NameValueMap>::share(found).detach()) : nullptr;
    });
    // Most colours carry no user maps: a missing one is an ordinary answer,
    // not a refusal, so it is reported by status alone and not logged.
    if (result == PR_SUCCESS && !map) {
        result = PR_ID_NOT_FOUND;
    }
    writeStatus(status, result);
    return map;
}

void KcColorAddUserMap(KcColorRef c, KcUniStringRef name, KcNameValueMapRef map, int* status)
{
    guardedCall("KcColorAddUserMap", status, [&] {
        Color& col = colour(c);
        const UniString& mapName = resolve<UniString>(name, "map name");
        col.addUserMap(mapName.utf16(), resolve<NameValueMap>(map, "map"));
    });
}

bool KcColorSpaceCoordinateCount(int colourSpace, int* count)
{
    return guardedCall("KcColorSpaceCoordinateCount", nullptr, false, [&] {
        const std::optional<int> n = colorspaces::coordinateCount(colourSpace);
        if (!n) {
            fail(PR_COLORSPACE_NOTSUPPORTED,
                 "colour space " + std::to_string(colourSpace) + " is not supported");
        }
        if (count) {
            *count = *n;
        }
        return true;
    });
}

void KcReleaseChart(KcColorRef* colours, int count)
{
    if (count < 0) {
        reportRefusal("KcReleaseChart", PR_BAD_PARAMETER, "negative count; the colours are kept");
    }
    for (int i = 0; colours && i < count; ++i) {
        KcColorRelease(colours[i]);
    }
    std::free(colours);
}

} // extern "C"
