#include "icc/TiffWriter.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/TiffClient.h"

#include <tiffio.h>

#include <algorithm>

namespace quarzel::icc {

namespace {

// A classic TIFF addresses 4 GiB; the pixels and the profile must fit with
// room for the directory and the strip tables.
constexpr qint64 kClassicTiffBytes = (qint64(1) << 32) - (qint64(64) << 20);

uint16_t photometricOf(ImageFile::Layout layout)
{
    switch (layout) {
    case ImageFile::Layout::Cmyk:
        return PHOTOMETRIC_SEPARATED;
    case ImageFile::Layout::Gray:
        return PHOTOMETRIC_MINISBLACK;
    default:
        return PHOTOMETRIC_RGB;
    }
}

} // namespace

void TiffWriter::Closer::operator()(TIFF* tiff) const
{
    TIFFClose(tiff);
}

TiffWriter::TiffWriter(const QString& path, const Shape& shape, const QByteArray& iccProfile)
    : m_path(path), m_file(path), m_rows{shape.height, std::max(1, shape.rowsPerStrip)}
{
    if (!m_file.open()) {
        refuse();
    }
    const int samples = ImageFile::samplesOf(shape.layout);
    m_rowBytes = qint64(shape.width) * samples;
    const bool big = shape.bigTiff || m_rowBytes * shape.height + iccProfile.size() > kClassicTiffBytes;
    m_tiff.reset(openTiffClient(m_file, path, big ? "w8m" : "wm"));
    if (!m_tiff) {
        refuse();
    }
    TIFF* tiff = m_tiff.get();
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(shape.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(shape.height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometricOf(shape.layout));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(m_rows.perStrip));
    if (shape.layout == ImageFile::Layout::Rgba) {
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
    }
    if (!iccProfile.isEmpty()) {
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(iccProfile.size()), iccProfile.constData());
    }
}

TiffWriter::~TiffWriter() = default;

void TiffWriter::writeRows(int count, const char* buffer)
{
    if (count < 0 || count > m_rows.height - m_rows.next) {
        refuse();
    }
    // The pixels are stored as they are: a strip's raw bytes are its rows.
    TIFF* tiff = m_tiff.get();
    m_rows.walk(
        count, buffer, m_rowBytes,
        [&](int first, int rows, const char* data) {
            const tmsize_t bytes = tmsize_t(rows * m_rowBytes);
            if (TIFFWriteRawStrip(tiff, uint32_t(first / m_rows.perStrip), const_cast<char*>(data), bytes) !=
                bytes) {
                refuse();
            }
        },
        [&](int row, const char* data) {
            if (TIFFWriteScanline(tiff, const_cast<char*>(data), uint32_t(row), 0) < 0) {
                refuse();
            }
        });
    // Each start walks the file's pages that wait for the disk: once every
    // few megabytes, not for every band, which for narrow bands cost more
    // than the writing.
    if (m_file.size() - m_writebackFrom >= kWritebackBytes) {
        m_file.startWriteback();
        m_writebackFrom = m_file.size();
    }
}

void TiffWriter::commit()
{
    if (m_rows.next != m_rows.height) {
        refuse();
    }
    // TIFFClose reports no failure: the final flush is checked on its own.
    const bool flushed = TIFFFlush(m_tiff.get()) == 1;
    m_tiff.reset();
    if (!flushed || !m_file.commit()) {
        refuse();
    }
}

void TiffWriter::refuse() const
{
    const QString reason = m_file.errorString();
    core::fail(PR_ERROR_SAVE_IMAGE, "cannot write image " + m_path.toStdString() +
                                        (reason.isEmpty() ? std::string() : ": " + reason.toStdString()));
}

} // namespace quarzel::icc
