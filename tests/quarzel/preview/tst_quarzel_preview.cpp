// Print preview: the preview profiles, the separation under black
// generation and ink limit, and the proof on screen.
#include "KcBlackGeneration.h"
#include "KcImage.h"
#include "KcPreview.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "preview/Separator.h"
#include "quarzel/EngineText.h"

#include <QColorSpace>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using enginetest::Text;

// The directory is a macro that has to expand to a plain string literal, because the compiler
// joins it with the text beside it. The name is read as Latin-1.
QString profile(const char* name)
{
    return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + QLatin1String(name);
}

// Both paths are fixed at start-up without a look at the disk; initTestCase checks that the files
// exist before the other tests open them.
const QString kLabPreview = profile("labpreview.icc");
const QString kCmykPreview = profile("cmykPreview.icc");

// One set of arguments for KcApplyPrintPreviewWithQuarzelImage. As they stand, the defaults carry
// neither a preset nor a curve, which is refused for black type 2, so a test calls usePreset, sets
// preset, or picks black type 3, which needs neither.
struct Settings
{
    int blackType = 2;
    int preset = -1;
    double inkLimit = 300.0;
    // 50 is the neutral position for saturation and contrast, and 0 for neutralize: the "neutral
    // settings" row expects a colour to come through unchanged at these values.
    double saturation = 50.0;
    double contrast = 50.0;
    double neutralize = 0.0;
    double width = 50.0;
    // K and L are two columns of one curve. render passes the size of K as the count for both, so
    // they must keep the same length.
    std::vector<double> K;
    std::vector<double> L;
    // This stays 4 for a three-sample proof too; it does not follow the samples of the output
    // image. A value of 3 is refused as a bad parameter.
    int channels = 4;
};

// The settings page's curves come from the presets; these are two of them.
void usePreset(Settings& s, int preset, double blackStart, double maxBlack)
{
    // The call hands back two arrays that belong to the caller. Null pointers and a zero count to
    // begin with mean that, should nothing be filled in, the curves become empty and freeing does
    // nothing.
    double* k = nullptr;
    double* l = nullptr;
    int n = 0;
    int status = -1;
    KcBlackGenerationGetPresetBlackCurve(blackStart, maxBlack, preset, &k, &l, &n, &status);
    s.K.assign(k, k + n);
    s.L.assign(l, l + n);
    // The preset number is stored along with its curve, so a test that wants the curve with
    // another number must set preset after this call, as refusals does.
    s.preset = preset;
    std::free(k);
    std::free(l);
}

// Copies the whole buffer, so the bytes remain valid after the image is released. The copy is
// stride times height, which would include any padding at the end of a row; callers that step
// through it pixel by pixel count on rows being packed.
QByteArray pixels(KcQuarzelImageRef image)
{
    int stride = 0;
    int status = -1;
    const unsigned char* data = KcQuarzelImageGetData(image, &stride, &status);
    return QByteArray(reinterpret_cast<const char*>(data),
                      stride * int(KcQuarzelImageGetHeight(image, &status)));
}

// Owns a source image and the transform made for it, for the length of one test. The constructor
// cannot return an error, so a failed transform shows in createStatus.
class Preview
{
public:
    Preview(const QString& imagePath, bool printer)
    {
        int status = -1;
        image = KcQuarzelImageCreateFromFile(Text(imagePath), 0, &status);
        // With a printer, the transform takes both profiles and can give either inks or a proof;
        // without one it takes the Lab profile alone and can only give the proof.
        transform = printer ? KcGetPrintPreviewTransformPerceptualCMYKWithQuarzelImage(
                                  Text(kLabPreview), Text(kCmykPreview), image, &createStatus)
                            : KcGetPrintPreviewTransformPerceptualLabWithQuarzelImage(Text(kLabPreview),
                                                                                      image, &createStatus);
    }
    ~Preview()
    {
        // Released in the reverse of the order of creation: the transform first, then the image it
        // was made from.
        KcPrintPreviewTransformRelease(transform);
        KcQuarzelImageRelease(image);
    }
    // A copy would hold the same two handles and release them a second time.
    Preview(const Preview&) = delete;
    Preview& operator=(const Preview&) = delete;

