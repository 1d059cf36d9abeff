#include "colour/DeviceDependentColorValue.h"

#include "colour/ColourLog.h"
#include "colour/ReferenceProfiles.h"

namespace KcCT {

bool DeviceDependentColorValue::convertToSrgb(ColorValue& out)
{
    out.setCoordinates({0.0, 0.0, 0.0});
    int status = 0;
    KcTransformRef transform =
        createTransformFromTwoProfiles(profilePath(), ReferenceProfiles::srgbProfilePath(), status);
    if (!transform || status != 0) {
        KCCT_ERROR(QStringLiteral("DeviceDependentColorValue::convertToSrgb(): "
                                  "KcTransformCreateHandleFromTwoProfiles() failed. Error=%1.")
                       .arg(status));
        KcTransformRelease(transform);
        return false;
    }
    status = 0;
    KcColorRef result = KcTransformDoTransform(transform, kcUpdate(), &status);
    const bool ok = takeResult(
        result, status, out,
        QStringLiteral(
            "DeviceDependentColorValue::convertToSrgb(): KcTransformDoTransform() failed. Error=%1.")
            .arg(status));
    KcTransformRelease(transform);
    return ok;
}

bool DeviceDependentColorValue::transform(KcTransformRef transform, ColorValue& out)
{
    return transformInto(transform, kcUpdate(), out);
}

} // namespace KcCT
