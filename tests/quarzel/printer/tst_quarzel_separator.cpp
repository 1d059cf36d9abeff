// The separation's continuation past the gamut's surface, which a device
// link's table holds at nodes just outside: shortened where the print
// saturates within the step, the colours between such a node and its
// neighbour inside print nearer their aims, and no further where it barely
// saturates. And the walk along a row of colours, each separation seeded
// with the previous one's answer and derivatives: its answers reach their
// colours as nearly as separations solved afresh, and its continuations,
// started where the separation left its answer on the model, are those of
// the answer located anew.
#include "maths/ColorDifference.h"
#include "maths/Conversions.h"
#include "params/PrinterParams.h"
#include "printer/ForwardModel.h"
#include "printer/MeasuredChart.h"
#include "printer/Separator.h"

#include "quarzel/PrintModel.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using quarzel::maths::Vec3;

// The print measured on a 9-level grid, as a link samples a profile's table.
quarzel::printer::MeasuredChart chartOf(double surface)
{
    quarzel::printer::MeasuredChart chart;
    for (int c = 0; c < 9; ++c)
        for (int m = 0; m < 9; ++m)
            for (int y = 0; y < 9; ++y)
                for (int k = 0; k < 9; ++k) {
                    std::vector<double> device = {c / 8.0, m / 8.0, y / 8.0, k / 8.0};
                    chart.lab.push_back(enginetest::modelPrint(device.data(), surface));
                    chart.device.push_back(std::move(device));
                }
    return chart;
}

// The worst of the greys between two neighbouring nodes along a line of
// greys, one L* 4 above the darkest the print reaches and one L* 1 past it
// continued with `trust`, interpolated from the two nodes where they lie
// inside (dE00 from their aims).
double worstGreyBetweenNodes(const quarzel::printer::ForwardModel& model, double surface, double trust)
{
    quarzel::params::PrinterParams params;
    quarzel::printer::Separator::Options options;
    options.extendTrust = trust;
    const quarzel::printer::Separator separator(model, params, false, options);
    const double darkest = separator.blackL();
    const Vec3 inside = {darkest + 4.0, 0.0, 0.0};
    const Vec3 outside = {darkest - 1.0, 0.0, 0.0};
    std::vector<double> near;
    separator.separate(inside, near);
    std::vector<double> far;
    separator.separate(outside, far);
    separator.extendPast(outside, far);
    double worst = 0.0;
    for (int step = 1; step < 8; ++step) {
        const double t = step / 8.0;
        const Vec3 aim = {inside[0] + t * (outside[0] - inside[0]), 0.0, 0.0};
        if (aim[0] < darkest + 0.5)
            break;
        std::vector<double> device(4);
        for (std::size_t c = 0; c < 4; ++c)
            device[c] = near[c] + t * (far[c] - near[c]);
        worst =
            std::max(worst, quarzel::maths::deltaE2000(aim, enginetest::modelPrint(device.data(), surface)));
    }
    return worst;
}

// A link's separation options: its blacks, tolerance and single steps far
// outside.
quarzel::printer::Separator::Options linkOptions()
{
    quarzel::printer::Separator::Options options;
    options.blackPull = 16.0 * quarzel::printer::Separator::kBlackPull;
    options.reached = 1e-4;
    options.settleShortened = true;
    options.oneStepFrom = 6.0;
    return options;
}

} // namespace

class TestQuarzelSeparator : public QObject
{
    Q_OBJECT

private slots:
    void continuationPastASaturatingSurface_data();
    void continuationPastASaturatingSurface();
    void walkReachesAsAfresh_data();
    void walkReachesAsAfresh();
    void continuationFromTheAnswersPlace_data();
    void continuationFromTheAnswersPlace();
};

void TestQuarzelSeparator::continuationPastASaturatingSurface_data()
{
    QTest::addColumn<double>("surface");
    QTest::addColumn<double>("gain");
    QTest::newRow("deep blacks") << 0.012 << 0.0;
    QTest::newRow("light black, newsprint") << 0.12 << 0.5;
}

// Continued with the share a link's table asks for, the greys between the
// nodes print at least `gain` dE00 nearer their aims at worst than with the
// continuation whole: where the print saturates within the step (the
// newsprint's node ran to every solid, its worst grey 3.2 off), the step
// shortens; where it barely does, the greys are no worse.
void TestQuarzelSeparator::continuationPastASaturatingSurface()
{
    QFETCH(double, surface);
    QFETCH(double, gain);
    const quarzel::printer::ForwardModel model(chartOf(surface), 9, 50.0, {}, {});
    const double whole = worstGreyBetweenNodes(model, surface, 0.0);
    const double shortened = worstGreyBetweenNodes(model, surface, 0.8);
    QVERIFY2(shortened <= whole - gain,
             qPrintable(QStringLiteral("dE00 %1 shortened, %2 whole").arg(shortened).arg(whole)));
}

