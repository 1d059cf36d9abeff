#include "CorvaneSim.h"
#include "Quarzel.h"
#include "QuarzelCieTables.h"
#include "support/NoisyScannerModel.h"
#include "support/ScanTargetModel.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <lcms2.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {

struct Colours
{
    std::vector<KcColorRef> labs;
    std::vector<KcColorRef> rgbs;
    ~Colours()
    {
        for (KcColorRef c : labs)
            KcColorRelease(c);
        for (KcColorRef c : rgbs)
            KcColorRelease(c);
    }
};

void fill(Colours& colours, const std::vector<scanmodel::Patch>& patches)
{
    for (const auto& p : patches) {
        int status = 0;
        colours.labs.push_back(KcColorCreate(p.lab.data(), 3, kKcColorSpaceLab, nullptr, &status));
        colours.rgbs.push_back(KcColorCreate(p.rgb.data(), 3, kKcColorSpaceRGB, nullptr, &status));
    }
}

KcUniStringRef pathString(const QString& path)
{
    const QByteArray utf8 = path.toUtf8();
    return KcUniStringCreateFromUtf8(utf8.constData());
}

// Mean and largest CIE76 difference of the file's A2B against the references,
// evaluated by lcms2 alone.
std::pair<double, double> lcmsFit(const QString& path, const std::vector<scanmodel::Patch>& patches)
{
    cmsHPROFILE input = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t = cmsCreateTransform(input, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                         cmsFLAGS_NOCACHE);
    double sum = 0.0;
    double worst = 0.0;
    for (const auto& p : patches) {
        const double rgb[3] = {p.rgb[0] / 255.0, p.rgb[1] / 255.0, p.rgb[2] / 255.0};
        cmsCIELab out{};
        cmsDoTransform(t, rgb, &out, 1);
        const cmsCIELab ref{p.lab[0], p.lab[1], p.lab[2]};
        const double dE = cmsDeltaE(&out, &ref);
        sum += dE;
        worst = std::max(worst, dE);
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(input);
    return {sum / patches.size(), worst};
}

// CIEDE2000 of the file's A2B against the patches' true colours, through lcms2.
std::vector<double> lcmsErrors2000(const QString& path, const std::vector<scanmodel::Patch>& patches)
{
    cmsHPROFILE input = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t = cmsCreateTransform(input, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                         cmsFLAGS_NOCACHE);
    std::vector<double> errors;
    for (const auto& p : patches) {
        const double rgb[3] = {p.rgb[0] / 255.0, p.rgb[1] / 255.0, p.rgb[2] / 255.0};
        cmsCIELab out{};
        if (t)
            cmsDoTransform(t, rgb, &out, 1);
        const cmsCIELab truth{p.lab[0], p.lab[1], p.lab[2]};
        errors.push_back(cmsCIE2000DeltaE(&truth, &out, 1.0, 1.0, 1.0));
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(input);
    return errors;
}

using Reader = std::unique_ptr<void, decltype(&cmsDeleteTransform)>;

// lcms2's transform from the RGB profile at path to the PCS profile (which it
// takes), in the intent.
Reader readerOf(const QString& path, cmsHPROFILE pcs, cmsUInt32Number pcsFormat, int intent)
{
    cmsHPROFILE input = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHTRANSFORM transform = input && pcs ? cmsCreateTransform(input, TYPE_RGB_DBL, pcs, pcsFormat,
                                                                cmsUInt32Number(intent), cmsFLAGS_NOCACHE)
                                           : nullptr;
    if (pcs)
        cmsCloseProfile(pcs);
    if (input)
        cmsCloseProfile(input);
    return Reader(transform, &cmsDeleteTransform);
}

// Whether xyz (Y 1 for white), with the share slack of the D50 white added,
// has its chromaticity within the spectrum locus and the purple line of the
// CIE 1931 observer (CIE 15:2004, Table T.4), by the crossings of a ray from
// it: whether a surface can have that colour.
bool withinSpectrumLocus(const cmsCIEXYZ& xyz, double slack)
{
    const double X = xyz.X + slack * 0.9642;
    const double Y = xyz.Y + slack;
    const double sum = X + Y + xyz.Z + slack * 0.8249;
    const double x = X / sum;
    const double y = Y / sum;
    const quarzel::cie::SpectralTable& observer = quarzel::cie::observer1931();
    std::vector<std::pair<double, double>> locus;
    for (int row = 0; row < observer.rowCount(); ++row) {
        const double total = observer.value(row, 0) + observer.value(row, 1) + observer.value(row, 2);
        locus.emplace_back(observer.value(row, 0) / total, observer.value(row, 1) / total);
    }
    bool inside = false;
    for (std::size_t i = 0, j = locus.size() - 1; i < locus.size(); j = i++) {
        const auto& [xi, yi] = locus[i];
        const auto& [xj, yj] = locus[j];
        if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi))
            inside = !inside;
    }
    return sum > 0.0 && inside;
}

