// The nodes of a CMYK to CMYK link's table around the target's gamut
// surface: colours inside the target's gamut that the table interpolates
// between a node inside and one continued past the surface print near
// their aims, also where the target's print saturates in its heavy
// overprints (a weak-black newsprint) and a continuation runs into solids,
// where it runs two inks below 0 along a duller target's greens, and where
// dark colours sit at a solid just past the surface; and colours outside
// the gamut print near the nearest colour the target reaches.
#include "core/Color.h"
#include "link/LinkBuilder.h"
#include "link/LinkParams.h"
#include "maths/ColorDifference.h"
#include "maths/Conversions.h"
#include "params/PrinterParams.h"
#include "printer/ForwardModel.h"
#include "printer/MeasuredChart.h"
#include "printer/Separator.h"

#include "quarzel/PrintModel.h"

#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace {

using quarzel::maths::Vec3;

constexpr int kCmyk = 9;
constexpr int kLab = 1;

using Colors = std::vector<quarzel::core::Ref<quarzel::core::Color>>;

std::vector<quarzel::core::Color*> pointers(const Colors& colors)
{
    std::vector<quarzel::core::Color*> out;
    for (const auto& c : colors)
        out.push_back(c.get());
    return out;
}

// The print measured on a 9-level grid, as a link samples a profile's table.
struct Chart
{
    explicit Chart(double surface, double dirt = 0.0)
    {
        for (int i = 0; i < 9 * 9 * 9 * 9; ++i) {
            const double ink[4] = {(i / 729) / 8.0, (i / 81 % 9) / 8.0, (i / 9 % 9) / 8.0, (i % 9) / 8.0};
            const Vec3 lab = enginetest::modelPrint(ink, surface, dirt);
            devices.push_back(quarzel::core::Color::create(
                kCmyk, {100.0 * ink[0], 100.0 * ink[1], 100.0 * ink[2], 100.0 * ink[3]}));
            measured.push_back(quarzel::core::Color::create(kLab, {lab[0], lab[1], lab[2]}));
        }
    }
    std::vector<quarzel::core::Color*>
    raw(const std::vector<quarzel::core::Ref<quarzel::core::Color>>& v) const
    {
        std::vector<quarzel::core::Color*> out;
        for (const auto& c : v)
            out.push_back(c.get());
        return out;
    }
    Colors devices;
    Colors measured;
};

// The link's device values for a source colour, through lcms2 as a RIP
// applies it.
class LinkTransform
{
public:
    explicit LinkTransform(const QString& path)
        : profile_(cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r")),
          transform_(profile_ ? cmsCreateTransform(profile_, TYPE_CMYK_DBL, nullptr, TYPE_CMYK_DBL,
                                                   INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE)
                              : nullptr)
    {
    }
    ~LinkTransform()
    {
        if (transform_)
            cmsDeleteTransform(transform_);
        if (profile_)
            cmsCloseProfile(profile_);
    }
    LinkTransform(const LinkTransform&) = delete;
    LinkTransform& operator=(const LinkTransform&) = delete;

    bool ok() const { return transform_ != nullptr; }
    // in and out 0..1.
    void apply(const double* in, double* out) const
    {
        double percent[4];
        for (int c = 0; c < 4; ++c)
            percent[c] = 100.0 * in[c];
        cmsDoTransform(transform_, percent, out, 1);
        for (int c = 0; c < 4; ++c)
            out[c] /= 100.0;
    }

private:
    cmsHPROFILE profile_;
    cmsHTRANSFORM transform_;
};

// A link from a deep-black source to a target print, built into a folder
// of its own, and the target's own separation, which tells the colours it
// reaches.
struct LinkCase
{
    LinkCase(double deep, double newsprint, double dirt)
        : source(deep), target(newsprint, dirt),
          params(quarzel::core::makeRef<quarzel::link::LinkParams>(kCmyk, kCmyk))
    {
        params->setSource(pointers(source.devices), pointers(source.measured));
        params->setTarget(pointers(target.devices), pointers(target.measured));
        path = dir.filePath(QStringLiteral("deep-to-newsprint.icc"));
        quarzel::link::buildLink(*params, path, nullptr);
        model.emplace(quarzel::printer::measureChart(params->target()), 9, 50.0, std::vector<double>{},
                      std::function<bool()>{});
        separator.emplace(*model, plain, false);
    }

    Chart source;
    Chart target;
    quarzel::core::Ref<quarzel::link::LinkParams> params;
    QTemporaryDir dir;
    QString path;
    quarzel::params::PrinterParams plain;
    std::optional<quarzel::printer::ForwardModel> model;
    std::optional<quarzel::printer::Separator> separator;
};

// One source colour of a spread over the ink cube (the same on every run):
// where the link aims it, whether the target reaches it (its own model's
// separation lands within dE76 0.5), that separation, and the link's values
// for it.
struct Sample
{
    Vec3 aim;
    bool reached = false;
    std::vector<double> nearest;
    double out[4] = {};
};

template <class Visit>
void forEachSample(const LinkCase& c, const LinkTransform& link, double deep, Visit visit)
{
    std::uint32_t seed = 2024u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    for (int i = 0; i < 16000; ++i) {
        const double ink[4] = {next(), next(), next(), next()};
        Sample sample;
        sample.aim = enginetest::modelPrint(ink, deep);
        sample.reached = c.separator->separate(sample.aim, sample.nearest) <= 0.5;
        link.apply(ink, sample.out);
        visit(sample);
    }
}

} // namespace

