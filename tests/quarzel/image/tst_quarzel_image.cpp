// Image files through profiles: pixels converted as lcms2 converts them,
// the destination profile embedded, and the refusals of 16-bit images and
// images without a profile.
#include "KcImage.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "icc/ImageConversion.h"
#include "icc/ParallelRows.h"
#include "icc/SerialWorker.h"
#include "icc/TiffWriter.h"
#include "quarzel/EngineText.h"
#include "quarzel/TiffFixtures.h"
#include "support/OutOfRoom.h"

#include <QColorSpace>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>
#include <tiffio.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using enginetest::text;
using enginetest::writeTiff;
using quarzel::icc::ByteTable;

int transform(const QString& image, const QString& profile, const QString& output)
{
    KcUniStringRef i = text(image);
    KcUniStringRef p = text(profile);
    KcUniStringRef o = text(output);
    int status = -1;
    KcImageTransform(i, p, o, &status);
    KcUniStringRelease(i);
    KcUniStringRelease(p);
    KcUniStringRelease(o);
    return status;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A display profile unlike sRGB, so that converted pixels differ visibly.
QByteArray wideProfile()
{
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.68, 0.32, 1.0}, {0.265, 0.69, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 1.8);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsFreeToneCurve(curve);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(int(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

QByteArray lcmsConvert(const QByteArray& from, cmsUInt32Number fromFormat, const QByteArray& to,
                       cmsUInt32Number toFormat, const QByteArray& pixels, int count, int outSamples)
{
    cmsHPROFILE s = cmsOpenProfileFromMem(from.constData(), cmsUInt32Number(from.size()));
    cmsHPROFILE d = cmsOpenProfileFromMem(to.constData(), cmsUInt32Number(to.size()));
    cmsHTRANSFORM t = cmsCreateTransform(s, fromFormat, d, toFormat, INTENT_RELATIVE_COLORIMETRIC,
                                         cmsFLAGS_BLACKPOINTCOMPENSATION);
    QByteArray out(count * outSamples, '\0');
    cmsDoTransform(t, pixels.constData(), out.data(), cmsUInt32Number(count));
    cmsDeleteTransform(t);
    cmsCloseProfile(s);
    cmsCloseProfile(d);
    return out;
}

// Moves a little-endian classic TIFF's strips past the file's end, still one
// after another, as a damaged directory may place them.
bool moveStripsPastTheEnd(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const auto word = [&bytes](qint64 at, int size) {
        quint32 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | quint8(bytes[int(at) + i]);
        return value;
    };
    const quint32 directory = word(4, 4);
    for (quint32 entry = 0; entry < word(directory, 2); ++entry) {
        const qint64 at = directory + 2 + 12 * entry;
        if (word(at, 2) != TIFFTAG_STRIPOFFSETS || word(at + 2, 2) != TIFF_LONG)
            continue;
        const quint32 count = word(at + 4, 4);
        const qint64 first = count == 1 ? at + 8 : word(at + 8, 4);
        for (quint32 strip = 0; strip < count; ++strip) {
            const qint64 place = first + 4 * strip;
            const quint32 moved = word(place, 4) + quint32(bytes.size());
            for (int i = 0; i < 4; ++i)
                bytes[int(place) + i] = char(moved >> (8 * i));
        }
        return file.seek(0) && file.write(bytes) == bytes.size();
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(ByteTable::Kernel)

class TestQuarzelImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pngThroughProfile();
    void cmykTiffThroughProfile();
    void tallTiffMatchesOneLcmsCall_data();
    void tallTiffMatchesOneLcmsCall();
    void conversionGivesLcmsBytes_data();
    void conversionGivesLcmsBytes();
    void refusals_data();
    void refusals();
    void foreignImagesRefusedBeforeDecoding_data();
    void foreignImagesRefusedBeforeDecoding();
    void outOfRoomKeepsTheOldImage_data();
    void outOfRoomKeepsTheOldImage();
    void dominantColours();
    void workersCoverEveryRowOnce_data();
    void workersCoverEveryRowOnce();
    void workersPassOnAFailure();
    void serialWorkerKeepsOrderAndFinishes();
    void tiffWriterTakesAnyRowCount_data();
    void tiffWriterTakesAnyRowCount();

private:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    QByteArray wide;
};

void TestQuarzelImage::initTestCase()
{
    QVERIFY(dir.isValid());
    wide = wideProfile();
    QFile file(path("wide.icc"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wide);
}

void TestQuarzelImage::pngThroughProfile()
{
    QImage image(2, 1, QImage::Format_RGB888);
    image.setPixelColor(0, 0, QColor(200, 40, 30));
    image.setPixelColor(1, 0, QColor(20, 160, 220));
    image.setColorSpace(QColorSpace::SRgb);
    QVERIFY(image.save(path("in.png")));

    QCOMPARE(transform(path("in.png"), path("wide.icc"), path("out.png")), 0);
    const QImage out(path("out.png"));
    QCOMPARE(out.size(), QSize(2, 1));
    const QByteArray srgb = QColorSpace(QColorSpace::SRgb).iccProfile();
    const QByteArray pixels("\xc8\x28\x1e\x14\xa0\xdc", 6);
    const QByteArray expected = lcmsConvert(srgb, TYPE_RGB_8, wide, TYPE_RGB_8, pixels, 2, 3);
    const QImage rgb = out.convertToFormat(QImage::Format_RGB888);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(rgb.constScanLine(0)), 6), expected);

    KcUniStringRef o = text(path("out.png"));
    KcUniStringRef p = text(path("extracted.icc"));
    int status = -1;
    KcPixelMapExtractProfileFromImage(o, p, &status);
    QCOMPARE(status, 0);
    KcUniStringRelease(o);
    KcUniStringRelease(p);
    QCOMPARE(fileBytes(path("extracted.icc")), wide);
}

void TestQuarzelImage::cmykTiffThroughProfile()
{
    const QByteArray cmyk = fileBytes(QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc"));
    QVERIFY(!cmyk.isEmpty());
    const QByteArray pixels("\x00\x00\x00\x00\x33\x80\x10\x20", 8);
    QVERIFY(writeTiff(path("in.tif"), 2, 1, 4, 8, pixels, cmyk));
    QCOMPARE(transform(path("in.tif"), path("wide.icc"), path("out.tif")), 0);

    TIFF* tiff = TIFFOpen(QFile::encodeName(path("out.tif")).constData(), "r");
    QVERIFY(tiff);
    uint16_t samples = 0;
    TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    QCOMPARE(samples, uint16_t(3));
    QByteArray row(int(TIFFScanlineSize(tiff)), '\0');
    TIFFReadScanline(tiff, row.data(), 0, 0);
    uint32_t iccSize = 0;
    void* icc = nullptr;
    QVERIFY(TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &iccSize, &icc));
    QCOMPARE(QByteArray(static_cast<const char*>(icc), int(iccSize)), wide);
    TIFFClose(tiff);
    QCOMPARE(row, lcmsConvert(cmyk, TYPE_CMYK_8, wide, TYPE_RGB_8, pixels, 2, 3));
}

// Taller than the rows the workers convert at a time, so that the image
// passes in several bands on any number of cores; every byte must be what a
// single lcms2 call over the whole image gives (the table of the 8-bit
// transform is sampled on every core, and must be lcms2's own), and BigTIFF
// stays BigTIFF. RGB and CMYK sources to CMYK, and CMYK to a display.
void TestQuarzelImage::tallTiffMatchesOneLcmsCall_data()
{
    const QByteArray qtSrgb = QColorSpace(QColorSpace::SRgb).iccProfile();
    const QByteArray builtInSrgb = fileBytes(QStringLiteral(TINTORRA_BIN_DIR "/Profiles/sRGB-Profile.icc"));
    const QByteArray cmyk = fileBytes(QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc"));
    QTest::addColumn<bool>("big");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("samples");
    QTest::addColumn<QByteArray>("destination");
    QTest::addColumn<int>("outSamples");
    QTest::addColumn<int>("stripRows");
    QTest::addColumn<int>("compression");
    QTest::addColumn<bool>("backwards");
    const int none = COMPRESSION_NONE;
    QTest::newRow("classic TIFF") << false << qtSrgb << 3 << cmyk << 4 << 16 << none << false;
    QTest::newRow("BigTIFF") << true << qtSrgb << 3 << cmyk << 4 << 16 << none << false;
    QTest::newRow("lcms2's sRGB to CMYK") << false << builtInSrgb << 3 << cmyk << 4 << 16 << none << false;
    QTest::newRow("CMYK to CMYK") << false << cmyk << 4 << cmyk << 4 << 16 << none << false;
    QTest::newRow("CMYK to a display") << false << cmyk << 4 << wideProfile() << 3 << 16 << none << false;
    // Strips in the file's order (viewed in place) or not (read).
    QTest::newRow("strips stored last first") << false << qtSrgb << 3 << cmyk << 4 << 16 << none << true;
    // One strip (libtiff reads it in strips of its own), one compressed
    // strip taller than a band, read row by row, and strips of a size no
    // band is made of, the last one short, decoded straight into the band.
    const int lzw = COMPRESSION_LZW;
    QTest::newRow("one strip") << false << qtSrgb << 3 << cmyk << 4 << 3000 << none << false;
    QTest::newRow("one LZW strip") << false << qtSrgb << 3 << cmyk << 4 << 3000 << lzw << false;
    QTest::newRow("LZW strips of 7 rows") << false << qtSrgb << 3 << cmyk << 4 << 7 << lzw << false;
}

void TestQuarzelImage::tallTiffMatchesOneLcmsCall()
{
    QFETCH(bool, big);
    QFETCH(QByteArray, source);
    QFETCH(int, samples);
    QFETCH(QByteArray, destination);
    QFETCH(int, outSamples);
    QFETCH(int, stripRows);
    QFETCH(int, compression);
    QFETCH(bool, backwards);
    QVERIFY(!source.isEmpty() && !destination.isEmpty());
    const int width = 2000;
    const int height = 3000;
    QByteArray pixels(width * height * samples, '\0');
    for (int i = 0; i < pixels.size(); ++i) {
        pixels[i] = char((i * 7 + (i / (width * samples)) * 3) % 256);
    }
    QVERIFY(writeTiff(path("tall.tif"), width, height, samples, 8, pixels, source, big, stripRows,
                      uint16_t(compression), backwards));
    QFile target(path("destination.icc"));
    QVERIFY(target.open(QIODevice::WriteOnly) && target.write(destination) == destination.size());
    target.close();
    QCOMPARE(transform(path("tall.tif"), target.fileName(), path("tall-out.tif")), 0);

    TIFF* tiff = TIFFOpen(QFile::encodeName(path("tall-out.tif")).constData(), "r");
    QVERIFY(tiff);
    QCOMPARE(TIFFIsBigTIFF(tiff) != 0, big);
    QByteArray out(width * height * outSamples, '\0');
    for (int y = 0; y < height; ++y) {
        TIFFReadScanline(tiff, out.data() + y * width * outSamples, uint32_t(y), 0);
    }
    TIFFClose(tiff);
    const cmsUInt32Number in = samples == 4 ? TYPE_CMYK_8 : TYPE_RGB_8;
    const cmsUInt32Number to = outSamples == 4 ? TYPE_CMYK_8 : TYPE_RGB_8;
    const QByteArray expected = lcmsConvert(source, in, destination, to, pixels, width * height, outSamples);
    QVERIFY(out == expected);
}

// The conversion's own evaluation of its 8-bit table gives every byte that
// lcms2's transform gives: all 2^24 RGB colours, and for CMYK sources every
// combination of blank and solid inks, every byte of each ink alone, and
// 2^22 pseudo-random colours (the rounding of a sum that lands on a
// half-way value differs between lcms2's interpolations, at about one colour
// in ten million).
void TestQuarzelImage::conversionGivesLcmsBytes_data()
{
    const QByteArray qtSrgb = QColorSpace(QColorSpace::SRgb).iccProfile();
    const QByteArray builtInSrgb = fileBytes(QStringLiteral(TINTORRA_BIN_DIR "/Profiles/sRGB-Profile.icc"));
    const QByteArray cmyk = fileBytes(QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc"));
    const QByteArray preview = fileBytes(QStringLiteral(TINTORRA_BIN_DIR "/Profiles/cmykPreview.icc"));
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("samples");
    QTest::addColumn<QByteArray>("destination");
    QTest::addColumn<ByteTable::Kernel>("kernel");
    for (const ByteTable::Kernel kernel : {ByteTable::Kernel::Portable, ByteTable::Kernel::Wide}) {
        const char* name = kernel == ByteTable::Kernel::Wide ? "wide" : "portable";
        QTest::addRow("lcms2's sRGB to the reference printer, %s", name)
            << builtInSrgb << 3 << cmyk << kernel;
        QTest::addRow("Qt's sRGB to the preview printer, %s", name) << qtSrgb << 3 << preview << kernel;
        QTest::addRow("CMYK to CMYK, %s", name) << cmyk << 4 << preview << kernel;
        QTest::addRow("CMYK to a display, %s", name) << cmyk << 4 << wide << kernel;
    }
}

void TestQuarzelImage::conversionGivesLcmsBytes()
{
    QFETCH(QByteArray, source);
    QFETCH(int, samples);
    QFETCH(QByteArray, destination);
    QFETCH(ByteTable::Kernel, kernel);
    if (kernel != ByteTable::fastest() && kernel == ByteTable::Kernel::Wide)
        QSKIP("this processor does not run the wide kernel");
    QVERIFY(!source.isEmpty() && !destination.isEmpty());
    QFile target(path("conversion.icc"));
    QVERIFY(target.open(QIODevice::WriteOnly) && target.write(destination) == destination.size());
    target.close();
    const quarzel::icc::ParallelRows workers(4);
    const quarzel::icc::ImageConversion conversion(
        source, samples == 3 ? quarzel::icc::ImageFile::Layout::Rgb : quarzel::icc::ImageFile::Layout::Cmyk,
        true, target.fileName(), workers);
    const int outSamples = quarzel::icc::ImageFile::samplesOf(conversion.output());
    const cmsUInt32Number in = samples == 4 ? TYPE_CMYK_8 : TYPE_RGB_8;
    const cmsUInt32Number to = outSamples == 4 ? TYPE_CMYK_8 : TYPE_RGB_8;
    // Blocks of 256 x 256 pixels: the RGB cube a red level at a time, or
    // the CMYK colours the block's number picks; last, colours in runs of 1
    // to 40 pixels, as flat areas of an image repeat them.
    const int blocks = samples == 3 ? 257 : 67;
    std::uint32_t seed = 81u;
    cmsHPROFILE s = cmsOpenProfileFromMem(source.constData(), cmsUInt32Number(source.size()));
    cmsHPROFILE d = cmsOpenProfileFromMem(destination.constData(), cmsUInt32Number(destination.size()));
    cmsHTRANSFORM lcms =
        cmsCreateTransform(s, in, d, to, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_BLACKPOINTCOMPENSATION);
    cmsCloseProfile(s);
    cmsCloseProfile(d);
    QVERIFY(lcms);
    const std::unique_ptr<void, decltype(&cmsDeleteTransform)> owned(lcms, &cmsDeleteTransform);
    for (int block = 0; block < blocks; ++block) {
        QByteArray pixels(256 * 256 * samples, '\0');
        int run = 0;
        for (int i = 0; i < 256 * 256; ++i) {
            auto* p = reinterpret_cast<std::uint8_t*>(pixels.data()) + i * samples;
            if (block == blocks - 1) {
                if (run-- > 0) {
                    std::copy_n(p - samples, samples, p);
                    continue;
                }
                seed = seed * 1664525u + 1013904223u;
                run = int(seed >> 26) % 40;
                for (int c = 0; c < samples; ++c)
                    p[c] = std::uint8_t(seed >> (8 * c));
            } else if (samples == 3) {
                p[0] = std::uint8_t(block), p[1] = std::uint8_t(i >> 8), p[2] = std::uint8_t(i);
            } else if (block == 0) {
                // Each ink alone at every byte, then blank and solid in every combination.
                const int ink = (i >> 8) % 5;
                for (int c = 0; c < 4; ++c)
                    p[c] =
                        ink < 4 ? std::uint8_t(c == ink ? i & 255 : 0) : std::uint8_t((i >> c) & 1 ? 255 : 0);
            } else {
                for (int c = 0; c < 4; ++c) {
                    seed = seed * 1664525u + 1013904223u;
                    p[c] = std::uint8_t(seed >> 24);
                }
            }
        }
        QByteArray out(256 * 256 * outSamples, '\0');
        // Rows of 257 pixels, and the last alone: the wide kernel's pixels
        // left over beside its groups of eight.
        conversion.apply(workers, pixels.constData(), out.data(), 257, 255, kernel);
        conversion.apply(workers, pixels.constData() + 65535 * samples, out.data() + 65535 * outSamples, 1, 1,
                         kernel);
        QByteArray expected(out.size(), '\0');
        cmsDoTransform(lcms, pixels.constData(), expected.data(), 256 * 256);
        if (out != expected) {
            int i = 0;
            while (out.mid(i * outSamples, outSamples) == expected.mid(i * outSamples, outSamples))
                ++i;
            QFAIL(qPrintable(
                QStringLiteral("block %1, pixel %2 (%3) converts to %4, lcms2 gives %5")
                    .arg(block)
                    .arg(i)
                    .arg(QString::fromLatin1(pixels.mid(i * samples, samples).toHex(' ')))
                    .arg(QString::fromLatin1(out.mid(i * outSamples, outSamples).toHex(' ')))
                    .arg(QString::fromLatin1(expected.mid(i * outSamples, outSamples).toHex(' ')))));
        }
    }
}

void TestQuarzelImage::refusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("expected");
    QTest::newRow("no embedded profile") << "plain.png" << int(PR_NO_COLORSPEC_IN_COLORGROUP);
    QTest::newRow("16-bit PNG") << "deep.png" << int(PR_BAD_VALUE);
    QTest::newRow("16-bit TIFF") << "deep.tif" << int(PR_BAD_VALUE);
    QTest::newRow("not an image") << "wide.icc" << int(PR_ERROR_READING_IMAGE);
    QTest::newRow("strips past the file's end") << "short.tif" << int(PR_ERROR_READING_IMAGE);
}

void TestQuarzelImage::refusals()
{
    QFETCH(QString, file);
    QImage plain(2, 2, QImage::Format_RGB888);
    plain.fill(Qt::red);
    QVERIFY(plain.save(path("plain.png")));
    QImage deep(2, 2, QImage::Format_RGBA64);
    deep.fill(Qt::blue);
    deep.setColorSpace(QColorSpace::SRgb);
    QVERIFY(deep.save(path("deep.png")));
    QVERIFY(writeTiff(path("deep.tif"), 2, 1, 3, 16, QByteArray(12, '\x10'), wide));
    QVERIFY(writeTiff(path("short.tif"), 64, 64, 3, 8, QByteArray(64 * 64 * 3, '\x40'),
                      QColorSpace(QColorSpace::SRgb).iccProfile()));
    QVERIFY(moveStripsPastTheEnd(path("short.tif")));

    QTEST(transform(dir.filePath(file), path("wide.icc"), path("refused.out")), "expected");
    QVERIFY(!QFile::exists(path("refused.out")));
}

void TestQuarzelImage::foreignImagesRefusedBeforeDecoding_data()
{
    // The reproducers the fuzz harnesses replay: each once cost gigabytes before it was refused.
    const QString regressions = QStringLiteral(TINTORRA_FIXTURES "/../fuzz/regressions/");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    const QString format = QStringLiteral("it is not a TIFF, PNG, JPEG or BMP image");
    QTest::newRow("GIF, one small frame on a 16383 x 16383 screen")
        << regressions + "fuzz_image_file/gif_screen_16383x16383.gif" << format;
    QTest::newRow("MNG header of 32767 x 32767 frames")
        << regressions + "fuzz_image_file/mng_frame_32767x32767.mng" << format;
    QTest::newRow("PNG header of 60000 x 60000")
        << regressions + "fuzz_scanner_target/png_60000x60000_header_only.png"
        << "it declares 60000 x 60000 pixels, more than the 268 million pixels an image may have here";
    QTest::newRow("TIFF of 10000 x 10000 in 124 bytes")
        << regressions + "fuzz_scanner_target/grey_10000x10000_in_124_bytes.tif"
        << "it declares 10000 x 10000 pixels, more than its 116 bytes of image data can hold";
    // Sizes a parser of the check's own once read as 1 x 1: a tag given twice (libtiff keeps the
    // first), FF 00 after the start marker (padding to libjpeg).
    QTest::newRow("TIFF giving 40000 x 40000 first, then 1 x 1")
        << regressions + "fuzz_image_file/tiff_40000x40000_first_then_1x1.tif"
        << "it declares 40000 x 40000 pixels, more than the 268 million pixels an image may have here";
    QTest::newRow("JPEG of 16000 x 16000 behind FF 00")
        << regressions + "fuzz_image_file/jpeg_ff00_after_soi_16000x16000.jpg"
        << "it declares 16000 x 16000 pixels, more than its 189 bytes of image data can hold";
    QTest::newRow("JPEG of 30000 x 30000 behind FF 00")
        << regressions + "fuzz_image_file/jpeg_ff00_after_soi_30000x30000.jpg"
        << "it declares 30000 x 30000 pixels, more than the 268 million pixels an image may have here";
}

// The engine's image reader ("Load image", previews, colours from an image) looks at a file before any
// decoder does, and says which check it failed.
void TestQuarzelImage::foreignImagesRefusedBeforeDecoding()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QVERIFY(QFileInfo::exists(file));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
    KcUniStringRef name = text(file);
    int status = 0;
    KcQuarzelImageRef image = KcQuarzelImageCreateFromFile(name, 0, &status);
    KcUniStringRelease(name);
    QVERIFY(!image);
    QCOMPARE(status, int(PR_ERROR_READING_IMAGE));
}

// A TIFF that does not fit leaves the image it was to replace as it was,
// and nothing beside it: no part of the new one under any name.
void TestQuarzelImage::outOfRoomKeepsTheOldImage_data()
{
    support::OutOfRoom::addRows();
}

void TestQuarzelImage::outOfRoomKeepsTheOldImage()
{
    QFETCH(int, kind);
    const QByteArray srgb = QColorSpace(QColorSpace::SRgb).iccProfile();
    const QString cmyk = QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc");
    const int width = 400;
    const int height = 300;
    QVERIFY(writeTiff(path("small.tif"), 4, 4, 3, 8, QByteArray(48, '\x40'), srgb));
    QVERIFY(writeTiff(path("large.tif"), width, height, 3, 8, QByteArray(width * height * 3, '\x70'), srgb));
    // Both outputs carry the destination profile.
    const qint64 profile = QFileInfo(cmyk).size();
    support::OutOfRoom room(support::OutOfRoom::Kind(kind), profile + (64 << 10),
                            profile + qint64(width) * height * 4);
    if (!room.unavailable().isEmpty()) {
        QSKIP(qPrintable(room.unavailable()));
    }
    const QString output = room.filePath(QStringLiteral("out.tif"));
    QCOMPARE(transform(path("small.tif"), cmyk, output), 0);
    const QByteArray old = fileBytes(output);
    QVERIFY(!old.isEmpty());
    room.impose();
    const int status = transform(path("large.tif"), cmyk, output);
    room.lift();
    QCOMPARE(status, int(PR_ERROR_SAVE_IMAGE));
    QCOMPARE(fileBytes(output), old);
    QCOMPARE(QDir(room.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.tif"});
}

// Six parts red, three blue and one green: the colours come back in that
// order, each the L*a*b* lcms2 gives for it through sRGB.
void TestQuarzelImage::dominantColours()
{
    QImage image(10, 40, QImage::Format_RGB888);
    const QColor colours[] = {QColor(220, 30, 30), QColor(30, 40, 200), QColor(40, 190, 60)};
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 40; ++y) {
            image.setPixelColor(x, y, colours[x < 6 ? 0 : x < 9 ? 1 : 2]);
        }
    }
    QVERIFY(image.save(path("regions.png")));
    KcUniStringRef p = text(path("regions.png"));
    double lab[3 * 5] = {};
    int status = -1;
    KcSetMaximumColorCountForImageExtraction(3);
    KcExtractColorsFromImage(p, lab, &status);
    QCOMPARE(status, 0);
    // The image carries no profile, so it is read as lcms2's sRGB.
    cmsHPROFILE s = cmsCreate_sRGBProfile();
    cmsHPROFILE l = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t = cmsCreateTransform(s, TYPE_RGB_8, l, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    for (int i = 0; i < 3; ++i) {
        const uchar rgb[3] = {uchar(colours[i].red()), uchar(colours[i].green()), uchar(colours[i].blue())};
        cmsCIELab expected{};
        cmsDoTransform(t, rgb, &expected, 1);
        QVERIFY2(qAbs(lab[3 * i] - expected.L) < 0.01 && qAbs(lab[3 * i + 1] - expected.a) < 0.01 &&
                     qAbs(lab[3 * i + 2] - expected.b) < 0.01,
                 qPrintable(QStringLiteral("%1: %2 %3 %4")
                                .arg(i)
                                .arg(lab[3 * i])
                                .arg(lab[3 * i + 1])
                                .arg(lab[3 * i + 2])));
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(s);
    cmsCloseProfile(l);

    // Asked for more colours than the image has, the most frequent repeats.
    KcSetMaximumColorCountForImageExtraction(5);
    KcExtractColorsFromImage(p, lab, &status);
    QCOMPARE(status, 0);
    QCOMPARE(lab[12], lab[0]);
    KcSetMaximumColorCountForImageExtraction(0);
    KcExtractColorsFromImage(p, lab, &status);
    QCOMPARE(status, int(PR_BAD_PARAMETER));
    KcUniStringRelease(p);
}

void TestQuarzelImage::workersCoverEveryRowOnce_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("rows");
    QTest::newRow("no rows") << 4 << 0;
    QTest::newRow("fewer rows than workers") << 8 << 3;
    QTest::newRow("rows for every worker") << 4 << 1001;
    QTest::newRow("one worker") << 1 << 17;
}

// The same workers over many runs, and from two threads at once: each run
// takes every row once, none of another run's.
void TestQuarzelImage::workersCoverEveryRowOnce()
{
    QFETCH(int, workers);
    QFETCH(int, rows);
    const quarzel::icc::ParallelRows crew(workers);
    auto runs = [&](int runCount, bool* allOnce) {
        for (int run = 0; run < runCount; ++run) {
            std::vector<std::atomic<int>> seen(std::size_t(rows) + 1);
            crew.run(rows, [&](int first, int count) {
                for (int row = first; row < first + count; ++row)
                    ++seen[std::size_t(row)];
            });
            for (int row = 0; row < rows; ++row)
                *allOnce = *allOnce && seen[std::size_t(row)] == 1;
        }
    };
    bool here = true;
    bool beside = true;
    std::thread other(runs, 200, &beside);
    runs(200, &here);
    other.join();
    QVERIFY(here);
    QVERIFY(beside);
}

// A slice's exception reaches the caller, slices not begun by then are left
// out, and the workers take the next run as before.
void TestQuarzelImage::workersPassOnAFailure()
{
    const quarzel::icc::ParallelRows crew(4);
    std::atomic<int> done{0};
    QVERIFY_EXCEPTION_THROWN(crew.run(100,
                                      [&](int first, int count) {
                                          if (first > 0 && first < 50)
                                              throw std::runtime_error("slice failed");
                                          done += count;
                                      }),
                             std::runtime_error);
    QVERIFY(done.load() <= 75);
    done = 0;
    crew.run(100, [&](int, int count) { done += count; });
    QCOMPARE(done.load(), 100);
}

// Jobs run in the order given, a job's exception reaches its own future only,
// and going the worker runs the jobs still waiting.
void TestQuarzelImage::serialWorkerKeepsOrderAndFinishes()
{
    std::vector<int> order;
    {
        quarzel::icc::SerialWorker worker;
        std::future<void> first = worker.post([&] { order.push_back(1); });
        std::future<void> failing = worker.post([] { throw std::runtime_error("job failed"); });
        std::future<void> third = worker.post([&] { order.push_back(3); });
        QVERIFY_EXCEPTION_THROWN(failing.get(), std::runtime_error);
        first.get();
        third.get();
        QCOMPARE(order, std::vector<int>({1, 3}));
        for (int job = 4; job < 100; ++job)
            worker.post([&order, job] { order.push_back(job); });
    }
    QCOMPARE(int(order.size()), 98);
    QVERIFY(std::is_sorted(order.begin(), order.end()));
}

void TestQuarzelImage::tiffWriterTakesAnyRowCount_data()
{
    QTest::addColumn<int>("rowsPerStrip");
    QTest::addColumn<QVector<int>>("calls");
    QTest::newRow("whole strips, the last one short") << 4 << QVector<int>{8, 2};
    QTest::newRow("all rows at once") << 4 << QVector<int>{10};
    QTest::newRow("rows across strips") << 4 << QVector<int>{3, 3, 3, 1};
    QTest::newRow("whole strips, then rows across them") << 2 << QVector<int>{4, 3, 3};
}

// Rows given whole strips at a time or not (each call's count in turn), the
// file libtiff reads back holds them all in order.
void TestQuarzelImage::tiffWriterTakesAnyRowCount()
{
    QFETCH(int, rowsPerStrip);
    QFETCH(QVector<int>, calls);
    const int width = 5;
    const int height = 10;
    QByteArray pixels(width * height * 3, '\0');
    for (int i = 0; i < pixels.size(); ++i)
        pixels[i] = char(i * 13 + 1);
    quarzel::icc::TiffWriter::Shape shape;
    shape.width = width;
    shape.height = height;
    shape.layout = quarzel::icc::ImageFile::Layout::Rgb;
    shape.rowsPerStrip = rowsPerStrip;
    {
        quarzel::icc::TiffWriter writer(path("rows.tif"), shape, QByteArray());
        int row = 0;
        for (const int count : calls) {
            writer.writeRows(count, pixels.constData() + row * width * 3);
            row += count;
        }
        writer.commit();
    }
    TIFF* tiff = TIFFOpen(QFile::encodeName(path("rows.tif")).constData(), "r");
    QVERIFY(tiff);
    QByteArray read(pixels.size(), '\0');
    for (int y = 0; y < height; ++y)
        TIFFReadScanline(tiff, read.data() + y * width * 3, uint32_t(y), 0);
    TIFFClose(tiff);
    QCOMPARE(read.toHex(), pixels.toHex());
}

QTEST_GUILESS_MAIN(TestQuarzelImage)
#include "tst_quarzel_image.moc"
