#include "icc/ImageFile.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <lcms2.h>
#include <tiffio.h>

#include <cstring>
#include <memory>

namespace quarzel::icc {

namespace {

struct TiffCloser
{
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffPtr = std::unique_ptr<TIFF, TiffCloser>;

bool isTiff(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray magic = file.read(4);
    return magic == QByteArray("II*\0", 4) || magic == QByteArray("MM\0*", 4);
}

// libtiff writes its own warnings to stderr; a bad file is reported through
// the status instead.
void silenceTiff()
{
    TIFFSetWarningHandler(nullptr);
    TIFFSetErrorHandler(nullptr);
}

ImageFile readTiff(const QString& path)
{
    silenceTiff();
    TiffPtr tiff(TIFFOpen(QFile::encodeName(path).constData(), "r"));
    if (!tiff) {
        core::fail(PR_ERROR_READING_IMAGE, "cannot read image " + path.toStdString());
    }
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bits = 8;
    uint16_t samples = 1;
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    uint16_t planar = PLANARCONFIG_CONTIG;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_PLANARCONFIG, &planar);
    if (bits == 16) {
        core::fail(PR_BAD_VALUE, "images of 16 bits per sample are not supported");
    }
    ImageFile image;
    image.tiff = true;
    image.width = int(width);
    image.height = int(height);
    if (photometric == PHOTOMETRIC_SEPARATED && samples == 4) {
        image.layout = ImageFile::Layout::Cmyk;
    } else if (photometric == PHOTOMETRIC_RGB && samples == 3) {
        image.layout = ImageFile::Layout::Rgb;
    } else if (photometric == PHOTOMETRIC_MINISBLACK && samples == 1) {
        image.layout = ImageFile::Layout::Gray;
    } else {
        core::fail(PR_ERROR_READING_IMAGE, "unsupported TIFF layout in " + path.toStdString());
    }
    if (bits != 8 || planar != PLANARCONFIG_CONTIG || width == 0 || height == 0) {
        core::fail(PR_ERROR_READING_IMAGE, "unsupported TIFF layout in " + path.toStdString());
    }
    const tmsize_t row = TIFFScanlineSize(tiff.get());
    image.pixels.resize(int(row) * image.height);
    for (uint32_t y = 0; y < height; ++y) {
        if (TIFFReadScanline(tiff.get(), image.pixels.data() + y * row, y, 0) < 0) {
            core::fail(PR_ERROR_READING_IMAGE, "cannot read image " + path.toStdString());
        }
    }
    uint32_t iccSize = 0;
    void* icc = nullptr;
    if (TIFFGetField(tiff.get(), TIFFTAG_ICCPROFILE, &iccSize, &icc) && icc && iccSize > 0) {
        image.iccProfile = QByteArray(static_cast<const char*>(icc), int(iccSize));
    }
    return image;
}

ImageFile readWithQt(const QString& path)
{
    QImageReader reader(path);
    // The reader forgets the format it detected once it has read the image.
    const QByteArray fileFormat = reader.format();
    QImage source = reader.read();
    if (source.isNull()) {
        core::fail(PR_ERROR_READING_IMAGE, "cannot read image " + path.toStdString());
    }
    const QImage::Format format = source.format();
    if (format == QImage::Format_RGBA64 || format == QImage::Format_RGBX64 ||
        format == QImage::Format_RGBA64_Premultiplied || format == QImage::Format_Grayscale16) {
        core::fail(PR_BAD_VALUE, "images of 16 bits per sample are not supported");
    }
    ImageFile image;
    image.format = fileFormat;
    image.iccProfile = source.colorSpace().iccProfile();
    image.width = source.width();
    image.height = source.height();
    QImage converted;
    if (source.isGrayscale() && !source.hasAlphaChannel()) {
        image.layout = ImageFile::Layout::Gray;
        converted = source.convertToFormat(QImage::Format_Grayscale8);
    } else if (source.hasAlphaChannel()) {
        image.layout = ImageFile::Layout::Rgba;
        converted = source.convertToFormat(QImage::Format_RGBA8888);
    } else {
        image.layout = ImageFile::Layout::Rgb;
        converted = source.convertToFormat(QImage::Format_RGB888);
    }
    const int row = image.width * image.samplesPerPixel();
    image.pixels.resize(row * image.height);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.pixels.data() + y * row, converted.constScanLine(y), std::size_t(row));
    }
    return image;
}

