// The black of every perceptual table the engine writes, read back with
// lcms2 from the file's own tags: version 4 perceptual tables put the
// device's black on the perceptual reference medium's black (ICC.1:2010,
// PCS XYZ 0.00336, 0.0034731, 0.00287 against the D50 white 0.9642, 1,
// 0.8249, L* 3.1373) and take that black back to the device's black; version
// 2 tables keep the device's own black. lcms2's black point compensation
// reads a display profile's black as its tables mean it, so a compensated
// transform prints the display's black as the printer's.
#include "ChartProfile.h"
#include "CorvaneSim.h"
#include "ScanTargetModel.h"
#include "SimulatedScreen.h"

#include "KcColor.h"
#include "KcDisplayParams.h"
#include "KcDisplayProfileObject.h"
#include "KcInputProfile.h"
#include "KcPrinterBuild.h"
#include "KcPrinterParams.h"
#include "icc/BlackAndWhiteLooks.h"
#include "icc/ReferenceProfiles.h"
#include "os/GammaTables.h"
#include "preview/PreviewProfiles.h"
#include "quarzel/EngineText.h"
#include "quarzel/PerceptualChecks.h"

#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using Lab = std::array<double, 3>;

const char* kFogra39 = "/usr/share/color/icc/FOGRA39L.ti3";

// Where a perceptual table's device black belongs.
enum Black
{
    Medium,
    Zero,
    Measured
};

// CIE76 between the tables' black and where it belongs: a tenth of a just
// noticeable difference, well above the 16-bit encodings' steps.
constexpr double kTolerance = 0.1;
// A printer's darkest neutral lies between its forward table's nodes, whose
// interpolation of the black's scaling adds up to another tenth.
constexpr double kBetweenNodes = 0.2;

Lab mediumBlack()
{
    cmsCIELab lab;
    cmsXYZ2Lab(cmsD50_XYZ(), &lab, &enginetest::kMediumBlack);
    return {lab.L, lab.a, lab.b};
}

bool additive(cmsColorSpaceSignature space)
{
    return space == cmsSigRgbData || space == cmsSigGrayData;
}

// lcms2's floating-point PCS of a pipeline, as L*a*b*.
Lab labOfPcs(cmsColorSpaceSignature pcs, const float* v)
{
    if (pcs == cmsSigLabData)
        return {v[0] * 100.0, v[1] * 255.0 - 128.0, v[2] * 255.0 - 128.0};
    // XYZ in lcms2's float pipelines runs over 0..1 for 0..1 + 32767/32768.
    const double scale = 65535.0 / 32768.0;
    const cmsCIEXYZ xyz{v[0] * scale, v[1] * scale, v[2] * scale};
    cmsCIELab lab;
    cmsXYZ2Lab(cmsD50_XYZ(), &lab, &xyz);
    return {lab.L, lab.a, lab.b};
}

std::vector<float> pcsOfLab(cmsColorSpaceSignature pcs, const Lab& lab)
{
    if (pcs == cmsSigLabData)
        return {float(lab[0] / 100.0), float((lab[1] + 128.0) / 255.0), float((lab[2] + 128.0) / 255.0)};
    const cmsCIELab in{lab[0], lab[1], lab[2]};
    cmsCIEXYZ xyz;
    cmsLab2XYZ(cmsD50_XYZ(), &xyz, &in);
    const double scale = 32768.0 / 65535.0;
    return {float(xyz.X * scale), float(xyz.Y * scale), float(xyz.Z * scale)};
}

struct Blacks
{
    Lab perceptual{};   // A2B0 of the device's black
    Lab colorimetric{}; // A2B1 of the device's black, when the file has it
    bool hasColorimetric = false;
    // Read colorimetrically (A2B1): where B2A0 sends the medium's black, and
    // where B2A1 sends the device's black.
    bool hasInverse = false;
    Lab inverse{};
    Lab colorimetricInverse{};
};

