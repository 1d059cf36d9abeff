/*
 * Turns a TIFF image into PostScript page text. Opening a path or a block of memory ends in
 * attach, which checks the format, allocates a one-row buffer and reads row 0. writePage then
 * writes the preamble, the image's sizes and the word BeginImage, and asks rowPointer for each row
 * to print it as hexadecimal digits. rowPointer relies on readUnit, which remembers the strip or
 * row now in the shared buffer and decodes only when another is wanted. A pointer into that buffer
 * is therefore good only until the next row is read or the image is closed.
 */
#include "printer/printing/CTiffImage.h"

#include <QByteArray>

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// The invariant preamble: the two forms differ only in how the image is placed in the printable area.
const char* const preambleHead =
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%\n"
    "% Start of invariant data preamble. The following code is identical\n"
    "%  regardless of image size.\n"
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%\n"
    "\n"
    "\n"
    "userdict begin\n"
    "\n"
    "100 dict begin\n"
    "\n"
    "% Define command to render the image.\n"
    "\n"
    "/BeginImage {\n"
    "\n"
    "  % Get graphic system into known state\n"
    "\n"
    "  save /TheImageState exch def\n"
    "  initgraphics\n"
    "\n"
    "  % Get page image area\n"
    "\n"
    "  newpath clippath pathbbox\n"
    "  /URy exch def\n"
    "  /URx exch def\n"
    "  /LLy exch def\n"
    "  /LLx exch def\n"
    "\n"
    "  % Set the color space to CMYK data\n"
    "\n"
    "  /DeviceCMYK setcolorspace\n"
    "\n"
    "  % Create string to buffer image raster.\n"
    "\n"
    "  /ImageString ImagePixelWidth 4 mul string def\n"
    "\n"
    "  % Center the image in the printable area of the page.\n"
    "\n"
    "  LLx LLy translate\n";

// The origin is already at the lower left corner of the printable area, and half of the space left
// over is added on each axis. In an area of 595 by 842 points, an image of 7 by 10 inches (504 by
// 720 points) moves by 45.5 and 61.
const char* const uprightPlacement = "  URx LLx sub ImageWidth  72 mul sub 2 div\n"
                                     "  URy LLy sub ImageHeight 72 mul sub 2 div\n"
                                     "  translate\n";

// Turned a quarter: the image's width runs up the page.
const char* const rotatedPlacement = "  URx LLx sub ImageHeight 72 mul sub 2 div\n"
                                     "  URy LLy sub ImageWidth 72 mul sub 2 div\n"
                                     "  translate\n"
                                     "  ImageHeight 72 mul 0 translate\n"
                                     "  90 rotate\n";

// The image is painted in a unit square, so the scale gives it its size in points; the negative
// height in ImageMatrix puts the first row at the top. Names such as ImageWidth are looked up when
// BeginImage runs, so they may be defined after this text. readhexstring skips white space, which
// lets the data be broken into lines.
const char* const preambleTail =
    "\n"
    "  % Scale the image to the desired size.\n"
    "\n"
    "  ImageWidth 72 mul ImageHeight 72 mul scale\n"
    "\n"
    "  % Build the image dictionary and render the image\n"
    "\n"
    "  <<\n"
    "     /ImageType 1\n"
    "     /Width  ImagePixelWidth\n"
    "     /Height ImagePixelHeight\n"
    "     /ImageMatrix  [ImagePixelWidth 0 0 ImagePixelHeight neg 0 ImagePixelHeight]\n"
    "     /MultipleDataSources false\n"
    "     /DataSource {currentfile ImageString readhexstring pop}\n"
    "     /BitsPerComponent 8\n"
    "     /Decode [0 1 0 1 0 1 0 1]\n"
    "     /Interpolate false\n"
    "  >> image\n"
    "\n"
    "  % Put graphic system back into original state.\n"
    "\n"
    "  TheImageState restore\n"
    "} def\n"
    "\n"
    "\n"
    "currentdict end /TheImageDict exch def\n"
    "\n"
    "% End of userdict\n"
    "\n"
    "end % userdict\n"
    "\n"
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%\n"
    "% End of invariant data section.\n"
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%\n"
    "\n"
    "userdict /TheImageDict get begin    % Get into correct context\n";

