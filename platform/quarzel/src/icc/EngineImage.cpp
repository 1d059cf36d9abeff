/*
 * Holds 8-bit interleaved pixels for the engine and moves them between image files and memory.
 * Images come from a file, with its layout reduced to grey, RGB or CMYK, or from blank as paper
 * white; they can then be resized, cleared or saved as TIFF. Colour space, samples per pixel and
 * buffer size must agree, since the pixel arithmetic relies on them without further checks.
 * Embedding a profile in an image file works on the file data directly and does not go through
 * this class.
 */
#include "icc/EngineImage.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/ColorSpaces.h"
#include "core/Error.h"
#include "icc/IccProfile.h"
#include "icc/ImageFile.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarzel::icc {

namespace {

int colorSpaceOfLayout(ImageFile::Layout layout)
{
    switch (layout) {
    case ImageFile::Layout::Gray:
        return kKcColorSpaceGray;
    case ImageFile::Layout::Cmyk:
        return kKcColorSpaceCMYK;
    default:
        return kKcColorSpaceRGB;
    }
}

// Copies the first three of every four bytes; the colours are not blended with any background, so
// transparent pixels keep the RGB values stored under them.
QByteArray withoutAlpha(const QByteArray& rgba)
{
    const int count = rgba.size() / 4;
    QByteArray rgb(count * 3, '\0');
    for (int i = 0; i < count; ++i) {
        std::copy_n(rgba.constData() + 4 * i, 3, rgb.data() + 3 * i);
    }
    return rgb;
}

QByteArray greyToRgb(const QByteArray& grey)
{
    QByteArray rgb(grey.size() * 3, '\0');
    for (int i = 0; i < grey.size(); ++i) {
        std::fill_n(rgb.data() + 3 * i, 3, grey[i]);
    }
    return rgb;
}

// The reader takes an RGB file whose pixels all happen to be grey for a grey
// image; with an RGB profile embedded the pixels must stay RGB to match it.
bool hasRgbProfile(const QByteArray& profile)
{
    // Bytes 16 to 19 of an ICC header hold the data colour space, padded with a blank. The size
    // check makes sure all four are there.
    return profile.size() >= 20 && profile.mid(16, 4) == "RGB ";
}

// ICC data colour space an image layout needs of an embedded profile.
cmsColorSpaceSignature profileSpaceFor(ImageFile::Layout layout)
{
    switch (layout) {
    case ImageFile::Layout::Gray:
        return cmsSigGrayData;
    case ImageFile::Layout::Cmyk:
        return cmsSigCmykData;
    default:
        return cmsSigRgbData;
    }
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        core::fail(PR_FILE_OPEN_ERROR, "cannot read profile " + path.toStdString());
    }
    return file.readAll();
}

} // namespace

EngineImage::EngineImage(int width, int height, int samplesPerPixel, int colorSpace, QByteArray pixels)
    : core::Object(kKind), width_(width), height_(height), samplesPerPixel_(samplesPerPixel),
      colorSpace_(colorSpace), pixels_(std::move(pixels))
{
}

core::Ref<EngineImage> EngineImage::fromFile(const QString& path)
{
    ImageFile file = ImageFile::read(path);
    // The layout is changed together with the pixels, because the samples per pixel and the colour
    // space passed to the constructor below are derived from it.
    if (file.layout == ImageFile::Layout::Rgba) {
        file.pixels = withoutAlpha(file.pixels);
        file.layout = ImageFile::Layout::Rgb;
    }
    if (file.layout == ImageFile::Layout::Gray && hasRgbProfile(file.iccProfile)) {
        file.pixels = greyToRgb(file.pixels);
        file.layout = ImageFile::Layout::Rgb;
    }
    auto image = core::Ref<EngineImage>::adopt(new EngineImage(
        file.width, file.height, file.samplesPerPixel(), colorSpaceOfLayout(file.layout), file.pixels));
    image->iccProfile_ = file.iccProfile;
    return image;
}

core::Ref<EngineImage> EngineImage::blank(int width, int height, int samplesPerPixel, int colorSpace)
{
    if (width <= 0 || height <= 0) {
        core::fail(PR_BAD_PARAMETER, "an image needs a width and a height");
    }
    const int channels = channelsOf(colorSpace);
    if (channels == 0) {
        core::fail(PR_COLORSPACE_NOTSUPPORTED, "no 8-bit image layout for this colour space");
    }
    if (samplesPerPixel != channels) {
        core::fail(PR_COLORSPACE_MISMATCH, "the samples per pixel do not fit the colour space");
    }
    // Multiplied in 64 bits and checked before narrowing, as QByteArray takes an int size here:
    // 50000 x 50000 grey pixels need 2,500,000,000 bytes, more than an int holds.
    const qint64 bytes = qint64(width) * height * samplesPerPixel;
    if (bytes > std::numeric_limits<int>::max()) {
        core::fail(PR_MEM_ALLOC_ERROR, "image too large");
    }
    // Paper white: no ink for printer spaces, full signal for grey and RGB.
    const bool inks = colorSpace != kKcColorSpaceGray && colorSpace != kKcColorSpaceRGB;
    return core::Ref<EngineImage>::adopt(new EngineImage(width, height, samplesPerPixel, colorSpace,
                                                         QByteArray(int(bytes), inks ? '\0' : char(255))));
}

