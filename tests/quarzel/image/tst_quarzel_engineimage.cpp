// Engine images: reading with the embedded profile, blank images, bilinear
// resizing, TIFF output and embedding a profile into an image file; files
// are checked through libtiff and lcms2, not through the engine itself.
#include "KcImage.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "quarzel/EngineText.h"
#include "quarzel/TiffFixtures.h"

#include <QColorSpace>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>
#include <tiffio.h>

#include <cstring>

namespace {

using enginetest::Text;

// An unreadable file and an empty one both give an empty array, so callers that need the content
// must check for that, as initTestCase does for the CMYK profile.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes over the handle: the profile is closed here and must not be used by the caller afterwards.
// This lets a freshly created profile be passed in directly.
QByteArray profileBytes(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    // With a null buffer lcms2 only reports the number of bytes needed; the second call then fills
    // a buffer of exactly that size.
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(int(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// A short write counts as failure. The QFile destructor closes the file on return, so the caller
// can open the path again at once.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What libtiff reports about one file. The defaults stay in place when the file cannot be opened,
// so a missing output shows up as zero sizes and empty arrays in the comparisons.
struct TiffFacts
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t samples = 0;
    uint16_t photometric = 0;
    QByteArray pixels;
    QByteArray icc;
};

// Reads a TIFF without touching the engine, so a mistake the engine makes both when writing and
// when reading cannot cancel itself out.
TiffFacts readTiff(const QString& path)
{
    TiffFacts facts;
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tiff) {
        return facts;
    }
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &facts.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &facts.height);
    TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &facts.samples);
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &facts.photometric);
    const tmsize_t row = TIFFScanlineSize(tiff);
    // Rows are stored back to back at libtiff's scanline size. For 3 x 2 pixels with four 8-bit
    // samples that is 12 bytes per row and 24 in all, which can be compared directly with the
    // result of pixelsOf.
    facts.pixels.resize(int(row * facts.height));
    for (uint32_t y = 0; y < facts.height; ++y) {
        // The last argument is the sample plane. Reading plane 0 alone gives whole pixels only
        // when the samples are interleaved.
        TIFFReadScanline(tiff, facts.pixels.data() + y * row, y, 0);
    }
    uint32_t size = 0;
    void* icc = nullptr;
    // 34675 is the ICC profile tag. The returned pointer belongs to libtiff and dies with the
    // handle, so the bytes are copied into facts before TIFFClose.
    if (TIFFGetField(tiff, 34675, &size, &icc) && icc) {
        facts.icc = QByteArray(static_cast<const char*>(icc), int(size));
    }
    TIFFClose(tiff);
    return facts;
}

// Returns a deep copy, so the pixels remain usable after the image is released or resized. An
// image without data gives an empty array. Any row padding would be included, because the length
// is stride times height.
QByteArray pixelsOf(KcQuarzelImageRef image)
{
    int stride = 0;
    int status = -1;
    const unsigned char* data = KcQuarzelImageGetData(image, &stride, &status);
    const int height = int(KcQuarzelImageGetHeight(image, &status));
    return data ? QByteArray(reinterpret_cast<const char*>(data), stride * height) : QByteArray();
}

} // namespace

// The slots share one temporary directory. Qt Test runs initTestCase first, and the other tests
// read the files it puts there, so a test must not change a fixture in place. Each _data function
// supplies the rows for the slot of the same name.
class TestEngineImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsLayoutAndProfile_data();
    void readsLayoutAndProfile();
    void resizeIsBilinear();
    void resizeKeepsTheRequestedSize_data();
    void resizeKeepsTheRequestedSize();
    void blankImages_data();
    void blankImages();
    void clearDropsPixelsAndProfile();
    void savesCmykAsSeparatedTiff();
    void embedProfile_data();
    void embedProfile();
    void embedRefusals_data();
    void embedRefusals();

private:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // Constructed together with the test object, so path() already works in initTestCase and in
    // the _data functions. The directory and everything written into it are removed on
    // destruction.
    QTemporaryDir dir;
    QByteArray srgb;
    QByteArray cmyk;
};

