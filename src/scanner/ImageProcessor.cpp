#include "scanner/ImageProcessor.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "os/ImageFileCheck.h"
#include "scanner/MagickTiffHandlers.h"
#include "scanner/ScannerLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <mutex>

#include <wand/MagickWand.h>

namespace {

constexpr double kCentimetresPerInch = 2.54;

// The library is set up once per process and torn down at its end.
void initialiseMagick()
{
    static std::once_flag once;
    std::call_once(once, [] {
        MagickWandGenesis();
        std::atexit([] { MagickWandTerminus(); });
    });
}

void logError(const QString& location, const QString& text)
{
    scannerLog()->error(location, text);
}

// The coder of the four formats a scan comes in that a file name's suffix asks for, or empty for
// any other suffix.
QByteArray coderOfSuffix(const QString& suffix)
{
    static const QHash<QString, QByteArray> coders = {
        {QStringLiteral("tif"), "TIFF"}, {QStringLiteral("tiff"), "TIFF"}, {QStringLiteral("png"), "PNG"},
        {QStringLiteral("jpg"), "JPEG"}, {QStringLiteral("jpeg"), "JPEG"}, {QStringLiteral("bmp"), "BMP"}};
    return coders.value(suffix.toLower());
}

// The size the library's coder reads from the header, read without decoding; invalid where it reads
// none, and the decode says why.
QSize pingedSize(const QByteArray& name)
{
    MagickWand* wand = NewMagickWand();
    QSize size;
    if (MagickPingImage(wand, name.constData()) != MagickFalse) {
        constexpr size_t kMost = size_t(std::numeric_limits<int>::max());
        size = QSize(int(std::min(MagickGetImageWidth(wand), kMost)),
                     int(std::min(MagickGetImageHeight(wand), kMost)));
    }
    DestroyMagickWand(wand);
    return size;
}

} // namespace

ImageProcessor::ImageProcessor(const QString& path)
{
    if (!path.isEmpty())
        openImage(path);
}

ImageProcessor::~ImageProcessor()
{
    const MagickTiffHandlers handlers;
    if (m_wand)
        DestroyMagickWand(m_wand);
}

void ImageProcessor::openImage(const QString& path)
{
    const MagickTiffHandlers handlers;
    initialiseMagick();
    if (m_wand)
        DestroyMagickWand(m_wand);
    m_pixels.clear();
    m_pixelsFailed = false;
    m_error.clear();
    m_wand = NewMagickWand();
    // Left to guess, ImageMagick tries every coder it has on a file from outside, and some of them
    // keep memory for the rest of the session when they fail: the file's own coder is named before
    // the path, and the first page after it, as a scan is its first page and the library would
    // decode every page of a file of several.
    os::ImageFileCheck check(path, kMaximumPixels);
    const QByteArray name = check.coder() + ':' + path.toUtf8() + "[0]";
    // The coder that decodes reads the header once more, alone: a header it reads at another size
    // than the check did says two things, and is refused.
    const QSize pinged = check.passed() ? pingedSize(name) : QSize();
    if (pinged.isValid())
        check.compareDecoderSize(pinged);
    const bool read = check.passed() && MagickReadImage(m_wand, name.constData()) != MagickFalse;
    if (!read) {
        m_error = check.passed() ? libraryError() : check.refusal();
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Error could not open image with name : %1").arg(path));
    }
    // The library may give up on damaged image data, or read no pixels from it, without a word.
    if (m_error.isEmpty() && !hasImage())
        m_error = QCoreApplication::translate("ImageProcessor", "its image data is damaged or cut short");
}

QString ImageProcessor::libraryError() const
{
    ExceptionType severity = UndefinedException;
    char* description = MagickGetException(m_wand, &severity);
    QString text = description ? QString::fromUtf8(description).trimmed() : QString();
    MagickRelinquishMemory(description);
    return text;
}

bool ImageProcessor::hasImage() const
{
    return width() > 0 && height() > 0;
}

int ImageProcessor::width() const
{
    return m_wand ? int(MagickGetImageWidth(m_wand)) : 0;
}

int ImageProcessor::height() const
{
    return m_wand ? int(MagickGetImageHeight(m_wand)) : 0;
}

