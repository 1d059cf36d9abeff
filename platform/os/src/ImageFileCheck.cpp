#include "os/ImageFileCheck.h"

#include "DecoderHeaders.h"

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
    TiffDirectory directory;
    if (!readTiffDirectory(file, directory))
        return false;
    extent.width = directory.width;
    extent.height = directory.height;
    extent.needed = extent.height * std::floor(extent.width * directory.bits * directory.samples / 8);
    switch (directory.compression) {
    case 1:
        // Subsampled YCbCr keeps fewer samples than its pixels.
        extent.expansion = directory.photometric == 6 ? 0 : 1;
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
    // Data stored as it is cannot be more than the file, however its strips overlap.
    extent.data = directory.compression == 1 ? std::min(directory.data, double(m_fileBytes)) : directory.data;
    return true;
}

bool ImageFileCheck::readPng(QFile& file, Extent& extent)
{
    PngHeader header;
    if (!readPngHeader(file, header))
        return false;
    extent.width = header.width;
    extent.height = header.height;
    static const int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    const int colour = header.colourType;
    const double channels = colour < 7 && kChannels[colour] ? kChannels[colour] : 1;
    extent.needed = extent.height * std::floor(extent.width * channels * header.depth / 8);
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
    JpegFrame frame;
    if (!readJpegFrame(file, frame))
        return false;
    extent.width = frame.width;
    extent.height = frame.height;
    extent.needed = extent.width * extent.height / kJpegPixelsPerByte;
    extent.data = double(m_fileBytes);
    // Arithmetic coding can spend less than a bit on a block.
    extent.expansion = frame.arithmetic ? 0 : 1;
    return true;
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

void ImageFileCheck::compareDecoderSize(const QSize& decoded)
{
    // A decoder that reads no size at all says why when it is let decode.
    if (passed() && decoded.isValid() && decoded != m_size) {
        m_decodedSize = decoded;
        m_failure = Failure::Disagreement;
    }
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
    case Failure::Disagreement:
        return QCoreApplication::translate(
                   "ImageFileCheck",
                   "its header declares %1 x %2 pixels to one reader and %3 x %4 to another")
            .arg(m_size.width())
            .arg(m_size.height())
            .arg(m_decodedSize.width())
            .arg(m_decodedSize.height());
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
