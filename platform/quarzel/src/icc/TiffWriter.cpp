#include "icc/TiffWriter.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/TiffReader.h"

#include <QFile>
#include <QFileInfo>

#include <tiffio.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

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
    : m_path(path), m_temporary(QFileInfo(path).absolutePath() + QStringLiteral("/.XXXXXX.tif")),
      m_height(shape.height)
{
    // libtiff writes by file name: the temporary file is made first so that
    // its unique name is taken.
    if (!m_temporary.open()) {
        refuse();
    }
    const int samples = ImageFile::samplesOf(shape.layout);
    m_rowBytes = qint64(shape.width) * samples;
    const bool big = shape.bigTiff || m_rowBytes * shape.height + iccProfile.size() > kClassicTiffBytes;
    silenceTiff();
    m_tiff.reset(TIFFOpen(QFile::encodeName(m_temporary.fileName()).constData(), big ? "w8" : "w"));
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
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(std::max(1, shape.rowsPerStrip)));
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
    if (count < 0 || count > m_height - m_nextRow) {
        refuse();
    }
    for (int i = 0; i < count; ++i, ++m_nextRow) {
        auto* line = reinterpret_cast<uint8_t*>(const_cast<char*>(buffer + i * m_rowBytes));
        if (TIFFWriteScanline(m_tiff.get(), line, uint32_t(m_nextRow), 0) < 0) {
            refuse();
        }
    }
    // The rows go to the disk while the next are made, so that the wait for
    // them all before the rename is short.
    ::sync_file_range(m_temporary.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

void TiffWriter::commit()
{
    if (m_nextRow != m_height) {
        refuse();
    }
    // TIFFClose reports no failure: the final flush is checked on its own,
    // and the data must be on the disk before the rename replaces the old file.
    const bool flushed = TIFFFlush(m_tiff.get()) == 1;
    m_tiff.reset();
    if (!flushed || ::fsync(m_temporary.handle()) != 0 ||
        std::rename(QFile::encodeName(m_temporary.fileName()).constData(),
                    QFile::encodeName(m_path).constData()) != 0) {
        refuse();
    }
    m_temporary.setAutoRemove(false);
}

void TiffWriter::refuse() const
{
    core::fail(PR_ERROR_SAVE_IMAGE, "cannot write image " + m_path.toStdString());
}

} // namespace quarzel::icc
