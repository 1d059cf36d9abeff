// The printer forward model fitted to sparse synthetic charts: it follows
// the print into the overprints the chart leaves out, never lightens with
// more ink, and steers by derivatives that match its own differences; and
// the Neugebauer prior that gives the fit the print's own shape.
#include "maths/ColorDifference.h"
#include "maths/Conversions.h"
#include "printer/ForwardModel.h"
#include "printer/NeugebauerPrior.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Media-relative L*a*b* of a CMYK print whose inks multiply the paper's
// reflectance (per tristimulus band densities) above a surface reflection
// that makes heavy overprints saturate, as real dark overprints do.
quarzel::maths::Vec3 syntheticPrint(const std::vector<double>& ink)
{
    static const double density[4][3] = {
        {0.9, 0.5, 0.2}, {0.4, 1.1, 0.3}, {0.05, 0.15, 1.0}, {1.5, 1.5, 1.5}};
    constexpr double paper = 0.9;
    constexpr double surface = 0.012;
    quarzel::maths::Vec3 relative{};
    for (std::size_t band = 0; band < 3; ++band) {
        double d = 0.0;
        for (std::size_t c = 0; c < 4; ++c)
            d += density[c][band] * std::pow(ink[c], 0.8);
        relative[band] = (surface + (paper - surface) * std::pow(10.0, -d)) / paper;
    }
    return quarzel::maths::xyzToLab(relative, {1.0, 1.0, 1.0});
}

// The synthetic print measured on every combination of the levels per ink,
// but those keep() turns down; print gives a patch's colour.
template <class Keep, class Print>
quarzel::printer::MeasuredChart syntheticChart(const std::vector<double>& levels, Keep keep, Print print)
{
    quarzel::printer::MeasuredChart chart;
    for (double c : levels)
        for (double m : levels)
            for (double y : levels)
                for (double k : levels) {
                    std::vector<double> device = {c, m, y, k};
                    if (!keep(device))
                        continue;
                    chart.lab.push_back(print(device));
                    chart.device.push_back(std::move(device));
                }
    return chart;
}

template <class Keep>
quarzel::printer::MeasuredChart syntheticChart(const std::vector<double>& levels, Keep keep)
{
    return syntheticChart(levels, keep, syntheticPrint);
}

quarzel::printer::MeasuredChart syntheticChart(const std::vector<double>& levels)
{
    return syntheticChart(levels, [](const std::vector<double>&) { return true; });
}

} // namespace

class TestQuarzelForwardModel : public QObject
{
    Q_OBJECT

private slots:
    void sparseChartNeverLightensWithInk();
    void modelDerivatives();
    void rampShortOfTheSolid();
    void sparseChartFollowsThePrintIntoItsHeavyCorner();
    void priorRecoversANeugebauerPrint_data();
    void priorRecoversANeugebauerPrint();
};

void TestQuarzelForwardModel::sparseChartNeverLightensWithInk()
{
    // Three levels per ink leave the dark overprints far apart, where an
    // unconstrained smooth fit carries its slope past the saturation and
    // lets more ink lighten the print by about 2 L*; on a finer grid, one
    // step more of any ink must lighten it far less.
    const quarzel::printer::ForwardModel model(syntheticChart({0.0, 0.5, 1.0}), 17, 50.0, {}, {});
    constexpr int steps = 9;
    double worstRise = 0.0;
    std::vector<double> device(4);
    for (int i = 0; i < steps * steps * steps * steps; ++i) {
        for (int c = 0, rest = i; c < 4; ++c, rest /= steps)
            device[std::size_t(c)] = double(rest % steps) / (steps - 1);
        const quarzel::maths::Vec3 lab = model.lab(device.data());
        for (std::size_t c = 0; c < 4; ++c) {
            if (device[c] >= 1.0)
                continue;
            std::vector<double> more = device;
            more[c] += 1.0 / (steps - 1);
            worstRise = std::max(worstRise, model.lab(more.data())[0] - lab[0]);
        }
    }
    QVERIFY2(worstRise < 1.5, qPrintable(QString::number(worstRise)));
}

