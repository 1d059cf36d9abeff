// The lattice fit's solver: the smoothing preconditioner, the multigrid cycle and the normal matrix
// against the objective they stand for; and the lattice's reading of its nodes on every axis count.
#include "printer/Lattice.h"
#include "printer/LatticeMultigrid.h"
#include "printer/LatticeNormalMatrix.h"
#include "printer/SmoothingPreconditioner.h"

#include <QtTest>

#include <array>
#include <cmath>
#include <random>
#include <vector>

class TestQuarzelLattice : public QObject
{
    Q_OBJECT

private slots:
    void smoothingPreconditionerInverts_data();
    void smoothingPreconditionerInverts();
    void multigridCycleSymmetricPositive();
    void sparseFitReachesTheMinimum_data();
    void sparseFitReachesTheMinimum();
    void normalMatrixIsTheObjective();
    void readingReproducesAffineTables_data();
    void readingReproducesAffineTables();
    void derivativesFollowTheTable_data();
    void derivativesFollowTheTable();
    void scaledDerivativesAreTheProducts_data();
    void scaledDerivativesAreTheProducts();
};

void TestQuarzelLattice::smoothingPreconditionerInverts_data()
{
    QTest::addColumn<int>("dims");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("mu");
    QTest::newRow("3 axes of 5, data heavy") << 3 << 5 << 1.0 << 0.01;
    QTest::newRow("4 axes of 9, smoothing heavy") << 4 << 9 << 0.2 << 50.0;
    QTest::newRow("5 axes of 4") << 5 << 4 << 1.0 << 3.0;
    QTest::newRow("3 axes of 33") << 3 << 33 << 0.05 << 1.0;
}

// The preconditioner must give back x from c x + mu K x, K summing the
// squared second differences along every axis, here applied node by node.
void TestQuarzelLattice::smoothingPreconditionerInverts()
{
    QFETCH(int, dims);
    QFETCH(int, points);
    QFETCH(double, c);
    QFETCH(double, mu);
    std::size_t count = 1;
    std::vector<std::size_t> strides(static_cast<std::size_t>(dims));
    for (int d = dims - 1; d >= 0; --d) {
        strides[std::size_t(d)] = count;
        count *= std::size_t(points);
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<double> x(count);
    for (double& v : x)
        v = value(random);
    std::vector<double> y(count);
    for (std::size_t k = 0; k < count; ++k)
        y[k] = c * x[k];
    for (int d = 0; d < dims; ++d) {
        const std::size_t stride = strides[std::size_t(d)];
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = (k / stride) % std::size_t(points);
            if (i == 0 || i + 1 == std::size_t(points))
                continue;
            const double second = x[k - stride] - 2.0 * x[k] + x[k + stride];
            y[k - stride] += mu * second;
            y[k] -= 2.0 * mu * second;
            y[k + stride] += mu * second;
        }
    }
    const quarzel::printer::SmoothingPreconditioner inverse(dims, points, c, mu);
    std::vector<double> z(count);
    std::vector<double> scratch(count);
    inverse.apply(y, z, scratch);
    double worst = 0.0;
    for (std::size_t k = 0; k < count; ++k)
        worst = std::max(worst, std::abs(z[k] - x[k]));
    QVERIFY2(worst < 1e-9, qPrintable(QString::number(worst)));
}

namespace {

// Scattered samples of a smooth colour over the unit cube of dims axes,
// far fewer than the lattice has nodes.
void scatteredSamples(int dims, int count, std::vector<std::vector<double>>* samples,
                      std::vector<std::array<double, 3>>* values)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int s = 0; s < count; ++s) {
        std::vector<double> x(static_cast<std::size_t>(dims));
        double ink = 0.0;
        for (double& v : x) {
            v = unit(random);
            ink += v;
        }
        samples->push_back(x);
        values->push_back({100.0 - 80.0 * ink / dims, 40.0 * std::sin(3.0 * x[0]), -30.0 * x[1] * x[1]});
    }
}

double dot(const std::vector<double>& a, const std::vector<double>& b)
{
    double s = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k)
        s += a[k] * b[k];
    return s;
}

} // namespace