int EngineImage::channelsOf(int colorSpace)
{
    return core::colorspaces::deviceChannelCount(colorSpace);
}

void EngineImage::clear()
{
    // Colour space and samples per pixel survive. The empty buffer is what isEmpty tests, so
    // resize and saveAsTiff refuse the image afterwards.
    pixels_.clear();
    iccProfile_.clear();
    width_ = 0;
    height_ = 0;
}

void EngineImage::resize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        core::fail(PR_BAD_PARAMETER, "an image needs a width and a height");
    }
    if (isEmpty()) {
        core::fail(PR_OBJECT_NOT_INITIALIZED, "the image holds no pixels");
    }
    // Checked before the buffer is allocated, so the int products below cannot overflow for the
    // target size.
    if (qint64(width) * height * samplesPerPixel_ > std::numeric_limits<int>::max()) {
        core::fail(PR_MEM_ALLOC_ERROR, "image too large");
    }
    const int spp = samplesPerPixel_;
    QByteArray scaled(width * height * spp, '\0');
    const double sx = double(width_) / width;
    const double sy = double(height_) / height;
    const unsigned char* source = constData();
    auto* target = reinterpret_cast<unsigned char*>(scaled.data());
    for (int y = 0; y < height; ++y) {
        // Maps the centre of a target row to source rows. Shrinking 4 rows to 2 gives sy = 2, so
        // row 0 lands on 0.5 and mixes source rows 0 and 1 equally, and row 1 lands on 2.5.
        // Enlarging 2 rows to 4 gives -0.25 for row 0 and 1.25 for row 3, which are clamped to 0
        // and 1.
        const double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, double(height_ - 1));
        const int y0 = int(fy);
        // On the last row y0 + 1 would lie outside the image; y1 then equals y0, and the weight wy
        // is 0.
        const int y1 = std::min(y0 + 1, height_ - 1);
        const double wy = fy - y0;
        for (int x = 0; x < width; ++x) {
            const double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, double(width_ - 1));
            const int x0 = int(fx);
            const int x1 = std::min(x0 + 1, width_ - 1);
            const double wx = fx - x0;
            for (int c = 0; c < spp; ++c) {
                const auto at = [&](int px, int py) { return double(source[(py * width_ + px) * spp + c]); };
                const double top = at(x0, y0) * (1 - wx) + at(x1, y0) * wx;
                const double bottom = at(x0, y1) * (1 - wx) + at(x1, y1) * wx;
                // The weights are between 0 and 1 and add up to 1, so the result stays within 0 to
                // 255 and the cast cannot wrap.
                target[(y * width + x) * spp + c] =
                    static_cast<unsigned char>(std::lround(top * (1 - wy) + bottom * wy));
            }
        }
    }
    // Replaced only after the loops, which read the old pixels through source and the old width
    // and height. The ICC profile is kept, since resizing does not change the colour space.
    pixels_ = scaled;
    width_ = width;
    height_ = height;
}

void EngineImage::saveAsTiff(const QString& path) const
{
    if (isEmpty()) {
        core::fail(PR_OBJECT_NOT_INITIALIZED, "the image holds no pixels");
    }
    ImageFile file;
    switch (colorSpace_) {
    case kKcColorSpaceGray:
        file.layout = ImageFile::Layout::Gray;
        break;
    case kKcColorSpaceRGB:
        file.layout = ImageFile::Layout::Rgb;
        break;
    case kKcColorSpaceCMYK:
        file.layout = ImageFile::Layout::Cmyk;
        break;
    default:
        // Spaces with more inks can be held in memory but have no case here, so they fail before a
        // file is touched.
        core::fail(PR_COLORSPACE_NOTSUPPORTED, "only grey, RGB and CMYK images are written as TIFF");
    }
    file.width = width_;
    file.height = height_;
    file.pixels = pixels_;
    file.iccProfile = iccProfile_;
    file.tiff = true;
    file.write(path);
}

void embedProfileInImage(const QString& imagePath, const QString& profilePath, const QString& outputPath)
{
    // The image is read completely and the profile checked before anything is written; this lets
    // the output path be the input path, and a mismatch leaves the file as it was.
    ImageFile image = ImageFile::read(imagePath);
    const auto profile = IccProfile::open(profilePath);
    if (cmsGetColorSpace(profile->handle()) != profileSpaceFor(image.layout)) {
        core::fail(PR_COLORSPACE_MISMATCH, "the profile's colour space does not fit the image");
    }
    // Takes the file's own bytes rather than having lcms2 serialise the opened profile again, so
    // the embedded copy is identical to the file.
    image.iccProfile = readBytes(profilePath);
    image.tiff = true;
    image.write(outputPath);
}

} // namespace quarzel::icc
