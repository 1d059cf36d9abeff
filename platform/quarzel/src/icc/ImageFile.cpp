/*
 * Maps each pixel layout to its lcms2 format and its samples per pixel, and passes reading and
 * writing on to the image library.
 */
#include "icc/ImageFile.h"

#include "images/ImageLibrary.h"

#include <lcms2.h>

namespace quarzel::icc {

std::uint32_t ImageFile::lcmsPixelFormatOf(Layout layout)
{
    switch (layout) {
    case Layout::Gray:
        return TYPE_GRAY_8;
    case Layout::Rgb:
        return TYPE_RGB_8;
    case Layout::Rgba:
        return TYPE_RGBA_8;
    default:
        return TYPE_CMYK_8;
    }
}

int ImageFile::samplesOf(Layout layout)
{
    switch (layout) {
    case Layout::Gray:
        return 1;
    case Layout::Rgb:
        return 3;
    // Rgba and Cmyk both take 4 samples, so the count alone does not tell them apart.
    default:
        return 4;
    }
}

ImageFile ImageFile::read(const QString& path)
{
    return images::imageLibrary().readImage(path);
}

void ImageFile::write(const QString& path) const
{
    images::imageLibrary().writeImage(*this, path);
}

} // namespace quarzel::icc
