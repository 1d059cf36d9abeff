// ICC profiles from outside: opened, then every query the suite makes of a
// profile it did not write.
#include "FuzzInput.h"

#include "KcColor.h"
#include "KcMap.h"
#include "KcProfile.h"
#include "KcTransform.h"
#include "KcTypes.h"
#include "core/ColorSpaces.h"

#include <vector>

namespace {

// Device spaces by their channel count; the PCS forms have three values.
int channelsOf(int colorSpace)
{
    // A count of 4 is kept, while 0 or less becomes 3, so the colour built from the result has at
    // least one value.
    const int device = quarzel::core::colorspaces::deviceChannelCount(colorSpace);
    return device > 0 ? device : 3;
}

// Borrows the profile: the caller opened it and releases it after this returns.
void queryOpened(KcProfileRef profile)
{
    int status = 0;
    const int space = KcProfileGetColorSpace(profile, &status);
    KcUniStringRelease(KcProfileGetDeviceClass(profile, &status));
    KcProfileGetVersion(profile, &status);
    KcProfileGetDescription(profile, &status);
    KcProfileGetMetaDataMap(profile, &status);
    double chad[9] = {};
    KcProfileGetChromaticAdaptation(profile, chad, &status);
    KcColorRef* inks = nullptr;
    int inkCount = 0;
    KcProfileGetExtraColorData(profile, nullptr, &inks, &inkCount, &status);
    if (inks) {
        KcReleaseChart(inks, inkCount);
    }
    // Flags 2: the floating-point transform the suite uses.
    status = 0;
    // The profile stands at both ends, so one input is enough to build a transform; the cleared
    // status keeps the outcome of earlier queries out of the call.
    KcTransformRef transform = KcTransformCreate(profile, profile, 2, 1, &status);
    if (transform) {
        // One value per channel: a count of 4 gives {50, 50, 50, 50}, and the vector's size is
        // passed on as the colour's length.
        const std::vector<double> mid(std::size_t(channelsOf(space)), 50.0);
        KcColorRef colour = KcColorCreate(mid.data(), int(mid.size()), space, nullptr, &status);
        // The result is released at once, apart from the source colour, which is still needed
        // during the call.
        KcColorRelease(KcTransformDoTransform(transform, colour, &status));
        KcColorRelease(colour);
        KcTransformRelease(transform);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".icc");
    int status = 0;
    if (KcProfileRef profile = KcProfileFromPathCreate(input.enginePath(), &status)) {
        queryOpened(profile);
        KcProfileRelease(profile);
    }
    // From here the queries take the path, not the open profile, so they also run on a file
    // refused above; input keeps that file in place until the function returns.
    KcProfileGetCreationTime(input.enginePath(), &status);
    KcUniStringRelease(KcProfileGetCxfDataBuffer(input.enginePath(), &status));
    KcProfileGetWhiteXYZ(input.enginePath(), &status);
    KcIsTagInProfile(input.enginePath(), 0x54524320); // 'TRC '
    double ratio = 0.0;
    KcProfileGetContrastRatio(input.enginePath(), &ratio, &status);
    return 0;
}