// The "end" here closes the "begin" on the last line of the preamble; the two must stay paired or
// the dictionary stack is left unbalanced.
const char* const trailerText =
    "% Print the page.\n\n% Restore original environment.\n\nend % TheImageDict\n";

constexpr double inchesPerCentimetre = 0.3937007;
constexpr int pixelsPerLine = 20;

// TIFF bytes in memory, read through the library's client interface.
struct MemoryFile
{
    const unsigned char* data;
    toff_t size;
    // Stays between 0 and size: memorySeek clamps it and memoryRead advances it by no more than
    // what is left.
    toff_t position;
};

// A read past the end is shortened, and a negative count reads nothing: with size 100 and position
// 90, a request for 64 bytes gives 10, and the next one gives 0. The subtraction is unsigned and
// relies on position never exceeding size.
tsize_t memoryRead(thandle_t handle, tdata_t buffer, tsize_t count)
{
    auto* file = static_cast<MemoryFile*>(handle);
    const toff_t available = file->size - file->position;
    const toff_t n = std::min<toff_t>(available, toff_t(std::max<tsize_t>(count, 0)));
    std::memcpy(buffer, file->data + file->position, size_t(n));
    file->position += n;
    return tsize_t(n);
}

// The bytes are the caller's and are never changed: nothing is written.
tsize_t memoryWrite(thandle_t, tdata_t, tsize_t)
{
    return 0;
}

toff_t memorySeek(thandle_t handle, toff_t offset, int whence)
{
    auto* file = static_cast<MemoryFile*>(handle);
    // The offset arrives unsigned; as a signed number, a step backwards becomes negative again and
    // can be added to the position or size.
    qint64 position = qint64(offset);
    if (whence == SEEK_CUR)
        position = qint64(file->position) + qint64(offset);
    else if (whence == SEEK_END)
        position = qint64(file->size) + qint64(offset);
    // With size 100 and position 40, a relative step of 80 gives 120 and is held at 100.
    file->position = toff_t(std::clamp<qint64>(position, 0, qint64(file->size)));
    return file->position;
}

// libtiff calls this when the handle is closed. It frees the small record allocated by openMemory,
// not the image bytes it points to.
int memoryClose(thandle_t handle)
{
    delete static_cast<MemoryFile*>(handle);
    return 0;
}

toff_t memorySize(thandle_t handle)
{
    return static_cast<MemoryFile*>(handle)->size;
}

// Zero tells libtiff that no mapping is available, so it fetches the data through memoryRead.
int memoryMap(thandle_t, tdata_t*, toff_t*)
{
    return 0;
}

void memoryUnmap(thandle_t, tdata_t, toff_t) {}

// The two hexadecimal digits of every byte value.
struct HexTable
{
    char digits[256][2];
    HexTable()
    {
        static const char hex[] = "0123456789ABCDEF";
        for (int value = 0; value < 256; ++value) {
            // The upper four bits give the first digit, the lower four the second: 0xAB becomes
            // 'A' and 'B'.
            digits[value][0] = hex[value >> 4];
            digits[value][1] = hex[value & 15];
        }
    }
};

// A short write, as on a full disk, counts as failure.
bool writeText(FILE* out, const char* text)
{
    const size_t length = std::strlen(text);
    return std::fwrite(text, 1, length, out) == length;
}

// A PostScript number, whatever the process's locale: printf would write a
// German system's decimal comma, which PostScript cannot read.
bool writeParameter(FILE* out, const char* name, double value, int decimals)
{
    // With 0 decimals the value is cut to an integer. A width of 2480 gives "/ImagePixelWidth
    // 2480     def"; a size in inches is written with the number of decimals asked for.
    const QByteArray number = "  " + (decimals == 0 ? QByteArray::number(int(value))
                                                    : QByteArray::number(value, 'f', decimals));
    return writeText(out, name) && writeText(out, number.constData()) && writeText(out, "     def\n");
}

} // namespace

