/*
 * Opens a TIFF, accepts it only as 8-bit contiguous grey, RGB or CMYK, and then hands its rows out
 * once, in order. The constructor settles layout, row size and strip size, and the later reads
 * rely on these. A caller can ask viewRows() first for a mapped view without a copy and, where it
 * answers null, read the same rows with readRows(). Both move the one row position in m_rows, so
 * they can take turns from band to band.
 */
#include "icc/TiffReader.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "os/ImageFileCheck.h"

#include <QFile>
#include <QFileInfo>

#include <tiffio.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace quarzel::icc {

namespace {

// A photometric counts only with its exact number of samples, so RGB with a fourth sample is
// unknown; Gray is then a filler, and `known` has to be read first.
ImageFile::Layout layoutOf(uint16_t photometric, uint16_t samples, bool* known)
{
    *known = true;
    if (photometric == PHOTOMETRIC_SEPARATED && samples == 4) {
        return ImageFile::Layout::Cmyk;
    }
    if (photometric == PHOTOMETRIC_RGB && samples == 3) {
        return ImageFile::Layout::Rgb;
    }
    if (photometric == PHOTOMETRIC_MINISBLACK && samples == 1) {
        return ImageFile::Layout::Gray;
    }
    *known = false;
    return ImageFile::Layout::Gray;
}

} // namespace

void TiffReader::Closer::operator()(TIFF* tiff) const
{
    TIFFClose(tiff);
}

TiffReader::TiffReader(const QString& path) : m_path(path)
{
    // Rows pass through a few rows' buffer, so no size is too large here; a file must still hold
    // the data its size asks for before a strip of it is read.
    const os::ImageFileCheck check(path, std::numeric_limits<qint64>::max());
    if (!check.passed()) {
        core::fail(PR_ERROR_READING_IMAGE,
                   "cannot read image " + path.toStdString() + ": " + check.refusal().toStdString());
    }
    silenceTiff();
    // Read through a buffer, not a mapping of the whole file: mapped pages
    // count as the process's memory once read, and a large image would fill
    // it. viewRows() maps a band at a time.
    m_tiff.reset(TIFFOpen(QFile::encodeName(path).constData(), "rm"));
    if (!m_tiff) {
        refuse("cannot read image");
    }
    TIFF* tiff = m_tiff.get();
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bits = 8;
    uint16_t samples = 1;
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    uint16_t planar = PLANARCONFIG_CONTIG;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    // Tested ahead of the layout check, which would refuse 16 bits with the status of an
    // unreadable image.
    if (bits == 16) {
        core::fail(PR_BAD_VALUE, "images of 16 bits per sample are not supported");
    }
    bool known = false;
    m_layout = layoutOf(photometric, samples, &known);
    if (!known || bits != 8 || planar != PLANARCONFIG_CONTIG || width == 0 || height == 0) {
        refuse("unsupported TIFF layout in");
    }
    constexpr uint32_t kMaximumSide = uint32_t(std::numeric_limits<int>::max());
    if (width > kMaximumSide || height > kMaximumSide) {
        refuse("image too large");
    }
    m_width = int(width);
    m_rows.height = int(height);
    // The row as the header describes it must be the row libtiff decodes, or
    // a strip would be read into a buffer sized for another.
    m_rowBytes = qint64(width) * samples;
    if (m_rowBytes > kMaximumRowBytes || TIFFScanlineSize64(tiff) != uint64_t(m_rowBytes)) {
        refuse("image rows too long or inconsistent in");
    }
    m_bigTiff = TIFFIsBigTIFF(tiff) != 0;
    uint16_t compression = COMPRESSION_NONE;
    uint16_t fillOrder = FILLORDER_MSB2LSB;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_FILLORDER, &fillOrder);
    m_stored = compression == COMPRESSION_NONE && fillOrder == FILLORDER_MSB2LSB;
    m_fileBytes = QFileInfo(path).size();
    uint32_t stripRows = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &stripRows);
    // The clamp keeps the divisor from being 0 and treats a huge value as one strip: a file of 100
    // rows without the tag gets libtiff's default of 4294967295 and so 100 rows per strip.
    m_rows.perStrip = TIFFIsTiled(tiff) ? 0 : int(std::clamp<uint32_t>(stripRows, 1, height));
    uint32_t iccSize = 0;
    void* icc = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &iccSize, &icc) && icc && iccSize > 0 &&
        iccSize <= uint32_t(std::numeric_limits<int>::max())) {
        // Copied, as libtiff owns the memory behind icc and frees it with the handle.
        m_iccProfile = QByteArray(static_cast<const char*>(icc), int(iccSize));
    }
}

TiffReader::~TiffReader() = default;