void TestEngineImage::initTestCase()
{
    QVERIFY(dir.isValid());
    srgb = profileBytes(cmsCreate_sRGBProfile());
    // Any CMYK output profile serves as embedded data; the reference
    // profiles of the build are one.
    cmyk = fileBytes(QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc"));
    QVERIFY(!cmyk.isEmpty());
    QVERIFY(writeFile(path("srgb.icc"), srgb));
    QVERIFY(writeFile(path("cmyk.icc"), cmyk));
    QVERIFY(writeFile(path("notaprofile.icc"), "plain text, no profile"));

    QImage rgb(4, 2, QImage::Format_RGB888);
    rgb.fill(QColor(10, 20, 30));
    // One pixel in the far corner differs, so the picture is not uniform, while the first pixel
    // keeps the 10, 20, 30 that readsLayoutAndProfile expects.
    rgb.setPixelColor(3, 1, QColor(200, 100, 50));
    rgb.setColorSpace(QColorSpace(QColorSpace::SRgb));
    QVERIFY(rgb.save(path("tagged.png")));
    // An RGB picture whose pixels all happen to be neutral is still an RGB picture: its RGB profile must fit.
    QImage neutral(4, 2, QImage::Format_RGB888);
    neutral.fill(QColor(120, 120, 120));
    neutral.setColorSpace(QColorSpace(QColorSpace::SRgb));
    QVERIFY(neutral.save(path("neutral.png")));
    QImage alpha(3, 3, QImage::Format_RGBA8888);
    // No colour space is set here or on the JPEG below, so both files serve as the cases without a
    // profile.
    alpha.fill(QColor(40, 80, 120, 90));
    QVERIFY(alpha.save(path("alpha.png")));
    QImage plain(8, 6, QImage::Format_RGB888);
    plain.fill(QColor(150, 90, 60));
    QVERIFY(plain.save(path("plain.jpg"), "JPEG"));
    QByteArray cmykPixels;
    for (int i = 0; i < 6; ++i) {
        // Every pixel differs: i = 0 gives 0, 255, 7, 0 and i = 5 gives 200, 55, 7, 5. Swapped
        // channels, rows or columns therefore show up in a byte comparison. With i at most 5 the
        // products stay within one byte.
        cmykPixels.append(char(i * 40)).append(char(255 - i * 40)).append(char(7)).append(char(i));
    }
    QVERIFY(enginetest::writeTiff(path("cmyk.tif"), 3, 2, 4, 8, cmykPixels));
}

void TestEngineImage::readsLayoutAndProfile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<bool>("profile");
    QTest::addColumn<QByteArray>("firstPixel");
    QTest::newRow("PNG with sRGB") << path("tagged.png") << 4 << 2 << 3 << 5 << true
                                   << QByteArray("\x0a\x14\x1e");
    QTest::newRow("PNG of neutral RGB pixels")
        << path("neutral.png") << 4 << 2 << 3 << 5 << true << QByteArray("\x78\x78\x78");
    // The expected bytes are 40, 80, 120, the stored colour itself: alpha 90 must be dropped
    // without blending the colour against a background.
    QTest::newRow("PNG alpha dropped")
        << path("alpha.png") << 3 << 3 << 3 << 5 << false << QByteArray("\x28\x50\x78");
    // JPEG is lossy, so exact values cannot be relied on; the empty array makes the test skip the
    // pixel check.
    QTest::newRow("JPEG without profile") << path("plain.jpg") << 8 << 6 << 3 << 5 << false << QByteArray();
    // The explicit length is needed because the first byte is zero; without it QByteArray would
    // stop there and be empty, and the check would be skipped unnoticed.
    QTest::newRow("CMYK TIFF") << path("cmyk.tif") << 3 << 2 << 4 << 9 << false
                               << QByteArray("\x00\xff\x07\x00", 4);
}

void TestEngineImage::readsLayoutAndProfile()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, samples);
    QFETCH(int, colorSpace);
    QFETCH(bool, profile);
    QFETCH(QByteArray, firstPixel);
    int status = -1;
    KcQuarzelImageRef image = KcQuarzelImageCreateFromFile(Text(file), 0, &status);
    QCOMPARE(status, 0);
    QCOMPARE(int(KcQuarzelImageGetWidth(image, &status)), width);
    QCOMPARE(int(KcQuarzelImageGetHeight(image, &status)), height);
    QCOMPARE(KcQuarzelImageGetSamplesPerPixel(image, &status), samples);
    QCOMPARE(KcQuarzelImageGetColorSpace(image, &status), colorSpace);
    const int size = KcQuarzelImageGetICCProfileSize(image, &status);
    QCOMPARE(size > 0, profile);
    const QByteArray pixels = pixelsOf(image);
    // Holds only if rows carry no padding. The 3 x 3 RGB image shows this: its rows are 9 bytes,
    // so aligning them to 4 would give 36 bytes instead of 27.
    QCOMPARE(pixels.size(), width * height * samples);
    if (!firstPixel.isEmpty()) {
        QCOMPARE(pixels.left(samples), firstPixel);
    }
    KcQuarzelImageRelease(image);
}

