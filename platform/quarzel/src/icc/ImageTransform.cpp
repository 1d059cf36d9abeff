#include "icc/ImageTransform.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/ImageConversion.h"
#include "icc/ImageFileIo.h"
#include "icc/ParallelRows.h"
#include "icc/SerialWorker.h"
#include "icc/TiffReader.h"
#include "icc/TiffWriter.h"
#include "os/CheckedFileWriter.h"

#include <algorithm>
#include <array>
#include <future>
#include <memory>
#include <vector>

namespace quarzel::icc {

namespace {

// Each worker's share of a band of rows holds about this many input bytes:
// large enough that a worker's call into lcms2 costs nothing next to its
// pixels, small enough that a band of every worker's share stays a few MB.
constexpr qint64 kSliceBytes = qint64(256) << 10;

// A band's buffer, left unset: zeroing the four bands' megabytes up front
// held back the first band by several milliseconds, while its pages are
// otherwise first touched by the workers that fill them.
using Band = std::unique_ptr<char[]>;
Band bandOf(qint64 bytes)
{
    return Band(new char[std::size_t(bytes)]);
}

// Bands of rows hold whole strips of the file where these are no larger
// than this, so that they are read straight into the band.
constexpr qint64 kLargestBandStrip = qint64(8) << 20;

// `rows` rounded up to whole strips of the file where it has strips of at
// most kLargestBandStrip, at most the image.
int bandRowsOf(const TiffReader& reader, qint64 rows)
{
    const qint64 strip = reader.rowsPerStrip();
    if (strip > 0 && strip * reader.rowBytes() <= kLargestBandStrip) {
        rows = (rows + strip - 1) / strip * strip;
    }
    return int(std::min<qint64>(rows, reader.height()));
}

// The output's rows per strip: a band's rows in whole strips of at most a
// slice, so that each band is written as its strips' bytes.
int stripRowsOf(int bandRows, int sliceRows)
{
    int rows = std::min(sliceRows, bandRows);
    while (bandRows % rows != 0) {
        --rows;
    }
    return rows;
}

// A TIFF goes through in bands of rows: while the workers convert one band,
// the next is read and the one before is written, so memory holds four
// bands whatever the image's size.
void transformTiff(const QString& imagePath, const QString& profilePath, const QString& outputPath,
                   const ParallelRows& workers)
{
    TiffReader reader(imagePath);
    const int width = reader.width();
    const int height = reader.height();
    const qint64 inRow = reader.rowBytes();
    const int sliceRows = int(std::clamp<qint64>(kSliceBytes / inRow, 1, height));
    const int bandRows = bandRowsOf(reader, qint64(sliceRows) * workers.workers());
    auto rowsOfBand = [&](int band) { return std::min(bandRows, height - band * bandRows); };
    const int bands = (height + bandRows - 1) / bandRows;

    // Each band's rows: a view of the file where it stores them as they are,
    // else read into the band's buffer, whose pages are then touched alone.
    const std::array<Band, 2> in{bandOf(inRow * bandRows), bandOf(inRow * bandRows)};
    std::array<const char*, 2> source{};
    auto readBand = [&](int band) {
        const std::size_t slot = std::size_t(band % 2);
        source[slot] = reader.viewRows(rowsOfBand(band), int(slot));
        if (!source[slot]) {
            reader.readRows(rowsOfBand(band), in[slot].get());
            source[slot] = in[slot].get();
        }
    };
    // After the buffers: leaving early waits for its reads before the buffers go.
    SerialWorker reads;
    // The first band is read while the conversion is made: both take about as long.
    std::future<void> reading = reads.post([&] { readBand(0); });
    const ImageConversion conversion(reader.iccProfile(), reader.layout(), true, profilePath, workers);
    const qint64 outRow = qint64(width) * ImageFile::samplesOf(conversion.output());

    TiffWriter::Shape shape;
    shape.width = width;
    shape.height = height;
    shape.layout = conversion.output();
    shape.rowsPerStrip = stripRowsOf(bandRows, sliceRows);
    shape.bigTiff = reader.isBigTiff();
    TiffWriter writer(outputPath, shape, conversion.destinationBytes());

    const std::array<Band, 2> out{bandOf(outRow * bandRows), bandOf(outRow * bandRows)};
    SerialWorker writes;
    std::future<void> writing;
    for (int band = 0; band < bands; ++band) {
        const std::size_t slot = std::size_t(band % 2);
        reading.get();
        if (band + 1 < bands) {
            reading = reads.post([&, band] { readBand(band + 1); });
        }
        conversion.apply(workers, source[slot], out[slot].get(), width, rowsOfBand(band));
        if (writing.valid()) {
            writing.get();
        }
        writing = writes.post([&, band, slot] { writer.writeRows(rowsOfBand(band), out[slot].get()); });
    }
    writing.get();
    writer.commit();
}

// Formats read through Qt come whole; they are converted on every core too.
void transformInMemory(const QString& imagePath, const QString& profilePath, const QString& outputPath,
                       const ParallelRows& workers)
{
    const ImageFile input = readImageFile(imagePath);
    const ImageConversion conversion(input.iccProfile, input.layout, input.tiff, profilePath, workers);
    ImageFile output = input;
    output.layout = conversion.output();
    output.iccProfile = conversion.destinationBytes();
    output.pixels.resize(input.width * input.height * output.samplesPerPixel());
    conversion.apply(workers, input.pixels.constData(), output.pixels.data(), input.width, input.height);
    writeImageFile(output, outputPath);
}

} // namespace

void transformImage(const QString& imagePath, const QString& profilePath, const QString& outputPath)
{
    transformImageOn(imagePath, profilePath, outputPath, 0);
}

void transformImageOn(const QString& imagePath, const QString& profilePath, const QString& outputPath,
                      int workers)
{
    const ParallelRows rows(workers);
    if (isTiffFile(imagePath)) {
        transformTiff(imagePath, profilePath, outputPath, rows);
    } else {
        transformInMemory(imagePath, profilePath, outputPath, rows);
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