// Packs four characters into one number, the first in the highest byte: "CMYK" gives 0x434D594B.
// The step through quint8 keeps a character above 127 from spreading its sign over the other
// bytes.
quint32 CTiffImage::signature(const char code[5])
{
    return (quint32(quint8(code[0])) << 24) | (quint32(quint8(code[1])) << 16) |
           (quint32(quint8(code[2])) << 8) | quint32(quint8(code[3]));
}

// The status of open is not passed on here; a caller that needs it constructs without a path and
// calls open itself.
CTiffImage::CTiffImage(const char* path)
{
    if (path)
        open(path);
}

CTiffImage::~CTiffImage()
{
    close();
}

void CTiffImage::setProgressCallback(ProgressCallback callback, void* value)
{
    m_progress = callback;
    m_progressValue = value;
}

// Without a callback the work goes on; false from the callback makes writePage stop.
bool CTiffImage::reportProgress(int percent)
{
    return !m_progress || m_progress(m_progressValue, percent);
}

int CTiffImage::open(const char* path)
{
    close();
    if (!path)
        return Success;
    // Read, not mapped: a mapped page would count its whole file against the memory of one conversion.
    TIFF* tiff = TIFFOpen(path, "rum");
    if (!tiff)
        return CannotOpen;
    return attach(tiff, true);
}

// The size is checked while still signed, since toff_t is unsigned. Once the image is open, the
// MemoryFile belongs to the libtiff handle and goes with it through memoryClose.
int CTiffImage::openMemory(const void* bytes, qint64 size)
{
    close();
    if (!bytes || size < 0)
        return CannotOpen;
    auto* file = new (std::nothrow) MemoryFile{static_cast<const unsigned char*>(bytes), toff_t(size), 0};
    if (!file)
        return CannotOpen;
    TIFF* tiff = TIFFClientOpen("Memory", "ru", file, memoryRead, memoryWrite, memorySeek, memoryClose,
                                memorySize, memoryMap, memoryUnmap);
    if (!tiff)
        return CannotOpen;
    return attach(tiff, true);
}

// Forgets the image area and what the buffer holds. The byte counts belong to the libtiff handle,
// so the pointer is dropped and not freed. The LZW permission and the progress callback outlive a
// close.
void CTiffImage::resetReadingState()
{
    m_firstRow = m_firstColumn = m_endRow = m_endColumn = 0;
    m_tiled = m_stripMode = m_scanlineMode = false;
    m_colorSpace = 0;
    m_width = m_height = 0;
    m_stripByteCounts = nullptr;
    m_currentStrip = -1;
    m_firstRowOfStrip = 0;
    m_currentScanline = -1;
}

// Can be called repeatedly, as the pointers are cleared. A handle attached without ownership is
// left open for its owner.
void CTiffImage::close()
{
    if (m_tiff && m_ownsHandle)
        TIFFClose(m_tiff);
    m_tiff = nullptr;
    m_ownsHandle = false;
    delete[] m_rowBuffer;
    m_rowBuffer = nullptr;
    m_rowBufferSize = 0;
    resetReadingState();
}

