// The shadows of a printer profile's inverse tables, read by lcms2 from the
// written file: along the neutral ramp L* 0 to 30 every table (perceptual,
// relative and absolute colorimetric, saturation) prints lightness in the
// order asked for, and takes L* 0 to the darkest neutral the printer
// reaches within the ink limit; a version 4 perceptual table takes the
// perceptual reference medium's black (L* 3.1373) and anything darker
// there too. Built from two published characterisations at three ink
// limits with every kind of black generation.
#include "ChartProfile.h"

#include "KcBlackGeneration.h"
#include "KcPrinterBuild.h"
#include "KcPrinterParams.h"

#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

// How a row sets black: no black generation at all, a preset curve (0 to 7),
// and the switches of the settings page.
struct Black
{
    bool generation = false;
    int preset = 4;
    bool maximum = false;
    bool intelligent = false;
};

// The perceptual reference medium's black of version 4 (ICC.1:2010).
constexpr double kMediumBlackL = 3.1373;
// Lightness may fall this much from one ramp step to the next: the 16-bit
// tables' and lcms2's interpolation noise, a tenth of what the fault showed.
constexpr double kOrderTolerance = 0.2;
// Distance in L* from the darkest neutral at which black counts as reached,
// and what counts as neutral there (C*ab).
constexpr double kBlackTolerance = 1.0;
constexpr double kNeutralChroma = 1.0;
// Total ink in percent may pass the limit by this much (16-bit rounding).
constexpr double kInkSlack = 0.05;

struct Intent
{
    const char* name;
    cmsUInt32Number intent;
};
const Intent kIntents[] = {{"perceptual", INTENT_PERCEPTUAL},
                           {"relative colorimetric", INTENT_RELATIVE_COLORIMETRIC},
                           {"saturation", INTENT_SATURATION},
                           {"absolute colorimetric", INTENT_ABSOLUTE_COLORIMETRIC}};

// The profile's two directions through lcms2: L*a*b* to ink in an intent,
// and ink back to L*a*b* through the colorimetric table.
class Print
{
public:
    explicit Print(const QString& path)
        : profile_(cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r")),
          lab_(cmsCreateLab4Profile(nullptr))
    {
        if (profile_)
            read_ = cmsCreateTransform(profile_, TYPE_CMYK_DBL, lab_, TYPE_Lab_DBL,
                                       INTENT_RELATIVE_COLORIMETRIC, 0);
    }
    ~Print()
    {
        for (auto& [intent, t] : inverse_)
            cmsDeleteTransform(t);
        if (read_)
            cmsDeleteTransform(read_);
        cmsCloseProfile(lab_);
        if (profile_)
            cmsCloseProfile(profile_);
    }
    Print(const Print&) = delete;
    Print& operator=(const Print&) = delete;

    bool isValid() const { return read_; }

    std::array<double, 4> ink(const cmsCIELab& lab, cmsUInt32Number intent)
    {
        cmsHTRANSFORM& t = inverse_[intent];
        if (!t)
            t = cmsCreateTransform(lab_, TYPE_Lab_DBL, profile_, TYPE_CMYK_DBL, intent, 0);
        std::array<double, 4> cmyk{};
        cmsDoTransform(t, &lab, cmyk.data(), 1);
        return cmyk;
    }

    std::vector<cmsCIELab> printed(const std::vector<std::array<double, 4>>& inks) const
    {
        std::vector<cmsCIELab> labs(inks.size());
        cmsDoTransform(read_, inks.data(), labs.data(), cmsUInt32Number(inks.size()));
        return labs;
    }

    cmsCIELab printed(const std::array<double, 4>& ink) const { return printed(std::vector{ink}).front(); }

    // Ink of a PCS colour through one inverse table as it stands, evaluated
    // by lcms2 (version 4 encoding).
    std::array<double, 4> tableInk(cmsTagSignature tag, const cmsCIELab& lab) const
    {
        const auto* table = static_cast<const cmsPipeline*>(cmsReadTag(profile_, tag));
        std::array<double, 4> cmyk{};
        if (!table)
            return cmyk;
        const float pcs[3] = {float(lab.L / 100.0), float((lab.a + 128.0) / 255.0),
                              float((lab.b + 128.0) / 255.0)};
        float out[4] = {};
        cmsPipelineEvalFloat(pcs, out, table);
        for (std::size_t i = 0; i < 4; ++i)
            cmyk[i] = 100.0 * out[i];
        return cmyk;
    }

    // L* of the darkest neutral (C*ab at most kNeutralChroma) among inks
    // within the limit: a 5 % grid of the whole cube, then 1 % steps
    // around the darkest found.
    double darkestNeutral(double limit) const
    {
        std::array<double, 4> best{0, 0, 0, 0};
        double bestL = printed(best).L;
        const auto search = [&](const std::array<double, 4>& from, const std::array<double, 4>& to,
                                double step) {
            std::vector<std::array<double, 4>> inks;
            for (double c = from[0]; c <= to[0] + 1e-9; c += step)
                for (double m = from[1]; m <= to[1] + 1e-9; m += step)
                    for (double y = from[2]; y <= to[2] + 1e-9; y += step)
                        for (double k = from[3]; k <= to[3] + 1e-9; k += step)
                            if (c + m + y + k <= limit + 1e-9)
                                inks.push_back({c, m, y, k});
            const std::vector<cmsCIELab> labs = printed(inks);
            for (std::size_t i = 0; i < inks.size(); ++i)
                if (std::hypot(labs[i].a, labs[i].b) <= kNeutralChroma && labs[i].L < bestL) {
                    bestL = labs[i].L;
                    best = inks[i];
                }
        };
        search({0, 0, 0, 0}, {100, 100, 100, 100}, 5.0);
        std::array<double, 4> from{}, to{};
        for (std::size_t i = 0; i < 4; ++i) {
            from[i] = std::max(0.0, best[i] - 5.0);
            to[i] = std::min(100.0, best[i] + 5.0);
        }
        search(from, to, 1.0);
        return bestL;
    }

private:
    cmsHPROFILE profile_ = nullptr;
    cmsHPROFILE lab_ = nullptr;
    cmsHTRANSFORM read_ = nullptr;
    std::map<cmsUInt32Number, cmsHTRANSFORM> inverse_;
};

QString inks(const std::array<double, 4>& cmyk)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(cmyk[0], 0, 'f', 1)
        .arg(cmyk[1], 0, 'f', 1)
        .arg(cmyk[2], 0, 'f', 1)
        .arg(cmyk[3], 0, 'f', 1);
}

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
    QString build(const QString& set, int limit, const Black& black, int version);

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

