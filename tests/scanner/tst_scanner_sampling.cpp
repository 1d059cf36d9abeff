/*
 * Exercises the scanner sampling chain on small synthetic inputs: corner clicks are sorted, four
 * corners place a patch grid, each grid cell becomes a quadrilateral of pixels, and those pixels
 * are averaged into one colour. Gzip text reading and image loading, rotation and resolution are
 * checked beside it. The expected values are worked out by hand from the geometry or the averaging
 * formula. The corner sorter and the colour extractor are reached through single instances, so the
 * sorter tests clear their points before and after use, while tests that need files write them to
 * a temporary directory of their own.
 */
#include "scanner/CropPointSorter.h"
#include "scanner/GzipText.h"
#include "scanner/ImagePatchesColorExtractor.h"
#include "scanner/ImageProcessor.h"
#include "scanner/PatchGridMapper.h"
#include "scanner/QuadPixelSampler.h"

#include "ScanResolution.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

#include <cmath>

using Quad = QuadPixelSampler::Quad;
// Qt Test stores data columns as QVariant, so the types used in addColumn and QFETCH have to be
// known to the meta-type system.
Q_DECLARE_METATYPE(QList<QPoint>)
Q_DECLARE_METATYPE(Quad)

namespace {

// Empty content skips the write but still leaves a file behind, so the empty row tests a file
// without text and not a missing one. The file name is fixed: a second call with the same
// directory overwrites the first file.
QString writeGzip(const QTemporaryDir& dir, const QByteArray& content)
{
    const QString path = dir.filePath(QStringLiteral("reference.mrf"));
    gzFile file = gzopen(QFile::encodeName(path).constData(), "wb");
    if (!content.isEmpty())
        gzwrite(file, content.constData(), unsigned(content.size()));
    gzclose(file);
    return path;
}

// Corners run top-left, top-right, bottom-left, bottom-right, row by row and not around the
// outline. Swapping the last two would cross the sides of the shape.
Quad square(double left, double top, double right, double bottom)
{
    return {{{left, top}, {right, top}, {left, bottom}, {right, bottom}}};
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table first, and its
// partner then runs once per row.
class TestScannerSampling : public QObject
{
    Q_OBJECT

private slots:
    void sorterOrdersCorners_data();
    void sorterOrdersCorners();
    void sorterRefuses();
    void samplerListsPixels_data();
    void samplerListsPixels();
    void samplerAverages();
    void samplerTrimsOutliers();
    void gzipText_data();
    void gzipText();
    void mapperGeometry();
    void mapperPerspective();
    void extractsUniformGrey();
    void imageProcessorBasics();
    void resolutionInPixelsPerInch_data();
    void resolutionInPixelsPerInch();
};

void TestScannerSampling::sorterOrdersCorners_data()
{
    QTest::addColumn<QList<QPoint>>("given");
    // The corners are deliberately skewed: the top-right point (y 8) lies above the top-left one
    // (y 12), so sorting by y alone would put them in the wrong order.
    const QPoint tl(10, 12), tr(200, 8), bl(14, 150), br(205, 160);
    QTest::newRow("in order") << QList<QPoint>{tl, tr, bl, br};
    QTest::newRow("bottom-right first") << QList<QPoint>{br, tl, bl, tr};
    QTest::newRow("reversed") << QList<QPoint>{br, bl, tr, tl};
    QTest::newRow("rights first") << QList<QPoint>{tr, br, tl, bl};
}

void TestScannerSampling::sorterOrdersCorners()
{
    QFETCH(QList<QPoint>, given);
    CropPointSorter* sorter = CropPointSorter::getInstance();
    // The sorter is shared by the whole process, and points left from an earlier row would make
    // addPoint refuse these.
    sorter->clear();
    for (const QPoint& p : given)
        QVERIFY(sorter->addPoint(p.x(), p.y(), 0, 0, 300, 200));
    QCOMPARE(sorter->sortedPoints(),
             (QList<QPoint>{QPoint(10, 12), QPoint(200, 8), QPoint(14, 150), QPoint(205, 160)}));
    sorter->clear();
}

void TestScannerSampling::sorterRefuses()
{
    CropPointSorter* sorter = CropPointSorter::getInstance();
    sorter->clear();
    // The last four arguments are the allowed area, borders included: x from 0 to 300 and y from 0
    // to 200. Here x is one too small, and in the next call y is one too large.
    QVERIFY(!sorter->addPoint(-1, 5, 0, 0, 300, 200));
    QVERIFY(!sorter->addPoint(5, 201, 0, 0, 300, 200));
    QVERIFY(sorter->addPoint(300, 200, 0, 0, 300, 200));  // on the border
    QVERIFY(!sorter->addPoint(300, 200, 0, 0, 300, 200)); // twice
    QVERIFY(sorter->addPoint(0, 0, 0, 0, 300, 200));
    QVERIFY(sorter->addPoint(300, 0, 0, 0, 300, 200));
    // Sorted points are only given once all four corners are held; with fewer the list is empty,
    // not partial.
    QVERIFY(sorter->sortedPoints().isEmpty()); // three held
    QVERIFY(sorter->addPoint(0, 200, 0, 0, 300, 200));
    QVERIFY(!sorter->addPoint(150, 100, 0, 0, 300, 200)); // a fifth
    QCOMPARE(sorter->size(), 4);
    sorter->clear();
    // The same point was refused a moment ago, which shows that the full sorter and not the
    // position was the reason, and that clearing makes room again.
    QVERIFY(sorter->addPoint(150, 100, 0, 0, 300, 200));
    sorter->clear();
}

void TestScannerSampling::samplerListsPixels_data()
{
    QTest::addColumn<Quad>("quad");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("last");
    // Three rows, 21 to 23, of six columns, 10 to 15, give 18 pixels: the sides are widened
    // outwards to whole pixels, while the row at 24 is left out.
    QTest::newRow("half-pixel square")
        << square(10.5, 20.5, 14.5, 24.5) << 18 << QPoint(10, 21) << QPoint(15, 23);
    // Columns 10 to 14 include the right edge, but rows 20 to 23 stop before the bottom edge: 5
    // times 4 is 20.
    QTest::newRow("whole-pixel square") << square(10, 20, 14, 24) << 20 << QPoint(10, 20) << QPoint(14, 23);
    // A quad without area holds no pixels, so the first and last points of this row are
    // placeholders that are not compared.
    QTest::newRow("degenerate") << square(7, 7, 7, 7) << 0 << QPoint() << QPoint();
}

void TestScannerSampling::samplerListsPixels()
{
    QFETCH(Quad, quad);
    QFETCH(int, count);
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);
    QuadPixelSampler sampler(quad, quad);
    QCOMPARE(sampler.pixelCount(), count);
    int x = 0, y = 0;
    if (count > 0) {
        QVERIFY(sampler.pixelAt(0, x, y));
        QCOMPARE(QPoint(x, y), first);
        QVERIFY(sampler.pixelAt(unsigned(count - 1), x, y));
        QCOMPARE(QPoint(x, y), last);
    }
    // Valid indices end at count - 1. For the degenerate quad this asks for index 0, which must
    // fail too.
    QVERIFY(!sampler.pixelAt(unsigned(count), x, y));
    QuadPixelSampler::Rgb out{};
    QVERIFY(!sampler.GetPatchRGB(out)); // nothing added yet
}

void TestScannerSampling::samplerAverages()
{
    const Quad quad = square(0, 0, 2, 3); // 3 rows of 3: 9 pixels, below 16
    QuadPixelSampler sampler(quad, quad);
    QCOMPARE(sampler.pixelCount(), 9);
    // Rejection is switched on to show that it has no effect on so few pixels; the ninth sample
    // below is an obvious outlier and must still count.
    sampler.setOutlierRejection(true);
    for (int i = 0; i < 8; ++i)
        QVERIFY(sampler.addSample({0.25, 0.25, 0.25}));
    QVERIFY(sampler.addSample({1.0, 0.0, 0.25}));
    QVERIFY(!sampler.addSample({0.5, 0.5, 0.5})); // beyond the pixel count
    QuadPixelSampler::Rgb out{};
    QVERIFY(sampler.GetPatchRGB(out));
    // No sample is dropped: the companded mean raised back.
    const double red = std::pow((8 * std::pow(0.25, 1 / 1.6) + 1.0) / 9, 1.6);
    // Averaging happens on values raised to 1/1.6, so red comes to about 0.314, where a plain mean
    // would give 0.333. Green comes to about 0.207 instead of 0.222, and blue, the same in all
    // samples, comes back unchanged.
    QVERIFY(qAbs(out[0] - red) < 1e-12);
    QVERIFY(qAbs(out[1] - std::pow(8 * std::pow(0.25, 1 / 1.6) / 9, 1.6)) < 1e-12);
    QVERIFY(qAbs(out[2] - 0.25) < 1e-12);
}

void TestScannerSampling::samplerTrimsOutliers()
{
    const Quad quad = square(0, 0, 9, 10); // 100 pixels: 6 trimmed
    QuadPixelSampler sampler(quad, quad);
    QCOMPARE(sampler.pixelCount(), 100);
    sampler.setOutlierRejection(true);
    for (int i = 0; i < 94; ++i)
        sampler.addSample({0.5, 0.5, 0.5});
    // The six outliers are high in red but low in green and blue, so trimming has to work in both
    // directions. A single one left in would move a channel away from 0.5 by far more than the
    // tolerance.
    for (int i = 0; i < 6; ++i)
        sampler.addSample({1.0, 0.0, 0.0});
    QuadPixelSampler::Rgb out{};
    QVERIFY(sampler.GetPatchRGB(out));
    for (double channel : out)
        QVERIFY2(qAbs(channel - 0.5) < 1e-12, qPrintable(QString::number(channel, 'g', 17)));
}

void TestScannerSampling::gzipText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("length");
    // Length counts characters of the result. The contents are plain ASCII, so it equals the
    // number of bytes.
    QTest::newRow("plain text") << QByteArray("CGATS.17\nBEGIN_DATA\n") << false << true << 20;
    QTest::newRow("compressed text") << QByteArray("CGATS.17\n") << true << true << 9;
    QTest::newRow("exactly 1 MiB") << QByteArray(1 << 20, 'x') << true << true << (1 << 20);
    // The size is passed explicitly because the constructor would otherwise stop at the zero. The
    // reader is expected to end the text there, leaving "abc".
    QTest::newRow("embedded zero") << QByteArray("abc\0def", 7) << true << true << 3;
    QTest::newRow("empty") << QByteArray() << true << false << 0;
    // One byte over the limit makes the whole read fail; the text is not cut to the limit.
    QTest::newRow("beyond the cap") << QByteArray(int(kMaximumGzipText) + 1, 'y') << true << false << 0;
}

