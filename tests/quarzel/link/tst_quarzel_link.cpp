// Device links read back through the engine: colour spaces, interleaved input
// curves and the table resampled to 33 or 17 points a side with the last input
// varying fastest, checked on links written by lcms2 itself.
#include "KcLinkRead.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "quarzel/EngineText.h"
#include "quarzel/LinkFixtures.h"
#include "quarzel/ProfileFixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Wraps the path in an engine string for the length of the open call and releases it before
// returning, so the caller owns just the link and must end it with KcLinkClose. The tests expect a
// refusal to come back as a null link with its reason in status.
KcLinkRef openLink(const QString& path, int* status)
{
    KcUniStringRef p = enginetest::text(path);
    KcLinkRef link = KcLinkOpen(p, status);
    KcUniStringRelease(p);
    return link;
}

} // namespace

class TestQuarzelLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusals_data();
    void refusals();
    void spacesAndSizes_data();
    void spacesAndSizes();
    void curvesInterleaved();
    void tableInPostScriptOrder();
    void tableNeedsOutputCurveFlag();

private:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The folder goes with the test object; the profiles that initTestCase writes into it once
    // serve the later slots.
    QTemporaryDir dir;
};

void TestQuarzelLink::initTestCase()
{
    QVERIFY(dir.isValid());
    // 3 inputs, 9 points a side, input curves of gamma 2 and output curves of gamma 0.5. The curve
    // and table checks below are worked out from these numbers, so they change together.
    QVERIFY(enginetest::writePassThroughLink(path("rgb.icc"), 3, 9, 2.0, 0.5));
    QVERIFY(enginetest::writePassThroughLink(path("cmyk.icc"), 4, 17, 1.0, 1.0));
    QVERIFY(enginetest::save(cmsCreate_sRGBProfile(), path("srgb.icc")));
}

void TestQuarzelLink::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::newRow("missing file") << "missing.icc" << int(PR_FILE_OPEN_ERROR);
    // This file exists and is a valid profile, so the refusal must come from its class and not
    // from opening it.
    QTest::newRow("display profile") << "srgb.icc" << int(PR_NOT_LINK_PROFILE);
}

void TestQuarzelLink::refusals()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    int result = -1;
    QVERIFY(!openLink(dir.filePath(name), &result));
    QCOMPARE(result, status);
    const double* values = nullptr;
    int count = 0;
    QVERIFY(!KcGetLinkInputCurve(nullptr, &values, &count, &result));
    QCOMPARE(result, int(PR_INVALID_HANDLE));
}

void TestQuarzelLink::spacesAndSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("values");
    // The columns hold the engine's colour space code (5 for RGB, 9 for CMYK), the points a side
    // and the total of doubles: 33³ nodes of 4 inks make 143748, and 17⁴ nodes of 4 make 334084.
    QTest::newRow("RGB to CMYK") << "rgb.icc" << 5 << 33 << 33 * 33 * 33 * 4;
    QTest::newRow("CMYK to CMYK") << "cmyk.icc" << 9 << 17 << 17 * 17 * 17 * 17 * 4;
}

void TestQuarzelLink::spacesAndSizes()
{
    QFETCH(QString, name);
    QFETCH(int, input);
    QFETCH(int, grid);
    QFETCH(int, values);
    int status = -1;
    KcLinkRef link = openLink(dir.filePath(name), &status);
    QVERIFY(link);
    QCOMPARE(KcGetLinkInputColorSpace(link, &status), input);
    QCOMPARE(KcGetLinkOutputColorSpace(link, &status), 9);
    const double* table = nullptr;
    int count = 0;
    int gridPoints = 0;
    QVERIFY(KcGetLinkRenderedDataWithOutputCurve(link, &table, &count, &gridPoints, 1, &status));
    QCOMPARE(status, 0);
    QCOMPARE(count, values);
    QCOMPARE(gridPoints, grid);
    KcLinkClose(link, &status);
    QCOMPARE(status, 0);
}

