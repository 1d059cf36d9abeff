/*
 * Builds one lcms2 transform from an image's embedded profile to a destination profile and runs it
 * over 8-bit pixels in slices of rows. The constructor loads the destination's bytes, then has the
 * file checked on another thread while makeTransform() links the profiles, so a finished object
 * holds a usable transform. During linking, the context's plug-in may leave a sampled table in
 * m_job. apply() uses that table where it covers every sample of a pixel, and otherwise calls
 * lcms2.
 */
#include "icc/ImageConversion.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/IccProfile.h"
#include "icc/ParallelResampling.h"
#include "icc/ParallelRows.h"

#include <QFile>

#include <exception>
#include <future>

namespace quarzel::icc {

namespace {

// The layout of the output: the destination profile's colour space, keeping
// the input's alpha channel.
ImageFile::Layout outputLayout(cmsColorSpaceSignature space, ImageFile::Layout input, bool tiff)
{
    if (space == cmsSigGrayData) {
        return ImageFile::Layout::Gray;
    }
    // Rgba is the one layout with alpha, so it is chosen for an Rgba input alone; Gray and Cmyk
    // inputs come out as plain Rgb.
    if (space == cmsSigRgbData) {
        return input == ImageFile::Layout::Rgba ? ImageFile::Layout::Rgba : ImageFile::Layout::Rgb;
    }
    // writeWithQt() takes no CMYK pixels, so for other formats the refusal comes here, before any
    // pixel is converted.
    if (space == cmsSigCmykData && tiff) {
        return ImageFile::Layout::Cmyk;
    }
    core::fail(PR_COLORSPACE_NOTSUPPORTED,
               "the destination profile's colour space does not fit the image format");
}

QByteArray readProfileBytes(const QString& path)
{
    QFile file(path);
    // A failed open is the one error raised here; whether the bytes form a profile is judged
    // later, by IccProfile::open() and by lcms2.
    if (!file.open(QIODevice::ReadOnly)) {
        core::fail(PR_FILE_OPEN_ERROR, "cannot read profile " + path.toStdString());
    }
    return file.readAll();
}

} // namespace

ImageConversion::ImageConversion(const QByteArray& embedded, ImageFile::Layout input, bool tiff,
                                 const QString& profilePath, const ParallelRows& workers)
    : m_input(input)
{
    if (embedded.isEmpty()) {
        core::fail(PR_NO_COLORSPEC_IN_COLORGROUP, "the image has no embedded profile");
    }
    // These bytes both make the transform and are lent out by destinationBytes() for embedding, so
    // the output carries the very profile it was converted with.
    m_destinationBytes = readProfileBytes(profilePath);
    // The engine's checks of the file, beside lcms2's work on its bytes: on
    // their own first, they held back a TIFF's first band by as long.
    std::future<core::Ref<IccProfile>> checked =
        std::async(std::launch::async, [&profilePath] { return IccProfile::open(profilePath); });
    std::exception_ptr refused;
    try {
        makeTransform(embedded, tiff, workers);
    } catch (...) {
        // Held back until the checks are done. Letting it escape here would still wait for them,
        // as the future of std::async blocks in its destructor, but their error would be lost.
        refused = std::current_exception();
    }
    // A refusal of the checks says best what is wrong with the file.
    checked.get();
    if (refused) {
        std::rethrow_exception(refused);
    }
}

void ImageConversion::makeTransform(const QByteArray& embedded, bool tiff, const ParallelRows& workers)
{
    // lcms2 makes the table of an 8-bit transform on one core, which takes
    // most of a conversion's start; a context of the conversion's own makes it
    // on every core, the same table.
    m_job.workers = &workers;
    // The plug-in finds m_job through the context's user data and dereferences its workers, so
    // both must be in place before the transform is created.
    m_context = parallelResamplingContext(&m_job);
    cmsContext context = static_cast<cmsContext>(m_context.get());
    ProfilePtr source(
        cmsOpenProfileFromMemTHR(context, embedded.constData(), cmsUInt32Number(embedded.size())));
    if (!source) {
        core::fail(PR_NOT_VALID_ICC, "the image's embedded profile is damaged");
    }
    ProfilePtr destination(cmsOpenProfileFromMemTHR(context, m_destinationBytes.constData(),
                                                    cmsUInt32Number(m_destinationBytes.size())));
    if (!destination) {
        // Reaches the caller only when IccProfile::open() accepted the same file; otherwise that
        // error takes its place.
        core::fail(PR_ERROR_CREATING_TRANSFORM, "no transform from the image's profile to the destination");
    }
    // Must precede the transform, whose output pixel format comes from m_output.
    m_output = outputLayout(cmsGetColorSpace(destination.get()), m_input, tiff);
    // Without cmsFLAGS_COPY_ALPHA, lcms2 leaves the output's alpha bytes unwritten.
    const cmsUInt32Number flags = cmsFLAGS_BLACKPOINTCOMPENSATION | cmsFLAGS_NOCACHE |
                                  (m_input == ImageFile::Layout::Rgba ? cmsFLAGS_COPY_ALPHA : 0);
    // The plug-in runs inside this call. For RGB to CMYK, for example, it samples 33 x 33 x 33 =
    // 35,937 nodes on the workers.
    m_transform.reset(cmsCreateTransformTHR(context, source.get(), ImageFile::lcmsPixelFormatOf(m_input),
                                            destination.get(), ImageFile::lcmsPixelFormatOf(m_output),
                                            INTENT_RELATIVE_COLORIMETRIC, flags));
    // The workers belong to the caller, while m_job lives on with its table.
    m_job.workers = nullptr;
    if (!m_transform) {
        core::fail(PR_ERROR_CREATING_TRANSFORM, "no transform from the image's profile to the destination");
    }
}

ImageConversion::~ImageConversion() = default;

const ByteTable* ImageConversion::byteTable() const
{
    const ByteTable* table = m_job.table.get();
    // An Rgba image has 4 samples a pixel but its colour table has 3 inputs, so it takes the lcms2
    // route, which handles the alpha.
    return table && table->inputs() == ImageFile::samplesOf(m_input) &&
                   table->outputs() == ImageFile::samplesOf(m_output)
               ? table
               : nullptr;
}

void ImageConversion::apply(const ParallelRows& workers, const char* in, char* out, int width, int rows,
                            ByteTable::Kernel kernel) const
{
    const qint64 inRow = qint64(width) * ImageFile::samplesOf(m_input);
    const qint64 outRow = qint64(width) * ImageFile::samplesOf(m_output);
    if (const ByteTable* table = byteTable()) {
        workers.run(rows, [&](int first, int count) {
            // Rows are packed without padding, so a slice is one run of width * count pixels. At
            // width 1000, RGB to CMYK, a slice from row 10 starts at byte 30,000 of the input and
            // 40,000 of the output.
            table->apply(reinterpret_cast<const std::uint8_t*>(in + first * inRow),
                         reinterpret_cast<std::uint8_t*>(out + first * outRow), std::size_t(width) * count,
                         kernel);
        });
        return;
    }
    workers.run(rows, [&](int first, int count) {
        // Row strides are in bytes; the two zeros are plane strides, which matter only for planar
        // formats.
        cmsDoTransformLineStride(m_transform.get(), in + first * inRow, out + first * outRow,
                                 cmsUInt32Number(width), cmsUInt32Number(count), cmsUInt32Number(inRow),
                                 cmsUInt32Number(outRow), 0, 0);
    });
}

} // namespace quarzel::icc
