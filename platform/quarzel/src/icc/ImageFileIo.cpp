#include "icc/ImageFileIo.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/TiffReader.h"
#include "icc/TiffWriter.h"
#include "os/CheckedFileWriter.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <cstring>

namespace quarzel::icc {

namespace {

// Whole images held in memory stay below this; larger ones are transformed
// strip by strip and never held whole.
constexpr qint64 kMaximumPixelBytes = qint64(1) << 30;

int checkedPixelBytes(qint64 width, qint64 height, int samples, const QString& path)
{
    if (width <= 0 || height <= 0 || width * samples > kMaximumPixelBytes / height) {
        core::fail(PR_ERROR_READING_IMAGE,
                   "image too large to hold in memory (above 1 GiB of pixels): " + path.toStdString());
    }
    return int(width * height * samples);
}

ImageFile readTiff(const QString& path)
{
    TiffReader reader(path);
    ImageFile image;
    image.tiff = true;
    image.width = reader.width();
    image.height = reader.height();
    image.layout = reader.layout();
    image.pixels.resize(checkedPixelBytes(image.width, image.height, image.samplesPerPixel(), path));
    reader.readRows(image.height, image.pixels.data());
    image.iccProfile = reader.iccProfile();
    return image;
}

ImageFile readWithQt(const QString& path)
{
    QImageReader reader(path);
    // The reader forgets the format it detected once it has read the image.
    const QByteArray fileFormat = reader.format();
    // Refused before decoding: the header alone may ask for any size.
    const QSize size = reader.size();
    if (size.isValid()) {
        checkedPixelBytes(size.width(), size.height(), 4, path);
    }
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
    image.pixels.resize(checkedPixelBytes(image.width, image.height, image.samplesPerPixel(), path));
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.pixels.data() + qint64(y) * row, converted.constScanLine(y), std::size_t(row));
    }
    return image;
}

void writeTiff(const ImageFile& image, const QString& path)
{
    TiffWriter::Shape shape;
    shape.width = image.width;
    shape.height = image.height;
    shape.layout = image.layout;
    shape.rowsPerStrip = image.height;
    TiffWriter writer(path, shape, image.iccProfile);
    writer.writeRows(image.height, image.pixels.constData());
    writer.commit();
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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, image.format);
    if (!writer.write(output)) {
        core::fail(PR_ERROR_SAVE_IMAGE,
                   "cannot write image " + path.toStdString() + ": " + writer.errorString().toStdString());
    }
    QString reason;
    if (!os::CheckedFileWriter::writeFile(path, bytes, &reason)) {
        core::fail(PR_ERROR_SAVE_IMAGE,
                   "cannot write image " + path.toStdString() + ": " + reason.toStdString());
    }
}

} // namespace

ImageFile readImageFile(const QString& path)
{
    return isTiffFile(path) ? readTiff(path) : readWithQt(path);
}

void writeImageFile(const ImageFile& image, const QString& path)
{
    if (image.tiff) {
        writeTiff(image, path);
    } else {
        writeWithQt(image, path);
    }
}

} // namespace quarzel::icc
