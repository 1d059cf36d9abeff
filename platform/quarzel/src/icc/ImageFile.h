#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace quarzel::icc {

// An image file's pixels as 8-bit interleaved samples with its embedded ICC
// profile. TIFF files go through libtiff (RGB, CMYK and grey, 8 bits per
// sample, contiguous); other formats through Qt's image readers.
struct ImageFile
{
    enum class Layout
    {
        Gray,
        Rgb,
        Rgba,
        Cmyk
    };

    // The most pixels of an image held whole: 1 GiB at four bytes a pixel, as Qt's readers
    // decode; larger ones are transformed strip by strip.
    static constexpr qint64 kMaximumPixels = (qint64(1) << 30) / 4;

    int width = 0;
    int height = 0;
    Layout layout = Layout::Rgb;
    QByteArray pixels;
    QByteArray iccProfile;
    bool tiff = false;
    // Qt's format name for writing a non-TIFF file back ("png", "jpeg").
    QByteArray format;

    int samplesPerPixel() const { return samplesOf(layout); }
    // The lcms2 pixel format of the samples, for transforms over them.
    std::uint32_t lcmsPixelFormat() const { return lcmsPixelFormatOf(layout); }
    static int samplesOf(Layout layout);
    static std::uint32_t lcmsPixelFormatOf(Layout layout);

    // The whole image in memory. Throws core::Error: 72 for a file that
    // cannot be read, is of a format not taken, holds too little data for
    // its declared size or whose pixels pass 1 GiB, 46 for one of 16 bits per
    // sample.
    static ImageFile read(const QString& path);
    // In the image's own format, with its profile embedded, to a unique
    // temporary file renamed over the path; throws 71 when it cannot.
    void write(const QString& path) const;
};

} // namespace quarzel::icc
