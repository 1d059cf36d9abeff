#include "scanner/ScanImageFormat.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QSize>
#include <QtEndian>

#include <array>
#include <climits>

namespace {

struct Signature
{
    QByteArray head;
    const char* coder;
};

// Classic and big TIFF in both byte orders, PNG, JPEG's start of image and BMP's file header.
const std::array<Signature, 7>& signatures()
{
    static const std::array<Signature, 7> known = {{
        {QByteArray("II*\0", 4), "TIFF"},
        {QByteArray("MM\0*", 4), "TIFF"},
        {QByteArray("II+\0", 4), "TIFF"},
        {QByteArray("MM\0+", 4), "TIFF"},
        {QByteArray("\x89PNG\r\n\x1a\n", 8), "PNG"},
        {QByteArray("\xff\xd8\xff", 3), "JPEG"},
        {QByteArray("BM", 2), "BMP"},
    }};
    return known;
}

constexpr qint64 kLongestSignature = 8;
// Where a PNG's header chunk names itself and where its width and then its height follow.
constexpr int kPngChunkType = 12;
constexpr int kPngWidth = 16;
constexpr int kPngHeaderEnd = 24;

} // namespace

QByteArray ScanImageFormat::coderOf(const QByteArray& head)
{
    for (const Signature& signature : signatures())
        if (head.startsWith(signature.head))
            return QByteArray(signature.coder);
    return {};
}

QByteArray ScanImageFormat::coderOfFile(const QString& path, QString& refusal)
{
    QFile file(path);
    if (!file.exists()) {
        refusal = tr("there is no such file");
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        refusal = tr("it cannot be opened (%1)").arg(file.errorString());
        return {};
    }
    const QByteArray coder = coderOf(file.read(kLongestSignature));
    if (coder.isEmpty())
        refusal = tr("it is not a TIFF, PNG, JPEG or BMP image");
    return coder;
}

QByteArray ScanImageFormat::coderOfSuffix(const QString& suffix)
{
    static const QHash<QString, QByteArray> coders = {
        {QStringLiteral("tif"), "TIFF"}, {QStringLiteral("tiff"), "TIFF"}, {QStringLiteral("png"), "PNG"},
        {QStringLiteral("jpg"), "JPEG"}, {QStringLiteral("jpeg"), "JPEG"}, {QStringLiteral("bmp"), "BMP"}};
    return coders.value(suffix.toLower());
}

std::unique_ptr<QImageReader> ScanImageFormat::qtReader(const QString& path, const QByteArray& coder)
{
    // Qt names the four readers as ImageMagick names its coders, in lower case.
    auto reader = std::make_unique<QImageReader>(path, coder.toLower());
    reader->setAutoDetectImageFormat(false);
    return reader;
}

QSize ScanImageFormat::declaredSize(const QString& path, const QByteArray& coder, QImageReader& reader)
{
    if (coder != "PNG")
        return reader.size();
    // Qt's PNG reader answers no size until it has met the first pixel data; the header chunk, which
    // every PNG file begins with, declares it before.
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(kPngHeaderEnd) : QByteArray();
    if (head.size() < kPngHeaderEnd || head.mid(kPngChunkType, 4) != "IHDR")
        return {};
    const quint32 width = qFromBigEndian<quint32>(head.constData() + kPngWidth);
    const quint32 height = qFromBigEndian<quint32>(head.constData() + kPngWidth + 4);
    // PNG allows no more than 2^31 - 1 either way, and the reader refuses more itself.
    return QSize(int(qMin<quint32>(width, INT_MAX)), int(qMin<quint32>(height, INT_MAX)));
}