void TestQuarzelForwardModel::modelDerivatives()
{
    // The separator steers by the model's derivatives: they must match the
    // model's own differences, inside the cube and at its top face, where
    // only less of an ink can be looked at. The step is short enough to
    // stay within one simplex; the slope of the 16-bit shapers is taken
    // over a few entries, whence the relative tolerance.
    const quarzel::printer::ForwardModel model(syntheticChart({0.0, 0.25, 0.5, 0.75, 1.0}), 9, 50.0, {}, {});
    std::mt19937 random(7);
    std::uniform_real_distribution<double> inside(0.02, 0.98);
    constexpr double h = 1e-7;
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<double> device(4);
        for (double& v : device)
            v = inside(random);
        if (trial % 5 == 0)
            device[std::size_t(trial / 5 % 4)] = 1.0;
        std::array<quarzel::maths::Vec3, 4> jacobian{};
        const quarzel::maths::Vec3 lab = model.lab(device.data(), jacobian.data());
        const quarzel::maths::Vec3 plain = model.lab(device.data());
        for (std::size_t k = 0; k < 3; ++k)
            QVERIFY(std::abs(lab[k] - plain[k]) < 1e-9);
        for (std::size_t c = 0; c < 4; ++c) {
            std::vector<double> moved = device;
            const double step = device[c] >= 1.0 ? -h : h;
            moved[c] += step;
            const quarzel::maths::Vec3 there = model.lab(moved.data());
            for (std::size_t k = 0; k < 3; ++k) {
                const double difference = (there[k] - plain[k]) / step;
                QVERIFY2(std::abs(jacobian[c][k] - difference) < 0.1 * std::abs(difference) + 0.5,
                         qPrintable(QStringLiteral("trial %1 ink %2 channel %3: %4 against %5")
                                        .arg(trial)
                                        .arg(c)
                                        .arg(k)
                                        .arg(jacobian[c][k])
                                        .arg(difference)));
            }
        }
    }
}

void TestQuarzelForwardModel::rampShortOfTheSolid()
{
    // A sparse chart whose black ramp stops at 90 %, the solid left out:
    // the shaper must still spread black's nodes by its ramp, and mostly
    // by it; with a linear black axis the overprints at full black, far
    // from the patches, drift by about 3 dE00 (1.6 as the model is now).
    quarzel::printer::MeasuredChart chart =
        syntheticChart({0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0}, [](const std::vector<double>& device) {
            return device[0] + device[1] + device[2] > 0.0 || device[3] < 1.0;
        });
    for (int k = 1; k < 10; ++k) {
        chart.device.push_back({0.0, 0.0, 0.0, k / 10.0});
        chart.lab.push_back(syntheticPrint(chart.device.back()));
    }
    const quarzel::printer::ForwardModel model(chart, 17, 50.0, {}, {});
    double worst = 0.0;
    constexpr int steps = 6;
    for (int i = 0; i < steps * steps * steps; ++i) {
        std::vector<double> device = {double(i % steps) / (steps - 1),
                                      double(i / steps % steps) / (steps - 1),
                                      double(i / steps / steps) / (steps - 1), 1.0};
        worst = std::max(worst, quarzel::maths::deltaE2000(model.lab(device.data()), syntheticPrint(device)));
    }
    QVERIFY2(worst < 2.5, qPrintable(QString::number(worst)));
}

void TestQuarzelForwardModel::sparseChartFollowsThePrintIntoItsHeavyCorner()
{
    // Four levels per ink, and none of the patches with black and two
    // other inks at two thirds or more: the fit must bridge the dark
    // overprints, where the print saturates, by the print's own shape.
    const quarzel::printer::MeasuredChart chart =
        syntheticChart({0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0}, [](const std::vector<double>& device) {
            int heavy = 0;
            for (std::size_t c = 0; c < 3; ++c)
                heavy += device[c] > 0.5 ? 1 : 0;
            return device[3] < 0.5 || heavy < 2;
        });
    const quarzel::printer::ForwardModel model(chart, 17, 50.0, {}, {});
    double worst = 0.0;
    constexpr int steps = 4;
    for (int i = 0; i < steps * steps * steps * steps; ++i) {
        std::vector<double> device(4);
        for (int c = 0, rest = i; c < 4; ++c, rest /= steps)
            device[std::size_t(c)] = 0.6 + 0.4 * double(rest % steps) / (steps - 1);
        worst = std::max(worst, quarzel::maths::deltaE2000(model.lab(device.data()), syntheticPrint(device)));
    }
    // Bending and tension alone carry the lighter overprints' slopes on,
    // 8.5 dE00 off; about the physical model, 3.3.
    QVERIFY2(worst < 4.0, qPrintable(QString::number(worst)));
}