Lab evaluate(const cmsPipeline* table, cmsColorSpaceSignature pcs, const std::vector<float>& in)
{
    float out[16] = {};
    cmsPipelineEvalFloat(in.data(), out, table);
    return labOfPcs(pcs, out);
}

std::vector<float> invert(const cmsPipeline* table, cmsColorSpaceSignature pcs, const Lab& lab)
{
    std::vector<float> device(16, 0.0f);
    cmsPipelineEvalFloat(pcsOfLab(pcs, lab).data(), device.data(), table);
    return device;
}

// The blacks of the file's tables, with the device's black full ink (or
// zero drive for an additive device), for an abstract profile the medium's
// black, and for a printer profile built from measurements (darkestNeutral)
// the darkest neutral its inks lay down within the limit, where its
// colorimetric inverse takes L* 0: on most presses all inks solid print
// tinted, and some neutral is darker.
Blacks blacksOf(const QString& path, bool darkestNeutral)
{
    Blacks blacks;
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    if (!profile)
        return blacks;
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile);
    const cmsColorSpaceSignature pcs = cmsGetPCS(profile);
    const auto* a2b0 = static_cast<const cmsPipeline*>(cmsReadTag(profile, cmsSigAToB0Tag));
    const auto* a2b1 = static_cast<const cmsPipeline*>(cmsReadTag(profile, cmsSigAToB1Tag));
    const auto* b2a0 = static_cast<const cmsPipeline*>(cmsReadTag(profile, cmsSigBToA0Tag));
    std::vector<float> device(cmsChannelsOf(space), additive(space) ? 0.0f : 1.0f);
    if (cmsGetDeviceClass(profile) == cmsSigAbstractClass)
        device = pcsOfLab(pcs, mediumBlack());
    const auto* b2a1 = static_cast<const cmsPipeline*>(cmsReadTag(profile, cmsSigBToA1Tag));
    if (darkestNeutral && b2a1)
        device = invert(b2a1, pcs, Lab{});
    if (a2b0)
        blacks.perceptual = evaluate(a2b0, pcs, device);
    if (a2b1) {
        blacks.hasColorimetric = true;
        blacks.colorimetric = evaluate(a2b1, pcs, device);
    }
    if (a2b1 && b2a0 && b2a1) {
        blacks.hasInverse = true;
        blacks.inverse = evaluate(a2b1, pcs, invert(b2a0, pcs, mediumBlack()));
        blacks.colorimetricInverse = evaluate(a2b1, pcs, invert(b2a1, pcs, blacks.colorimetric));
    }
    cmsCloseProfile(profile);
    return blacks;
}

double distance(const Lab& a, const Lab& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

QString text(const Lab& lab)
{
    return QStringLiteral("L* %1 a* %2 b* %3")
        .arg(lab[0], 0, 'f', 4)
        .arg(lab[1], 0, 'f', 3)
        .arg(lab[2], 0, 'f', 3);
}

} // namespace

class TestQuarzelPerceptualBlack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mediumBlackIsTheStandardsFigure();
    void deviceBlackOnTheMediumBlack_data();
    void deviceBlackOnTheMediumBlack();
    void compensatedDisplayBlackIsThePrintersBlack_data();
    void compensatedDisplayBlackIsThePrintersBlack();

private:
    QString printer(int version);
    QString reference(const QString& name);
    QString optimized();
    QString blackAndWhite(const QString& name);
    QString scanner(int version);
    QString display(int version, int profileType = 0);

    QTemporaryDir dir_;
    cgats::Chart fogra_;
};

Q_DECLARE_METATYPE(std::function<QString()>)

void TestQuarzelPerceptualBlack::initTestCase()
{
    QVERIFY(dir_.isValid());
    QVERIFY2(cgats::load(kFogra39, fogra_), "install icc-profiles-free (tools/deps.sh)");
}

