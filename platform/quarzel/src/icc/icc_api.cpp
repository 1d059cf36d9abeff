// C entry points of profiles and profile transforms.
#include "KcColor.h"
#include "KcProfile.h"
#include "KcStatus.h"
#include "KcTransform.h"
#include "KcUniString.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "icc/IccProfile.h"
#include "icc/ProfileTransform.h"

#include <QString>

#include <lcms2.h>

#include <array>
#include <vector>

using namespace quarzel;
using namespace quarzel::core;

namespace {

// The length goes along, so a zero character inside the text does not cut the path short.
QString pathOf(KcUniStringRef path)
{
    const std::u16string& text = resolve<UniString>(path, "path").utf16();
    return QString::fromUtf16(text.data(), int(text.size()));
}

// The check comes first because fromWCharArray() without a length reads on to the terminating
// zero.
QString pathOf(const wchar_t* path)
{
    requirePointer(path, "path");
    return QString::fromWCharArray(path);
}

} // namespace

extern "C" {

// detach() passes the reference on to the caller, who gives it back with KcProfileRelease().
KcProfileRef KcProfileFromPathCreate(KcUniStringRef path, int* status)
{
    return guardedCall("KcProfileFromPathCreate", status, KcProfileRef(nullptr),
                       [&] { return toHandle<KcProfileRef>(icc::IccProfile::open(pathOf(path)).detach()); });
}

// Null returns before resolve() sees it, so releasing a handle that was never made does nothing.
void KcProfileRelease(KcProfileRef profile)
{
    if (!profile)
        return;
    guardedCall("KcProfileRelease", nullptr, [&] { resolve<icc::IccProfile>(profile, "profile").release(); });
}

int KcProfileGetColorSpace(KcProfileRef profile, int* status)
{
    return guardedCall("KcProfileGetColorSpace", status, int(kKcColorSpaceUnknown),
                       [&] { return resolve<icc::IccProfile>(profile, "profile").colorSpace(); });
}

// Each call makes a new string, which detach() leaves to the caller to release.
KcUniStringRef KcProfileGetDeviceClass(KcProfileRef profile, int* status)
{
    return guardedCall("KcProfileGetDeviceClass", status, KcUniStringRef(nullptr), [&] {
        const QString code = resolve<icc::IccProfile>(profile, "profile").deviceClass();
        return toHandle<KcUniStringRef>(UniString::fromUtf8(code.toStdString()).detach());
    });
}

// Both paths are converted inside the guarded lambda, so that a failure there, such as a null
// path, is met like one in create().
KcTransformRef KcTransformCreateHandleFromTwoProfiles(const wchar_t* sourcePath,
                                                      const wchar_t* destinationPath, int intent, int* status)
{
    return guardedCall("KcTransformCreateHandleFromTwoProfiles", status, KcTransformRef(nullptr), [&] {
        return toHandle<KcTransformRef>(
            icc::ProfileTransform::create(pathOf(sourcePath), pathOf(destinationPath), intent).detach());
    });
}

// Gives a new colour in the destination space and leaves `colour` as it was.
KcColorRef KcTransformDoTransform(KcTransformRef transform, KcColorRef colour, int* status)
{
    return guardedCall("KcTransformDoTransform", status, KcColorRef(nullptr), [&] {
        const auto& t = resolve<icc::ProfileTransform>(transform, "transform");
        const Color& c = resolve<Color>(colour, "colour");
        // apply() gets bare numbers without their space, so this is where, say, Lab values are
        // kept out of an RGB transform.
        if (c.space() != t.sourceSpace())
            fail(PR_COLORSPACE_MISMATCH, "colour is not in the source profile's colour space");
        // Filled by the transform up to the destination's channel count, all the colour reads.
        std::array<double, cmsMAXCHANNELS> result;
        // From RGB to CMYK, three coordinates go in and create() reads the first four of result,
        // whose size is the most channels lcms2 handles.
        t.apply(c.coordinates().data(), int(c.coordinates().size()), result.data());
        return toHandle<KcColorRef>(
            Color::create(t.destinationSpace(), result.data(), t.destinationChannels()).detach());
    });
}

// As with profiles, null does nothing.
void KcTransformRelease(KcTransformRef transform)
{
    if (!transform)
        return;
    guardedCall("KcTransformRelease", nullptr,
                [&] { resolve<icc::ProfileTransform>(transform, "transform").release(); });
}

} // extern "C"
