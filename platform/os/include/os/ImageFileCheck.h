#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QFile;

namespace os {

// Every image file from outside is looked at here before anything decodes it: it must be of a
// format the suite takes (TIFF, PNG, JPEG or BMP), told by the bytes it begins with and never by
// its name; the size its header declares, as the format's decoding library reads it (libtiff,
// libjpeg, libpng), must lie within the reader's limit; and the file must
// hold enough data for that many pixels where its format lets that be told (uncompressed data
// shorter than the image, more than deflate, LZW or PackBits can expand to, fewer bits than a
// Huffman-coded JPEG spends on its blocks). Readers then decode the first page alone, through
// the decoder of the format found (CheckedImageReader for Qt's readers): a decoder left to itself
// allocates whatever a header asks for before it meets the missing data, decodes every page of a
// file of several, or picks another decoder by content that does both.
class ImageFileCheck
{
public:
    enum class Format
    {
        Unknown,
        Tiff,
        Png,
        Jpeg,
        Bmp
    };
    // The check a file failed.
    enum class Failure
    {
        None,
        Missing,
        Unopened,
        Format,
        NoSize,
        TooLarge,
        DataShort,
        Disagreement
    };

    // Looks at the file's header and its data's extent; maximumPixels is the most pixels its reader
    // holds (width times height).
    ImageFileCheck(const QString& path, qint64 maximumPixels);

    bool passed() const { return m_failure == Failure::None; }
    Failure failure() const { return m_failure; }
    // Why the file is not read, worded to follow "cannot be read: "; empty once it passed.
    QString refusal() const;
    Format format() const { return m_format; }
    // The format's reader as Qt names it ("tiff", "png", "jpeg", "bmp") and ImageMagick's coder
    // ("TIFF", "PNG", "JPEG", "BMP"); empty for a file of no format taken.
    QByteArray qtFormat() const;
    QByteArray coder() const;
    // The size of the first page as the header declares it; invalid where no header was read.
    QSize declaredSize() const { return m_size; }
    qint64 maximumPixels() const { return m_maximumPixels; }
    const QString& path() const { return m_path; }

    // The size the decoder that will read the file gives its header, read without decoding: a file
    // it reads at another size than the check did is refused, as its header says two things.
    void compareDecoderSize(const QSize& decoded);

    // The format of a file beginning with these bytes.
    static Format formatOf(const QByteArray& head);

private:
    struct Extent;
    void inspect();
    void judge(const Extent& extent);
    bool readTiff(QFile& file, Extent& extent);
    bool readPng(QFile& file, Extent& extent);
    bool readJpeg(QFile& file, Extent& extent);
    bool readBmp(QFile& file, Extent& extent);

    QString m_path;
    qint64 m_maximumPixels = 0;
    qint64 m_fileBytes = 0;
    Format m_format = Format::Unknown;
    Failure m_failure = Failure::None;
    QSize m_size;
    QSize m_decodedSize;
    QString m_openError;
    double m_dataBytes = 0;
};

} // namespace os
