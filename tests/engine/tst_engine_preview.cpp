// The wrapper's print preview: loading a picture (scaled to at most 1000
// pixels a side, refused without an embedded profile), the composite proof
// and single inks, and the logged refusals.
#include "engine/EngineBlackCurvePresets.h"
#include "engine/QuarzelSDKWrapper.h"

#include "KcBlackGeneration.h"
#include "KcImage.h"
#include "KcUniString.h"
#include "colour/ReferenceProfiles.h"
#include "logging/Logger.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"

#include <QColorSpace>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Shared by the tests for refused previews. They look for it inside a log line, since the logger
// may put other text around it.
const QString kInvalid =
    QStringLiteral("Invalid parameter for QuarzelSDKWrapper::updateProfileSettingsPreview()");

// Reads the whole main log again on each call. Tests note the number of lines beforehand and take
// mid(before) to see what one action added, so a message must be in the file when the logging call
// returns.
QStringList mainLogLines()
{
    QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Lines end in CR LF. Skipping empty parts drops the piece after the last line end, which
    // would otherwise raise the count by one.
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Paints a test picture pixel by pixel through the callback and returns whether it was saved. With
// a null format QImage picks the file type from the suffix.
bool writePicture(const QString& path, int width, int height, const std::function<QColor(int, int)>& colour,
                  bool tagged, const char* format = nullptr)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixelColor(x, y, colour(x, y));
        }
    }
    // Qt writes an image's colour space into the file as an embedded profile. Leaving it unset
    // produces the kind of picture the preview refuses.
    if (tagged) {
        image.setColorSpace(QColorSpace(QColorSpace::SRgb));
    }
    return image.save(path, format);
}

// The settings page's record: the default black generation with the preset
// curve the engine offers.
void useDefaultCurve(ProfileSettingsInfo& settings)
{
    double* k = nullptr;
    double* l = nullptr;
    int n = 0;
    int status = -1;
    // Asks for preset 4 with black start 30 and maximum black 100. The engine allocates both
    // arrays, and the caller frees them with std::free.
    KcBlackGenerationGetPresetBlackCurve(30.0, 100.0, 4, &k, &l, &n, &status);
    BlackCoordinates curve;
    for (int i = 0; i < n; ++i) {
        curve.append({k[i], l[i]});
    }
    std::free(k);
    std::free(l);
    settings.setBlackCoordinates(curve);
    // Must name the preset requested above, so that type and points in the record describe the
    // same curve.
    settings.setBlackCurveType(4);
}

} // namespace

// A preview takes two steps on the shared wrapper: loading a picture prepares the transforms, then
// updating draws one mode into the caller's image. Modes can be drawn in turn from a single load.
class TestEnginePreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void loadScalesLargePictures_data();
    void loadScalesLargePictures();
    void pictureWithoutProfileIsRefused();
    void modeOutsideRangeIsRefused();
    void singleInkShowsAsFadingWhite();
    void compositeOfGreyStaysNeutral();
    void compositeOfCmykPicture();
    void settingsTakeTheEnginePresets();

private:
    QString path(const char* name) const { return home.filePath(QLatin1String(name)); }

    QTemporaryDir home;
    ProfileSettingsInfo settings;
};

void TestEnginePreview::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // Checked up front, so an absent profile is reported here and not as an unexplained load
    // failure in a later test.
    QVERIFY(QFile::exists(KcCT::ReferenceProfiles::labPreviewProfilePath()));
    QVERIFY(QFile::exists(KcCT::ReferenceProfiles::cmykPreviewProfilePath()));
    useDefaultCurve(settings);
    settings.setInkLimit(300.0);
}

// Runs after each test and each data row. Without it, a test could draw with the transforms of the
// picture before.
void TestEnginePreview::cleanup()
{
    QuarzelSDKWrapper::instance()->releasePrintPreviewTransforms();
}

void TestEnginePreview::loadScalesLargePictures_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("shown");
    // The longer side sets the scale: 1000 / 3000 turns 3000 x 1500 into 1000 x 500, and 1000 /
    // 2000 turns 1200 x 2000 into 600 x 1000. Smaller pictures are not enlarged.
    QTest::newRow("3000 x 1500") << 3000 << 1500 << QSize(1000, 500);
    QTest::newRow("1200 x 2000") << 1200 << 2000 << QSize(600, 1000);
    QTest::newRow("800 x 600 untouched") << 800 << 600 << QSize(800, 600);
}