// Conjugate gradients need the cycle to act as a symmetric positive
// definite matrix: u.M(v) = v.M(u) and v.M(v) > 0.
void TestQuarzelLattice::multigridCycleSymmetricPositive()
{
    std::vector<std::vector<double>> samples;
    std::vector<std::array<double, 3>> values;
    scatteredSamples(4, 300, &samples, &values);
    const std::vector<double> weights(samples.size(), 1.0);
    const quarzel::printer::Lattice lattice(4, 9);
    const quarzel::printer::LatticeNormalMatrix matrix(lattice, samples, weights, 5.0);
    const auto cycle = quarzel::printer::LatticeMultigrid::create(matrix, samples, weights);
    QVERIFY(cycle);
    auto work = cycle->workspace();
    std::mt19937 random(3);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<double> u(matrix.size());
    std::vector<double> v(matrix.size());
    for (std::size_t k = 0; k < u.size(); ++k) {
        u[k] = value(random);
        v[k] = value(random);
    }
    std::vector<double> mu(u.size());
    std::vector<double> mv(v.size());
    cycle->apply(u, mu, work);
    cycle->apply(v, mv, work);
    const double uMv = dot(u, mv);
    const double vMu = dot(v, mu);
    QVERIFY2(std::abs(uMv - vMu) <= 1e-9 * std::max(std::abs(uMv), 1.0),
             qPrintable(QString::number(uMv - vMu)));
    QVERIFY(dot(u, mu) > 0.0);
    QVERIFY(dot(v, mv) > 0.0);
}

void TestQuarzelLattice::sparseFitReachesTheMinimum_data()
{
    QTest::addColumn<int>("dims");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("samples");
    QTest::addColumn<double>("tension");
    QTest::addColumn<double>("anchorBending");
    QTest::newRow("CMYK, 17 points, 1500 patches") << 4 << 17 << 1500 << 0.0 << 0.0;
    QTest::newRow("RGB, 33 points, 800 patches") << 3 << 33 << 800 << 0.0 << 0.0;
    QTest::newRow("CMYK+1, 9 points, 900 patches") << 5 << 9 << 900 << 0.0 << 0.0;
    QTest::newRow("CMYK, 17 points, 400 patches, tension") << 4 << 17 << 400 << 0.3 << 0.0;
    QTest::newRow("CMYK, 17 points, 400 patches, anchored") << 4 << 17 << 400 << 0.3 << 0.75;
}

// A printer chart leaves most cells of a fine lattice empty; within a
// hundred steps per level the fit must still reach the minimum of its
// objective, where the normal equations hold.
void TestQuarzelLattice::sparseFitReachesTheMinimum()
{
    QFETCH(int, dims);
    QFETCH(int, points);
    QFETCH(int, samples);
    QFETCH(double, tension);
    QFETCH(double, anchorBending);
    std::vector<std::vector<double>> at;
    std::vector<std::array<double, 3>> values;
    scatteredSamples(dims, samples, &at, &values);
    const std::vector<double> weights(at.size(), 1.0);
    quarzel::printer::Lattice lattice(dims, points);
    // An anchor curved along every axis, whose bending the fit keeps that
    // share of where no sample holds the table.
    quarzel::printer::Lattice anchor(dims, points);
    for (std::size_t k = 0; k < anchor.nodeCount(); ++k) {
        const std::vector<double> x = anchor.position(k);
        double square = 0.0;
        for (double v : x)
            square += v * v;
        anchor.nodes()[k] = {100.0 - 40.0 * square, 30.0 * x[0] * x[1], -20.0 * square * x.back()};
    }
    const double lambda = 2e-5;
    lattice.fit(at, values, weights, lambda, {}, {50.0, 0.0, 0.0}, 100, tension,
                anchorBending > 0.0 ? &anchor : nullptr, anchorBending);
    // The fit's smoothing weight on this lattice: lambda on the footing of
    // one sample's error, grid-independent through (n-1)^4.
    const double mu = lambda * double(at.size()) * std::pow(points - 1, 4.0) / double(lattice.nodeCount());
    const quarzel::printer::LatticeNormalMatrix matrix(lattice, at, weights, mu, tension);
    for (std::size_t c = 0; c < 3; ++c) {
        std::vector<double> x(lattice.nodeCount());
        for (std::size_t k = 0; k < x.size(); ++k)
            x[k] = lattice.nodes()[k][c];
        std::vector<double> ax(x.size());
        matrix.apply(x, ax);
        std::vector<double> b = matrix.rightHandSide(values, c);
        std::vector<double> x0(anchor.nodeCount());
        for (std::size_t k = 0; k < x0.size(); ++k)
            x0[k] = anchor.nodes()[k][c];
        matrix.addBending(x0, b, anchorBending);
        std::vector<double> r(b.size());
        for (std::size_t k = 0; k < b.size(); ++k)
            r[k] = b[k] - ax[k];
        const double relative = std::sqrt(dot(r, r) / dot(b, b));
        QVERIFY2(relative < 1e-8, qPrintable(QStringLiteral("channel %1: %2").arg(c).arg(relative)));
    }
}

