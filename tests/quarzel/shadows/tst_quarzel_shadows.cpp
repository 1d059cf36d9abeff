// The shadows of a printer profile's inverse tables, read by lcms2 from the
// written file: along the neutral ramp L* 0 to 30 every table (perceptual,
// relative and absolute colorimetric, saturation) prints lightness in the
// order asked for, and takes L* 0 to the darkest neutral the printer
// reaches within the ink limit; a version 4 perceptual table takes the
// perceptual reference medium's black (L* 3.1373) and anything darker
// there too. Built from two published characterisations at three ink
// limits with every kind of black generation.
#include "ChartProfile.h"
#include "ShadowRamp.h"

#include "KcBlackGeneration.h"
#include "KcPrinterBuild.h"
#include "KcPrinterParams.h"

#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

#include <map>

namespace {

using namespace shadowramp;

// How a row sets black: no black generation at all, a preset curve (0 to 7),
// and the switches of the settings page.
struct Black
{
    bool generation = false;
    int preset = 4;
    bool maximum = false;
    bool intelligent = false;
};

} // namespace

Q_DECLARE_METATYPE(Black)

class TestQuarzelShadows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void neutralRampInOrder_data();
    void neutralRampInOrder();
    void inkLimitHolds_data() { neutralRampInOrder_data(); }
    void inkLimitHolds();

private:
    struct Row
    {
        QString path;
        int limit = 0;
        int version = 0;
    };
    // The profile of the current row's settings, its ink limit and version.
    Row rowProfile();
    QString build(const QString& set, int limit, const Black& black, int version, int tables);

    QTemporaryDir dir_;
    std::map<QString, cgats::Chart> sets_;
};

void TestQuarzelShadows::initTestCase()
{
    QVERIFY(dir_.isValid());
    for (const char* name : {"FOGRA39L", "FOGRA29L"}) {
        cgats::Chart chart;
        QVERIFY2(cgats::load(QStringLiteral("/usr/share/color/icc/%1.ti3").arg(name).toStdString(), chart),
                 "install icc-profiles-free (tools/deps.sh)");
        sets_[QString::fromLatin1(name)] = chart;
    }
}

// Built once for each row's settings.
QString TestQuarzelShadows::build(const QString& set, int limit, const Black& black, int version, int tables)
{
    const QString path = dir_.filePath(QStringLiteral("%1-%2-%3-%4-%5-%6-%7-v%8-%9.icc")
                                           .arg(set)
                                           .arg(limit)
                                           .arg(black.generation)
                                           .arg(black.preset)
                                           .arg(black.maximum)
                                           .arg(black.intelligent)
                                           .arg(version)
                                           .arg(tables));
    if (QFile::exists(path))
        return path;
    int status = 0;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    KcProfilePrinterParamsSetColorSpace(params, 9, &status);
    KcProfilePrinterParamsSetProfileVersion(params, version, &status);
    KcProfilePrinterParamsSetTableSizeAToBWithEnum(params, tables, &status);
    KcProfilePrinterParamsSetTableSizeBToAWithEnum(params, tables, &status);
    KcInkLimitRef ink = KcInkLimitCreate(9, limit, &status);
    KcProfilePrinterParamsSetInkLimit(params, ink, &status);
    KcInkLimitRelease(ink);
    if (black.generation) {
        KcBlackGenerationRef generation = KcBlackGenerationCreate(black.maximum, black.intelligent, 50.0,
                                                                  nullptr, nullptr, 0, black.preset, &status);
        KcProfilePrinterParamsSetBlackGeneration(params, generation, &status);
        KcBlackGenerationRelease(generation);
    }
    const bool built = status == 0 && chartprofile::build(sets_.at(set), path, params, nullptr,
                                                          [](std::size_t) { return true; }) == 0;
    KcProfilePrinterParamsRelease(params);
    return built ? path : QString();
}

TestQuarzelShadows::Row TestQuarzelShadows::rowProfile()
{
    QFETCH(QString, set);
    QFETCH(int, limit);
    QFETCH(Black, black);
    QFETCH(int, version);
    QFETCH(int, tables);
    return {build(set, limit, black, version, tables), limit, version};
}