void TestEngineImage::resizeIsBilinear()
{
    // A horizontal ramp 0, 100, 200 per row in a grey image, halved and
    // stretched: the sample centres line up, so values follow the ramp.
    int status = -1;
    KcQuarzelImageRef image = KcQuarzelImageCreateAndSetup(4, 2, 1, 6, 0, &status);
    QCOMPARE(status, 0);
    QImage grey(4, 2, QImage::Format_Grayscale8);
    // The samples are 0, 64, 128 and 192. The length is given because the first one is zero.
    const QByteArray ramp("\x00\x40\x80\xc0", 4);
    for (int y = 0; y < 2; ++y) {
        std::memcpy(grey.scanLine(y), ramp.constData(), 4);
    }
    grey.setColorSpace(QColorSpace(QColorSpace::SRgb));
    QVERIFY(grey.save(path("ramp.png")));
    KcQuarzelImageRelease(image);
    image = KcQuarzelImageCreateFromFile(Text(path("ramp.png")), 0, &status);
    QCOMPARE(KcQuarzelImageGetSamplesPerPixel(image, &status), 1);
    // Height comes before width in this call: the result is one row of two pixels.
    KcQuarzelImageResize(image, 0, 1, 2, &status);
    QCOMPARE(status, 0);
    // Halving puts each new centre midway between two old ones: (0 + 64) / 2 = 32 = 0x20 and (128
    // + 192) / 2 = 160 = 0xa0. Both rows are equal, so merging them changes nothing.
    QCOMPARE(pixelsOf(image), QByteArray("\x20\xa0", 2));
    KcQuarzelImageResize(image, 0, 1, 8, &status);
    // Stretched back: the ends hold the edge values, the middle interpolates.
    const QByteArray wide = pixelsOf(image);
    QCOMPARE(wide.size(), 8);
    QCOMPARE(quint8(wide[0]), quint8(0x20));
    QCOMPARE(quint8(wide[7]), quint8(0xa0));
    for (int i = 1; i < 8; ++i) {
        QVERIFY(quint8(wide[i]) >= quint8(wide[i - 1]));
    }
    // Going from 2 to 8 pixels, centre i maps to (i + 0.5) / 4 - 0.5, so pixels 3 and 4 lie at
    // 0.375 and 0.625. That gives 32 + 48 = 80 and 32 + 80 = 112, whose sum is 192 = 0x20 + 0xa0.
    // A shifted sampling grid would break this symmetry.
    QCOMPARE(quint8(wide[3]) + quint8(wide[4]), 0x20 + 0xa0);
    // A nonzero second argument is refused, and so is a zero height in the next call.
    KcQuarzelImageResize(image, 1, 1, 8, &status);
    QCOMPARE(status, int(PR_BAD_PARAMETER));
    KcQuarzelImageResize(image, 0, 0, 8, &status);
    QCOMPARE(status, int(PR_BAD_PARAMETER));
    KcQuarzelImageRelease(image);
}

void TestEngineImage::resizeKeepsTheRequestedSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("newWidth");
    QTest::addColumn<int>("newHeight");
    QTest::newRow("3000 x 1500 to 1000 x 500") << 3000 << 1500 << 1000 << 500;
    // The two factors differ, 31 / 7 against 17 / 5, so the engine must not adjust the size to
    // keep the proportions.
    QTest::newRow("upscale") << 7 << 5 << 31 << 17;
}

void TestEngineImage::resizeKeepsTheRequestedSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, newWidth);
    QFETCH(int, newHeight);
    int status = -1;
    KcQuarzelImageRef image =
        KcQuarzelImageCreateAndSetup(unsigned(width), unsigned(height), 4, 9, 0, &status);
    KcQuarzelImageResize(image, 0, unsigned(newHeight), unsigned(newWidth), &status);
    QCOMPARE(status, 0);
    QCOMPARE(int(KcQuarzelImageGetWidth(image, &status)), newWidth);
    QCOMPARE(int(KcQuarzelImageGetHeight(image, &status)), newHeight);
    // A uniform image stays uniform.
    QCOMPARE(pixelsOf(image), QByteArray(newWidth * newHeight * 4, '\0'));
    KcQuarzelImageRelease(image);
}