    // The rendered pixels, or empty with the status set on failure.
    QByteArray render(const Settings& s, int samples, int* status) const
    {
        int st = -1;
        // The output must have the size of the source or the preview is refused. Four samples ask
        // for ink values and go with 9, three ask for the proof on screen and go with 5.
        KcQuarzelImageRef out = KcQuarzelImageCreateAndSetup(KcQuarzelImageGetWidth(image, &st),
                                                             KcQuarzelImageGetHeight(image, &st), samples,
                                                             samples == 4 ? 9 : 5, 0, &st);
        // With empty vectors the count is 0 and the preset number alone decides the curve, the
        // case that the "preset alone" row covers.
        KcApplyPrintPreviewWithQuarzelImage(transform, image, out, s.blackType, s.preset, s.channels,
                                            s.inkLimit, s.saturation, s.contrast, s.neutralize, s.width,
                                            int(s.K.size()), s.K.data(), s.L.data(), status);
        // The pixels have to be copied before the output image is released on the next line.
        const QByteArray result = *status == 0 ? pixels(out) : QByteArray();
        KcQuarzelImageRelease(out);
        return result;
    }

    KcQuarzelImageRef image = nullptr;
    KcPrintPreviewTransformRef transform = nullptr;
    // Remains -1 until the transform call in the constructor writes its result; 0 means success.
    int createStatus = -1;
};

// Returns the path it was given, or an empty string if saving failed, which callers can test. The
// colour function is called row by row from the left, so a generator with a fixed seed draws the
// same picture on each run.
QString writeImage(const QString& path, int width, int height, const std::function<QColor(int, int)>& colour,
                   bool tagged = true)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixelColor(x, y, colour(x, y));
        }
    }
    // The profile goes into the file with the picture. Without it the transform has no source
    // colour space to start from, which transformRefusals uses on purpose.
    if (tagged) {
        image.setColorSpace(QColorSpace(QColorSpace::SRgb));
    }
    return image.save(path) ? path : QString();
}

// Takes one colour through a profile to Lab with Little CMS, independently of the preview code.
// The caller keeps ownership of the profile passed in; the Lab profile made here is closed again.
cmsCIELab evaluate(cmsHPROFILE from, cmsUInt32Number format, const void* input, int intent)
{
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t = cmsCreateTransform(from, format, lab, TYPE_Lab_DBL, cmsUInt32Number(intent), 0);
    // L is never negative in a real colour, so if no transform can be built, the result is far
    // from an expected colour: against white, deltaE gives 101.
    cmsCIELab out{-1, 0, 0};
    if (t) {
        cmsDoTransform(t, input, &out, 1);
        cmsDeleteTransform(t);
    }
    cmsCloseProfile(lab);
    return out;
}

// The plain Euclidean distance in Lab. Between (60, 10, 10) and (60, 13, 14) it is the root of 9 +
// 16, which is 5.
double deltaE(const cmsCIELab& a, const cmsCIELab& b)
{
    return std::sqrt((a.L - b.L) * (a.L - b.L) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

} // namespace

// Qt Test runs initTestCase first, then the slots in the order declared. A slot ending in _data
// fills the table for the slot of the same name, which then runs once for each row.
class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void previewProfilesEvaluateInLcms();
    void heavierBlackOnANeutralRamp_data();
    void heavierBlackOnANeutralRamp();
    void inkLimitHoldsInEveryPixel_data();
    void inkLimitHoldsInEveryPixel();
    void paperStaysFreeOfInk();
    void proofOfMidGreyIsNeutral_data();
    void proofOfMidGreyIsNeutral();
    void saturationAdjustsTheProof();
    void renderingAdjustments_data();
    void renderingAdjustments();
    void refusals_data();
    void refusals();
    void transformRefusals();

private:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // Holds the test pictures and deletes them with the directory when the test object goes.
    QTemporaryDir dir;
    // These three paths are set once in initTestCase and only read afterwards, so the tests do not
    // depend on each other.
    QString ramp;
    QString colours;
    QString grey;
};