void TestQuarzelPerceptualBlack::mediumBlackIsTheStandardsFigure()
{
    // The standard's figures, which lcms2 takes for every version 4
    // perceptual table (cmsPERCEPTUAL_BLACK_X, _Y, _Z), are L* 3.1373.
    QCOMPARE(enginetest::kMediumBlack.X, cmsPERCEPTUAL_BLACK_X);
    QCOMPARE(enginetest::kMediumBlack.Y, cmsPERCEPTUAL_BLACK_Y);
    QCOMPARE(enginetest::kMediumBlack.Z, cmsPERCEPTUAL_BLACK_Z);
    QVERIFY2(std::abs(mediumBlack()[0] - 3.1373) < 0.0005,
             qPrintable(QString::number(mediumBlack()[0], 'f', 5)));
}

QString TestQuarzelPerceptualBlack::printer(int version)
{
    const QString path = dir_.filePath(QStringLiteral("printer-v%1.icc").arg(version));
    if (QFile::exists(path))
        return path;
    int status = 0;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    KcProfilePrinterParamsSetColorSpace(params, 9, &status);
    KcProfilePrinterParamsSetProfileVersion(params, version, &status);
    const int built = chartprofile::build(fogra_, path, params, nullptr, [](std::size_t) { return true; });
    KcProfilePrinterParamsRelease(params);
    return built == 0 ? path : QString();
}

QString TestQuarzelPerceptualBlack::reference(const QString& name)
{
    const QString folder = dir_.filePath(QStringLiteral("reference"));
    if (!QFile::exists(QDir(folder).filePath(name))) {
        QString error;
        if (!quarzel::icc::writeReferenceProfiles(folder, &error) ||
            !quarzel::preview::writePreviewProfiles(folder, &error))
            return QString();
    }
    return QDir(folder).filePath(name);
}

QString TestQuarzelPerceptualBlack::optimized()
{
    // Every fifth patch measured again one L* darker.
    const QString source = printer(4);
    const QString path = dir_.filePath(QStringLiteral("optimized.icc"));
    std::vector<KcColorRef> targets;
    std::vector<KcColorRef> measured;
    int status = 0;
    for (std::size_t i = 0; i < fogra_.device.size(); i += 5) {
        std::vector<double> lab = fogra_.measurement[i];
        lab[0] -= i == 0 ? 0.0 : 1.0;
        targets.push_back(KcColorCreate(fogra_.device[i].data(), 4, 9, nullptr, &status));
        measured.push_back(KcColorCreate(lab.data(), 3, 1, nullptr, &status));
    }
    KcProfileRef profile = KcProfileCreateOptimizedAdv(
        enginetest::Text(source), targets.data(), measured.data(), enginetest::Text(path),
        int(targets.size()), nullptr, nullptr, nullptr, nullptr, &status);
    KcProfileRelease(profile);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        KcColorRelease(targets[i]);
        KcColorRelease(measured[i]);
    }
    return status == 0 ? path : QString();
}

QString TestQuarzelPerceptualBlack::blackAndWhite(const QString& name)
{
    const QString folder = dir_.filePath(QStringLiteral("looks"));
    QString error;
    if (!QFile::exists(QDir(folder).filePath(name)) && !quarzel::icc::writeBlackAndWhiteLooks(folder, &error))
        return QString();
    return QDir(folder).filePath(name);
}

QString TestQuarzelPerceptualBlack::scanner(int version)
{
    const QString path = dir_.filePath(QStringLiteral("scanner-v%1.icc").arg(version));
    int status = 0;
    std::vector<KcColorRef> labs;
    std::vector<KcColorRef> rgbs;
    for (const auto& p : scanmodel::it8Target()) {
        labs.push_back(KcColorCreate(p.lab.data(), 3, kKcColorSpaceLab, nullptr, &status));
        rgbs.push_back(KcColorCreate(p.rgb.data(), 3, kKcColorSpaceRGB, nullptr, &status));
    }
    KcProfileInputParamsRef params = KcProfileInputParamsCreate(&status);
    KcProfileInputParamsSetProfileVersion(params, version, &status);
    status = 0;
    KcInputProfileRef profile =
        KcProfileScannerCreate(10, labs.data(), rgbs.data(), int(labs.size()), int(labs.size()), params,
                               enginetest::Text(path), &status);
    KcInputProfileRelease(profile);
    KcProfileInputParamsRelease(params);
    for (std::size_t i = 0; i < labs.size(); ++i) {
        KcColorRelease(labs[i]);
        KcColorRelease(rgbs[i]);
    }
    return status == 0 ? path : QString();
}

