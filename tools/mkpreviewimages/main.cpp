// Draws the print preview's stock pictures: a hue wheel of full and pale
// colours, a neutral step wedge and smooth warm-to-cool ramps, the three
// things a separation and an ink limit show best. Each is written as TIFF
// and then given the sRGB profile, as the preview needs an embedded one.
#include "KcImage.h"
#include "KcUniString.h"
#include "os/CheckedFileWriter.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 320;

QImage draw(const std::function<QColor(int, int)>& colourAt)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            image.setPixelColor(x, y, colourAt(x, y));
    }
    return image;
}

QColor wheel(int x, int y)
{
    const double dx = x - kWidth / 2.0;
    const double dy = y - kHeight / 2.0;
    const double radius = std::sqrt(dx * dx + dy * dy) / (kHeight / 2.0);
    if (radius > 1.0)
        return QColor(235, 235, 235);
    const double hue = (std::atan2(dy, dx) + M_PI) / (2.0 * M_PI);
    return QColor::fromHsvF(std::min(hue, 0.9999), radius, 1.0 - 0.25 * (1.0 - radius));
}

QColor greySteps(int x, int y)
{
    const int step = x * 11 / kWidth;
    const int level = y < kHeight / 2 ? 255 - step * 255 / 10 : 255 - x * 255 / (kWidth - 1);
    return QColor(level, level, level);
}

QColor ramps(int x, int y)
{
    const double t = double(x) / (kWidth - 1);
    const double band = double(y) / kHeight;
    const QColor warm = QColor::fromHsvF(0.02 + 0.12 * band, 0.9, 1.0);
    const QColor cool = QColor::fromHsvF(0.55 + 0.1 * band, 0.85, 0.35);
    return QColor::fromRgbF(warm.redF() * (1 - t) + cool.redF() * t,
                            warm.greenF() * (1 - t) + cool.greenF() * t,
                            warm.blueF() * (1 - t) + cool.blueF() * t);
}

KcUniStringRef engineString(const QString& text)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(text.utf16()));
}

bool write(const QImage& image, const QString& path, const QString& profile)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "TIFF") ||
        !os::CheckedFileWriter::writeFile(path, bytes))
        return false;
    KcUniStringRef imagePath = engineString(path);
    KcUniStringRef profilePath = engineString(profile);
    int status = -1;
    KcImageEmbedProfile(imagePath, profilePath, imagePath, &status);
    KcUniStringRelease(profilePath);
    KcUniStringRelease(imagePath);
    // The engine writes its files for the owner only; the pictures are for every user of the program.
    return status == 0 && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkpreviewimages <folder> <sRGB profile>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString profile = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(folder.path()))
        return 1;
    const bool written = write(draw(wheel), folder.filePath("Colour Wheel.tif"), profile) &&
                         write(draw(greySteps), folder.filePath("Grey Steps.tif"), profile) &&
                         write(draw(ramps), folder.filePath("Sunset Ramps.tif"), profile);
    if (!written) {
        std::fprintf(stderr, "mkpreviewimages: could not write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