void TestEngineImage::blankImages_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("status");
    // Read only in the rows that succeed; the refused rows carry a dummy zero.
    QTest::addColumn<char>("fill");
    QTest::newRow("RGB is white") << 2 << 3 << 5 << 0 << 0 << char(255);
    QTest::newRow("CMYK has no ink") << 2 << 4 << 9 << 0 << 0 << char(0);
    QTest::newRow("CMYK+2 has no ink") << 2 << 6 << 14 << 0 << 0 << char(0);
    QTest::newRow("empty width") << 0 << 3 << 5 << 0 << int(PR_BAD_PARAMETER) << char(0);
    // Four samples contradict colour space 5, which goes with three. The Lab row below has a
    // fitting count of three and is refused for the colour space itself, hence the different
    // status.
    QTest::newRow("samples do not fit") << 2 << 4 << 5 << 0 << int(PR_COLORSPACE_MISMATCH) << char(0);
    QTest::newRow("Lab has no 8-bit layout")
        << 2 << 3 << 1 << 0 << int(PR_COLORSPACE_NOTSUPPORTED) << char(0);
    QTest::newRow("flags") << 2 << 3 << 5 << 1 << int(PR_BAD_PARAMETER) << char(0);
}

void TestEngineImage::blankImages()
{
    QFETCH(int, width);
    QFETCH(int, samples);
    QFETCH(int, colorSpace);
    QFETCH(int, flags);
    QFETCH(int, status);
    QFETCH(char, fill);
    int actual = -1;
    KcQuarzelImageRef image =
        KcQuarzelImageCreateAndSetup(unsigned(width), 3, samples, colorSpace, flags, &actual);
    QCOMPARE(actual, status);
    // An image comes back exactly when the status is zero.
    QCOMPARE(image != nullptr, status == 0);
    if (image) {
        QCOMPARE(pixelsOf(image), QByteArray(width * 3 * samples, fill));
        QCOMPARE(KcQuarzelImageGetICCProfileSize(image, &actual), 0);
    }
    // The refused rows arrive here with a null image, so release has to accept null.
    KcQuarzelImageRelease(image);
}

void TestEngineImage::clearDropsPixelsAndProfile()
{
    int status = -1;
    KcQuarzelImageRef image = KcQuarzelImageCreateFromFile(Text(path("tagged.png")), 0, &status);
    QVERIFY(KcQuarzelImageGetICCProfileSize(image, &status) > 0);
    // Clearing empties the image but leaves the handle valid: the calls below still use it, and it
    // must still be released.
    KcQuarzelImageClear(image, &status);
    QCOMPARE(status, 0);
    QCOMPARE(KcQuarzelImageGetICCProfileSize(image, &status), 0);
    int stride = -1;
    QVERIFY(!KcQuarzelImageGetData(image, &stride, &status));
    // The size is valid in itself, so the status can only come from the missing pixels.
    KcQuarzelImageResize(image, 0, 5, 5, &status);
    QCOMPARE(status, int(PR_OBJECT_NOT_INITIALIZED));
    KcQuarzelImageSaveAsTiff(image, Text(path("cleared.tif")), &status);
    QCOMPARE(status, int(PR_OBJECT_NOT_INITIALIZED));
    // A refused save must not leave an empty or partial file behind.
    QVERIFY(!QFile::exists(path("cleared.tif")));
    KcQuarzelImageRelease(image);
}