namespace {

// A row of a table's colours: kRowSteps steps from one L*a*b* to another.
constexpr int kRowSteps = 16;

Vec3 alongRow(const QVector<double>& from, const QVector<double>& to, int step)
{
    const double t = double(step) / kRowSteps;
    return {from[0] + t * (to[0] - from[0]), from[1] + t * (to[1] - from[1]),
            from[2] + t * (to[2] - from[2])};
}

} // namespace

void TestQuarzelSeparator::walkReachesAsAfresh_data()
{
    // The row's first and last L*a*b*.
    QTest::addColumn<QVector<double>>("from");
    QTest::addColumn<QVector<double>>("to");
    QTest::newRow("inside, across the hues")
        << QVector<double>{60.0, -30.0, -20.0} << QVector<double>{60.0, 30.0, 20.0};
    QTest::newRow("out through the surface")
        << QVector<double>{55.0, 0.0, 0.0} << QVector<double>{55.0, 90.0, 60.0};
    QTest::newRow("down past the darkest")
        << QVector<double>{40.0, 5.0, 5.0} << QVector<double>{10.0, 0.0, 0.0};
}

// Along a row of a table's colours, each walked separation lands as near its
// colour (dE76) as one solved afresh from a fixed seed: within the solver's
// tolerance inside, a twentieth of the error outside. (Some 40 dE beyond the
// surface, the single steps a link's walk settles for land up to a fifth
// further, which its table accepts.)
void TestQuarzelSeparator::walkReachesAsAfresh()
{
    QFETCH(QVector<double>, from);
    QFETCH(QVector<double>, to);
    const quarzel::printer::ForwardModel model(chartOf(0.02), 9, 50.0, {}, {});
    const quarzel::params::PrinterParams params;
    const quarzel::printer::Separator separator(model, params, false, linkOptions());
    quarzel::printer::Separator::Walk walk;
    std::vector<double> walked = {0.25, 0.25, 0.25, 0.0};
    for (int step = 0; step <= kRowSteps; ++step) {
        const Vec3 lab = alongRow(from, to, step);
        const double walkedError = separator.separate(lab, walked, &walk);
        std::vector<double> fresh = {0.25, 0.25, 0.25, 0.0};
        const double freshError = separator.separate(lab, fresh);
        QVERIFY2(walkedError <= 1.05 * freshError + 0.02,
                 qPrintable(QStringLiteral("step %1: dE76 %2 walked, %3 afresh")
                                .arg(step)
                                .arg(walkedError)
                                .arg(freshError)));
    }
}

void TestQuarzelSeparator::continuationFromTheAnswersPlace_data()
{
    walkReachesAsAfresh_data();
    QTest::newRow("far outside, black released along the walk")
        << QVector<double>{50.0, 60.0, 0.0} << QVector<double>{50.0, 140.0, 0.0};
}

// Along a walked row, the continuation that starts where separate() left
// the answer on the model, or from the derivatives its trace holds, is, bit
// for bit, the one that locates the answer anew: whichever solve's answer
// was kept (fixed black, black released, the direct solve far outside),
// its place is the answer's, and derivatives the trace calls the answer's
// are the model's there, as is the colour that came with them.
void TestQuarzelSeparator::continuationFromTheAnswersPlace()
{
    QFETCH(QVector<double>, from);
    QFETCH(QVector<double>, to);
    const quarzel::printer::ForwardModel model(chartOf(0.02), 9, 50.0, {}, {});
    const quarzel::params::PrinterParams params;
    quarzel::printer::Separator::Options options = linkOptions();
    options.extendTrust = 0.8;
    const quarzel::printer::Separator separator(model, params, false, options);
    quarzel::printer::Separator::Walk walk;
    std::vector<double> walked = {0.25, 0.25, 0.25, 0.0};
    for (int step = 0; step <= kRowSteps; ++step) {
        const Vec3 lab = alongRow(from, to, step);
        quarzel::printer::Separator::Located located;
        separator.separate(lab, walked, &walk, &located);
        QVERIFY(located.answer >= 0);
        std::vector<double> kept = walked;
        separator.extendPast(lab, kept, &located);
        std::vector<double> anew = walked;
        separator.extendPast(lab, anew);
        QCOMPARE(kept, anew);
        std::vector<double> traced = walked;
        separator.extendPast(lab, traced, &located, &walk);
        QCOMPARE(traced, anew);
        // Down past the darkest, solves end on refused steps.
        if (!walk.derivedAtAnswer)
            continue;
        std::array<Vec3, 9> J;
        QCOMPARE(model.lab(walked.data(), J.data()), walk.derivedReached);
        for (std::size_t c = 0; c < walked.size(); ++c)
            QCOMPARE(J[c], walk.derivatives[c]);
    }
}

QTEST_GUILESS_MAIN(TestQuarzelSeparator)
#include "tst_quarzel_separator.moc"