// The normal matrix is the Hessian of the fit's objective: x'Ax must be
// the weighted squared errors at the samples plus the smoothing terms,
// each summed here straight from the nodes, for any nodes x.
void TestQuarzelLattice::normalMatrixIsTheObjective()
{
    constexpr int dims = 3;
    constexpr int points = 5;
    constexpr double mu = 2.0;
    constexpr double tension = 0.3;
    std::vector<std::vector<double>> at;
    std::vector<std::array<double, 3>> values;
    scatteredSamples(dims, 20, &at, &values);
    const std::vector<double> weights(at.size(), 0.5);
    quarzel::printer::Lattice lattice(dims, points);
    const quarzel::printer::LatticeNormalMatrix matrix(lattice, at, weights, mu, tension);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<double> x(matrix.size());
    for (std::size_t k = 0; k < x.size(); ++k) {
        x[k] = value(random);
        lattice.nodes()[k] = {x[k], 0.0, 0.0};
    }
    double objective = 0.0;
    for (std::size_t s = 0; s < at.size(); ++s)
        objective += weights[s] * std::pow(lattice.evaluate(at[s].data())[0], 2.0);
    const std::size_t strides[dims] = {points * points, points, 1};
    const double firstWeight = mu * tension / ((points - 1) * (points - 1));
    for (std::size_t k = 0; k < x.size(); ++k)
        for (int d = 0; d < dims; ++d) {
            const std::size_t along = k / strides[d] % points;
            const std::size_t s = strides[d];
            if (along + 1 < points)
                objective += firstWeight * std::pow(x[k + s] - x[k], 2.0);
            if (along >= 1 && along + 1 < points)
                objective += mu * std::pow(x[k - s] - 2.0 * x[k] + x[k + s], 2.0);
        }
    std::vector<double> ax(x.size());
    matrix.apply(x, ax);
    QVERIFY2(std::abs(dot(x, ax) - objective) <= 1e-9 * objective,
             qPrintable(QStringLiteral("%1 against %2").arg(dot(x, ax)).arg(objective)));
    const std::vector<double> diagonal = matrix.diagonal();
    for (std::size_t k = 0; k < x.size(); k += 7) {
        std::vector<double> unit(x.size(), 0.0);
        unit[k] = 1.0;
        matrix.apply(unit, ax);
        QCOMPARE(diagonal[k], ax[k]);
    }
}

void TestQuarzelLattice::readingReproducesAffineTables_data()
{
    QTest::addColumn<int>("dims");
    QTest::addColumn<int>("points");
    QTest::newRow("RGB") << 3 << 9;
    QTest::newRow("CMYK") << 4 << 9;
    QTest::newRow("5 inks") << 5 << 5;
    QTest::newRow("6 inks") << 6 << 4;
    QTest::newRow("7 inks") << 7 << 3;
    QTest::newRow("8 inks") << 8 << 3;
}

namespace {

// A random point of the unit cube, now and then on a cell's face or a
// corner of the cube, where the reading must hold as well.
std::vector<double> cubePoint(int dims, std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> x(static_cast<std::size_t>(dims));
    for (double& v : x) {
        const double pick = unit(random);
        v = pick < 0.1 ? 0.0 : pick < 0.2 ? 1.0 : pick < 0.3 ? 0.5 : unit(random);
    }
    return x;
}

// A table of random nodes, from -50 to 50 on each channel.
quarzel::printer::Lattice randomLattice(int dims, int points, std::mt19937& random)
{
    quarzel::printer::Lattice lattice(dims, points);
    std::uniform_real_distribution<double> node(-50.0, 50.0);
    for (auto& v : lattice.nodes())
        v = {node(random), node(random), node(random)};
    return lattice;
}

} // namespace