void TestQuarzelShadows::neutralRampInOrder_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("limit");
    QTest::addColumn<Black>("black");
    QTest::addColumn<int>("version");
    // Table sizes: 1 the small ones (9 nodes per ink, 17 per PCS axis), 5
    // the defaults (17 and 33).
    QTest::addColumn<int>("tables");
    const std::pair<const char*, Black> blacks[] = {
        {"no black generation", Black{}},
        {"preset 0", Black{true, 0}},
        {"preset 4", Black{true, 4}},
        {"preset 7", Black{true, 7}},
        {"maximum black", Black{true, 4, true}},
        {"intelligent black", Black{true, 4, false, true}},
        {"intelligent maximum black", Black{true, 4, true, true}}};
    for (const char* set : {"FOGRA39L", "FOGRA29L"})
        for (int limit : {260, 300, 340})
            for (const auto& [name, black] : blacks) {
                QTest::addRow("%s %d %%, %s, v4", set, limit, name)
                    << QString::fromLatin1(set) << limit << black << 4 << 1;
                // Version 2 differs in its perceptual black alone.
                if (limit == 300)
                    QTest::addRow("%s %d %%, %s, v2", set, limit, name)
                        << QString::fromLatin1(set) << limit << black << 2 << 1;
            }
    // The default tables at every limit, as a user builds them.
    for (const char* set : {"FOGRA39L", "FOGRA29L"})
        for (int limit : {260, 300, 340})
            QTest::addRow("%s %d %%, preset 4, v4, default tables", set, limit)
                << QString::fromLatin1(set) << limit << Black{true, 4} << 4 << 5;
}

void TestQuarzelShadows::neutralRampInOrder()
{
    const Row row = rowProfile();
    QVERIFY2(!row.path.isEmpty(), "the profile was not built");
    Print print(row.path);
    QVERIFY(print.isValid());
    const int limit = row.limit;
    const double darkest = print.darkestNeutral(limit);
    // Every table's ramp is shown before any fault stops the test.
    QStringList faults;
    for (const Intent& intent : kIntents) {
        QString trace;
        const QString fault = rampFault(print, intent, limit, darkest, &trace);
        qInfo("%s", qPrintable(trace));
        if (!fault.isEmpty())
            faults << fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // lcms2's transforms from L*a*b* compensate the perceptual tables' black
    // (L* 0 arrives as the medium's black): the tables themselves, read by
    // lcms2, show where a version 4 black arriving as it is prints.
    if (row.version == 4) {
        for (cmsTagSignature tag : {cmsSigBToA0Tag, cmsSigBToA2Tag}) {
            for (double L : {0.0, 1.0, 2.0, 3.0, kMediumBlackL}) {
                const std::array<double, 4> ink = print.tableInk(tag, {L, 0.0, 0.0});
                const double printed = print.printed(ink).L;
                QVERIFY2(
                    std::abs(printed - darkest) <= kBlackTolerance,
                    qPrintable(QStringLiteral("%1 takes PCS L* %2 to %3 (%4), the darkest neutral is at %5")
                                   .arg(tag == cmsSigBToA0Tag ? "B2A0" : "B2A2")
                                   .arg(L)
                                   .arg(printed)
                                   .arg(inks(ink))
                                   .arg(darkest)));
            }
        }
    }
}

void TestQuarzelShadows::inkLimitHolds()
{
    // Every table within the limit across L*a*b*.
    const Row row = rowProfile();
    QVERIFY2(!row.path.isEmpty(), "the profile was not built");
    Print print(row.path);
    QVERIFY(print.isValid());
    const int limit = row.limit;
    for (const Intent& intent : kIntents)
        for (double L = 0.0; L <= 100.0; L += 10.0)
            for (double a = -120.0; a <= 120.0; a += 20.0)
                for (double b = -120.0; b <= 120.0; b += 20.0) {
                    const std::array<double, 4> ink = print.ink({L, a, b}, intent.intent);
                    const double total = ink[0] + ink[1] + ink[2] + ink[3];
                    QVERIFY2(total <= limit + kInkSlack,
                             qPrintable(QStringLiteral("%1: L*a*b* %2 %3 %4 takes %5 %%")
                                            .arg(QLatin1String(intent.name))
                                            .arg(L)
                                            .arg(a)
                                            .arg(b)
                                            .arg(total)));
                }
}

QTEST_GUILESS_MAIN(TestQuarzelShadows)
#include "tst_quarzel_shadows.moc"