void TestPreview::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(QFile::exists(kLabPreview));
    QVERIFY(QFile::exists(kCmykPreview));
    // Sixteen greys in steps of 17, from 255 at x = 0 to exactly 0 at x = 15, so the ramp holds
    // both paper white and full black.
    ramp = writeImage(path("ramp.png"), 16, 1,
                      [](int x, int) { return QColor::fromRgb(255 - 17 * x, 255 - 17 * x, 255 - 17 * x); });
    // The fixed seed keeps the 576 colours the same from run to run, so a failure can be repeated.
    QRandomGenerator random(7);
    colours = writeImage(path("colours.png"), 24, 24, [&random](int, int) {
        return QColor::fromRgb(int(random.bounded(256)), int(random.bounded(256)), int(random.bounded(256)));
    });
    grey = writeImage(path("grey.png"), 2, 2, [](int, int) { return QColor(128, 128, 128); });
    QVERIFY(!ramp.isEmpty() && !colours.isEmpty() && !grey.isEmpty());
}

void TestPreview::previewProfilesEvaluateInLcms()
{
    cmsHPROFILE lab = cmsOpenProfileFromFile(kLabPreview.toLocal8Bit().constData(), "r");
    QVERIFY(lab);
    QCOMPARE(cmsGetColorSpace(lab), cmsSigLabData);
    const cmsCIELab sample{62.5, -20.0, 35.0};
    // The Lab profile must hand a Lab colour through unchanged, or it would shift the proof by
    // itself.
    QVERIFY(deltaE(evaluate(lab, TYPE_Lab_DBL, &sample, INTENT_PERCEPTUAL), sample) < 0.01);
    cmsCloseProfile(lab);

    cmsHPROFILE cmyk = cmsOpenProfileFromFile(kCmykPreview.toLocal8Bit().constData(), "r");
    QVERIFY(cmyk);
    QCOMPARE(cmsGetDeviceClass(cmyk), cmsSigOutputClass);
    QCOMPARE(cmsGetColorSpace(cmyk), cmsSigCmykData);
    const double paper[4] = {0, 0, 0, 0};
    // The relative intent measures colours against the paper, so bare paper has to come out as L
    // 100 without any tint. The ink amounts are percentages from 0 to 100.
    const cmsCIELab white = evaluate(cmyk, TYPE_CMYK_DBL, paper, INTENT_RELATIVE_COLORIMETRIC);
    QVERIFY(deltaE(white, {100, 0, 0}) < 0.5);
    const double black[4] = {0, 0, 0, 100};
    QVERIFY(evaluate(cmyk, TYPE_CMYK_DBL, black, INTENT_RELATIVE_COLORIMETRIC).L < 30.0);
    // A colour inside the gamut survives the trip through B2A and A2B.
    cmsHPROFILE labProfile = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toInk =
        cmsCreateTransform(labProfile, TYPE_Lab_DBL, cmyk, TYPE_CMYK_DBL, INTENT_PERCEPTUAL, 0);
    QVERIFY(toInk);
    const cmsCIELab target{60.0, 10.0, 10.0};
    double ink[4] = {};
    cmsDoTransform(toInk, &target, ink, 1);
    QVERIFY(deltaE(evaluate(cmyk, TYPE_CMYK_DBL, ink, INTENT_PERCEPTUAL), target) < 2.0);
    cmsDeleteTransform(toInk);
    cmsCloseProfile(labProfile);
    cmsCloseProfile(cmyk);
}

void TestPreview::heavierBlackOnANeutralRamp_data()
{
    QTest::addColumn<int>("blackType");
    QTest::newRow("UCR/GCR") << 0;
    QTest::newRow("automatic") << 1;
    QTest::newRow("iterative") << 2;
}

