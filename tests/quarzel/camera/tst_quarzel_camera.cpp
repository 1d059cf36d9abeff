/*
 * Draws pages with known contents, hands them to the recognition calls as files and compares the
 * places found with the places drawn. Each page is written to a temporary directory that lives as
 * long as its test, because the calls take a path and not an image. Results come back as
 * coordinate handles, which the test releases along with the path strings it made. Two tests cover
 * refusals: a page with nothing on it, and stored files that declare too many pixels.
 */
#include "KcUniString.h"
#include "QuarzelDigitalCamera.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kMarks = QStringLiteral(TINTORRA_FIXTURES "/../../resources/scanner/IT8/");
const char* const kCorners[4] = {"top-left.png", "top-right.png", "bottom-left.png", "bottom-right.png"};

// The caller owns the returned handle and passes it to KcUniStringRelease. The UTF-8 bytes are a
// temporary that lives until the call returns.
KcUniStringRef text(const QString& s)
{
    return KcUniStringCreateFromUtf8(s.toUtf8().constData());
}

// A page with coloured squares in the middle and, when scale is positive, the
// four corner marks drawn at that scale with their boxes' top-left corners at
// the given places.
QString drawPage(const QTemporaryDir& dir, double scale, const QPoint (&places)[4])
{
    QImage page(1100, 760, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // Four rows of ten squares reach from (200, 200) to (790, 470), clear of the places the tests
    // give for the marks. Saturation ends at 150 + 78 = 228 and value at 100 + 117 = 217, both
    // inside the 0 to 255 that fromHsv accepts.
    for (int i = 0; i < 40; ++i)
        painter.fillRect(200 + (i % 10) * 60, 200 + (i / 10) * 70, 50, 60,
                         QColor::fromHsv((i * 37) % 360, 150 + i * 2, 100 + i * 3));
    if (scale > 0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int c = 0; c < 4; ++c) {
            const QImage mark(kMarks + kCorners[c]);
            painter.drawImage(QRectF(places[c], QSizeF(mark.size()) * scale), mark);
        }
    }
    // The painter has to let go of the image before it is saved.
    painter.end();
    const QString path = dir.filePath(QStringLiteral("page.tif"));
    page.save(path);
    return path;
}

} // namespace

class TestQuarzelCamera : public QObject
{
    Q_OBJECT

private slots:
    void findsDrawnMarks_data();
    void findsDrawnMarks();
    void blankPageHasNoMark();
    void findsTheTargetField();
    void imagesPastAParserRefused_data();
    void imagesPastAParserRefused();
};

void TestQuarzelCamera::findsDrawnMarks_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("as drawn") << 1.0;
    QTest::newRow("larger") << 1.5;
    QTest::newRow("smaller") << 0.75;
}

void TestQuarzelCamera::findsDrawnMarks()
{
    QFETCH(double, scale);
    QTemporaryDir dir;
    const QPoint places[4] = {{60, 50}, {980, 57}, {64, 650}, {990, 660}};
    const QString page = drawPage(dir, scale, places);
    KcUniStringRef image = text(page);
    for (int c = 0; c < 4; ++c) {
        KcUniStringRef pattern = text(kMarks + kCorners[c]);
        // Starting at -1 means that a call which leaves the status untouched cannot pass for
        // success.
        int error = -1;
        KcCoordinatesRef found = KcPatternRecognitionAutoCropping(image, pattern, &error);
        QCOMPARE(error, 0);
        const KcPoint topLeft = KcCoordinatesGetTopLeft(found, &error);
        const KcPoint bottomRight = KcCoordinatesGetBottomRight(found, &error);
        QVERIFY2(qAbs(topLeft.x - places[c].x()) <= 1.5 && qAbs(topLeft.y - places[c].y()) <= 1.5,
                 qPrintable(QStringLiteral("corner %1 at %2, %3").arg(c).arg(topLeft.x).arg(topLeft.y)));
        // A mark is 32 pixels wide at scale 1, so at 1.5 the first one, drawn at x 60, should end
        // near 60 + 48 = 108.
        QVERIFY(qAbs(bottomRight.x - (places[c].x() + 32 * scale)) <= 1.5);
        QVERIFY(qAbs(bottomRight.y - (places[c].y() + 32 * scale)) <= 1.5);
        KcCoordinatesRelease(found);
        KcUniStringRelease(pattern);
    }
    KcUniStringRelease(image);
}