void TestScannerSampling::gzipText()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, compressed);
    QFETCH(bool, ok);
    QFETCH(int, length);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("plain.txt"));
    if (compressed) {
        path = writeGzip(dir, content);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Starting with old text proves that a failed read empties the output: the failing rows expect
    // length 0, not the 5 of this string.
    QString text = QStringLiteral("stale");
    QCOMPARE(readGzipTextFile(path, text), ok);
    QCOMPARE(text.size(), length);
    if (ok)
        QCOMPARE(text.toUtf8(), content.left(length));
    QVERIFY(!readGzipTextFile(dir.filePath(QStringLiteral("missing.mrf")), text));
}

void TestScannerSampling::mapperGeometry()
{
    PatchGridMapper mapper;
    QCOMPARE(mapper.patchCount(), 0);
    // The grid is given as top, left, bottom, right in fractions of the corner rectangle, then
    // rows and columns. On 230 by 130 it spans x 5 to 225 and y 5 to 125, so patches are 10 apart
    // and the centres run from (10, 10) to (220, 120).
    mapper.addGrid(0.5 / 13, 0.5 / 23, 12.5 / 13, 22.5 / 23, 12, 22);
    mapper.setCorners({0, 0}, {230, 0}, {0, 130}, {230, 130});
    QCOMPARE(mapper.patchCount(), 264);
    // Entries 0 and 3 are opposite corners, so their midpoint is the centre of the sampling area
    // whatever its size.
    auto centre = [&](int index) {
        const auto sampler = mapper.createSampler(index);
        const auto& q = sampler->imageQuad();
        return QPointF((q[0].x + q[3].x) / 2, (q[0].y + q[3].y) / 2);
    };
    const QPointF first = centre(0);
    const QPointF last = centre(263);
    QVERIFY(qAbs(first.x() - 10) < 1e-9 && qAbs(first.y() - 10) < 1e-9);
    QVERIFY(qAbs(last.x() - 220) < 1e-9 && qAbs(last.y() - 120) < 1e-9);
    // Indices run from 0 to 263; the first one past the end yields a null sampler.
    QVERIFY(!mapper.createSampler(264));

    PatchGridMapper full;
    // A grid may reach beyond the corners. Its width of 1.02 over 6 columns and height of 1.03
    // over 4 rows put the first centre at x 75 and y 118.75. The unequal spans would expose
    // swapped axes.
    full.addGrid(-0.01, -0.01, 1.02, 1.01, 4, 6);
    full.setCorners({0, 0}, {1000, 0}, {0, 1000}, {1000, 1000});
    const auto sampler = full.createSampler(0);
    const auto& q = sampler->imageQuad();
    QVERIFY(qAbs((q[0].x + q[3].x) / 2 - 1000 * (-0.01 + 1.02 / 12)) < 1e-6);
    QVERIFY(qAbs((q[0].y + q[3].y) / 2 - 1000 * (-0.01 + 1.03 / 8)) < 1e-6);
}

