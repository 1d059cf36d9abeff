/*
 * Writes a synthetic TIFF through libtiff and builds the PostScript page expected for the same
 * image. In striped files the samples come from the same value function as the expected
 * hexadecimal rows, so both describe the same pixels. Tiled files hold only zeros.
 */
#include "TiffFixture.h"

#include <QFile>

#include <tiffio.h>

#include <cstring>
#include <vector>

bool TiffFixture::write(const QString& path) const
{
    TIFF* tiff = TIFFOpen(path.toUtf8().constData(), "w");
    if (!tiff)
        return false;
    // The tags go in before any pixel data, because libtiff derives the scanline and tile sizes
    // used below from them.
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(bits));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(photometric));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(compression));
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, uint16_t(orientation));
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(resolutionUnit));
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, resolution);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, resolution);
    if (photometric == PHOTOMETRIC_SEPARATED)
        TIFFSetField(tiff, TIFFTAG_INKSET, uint16_t(INKSET_CMYK));
    // 8 bits give 1 and 16 give 2. A depth below 8 gives 0, so no sample is stored and the row
    // stays zero.
    const int bytes = bits / 8;
    const auto sampleAt = [&](std::vector<unsigned char>& row, int x, int y, int s) {
        const int v = value(x, y, s);
        // Samples are interleaved by pixel: with four 16-bit samples, x = 2 and s = 1 start at
        // byte (2 * 4 + 1) * 2 = 18.
        unsigned char* at = row.data() + (size_t(x) * samples + s) * bytes;
        if (bytes == 2) {
            // Multiplying by 257 repeats the byte, so 0x12 becomes 0x1212. Odd columns add 1,
            // giving 0x1213, so the low byte differs from the high one.
            const uint16_t wide = uint16_t(v * 257 + (x % 2));
            std::memcpy(at, &wide, 2);
        } else if (bytes == 1) {
            *at = uint8_t(v);
        }
    };
    bool ok = true;
    if (tiled) {
        // TIFF requires tile sides to be multiples of 16, so this is the smallest tile.
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, uint32_t(16));
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, uint32_t(16));
        std::vector<unsigned char> tile(size_t(TIFFTileSize(tiff)), 0);
        // After a failed write, ok stays false and the remaining tiles are not written.
        for (uint32_t t = 0; t < TIFFNumberOfTiles(tiff); ++t)
            ok = ok && TIFFWriteEncodedTile(tiff, t, tile.data(), tmsize_t(tile.size())) >= 0;
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(1));
        // One buffer serves all rows, each overwriting the samples of the one before.
        std::vector<unsigned char> row(size_t(TIFFScanlineSize(tiff)) + 1, 0);
        for (int y = 0; y < height && ok; ++y) {
            for (int x = 0; x < width; ++x)
                for (int s = 0; s < samples; ++s)
                    sampleAt(row, x, y, s);
            ok = TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) >= 0;
        }
    }
    TIFFClose(tiff);
    return ok;
}

namespace {

// An unreadable file gives an empty array, which leaves the preamble out of the expected page.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(TINTORRA_FIXTURES "/printing/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The hexadecimal rows as a printer reads them: every sample's byte, a break after every 20th
// pixel of the whole image.
QByteArray expectedRows(const TiffFixture& tiff)
{
    QByteArray rows;
    int pixels = 0;
    for (int y = 0; y < tiff.height; ++y)
        for (int x = 0; x < tiff.width; ++x) {
            // Adding 256 forces three hexadecimal digits, so the last two keep a leading zero: 10
            // becomes 266, "10a", then "0A".
            for (int s = 0; s < tiff.samples; ++s)
                rows += QByteArray::number(tiff.value(x, y, s) + 256, 16).right(2).toUpper();
            // The count carries over from row to row: at a width of 15 the first break falls after
            // the fifth pixel of the second row.
            if (++pixels % 20 == 0)
                rows += "\n ";
        }
    return rows;
}

} // namespace

// Width and height are inserted as given, so the caller decides their number format, while the
// pixel counts come from the fixture.
QByteArray expectedPostScriptPage(const TiffFixture& tiff, const char* preamble, const QByteArray& width,
                                  const QByteArray& height)
{
    return "\n\n" + fixture(preamble) + "/ImagePixelWidth  " + QByteArray::number(tiff.width) + "     def\n" +
           "/ImagePixelHeight  " + QByteArray::number(tiff.height) + "     def\n" + "/ImageWidth   " + width +
           "     def\n" + "/ImageHeight   " + height + "     def\n" + "BeginImage\n\n" + expectedRows(tiff) +
           "\n\n% Print the page.\n\n% Restore original environment.\n\nend % TheImageDict\n";
}
