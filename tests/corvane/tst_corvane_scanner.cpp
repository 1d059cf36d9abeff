// The scanner of the simulated world and its target: the scan must show what the reference says.
#include "CorvaneSim.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTransform>
#include <QtTest>

#include <cmath>

using CorvaneSim::ScannedTarget;
using CorvaneSim::ScannerModel;
using CorvaneSim::Xyz;

namespace {

// CIE 15 Lab against the ICC D50 white.
std::array<double, 3> cieLab(const Xyz& xyz)
{
    auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    const double fx = f(xyz.x / 0.9642);
    const double fy = f(xyz.y);
    const double fz = f(xyz.z / 0.8249);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double deltaE(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

struct ReferenceRow
{
    QByteArray name;
    Xyz xyz;
    std::array<double, 3> lab;
};

QVector<ReferenceRow> referenceRows(const QByteArray& text)
{
    QVector<ReferenceRow> rows;
    const QList<QByteArray> lines = text.split('\n');
    const int begin = lines.indexOf("BEGIN_DATA");
    for (int i = begin + 1; begin >= 0 && i < lines.size() && lines[i] != "END_DATA"; ++i) {
        const QList<QByteArray> f = lines[i].split(' ');
        if (f.size() == 7)
            rows.append({f[0],
                         {f[1].toDouble() / 100, f[2].toDouble() / 100, f[3].toDouble() / 100},
                         {f[4].toDouble(), f[5].toDouble(), f[6].toDouble()}});
    }
    return rows;
}

// The patch's centre on the upright target, as the scan turns it.
QPointF patchCentre(int index, double rotation)
{
    const QVector<QPointF> crops = ScannedTarget::cropPoints();
    QPointF upright;
    const int field = ScannedTarget::fieldRows * ScannedTarget::fieldColumns;
    if (index < field) {
        const double pitchX = (crops[1].x() - crops[0].x()) / (ScannedTarget::fieldColumns + 1);
        const double pitchY = (crops[2].y() - crops[0].y()) / (ScannedTarget::fieldRows + 1);
        upright = QPointF(crops[0].x() + (index % ScannedTarget::fieldColumns + 1) * pitchX,
                          crops[0].y() + (index / ScannedTarget::fieldColumns + 1) * pitchY);
    } else {
        const double pitch = (crops[1].x() - crops[0].x() + 90) / (ScannedTarget::rampSteps + 1);
        upright = QPointF(crops[0].x() - 45 + (index - field + 1) * pitch, crops[2].y() + 60);
    }
    QTransform turn;
    turn.translate(550, 400);
    turn.rotate(rotation);
    turn.translate(-550, -400);
    return turn.map(upright);
}

// The mean encoded channels of a 7 x 7 pixel square.
std::array<double, 3> meanChannels(const QImage& image, QPointF centre)
{
    std::array<double, 3> sum{};
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QRgb pixel = image.pixel(centre.toPoint() + QPoint(dx, dy));
            sum[0] += qRed(pixel) / 255.0 / 49;
            sum[1] += qGreen(pixel) / 255.0 / 49;
            sum[2] += qBlue(pixel) / 255.0 / 49;
        }
    return sum;
}

} // namespace

class TestCorvaneScanner : public QObject
{
    Q_OBJECT

private slots:
    void scannerModelInverts_data();
    void scannerModelInverts();
    void referenceHoldsEveryPatch();
    void scanShowsTheReference();
    void savedFilesAreWholeOrAbsent();
};

void TestCorvaneScanner::scannerModelInverts_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::newRow("D50 white") << 0.9642 << 1.0 << 0.8249;
    QTest::newRow("mid grey") << 0.9642 * 0.18 << 0.18 << 0.8249 * 0.18;
    QTest::newRow("red") << 0.30 << 0.18 << 0.03;
    QTest::newRow("deep blue") << 0.06 << 0.04 << 0.25;
}

// Greys are equal sensor signals, each encoded by its channel's own curve; every colour within the
// scanner's range decodes to itself.
void TestCorvaneScanner::scannerModelInverts()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    const ScannerModel scanner;
    const std::array<double, 3> channels = scanner.encode({x, y, z});
    if (std::abs(x / 0.9642 - y) < 1e-12 && std::abs(z / 0.8249 - y) < 1e-12) {
        const std::array<double, 3> signal = scanner.sensed({x, y, z});
        for (double channel : signal)
            QVERIFY(std::abs(channel - y) < 1e-9);
    }
    const Xyz back = scanner.decode(channels);
    QVERIFY(std::abs(back.x - x) < 1e-9 && std::abs(back.y - y) < 1e-9 && std::abs(back.z - z) < 1e-9);
}

