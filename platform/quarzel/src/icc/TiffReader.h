#pragma once

#include "icc/ImageFile.h"
#include "icc/StripRows.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

typedef struct tiff TIFF;

namespace quarzel::icc {

// A TIFF file read row by row in order, so that an image of any size passes
// through a buffer of a few rows. Only layouts the engine transforms are
// accepted: grey, RGB and CMYK, 8 bits per sample, contiguous samples.
class TiffReader
{
public:
    // No row of more than this is read: a single scanline beyond it is no
    // photograph but a damaged or hostile header.
    static constexpr qint64 kMaximumRowBytes = qint64(64) << 20;

    // Throws core::Error: 72 for a file that cannot be read or a layout that
    // is not accepted, 46 for one of 16 bits per sample.
    explicit TiffReader(const QString& path);
    ~TiffReader();

    int width() const { return m_width; }
    int height() const { return m_rows.height; }
    ImageFile::Layout layout() const { return m_layout; }
    qint64 rowBytes() const { return m_rowBytes; }
    bool isBigTiff() const { return m_bigTiff; }
    const QByteArray& iccProfile() const { return m_iccProfile; }
    // Rows of each of the file's strips (0 for a tiled file): rows asked for
    // a whole strip at a time, from a strip's first row, go from the file
    // into the buffer without a copy of libtiff's between.
    int rowsPerStrip() const { return m_rows.perStrip; }

    // Reads the next `count` rows into `buffer`, which holds count ×
    // rowBytes() bytes; throws 72 past the last row or on a damaged strip.
    void readRows(int count, char* buffer);
    // The next `count` rows where the file stores them as they are, whole
    // strips one after another within the file: a view of the file's bytes,
    // no copy made, good until the next view of the same `slot` (0 or 1) or
    // the reader's end. Null, and no row taken, where it stores them
    // otherwise; readRows() then reads them.
    const char* viewRows(int count, int slot);

private:
    [[noreturn]] void refuse(const char* why) const;
    // The file's bytes from `begin` to `end` when its strips from `first` to
    // `last` hold them one after another as they are, else false.
    bool plainStrips(uint32_t first, uint32_t last, uint64_t* begin, uint64_t* end) const;

    struct Closer
    {
        void operator()(TIFF* tiff) const;
    };
    // A part of the file mapped for a view: only the bands in use are, so
    // that the process holds no more of the file than two of them.
    struct Window
    {
        Window() = default;
        Window(const Window&) = delete;
        Window& operator=(const Window&) = delete;
        ~Window();
        void reset(void* mapped, std::size_t bytes);

        void* address = nullptr;
        std::size_t length = 0;
    };
    std::unique_ptr<TIFF, Closer> m_tiff;
    std::array<Window, 2> m_windows;
    // Stored as they are: no compression, the bits of each byte in order.
    bool m_stored = false;
    qint64 m_fileBytes = 0;
    QString m_path;
    int m_width = 0;
    StripRows m_rows;
    qint64 m_rowBytes = 0;
    ImageFile::Layout m_layout = ImageFile::Layout::Gray;
    bool m_bigTiff = false;
    QByteArray m_iccProfile;
};

// Whether the file starts with a classic or a BigTIFF signature.
bool isTiffFile(const QString& path);

// libtiff writes its own warnings to stderr; a bad file is reported through
// the status instead.
void silenceTiff();

} // namespace quarzel::icc
