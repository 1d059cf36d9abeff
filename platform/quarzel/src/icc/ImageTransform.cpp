#include "icc/ImageTransform.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/IccProfile.h"
#include "icc/ImageFileIo.h"
#include "icc/LcmsHandles.h"
#include "icc/ParallelRows.h"
#include "icc/TiffReader.h"
#include "icc/TiffWriter.h"
#include "os/CheckedFileWriter.h"

#include <QFile>

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <future>
#include <vector>

namespace quarzel::icc {

namespace {

// Each worker's share of a band of rows holds about this many input bytes:
// large enough that a worker's call into lcms2 costs nothing next to its
// pixels, small enough that a band of every worker's share stays a few MB.
constexpr qint64 kSliceBytes = qint64(256) << 10;

// The layout of the output: the destination profile's colour space, keeping
// the input's alpha channel.
ImageFile::Layout outputLayout(cmsUInt32Number space, ImageFile::Layout input, bool tiff)
{
    if (space == cmsSigGrayData) {
        return ImageFile::Layout::Gray;
    }
    if (space == cmsSigRgbData) {
        return input == ImageFile::Layout::Rgba ? ImageFile::Layout::Rgba : ImageFile::Layout::Rgb;
    }
    if (space == cmsSigCmykData && tiff) {
        return ImageFile::Layout::Cmyk;
    }
    core::fail(PR_COLORSPACE_NOTSUPPORTED,
               "the destination profile's colour space does not fit the image format");
}

QByteArray readProfileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        core::fail(PR_FILE_OPEN_ERROR, "cannot read profile " + path.toStdString());
    }
    return file.readAll();
}

// One lcms2 transform from an image's embedded profile to the destination,
// made without its one-pixel cache so that every worker may call it at once
// and each pixel comes out as a single call over the whole image gives it.
struct Conversion
{
    core::Ref<IccProfile> destination;
    QByteArray destinationBytes;
    ImageFile::Layout input = ImageFile::Layout::Rgb;
    ImageFile::Layout output = ImageFile::Layout::Rgb;
    TransformPtr transform;

    Conversion(const QByteArray& embedded, ImageFile::Layout inputLayout, bool tiff,
               const QString& profilePath)
        : input(inputLayout)
    {
        if (embedded.isEmpty()) {
            core::fail(PR_NO_COLORSPEC_IN_COLORGROUP, "the image has no embedded profile");
        }
        destinationBytes = readProfileBytes(profilePath);
        destination = IccProfile::open(profilePath);
        cmsContext context = destination->context();
        ProfilePtr source(
            cmsOpenProfileFromMemTHR(context, embedded.constData(), cmsUInt32Number(embedded.size())));
        if (!source) {
            core::fail(PR_NOT_VALID_ICC, "the image's embedded profile is damaged");
        }
        output = outputLayout(colorSpaceSignatureOf(destination->handle()), input, tiff);
        const cmsUInt32Number flags = cmsFLAGS_BLACKPOINTCOMPENSATION | cmsFLAGS_NOCACHE |
                                      (input == ImageFile::Layout::Rgba ? cmsFLAGS_COPY_ALPHA : 0);
        transform.reset(cmsCreateTransformTHR(context, source.get(), ImageFile::lcmsPixelFormatOf(input),
                                              destination->handle(), ImageFile::lcmsPixelFormatOf(output),
                                              INTENT_RELATIVE_COLORIMETRIC, flags));
        if (!transform) {
            core::fail(PR_ERROR_CREATING_TRANSFORM,
                       "no transform from the image's profile to the destination");
        }
    }

    // Rows of `width` pixels, on every core.
    void apply(const ParallelRows& workers, const char* in, char* out, int width, int rows) const
    {
        const qint64 inRow = qint64(width) * ImageFile::samplesOf(input);
        const qint64 outRow = qint64(width) * ImageFile::samplesOf(output);
        workers.run(rows, [&](int first, int count) {
            cmsDoTransformLineStride(transform.get(), in + first * inRow, out + first * outRow,
                                     cmsUInt32Number(width), cmsUInt32Number(count), cmsUInt32Number(inRow),
                                     cmsUInt32Number(outRow), 0, 0);
        });
    }
};