void TestEngineImage::savesCmykAsSeparatedTiff()
{
    int status = -1;
    KcQuarzelImageRef image = KcQuarzelImageCreateFromFile(Text(path("cmyk.tif")), 0, &status);
    // This copy from the untagged source is the reference for the whole chain of embedding,
    // loading and saving.
    const QByteArray pixels = pixelsOf(image);
    KcQuarzelImageRelease(image);

    // Tag the pixels with a profile by embedding one, then save the engine
    // image: the file keeps layout, pixels and profile.
    KcImageEmbedProfile(Text(path("cmyk.tif")), Text(path("cmyk.icc")), Text(path("tagged.tif")), &status);
    QCOMPARE(status, 0);
    image = KcQuarzelImageCreateFromFile(Text(path("tagged.tif")), 0, &status);
    QCOMPARE(KcQuarzelImageGetICCProfileSize(image, &status), cmyk.size());
    KcQuarzelImageSaveAsTiff(image, Text(path("saved.tif")), &status);
    QCOMPARE(status, 0);
    KcQuarzelImageRelease(image);
    const TiffFacts facts = readTiff(path("saved.tif"));
    QCOMPARE(facts.photometric, uint16_t(PHOTOMETRIC_SEPARATED));
    QCOMPARE(facts.samples, uint16_t(4));
    QCOMPARE(facts.width, 3u);
    QCOMPARE(facts.height, 2u);
    QCOMPARE(facts.pixels, pixels);
    QCOMPARE(facts.icc, cmyk);
    // Names starting with a dot are hidden on Unix, so QDir::Hidden is needed to see them. The
    // empty list shows that no hidden TIFF is left in the directory after embedding and saving.
    QCOMPARE(
        QDir(dir.path()).entryList(QStringList() << QStringLiteral(".*.tif"), QDir::Hidden | QDir::Files),
        QStringList());
}

void TestEngineImage::embedProfile_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<int>("samples");
    QTest::newRow("PNG to TIFF") << path("tagged.png") << path("srgb.icc") << false << 3;
    QTest::newRow("JPEG to TIFF") << path("plain.jpg") << path("srgb.icc") << false << 3;
    QTest::newRow("CMYK TIFF in place") << path("cmyk.tif") << path("cmyk.icc") << true << 4;
}

// The embedded bytes come back through libtiff's tag 34675 unchanged.
void TestEngineImage::embedProfile()
{
    QFETCH(QString, input);
    QFETCH(QString, profile);
    QFETCH(bool, inPlace);
    QFETCH(int, samples);
    // The PNG and JPEG rows share this name, so in a full run the second one also has to replace
    // an existing output.
    QString output = path("embedded.tif");
    if (inPlace) {
        output = path("inplace.tif");
        // QFile::copy does not overwrite an existing file, so an older copy has to go first.
        // Working on a copy keeps cmyk.tif untagged for the other tests.
        QFile::remove(output);
        QVERIFY(QFile::copy(input, output));
        // Input and output are now the same path, so the engine must have finished reading the
        // image before it replaces the file.
        input = output;
    }
    int status = -1;
    KcImageEmbedProfile(Text(input), Text(profile), Text(output), &status);
    QCOMPARE(status, 0);
    const TiffFacts facts = readTiff(output);
    QCOMPARE(facts.icc, fileBytes(profile));
    QCOMPARE(int(facts.samples), samples);
    // Beyond the byte comparison, lcms2 must be able to open what was embedded as a profile.
    cmsHPROFILE read = cmsOpenProfileFromMem(facts.icc.constData(), cmsUInt32Number(facts.icc.size()));
    QVERIFY(read);
    cmsCloseProfile(read);
}

void TestEngineImage::embedRefusals_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("status");
    QTest::newRow("missing image") << path("none.png") << path("srgb.icc") << int(PR_ERROR_READING_IMAGE);
    QTest::newRow("missing profile") << path("tagged.png") << path("none.icc") << int(PR_FILE_OPEN_ERROR);
    // This file exists and can be read, so the failure must be reported as invalid content and not
    // as the open error of the row above.
    QTest::newRow("not a profile") << path("tagged.png") << path("notaprofile.icc") << int(PR_NOT_VALID_ICC);
    QTest::newRow("CMYK profile into RGB")
        << path("tagged.png") << path("cmyk.icc") << int(PR_COLORSPACE_MISMATCH);
}

void TestEngineImage::embedRefusals()
{
    QFETCH(QString, input);
    QFETCH(QString, profile);
    QFETCH(int, status);
    const QString output = path("refused.tif");
    int actual = -1;
    KcImageEmbedProfile(Text(input), Text(profile), Text(output), &actual);
    QCOMPARE(actual, status);
    // All rows use the same output name, so a file left behind by one row would also fail the rows
    // after it.
    QVERIFY(!QFile::exists(output));
}

// Runs on QCoreApplication, so no display is needed; QImage works without a GUI application.
QTEST_GUILESS_MAIN(TestEngineImage)
#include "tst_quarzel_engineimage.moc"