void TestQuarzelCamera::blankPageHasNoMark()
{
    QTemporaryDir dir;
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QString path = dir.filePath(QStringLiteral("blank.tif"));
    QVERIFY(blank.save(path));
    KcUniStringRef image = text(path);
    KcUniStringRef pattern = text(kMarks + kCorners[0]);
    int error = -1;
    QVERIFY(!KcPatternRecognitionAutoCropping(image, pattern, &error));
    QCOMPARE(error, 14);
    KcUniStringRelease(pattern);
    KcUniStringRelease(image);
}

void TestQuarzelCamera::findsTheTargetField()
{
    QTemporaryDir dir;
    QImage page(600, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.fillRect(100, 80, 400, 240, QColor(60, 90, 120));
    painter.end();
    const QString path = dir.filePath(QStringLiteral("field.tif"));
    QVERIFY(page.save(path));
    // The four corners go to KcCoordinatesCreate as bottom right, bottom left, top right, top
    // left. They span the whole 600 x 400 page, so the field has to be found inside it.
    const KcPoint bottomRight{600, 400}, bottomLeft{0, 400}, topRight{600, 0}, topLeft{0, 0};
    KcCoordinatesRef area = KcCoordinatesCreate(&bottomRight, &bottomLeft, &topRight, &topLeft);
    KcUniStringRef image = text(path);
    int error = -1;
    KcCoordinatesRef field = KcTargetRecognitionAutoCropping(image, area, &error);
    QCOMPARE(error, 0);
    const KcPoint fieldTopLeft = KcCoordinatesGetTopLeft(field, &error);
    const KcPoint fieldBottomRight = KcCoordinatesGetBottomRight(field, &error);
    // The rectangle starts at (100, 80) and is 400 x 240, so its last pixel is (100 + 400 - 1, 80
    // + 240 - 1) = (499, 319). The bottom right corner is that pixel, not the one after it.
    QCOMPARE(fieldTopLeft.x, 100.0);
    QCOMPARE(fieldTopLeft.y, 80.0);
    QCOMPARE(fieldBottomRight.x, 499.0);
    QCOMPARE(fieldBottomRight.y, 319.0);
    KcCoordinatesRelease(field);
    KcCoordinatesRelease(area);
    KcUniStringRelease(image);
}

void TestQuarzelCamera::imagesPastAParserRefused_data()
{
    // Sizes a parser of the check's own once read as 1 x 1: a tag given twice (libtiff keeps the
    // first), FF 00 after the start marker (padding to libjpeg).
    const QString regressions = QStringLiteral(TINTORRA_FIXTURES "/../fuzz/regressions/fuzz_image_file/");
    // The smallest case, 16000 x 16000, is 256 million pixels and so not far above the limit of
    // 200 million.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("TIFF giving 40000 x 40000 first")
        << regressions + "tiff_40000x40000_first_then_1x1.tif"
        << "it declares 40000 x 40000 pixels, more than the 200 million pixels an image may have here";
    QTest::newRow("JPEG of 16000 x 16000 behind FF 00")
        << regressions + "jpeg_ff00_after_soi_16000x16000.jpg"
        << "it declares 16000 x 16000 pixels, more than the 200 million pixels an image may have here";
    QTest::newRow("JPEG of 30000 x 30000 behind FF 00")
        << regressions + "jpeg_ff00_after_soi_30000x30000.jpg"
        << "it declares 30000 x 30000 pixels, more than the 200 million pixels an image may have here";
}

// The pattern search reads a photograph through the checked reader, which sizes it as its decoder does.
void TestQuarzelCamera::imagesPastAParserRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QVERIFY(QFileInfo::exists(file));
    // Must be set before the call that logs. Qt also fails the test if the message does not come,
    // so the reason is checked here, not just silenced.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
    KcUniStringRef image = text(file);
    KcUniStringRef pattern = text(kMarks + kCorners[0]);
    // Starts at 0, unlike in the other tests, because here a non-zero status is the proof that the
    // call reported something.
    int error = 0;
    QVERIFY(!KcPatternRecognitionAutoCropping(image, pattern, &error));
    QVERIFY(error != 0);
    KcUniStringRelease(pattern);
    KcUniStringRelease(image);
}

// Images and painting shapes on them work under a core application. Drawing text would need a GUI
// application.
QTEST_GUILESS_MAIN(TestQuarzelCamera)
#include "tst_quarzel_camera.moc"