// Value k belongs to channel k mod 3; the fixture's input curves are gamma 2.
void TestQuarzelLink::curvesInterleaved()
{
    int status = -1;
    KcLinkRef link = openLink(path("rgb.icc"), &status);
    const double* curve = nullptr;
    int count = 0;
    QVERIFY(KcGetLinkInputCurve(link, &curve, &count, &status));
    QCOMPARE(count, 256 * 3);
    for (int channel = 0; channel < 3; ++channel) {
        QCOMPARE(curve[channel], 0.0);
        QVERIFY(std::abs(curve[255 * 3 + channel] - 1.0) < 1e-6);
        // 128/255 is 0.50196 and its square 0.25197, so a curve left linear would miss by about
        // 0.25.
        const double x = 128.0 / 255.0;
        QVERIFY(std::abs(curve[128 * 3 + channel] - x * x) < 1e-3);
    }
    KcLinkClose(link, &status);
}

// The RGB fixture's table is 9 points a side, so the 33-point grid lands between its nodes:
// output k follows input k through the output curves (square root), and nothing else.
void TestQuarzelLink::tableInPostScriptOrder()
{
    int status = -1;
    KcLinkRef link = openLink(path("rgb.icc"), &status);
    const double* table = nullptr;
    int count = 0;
    int grid = 0;
    QVERIFY(KcGetLinkRenderedDataWithOutputCurve(link, &table, &count, &grid, 1, &status));
    // Red varies slowest and blue fastest, with 4 inks a node: node(0, 0, 8) starts at value 32,
    // node(8, 0, 0) at 4 × 8 × 1089 = 34848. A table in the opposite order would swap the two.
    const auto node = [&](int r, int g, int b) { return table + 4 * ((r * 33 + g) * 33 + b); };
    // Step 8 of 32 is 0.25, whose square root is 0.5. If the gamma 2 input curve were worked into
    // the table as well, the result would be 0.25.
    const double* blue = node(0, 0, 8);
    QVERIFY(std::abs(blue[2] - 0.5) < 2e-3);
    QVERIFY(std::abs(blue[0]) < 1e-3 && std::abs(blue[1]) < 1e-3 && std::abs(blue[3]) < 1e-3);
    const double* red = node(8, 0, 0);
    QVERIFY(std::abs(red[0] - 0.5) < 2e-3);
    QVERIFY(std::abs(red[2]) < 1e-3);
    KcLinkClose(link, &status);

    link = openLink(path("cmyk.icc"), &status);
    QVERIFY(KcGetLinkRenderedDataWithOutputCurve(link, &table, &count, &grid, 1, &status));
    // Steps 0, 8, 16 and 4 of 16 are 0, 0.5, 1 and 0.25. This link's curves are straight, so the
    // inks equal the inputs, and four different values expose any swapped pair of channels.
    const double* mixed = table + 4 * (((0 * 17 + 8) * 17 + 16) * 17 + 4);
    const double expected[4] = {0.0, 0.5, 1.0, 0.25};
    for (int k = 0; k < 4; ++k)
        QVERIFY2(std::abs(mixed[k] - expected[k]) < 1e-4, qPrintable(QString::number(mixed[k])));
    KcLinkClose(link, &status);
}

void TestQuarzelLink::tableNeedsOutputCurveFlag()
{
    int status = -1;
    KcLinkRef link = openLink(path("cmyk.icc"), &status);
    const double* table = nullptr;
    int count = 0;
    int grid = 0;
    // The same call succeeds above with 1 as the flag; with 0 it is refused, and the link stays
    // open and still has to be closed.
    QVERIFY(!KcGetLinkRenderedDataWithOutputCurve(link, &table, &count, &grid, 0, &status));
    QCOMPARE(status, int(PR_BAD_PARAMETER));
    KcLinkClose(link, &status);
}

QTEST_GUILESS_MAIN(TestQuarzelLink)
#include "tst_quarzel_link.moc"