bool ImageProcessor::loadPixels()
{
    if (!m_pixels.empty())
        return true;
    if (m_pixelsFailed || !m_wand)
        return false;
    m_pixelWidth = width();
    m_pixelHeight = height();
    // The decoded size, in 64 bits, within the scan's limit before the pixels are allocated.
    if (m_pixelWidth <= 0 || m_pixelHeight <= 0 || qint64(m_pixelWidth) * m_pixelHeight > kMaximumPixels) {
        m_pixelsFailed = true;
        return false;
    }
    m_pixels.resize(std::size_t(m_pixelWidth) * std::size_t(m_pixelHeight) * 3);
    const MagickTiffHandlers handlers;
    if (MagickExportImagePixels(m_wand, 0, 0, size_t(m_pixelWidth), size_t(m_pixelHeight), "RGB", ShortPixel,
                                m_pixels.data()) == MagickFalse) {
        m_pixels.clear();
        m_pixelsFailed = true;
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error Getting pixel color from image."));
        return false;
    }
    return true;
}

QColor ImageProcessor::getPixelColor(const QPoint& point)
{
    const int w = m_pixels.empty() ? width() : m_pixelWidth;
    const int h = m_pixels.empty() ? height() : m_pixelHeight;
    if (point.x() < 0 || point.y() < 0 || point.x() >= w || point.y() >= h) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Pixel out of range."));
        return {};
    }
    if (!loadPixels())
        return {};
    const std::size_t i = (std::size_t(point.y()) * std::size_t(m_pixelWidth) + std::size_t(point.x())) * 3;
    QColor colour;
    colour.setRgbF(m_pixels[i] / 65535.0, m_pixels[i + 1] / 65535.0, m_pixels[i + 2] / 65535.0, 1.0);
    return colour;
}

bool ImageProcessor::rotateImage(double degrees)
{
    if (!m_wand)
        return false;
    const MagickTiffHandlers handlers;
    PixelWand* background = NewPixelWand();
    const bool rotated = MagickRotateImage(m_wand, background, degrees) != MagickFalse;
    DestroyPixelWand(background);
    m_pixels.clear();
    m_pixelsFailed = false;
    if (!rotated)
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error rotating image."));
    return rotated;
}

bool ImageProcessor::getResolution(double& x, double& y) const
{
    if (!m_wand)
        return false;
    double fileX = 0;
    double fileY = 0;
    if (MagickGetImageResolution(m_wand, &fileX, &fileY) != MagickTrue || fileX <= 0 || fileY <= 0)
        return false;
    // The library answers in the file's own unit: pixels per centimetre for a TIFF so written and for
    // PNG and BMP, which store pixels per metre. Without a unit the figures give the pixels' shape
    // alone.
    switch (MagickGetImageUnits(m_wand)) {
    case PixelsPerInchResolution:
        x = fileX;
        y = fileY;
        return true;
    case PixelsPerCentimeterResolution:
        x = fileX * kCentimetresPerInch;
        y = fileY * kCentimetresPerInch;
        return true;
    default:
        return false;
    }
}

bool ImageProcessor::isCompressed() const
{
    return m_wand && MagickGetImageCompression(m_wand) != NoCompression;
}

bool ImageProcessor::writeImage(const QString& path) const
{
    // Encoded in memory in the format the file name asks for, then written whole or not at all. A
    // name asking for a format no scan comes in keeps the image's own, so that the file opens again.
    const QByteArray format = coderOfSuffix(QFileInfo(path).suffix());
    const MagickTiffHandlers handlers;
    if (!m_wand || (!format.isEmpty() && MagickSetImageFormat(m_wand, format.constData()) != MagickTrue))
        return false;
    size_t length = 0;
    unsigned char* blob = MagickGetImageBlob(m_wand, &length);
    if (!blob)
        return false;
    const bool fits = length <= size_t(std::numeric_limits<int>::max());
    const QByteArray bytes =
        fits ? QByteArray(reinterpret_cast<const char*>(blob), int(length)) : QByteArray();
    MagickRelinquishMemory(blob);
    return fits && os::CheckedFileWriter::writeFile(path, bytes);
}
