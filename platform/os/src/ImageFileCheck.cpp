#include "os/ImageFileCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>

namespace os {

namespace {

struct Signature
{
    QByteArray head;
    ImageFileCheck::Format format;
};

// Classic and big TIFF in both byte orders, PNG, JPEG's start of image and BMP's file header.
const std::array<Signature, 7>& signatures()
{
    using Format = ImageFileCheck::Format;
    static const std::array<Signature, 7> known = {{
        {QByteArray("II*\0", 4), Format::Tiff},
        {QByteArray("MM\0*", 4), Format::Tiff},
        {QByteArray("II+\0", 4), Format::Tiff},
        {QByteArray("MM\0+", 4), Format::Tiff},
        {QByteArray("\x89PNG\r\n\x1a\n", 8), Format::Png},
        {QByteArray("\xff\xd8\xff", 3), Format::Jpeg},
        {QByteArray("BM", 2), Format::Bmp},
    }};
    return known;
}

constexpr qint64 kLongestSignature = 8;

// The most a byte of compressed data gives back: deflate 1032 bytes (zlib's own bound), an LZW code
// of at least 9 bits one string of at most 4096 bytes, a PackBits run of two bytes 128.
constexpr double kDeflateExpansion = 1032;
constexpr double kLzwExpansion = 4096;
constexpr double kPackBitsExpansion = 128;
// A Huffman-coded JPEG spends at least one bit on each 8 x 8 block of each component, and a
// component sampled at the coarsest (1 in 4 either way) has a block for every 1024 pixels.
constexpr double kJpegPixelsPerByte = 8 * 1024;

QByteArray bytesAt(QFile& file, quint64 at, quint64 count)
{
    if (at > quint64(file.size()) || !file.seek(qint64(at)))
        return {};
    return file.read(qint64(std::min<quint64>(count, quint64(file.size()) - at)));
}

quint64 number(const QByteArray& bytes, int at, int size, bool little)
{
    quint64 value = 0;
    for (int i = 0; i < size; ++i) {
        const int index = little ? at + size - 1 - i : at + i;
        value = value << 8 | quint8(bytes.at(index));
    }
    return value;
}

// One field of a TIFF directory: its type, how many values and where in the file they begin.
struct TiffField
{
    quint16 type = 0;
    quint64 count = 0;
    quint64 at = 0;
};

int tiffTypeSize(quint16 type)
{
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
        return 1;
    case 3:
    case 8:
        return 2;
    case 4:
    case 9:
    case 11:
    case 13:
        return 4;
    default:
        return 8;
    }
}

} // namespace

// What a file's first page declares and what its data can give back.
struct ImageFileCheck::Extent
{
    double width = 0;
    double height = 0;
    // The least the decoded pixels take, in bytes of whatever capacity counts.
    double needed = 0;
    // Bytes of data the file holds for the page, and how far each may expand; 0 where the
    // format does not let a reader tell.
    double data = 0;
    double expansion = 0;
};

ImageFileCheck::ImageFileCheck(const QString& path, qint64 maximumPixels)
    : m_path(path), m_maximumPixels(maximumPixels)
{
    inspect();
}

ImageFileCheck::Format ImageFileCheck::formatOf(const QByteArray& head)
{
    for (const Signature& signature : signatures())
        if (head.startsWith(signature.head))
            return signature.format;
    return Format::Unknown;
}

void ImageFileCheck::inspect()
{
    QFile file(m_path);
    if (!QFileInfo(m_path).isFile()) {
        m_failure = Failure::Missing;
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_failure = Failure::Unopened;
        m_openError = file.errorString();
        return;
    }
    m_fileBytes = file.size();
    m_format = formatOf(file.read(kLongestSignature));
    Extent extent;
    bool read = false;
    switch (m_format) {
    case Format::Tiff:
        read = readTiff(file, extent);
        break;
    case Format::Png:
        read = readPng(file, extent);
        break;
    case Format::Jpeg:
        read = readJpeg(file, extent);
        break;
    case Format::Bmp:
        read = readBmp(file, extent);
        break;
    case Format::Unknown:
        m_failure = Failure::Format;
        return;
    }
    if (!read || extent.width < 1 || extent.height < 1) {
        m_failure = Failure::NoSize;
        return;
    }
    judge(extent);
}

void ImageFileCheck::judge(const Extent& extent)
{
    m_size = QSize(int(std::min(extent.width, 2147483647.0)), int(std::min(extent.height, 2147483647.0)));
    m_dataBytes = extent.data;
    if (extent.width * extent.height > double(m_maximumPixels))
        m_failure = Failure::TooLarge;
    else if (extent.expansion > 0 && extent.needed > extent.data * extent.expansion)
        m_failure = Failure::DataShort;
}

