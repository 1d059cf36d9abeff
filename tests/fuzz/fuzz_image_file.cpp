// Image files from outside (TIFF, classic and BigTIFF, through libtiff; PNG,
// JPEG and the other Qt formats): read, their profile extracted, and small
// ones transformed to sRGB and searched for their dominant colours.
#include "FuzzInput.h"

#include "KcImage.h"

#include <lcms2.h>

namespace {

// Transforms cost per pixel: past this the input has shown its reader
// already.
constexpr unsigned kMaximumTransformedPixels = 1u << 18;

QString destinationProfile()
{
    static const QString path = [] {
        const QString file = fuzzOutputPath(".srgb.icc");
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsSaveProfileToFile(srgb, file.toLocal8Bit().constData());
        cmsCloseProfile(srgb);
        return file;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    destinationProfile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".img");
    int status = 0;
    KcQuarzelImageRef image = KcQuarzelImageCreateFromFile(input.enginePath(), 0, &status);
    if (!image) {
        return 0;
    }
    const unsigned pixels = KcQuarzelImageGetWidth(image, &status) * KcQuarzelImageGetHeight(image, &status);
    KcQuarzelImageRelease(image);
    KcUniStringRef extracted = KcUniStringCreateFromUtf8(fuzzOutputPath(".icc").toUtf8().constData());
    KcPixelMapExtractProfileFromImage(input.enginePath(), extracted, &status);
    KcUniStringRelease(extracted);
    if (pixels > kMaximumTransformedPixels) {
        return 0;
    }
    KcUniStringRef destination = KcUniStringCreateFromUtf8(destinationProfile().toUtf8().constData());
    KcUniStringRef output = KcUniStringCreateFromUtf8(fuzzOutputPath(".out").toUtf8().constData());
    KcImageTransform(input.enginePath(), destination, output, &status);
    double lab[3] = {};
    KcSetMaximumColorCountForImageExtraction(1);
    KcExtractColorsFromImage(input.enginePath(), lab, &status);
    KcUniStringRelease(output);
    KcUniStringRelease(destination);
    return 0;
}