// A TIFF goes through in bands of rows: while the workers convert one band,
// the next is read and the one before is written, so memory holds four
// bands whatever the image's size.
void transformTiff(const QString& imagePath, const QString& profilePath, const QString& outputPath)
{
    TiffReader reader(imagePath);
    const Conversion conversion(reader.iccProfile(), reader.layout(), true, profilePath);
    const ParallelRows workers;
    const int width = reader.width();
    const int height = reader.height();
    const qint64 inRow = reader.rowBytes();
    const qint64 outRow = qint64(width) * ImageFile::samplesOf(conversion.output);
    const int sliceRows = int(std::clamp<qint64>(kSliceBytes / inRow, 1, height));
    const int bandRows = int(std::min<qint64>(qint64(sliceRows) * workers.workers(), height));

    TiffWriter::Shape shape;
    shape.width = width;
    shape.height = height;
    shape.layout = conversion.output;
    shape.rowsPerStrip = sliceRows;
    shape.bigTiff = reader.isBigTiff();
    TiffWriter writer(outputPath, shape, conversion.destinationBytes);

    std::array<std::vector<char>, 2> in{std::vector<char>(std::size_t(inRow * bandRows)),
                                        std::vector<char>(std::size_t(inRow * bandRows))};
    std::array<std::vector<char>, 2> out{std::vector<char>(std::size_t(outRow * bandRows)),
                                         std::vector<char>(std::size_t(outRow * bandRows))};
    auto rowsOfBand = [&](int band) { return std::min(bandRows, height - band * bandRows); };
    const int bands = (height + bandRows - 1) / bandRows;
    // Declared after the buffers: leaving early waits for both before the
    // buffers go.
    std::future<void> reading =
        std::async(std::launch::async, [&] { reader.readRows(rowsOfBand(0), in[0].data()); });
    std::future<void> writing;
    for (int band = 0; band < bands; ++band) {
        const std::size_t slot = std::size_t(band % 2);
        reading.get();
        if (band + 1 < bands) {
            reading = std::async(std::launch::async, [&, band] {
                reader.readRows(rowsOfBand(band + 1), in[std::size_t((band + 1) % 2)].data());
            });
        }
        conversion.apply(workers, in[slot].data(), out[slot].data(), width, rowsOfBand(band));
        if (writing.valid()) {
            writing.get();
        }
        writing = std::async(std::launch::async,
                             [&, band, slot] { writer.writeRows(rowsOfBand(band), out[slot].data()); });
    }
    writing.get();
    writer.commit();
}

// Formats read through Qt come whole; they are converted on every core too.
void transformInMemory(const QString& imagePath, const QString& profilePath, const QString& outputPath)
{
    const ImageFile input = readImageFile(imagePath);
    const Conversion conversion(input.iccProfile, input.layout, input.tiff, profilePath);
    ImageFile output = input;
    output.layout = conversion.output;
    output.iccProfile = conversion.destinationBytes;
    output.pixels.resize(input.width * input.height * output.samplesPerPixel());
    conversion.apply(ParallelRows(), input.pixels.constData(), output.pixels.data(), input.width,
                     input.height);
    writeImageFile(output, outputPath);
}

} // namespace

void transformImage(const QString& imagePath, const QString& profilePath, const QString& outputPath)
{
    if (isTiffFile(imagePath)) {
        transformTiff(imagePath, profilePath, outputPath);
    } else {
        transformInMemory(imagePath, profilePath, outputPath);
    }
}

void extractProfile(const QString& imagePath, const QString& profilePath)
{
    const QByteArray profile =
        isTiffFile(imagePath) ? TiffReader(imagePath).iccProfile() : readImageFile(imagePath).iccProfile;
    if (profile.isEmpty()) {
        core::fail(PR_NO_COLORSPEC_IN_COLORGROUP, "the image has no embedded profile");
    }
    QString reason;
    if (!os::CheckedFileWriter::writeFile(profilePath, profile, &reason)) {
        core::fail(PR_FILE_WRITE_ERROR,
                   "cannot write profile " + profilePath.toStdString() + ": " + reason.toStdString());
    }
}

} // namespace quarzel::icc
