#include "Quarzel.h"
#include "support/ScanTargetModel.h"

#include <QTemporaryDir>
#include <QTest>

#include <lcms2.h>

#include <memory>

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

} // namespace

class TestQuarzelScanner : public QObject
{
    Q_OBJECT

private slots:
    void buildsProfilesThatLcmsReads_data();
    void buildsProfilesThatLcmsReads();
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