// Maximum-black settings (the heaviest preset to full black) against the
// lightest preset: more K down the ramp, and none on the paper.
void TestPreview::heavierBlackOnANeutralRamp()
{
    QFETCH(int, blackType);
    Preview preview(ramp, true);
    QCOMPARE(preview.createStatus, 0);
    Settings light;
    light.blackType = blackType;
    usePreset(light, 0, 30.0, 60.0);
    // Starting from a copy leaves the preset and its curve as the only differences, so any change
    // in black comes from them.
    Settings heavy = light;
    usePreset(heavy, 7, 10.0, 100.0);
    int status = -1;
    const QByteArray lightInk = preview.render(light, 4, &status);
    QCOMPARE(status, 0);
    const QByteArray heavyInk = preview.render(heavy, 4, &status);
    QCOMPARE(status, 0);
    int lightK = 0;
    int heavyK = 0;
    for (int x = 0; x < 16; ++x) {
        // Black is the fourth byte of a pixel. The cast matters because char may be signed, and
        // 200 would then read as -56.
        const int kl = quint8(lightInk[4 * x + 3]);
        const int kh = quint8(heavyInk[4 * x + 3]);
        // Where both reach full black, rounding may leave either a step ahead.
        QVERIFY2(kh >= kl - 3, qPrintable(QStringLiteral("step %1: %2 < %3").arg(x).arg(kh).arg(kl)));
        lightK += kl;
        heavyK += kh;
    }
    // Over the 16 steps the heavy curve must add more than 320 in total, an average of 20 out of
    // 255 for each step.
    QVERIFY(heavyK > lightK + 16 * 20);
    QCOMPARE(quint8(heavyInk[3]), quint8(0));
    // The darkest step carries plenty of black with the heavy curve.
    QVERIFY(quint8(heavyInk[4 * 15 + 3]) > 200);
}

void TestPreview::inkLimitHoldsInEveryPixel_data()
{
    // Limits are the sum of the four inks in percent, so 400 would be all four solid.
    QTest::addColumn<int>("blackType");
    QTest::addColumn<double>("limit");
    QTest::newRow("iterative 240") << 2 << 240.0;
    QTest::newRow("UCR/GCR 200") << 0 << 200.0;
    QTest::newRow("automatic 260") << 1 << 260.0;
    QTest::newRow("no black 180") << 3 << 180.0;
}

void TestPreview::inkLimitHoldsInEveryPixel()
{
    QFETCH(int, blackType);
    QFETCH(double, limit);
    Preview preview(colours, true);
    Settings s;
    s.blackType = blackType;
    s.inkLimit = limit;
    s.saturation = 80.0;
    usePreset(s, 6, 20.0, 100.0);
    int status = -1;
    const QByteArray ink = preview.render(s, 4, &status);
    QCOMPARE(status, 0);
    double highest = 0.0;
    for (int i = 0; i < ink.size(); i += 4) {
        const int total = quint8(ink[i]) + quint8(ink[i + 1]) + quint8(ink[i + 2]) + quint8(ink[i + 3]);
        // A byte of 255 is 100 % of one ink. Four inks at 153 add up to 612, which is 240 %.
        highest = std::max(highest, total * 100.0 / 255.0);
        if (blackType == 3) {
            QCOMPARE(quint8(ink[i + 3]), quint8(0));
        }
    }
    // There is no tolerance for rounding to bytes: with a limit of 240, a sum of 612 passes and
    // 613 already fails.
    QVERIFY2(highest <= limit, qPrintable(QString::number(highest)));
    // The limit binds on these colours rather than holding by chance.
    QVERIFY(highest > limit - 25.0);
}