void TestScannerSampling::mapperPerspective()
{
    PatchGridMapper mapper;
    mapper.addGrid(0, 0, 1, 1, 1, 1);
    // A trapezoid twice as wide at the bottom as at the top. Under perspective the middle of the
    // grid is where the diagonals cross, at (50, 33.3); averaging the four corners would give y
    // 50.
    mapper.setCorners({0, 0}, {100, 0}, {-50, 100}, {150, 100});
    QPointF centre;
    QVERIFY(mapper.mapUnitPoint(0.5, 0.5, centre));
    QVERIFY(qAbs(centre.x() - 50) < 1e-9);
    QVERIFY(qAbs(centre.y() - 100.0 / 3) < 1e-9);
    QPointF crossing;
    // Parallel lines have no crossing, whether vertical or sloping. A vertical line paired with a
    // sloping one does have one, although its own slope is infinite.
    QVERIFY(!PatchGridMapper::intersectLines({1, 0}, {1, 5}, {2, 0}, {2, 5}, crossing));
    QVERIFY(!PatchGridMapper::intersectLines({0, 0}, {1, 1}, {0, 1}, {1, 2}, crossing));
    QVERIFY(PatchGridMapper::intersectLines({1, 0}, {1, 5}, {0, 0}, {2, 2}, crossing));
    QCOMPARE(crossing, QPointF(1, 1));

    // A quadrilateral folded over itself gives no patches.
    PatchGridMapper folded;
    folded.addGrid(0, 0, 1, 1, 1, 1);
    // The bottom corners are exchanged, so the left side runs to (100, 100) and the right side to
    // (0, 100), and the two cross.
    folded.setCorners({0, 0}, {100, 0}, {100, 100}, {0, 100});
    QCOMPARE(folded.patchCount(), 0);
}