// The small tables (9 nodes per ink, 17 per PCS axis), built once for each
// row's settings.
QString TestQuarzelShadows::build(const QString& set, int limit, const Black& black, int version)
{
    const QString path = dir_.filePath(QStringLiteral("%1-%2-%3-%4-%5-%6-%7-v%8.icc")
                                           .arg(set)
                                           .arg(limit)
                                           .arg(black.generation)
                                           .arg(black.preset)
                                           .arg(black.maximum)
                                           .arg(black.intelligent)
                                           .arg(version));
    if (QFile::exists(path))
        return path;
    int status = 0;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    KcProfilePrinterParamsSetColorSpace(params, 9, &status);
    KcProfilePrinterParamsSetProfileVersion(params, version, &status);
    KcProfilePrinterParamsSetTableSizeAToBWithEnum(params, 1, &status);
    KcProfilePrinterParamsSetTableSizeBToAWithEnum(params, 1, &status);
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

void TestQuarzelShadows::neutralRampInOrder_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("limit");
    QTest::addColumn<Black>("black");
    QTest::addColumn<int>("version");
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
                    << QString::fromLatin1(set) << limit << black << 4;
                // Version 2 differs in its perceptual black alone.
                if (limit == 300)
                    QTest::addRow("%s %d %%, %s, v2", set, limit, name)
                        << QString::fromLatin1(set) << limit << black << 2;
            }
}

void TestQuarzelShadows::neutralRampInOrder()
{
    QFETCH(QString, set);
    QFETCH(int, limit);
    QFETCH(Black, black);
    QFETCH(int, version);
    const QString path = build(set, limit, black, version);
    QVERIFY2(!path.isEmpty(), "the profile was not built");
    Print print(path);
    QVERIFY(print.isValid());
    const double darkest = print.darkestNeutral(limit);
    for (const Intent& intent : kIntents) {
        std::vector<std::array<double, 4>> ramp;
        for (int step = 0; step <= 60; ++step)
            ramp.push_back(print.ink({step * 0.5, 0.0, 0.0}, intent.intent));
        const std::vector<cmsCIELab> printed = print.printed(ramp);
        QString trace;
        for (int step = 0; step <= 60; step += 4)
            trace += QStringLiteral(" %1 -> %2 (%3)")
                         .arg(step * 0.5)
                         .arg(printed[std::size_t(step)].L, 0, 'f', 2)
                         .arg(inks(ramp[std::size_t(step)]));
        const QString where = QStringLiteral("%1, darkest neutral L* %2:%3")
                                  .arg(QLatin1String(intent.name))
                                  .arg(darkest, 0, 'f', 2)
                                  .arg(trace);
        qInfo("%s", qPrintable(where));
        for (std::size_t i = 0; i < ramp.size(); ++i) {
            const double total = ramp[i][0] + ramp[i][1] + ramp[i][2] + ramp[i][3];
            QVERIFY2(total <= limit + kInkSlack,
                     qPrintable(QStringLiteral("L* %1 takes %2 %%: %3").arg(i * 0.5).arg(total).arg(where)));
            if (i > 0)
                QVERIFY2(printed[i].L >= printed[i - 1].L - kOrderTolerance,
                         qPrintable(QStringLiteral("L* %1 prints at %2 after %3: %4")
                                        .arg(i * 0.5)
                                        .arg(printed[i].L)
                                        .arg(printed[i - 1].L)
                                        .arg(where)));
        }
        QVERIFY2(std::abs(printed.front().L - darkest) <= kBlackTolerance,
                 qPrintable(QStringLiteral("L* 0 prints at %1: %2").arg(printed.front().L).arg(where)));
    }
    // lcms2's transforms from L*a*b* compensate the perceptual tables' black
    // (L* 0 arrives as the medium's black): the tables themselves, read by
    // lcms2, show where a version 4 black arriving as it is prints.
    if (version == 4) {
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
    QFETCH(QString, set);
    QFETCH(int, limit);
    QFETCH(Black, black);
    QFETCH(int, version);
    const QString path = build(set, limit, black, version);
    QVERIFY2(!path.isEmpty(), "the profile was not built");
    Print print(path);
    QVERIFY(print.isValid());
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