// Takes over a handle and prepares it for reading. The current image is closed first, so the
// handle passed in must not be one this object already owns. Refusals go through refuse, which
// closes again and, with ownership, closes the handle too; a failure to get the byte counts or to
// read row 0 returns with the handle still attached.
int CTiffImage::attach(TIFF* handle, bool owned)
{
    close();
    m_tiff = handle;
    m_ownsHandle = owned;
    if (!handle)
        return NoImage;
    auto refuse = [this](int status) {
        close();
        return status;
    };
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(handle, TIFFTAG_COMPRESSION, &compression);
    // LZW is accepted only if setAllowLzw was called before opening.
    if (compression != COMPRESSION_NONE && !(compression == COMPRESSION_LZW && m_allowLzw))
        return refuse(Unsupported);

    // TIFFGetField leaves its variable untouched when a tag is absent, so these starting values
    // stand in for missing tags.
    uint32_t width = 0, height = 0;
    uint16_t bits = 1, photometric = 0, samples = 1;
    float xResolution = 0, yResolution = 0;
    TIFFGetField(handle, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(handle, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(handle, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(handle, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(handle, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(handle, TIFFTAG_XRESOLUTION, &xResolution);
    TIFFGetField(handle, TIFFTAG_YRESOLUTION, &yResolution);
    // Zero needs its own test because 0 % 8 is also 0. A file without the tag gets the TIFF
    // default of 1 bit and is refused here.
    if (bits == 0 || bits % 8 != 0)
        return refuse(BitsNotByteMultiple);
    m_bytesPerSample = bits / 8;
    m_samplesPerPixel = samples;
    m_xResolution = xResolution;
    m_yResolution = yResolution;

    // Rows and columns are counted in 32 bits; an image whose rows or hexadecimal rows would not
    // fit is refused rather than wrapped.
    constexpr qint64 limit = std::numeric_limits<qint32>::max();
    const qint64 rowBytes = qint64(width) * samples * m_bytesPerSample;
    // Two digits per byte, two characters for a line break after 20 pixels (width / 10) and 22
    // spare. For 2480 pixels of four 8-bit samples: 19840 + 248 + 22 = 20110, the size writePage
    // gives its line.
    if (qint64(width) > limit || qint64(height) > limit || rowBytes * 2 + width / 10 + 22 > limit)
        return refuse(OutOfRange);
    m_width = width;
    m_height = height;
    m_firstRow = 0;
    m_firstColumn = 0;
    // The ends are exclusive: rows run from 0 to height - 1, and columns likewise.
    m_endRow = qint32(height);
    m_endColumn = qint32(width);

    switch (photometric) {
    case PHOTOMETRIC_RGB:
        m_colorSpace = signature("RGB ");
        break;
    case PHOTOMETRIC_SEPARATED: {
        static const char* const names[] = {"CMYK", "5CLR", "6CLR", "7CLR", "8CLR"};
        // The check keeps the index within the five names: 4 samples pick "CMYK", 6 pick "6CLR".
        if (samples < 4 || samples > 8)
            return refuse(UnsupportedColorSpace);
        m_colorSpace = signature(names[samples - 4]);
        break;
    }
    case PHOTOMETRIC_CIELAB:
        m_colorSpace = signature("Lab ");
        break;
    // Other photometric values are accepted, with the colour space left at 0.
    default:
        break;
    }

    uint16_t orientation = ORIENTATION_TOPLEFT;
    // Rows are painted in file order from the top, so an image stored from the right or from the
    // bottom in these ways would come out mirrored or turned. A missing tag passes.
    if (TIFFGetField(handle, TIFFTAG_ORIENTATION, &orientation) &&
        (orientation == ORIENTATION_TOPRIGHT || orientation == ORIENTATION_BOTRIGHT ||
         orientation == ORIENTATION_BOTLEFT))
        return refuse(Unsupported);

    uint16_t resolutionUnit = RESUNIT_INCH, planar = PLANARCONFIG_CONTIG;
    TIFFGetFieldDefaulted(handle, TIFFTAG_RESOLUTIONUNIT, &resolutionUnit);
    TIFFGetFieldDefaulted(handle, TIFFTAG_PLANARCONFIG, &planar);
    m_resolutionUnit = resolutionUnit;
    m_planarConfig = planar;
    m_bytesPerPixel = quint32(samples) * m_bytesPerSample;

    if (TIFFIsTiled(handle)) {
        m_tiled = true;
        return refuse(Unsupported);
    }

    m_stripCount = TIFFNumberOfStrips(handle);
    m_scanlineSize = qint64(TIFFScanlineSize(handle));
    m_rowBufferSize = m_scanlineSize + 1;
    m_rowBuffer = new (std::nothrow) unsigned char[size_t(m_rowBufferSize)]();
    if (!m_rowBuffer)
        return refuse(NoImage);

    m_scanlineMode = true;
    // For LZW the strip byte counts are compressed sizes, which cannot serve as the decoded length
    // readUnit asks for, so such files are read row by row.
    m_stripMode = compression != COMPRESSION_LZW;

    uint64_t* byteCounts = nullptr;
    if (!TIFFGetField(handle, TIFFTAG_STRIPBYTECOUNTS, &byteCounts) || !byteCounts)
        return ReadFailed;
    // The array is libtiff's own and stays valid only while the handle is open.
    m_stripByteCounts = byteCounts;
    uint32_t rowsPerStrip = 0;
    TIFFGetFieldDefaulted(handle, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    m_rowsPerStrip = rowsPerStrip;
    // A strip is read whole into the buffer of one row, and its rows are found in it: a strip of more
    // rows than fit (its bytes short of its rows) would be read past the buffer's end.
    if (m_stripCount == 0 || m_rowsPerStrip == 0 ||
        std::min<qint64>(m_rowsPerStrip, m_height) * m_scanlineSize >= m_rowBufferSize)
        m_stripMode = false;
    // readUnit passes these counts to libtiff as the room in the buffer, so one that does not fit
    // switches to reading by rows. With rows of 9920 bytes the buffer has 9921: a strip of 9920
    // bytes fits, one of two rows does not.
    for (quint32 strip = 0; m_stripMode && strip < m_stripCount; ++strip)
        if (qint64(m_stripByteCounts[strip]) >= m_rowBufferSize)
            m_stripMode = false;

    // An empty image has no row to try. Otherwise row 0 is read now, so that unreadable data shows
    // at opening; it stays in the buffer for the first rowPointer.
    if (m_height == 0)
        return Success;
    return readUnit(0);
}

// Brings the strip or row that holds the given row into the buffer, or does nothing if it is there
// already. The caller checks the row against the image's range.
int CTiffImage::readUnit(qint32 row)
{
    if (!m_tiff || !m_rowBuffer)
        return NoImage;
    if (m_stripMode) {
        const qint64 strip = row / qint64(m_rowsPerStrip);
        if (strip >= qint64(m_stripCount))
            return OutOfRange;
        if (strip == m_currentStrip)
            return Success;
        // Cleared before the read: a failed read may have overwritten part of the buffer, and the
        // old strip must not be taken for present.
        m_currentStrip = -1;
        if (TIFFReadEncodedStrip(m_tiff, uint32_t(strip), m_rowBuffer, tmsize_t(m_stripByteCounts[strip])) <
            0)
            return ReadFailed;
        m_currentStrip = strip;
        m_firstRowOfStrip = strip * m_rowsPerStrip;
        return Success;
    }
    if (m_scanlineMode) {
        if (row == m_currentScanline)
            return Success;
        m_currentScanline = -1;
        // Separate planes land one after the other in the same buffer: the chart pages are contiguous.
        const int planes = m_planarConfig == PLANARCONFIG_SEPARATE ? m_samplesPerPixel : 1;
        for (int plane = 0; plane < planes; ++plane)
            if (TIFFReadScanline(m_tiff, m_rowBuffer, uint32_t(row), uint16_t(plane)) < 0)
                return ReadFailed;
        m_currentScanline = row;
        return Success;
    }
    return NoReadingMode;
}

// In strip mode the row is found by its distance from the strip's first row; in row mode the
// buffer starts with it.
const unsigned char* CTiffImage::rowPointer(qint32 row)
{
    if (!m_tiff || m_tiled || row < m_firstRow || row >= m_endRow)
        return nullptr;
    if (readUnit(row) != Success)
        return nullptr;
    if (m_stripMode)
        return m_rowBuffer + (row - m_firstRowOfStrip) * m_scanlineSize;
    return m_rowBuffer;
}

// 1000 pixels at 100 per centimetre are 10 cm, or 3.937007 inches. Any unit other than inch or
// centimetre counts as 72 pixels per inch. The division needs a resolution above zero, which
// writePage checks beforehand.
double CTiffImage::widthInches() const
{
    if (m_resolutionUnit == RESUNIT_INCH)
        return m_width / double(m_xResolution);
    if (m_resolutionUnit == RESUNIT_CENTIMETER)
        return m_width / double(m_xResolution) * inchesPerCentimetre;
    return m_width / 72.0;
}

double CTiffImage::heightInches() const
{
    if (m_resolutionUnit == RESUNIT_INCH)
        return m_height / double(m_yResolution);
    if (m_resolutionUnit == RESUNIT_CENTIMETER)
        return m_height / double(m_yResolution) * inchesPerCentimetre;
    return m_height / 72.0;
}

// Joined once, on the first call; the pointer stays valid afterwards and must not be freed.
const char* CTiffImage::uprightPreamble()
{
    static const std::string text = std::string(preambleHead) + uprightPlacement + preambleTail;
    return text.c_str();
}

// Turning by 90 degrees swings the image to the left of the origin, so this placement first moves
// the origin right by the image's height.
const char* CTiffImage::rotatedPreamble()
{
    static const std::string text = std::string(preambleHead) + rotatedPlacement + preambleTail;
    return text.c_str();
}

int CTiffImage::writePostScript(double, double, FILE* out, void*, bool preamble)
{
    return writePage(uprightPreamble(), out, preamble);
}

int CTiffImage::writePostScriptRotated(double, double, FILE* out, void*, bool preamble)
{
    return writePage(rotatedPreamble(), out, preamble);
}

// Without the preamble, the output must already have defined TheImageDict and begun it, since the
// sizes are defined in the current dictionary and the trailer ends it. On failure, what has been
// written so far stays in the file.
int CTiffImage::writePage(const char* preambleText, FILE* out, bool preamble)
{
    if (!out || !m_tiff)
        return NoImage;
    if (m_tiled)
        return TiledNotAvailable;
    const bool needsResolution = m_resolutionUnit == RESUNIT_INCH || m_resolutionUnit == RESUNIT_CENTIMETER;
    if (needsResolution && (m_xResolution <= 0 || m_yResolution <= 0))
        return NoImage;
    static const HexTable hex;
    if (!writeText(out, "\n\n") || (preamble && !writeText(out, preambleText)))
        return NoImage;
    // The sizes must come before BeginImage, which uses them at once and then reads the samples
    // from the text that follows it.
    if (!writeParameter(out, "/ImagePixelWidth", m_width, 0) ||
        !writeParameter(out, "/ImagePixelHeight", m_height, 0) ||
        !writeParameter(out, "/ImageWidth ", widthInches(), 5) ||
        !writeParameter(out, "/ImageHeight ", heightInches(), 5) ||
        !writeText(out, "BeginImage\n\n"))
        return NoImage;

    const qint64 columns = m_endColumn - m_firstColumn;
    std::vector<char> line(
        size_t(qint64(m_samplesPerPixel) * columns * 2 + (columns / pixelsPerLine) * 2 + 22));
    // A sample of several bytes is read in the machine's order; its most significant byte is the one printed.
    const int highByte =
        m_bytesPerSample > 1 ? (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? m_bytesPerSample - 1 : 0) : 0;
    // Counts on across rows, so a row can have one break more than columns / 20. At 25 columns the
    // fourth row breaks after pixels 80 and 100, where 25 / 20 allows for one; the 22 spare
    // characters take the other.
    qint64 pixelCount = 0;
    for (qint32 row = m_firstRow; row < m_endRow; ++row) {
        const unsigned char* samples = rowPointer(row);
        if (!samples)
            return ReadFailed;
        char* cursor = line.data();
        for (qint64 column = m_firstColumn; column < m_endColumn; ++column) {
            const unsigned char* pixel = samples + column * m_bytesPerPixel;
            for (int sample = 0; sample < m_samplesPerPixel; ++sample) {
                // One byte is printed per sample whatever its depth: a 16-bit 0xAB12 becomes "AB".
                const char* digits = hex.digits[pixel[sample * m_bytesPerSample + highByte]];
                *cursor++ = digits[0];
                *cursor++ = digits[1];
            }
            if (++pixelCount % pixelsPerLine == 0) {
                *cursor++ = '\n';
                *cursor++ = ' ';
            }
        }
        const size_t length = size_t(cursor - line.data());
        if (std::fwrite(line.data(), 1, length, out) != length)
            return NoImage;
        // Multiplied in 64 bits, as the row number times 100 can exceed 32. The last row reports
        // 100. A stop by the callback returns the same status as a failed write.
        if (!reportProgress(int(qint64(row + 1) * 100 / m_endRow)))
            return NoImage;
    }
    if (!writeText(out, "\n\n") || !writeText(out, trailerText))
        return NoImage;
    return Success;
}