void TestPreview::paperStaysFreeOfInk()
{
    const QString white = writeImage(path("white.png"), 2, 2, [](int, int) { return QColor(255, 255, 255); });
    Preview preview(white, true);
    Settings s;
    usePreset(s, 4, 30.0, 100.0);
    int status = -1;
    const QByteArray ink = preview.render(s, 4, &status);
    QCOMPARE(status, 0);
    for (const char byte : ink) {
        // Every ink of every pixel may be at most 2 out of 255, under 1 %.
        QVERIFY(quint8(byte) <= 2);
    }
}

void TestPreview::proofOfMidGreyIsNeutral_data()
{
    QTest::addColumn<bool>("printer");
    QTest::addColumn<int>("blackType");
    QTest::newRow("printed, iterative") << true << 2;
    QTest::newRow("printed, UCR/GCR") << true << 0;
    // This row has no printer profile, so the grey passes through the Lab transform alone.
    QTest::newRow("colours only") << false << 2;
}

void TestPreview::proofOfMidGreyIsNeutral()
{
    QFETCH(bool, printer);
    QFETCH(int, blackType);
    Preview preview(grey, printer);
    QCOMPARE(preview.createStatus, 0);
    Settings s;
    s.blackType = blackType;
    usePreset(s, 4, 30.0, 100.0);
    int status = -1;
    const QByteArray proof = preview.render(s, 3, &status);
    QCOMPARE(status, 0);
    // Twelve bytes for 2 by 2 pixels also shows that the rows carry no padding.
    QCOMPARE(proof.size(), 2 * 2 * 3);
    const int r = quint8(proof[0]);
    const int g = quint8(proof[1]);
    const int b = quint8(proof[2]);
    // Neutral means that the three channels lie close together, whatever their level; the level is
    // checked apart from this, by green between 116 and 140.
    QVERIFY2(std::max({r, g, b}) - std::min({r, g, b}) <= 6,
             qPrintable(QStringLiteral("%1 %2 %3").arg(r).arg(g).arg(b)));
    QVERIFY(qAbs(g - 128) <= 12);
}

void TestPreview::saturationAdjustsTheProof()
{
    const QString muted = writeImage(path("muted.png"), 1, 1, [](int, int) { return QColor(170, 120, 110); });
    Preview preview(muted, true);
    Settings s;
    usePreset(s, 4, 30.0, 100.0);
    // Red minus blue serves as the measure of colourfulness; the source pixel has 170 - 110 = 60.
    // The lambda changes the shared settings, but sets the saturation anew on each call, so the
    // order of calls does not matter.
    const auto spread = [&](double saturation) {
        s.saturation = saturation;
        int status = -1;
        const QByteArray p = preview.render(s, 3, &status);
        return quint8(p[0]) - quint8(p[2]);
    };
    QVERIFY(spread(90.0) > spread(50.0) + 5);
    QVERIFY(spread(10.0) < spread(50.0) - 5);
}