// The profile of a 288-patch target scan of that version written to path; the engine's status.
int buildTargetProfile(const std::vector<scanmodel::Patch>& patches, const QString& path, int version = 4)
{
    Colours colours;
    fill(colours, patches);
    int status = -1;
    KcProfileInputParamsRef params = KcProfileInputParamsCreate(&status);
    KcProfileInputParamsSetProfileVersion(params, version, &status);
    KcUniStringRef file = pathString(path);
    KcInputProfileRef profile =
        KcProfileScannerCreate(10, colours.labs.data(), colours.rgbs.data(), 288, 288, params, file, &status);
    KcInputProfileRelease(profile);
    KcUniStringRelease(file);
    KcProfileInputParamsRelease(params);
    return status;
}

// CIE L*a*b* of D50 XYZ (Y 1 for the perfect reflector).
std::array<double, 3> d50Lab(const CorvaneSim::Xyz& xyz)
{
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    const double fx = f(xyz.x / 0.9642);
    const double fy = f(xyz.y);
    const double fz = f(xyz.z / 0.8249);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// The world's reflective target as its flatbed scanner reads it.
std::vector<scanmodel::Patch> flatbedScan(const CorvaneSim::ScannerModel& scanner)
{
    const CorvaneSim::ScannedTarget target;
    std::vector<scanmodel::Patch> patches;
    for (const CorvaneSim::Xyz& xyz : target.colours()) {
        scanmodel::Patch patch{{}, d50Lab(xyz)};
        const std::array<double, 3> channels = scanner.encode(xyz);
        for (std::size_t c = 0; c < 3; ++c)
            patch.rgb[c] = std::round(std::clamp(channels[c], 0.0, 1.0) * 255.0);
        patches.push_back(patch);
    }
    return patches;
}

} // namespace

class TestQuarzelScanner : public QObject
{
    Q_OBJECT

private slots:
    void buildsProfilesThatLcmsReads_data();
    void buildsProfilesThatLcmsReads();
    void noisyScannerIsFitInTheDarksToo();
    void primariesBeyondTheTargetFollowTheScanner_data();
    void primariesBeyondTheTargetFollowTheScanner();
    void chromaBeyondTheTargetNeverFoldsBack_data();
    void chromaBeyondTheTargetNeverFoldsBack();
    void everyDeviceColourIsASurfaceColour_data();
    void everyDeviceColourIsASurfaceColour();
    void overexposedScanIsWrittenWithStatus79();
    void refusesBadInput_data();
    void refusesBadInput();
    void diagnosticsBeforeABuild();
};

void TestQuarzelScanner::buildsProfilesThatLcmsReads_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("patchCount");
    QTest::newRow("288 patches, version 4") << 10 << 4 << 288;
    QTest::newRow("288 patches, version 2") << 10 << 2 << 288;
    QTest::newRow("generic, version 4") << 11 << 4 << 288;
}