void TiffReader::readRows(int count, char* buffer)
{
    if (count < 0 || count > m_rows.height - m_rows.next) {
        refuse("read past the last row of");
    }
    TIFF* tiff = m_tiff.get();
    m_rows.walk(
        count, buffer, m_rowBytes,
        [&](int first, int rows, char* data) {
            const tmsize_t bytes = tmsize_t(rows * m_rowBytes);
            if (TIFFReadEncodedStrip(tiff, TIFFComputeStrip(tiff, uint32_t(first), 0), data, bytes) !=
                bytes) {
                refuse("cannot read image");
            }
        },
        [&](int row, char* data) {
            if (TIFFReadScanline(tiff, data, uint32_t(row), 0) < 0) {
                refuse("cannot read image");
            }
        });
}

// Takes only bands that begin at a strip's first row and end with a strip or with the image. With
// 100 rows in strips of 32 and the next row 32, a count of 64 ends at 96 and one of 68 at 100,
// both accepted, while 40 ends at 72 and gets null. For a tiled file, or once a row has gone by
// scanline, wholeStrip() gives 0, which also keeps the modulo by a perStrip of 0 from being
// reached.
const char* TiffReader::viewRows(int count, int slot)
{
    const int end = m_rows.next + count;
    if (!m_stored || count <= 0 || end > m_rows.height ||
        m_rows.wholeStrip(std::min(count, m_rows.perStrip)) == 0 ||
        (end != m_rows.height && end % m_rows.perStrip != 0)) {
        return nullptr;
    }
    uint64_t begin = 0;
    uint64_t stop = 0;
    if (!plainStrips(uint32_t(m_rows.next / m_rows.perStrip), uint32_t((end - 1) / m_rows.perStrip), &begin,
                     &stop)) {
        return nullptr;
    }
    static const uint64_t page = uint64_t(sysconf(_SC_PAGESIZE));
    // mmap takes only offsets that are multiples of the page size, so the mapping starts earlier:
    // with pages of 4096 and begin at 10000, from is 8192 and the caller gets the address 1808
    // bytes in.
    const uint64_t from = begin / page * page;
    const std::size_t length = std::size_t(stop - from);
    void* mapped = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, TIFFFileno(m_tiff.get()), off_t(from));
    if (mapped == MAP_FAILED) {
        return nullptr;
    }
    m_windows[std::size_t(slot)].reset(mapped, length);
    // Moved only after the mapping succeeded, so that a null answer leaves the rows to readRows().
    m_rows.next = end;
    return static_cast<const char*>(mapped) + (begin - from);
}

bool TiffReader::plainStrips(uint32_t first, uint32_t last, uint64_t* begin, uint64_t* end) const
{
    uint64_t* offsets = nullptr;
    uint64_t* counts = nullptr;
    TIFF* tiff = m_tiff.get();
    if (!TIFFGetField(tiff, TIFFTAG_STRIPOFFSETS, &offsets) ||
        !TIFFGetField(tiff, TIFFTAG_STRIPBYTECOUNTS, &counts) || !offsets || !counts ||
        last >= TIFFNumberOfStrips(tiff)) {
        return false;
    }
    uint64_t next = offsets[first];
    for (uint32_t strip = first; strip <= last; ++strip) {
        // The last strip may be short: of 100 rows in strips of 32, strip 3 holds 100 - 96 = 4.
        const int rows = std::min(m_rows.perStrip, m_rows.height - int(strip) * m_rows.perStrip);
        // A gap, or a count other than the rows' own size, would put later rows at the wrong place
        // in the view.
        if (offsets[strip] != next || counts[strip] != uint64_t(rows * m_rowBytes)) {
            return false;
        }
        next += counts[strip];
    }
    // A view past the file's end would fault where it is read.
    if (next > uint64_t(m_fileBytes)) {
        return false;
    }
    *begin = offsets[first];
    *end = next;
    return true;
}

TiffReader::Window::~Window()
{
    reset(nullptr, 0);
}

// munmap needs the start and length that mmap was given and gave, not the shifted pointer
// viewRows() returns.
void TiffReader::Window::reset(void* mapped, std::size_t bytes)
{
    if (address) {
        munmap(address, length);
    }
    address = mapped;
    length = bytes;
}

void TiffReader::refuse(const char* why) const
{
    core::fail(PR_ERROR_READING_IMAGE, std::string(why) + " " + m_path.toStdString());
}

bool isTiffFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    return os::ImageFileCheck::formatOf(file.read(8)) == os::ImageFileCheck::Format::Tiff;
}

// The handlers are global to libtiff, so this silences its other users in the process too.
void silenceTiff()
{
    TIFFSetWarningHandler(nullptr);
    TIFFSetErrorHandler(nullptr);
}

} // namespace quarzel::icc