void TestPreview::renderingAdjustments_data()
{
    QTest::addColumn<double>("saturation");
    QTest::addColumn<double>("contrast");
    QTest::addColumn<double>("neutralize");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expectedL");
    QTest::addColumn<double>("expectedA");
    QTest::addColumn<double>("expectedB");
    QTest::newRow("neutral settings")
        << 50.0 << 50.0 << 0.0 << 40.0 << 20.0 << -10.0 << 40.0 << 20.0 << -10.0;
    // Saturation scales a and b and leaves L alone: at 100 the factor is 1.5, so 20 becomes 30 and
    // -10 becomes -15; at 0 it is 0.5.
    QTest::newRow("saturation 100 adds half")
        << 100.0 << 50.0 << 0.0 << 40.0 << 20.0 << -10.0 << 40.0 << 30.0 << -15.0;
    QTest::newRow("saturation 0 removes half")
        << 0.0 << 50.0 << 0.0 << 40.0 << 20.0 << -10.0 << 40.0 << 10.0 << -5.0;
    // Contrast moves the quarter tones apart by the same amount about L 50: 25 falls to 15, and 75
    // rises to 85.
    QTest::newRow("contrast darkens quarter tone")
        << 50.0 << 100.0 << 0.0 << 25.0 << 0.0 << 0.0 << 15.0 << 0.0 << 0.0;
    QTest::newRow("contrast lightens three-quarter tone")
        << 50.0 << 100.0 << 0.0 << 75.0 << 0.0 << 0.0 << 85.0 << 0.0 << 0.0;
    // Uses contrast 0 where the rows around it use 100, so the middle is held when contrast is
    // lowered as well.
    QTest::newRow("contrast keeps mid grey")
        << 50.0 << 0.0 << 0.0 << 50.0 << 0.0 << 0.0 << 50.0 << 0.0 << 0.0;
    QTest::newRow("contrast keeps paper")
        << 50.0 << 100.0 << 0.0 << 100.0 << 0.0 << 0.0 << 100.0 << 0.0 << 0.0;
    // The chroma of (3, 4) is 5, and at full strength it is cut to a third, giving 1 and 4/3. The
    // next row has the same hue with chroma 50 and must stay as it is, so the effect is confined
    // to colours near grey.
    QTest::newRow("neutralize near grey")
        << 50.0 << 50.0 << 100.0 << 60.0 << 3.0 << 4.0 << 60.0 << 1.0 << 4.0 / 3.0;
    QTest::newRow("neutralize leaves colours")
        << 50.0 << 50.0 << 100.0 << 60.0 << 30.0 << 40.0 << 60.0 << 30.0 << 40.0;
}

void TestPreview::renderingAdjustments()
{
    QFETCH(double, saturation);
    QFETCH(double, contrast);
    QFETCH(double, neutralize);
    QFETCH(double, L);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expectedL);
    QFETCH(double, expectedA);
    QFETCH(double, expectedB);
    quarzel::preview::SeparationSettings settings;
    settings.saturation = saturation;
    settings.contrast = contrast;
    settings.neutralizeGray = neutralize;
    // The adjustment is called directly on a Lab colour, without image, profile or rounding to
    // bytes, which is why the results can be held to 1e-9.
    const auto out = quarzel::preview::Separator::adjusted({L, a, b}, settings);
    QVERIFY(qAbs(out[0] - expectedL) < 1e-9);
    QVERIFY(qAbs(out[1] - expectedA) < 1e-9);
    QVERIFY(qAbs(out[2] - expectedB) < 1e-9);
}

void TestPreview::refusals_data()
{
    QTest::addColumn<int>("blackType");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("saturation");
    QTest::addColumn<int>("preset");
    // Says whether K and L are filled from a preset; the preset column is the number passed on,
    // independent of that.
    QTest::addColumn<bool>("curve");
    QTest::addColumn<int>("status");
    QTest::newRow("black type 4") << 4 << 4 << 300.0 << 50.0 << -1 << true << int(PR_WRONG_BLACK_TYPE);
    QTest::newRow("three channels") << 2 << 3 << 300.0 << 50.0 << -1 << true << int(PR_BAD_PARAMETER);
    QTest::newRow("ink limit 50") << 2 << 4 << 50.0 << 50.0 << -1 << true << int(PR_OUT_OF_RANGE);
    QTest::newRow("saturation 120") << 2 << 4 << 300.0 << 120.0 << -1 << true << int(PR_OUT_OF_RANGE);
    // An impossible preset is refused even though a complete curve comes with it.
    QTest::newRow("preset 9") << 2 << 4 << 300.0 << 50.0 << 9 << true << int(PR_OUT_OF_RANGE);
    QTest::newRow("neither curve nor preset")
        << 2 << 4 << 300.0 << 50.0 << -1 << false << int(PR_BAD_PARAMETER);
    // The last two rows must succeed. They mark the limits of the row before: a valid preset can
    // stand in for the curve, and black type 3 needs neither.
    QTest::newRow("preset alone") << 2 << 4 << 300.0 << 50.0 << 3 << false << 0;
    QTest::newRow("no black needs no curve") << 3 << 4 << 300.0 << 50.0 << -1 << false << 0;
}