void writeTiff(const ImageFile& image, const QString& path)
{
    // libtiff writes by file name: a unique temporary beside the target,
    // renamed over it once complete.
    QTemporaryFile temporary(QFileInfo(path).absolutePath() + QStringLiteral("/.XXXXXX.tif"));
    if (!temporary.open()) {
        core::fail(PR_ERROR_SAVE_IMAGE, "cannot write image " + path.toStdString());
    }
    silenceTiff();
    {
        TiffPtr tiff(TIFFOpen(QFile::encodeName(temporary.fileName()).constData(), "w"));
        if (!tiff) {
            core::fail(PR_ERROR_SAVE_IMAGE, "cannot write image " + path.toStdString());
        }
        const int samples = image.samplesPerPixel();
        const uint16_t photometric = image.layout == ImageFile::Layout::Cmyk   ? PHOTOMETRIC_SEPARATED
                                     : image.layout == ImageFile::Layout::Gray ? PHOTOMETRIC_MINISBLACK
                                                                               : PHOTOMETRIC_RGB;
        TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, uint32_t(image.width));
        TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, uint32_t(image.height));
        TIFFSetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples));
        TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC, photometric);
        TIFFSetField(tiff.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff.get(), TIFFTAG_ROWSPERSTRIP, uint32_t(image.height));
        if (image.layout == ImageFile::Layout::Rgba) {
            const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
            TIFFSetField(tiff.get(), TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
        }
        if (!image.iccProfile.isEmpty()) {
            TIFFSetField(tiff.get(), TIFFTAG_ICCPROFILE, uint32_t(image.iccProfile.size()),
                         image.iccProfile.constData());
        }
        const int row = image.width * samples;
        for (int y = 0; y < image.height; ++y) {
            auto* line = reinterpret_cast<uint8_t*>(const_cast<char*>(image.pixels.constData()) + y * row);
            if (TIFFWriteScanline(tiff.get(), line, uint32_t(y), 0) < 0) {
                core::fail(PR_ERROR_SAVE_IMAGE, "cannot write image " + path.toStdString());
            }
        }
    }
    QFile::remove(path);
    if (!temporary.rename(path)) {
        core::fail(PR_ERROR_SAVE_IMAGE, "cannot write image " + path.toStdString());
    }
    temporary.setAutoRemove(false);
}

void writeWithQt(const ImageFile& image, const QString& path)
{
    if (image.layout == ImageFile::Layout::Cmyk) {
        core::fail(PR_COLORSPACE_NOTSUPPORTED, "CMYK pixels can be written as TIFF only");
    }
    const QImage::Format format = image.layout == ImageFile::Layout::Gray   ? QImage::Format_Grayscale8
                                  : image.layout == ImageFile::Layout::Rgba ? QImage::Format_RGBA8888
                                                                            : QImage::Format_RGB888;
    QImage output(image.width, image.height, format);
    const int row = image.width * image.samplesPerPixel();
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(output.scanLine(y), image.pixels.constData() + y * row, std::size_t(row));
    }
    output.setColorSpace(QColorSpace::fromIccProfile(image.iccProfile));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        core::fail(PR_ERROR_SAVE_IMAGE, "cannot write image " + path.toStdString());
    }
    QImageWriter writer(&file, image.format);
    if (!writer.write(output) || !file.commit()) {
        core::fail(PR_ERROR_SAVE_IMAGE,
                   "cannot write image " + path.toStdString() + ": " + writer.errorString().toStdString());
    }
}

} // namespace

std::uint32_t ImageFile::lcmsPixelFormat() const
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

int ImageFile::samplesPerPixel() const
{
    switch (layout) {
    case Layout::Gray:
        return 1;
    case Layout::Rgb:
        return 3;
    default:
        return 4;
    }
}

ImageFile ImageFile::read(const QString& path)
{
    return isTiff(path) ? readTiff(path) : readWithQt(path);
}

void ImageFile::write(const QString& path) const
{
    if (tiff) {
        writeTiff(*this, path);
    } else {
        writeWithQt(*this, path);
    }
}

} // namespace quarzel::icc