void TestEnginePreview::loadScalesLargePictures()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, shown);
    const QString picture = path("large.png");
    QVERIFY(writePicture(
        picture, width, height, [](int x, int) { return QColor(x % 256, 90, 160); }, true));
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    QVERIFY(wrapper->loadPrintPreviewImage(picture));
    // The starting size matches none of the expected ones, so the size check proves that the image
    // was replaced.
    QImage image(10, 10, QImage::Format_ARGB32);
    wrapper->updateProfileSettingsPreview(&settings, &image, 1);
    QCOMPARE(image.size(), shown);
}

void TestEnginePreview::pictureWithoutProfileIsRefused()
{
    const QString picture = path("plain.jpg");
    QVERIFY(writePicture(
        picture, 40, 30, [](int, int) { return QColor(200, 80, 40); }, false, "JPEG"));
    const QString tagged = path("tagged.png");
    QVERIFY(writePicture(
        tagged, 8, 8, [](int, int) { return QColor(30, 160, 90); }, true));
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    // The transforms of the picture before do not outlive the refused load.
    QVERIFY(wrapper->loadPrintPreviewImage(tagged));
    QVERIFY(!wrapper->loadPrintPreviewImage(picture));
    // Counted after the refused load, so that whatever the load itself logs stays out of the
    // comparison.
    const int before = mainLogLines().size();
    QImage image(5, 5, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // QImage shares its data until one copy is written to, so this copy keeps the red pixels even
    // if the preview draws into the other.
    const QImage original = image;
    wrapper->updateProfileSettingsPreview(&settings, &image, 0);
    const QStringList added = mainLogLines().mid(before);
    QCOMPARE(added.size(), 1);
    QVERIFY(added.first().contains(kInvalid));
    QCOMPARE(image, original);
}

void TestEnginePreview::modeOutsideRangeIsRefused()
{
    const QString picture = path("small.png");
    QVERIFY(writePicture(
        picture, 8, 8, [](int, int) { return QColor(30, 160, 90); }, true));
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    QVERIFY(wrapper->loadPrintPreviewImage(picture));
    // The accepted modes run from 0 to 4; these two values lie just outside on either side. A
    // picture is loaded, so the mode alone causes the refusal.
    for (const int mode : {5, -1}) {
        const int before = mainLogLines().size();
        QImage image(3, 3, QImage::Format_ARGB32);
        wrapper->updateProfileSettingsPreview(&settings, &image, mode);
        const QStringList added = mainLogLines().mid(before);
        QCOMPARE(added.size(), 1);
        QVERIFY(added.first().contains(kInvalid));
        QCOMPARE(image.size(), QSize(3, 3));
    }
}

// A ramp from paper white to full magenta: mode 2 shows the magenta ink as
// white whose opacity falls as the ink rises.
void TestEnginePreview::singleInkShowsAsFadingWhite()
{
    const QString picture = path("magenta.png");
    // Green falls by 17 per column: 255 at x = 0, which is white, and 255 - 17 × 15 = 0 at x = 15,
    // which is full magenta.
    QVERIFY(writePicture(
        picture, 16, 2, [](int x, int) { return QColor(255, 255 - 17 * x, 255); }, true));
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    QVERIFY(wrapper->loadPrintPreviewImage(picture));
    // RGB32 reads back with an alpha of 255 everywhere. The low values checked below therefore
    // require the preview to put in an image with an alpha channel.
    QImage image(4, 4, QImage::Format_RGB32);
    wrapper->updateProfileSettingsPreview(&settings, &image, 2);
    QCOMPARE(image.size(), QSize(16, 2));
    // Starts above the highest alpha so that the first pixel passes. Equal neighbours are allowed;
    // a rise is not.
    int previous = 256;
    for (int x = 0; x < 16; ++x) {
        const QRgb pixel = image.pixel(x, 0);
        QCOMPARE(qRed(pixel), 255);
        QCOMPARE(qGreen(pixel), 255);
        QCOMPARE(qBlue(pixel), 255);
        QVERIFY(qAlpha(pixel) <= previous);
        previous = qAlpha(pixel);
    }
    QVERIFY(qAlpha(image.pixel(0, 0)) > 250);
    QVERIFY(qAlpha(image.pixel(15, 0)) < 60);
    // The cyan of the same ramp stays nearly absent.
    wrapper->updateProfileSettingsPreview(&settings, &image, 1);
    QVERIFY(qAlpha(image.pixel(15, 0)) > 180);
}

void TestEnginePreview::compositeOfGreyStaysNeutral()
{
    const QString picture = path("grey.png");
    QVERIFY(writePicture(
        picture, 6, 4, [](int, int) { return QColor(128, 128, 128); }, true));
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    QVERIFY(wrapper->loadPrintPreviewImage(picture));
    QImage image(2, 2, QImage::Format_RGB32);
    wrapper->updateProfileSettingsPreview(&settings, &image, 0);
    QCOMPARE(image.size(), QSize(6, 4));
    const QRgb pixel = image.pixel(3, 2);
    // The composite is opaque, unlike the single inks, which carry their amount in the alpha
    // channel.
    QCOMPARE(qAlpha(pixel), 255);
    // Neutral means that red and blue stay within 6 of green. Green itself may lie between 116 and
    // 140.
    QVERIFY(qAbs(qRed(pixel) - qGreen(pixel)) <= 6 && qAbs(qBlue(pixel) - qGreen(pixel)) <= 6);
    QVERIFY(qAbs(qGreen(pixel) - 128) <= 12);
    // A null image is accepted as the target and receives the same size and pixel as an image that
    // already had content.
    QImage none;
    wrapper->updateProfileSettingsPreview(&settings, &none, 0);
    QCOMPARE(none.size(), QSize(6, 4));
    QCOMPARE(none.pixel(3, 2), pixel);
}

// A CMYK picture is separated again under the page's settings and shown as
// the proof of that separation.
void TestEnginePreview::compositeOfCmykPicture()
{
    int status = -1;
    // A CMYK TIFF of no ink, tagged with the preview printer.
    KcQuarzelImageRef blank = KcQuarzelImageCreateAndSetup(4, 4, 4, 9, 0, &status);
    const QString tiff = path("paper.tif");
    KcUniStringRef tiffPath = KcUniStringCreate(reinterpret_cast<const KcUniChar*>(tiff.utf16()));
    // The file has to be on disk first, because embedding works on paths. Source and destination
    // are the same, so the tagged version replaces it.
    KcQuarzelImageSaveAsTiff(blank, tiffPath, &status);
    QCOMPARE(status, 0);
    const QString printer = KcCT::ReferenceProfiles::cmykPreviewProfilePath();
    KcUniStringRef printerPath = KcUniStringCreate(reinterpret_cast<const KcUniChar*>(printer.utf16()));
    KcImageEmbedProfile(tiffPath, printerPath, tiffPath, &status);
    QCOMPARE(status, 0);
    KcUniStringRelease(printerPath);
    KcUniStringRelease(tiffPath);
    KcQuarzelImageRelease(blank);

    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    QVERIFY(wrapper->loadPrintPreviewImage(tiff));
    QImage image(1, 1, QImage::Format_RGB32);
    wrapper->updateProfileSettingsPreview(&settings, &image, 0);
    QCOMPARE(image.size(), QSize(4, 4));
    const QRgb paper = image.pixel(1, 1);
    // With no ink the proof shows bare paper, which must come out close to white.
    QVERIFY(qRed(paper) > 245 && qGreen(paper) > 245 && qBlue(paper) > 245);
    // Mode 4 shows the black ink. Nearly full opacity means almost none of it, following the rule
    // that opacity falls as ink rises.
    wrapper->updateProfileSettingsPreview(&settings, &image, 4);
    QVERIFY(qAlpha(image.pixel(1, 1)) > 250);
}

// With the engine's presets installed, a reset record holds preset 4 for
// black start 30 and maximum black 100, which reads back as those values.
void TestEnginePreview::settingsTakeTheEnginePresets()
{
    // Has to come before setDefaults(), which takes its curve from the presets installed at that
    // moment.
    EngineBlackCurvePresets::install();
    ProfileSettingsInfo record;
    record.setDefaults(true);
    const BlackCoordinates curve = record.getBlackCoordinates();
    // Undone before the first check, since a failing check leaves the function at once and would
    // keep the presets installed for whatever runs next.
    BlackCurvePresets::setCurrent(nullptr);
    // Guards the index access below. Point 1 marks where black starts, and the last point is full
    // black at the dark end.
    QVERIFY(curve.size() >= 4);
    QCOMPARE(curve.at(1).L, 30.0);
    QCOMPARE(curve.last().K, 100.0);
    QCOMPARE(curve.last().L, 100.0);
    const int before = mainLogLines().size();
    // A black start of 130 lies beyond the maximum of 100. The engine's refusal comes back as an
    // empty list plus a log entry.
    QVERIFY(EngineBlackCurvePresets().presetPoints(4, 130, 100).isEmpty());
    QVERIFY(mainLogLines().mid(before).join(QString()).contains(
        QStringLiteral("Failed to obtain black curve points")));
}

QTEST_MAIN(TestEnginePreview)
#include "tst_engine_preview.moc"