// A display profile as the display road makes it: profile type 0 a table
// profile, 1 a matrix one.
QString TestQuarzelPerceptualBlack::display(int version, int profileType)
{
    const QString path = dir_.filePath(QStringLiteral("display-%1-v%2.icc").arg(profileType).arg(version));
    if (QFile::exists(path))
        return path;
    CorvaneSim::World::instance().reset(7);
    os::GammaTables::reset();
    int status = 0;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    KcProfileDisplayParamsSetProfileType(params, profileType, &status);
    KcProfileDisplayParamsSetProfileVersion(params, version, &status);
    KcDisplayProfileObjectRef object = KcDisplayProfileObjectRefCreate(params, &status);
    KcProfileDisplayParamsRelease(params);
    for (;;) {
        int count = 0;
        KcColorRef* batch = KcDisplayProfileObjectGetNextTarget(object, &count, &status);
        if (!batch)
            break;
        std::vector<KcColorRef> drives;
        std::vector<KcColorRef> readings;
        for (int i = 0; i < count; ++i) {
            std::array<double, 3> drive{};
            KcColorGetCoordinates(batch[i], drive.data(), &status);
            const std::array<double, 3> xyz = simulatedScreenXyz(0, drive);
            drives.push_back(KcColorCreate(drive.data(), 3, kKcColorSpaceRGB, nullptr, &status));
            readings.push_back(KcColorCreate(xyz.data(), 3, kKcColorSpaceXYZ, nullptr, &status));
        }
        KcDiplayProfileObjectSetPatches(object, drives.data(), readings.data(), count);
        for (int i = 0; i < count; ++i) {
            KcColorRelease(drives[std::size_t(i)]);
            KcColorRelease(readings[std::size_t(i)]);
        }
    }
    const bool saved =
        KcDiplayProfileObjectBuildProfile(object) == 0 &&
        KcDisplayProfileObjectSaveProfile(object, enginetest::Text(QString()), enginetest::Text(path)) == 0;
    KcDisplayProfileObjectRefRelease(object);
    return saved ? path : QString();
}

void TestQuarzelPerceptualBlack::deviceBlackOnTheMediumBlack_data()
{
    QTest::addColumn<std::function<QString()>>("make");
    QTest::addColumn<int>("black");
    // Whether the device's black is a printer's darkest neutral.
    QTest::addColumn<bool>("neutral");
    QTest::newRow("printer CMYK v4") << std::function<QString()>([this] { return printer(4); }) << int(Medium)
                                     << true;
    QTest::newRow("reference CMYK") << std::function<QString()>([this] {
        return reference("CMYK-Profile.icc");
    }) << int(Medium) << false;
    QTest::newRow("reference 8 inks")
        << std::function<QString()>([this] { return reference("CMYK_4-Profile.icc"); }) << int(Medium)
        << false;
    QTest::newRow("CMYK preview") << std::function<QString()>([this] { return reference("cmykPreview.icc"); })
                                  << int(Medium) << false;
    QTest::newRow("optimized") << std::function<QString()>([this] { return optimized(); }) << int(Medium)
                               << true;
    QTest::newRow("black and white") << std::function<QString()>([this] {
        return blackAndWhite("High Contrast.icc");
    }) << int(Medium) << false;
    QTest::newRow("sepia") << std::function<QString()>([this] { return blackAndWhite("Sepia Tone.icc"); })
                           << int(Medium) << false;
    QTest::newRow("scanner v4") << std::function<QString()>([this] { return scanner(4); }) << int(Medium)
                                << false;
    QTest::newRow("display table v4")
        << std::function<QString()>([this] { return display(4); }) << int(Medium) << false;
    // Version 2 tables as they always were: a printer's perceptual black
    // at the PCS zero, a scanner's perceptual table its colorimetric one.
    QTest::newRow("printer CMYK v2") << std::function<QString()>([this] { return printer(2); }) << int(Zero)
                                     << true;
    QTest::newRow("scanner v2") << std::function<QString()>([this] { return scanner(2); }) << int(Measured)
                                << false;
}