namespace {

// A print that follows the Yule-Nielsen Neugebauer equations (factor 3) over
// the synthetic print's sixteen solids, each ink gaining dots as
// a + 0.25 a (1 - a), beneath a surface that reflects that share of the
// light whatever the inks.
quarzel::maths::Vec3 neugebauerPrint(const std::vector<double>& ink, double surface)
{
    quarzel::maths::Vec3 root{0.0, 0.0, 0.0};
    for (int s = 0; s < 16; ++s) {
        std::vector<double> solid(4);
        double w = 1.0;
        for (std::size_t c = 0; c < 4; ++c) {
            const double e = ink[c] + 0.25 * ink[c] * (1.0 - ink[c]);
            solid[c] = (s >> c) & 1 ? 1.0 : 0.0;
            w *= (s >> c) & 1 ? e : 1.0 - e;
        }
        const quarzel::maths::Vec3 xyz = quarzel::maths::labToXyz(syntheticPrint(solid), {1.0, 1.0, 1.0});
        for (std::size_t band = 0; band < 3; ++band)
            root[band] += w * std::cbrt(xyz[band]);
    }
    for (double& v : root)
        v = surface + (1.0 - surface) * v * v * v;
    return quarzel::maths::xyzToLab(root, {1.0, 1.0, 1.0});
}

} // namespace

void TestQuarzelForwardModel::priorRecoversANeugebauerPrint_data()
{
    QTest::addColumn<double>("surface");
    QTest::newRow("coated") << 0.0;
    QTest::newRow("uncoated, dark overprints saturate") << 0.02;
}

void TestQuarzelForwardModel::priorRecoversANeugebauerPrint()
{
    QFETCH(double, surface);
    // From a chart that leaves out every patch with all four inks above
    // half, the prior's few parameters must still give back the print
    // there, the solid of all four inks included, and between the levels
    // (the coverage curves' straight segments bend a little short of the
    // dot gain's parabola).
    quarzel::printer::MeasuredChart chart = syntheticChart(
        {0.0, 0.1, 0.3, 0.5, 0.7, 1.0},
        [](const std::vector<double>& device) {
            return *std::min_element(device.begin(), device.end()) <= 0.5;
        },
        [surface](const std::vector<double>& device) { return neugebauerPrint(device, surface); });
    QVERIFY(quarzel::printer::NeugebauerPrior::suits(chart));
    const quarzel::printer::NeugebauerPrior prior(chart);
    double worst = 0.0;
    constexpr int steps = 5;
    for (int i = 0; i < steps * steps * steps * steps; ++i) {
        std::vector<double> device(4);
        for (int c = 0, rest = i; c < 4; ++c, rest /= steps)
            device[std::size_t(c)] = (0.05 + 0.9 * double(rest % steps) / (steps - 1));
        device[3] = i % 7 == 0 ? 1.0 : device[3];
        worst = std::max(
            worst, quarzel::maths::deltaE2000(prior.lab(device.data()), neugebauerPrint(device, surface)));
    }
    const std::vector<double> solid = {1.0, 1.0, 1.0, 1.0};
    worst =
        std::max(worst, quarzel::maths::deltaE2000(prior.lab(solid.data()), neugebauerPrint(solid, surface)));
    // Held to the nominal levels, the coverages miss by about 3 dE00;
    // without a surface, the saturated overprints by 1.5.
    QVERIFY2(worst < 0.5, qPrintable(QString::number(worst)));
    // RGB and extra inks are not its kind of print.
    chart.colorSpace = 5;
    chart.channels = 3;
    QVERIFY(!quarzel::printer::NeugebauerPrior::suits(chart));
    chart.colorSpace = 13;
    chart.channels = 5;
    QVERIFY(!quarzel::printer::NeugebauerPrior::suits(chart));
}

QTEST_GUILESS_MAIN(TestQuarzelForwardModel)
#include "tst_quarzel_forwardmodel.moc"