void TestQuarzelScanner::buildsProfilesThatLcmsReads()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(int, patchCount);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.icc"));
    const auto patches = scanmodel::it8Target();
    Colours colours;
    fill(colours, patches);
    int status = -1;
    KcProfileInputParamsRef params = KcProfileInputParamsCreate(&status);
    KcProfileInputParamsSetProfileVersion(params, version, &status);
    KcUniStringRef file = pathString(path);
    std::vector<int> pairs;
    for (int i = 0; i < patchCount; ++i) {
        pairs.push_back(i / 22);
        pairs.push_back(i % 22);
    }
    KcInputProfileRef profile =
        kind == 11
            ? KcProfileScannerGenericCreate(colours.labs.data(), colours.rgbs.data(), patchCount, patchCount,
                                            pairs.data(), pairs.data(), params, file, &status)
            : KcProfileScannerCreate(kind, colours.labs.data(), colours.rgbs.data(), patchCount, patchCount,
                                     params, file, &status);
    QCOMPARE(status, 0);
    QVERIFY(profile);

    cmsHPROFILE read = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(read);
    QCOMPARE(cmsGetDeviceClass(read), cmsSigInputClass);
    QCOMPARE(cmsGetColorSpace(read), cmsSigRgbData);
    QCOMPARE(int(cmsGetProfileVersion(read)), version);
    // Colour management scales a version 4 perceptual table's black (the
    // perceptual reference medium's, L* 3.1373 by ICC.1:2010) onto the
    // destination's: the scanner's black arrives at L* 0, not below.
    if (version >= 4) {
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        cmsHTRANSFORM perceptual =
            cmsCreateTransform(read, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_PERCEPTUAL, 0);
        const double black[3] = {0.0, 0.0, 0.0};
        cmsCIELab out{};
        cmsDoTransform(perceptual, black, &out, 1);
        cmsDeleteTransform(perceptual);
        cmsCloseProfile(lab);
        QVERIFY2(out.L >= 0.0, qPrintable(QString::number(out.L)));
    }
    cmsCloseProfile(read);
    const auto [mean, worst] = lcmsFit(path, patches);
    QVERIFY2(mean < 1.0, qPrintable(QString::number(mean)));
    QVERIFY2(worst < 6.0, qPrintable(QString::number(worst)));

    double engineMean = 0.0;
    QVERIFY(KcInputProfileGetAverageDeltaEAll(profile, &engineMean, &status));
    QVERIFY(qAbs(engineMean - mean) < 0.05);
    int inside = 0;
    int outside = 0;
    QVERIFY(KcInputProfileGetPercentInAndOutGamut(profile, &inside, &outside, &status));
    QCOMPARE(inside + outside, patchCount);
    QVERIFY(inside > patchCount * 9 / 10);
    QCOMPARE(KcProfileInputParamsGetHighlightClipPercent(params, &status), 0.0);
    // The drawn ramp falls steadily; the generic kind's ramp is gathered from
    // neutral field patches and need not.
    if (kind != 11)
        QCOMPARE(KcProfileInputParamsGetNeutralRampBumps(params, &status), 0.0);
    QVERIFY(qAbs(KcProfileInputParamsGetAverageGamma(params, &status) - 2.0) < 0.15);
    QVERIFY(KcProfileInputParamsGetInitialDeltaE(params, &status) >= 0.0);

    KcInputProfileRelease(profile);
    KcUniStringRelease(file);
    KcProfileInputParamsRelease(params);
}

// A scanner whose channels leak into each other after its tone curves, with
// noise on every reading: the profile holds its training patches and
// colours it never saw, dark saturated ones included, to known truth.
void TestQuarzelScanner::noisyScannerIsFitInTheDarksToo()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("noisy.icc"));
    const auto training = noisyscan::trainingTarget();
    QCOMPARE(buildTargetProfile(training, path), 0);

    std::vector<double> fit = lcmsErrors2000(path, training);
    const double fitMean = std::accumulate(fit.begin(), fit.end(), 0.0) / double(fit.size());
    QVERIFY2(fitMean < 0.2, qPrintable(QString::number(fitMean)));
    QVERIFY2(*std::max_element(fit.begin(), fit.end()) < 1.0,
             qPrintable(QString::number(*std::max_element(fit.begin(), fit.end()))));

    const auto held = noisyscan::heldOut(1000);
    std::vector<double> errors = lcmsErrors2000(path, held);
    const double mean = std::accumulate(errors.begin(), errors.end(), 0.0) / double(errors.size());
    std::vector<double> sorted = errors;
    std::sort(sorted.begin(), sorted.end());
    const double p95 = sorted[std::size_t(0.95 * double(sorted.size() - 1))];
    // A matrix/shaper profiler's figures on the same data: mean 0.49, p95 0.89, worst 1.98.
    QVERIFY2(mean < 0.45, qPrintable(QString::number(mean)));
    QVERIFY2(p95 < 0.85, qPrintable(QString::number(p95)));
    QVERIFY2(sorted.back() < 1.9, qPrintable(QString::number(sorted.back())));
    // Dark saturated blues were answered far too dark and too red.
    double darkBlues = 0.0;
    int count = 0;
    for (std::size_t i = 0; i < held.size(); ++i) {
        const auto& lab = held[i].lab;
        if (lab[0] < 30.0 && lab[2] < -30.0) {
            darkBlues += errors[i];
            ++count;
        }
    }
    QVERIFY(count > 5);
    QVERIFY2(darkBlues / count < 1.0, qPrintable(QString::number(darkBlues / count)));
}