void TestPreview::refusals()
{
    QFETCH(int, blackType);
    QFETCH(int, channels);
    QFETCH(double, limit);
    QFETCH(double, saturation);
    QFETCH(int, preset);
    QFETCH(bool, curve);
    QFETCH(int, status);
    Preview preview(grey, true);
    Settings s;
    if (curve) {
        usePreset(s, 4, 30.0, 100.0);
    }
    // Must come after usePreset, which has just written 4 here; otherwise the rows with preset -1
    // or 9 would test preset 4 instead.
    s.preset = preset;
    s.blackType = blackType;
    s.channels = channels;
    s.inkLimit = limit;
    s.saturation = saturation;
    int actual = -1;
    preview.render(s, 4, &actual);
    QCOMPARE(actual, status);
}

void TestPreview::transformRefusals()
{
    const QString untagged = writeImage(
        path("untagged.png"), 2, 2, [](int, int) { return QColor(10, 200, 30); }, false);
    int status = -1;
    KcQuarzelImageRef image = KcQuarzelImageCreateFromFile(Text(untagged), 0, &status);
    QVERIFY(!KcGetPrintPreviewTransformPerceptualCMYKWithQuarzelImage(Text(kLabPreview), Text(kCmykPreview),
                                                                      image, &status));
    QCOMPARE(status, int(PR_NO_COLORSPEC_IN_COLORGROUP));
    KcQuarzelImageRelease(image);

    image = KcQuarzelImageCreateFromFile(Text(grey), 0, &status);
    // The source picture is in order here, so the refusal comes from an RGB profile standing where
    // the CMYK one belongs.
    QVERIFY(!KcGetPrintPreviewTransformPerceptualCMYKWithQuarzelImage(
        Text(kLabPreview), Text(profile("sRGB-Profile.icc")), image, &status));
    QCOMPARE(status, int(PR_COLORSPACE_MISMATCH));
    // No test writes this file, so opening the profile fails.
    QVERIFY(!KcGetPrintPreviewTransformPerceptualLabWithQuarzelImage(Text(path("none.icc")), image, &status));
    QCOMPARE(status, int(PR_ERROR_OPEN_PROFILE));

    // A transform without a printer cannot separate, and sizes must match.
    KcPrintPreviewTransformRef lab =
        KcGetPrintPreviewTransformPerceptualLabWithQuarzelImage(Text(kLabPreview), image, &status);
    QCOMPARE(status, 0);
    // Size and samples match the source, which leaves the missing printer as the reason for the
    // refusal.
    KcQuarzelImageRef cmyk = KcQuarzelImageCreateAndSetup(2, 2, 4, 9, 0, &status);
    KcApplyPrintPreviewWithQuarzelImage(lab, image, cmyk, 2, 4, 4, 300, 50, 50, 0, 50, 0, nullptr, nullptr,
                                        &status);
    QCOMPARE(status, int(PR_BAD_PARAMETER));
    // A three-sample output is allowed for this transform, so only the width of 1 against 2 can be
    // at fault.
    KcQuarzelImageRef small = KcQuarzelImageCreateAndSetup(1, 2, 3, 5, 0, &status);
    KcApplyPrintPreviewWithQuarzelImage(lab, image, small, 2, 4, 4, 300, 50, 50, 0, 50, 0, nullptr, nullptr,
                                        &status);
    QCOMPARE(status, int(PR_COLORSPACE_MISMATCH));
    KcQuarzelImageRelease(small);
    KcQuarzelImageRelease(cmyk);
    KcPrintPreviewTransformRelease(lab);
    KcQuarzelImageRelease(image);
}

// The guiless main starts without a window system, which is enough because QImage needs no
// display. The moc output is included below because the class with Q_OBJECT is defined in a source
// file.
QTEST_GUILESS_MAIN(TestPreview)
#include "tst_quarzel_preview.moc"