void TestScannerSampling::extractsUniformGrey()
{
    QTemporaryDir dir;
    QImage grey(240, 140, QImage::Format_RGB32);
    grey.fill(QColor(118, 118, 118));
    const QString path = dir.filePath(QStringLiteral("grey.tif"));
    // Saving as TIFF needs Qt's image format plugin; without it the test stops here.
    QVERIFY(grey.save(path));
    ImageProcessor image(path);
    const QList<QColor> colours = ImagePatchesColorExtractor::instance()->extractColors(
        12, 22, {0, 0}, {230, 0}, {0, 130}, {230, 130}, image);
    QCOMPARE(colours.size(), 264);
    // Equal pixels must come back as exactly 118, so the conversions around the averaging may not
    // lose a level.
    for (const QColor& c : colours)
        QCOMPARE(c.red(), 118);
    // Corners off the image: the outer samples lose pixels but keep the rest.
    const QList<QColor> edge = ImagePatchesColorExtractor::instance()->extractColors(
        2, 2, {-40, -40}, {280, -40}, {-40, 180}, {280, 180}, image);
    QCOMPARE(edge.size(), 4);
    QCOMPARE(edge.first().green(), 118);
    // The first sampling area reaches six pixels left of the image: those pixels are left out of the
    // mean instead of counting as black.
    const QList<QColor> outside = ImagePatchesColorExtractor::instance()->extractColors(
        2, 2, {-150, 0}, {390, 0}, {-150, 140}, {390, 140}, image);
    QCOMPARE(outside.size(), 4);
    QCOMPARE(outside.first().red(), 118);
    // Four corner points are returned for each of the 264 patches, in one flat list.
    QCOMPARE(ImagePatchesColorExtractor::instance()
                 ->samplingAreaCorners(12, 22, {0, 0}, {230, 0}, {0, 130}, {230, 130}, false)
                 .size(),
             264 * 4);
}