void TestQuarzelScanner::primariesBeyondTheTargetFollowTheScanner_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("channel");
    QTest::newRow("green, version 4") << 4 << 1;
    QTest::newRow("blue, version 4") << 4 << 2;
    QTest::newRow("green, version 2") << 2 << 1;
    QTest::newRow("blue, version 2") << 2 << 2;
}

// The world's flatbed scanner sees wider primaries than any print: its reflective target spans its
// channels from about 0.12 to 0.95 only, and a pure channel stands for a colour beyond what L*a*b*
// tables can encode. Along the way from the target's range out to the pure channel the profile keeps
// going in the scanner's direction, chroma growing at the scanner's hue, and stays inside the
// encoding instead of stopping flat at its limits.
void TestQuarzelScanner::primariesBeyondTheTargetFollowTheScanner()
{
    QFETCH(int, version);
    QFETCH(int, channel);
    const CorvaneSim::ScannerModel scanner;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flatbed.icc"));
    QCOMPARE(buildTargetProfile(flatbedScan(scanner), path, version), 0);

    cmsHPROFILE input = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM transform = cmsCreateTransform(input, TYPE_RGB_DBL, lab, TYPE_Lab_DBL,
                                                 INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    QVERIFY(transform);
    double chroma = 0.0;
    cmsCIELab out{};
    for (double level : {0.5, 0.6, 0.7, 0.8, 0.9, 1.0}) {
        double rgb[3] = {0.0, 0.0, 0.0};
        rgb[channel] = level;
        cmsDoTransform(transform, rgb, &out, 1);
        const double next = std::hypot(out.a, out.b);
        QVERIFY2(next > chroma + 0.5,
                 qPrintable(QStringLiteral("level %1: chroma %2 after %3").arg(level).arg(next).arg(chroma)));
        chroma = next;
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(lab);
    cmsCloseProfile(input);
    const QString corner = QStringLiteral("a* %1, b* %2").arg(out.a).arg(out.b);
    QVERIFY2(out.a > -127.0 && out.a < 126.0 && out.b > -127.0 && out.b < 126.0, qPrintable(corner));
    std::array<double, 3> pure{0.0, 0.0, 0.0};
    pure[std::size_t(channel)] = 1.0;
    const std::array<double, 3> truth = d50Lab(scanner.decode(pure));
    const double hueTurn =
        std::remainder(std::atan2(out.b, out.a) - std::atan2(truth[2], truth[1]), 2.0 * M_PI);
    QVERIFY2(std::fabs(hueTurn) < qDegreesToRadians(10.0), qPrintable(corner));
}

void TestQuarzelScanner::chromaBeyondTheTargetNeverFoldsBack_data()
{
    QTest::addColumn<QVector<double>>("direction");
    using V = QVector<double>;
    QTest::newRow("red") << V{1, 0, 0};
    QTest::newRow("yellow") << V{1, 1, 0};
    QTest::newRow("green") << V{0, 1, 0};
    QTest::newRow("cyan") << V{0, 1, 1};
    QTest::newRow("azure") << V{0, 0.4, 1};
    QTest::newRow("blue") << V{0, 0, 1};
    QTest::newRow("violet") << V{0.4, 0, 1};
    QTest::newRow("magenta") << V{1, 0, 1};
}

// From half the way out to the edge of the device, along a line of saturated
// readings: wherever the scanner sees more chroma at the next step, the
// profile does not give less, however the hue turns near the encoding's edge.
void TestQuarzelScanner::chromaBeyondTheTargetNeverFoldsBack()
{
    QFETCH(QVector<double>, direction);
    const CorvaneSim::ScannerModel scanner;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flatbed.icc"));
    QCOMPARE(buildTargetProfile(flatbedScan(scanner), path), 0);
    cmsHPROFILE input = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM transform = cmsCreateTransform(input, TYPE_RGB_DBL, lab, TYPE_Lab_DBL,
                                                 INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    cmsCloseProfile(lab);
    cmsCloseProfile(input);
    QVERIFY(transform);
    const std::unique_ptr<void, decltype(&cmsDeleteTransform)> release(transform, &cmsDeleteTransform);
    double chroma = 0.0;
    double seen = 0.0;
    for (int step = 0; step <= 20; ++step) {
        const double level = 0.5 + 0.025 * step;
        double rgb[3];
        std::array<double, 3> channels{};
        for (std::size_t c = 0; c < 3; ++c) {
            rgb[c] = level * direction[int(c)];
            channels[c] = rgb[c];
        }
        cmsCIELab out{};
        cmsDoTransform(transform, rgb, &out, 1);
        const std::array<double, 3> truth = d50Lab(scanner.decode(channels));
        const double next = std::hypot(out.a, out.b);
        const double nextSeen = std::hypot(truth[1], truth[2]);
        if (step > 0 && nextSeen > seen) {
            QVERIFY2(
                next >= chroma - 0.01,
                qPrintable(QStringLiteral("level %1: chroma %2 after %3").arg(level).arg(next).arg(chroma)));
        }
        chroma = next;
        seen = nextSeen;
    }
}

void TestQuarzelScanner::everyDeviceColourIsASurfaceColour_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("intent");
    QTest::newRow("version 4, perceptual") << 4 << int(INTENT_PERCEPTUAL);
    QTest::newRow("version 4, colorimetric") << 4 << int(INTENT_RELATIVE_COLORIMETRIC);
    QTest::newRow("version 2, perceptual") << 2 << int(INTENT_PERCEPTUAL);
    QTest::newRow("version 2, colorimetric") << 2 << int(INTENT_RELATIVE_COLORIMETRIC);
}

// Along each of the device cube's twelve edges, one channel rising from 0 to
// 1 with the other two held at 0 or 1, lcms2 reads from the profile colours a
// surface can have: some light, and a chromaticity within the spectrum locus.
// Along each channel's own ramp from black lightness rises with the channel
// and chroma falls toward black as lightness does. (With another channel
// full, the flatbed's own lightness falls a little as blue rises, its blue
// filter seeing some of the others' light, so those edges need not rise.)
// The world's target lies well inside the flatbed's range, so most of each
// edge is the profile's extrapolation; its blues once all came out at L* 0
// with chroma up to 168.
void TestQuarzelScanner::everyDeviceColourIsASurfaceColour()
{
    QFETCH(int, version);
    QFETCH(int, intent);
    const CorvaneSim::ScannerModel scanner;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flatbed.icc"));
    QCOMPARE(buildTargetProfile(flatbedScan(scanner), path, version), 0);
    const Reader toLab = readerOf(path, cmsCreateLab4Profile(nullptr), TYPE_Lab_DBL, intent);
    const Reader toXyz = readerOf(path, cmsCreateXYZProfile(), TYPE_XYZ_DBL, intent);
    QVERIFY(toLab && toXyz);
    // The tables' 16-bit steps blur the chromaticity of the darkest colours;
    // a version 4 perceptual table holds the reference medium's black, Y
    // 0.3473 % (ICC.1:2010), which lcms2's black-point scaling takes off
    // again, and a deep colour with it.
    const double slack = 1e-4 + (version >= 4 && intent == INTENT_PERCEPTUAL ? 0.003473 : 0.0);
    constexpr int kSteps = 50;
    for (int rising = 0; rising < 3; ++rising) {
        for (int held = 0; held < 4; ++held) {
            double rgb[3];
            rgb[rising == 0 ? 1 : 0] = held & 1;
            rgb[rising == 2 ? 1 : 2] = (held >> 1) & 1;
            const bool fromBlack = held == 0;
            cmsCIELab previous{};
            for (int step = 0; step <= kSteps; ++step) {
                rgb[rising] = double(step) / kSteps;
                cmsCIELab lab{};
                cmsCIEXYZ xyz{};
                cmsDoTransform(toLab.get(), rgb, &lab, 1);
                cmsDoTransform(toXyz.get(), rgb, &xyz, 1);
                const QString where = QStringLiteral("RGB %1 %2 %3: L* %4, a* %5, b* %6")
                                          .arg(rgb[0] * 255.0)
                                          .arg(rgb[1] * 255.0)
                                          .arg(rgb[2] * 255.0)
                                          .arg(lab.L)
                                          .arg(lab.a)
                                          .arg(lab.b);
                if (fromBlack && step == 0) {
                    previous = lab;
                    continue;
                }
                QVERIFY2(lab.L > 0.0 && withinSpectrumLocus(xyz, slack), qPrintable(where));
                if (fromBlack) {
                    const double chroma = std::hypot(lab.a, lab.b);
                    const double before = std::hypot(previous.a, previous.b);
                    QVERIFY2(lab.L > previous.L,
                             qPrintable(where + QStringLiteral(" after L* %1").arg(previous.L)));
                    QVERIFY2(chroma >= before - 0.01,
                             qPrintable(where + QStringLiteral(" after C* %1").arg(before)));
                }
                previous = lab;
            }
        }
    }
}

void TestQuarzelScanner::overexposedScanIsWrittenWithStatus79()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bright.icc"));
    auto patches = scanmodel::it8Target();
    // The scan clips the lightest patches to white.
    for (auto& p : patches)
        if (p.lab[0] > 85.0)
            p.rgb = {255.0, 255.0, 255.0};
    Colours colours;
    fill(colours, patches);
    int status = -1;
    KcProfileInputParamsRef params = KcProfileInputParamsCreate(&status);
    KcUniStringRef file = pathString(path);
    KcInputProfileRef profile =
        KcProfileScannerCreate(10, colours.labs.data(), colours.rgbs.data(), 288, 288, params, file, &status);
    QCOMPARE(status, 79);
    QVERIFY(profile);
    QVERIFY(QFile::exists(path));
    QVERIFY(KcProfileInputParamsGetHighlightClipPercent(params, &status) > 10.0);
    KcInputProfileRelease(profile);
    KcUniStringRelease(file);
    KcProfileInputParamsRelease(params);
}

void TestQuarzelScanner::refusesBadInput_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("swapSpaces");
    QTest::addColumn<int>("expected");
    QTest::newRow("unknown kind") << 5 << 288 << false << 27;
    QTest::newRow("count does not fit the kind") << 7 << 288 << false << 27;
    QTest::newRow("references not Lab") << 10 << 288 << true << 68;
}