// Linear interpolation along the leading axes and tetrahedral over the last
// three give back any affine function of the position exactly, with its
// slopes as the derivatives; and the weights the fit uses read the same.
void TestQuarzelLattice::readingReproducesAffineTables()
{
    QFETCH(int, dims);
    QFETCH(int, points);
    quarzel::printer::Lattice lattice(dims, points);
    const auto slope = [](int d, std::size_t c) {
        return double(d + 1) * (c == 0 ? -7.0 : c == 1 ? 3.0 : 0.5);
    };
    const auto affine = [&](const std::vector<double>& x) {
        std::array<double, 3> v = {60.0, -5.0, 12.0};
        for (int d = 0; d < dims; ++d)
            for (std::size_t c = 0; c < 3; ++c)
                v[c] += slope(d, c) * x[std::size_t(d)];
        return v;
    };
    for (std::size_t k = 0; k < lattice.nodeCount(); ++k)
        lattice.nodes()[k] = affine(lattice.position(k));
    std::mt19937 random(13);
    std::vector<std::size_t> index(std::size_t(4) << (dims - 3));
    std::vector<double> weight(index.size());
    std::vector<std::array<double, 3>> gradient(static_cast<std::size_t>(dims));
    for (int trial = 0; trial < 200; ++trial) {
        const std::vector<double> x = cubePoint(dims, random);
        const std::array<double, 3> expected = affine(x);
        const std::array<double, 3> value = lattice.evaluate(x.data());
        const std::array<double, 3> withSlopes = lattice.evaluate(x.data(), gradient.data());
        const int count = lattice.weights(x.data(), index.data(), weight.data());
        std::array<double, 3> weighted = {0.0, 0.0, 0.0};
        for (int i = 0; i < count; ++i)
            for (std::size_t c = 0; c < 3; ++c)
                weighted[c] += weight[std::size_t(i)] * lattice.nodes()[index[std::size_t(i)]][c];
        for (std::size_t c = 0; c < 3; ++c) {
            QVERIFY2(std::abs(value[c] - expected[c]) < 1e-9,
                     qPrintable(QString::number(value[c] - expected[c])));
            QVERIFY(std::abs(withSlopes[c] - expected[c]) < 1e-9);
            QVERIFY(std::abs(weighted[c] - expected[c]) < 1e-9);
            for (int d = 0; d < dims; ++d)
                QVERIFY2(std::abs(gradient[std::size_t(d)][c] - slope(d, c)) < 1e-7,
                         qPrintable(QStringLiteral("axis %1: %2").arg(d).arg(gradient[std::size_t(d)][c])));
        }
    }
}

void TestQuarzelLattice::derivativesFollowTheTable_data()
{
    readingReproducesAffineTables_data();
}

// On a table of random nodes, each derivative is the one toward more of
// its axis: a small step up that axis changes the value by it.
void TestQuarzelLattice::derivativesFollowTheTable()
{
    QFETCH(int, dims);
    QFETCH(int, points);
    std::mt19937 random(17);
    const quarzel::printer::Lattice lattice = randomLattice(dims, points, random);
    std::uniform_real_distribution<double> inside(0.01, 0.99);
    std::vector<std::array<double, 3>> gradient(static_cast<std::size_t>(dims));
    constexpr double step = 1e-7;
    for (int trial = 0; trial < 100; ++trial) {
        std::vector<double> x(static_cast<std::size_t>(dims));
        for (double& v : x)
            v = inside(random);
        const std::array<double, 3> value = lattice.evaluate(x.data(), gradient.data());
        for (int d = 0; d < dims; ++d) {
            std::vector<double> up = x;
            up[std::size_t(d)] += step;
            const std::array<double, 3> moved = lattice.evaluate(up.data());
            for (std::size_t c = 0; c < 3; ++c) {
                const double rise = (moved[c] - value[c]) / step;
                QVERIFY2(std::abs(rise - gradient[std::size_t(d)][c]) < 1e-3 * (1.0 + std::abs(rise)),
                         qPrintable(QStringLiteral("axis %1: %2 against %3")
                                        .arg(d)
                                        .arg(gradient[std::size_t(d)][c])
                                        .arg(rise)));
            }
        }
    }
}

void TestQuarzelLattice::scaledDerivativesAreTheProducts_data()
{
    readingReproducesAffineTables_data();
}

// Scaled as they are stored, the derivatives are those of the plain reading
// times each axis's scale, bit for bit, on cell faces and at x = 1 too.
void TestQuarzelLattice::scaledDerivativesAreTheProducts()
{
    QFETCH(int, dims);
    QFETCH(int, points);
    std::mt19937 random(19);
    const quarzel::printer::Lattice lattice = randomLattice(dims, points, random);
    std::uniform_real_distribution<double> axisScale(-50.0 / 7.0, 50.0 / 7.0);
    std::vector<double> scale(static_cast<std::size_t>(dims));
    for (double& s : scale)
        s = axisScale(random);
    std::vector<std::array<double, 3>> plain(scale.size());
    std::vector<std::array<double, 3>> scaled(scale.size());
    for (int trial = 0; trial < 200; ++trial) {
        const std::vector<double> x = cubePoint(dims, random);
        quarzel::printer::Lattice::Cell cell;
        lattice.locate(x.data(), cell);
        const std::array<double, 3> value = lattice.evaluate(cell, plain.data());
        // operator== on the arrays: exact, where QCOMPARE of doubles is fuzzy.
        QVERIFY(lattice.evaluate(cell, scaled.data(), scale.data()) == value);
        for (std::size_t d = 0; d < scale.size(); ++d)
            for (std::size_t c = 0; c < 3; ++c)
                QVERIFY2(scaled[d][c] == plain[d][c] * scale[d],
                         qPrintable(QStringLiteral("axis %1").arg(d)));
    }
}

QTEST_GUILESS_MAIN(TestQuarzelLattice)
#include "tst_quarzel_lattice.moc"