void TestQuarzelPerceptualBlack::deviceBlackOnTheMediumBlack()
{
    QFETCH(std::function<QString()>, make);
    QFETCH(int, black);
    QFETCH(bool, neutral);
    const QString path = make();
    QVERIFY2(!path.isEmpty(), "the profile was not written");
    const Blacks blacks = blacksOf(path, neutral);
    const Lab medium = mediumBlack();
    qInfo("%s: A2B0 black %s, A2B1 black %s", qPrintable(QFileInfo(path).fileName()),
          qPrintable(text(blacks.perceptual)), qPrintable(text(blacks.colorimetric)));
    const Lab expected = black == Medium ? medium : (black == Zero ? Lab{} : blacks.colorimetric);
    QVERIFY2(black != Measured || blacks.hasColorimetric, "no colorimetric table");
    // At the PCS zero only lightness has a meaning.
    const double miss =
        black == Zero ? std::abs(blacks.perceptual[0]) : distance(blacks.perceptual, expected);
    QVERIFY2(miss < (neutral ? kBetweenNodes : kTolerance),
             qPrintable(text(blacks.perceptual) + " where " + text(expected) + " belongs"));
    // The medium's black goes back to the device's black: B2A0 sends it as
    // dark as B2A1 sends the device's black, within 1 L* read through A2B1.
    // Lightness only: beyond a printer's ink limit the colorimetric inverse
    // clips toward the nearest colour, the perceptual one toward the darkest
    // neutral.
    if (black == Medium && blacks.hasInverse) {
        QVERIFY2(
            std::abs(blacks.inverse[0] - blacks.colorimetricInverse[0]) < 1.0,
            qPrintable(text(blacks.inverse) + " where " + text(blacks.colorimetricInverse) + " belongs"));
    }
}