void TestQuarzelScanner::refusesBadInput()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(bool, swapSpaces);
    QFETCH(int, expected);
    QTemporaryDir dir;
    Colours colours;
    fill(colours, scanmodel::it8Target());
    int status = -1;
    KcProfileInputParamsRef params = KcProfileInputParamsCreate(&status);
    KcUniStringRef file = pathString(dir.filePath(QStringLiteral("bad.icc")));
    KcColorRef* measured = swapSpaces ? colours.rgbs.data() : colours.labs.data();
    KcColorRef* scanned = swapSpaces ? colours.labs.data() : colours.rgbs.data();
    QVERIFY(!KcProfileScannerCreate(kind, measured, scanned, count, count, params, file, &status));
    QCOMPARE(status, expected);
    QCOMPARE(KcProfileInputParamsGetInitialDeltaE(params, &status), -1.0);
    KcUniStringRelease(file);
    KcProfileInputParamsRelease(params);
}

void TestQuarzelScanner::diagnosticsBeforeABuild()
{
    int status = -1;
    KcProfileInputParamsRef params = KcProfileInputParamsCreate(&status);
    QCOMPARE(KcProfileInputParamsGetShadowClipPercent(params, &status), -1.0);
    QCOMPARE(status, 0);
    KcProfileInputParamsSetProfileVersion(params, 3, &status);
    QCOMPARE(status, 27);
    KcProfileInputParamsRelease(params);
}

QTEST_GUILESS_MAIN(TestQuarzelScanner)
#include "tst_quarzel_scanner.moc"
