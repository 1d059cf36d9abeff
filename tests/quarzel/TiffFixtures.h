#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <tiffio.h>

#include <algorithm>

// TIFF files the engine's image tests write with libtiff itself, so that what
// the engine reads is checked against an independent writer.
namespace enginetest {

// Contiguous samples row by row in strips of 16 rows (or `stripRows`),
// stored as they are (or compressed as asked), the first strip first in the
// file (or, `backwards`, last): 1 sample grey, 3 RGB, 4 CMYK; the ICC
// profile when one is given; BigTIFF when asked.
inline bool writeTiff(const QString& path, int width, int height, int samples, int bits,
                      const QByteArray& pixels, const QByteArray& icc = {}, bool big = false,
                      int stripRows = 16, uint16_t compression = COMPRESSION_NONE, bool backwards = false)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), big ? "w8" : "w");
    if (!tiff) {
        return false;
    }
    const uint16_t photometric = samples == 4   ? PHOTOMETRIC_SEPARATED
                                 : samples == 1 ? PHOTOMETRIC_MINISBLACK
                                                : PHOTOMETRIC_RGB;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(bits));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(stripRows));
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
    if (!icc.isEmpty()) {
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(icc.size()), icc.constData());
    }
    const int row = width * samples * bits / 8;
    bool ok = true;
    for (int y = 0; y < height && ok && !backwards; ++y) {
        ok = TIFFWriteScanline(tiff, const_cast<char*>(pixels.constData()) + y * row, uint32_t(y), 0) >= 0;
    }
    for (int strip = (height - 1) / stripRows; strip >= 0 && ok && backwards; --strip) {
        const int rows = std::min(stripRows, height - strip * stripRows);
        ok = TIFFWriteEncodedStrip(tiff, uint32_t(strip),
                                   const_cast<char*>(pixels.constData()) + strip * stripRows * row,
                                   tmsize_t(rows) * row) >= 0;
    }
    TIFFClose(tiff);
    return ok;
}

} // namespace enginetest