namespace {

// lcms2's double format of a printer's inks (0 to 100 each).
cmsUInt32Number inkFormat(cmsHPROFILE printer)
{
    const cmsUInt32Number inks = cmsChannelsOf(cmsGetColorSpace(printer));
    const cmsUInt32Number space = inks == 4 ? PT_CMYK : PT_MCH5 + inks - 5;
    return COLORSPACE_SH(space) | CHANNELS_SH(inks) | BYTES_SH(0) | FLOAT_SH(1);
}

// Where lcms2's black point compensated transform in `intent` prints RGB 0 0 0
// of `source` on `printer`, read back through the printer's colorimetric table.
cmsCIELab compensatedBlack(cmsHPROFILE source, cmsHPROFILE printer, cmsUInt32Number intent)
{
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toPrinter = cmsCreateTransform(source, TYPE_RGB_DBL, printer, inkFormat(printer), intent,
                                                 cmsFLAGS_BLACKPOINTCOMPENSATION);
    cmsHTRANSFORM read =
        cmsCreateTransform(printer, inkFormat(printer), lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsCloseProfile(lab);
    cmsCIELab printed{1e9, 0.0, 0.0};
    if (toPrinter && read) {
        const double black[3] = {0.0, 0.0, 0.0};
        double inks[cmsMAXCHANNELS] = {};
        cmsDoTransform(toPrinter, black, inks, 1);
        cmsDoTransform(read, inks, &printed, 1);
    }
    if (toPrinter)
        cmsDeleteTransform(toPrinter);
    if (read)
        cmsDeleteTransform(read);
    return printed;
}

} // namespace

void TestQuarzelPerceptualBlack::compensatedDisplayBlackIsThePrintersBlack_data()
{
    QTest::addColumn<std::function<QString()>>("display");
    QTest::addColumn<std::function<QString()>>("printer");
    QTest::addColumn<int>("intent");
    const std::pair<const char*, std::function<QString()>> displays[] = {
        {"display table v4", [this] { return display(4, 0); }},
        {"display table v2", [this] { return display(2, 0); }},
        {"display matrix v4", [this] { return display(4, 1); }},
        {"display matrix v2", [this] { return display(2, 1); }}};
    const std::pair<const char*, std::function<QString()>> printers[] = {
        {"printer CMYK v2", [this] { return printer(2); }},
        {"printer CMYK v4", [this] { return printer(4); }},
        {"optimized", [this] { return optimized(); }},
        {"reference CMYK", [this] { return reference("CMYK-Profile.icc"); }},
        {"reference 5 inks", [this] { return reference("CMYK_1-Profile.icc"); }},
        {"reference 8 inks", [this] { return reference("CMYK_4-Profile.icc"); }},
        {"CMYK preview", [this] { return reference("cmykPreview.icc"); }}};
    const std::pair<const char*, int> intents[] = {{"perceptual", INTENT_PERCEPTUAL},
                                                   {"relative colorimetric", INTENT_RELATIVE_COLORIMETRIC}};
    for (const auto& [displayName, makeDisplay] : displays) {
        for (const auto& [printerName, makePrinter] : printers) {
            for (const auto& [intentName, intent] : intents)
                QTest::addRow("%s to %s, %s", displayName, printerName, intentName)
                    << makeDisplay << makePrinter << intent;
        }
    }
}

// Black point compensation takes one device's black to the other's: a
// compensated transform from a display profile prints the display's black
// where it prints the black of the built-in sRGB profile (whose black every
// reader takes for L* 0), the printer's black in that intent, in every
// intent the display profile carries, read by lcms2 from the files alone.
void TestQuarzelPerceptualBlack::compensatedDisplayBlackIsThePrintersBlack()
{
    QFETCH(std::function<QString()>, display);
    QFETCH(std::function<QString()>, printer);
    QFETCH(int, intent);
    const QString displayPath = display();
    const QString printerPath = printer();
    QVERIFY2(!displayPath.isEmpty() && !printerPath.isEmpty(), "a profile was not written");
    cmsHPROFILE screen = cmsOpenProfileFromFile(displayPath.toLocal8Bit().constData(), "r");
    cmsHPROFILE press = cmsOpenProfileFromFile(printerPath.toLocal8Bit().constData(), "r");
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    QVERIFY(screen && press && srgb);
    const cmsCIELab printersBlack = compensatedBlack(srgb, press, cmsUInt32Number(intent));
    const cmsCIELab displaysBlack = compensatedBlack(screen, press, cmsUInt32Number(intent));
    cmsCloseProfile(srgb);
    cmsCloseProfile(press);
    cmsCloseProfile(screen);
    const double miss = cmsCIE2000DeltaE(&displaysBlack, &printersBlack, 1.0, 1.0, 1.0);
    QVERIFY2(miss <= 0.5, qPrintable(QStringLiteral("the display's black at %1, the printer's at %2: dE00 %3")
                                         .arg(text({displaysBlack.L, displaysBlack.a, displaysBlack.b}),
                                              text({printersBlack.L, printersBlack.a, printersBlack.b}))
                                         .arg(miss, 0, 'f', 2)));
}

QTEST_GUILESS_MAIN(TestQuarzelPerceptualBlack)
#include "tst_quarzel_perceptualblack.moc"