// An IT8.7/2 reference: the field A01 to L22, then GS00 to GS23, each XYZ with its CIE Lab.
void TestCorvaneScanner::referenceHoldsEveryPatch()
{
    const ScannedTarget target;
    const QByteArray text = target.reference();
    QVERIFY(text.startsWith("IT8.7/2\n"));
    QVERIFY(text.contains("DESCRIPTOR \"IT8.7/2"));
    const QVector<ReferenceRow> rows = referenceRows(text);
    QCOMPARE(rows.size(), 288);
    QCOMPARE(rows.first().name, QByteArray("A01"));
    QCOMPARE(rows[263].name, QByteArray("L22"));
    QCOMPARE(rows.last().name, QByteArray("GS23"));
    for (int i = 0; i < rows.size(); ++i) {
        QVERIFY(std::abs(rows[i].xyz.y - target.colours()[i].y) < 0.00006);
        QVERIFY(std::abs(rows[i].xyz.x - target.colours()[i].x) < 0.00006);
        QVERIFY(std::abs(rows[i].xyz.z - target.colours()[i].z) < 0.00006);
        // The Lab of the colour itself, as CIE 15 computes it, to the file's two decimals.
        QVERIFY2(deltaE(rows[i].lab, cieLab(target.colours()[i])) < 0.01, rows[i].name.constData());
    }
    // The ramp runs from the paper to a deep black, every step darker and near neutral.
    for (int i = 265; i < 288; ++i) {
        QVERIFY(rows[i].lab[0] < rows[i - 1].lab[0]);
        QVERIFY(std::hypot(rows[i].lab[1], rows[i].lab[2]) < 6.0);
    }
    QVERIFY(rows[264].lab[0] > 90.0);
    QVERIFY(rows[287].lab[0] < 20.0);
}

// Every patch of the turned, noisy scan decodes, through the known scanner, to its reference.
void TestCorvaneScanner::scanShowsTheReference()
{
    const ScannedTarget target;
    const ScannerModel scanner;
    const QImage scan = target.scan(scanner);
    QCOMPARE(scan.size(), QSize(1100, 800));
    QCOMPARE(scan.dotsPerMeterX(), qRound(200 / 0.0254));
    const QVector<ReferenceRow> rows = referenceRows(target.reference());
    double worst = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const Xyz seen = scanner.decode(meanChannels(scan, patchCentre(i, scanner.rotation)));
        worst = std::max(worst, deltaE(cieLab(seen), rows[i].lab));
    }
    QVERIFY2(worst < 1.5, qPrintable(QString::number(worst)));
    // Turned clockwise: the top edge of the right-hand mark lies lower than that of the left-hand one.
    const auto topEdge = [&scan](int x) {
        int y = 0;
        while (y < scan.height() && qGray(scan.pixel(x, y)) > 128)
            ++y;
        return y;
    };
    const QVector<QPointF> crops = ScannedTarget::cropPoints();
    const double drop = topEdge(int(crops[1].x()) + 20) - topEdge(int(crops[0].x()) - 20);
    const double expected = (crops[1].x() - crops[0].x() + 40) * std::tan(scanner.rotation * M_PI / 180);
    QVERIFY2(std::abs(drop - expected) <= 1.5, qPrintable(QStringLiteral("%1 %2").arg(drop).arg(expected)));
}

void TestCorvaneScanner::savedFilesAreWholeOrAbsent()
{
    QTemporaryDir dir;
    const ScannedTarget target;
    const QString image = dir.filePath(QStringLiteral("scan.tif"));
    const QString reference = ScannedTarget::referencePathFor(image);
    QCOMPARE(reference, dir.filePath(QStringLiteral("scan_LUNR.txt")));
    QString error;
    QVERIFY2(target.save(image, reference, ScannerModel(), error), qPrintable(error));
    QImageReader reader(image);
    QCOMPARE(reader.format(), QByteArray("tiff"));
    QCOMPARE(reader.read().size(), QSize(1100, 800));
    QFile text(reference);
    QVERIFY(text.open(QIODevice::ReadOnly));
    QCOMPARE(text.readAll(), target.reference());

    const QString nowhere = dir.filePath(QStringLiteral("missing/scan.tif"));
    QVERIFY(!target.save(nowhere, ScannedTarget::referencePathFor(nowhere), ScannerModel(), error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(nowhere));
}

QTEST_MAIN(TestCorvaneScanner)
#include "tst_corvane_scanner.moc"
