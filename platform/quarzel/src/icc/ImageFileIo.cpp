/*
 * Reads an image file into packed 8-bit pixels with its ICC profile, and writes such an image
 * back. readImageFile() checks the file first, and the format found picks the route: TiffReader
 * for TIFF, Qt for the rest. The route is recorded in the image as `tiff` or `format`, and
 * writeImageFile() goes by these, so they must survive whatever is done to the pixels in between.
 * Both routes size their buffer through wholeImageBytes(), and failures leave through
 * core::fail().
 */
#include "icc/ImageFileIo.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/TiffReader.h"
#include "icc/TiffWriter.h"
#include "os/CheckedFileWriter.h"
#include "os/CheckedImageReader.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include <cstring>

namespace quarzel::icc {

namespace {

// The bytes of a whole image, in 64 bits and refused past the reader's limit before anything is
// allocated: a size that got past the check by some other road must not wrap to a small buffer.
int wholeImageBytes(const ImageFile& image, const QString& path)
{
    const qint64 pixels = qint64(image.width) * qint64(image.height);
    if (image.width <= 0 || image.height <= 0 || pixels > ImageFile::kMaximumPixels) {
        core::fail(PR_ERROR_READING_IMAGE, "cannot read image " + path.toStdString() + ": it is " +
                                               std::to_string(image.width) + " x " +
                                               std::to_string(image.height) + " pixels");
    }
    // The cast cannot lose anything: at the limit of 268,435,456 pixels with 4 samples each, the
    // result is 1,073,741,824, about half of what an int holds.
    return int(pixels * image.samplesPerPixel());
}

ImageFile readTiff(const QString& path)
{
    TiffReader reader(path);
    ImageFile image;
    image.tiff = true;
    image.width = reader.width();
    image.height = reader.height();
    image.layout = reader.layout();
    // Width, height and layout must be set by now. With the default Rgb layout still in place, a
    // CMYK image would get 3 bytes a pixel instead of 4.
    image.pixels.resize(wholeImageBytes(image, path));
    reader.readRows(image.height, image.pixels.data());
    image.iccProfile = reader.iccProfile();
    return image;
}

ImageFile readWithQt(const os::CheckedImageReader& file, const QString& path)
{
    QString refusal;
    const QImage source = file.read(refusal);
    if (source.isNull()) {
        core::fail(PR_ERROR_READING_IMAGE,
                   "cannot read image " + path.toStdString() + ": " + refusal.toStdString());
    }
    const QImage::Format format = source.format();
    // The conversions below would reduce these formats to 8 bits without notice, so they are
    // refused instead.
    if (format == QImage::Format_RGBA64 || format == QImage::Format_RGBX64 ||
        format == QImage::Format_RGBA64_Premultiplied || format == QImage::Format_Grayscale16) {
        core::fail(PR_BAD_VALUE, "images of 16 bits per sample are not supported");
    }
    ImageFile image;
    image.format = file.check().qtFormat();
    // Empty when the picture has no colour space; ImageConversion then refuses the image.
    image.iccProfile = source.colorSpace().iccProfile();
    image.width = source.width();
    image.height = source.height();
    QImage converted;
    // A picture is grey when the file says so: a grey or palette format of its own. For a true-colour
    // picture isGrayscale() looks at the pixels, and an RGB file of neutral pixels keeps its RGB profile.
    const bool grey = source.depth() <= 8 && source.isGrayscale();
    // A grey picture with alpha goes on as Rgba, since no layout holds grey with alpha.
    if (grey && !source.hasAlphaChannel()) {
        image.layout = ImageFile::Layout::Gray;
        converted = source.convertToFormat(QImage::Format_Grayscale8);
    } else if (source.hasAlphaChannel()) {
        image.layout = ImageFile::Layout::Rgba;
        // RGBA8888 keeps colour unmultiplied by alpha, so the colour transform later sees the true
        // colours even of a premultiplied source.
        converted = source.convertToFormat(QImage::Format_RGBA8888);
    } else {
        image.layout = ImageFile::Layout::Rgb;
        converted = source.convertToFormat(QImage::Format_RGB888);
    }
    image.pixels.resize(wholeImageBytes(image, path));
    const qint64 row = qint64(image.width) * image.samplesPerPixel();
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
    // The whole image forms one strip, matching the single writeRows() call below.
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
    // These must stay the formats that readWithQt() converts to, as the rows are copied byte for
    // byte.
    const QImage::Format format = image.layout == ImageFile::Layout::Gray   ? QImage::Format_Grayscale8
                                  : image.layout == ImageFile::Layout::Rgba ? QImage::Format_RGBA8888
                                                                            : QImage::Format_RGB888;
    QImage output(image.width, image.height, format);
    const qint64 row = qint64(image.width) * image.samplesPerPixel();
    for (int y = 0; y < image.height; ++y) {
        // Copied line by line for the same padding as in readWithQt(); `row` is 64-bit, so the
        // offset is too.
        std::memcpy(output.scanLine(y), image.pixels.constData() + y * row, std::size_t(row));
    }
    // Has to come before the write, since QImageWriter takes the profile to embed from the image.
    output.setColorSpace(QColorSpace::fromIccProfile(image.iccProfile));
    QByteArray bytes;
    // The file is encoded in memory first, so an encoding failure is raised before anything is
    // written to `path`.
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
    // The pixel limit goes in with the check, so a refused file is never decoded. The Qt route
    // then decodes through this same object, while readTiff() opens the path itself.
    const os::CheckedImageReader file(path, ImageFile::kMaximumPixels);
    if (!file.check().passed()) {
        core::fail(PR_ERROR_READING_IMAGE,
                   "cannot read image " + path.toStdString() + ": " + file.check().refusal().toStdString());
    }
    return file.check().format() == os::ImageFileCheck::Format::Tiff ? readTiff(path)
                                                                     : readWithQt(file, path);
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