bool ImageFileCheck::readTiff(QFile& file, Extent& extent)
{
    const QByteArray head = bytesAt(file, 0, 16);
    if (head.size() < 8)
        return false;
    const bool little = head.at(0) == 'I';
    const bool big = number(head, 2, 2, little) == 43;
    if (big && head.size() < 16)
        return false;
    const int countSize = big ? 8 : 2;
    const int entrySize = big ? 20 : 12;
    const int inlineSize = big ? 8 : 4;
    const quint64 directory = big ? number(head, 8, 8, little) : number(head, 4, 4, little);
    const QByteArray countBytes = bytesAt(file, directory, quint64(countSize));
    if (countBytes.size() < countSize)
        return false;
    const quint64 entries = number(countBytes, 0, countSize, little);
    if (entries == 0 || entries > quint64(m_fileBytes) / quint64(entrySize))
        return false;
    const QByteArray table = bytesAt(file, directory + quint64(countSize), entries * quint64(entrySize));
    if (quint64(table.size()) < entries * quint64(entrySize))
        return false;
    TiffField width;
    TiffField length;
    TiffField bitsField;
    TiffField compressionField;
    TiffField photometricField;
    TiffField samplesField;
    TiffField offsets;
    TiffField counts;
    for (quint64 i = 0; i < entries; ++i) {
        const int at = int(i) * entrySize;
        TiffField field;
        const quint16 tag = quint16(number(table, at, 2, little));
        field.type = quint16(number(table, at + 2, 2, little));
        field.count = number(table, at + 4, big ? 8 : 4, little);
        const int valueAt = at + (big ? 12 : 8);
        const bool inlined = field.count * quint64(tiffTypeSize(field.type)) <= quint64(inlineSize);
        field.at = inlined ? directory + quint64(countSize) + quint64(valueAt)
                           : number(table, valueAt, inlineSize, little);
        // Strips and tiles alike: a file has one or the other.
        TiffField* kept = tag == 256                 ? &width
                          : tag == 257               ? &length
                          : tag == 258               ? &bitsField
                          : tag == 259               ? &compressionField
                          : tag == 262               ? &photometricField
                          : tag == 277               ? &samplesField
                          : tag == 273 || tag == 324 ? &offsets
                          : tag == 279 || tag == 325 ? &counts
                                                     : nullptr;
        if (kept)
            *kept = field;
    }
    const auto first = [&](const TiffField& field, quint64 fallback) {
        const int size = tiffTypeSize(field.type);
        const QByteArray value = field.count ? bytesAt(file, field.at, quint64(size)) : QByteArray();
        return value.size() == size ? number(value, 0, size, little) : fallback;
    };
    extent.width = double(first(width, 0));
    extent.height = double(first(length, 0));
    const double bits = double(first(bitsField, 1));
    const quint64 compression = first(compressionField, 1);
    const quint64 photometric = first(photometricField, 0);
    const double samples = double(first(samplesField, 1));
    extent.needed = extent.height * std::floor(extent.width * bits * samples / 8);
    switch (compression) {
    case 1:
        // Subsampled YCbCr keeps fewer samples than its pixels.
        extent.expansion = photometric == 6 ? 0 : 1;
        break;
    case 5:
        extent.expansion = kLzwExpansion;
        break;
    case 8:
    case 32946:
        extent.expansion = kDeflateExpansion;
        break;
    case 32773:
        extent.expansion = kPackBitsExpansion;
        break;
    default:
        extent.expansion = 0;
        break;
    }
    // The data of the strips or tiles, each as far as the file holds it. Both lists are read a
    // block at a time, so a directory naming millions of strips costs no more than the file.
    const int offsetSize = tiffTypeSize(offsets.type);
    const int countSizeOf = tiffTypeSize(counts.type);
    const quint64 pieces = std::min(offsets.count, counts.count);
    constexpr quint64 kBlock = 8192;
    double data = 0;
    for (quint64 from = 0; extent.expansion > 0 && from < pieces && extent.needed > data * extent.expansion;
         from += kBlock) {
        const quint64 n = std::min(kBlock, pieces - from);
        const QByteArray o = bytesAt(file, offsets.at + from * quint64(offsetSize), n * quint64(offsetSize));
        const QByteArray c = bytesAt(file, counts.at + from * quint64(countSizeOf), n * quint64(countSizeOf));
        const quint64 whole =
            std::min(quint64(o.size()) / quint64(offsetSize), quint64(c.size()) / quint64(countSizeOf));
        for (quint64 k = 0; k < whole; ++k) {
            const quint64 start = number(o, int(k) * offsetSize, offsetSize, little);
            const quint64 length = number(c, int(k) * countSizeOf, countSizeOf, little);
            if (start < quint64(m_fileBytes))
                data += double(std::min(length, quint64(m_fileBytes) - start));
        }
        if (whole < n)
            break;
    }
    // Data stored as it is cannot be more than the file, however its strips overlap.
    extent.data = compression == 1 ? std::min(data, double(m_fileBytes)) : data;
    return true;
}