void TestScannerSampling::imageProcessorBasics()
{
    QTemporaryDir dir;
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setDotsPerMeterX(11811); // 300 ppi
    picture.setDotsPerMeterY(11811);
    const QString path = dir.filePath(QStringLiteral("white.tif"));
    QVERIFY(picture.save(path));
    ImageProcessor image(path);
    QVERIFY(!image.isCompressed());
    double x = 0, y = 0;
    QVERIFY(image.getResolution(x, y));
    QVERIFY(qAbs(x - 300) < 0.5);
    // The last pixel is at width - 1 and height - 1. Unlike the crop points, pixel positions
    // exclude the far border, and each later call steps outside on one axis only. These checks
    // come before the rotation, which changes the valid range.
    QCOMPARE(image.getPixelColor(QPoint(299, 199)).redF(), 1.0);
    QVERIFY(!image.getPixelColor(QPoint(300, 0)).isValid());
    QVERIFY(!image.getPixelColor(QPoint(0, 200)).isValid());
    QVERIFY(!image.getPixelColor(QPoint(-1, 0)).isValid());
    QVERIFY(image.rotateImage(90));
    const QString rotated = dir.filePath(QStringLiteral("rotated.tif"));
    QVERIFY(image.writeImage(rotated));
    QCOMPARE(QImage(rotated).size(), QSize(200, 300));

    // Braces are needed: with parentheses around QString() this line would declare a function. An
    // empty path gives an object without an image, whose queries and writes report failure.
    ImageProcessor none{QString()};
    QVERIFY(!none.getResolution(x, y));
    QVERIFY(!none.isCompressed());
    QVERIFY(!none.writeImage(rotated));
}

void TestScannerSampling::resolutionInPixelsPerInch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("stated");
    QTest::addColumn<double>("ppi");
    // 1 in = 2.54 cm: 300 ppi is 118.11 px/cm and 11811.02 px/m, which PNG and BMP keep as 11811.
    QTest::newRow("PNG, 11811 px/m") << "scan.png" << scanres::whiteImage("PNG", 11811) << true
                                     << 11811 * 0.0254;
    QTest::newRow("BMP, 11811 px/m") << "scan.bmp" << scanres::whiteImage("BMP", 11811) << true
                                     << 11811 * 0.0254;
    QTest::newRow("TIFF, 300 px/in") << "scan.tif" << scanres::whiteTiff(40, 30, scanres::kPerInch, 300, 1)
                                     << true << 300.0;
    QTest::newRow("TIFF, 118.11 px/cm")
        << "scan.tif" << scanres::whiteTiff(40, 30, scanres::kPerCentimetre, 11811, 100) << true
        << 118.11 * 2.54;
    // Without a unit the two numbers only describe the shape of a pixel, so 300 must not be
    // reported as 300 ppi.
    QTest::newRow("TIFF, 300 in no unit")
        << "scan.tif" << scanres::whiteTiff(40, 30, scanres::kNoUnit, 300, 1) << false << 0.0;
    QTest::newRow("TIFF without resolution")
        << "scan.tif" << scanres::whiteTiff(40, 30, 0, 0, 0) << false << 0.0;
    QTest::newRow("PNG without resolution") << "scan.png" << scanres::whiteImage("PNG", 0) << false << 0.0;
}

// The resolution comes in pixels per inch, whatever unit the file keeps it in; a file that states
// none, or only the pixels' shape, gives none.
void TestScannerSampling::resolutionInPixelsPerInch()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, stated);
    QFETCH(double, ppi);
    QTemporaryDir dir;
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    // Closing flushes the buffered bytes to disk before the image is loaded from the same path.
    file.close();
    const ImageProcessor image(file.fileName());
    // Separates a file that failed to load from one that states no resolution, since both would
    // make getResolution return false.
    QVERIFY(image.hasImage());
    double x = 0;
    double y = 0;
    QCOMPARE(image.getResolution(x, y), stated);
    // TIFF keeps its resolution as a rational that the library reads as a float.
    QVERIFY2(qAbs(x - ppi) < 1e-4, qPrintable(QString::number(x, 'g', 10)));
    // The tolerance is tight enough to tell 299.9994, which is 11811 px/m, from a rounded 300.
    // Rows without a resolution expect both values to be 0.
    QVERIFY2(qAbs(y - ppi) < 1e-4, qPrintable(QString::number(y, 'g', 10)));
}

// Generates main. The moc output is included after it because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_MAIN(TestScannerSampling)
#include "tst_scanner_sampling.moc"
