// C entry points of image files through profiles.
#include "KcImage.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "icc/DominantColors.h"
#include "icc/EngineImage.h"
#include "images/ImageLibrary.h"

#include <limits>

using namespace quarzel::core;
using quarzel::icc::EngineImage;

namespace {

// The argument name is passed on to resolve, so an error can say which of several paths was wrong.
QString pathOf(KcUniStringRef path, const char* argument)
{
    return resolve<UniString>(path, argument).toQString();
}

void requireNoFlags(int flags)
{
    if (flags != 0) {
        fail(PR_BAD_PARAMETER, "image flags must be 0");
    }
}

// Narrows a size from the unsigned C interface to the int that EngineImage takes. 2147483647
// passes, while 2147483648 fails here and does not turn into a negative int. Zero is let through.
int sizeOf(unsigned value)
{
    if (value > unsigned(std::numeric_limits<int>::max())) {
        fail(PR_BAD_PARAMETER, "image size out of range");
    }
    return int(value);
}

} // namespace

extern "C" {

void KcImageTransform(KcUniStringRef imagePath, KcUniStringRef profilePath, KcUniStringRef outputPath,
                      int* status)
{
    // The three paths are resolved as arguments, so a bad handle stops the call before
    // transformImage starts. C++ leaves their order open, so with two bad handles either one may
    // be reported.
    guardedCall("KcImageTransform", status, [&] {
        quarzel::images::imageLibrary().transformImage(
            resolve<UniString>(imagePath, "image path").toQString(),
            resolve<UniString>(profilePath, "profile path").toQString(),
            resolve<UniString>(outputPath, "output path").toQString());
    });
}

void KcPixelMapExtractProfileFromImage(KcUniStringRef imagePath, KcUniStringRef profilePath, int* status)
{
    guardedCall("KcPixelMapExtractProfileFromImage", status, [&] {
        quarzel::images::imageLibrary().extractProfile(
            resolve<UniString>(imagePath, "image path").toQString(),
            resolve<UniString>(profilePath, "profile path").toQString());
    });
}

// Sets a value shared by later calls: KcExtractColorsFromImage reads it back through
// maximumColorCount, so set it before sizing the buffer for that call. The count is not checked
// here.
void KcSetMaximumColorCountForImageExtraction(int count)
{
    quarzel::icc::setMaximumColorCount(count);
}

// Writes the colours one after another into lab. There is no length argument, so the caller must
// size the buffer from the maximum colour count in effect: a count of 5 calls for 15 doubles. How
// many colours were written is not returned.
void KcExtractColorsFromImage(KcUniStringRef imagePath, double* lab, int* status)
{
    guardedCall("KcExtractColorsFromImage", status, [&] {
        requirePointer(lab, "lab");
        const QString path = resolve<UniString>(imagePath, "image path").toQString();
        const auto colours = quarzel::icc::dominantColors(path, quarzel::icc::maximumColorCount());
        for (std::size_t i = 0; i < colours.size(); ++i) {
            // Colour i starts at lab[3 * i], so the third colour begins at lab[6].
            std::copy(colours[i].begin(), colours[i].end(), lab + 3 * i);
        }
    });
}

void KcImageEmbedProfile(KcUniStringRef imagePath, KcUniStringRef profilePath, KcUniStringRef outputPath,
                         int* status)
{
    guardedCall("KcImageEmbedProfile", status, [&] {
        quarzel::icc::embedProfileInImage(pathOf(imagePath, "image path"),
                                          pathOf(profilePath, "profile path"),
                                          pathOf(outputPath, "output path"));
    });
}

// The caller owns the returned image and gives it back through KcQuarzelImageRelease. Flags are
// checked before the path is resolved, so a nonzero value fails without opening a file.
KcQuarzelImageRef KcQuarzelImageCreateFromFile(KcUniStringRef path, int flags, int* status)
{
    return guardedCall("KcQuarzelImageCreateFromFile", status, KcQuarzelImageRef(nullptr), [&] {
        requireNoFlags(flags);
        return toHandle<KcQuarzelImageRef>(EngineImage::fromFile(pathOf(path, "path")).detach());
    });
}

KcQuarzelImageRef KcQuarzelImageCreateAndSetup(unsigned width, unsigned height, int samplesPerPixel,
                                               int colorSpace, int flags, int* status)
{
    return guardedCall("KcQuarzelImageCreateAndSetup", status, KcQuarzelImageRef(nullptr), [&] {
        requireNoFlags(flags);
        // Only width and height are range-checked here; samplesPerPixel and colorSpace go to
        // EngineImage::blank as given.
        return toHandle<KcQuarzelImageRef>(
            EngineImage::blank(sizeOf(width), sizeOf(height), samplesPerPixel, colorSpace).detach());
    });
}

int KcQuarzelImageGetICCProfileSize(KcQuarzelImageRef image, int* status)
{
    // An empty profile and a failed call both give 0, so callers need the status to tell them
    // apart.
    return guardedCall("KcQuarzelImageGetICCProfileSize", status, 0,
                       [&] { return int(resolve<EngineImage>(image, "image").iccProfile().size()); });
}

void KcQuarzelImageClear(KcQuarzelImageRef image, int* status)
{
    guardedCall("KcQuarzelImageClear", status, [&] { resolve<EngineImage>(image, "image").clear(); });
}

// Height comes before width in this signature, the reverse of KcQuarzelImageCreateAndSetup.
void KcQuarzelImageResize(KcQuarzelImageRef image, int filter, unsigned height, unsigned width, int* status)
{
    guardedCall("KcQuarzelImageResize", status, [&] {
        EngineImage& target = resolve<EngineImage>(image, "image");
        if (filter != 0) {
            fail(PR_BAD_PARAMETER, "the only resize filter is 0 (bilinear)");
        }
        // The order is swapped here because resize takes width first: a call with height 600 and
        // width 800 becomes resize(800, 600). Both sizes are converted before resize runs, so one
        // out of range leaves the image as it was.
        target.resize(sizeOf(width), sizeOf(height));
    });
}

void KcQuarzelImageSaveAsTiff(KcQuarzelImageRef image, KcUniStringRef path, int* status)
{
    guardedCall("KcQuarzelImageSaveAsTiff", status,
                [&] { resolve<EngineImage>(image, "image").saveAsTiff(pathOf(path, "path")); });
}

unsigned KcQuarzelImageGetWidth(KcQuarzelImageRef image, int* status)
{
    return guardedCall("KcQuarzelImageGetWidth", status, 0u,
                       [&] { return unsigned(resolve<EngineImage>(image, "image").width()); });
}

unsigned KcQuarzelImageGetHeight(KcQuarzelImageRef image, int* status)
{
    return guardedCall("KcQuarzelImageGetHeight", status, 0u,
                       [&] { return unsigned(resolve<EngineImage>(image, "image").height()); });
}

int KcQuarzelImageGetSamplesPerPixel(KcQuarzelImageRef image, int* status)
{
    return guardedCall("KcQuarzelImageGetSamplesPerPixel", status, 0,
                       [&] { return resolve<EngineImage>(image, "image").samplesPerPixel(); });
}

int KcQuarzelImageGetColorSpace(KcQuarzelImageRef image, int* status)
{
    return guardedCall("KcQuarzelImageGetColorSpace", status, int(kKcColorSpaceUnknown),
                       [&] { return resolve<EngineImage>(image, "image").colorSpace(); });
}

// Hands out the pixel pointer without making a copy, so the caller must not free it or use it
// after the image is released. The stride is optional and may be null.
const unsigned char* KcQuarzelImageGetData(KcQuarzelImageRef image, int* stride, int* status)
{
    return guardedCall("KcQuarzelImageGetData", status, static_cast<const unsigned char*>(nullptr), [&] {
        const EngineImage& source = resolve<EngineImage>(image, "image");
        if (stride) {
            *stride = source.stride();
        }
        // An empty image gives null as a normal result, with the stride already written, so null
        // alone does not mean failure.
        return source.isEmpty() ? nullptr : source.constData();
    });
}

void KcQuarzelImageRelease(KcQuarzelImageRef image)
{
    // Releasing null does nothing; other values must resolve to an image before the reference is
    // dropped.
    if (!image) {
        return;
    }
    guardedCall("KcQuarzelImageRelease", nullptr, [&] { resolve<EngineImage>(image, "image").release(); });
}

} // extern "C"