bool ImageFileCheck::readPng(QFile& file, Extent& extent)
{
    const QByteArray head = bytesAt(file, 0, 33);
    if (head.size() < 26 || head.mid(12, 4) != "IHDR")
        return false;
    extent.width = double(number(head, 16, 4, false));
    extent.height = double(number(head, 20, 4, false));
    const double depth = quint8(head.at(24));
    static const int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    const int colour = quint8(head.at(25));
    const double channels = colour < 7 && kChannels[colour] ? kChannels[colour] : 1;
    extent.needed = extent.height * std::floor(extent.width * channels * depth / 8);
    extent.expansion = kDeflateExpansion;
    // The image data chunks, as far as the file holds them.
    quint64 at = 8;
    while (extent.needed > extent.data * extent.expansion) {
        const QByteArray chunk = bytesAt(file, at, 8);
        if (chunk.size() < 8)
            break;
        const quint64 length = number(chunk, 0, 4, false);
        const QByteArray type = chunk.mid(4, 4);
        if (type == "IDAT")
            extent.data += double(std::min<quint64>(length, quint64(m_fileBytes) - (at + 8)));
        if (type == "IEND")
            break;
        at += 12 + length;
    }
    return true;
}

bool ImageFileCheck::readJpeg(QFile& file, Extent& extent)
{
    quint64 at = 2;
    for (;;) {
        const QByteArray marker = bytesAt(file, at, 2);
        if (marker.size() < 2 || quint8(marker.at(0)) != 0xff)
            return false;
        const int code = quint8(marker.at(1));
        if (code == 0xff) {
            ++at; // fill byte
            continue;
        }
        if (code == 0x01 || (code >= 0xd0 && code <= 0xd7)) {
            at += 2;
            continue;
        }
        // The image's data or its end before any frame header: no size declared.
        if (code == 0xd9 || code == 0xda)
            return false;
        const QByteArray segment = bytesAt(file, at + 2, 7);
        if (segment.size() < 2)
            return false;
        const bool frame = code >= 0xc0 && code <= 0xcf && code != 0xc4 && code != 0xc8 && code != 0xcc;
        if (frame) {
            if (segment.size() < 7)
                return false;
            extent.height = double(number(segment, 3, 2, false));
            extent.width = double(number(segment, 5, 2, false));
            // Arithmetic coding (frames 0xc9 to 0xcf) can spend less than a bit on a block.
            const bool huffman = code < 0xc9;
            extent.needed = extent.width * extent.height / kJpegPixelsPerByte;
            extent.data = double(m_fileBytes);
            extent.expansion = huffman ? 1 : 0;
            return true;
        }
        at += 2 + number(segment, 0, 2, false);
    }
}

bool ImageFileCheck::readBmp(QFile& file, Extent& extent)
{
    const QByteArray head = bytesAt(file, 0, 34);
    if (head.size() < 26)
        return false;
    const quint64 pixelOffset = number(head, 10, 4, true);
    const quint64 header = number(head, 14, 4, true);
    double bits = 0;
    quint64 compression = 0;
    if (header == 12) {
        extent.width = double(number(head, 18, 2, true));
        extent.height = double(number(head, 20, 2, true));
        bits = double(number(head, 24, 2, true));
    } else {
        if (head.size() < 34)
            return false;
        extent.width = double(qint32(number(head, 18, 4, true)));
        extent.height = std::abs(double(qint32(number(head, 22, 4, true))));
        bits = double(number(head, 28, 2, true));
        compression = number(head, 30, 4, true);
    }
    // Rows padded to four bytes; run-length data (1, 2) may skip any part of the image.
    extent.needed = std::floor((extent.width * bits + 31) / 32) * 4 * extent.height;
    extent.data = std::max(0.0, double(m_fileBytes) - double(pixelOffset));
    extent.expansion = compression == 0 || compression == 3 || compression == 6 ? 1 : 0;
    return true;
}

QString ImageFileCheck::refusal() const
{
    switch (m_failure) {
    case Failure::None:
        return {};
    case Failure::Missing:
        return QCoreApplication::translate("ImageFileCheck", "there is no such file");
    case Failure::Unopened:
        return QCoreApplication::translate("ImageFileCheck", "it cannot be opened (%1)").arg(m_openError);
    case Failure::Format:
        return QCoreApplication::translate("ImageFileCheck", "it is not a TIFF, PNG, JPEG or BMP image");
    case Failure::NoSize:
        return QCoreApplication::translate("ImageFileCheck", "its header is damaged or cut short");
    case Failure::TooLarge:
        return QCoreApplication::translate(
                   "ImageFileCheck",
                   "it declares %1 x %2 pixels, more than the %3 million pixels an image may have here")
            .arg(m_size.width())
            .arg(m_size.height())
            .arg(double(m_maximumPixels) / 1e6, 0, 'g', 3);
    case Failure::DataShort:
        return QCoreApplication::translate(
                   "ImageFileCheck",
                   "it declares %1 x %2 pixels, more than its %3 bytes of image data can hold")
            .arg(m_size.width())
            .arg(m_size.height())
            .arg(qint64(m_dataBytes));
    }
    return {};
}

QByteArray ImageFileCheck::qtFormat() const
{
    return coder().toLower();
}

QByteArray ImageFileCheck::coder() const
{
    switch (m_format) {
    case Format::Tiff:
        return "TIFF";
    case Format::Png:
        return "PNG";
    case Format::Jpeg:
        return "JPEG";
    case Format::Bmp:
        return "BMP";
    case Format::Unknown:
        break;
    }
    return {};
}

} // namespace os
