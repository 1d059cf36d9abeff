#pragma once

#include <QtGlobal>

#include <cstdint>
#include <cstdio>

typedef struct tiff TIFF;

// A chart page image read from a TIFF file (or TIFF bytes in memory) through libtiff, row by
// row, and written as a PostScript Level 2 page that paints its CMYK samples at the image's
// physical size, centred in the printable area. One decoded row (or strip) is held at a time,
// so neither reading nor writing grows with the image's height.
class CTiffImage
{
public:
    enum Status
    {
        Success = 0,
        ReadFailed = 1,
        TiledNotAvailable = 4,
        BitsNotByteMultiple = 5,
        CannotOpen = 14,
        NoImage = 21,
        OutOfRange = 23,
        Unsupported = 49,
        NoReadingMode = 74,
        UnsupportedColorSpace = 83
    };

    // Answers false to stop; value is the caller's own.
    using ProgressCallback = bool (*)(void* value, int percent);

    static quint32 signature(const char code[5]);

    explicit CTiffImage(const char* path = nullptr);
    virtual ~CTiffImage();
    CTiffImage(const CTiffImage&) = delete;
    CTiffImage& operator=(const CTiffImage&) = delete;

    virtual void setProgressCallback(ProgressCallback callback, void* value);

    // Opens with libtiff's mode "ru"; a null path only resets the object.
    int open(const char* path);
    // The bytes must outlive the image; they are read, never changed.
    int openMemory(const void* bytes, qint64 size);
    int attach(TIFF* handle, bool owned);
    void close();
    void setAllowLzw(bool allow) { m_allowLzw = allow; }

    quint32 colorSpace() const { return m_colorSpace; }
    quint32 width() const { return m_width; }
    quint32 height() const { return m_height; }
    float xResolution() const { return m_xResolution; }
    int bytesPerSample() const { return m_bytesPerSample; }
    int samplesPerPixel() const { return m_samplesPerPixel; }
    bool isStripMode() const { return m_stripMode; }

    // The decoded samples of a row, valid until the next call; null outside the image or
    // when the row cannot be read.
    const unsigned char* rowPointer(qint32 row);

    // Both take the printable page in inches (unused for the size: the page is painted at the
    // image's own size), the open output file, a progress object (unused) and whether the
    // invariant preamble is written.
    int writePostScript(double pageWidth, double pageHeight, FILE* out, void* progress, bool preamble);
    // The same for images wider than tall: turned a quarter to fit an upright sheet.
    int writePostScriptRotated(double pageWidth, double pageHeight, FILE* out, void* progress, bool preamble);

    // The two preamble texts, byte for byte.
    static const char* uprightPreamble();
    static const char* rotatedPreamble();

protected:
    virtual bool reportProgress(int percent);

private:
    int writePage(const char* preambleText, FILE* out, bool preamble);
    int readUnit(qint32 row);
    void resetReadingState();
    double widthInches() const;
    double heightInches() const;

    qint32 m_firstRow = 0;
    qint32 m_firstColumn = 0;
    qint32 m_endRow = 0;
    qint32 m_endColumn = 0;
    bool m_ownsHandle = false;
    bool m_tiled = false;
    bool m_allowLzw = false;
    bool m_stripMode = false;
    bool m_scanlineMode = false;
    quint32 m_colorSpace = 0;
    quint32 m_width = 0;
    quint32 m_height = 0;
    quint16 m_samplesPerPixel = 0;
    quint16 m_bytesPerSample = 0;
    quint16 m_resolutionUnit = 2;
    quint16 m_planarConfig = 1;
    quint32 m_stripCount = 0;
    qint64 m_scanlineSize = 0;
    quint32 m_bytesPerPixel = 0;
    quint32 m_rowsPerStrip = 0;
    float m_xResolution = 0;
    float m_yResolution = 0;
    const uint64_t* m_stripByteCounts = nullptr;
    qint64 m_currentStrip = -1;
    qint64 m_firstRowOfStrip = 0;
    qint64 m_currentScanline = -1;
    TIFF* m_tiff = nullptr;
    qint64 m_rowBufferSize = 0;
    unsigned char* m_rowBuffer = nullptr;
    ProgressCallback m_progress = nullptr;
    void* m_progressValue = nullptr;
};