class TestQuarzelLinkNodes : public QObject
{
    Q_OBJECT

private slots:
    void coloursInsideNearTheSurface_data();
    void coloursInsideNearTheSurface();
    void coloursOutsideNearTheirNearest_data();
    void coloursOutsideNearTheirNearest();
};

void TestQuarzelLinkNodes::coloursInsideNearTheSurface_data()
{
    QTest::addColumn<double>("deep");
    QTest::addColumn<double>("newsprint");
    QTest::addColumn<double>("dirt");
    QTest::addColumn<double>("limit");
    QTest::addColumn<int>("fewestInside");
    // 3.2 with the dark greys' inks changing fast between nodes where the
    // print flattens. Continued nodes whose step ran into the solids beside
    // nodes inside left the colours between them up to 4.3 off; reached
    // separations held at a solid that print lighter than their aims, with
    // black left where the solve's pull kept it, 3.49.
    QTest::newRow("weak-black newsprint") << 0.012 << 0.12 << 0.0 << 3.35 << 800;
    // 2.35 and 1.58. Continuations capped by a solid that printed the
    // colours halfway to the nodes inside a third further from their aims
    // than the reached colours' separations stayed, and left the colours
    // between them 2.69 and 1.78 off.
    QTest::newRow("lighter black") << 0.012 << 0.06 << 0.0 << 2.5 << 2500;
    QTest::newRow("strong black") << 0.012 << 0.03 << 0.0 << 1.7 << 6000;
    // 2.09. Continuations that both the nodes along the inputs and those
    // along the diagonal found further off than the reached colours'
    // separations, but by less than a third, stayed and left the colours
    // between them 2.48 off.
    QTest::newRow("mid black") << 0.012 << 0.045 << 0.0 << 2.3 << 4000;
    // 1.67. A light green of the source lies past the duller target's
    // greens, beside nodes whose continuation ran magenta and black below
    // 0: cut back onto the box, the step kept only cyan's and yellow's
    // share of the linear continuation, and the colours between those
    // nodes and the ones inside printed up to 1.88 off.
    QTest::newRow("duller greens") << 0.012 << 0.012 << 0.2 << 1.78 << 12000;
    // 1.34. Dark colours held at a solid just past the target's surface,
    // whose continuations barely leave the reached colours' separations
    // and so went unjudged, kept the black of the solve's pull, and the
    // colours between them and the nodes inside printed up to 1.86 off;
    // darkened only where neighbours along both the inputs and the
    // diagonal judged them, 1.58.
    QTest::newRow("dark solids") << 0.012 << 0.024 << 0.05 << 1.45 << 8000;
}

// Colours of a deep-black source that the target print reaches, spread over
// the source's ink cube, print within `limit` dE00 of their aims at worst on
// the link's table.
void TestQuarzelLinkNodes::coloursInsideNearTheSurface()
{
    QFETCH(double, deep);
    QFETCH(double, newsprint);
    QFETCH(double, dirt);
    QFETCH(double, limit);
    QFETCH(int, fewestInside);
    const LinkCase c(deep, newsprint, dirt);
    QVERIFY(c.dir.isValid());
    const LinkTransform link(c.path);
    QVERIFY(link.ok());

    double worst = 0.0;
    int inside = 0;
    forEachSample(c, link, deep, [&](const Sample& s) {
        if (!s.reached)
            return;
        ++inside;
        worst = std::max(worst,
                         quarzel::maths::deltaE2000(s.aim, enginetest::modelPrint(s.out, newsprint, dirt)));
    });
    QVERIFY(inside > fewestInside);
    QVERIFY2(worst < limit, qPrintable(QStringLiteral("worst dE00 %1 of %2 inside").arg(worst).arg(inside)));
}

void TestQuarzelLinkNodes::coloursOutsideNearTheirNearest_data()
{
    QTest::addColumn<double>("deep");
    QTest::addColumn<double>("newsprint");
    QTest::addColumn<double>("limit");
    // 12.2, 11.2 and 8.7 where a node's solve, seeded along its row by the
    // previous node's answer, ended in a poorer basin than both its
    // neighbours' along some input, and the colours about it printed that
    // much further off.
    QTest::newRow("weak-black newsprint") << 0.012 << 0.12 << 8.0;
    QTest::newRow("lighter black") << 0.012 << 0.06 << 10.2;
    QTest::newRow("mid black") << 0.012 << 0.045 << 8.2;
}

// Colours of a deep-black source that the target print cannot reach print
// within `limit` dE00 of how near the target's own separation comes to them.
void TestQuarzelLinkNodes::coloursOutsideNearTheirNearest()
{
    QFETCH(double, deep);
    QFETCH(double, newsprint);
    QFETCH(double, limit);
    const LinkCase c(deep, newsprint, 0.0);
    QVERIFY(c.dir.isValid());
    const LinkTransform link(c.path);
    QVERIFY(link.ok());
    double worst = 0.0;
    int outside = 0;
    forEachSample(c, link, deep, [&](const Sample& s) {
        if (s.reached)
            return;
        ++outside;
        const double printed = quarzel::maths::deltaE2000(s.aim, enginetest::modelPrint(s.out, newsprint));
        const double best =
            quarzel::maths::deltaE2000(s.aim, enginetest::modelPrint(s.nearest.data(), newsprint));
        worst = std::max(worst, printed - best);
    });
    QVERIFY(outside > 1000);
    QVERIFY2(worst < limit,
             qPrintable(QStringLiteral("worst %1 dE00 further of %2 outside").arg(worst).arg(outside)));
}

QTEST_GUILESS_MAIN(TestQuarzelLinkNodes)
#include "tst_quarzel_linknodes.moc"
