/*
 * Tests TargetImage and the readers around it on scans made on the spot: drawn IT8 pages and patch
 * grids, flat pictures, and files assembled byte by byte. A scan is saved in a temporary folder,
 * opened by TargetImage::create() or load(), given crop points or left to autoCrop(), and
 * extractPatches() then passes its patches to the current ScannerProfileWorkflow, where the tests
 * compare them with the drawn colours. init() sets up a workflow before each test function and
 * data row, so results must be read from current() within the same row. The later tests check
 * which files are refused, with which message, and that ImageProcessor and TargetImage agree on
 * it. Crop points run top left, top right, bottom left, bottom right.
 */
#include "DrawnTarget.h"
#include "logging/Logger.h"
#include "os/ImageFileCheck.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "scanner/ImageProcessor.h"
#include "scanner/ScannerLog.h"
#include "scanner/ScannerProfileWorkflow.h"
#include "scanner/TargetImage.h"
#include "scanner/TargetKinds.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkflowTypes.h"

#include <QDataStream>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

#include <memory>

// Lets the data tables carry lists of points as a column type.
Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

// Cast to eWorkflowType in init(), which then requires a current scanner workflow.
constexpr int kScannerWorkflow = 16;

// Reads the log afresh on each call. If the file cannot be opened the text is empty, so a check
// that it contains a message fails.
QString scannerLogText()
{
    QFile file(scannerLog()->filePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

QPointF mapped(const QTransform& t, const QPointF& p)
{
    return t.map(p);
}

// A mild perspective: the page seen from a little below and to the left.
QTransform perspective(const drawn::It8Page& page)
{
    // quadToQuad() takes the corners going round the page, unlike the crop points, whose third
    // entry is the bottom left. The bottom right stays where it is, while the top left moves by
    // (12, 6), the top right 4 to the left and the bottom left 8 up.
    const QSizeF s = page.size();
    QTransform t;
    QTransform::quadToQuad(QPolygonF({QPointF(0, 0), QPointF(s.width(), 0), QPointF(s.width(), s.height()),
                                      QPointF(0, s.height())}),
                           QPolygonF({QPointF(12, 6), QPointF(s.width() - 4, 0),
                                      QPointF(s.width(), s.height()), QPointF(0, s.height() - 8)}),
                           t);
    return t;
}

// The header of an 8-bit grey TIFF declaring the size, with one strip of a single row that the
// file does not hold: a reader learns the size before it decodes anything.
QByteArray declaredGreyTiff(quint32 width, quint32 height, quint16 compression = 1)
{
    // The length is given because the literal holds a zero byte, at which the constructor without
    // a length would stop.
    QByteArray out("II*\0", 4);
    // The value is turned to little-endian in its own parameter, and the bytes of that copy are
    // appended, so the result is the same on a big-endian machine.
    auto put16 = [&out](quint16 v) {
        out.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2);
    };
    auto put32 = [&out](quint32 v) {
        out.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4);
    };
    // The directory follows at once, at offset 8. The strip offset, tag 273, is also 8, so the
    // strip is said to start on the directory itself.
    put32(8);
    const QList<QPair<quint16, quint32>> longs = {
        {256, width}, {257, height}, {273, 8}, {278, 1}, {279, width}};
    const QList<QPair<quint16, quint16>> shorts = {{258, 8}, {259, compression}, {262, 1}, {277, 1}};
    // TIFF wants directory entries in ascending order of tag. The map sorts the two lists into one
    // such sequence.
    QMap<quint16, QPair<quint16, quint32>> entries;
    for (const auto& [tag, value] : longs)
        entries.insert(tag, {4, value});
    for (const auto& [tag, value] : shorts)
        entries.insert(tag, {3, value});
    put16(quint16(entries.size()));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        put16(it.key());
        put16(it.value().first);
        put32(1);
        // A SHORT takes the first two bytes of the four-byte value field, so two bytes of padding
        // must follow or the later entries would shift.
        if (it.value().first == 3) {
            put16(quint16(it.value().second));
            put16(0);
        } else {
            put32(it.value().second);
        }
    }
    // No further directory. The file comes to 8 + 2 + 9 * 12 + 4 = 122 bytes, so 114 are left from
    // the strip's offset to the end, the number the refusal messages quote.
    put32(0);
    return out;
}

// A PNG signature and its header chunk declaring the size of an 8-bit RGB image, and no pixels.
QByteArray declaredPng(quint32 width, quint32 height)
{
    // QDataStream writes big-endian by default, which is the byte order of PNG.
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    // A chunk's checksum covers its type and data but not its length, so these two are joined
    // before the CRC is taken.
    const QByteArray chunk = QByteArray("IHDR") + header;
    QByteArray file("\x89PNG\r\n\x1a\n");
    // The length counts the 13 header bytes alone, without the type.
    QDataStream(&file, QIODevice::Append) << quint32(header.size());
    file += chunk;
    QDataStream(&file, QIODevice::Append)
        << quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size())));
    return file;
}

// An uncompressed 8-bit grey TIFF of one page of each size, every page white and whole, each
// directory after its pixels and pointing to the next.
QByteArray greyPages(const QList<QSize>& pages)
{
    // The last four bytes are the offset of the first directory, still zero here and filled in
    // once the first page's pixels are written.
    QByteArray out("II*\0\0\0\0\0", 8);
    auto put16 = [&out](quint16 v) {
        out.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2);
    };
    auto put32 = [&out](quint32 v) {
        out.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4);
    };
    // Position of the offset field that must point to the next directory: byte 4 of the file
    // header at first, then the end of the directory before.
    int link = 4;
    for (const QSize& size : pages) {
        const quint32 pixels = quint32(size.width() * size.height());
        const quint32 data = quint32(out.size());
        out.append(QByteArray(int(pixels), '\xff'));
        // A directory has to start at an even offset. A 3 x 2 page ends at 8 + 6 = 14 and needs no
        // padding; an odd number of pixels would.
        if (out.size() % 2)
            out.append('\0');
        const quint32 directory = qToLittleEndian(quint32(out.size()));
        // Patches the field left as zero earlier, which links this page to the one before it, or
        // to the file header.
        out.replace(link, 4, reinterpret_cast<const char*>(&directory), 4);
        // Already in ascending order of tag, so no sorting is needed here.
        const QList<QPair<quint16, quint32>> entries = {{256, quint32(size.width())},
                                                        {257, quint32(size.height())},
                                                        {258, 8},
                                                        {259, 1},
                                                        {262, 1},
                                                        {273, data},
                                                        {277, 1},
                                                        {278, quint32(size.height())},
                                                        {279, pixels}};
        put16(quint16(entries.size()));
        for (const auto& [tag, value] : entries) {
            put16(tag);
            // Each value is written as a LONG, which fills the whole value field and spares the
            // padding a SHORT needs.
            put16(4);
            put32(1);
            put32(value);
        }
        link = out.size();
        // Zero ends the chain. It stays on the last page and is overwritten when another page
        // follows.
        put32(0);
    }
    return out;
}

QTransform halfTurn(const drawn::It8Page& page)
{
    QTransform t;
    // The later call acts on a point first: the rotation takes (x, y) to (-x, -y), and the shift
    // then brings it to (width - x, height - y), back on the page.
    t.translate(page.size().width(), page.size().height());
    t.rotate(180);
    return t;
}

} // namespace

// The slots share one temporary folder and reuse file names, so a case must write its own file
// before it reads one. What changes from row to row, the answerer and the workflow, is set up in
// init().
class TestScannerTarget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cropPoints_data();
    void cropPoints();
    void rectangles_data();
    void rectangles();
    void autoCropFindsMarks_data();
    void autoCropFindsMarks();
    void autoCropOnBlankImage();
    void extractsIt8Targets_data();
    void extractsIt8Targets();
    void upsideDownScanFailsTheRamp();
    void extractsOtherLayouts_data();
    void extractsOtherLayouts();
    void grayRampStatus_data();
    void grayRampStatus();
    void removesUnmatchedBlock();
    void unmatchedBlockByKind_data();
    void unmatchedBlockByKind();
    void recognitionStatus_data();
    void recognitionStatus();
    void kinds();
    void rotatesIntoPrivateFolder();
    void oversizedScanRefusedBeforeDecoding_data();
    void oversizedScanRefusedBeforeDecoding();
    void scanIsItsFirstPage();
    void scanFormatsRefused_data();
    void scanFormatsRefused();
    void aMissingScanIsNotAdvisedAnotherFormat();
    void aScanCutShortIsRefusedWithItsReason_data();
    void aScanCutShortIsRefusedWithItsReason();
    void scanFormatsRead_data();
    void scanFormatsRead();

private:
    // The suffix of the name picks the image format. A file of that name left by an earlier case
    // is overwritten.
    QString save(const QImage& image, const QString& name);

    // Declared first and so destroyed last, after the scan folder and the answerer.
    TemporaryHome m_home;
    QTemporaryDir m_dir;
    std::unique_ptr<os::RecordingMessageBoxAnswerer> m_answerer;
};

QString TestScannerTarget::save(const QImage& image, const QString& name)
{
    const QString path = m_dir.filePath(name);
    image.save(path);
    return path;
}

void TestScannerTarget::initTestCase()
{
    // Done once, ahead of the first switchTo() in init().
    ScannerProfileWorkflow::registerMaker();
}

void TestScannerTarget::init()
{
    // One answerer at a time: each puts back the one it found when it goes.
    m_answerer.reset();
    // Assigning without the reset would build the new answerer while the old one still lives, and
    // the old one's end would then put back its predecessor over the new one.
    m_answerer = std::make_unique<os::RecordingMessageBoxAnswerer>();
    WorkFlow::switchTo(eWorkflowType(kScannerWorkflow));
    // A failure here makes QTest skip the test function, so the tests use current() without
    // checking it for null.
    QVERIFY(ScannerProfileWorkflow::current());
}

void TestScannerTarget::cropPoints_data()
{
    QTest::addColumn<QList<QPoint>>("given");
    QTest::addColumn<bool>("four");
    QTest::addColumn<QList<QPoint>>("expected");
    // The last point equals the image's width and height, 300 x 200, one past the last pixel, and
    // is still accepted.
    const QList<QPoint> sorted{{10, 10}, {290, 12}, {8, 190}, {300, 200}};
    QTest::newRow("in order") << sorted << true << sorted;
    QTest::newRow("bottom-right, top-left, bottom-left, top-right")
        << QList<QPoint>{{300, 200}, {10, 10}, {8, 190}, {290, 12}} << true << sorted;
    // A single negative coordinate refuses the whole list, and no points are kept.
    QTest::newRow("x = -1") << QList<QPoint>{{-1, 10}, {290, 12}, {8, 190}, {300, 200}} << false
                            << QList<QPoint>();
    // Exactly four points are wanted. Both a surplus and a shortage leave the image with none, not
    // with the first four or the three given.
    QTest::newRow("five points") << (sorted + QList<QPoint>{{150, 100}}) << false << QList<QPoint>();
    QTest::newRow("three points") << sorted.mid(0, 3) << false << QList<QPoint>();
}

void TestScannerTarget::cropPoints()
{
    QFETCH(QList<QPoint>, given);
    QFETCH(bool, four);
    QFETCH(QList<QPoint>, expected);
    QImage blank(300, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // create() returns a plain pointer that the caller owns, hence the unique_ptr here and in the
    // tests below.
    std::unique_ptr<TargetImage> image(TargetImage::create(save(blank, QStringLiteral("blank.tif")), 2));
    QCOMPARE(image->setCropPoints(given), four);
    QCOMPARE(image->cropPoints(), expected);
    if (given.size() == 5)
        QVERIFY(
            scannerLogText().contains(QStringLiteral("Error adding track points. point x [150] y [100]")));
}

void TestScannerTarget::rectangles_data()
{
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<bool>("rectangular");
    QTest::newRow("axis-parallel") << QList<QPoint>{{0, 0}, {400, 0}, {0, 300}, {400, 300}} << true;
    // Top-left angle of 87 degrees: the left edge leans right by tan(3 deg).
    const int lean = int(std::lround(300 * std::tan(3.0 * M_PI / 180)));
    // The lean is 300 * 0.0524 = 15.7, rounded to 16, which makes the angle at the top left about
    // 86.95 degrees: too far from a right angle.
    QTest::newRow("87 degree parallelogram")
        << QList<QPoint>{{0, 0}, {400, 0}, {lean, 300}, {400 + lean, 300}} << false;
    // The left side is 300 and the diagonal from top right to bottom left about 300.17, so the two
    // nearly coincide and the angle has to come out of a very small difference.
    QTest::newRow("tall and narrow, left just shorter than the diagonal")
        << QList<QPoint>{{0, 0}, {10, 0}, {0, 300}, {10, 300}} << true;
    // Its bottom-left corner where the bottom-right belongs: no angle fits the sides at top left.
    QTest::newRow("left longer than the diagonal")
        << QList<QPoint>{{0, 0}, {10, 0}, {10, 300}, {0, 300}} << false;
    // Must return false without reading a corner that is not there.
    QTest::newRow("empty") << QList<QPoint>() << false;
}

void TestScannerTarget::rectangles()
{
    QFETCH(QList<QPoint>, points);
    QFETCH(bool, rectangular);
    QImage blank(500, 400, QImage::Format_RGB32);
    blank.fill(Qt::white);
    std::unique_ptr<TargetImage> image(TargetImage::create(save(blank, QStringLiteral("r.tif")), 2));
    QCOMPARE(image->isRectangular(points), rectangular);
}

void TestScannerTarget::autoCropFindsMarks_data()
{
    QTest::addColumn<bool>("halfTurned");
    QTest::newRow("upright") << false;
    QTest::newRow("upside down") << true;
}

void TestScannerTarget::autoCropFindsMarks()
{
    QFETCH(bool, halfTurned);
    const drawn::It8Page page;
    const QTransform view = halfTurned ? halfTurn(page) : QTransform();
    std::unique_ptr<TargetImage> image(
        TargetImage::create(save(drawn::drawIt8(page, view), QStringLiteral("it8.tif")), 2));
    QSignalSpy done(image.get(), &TargetImage::sgAutoCropComplete);
    // The signal is counted right after the call, with no event loop run, so autoCrop() has to
    // emit it before it returns.
    QVERIFY(image->autoCrop());
    QCOMPARE(done.count(), 1);
    QVERIFY(image->hasFourCropPoints());
    for (int c = 0; c < 4; ++c) {
        // A half turn brings each corner's mark to the opposite corner.
        const QPointF expected = mapped(view, page.cropPoint(halfTurned ? 3 - c : c));
        const QPoint found = image->cropPoints().at(c);
        // Points found are whole pixels while the expected ones may hold a fraction, so up to 1.5
        // pixels of difference are allowed on each axis.
        QVERIFY2(qAbs(found.x() - expected.x()) <= 1.5 && qAbs(found.y() - expected.y()) <= 1.5,
                 qPrintable(QStringLiteral("corner %1: %2, %3").arg(c).arg(found.x()).arg(found.y())));
    }
}

void TestScannerTarget::autoCropOnBlankImage()
{
    QImage blank(600, 400, QImage::Format_RGB32);
    blank.fill(Qt::white);
    std::unique_ptr<TargetImage> image(TargetImage::create(save(blank, QStringLiteral("blank.tif")), 4));
    QSignalSpy done(image.get(), &TargetImage::sgAutoCropComplete);
    QVERIFY(!image->autoCrop());
    // Completion is signalled after a failure as well, so a listener has to look at the crop
    // points to learn the outcome.
    QCOMPARE(done.count(), 1);
    QVERIFY(!image->hasFourCropPoints());
    const QString log = scannerLogText();
    // The code 14 is the one recognitionStatus() turns into 11, for an image without a target.
    QVERIFY(log.contains(QStringLiteral("Failed to get top left crop point. Error code: 14")));
    QVERIFY(log.contains(QStringLiteral("Autocrop failed on image. Target=Kodak Reflective, File=")));
}

void TestScannerTarget::extractsIt8Targets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("inPerspective");
    QTest::addColumn<int>("patchCount");
    // A whole page holds 12 * 22 = 264 field patches and 24 steps of gray, 288 together. The Kodak
    // kinds drop a block of 8 rows by 3 columns, which leaves 264.
    QTest::newRow("maker's reflective, upright") << 2 << false << 288;
    QTest::newRow("LaserSoft, in perspective") << 10 << true << 288;
    QTest::newRow("Kodak") << 4 << false << 264;
}

void TestScannerTarget::extractsIt8Targets()
{
    QFETCH(int, type);
    QFETCH(bool, inPerspective);
    QFETCH(int, patchCount);
    const drawn::It8Page page;
    const QTransform view = inPerspective ? perspective(page) : QTransform();
    std::unique_ptr<TargetImage> image(
        TargetImage::create(save(drawn::drawIt8(page, view), QStringLiteral("it8.tif")), type));
    QList<QPoint> corners;
    for (int c = 0; c < 4; ++c)
        corners.append(mapped(view, page.cropPoint(c)).toPoint());
    // The corners are given by hand, so this test does not depend on autoCrop() finding the marks.
    QVERIFY(image->setCropPoints(corners));
    QVERIFY(image->extractPatches());
    ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current();
    QCOMPARE(wf->patches().size(), patchCount);
    // The quads hold four corners for each field patch and none for the ramp: (288 - 24) * 4 =
    // 1056, or 960 for Kodak.
    QCOMPARE(image->patchQuads().size(), (patchCount - 24) * 4);
    QVERIFY(wf->hasScanColors());
    // The drawn colours in the order of the list: the field without the
    // unmatched block for the Kodak kinds, then the ramp.
    QList<std::array<double, 3>> drawnColours;
    // The page is drawn whole for Kodak too, so the scan does hold the block that extraction must
    // leave out. Were it kept, the patches after column 18 of the first row would be compared with
    // the wrong colours.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 22; ++c)
            if (patchCount == 288 || !(r < 8 && c >= 19))
                drawnColours.append(scanmodel::fieldRgb(r, c));
    // A step of the ramp has the same level in all three channels.
    for (int s = 0; s < 24; ++s)
        drawnColours.append({scanmodel::rampLevel(s), scanmodel::rampLevel(s), scanmodel::rampLevel(s)});
    for (int i = 0; i < patchCount; ++i) {
        KcCT::ColorValue* value = nullptr;
        // firstTargetColor() sets the pointer through its argument. The result is checked first,
        // so that value is not used while still null.
        QVERIFY(wf->patches()[i].firstTargetColor(value));
        for (int c = 0; c < 3; ++c)
            QVERIFY2(qAbs(value->coordinates().value(c) - drawnColours[i][std::size_t(c)]) <= 1.0,
                     qPrintable(QStringLiteral("patch %1 channel %2").arg(i).arg(c)));
    }
}

void TestScannerTarget::upsideDownScanFailsTheRamp()
{
    const drawn::It8Page page;
    std::unique_ptr<TargetImage> image(
        TargetImage::create(save(drawn::drawIt8(page, halfTurn(page)), QStringLiteral("turned.tif")), 2));
    // The marks are found either way up, so cropping cannot tell that the page is turned. That is
    // left to the gray ramp.
    QVERIFY(image->autoCrop());
    // Clears the status, so that the one read below can only come from extractPatches().
    image->setGrayRampStatus(TargetImage::kNoFinding);
    QVERIFY(!image->extractPatches());
    QCOMPARE(image->grayRampStatus(), int(TargetImage::kUpsideDown));
    // A failed ramp must leave the workflow without patches, not with some of them.
    QVERIFY(ScannerProfileWorkflow::current()->patches().isEmpty());
}

void TestScannerTarget::extractsOtherLayouts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    // The three layouts hold 4 * 6 = 24, 10 * 14 = 140 and 22 * 29 = 638 patches.
    QTest::newRow("Referix 24") << 0 << 4 << 6;
    QTest::newRow("Referix SG") << 1 << 10 << 14;
    QTest::newRow("VJX") << 13 << 22 << 29;
}

void TestScannerTarget::extractsOtherLayouts()
{
    QFETCH(int, type);
    QFETCH(int, rows);
    QFETCH(int, columns);
    const bool vjx = type == 13;
    // The VJX grid is inset half a cell inside corners 13 pixels outside the
    // crop points; the Referix grids run edge to edge, a little beyond.
    const QRectF area = vjx ? QRectF(60, 60, 900, 690) : QRectF(100, 100, 600, 400);
    // For VJX with 29 columns the grid runs from 0.5 / 30 = 0.017 to 29.5 / 30 = 0.983 of the
    // width. The negative start of the others puts their edge slightly outside the area.
    const double u0 = vjx ? 0.5 / (columns + 1) : -0.01;
    const double u1 = vjx ? (columns + 0.5) / (columns + 1) : 1.01;
    const double v0 = vjx ? 0.5 / (rows + 1) : -0.01;
    const double v1 = vjx ? (rows + 0.5) / (rows + 1) : 1.02;
    // Shared by the drawing and the comparison below, so both sides agree on the colour of an
    // index, counted row by row.
    auto colour = [&](int index) {
        if (vjx && index == 0)
            return QColor(250, 250, 250);
        if (vjx && index == rows * columns - 1)
            return QColor(10, 10, 10);
        return drawn::modelColour(index);
    };
    const QImage drawnImage = drawn::drawGrid(QSize(1000, 800), area, rows, columns, u0, u1, v0, v1, colour);
    std::unique_ptr<TargetImage> image(
        TargetImage::create(save(drawnImage, QStringLiteral("grid.tif")), type));
    const int inset = vjx ? 13 : 0;
    const QRect crop = area.toRect().adjusted(inset, inset, -inset, -inset);
    // QRect::right() and bottom() give the last pixel inside, one less than the edge: for x = 100
    // and width 600 right() is 699, and adding 1 restores 700.
    QVERIFY(
        image->setCropPoints({crop.topLeft(), QPoint(crop.right() + 1, crop.top()),
                              QPoint(crop.left(), crop.bottom() + 1), crop.bottomRight() + QPoint(1, 1)}));
    QVERIFY(image->extractPatches());
    ScannerProfileWorkflow* wf = ScannerProfileWorkflow::current();
    QCOMPARE(wf->patches().size(), rows * columns);
    // VJX keeps quads for 540 of its 638 patches, although the workflow receives them all. Code
    // that pairs quads with patches by index cannot assume equal numbers.
    QCOMPARE(image->patchQuads().size(), (vjx ? 540 : rows * columns) * 4);
    for (int i = 0; i < rows * columns; ++i) {
        KcCT::ColorValue* value = nullptr;
        QVERIFY(wf->patches()[i].firstTargetColor(value));
        QVERIFY2(qAbs(value->coordinates().value(1) - colour(i).green()) <= 1.0,
                 qPrintable(QString::number(i)));
    }
}

void TestScannerTarget::grayRampStatus_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("last");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<int>("status");
    const QColor dark(10, 10, 10);
    // With a tolerance of 50 the first gray may lie at most 255 - 205 = 50 below white, so 205
    // just passes and 204 just fails.
    QTest::newRow("205 passes") << QColor(205, 205, 205) << dark << true << 2;
    QTest::newRow("204 upside down") << QColor(204, 204, 204) << dark << false << 0;
    QTest::newRow("180 low contrast") << QColor(180, 180, 180) << dark << false << 3;
    QTest::newRow("reversed") << dark << QColor(250, 250, 250) << false << 1;
    // Two channels are at full white, but green at 180 lies 75 below it, so the first step fails
    // although it is bright.
    QTest::newRow("colourful first") << QColor(255, 180, 255) << dark << false << 0;
}

void TestScannerTarget::grayRampStatus()
{
    QFETCH(QColor, first);
    QFETCH(QColor, last);
    QFETCH(bool, passes);
    QFETCH(int, status);
    // No scan is needed: the ramp check works on the colours passed in, and create() gives an
    // object even for an empty path.
    std::unique_ptr<TargetImage> image(TargetImage::create(QString(), 10)); // tolerance 50
    QList<QColor> grays;
    grays << first;
    // The 22 steps between are the same in each row, so the ends alone decide the outcome.
    // Together they make the 24 steps of a ramp.
    for (int i = 0; i < 22; ++i)
        grays << QColor(128, 128, 128);
    grays << last;
    QCOMPARE(image->checkGrayRamp(grays), passes);
    QCOMPARE(image->grayRampStatus(), status);
    // 23 colours are refused in each row, also in the one whose full ramp passes.
    QVERIFY(!image->checkGrayRamp(grays.mid(1)));
}

void TestScannerTarget::removesUnmatchedBlock()
{
    std::unique_ptr<TargetImage> image(TargetImage::create(QString(), 10));
    KcCT::PatchList_t patches;
    for (int i = 0; i < 264; ++i) {
        // The index is set by hand so that the patches left can be told apart after the removal.
        patches.append(KcCT::Patch());
        patches.last().setIndex(i);
    }
    image->removeUnmatchedPatches(patches, 1);
    QCOMPARE(patches.size(), 240);
    QList<int> left;
    for (const KcCT::Patch& p : patches)
        left.append(p.index());
    // An index is row * 22 + column: 19 to 21 lie in row 0, 41 to 43 in row 1 and 173 to 175 in
    // row 7, the last row of the block.
    for (int gone : {19, 20, 21, 41, 42, 43, 173, 174, 175})
        QVERIFY(!left.contains(gone));
    // The neighbours that must stay: 18 is the column before the block, 176 starts row 8, and 195
    // is column 19 of row 8, just below the block.
    QVERIFY(left.contains(18) && left.contains(176) && left.contains(195));
    // The LaserSoft kinds keep every colour of the field; the Kodak kinds do not.
    QList<QColor> colours;
    for (int i = 0; i < 264; ++i)
        colours.append(QColor(i % 256, 0, 0));
    // The same object removed 24 patches above but keeps its colours here:
    // removeUnmatchedPatches() acts for this kind too, while removeUnmatchedColors() depends on
    // the kind.
    image->removeUnmatchedColors(colours, 1);
    QCOMPARE(colours.size(), 264);
    std::unique_ptr<TargetImage> kodak(TargetImage::create(QString(), 5));
    // The list is still whole after the call before, so it enters with 264 colours and loses 24.
    kodak->removeUnmatchedColors(colours, 1);
    QCOMPARE(colours.size(), 240);
}

void TestScannerTarget::unmatchedBlockByKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("removed");
    // The references of the Referix and Kodak targets lack the block of rows 0 to 7, columns 19 to
    // 21, which their scans hold; every other kind's reference has the whole field.
    for (int type = 0; type < 16; ++type)
        QTest::addRow("%s", qPrintable(TargetImage::targetNameForType(type)))
            << type << (type == 0 || type == 1 || (type >= 4 && type <= 6));
}

void TestScannerTarget::unmatchedBlockByKind()
{
    QFETCH(int, type);
    QFETCH(bool, removed);
    std::unique_ptr<TargetImage> image(TargetImage::create(QString(), type));
    QList<QColor> colours;
    QList<QPoint> quads;
    for (int i = 0; i < 264; ++i) {
        // The remainder keeps the red value within 0 to 255, the range QColor accepts, as i runs
        // up to 263.
        colours.append(QColor(i % 256, 0, 0));
        for (int corner = 0; corner < 4; ++corner)
            quads.append(QPoint(i, corner));
    }
    image->removeUnmatchedColors(colours, 1);
    // The second argument is the number of entries per patch: 1 for colours, 4 for quad corners. A
    // wrong number would cut through the quads and shift the rest.
    image->removeUnmatchedQuads(quads, 4);
    QCOMPARE(colours.size(), removed ? 240 : 264);
    QCOMPARE(quads.size(), (removed ? 240 : 264) * 4);
}

void TestScannerTarget::recognitionStatus_data()
{
    QTest::addColumn<int>("libraryCode");
    QTest::addColumn<int>("status");
    QTest::newRow("found") << 0 << 0;
    QTest::newRow("no target in the image") << 14 << 11;
    QTest::newRow("overexposed") << 79 << 9;
    QTest::newRow("field not a quadrilateral") << 80 << 10;
    // Stands for codes without a status of their own, which become -1.
    QTest::newRow("any other failure") << 3 << -1;
}

void TestScannerTarget::recognitionStatus()
{
    QFETCH(int, libraryCode);
    QFETCH(int, status);
    QCOMPARE(TargetImage::recognitionStatus(libraryCode), status);
}

void TestScannerTarget::kinds()
{
    // Kinds run from 0 to 15. Just outside that range create() returns null, so callers have to
    // check the pointer.
    QVERIFY(!TargetImage::create(QString(), 16));
    QVERIFY(!TargetImage::create(QString(), -1));
    QVERIFY(scannerLogText().contains(QStringLiteral("Unsupported target type: -1.")));
    QCOMPARE(TargetImage::targetNameForType(9), QStringLiteral("Harrowick Transparency 35mm"));
    QCOMPARE(TargetImage::targetNameForType(16), QString());
    QCOMPARE(TargetImage::standardNameForType(4), QStringLiteral("IT8.7/2 (reflective), Q60"));
    // The comparison is exact, and the two spaces after VJX belong to the name.
    QCOMPARE(TargetImage::standardNameForType(13), QStringLiteral("VJX  (reflective)"));
    QList<int> order;
    for (const TargetImage* prototype : TargetImage::allTargets())
        order.append(prototype->targetType());
    // The list is not in numerical order: 13 to 15 come before 7, and 9 before 8. A position in
    // allTargets() is therefore not a type number.
    QCOMPARE(order, (QList<int>{0, 1, 2, 3, 4, 5, 6, 13, 14, 15, 7, 9, 8, 10, 12, 11}));
    const QList<TargetImage*>& all = TargetImage::allTargets();
    // The iterator is dereferenced without a test for the end. That holds because the comparison
    // above has shown types 0 to 15 to be present, and a failure there leaves the test. The
    // prototypes are not deleted here.
    auto kind = [&](int type) {
        return *std::find_if(all.begin(), all.end(),
                             [type](TargetImage* t) { return t->targetType() == type; });
    };
    // For type 2 the engine's type depends on the number of patches: 264 gives 7, while 288 and
    // 240 give 10. Type 4 gives 7 for 288 as well.
    QCOMPARE(kind(2)->engineTargetType(264), 7);
    QCOMPARE(kind(2)->engineTargetType(288), 10);
    QCOMPARE(kind(2)->engineTargetType(240), 10);
    QCOMPARE(kind(4)->engineTargetType(288), 7);
    QCOMPARE(kind(0)->engineTargetType(24), 0);
    QCOMPARE(kind(14)->engineTargetType(638), 11);
    QCOMPARE(kind(6)->grayRampHeight(), 85);
    QCOMPARE(kind(15)->recommendedResolution(), 800);
    // The VJX transparencies are VJX targets: they keep its own grid.
    QVERIFY(dynamic_cast<CorvaneReferixSGImage*>(kind(1)));
    QVERIFY(dynamic_cast<Harrowick35mmTransmissiveImage*>(kind(9)));
    QVERIFY(dynamic_cast<BrellowVJXReflectiveImage*>(kind(15)));
    QVERIFY(dynamic_cast<BrellowVJX35mmTransmissiveImage*>(kind(15)));
}

void TestScannerTarget::rotatesIntoPrivateFolder()
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const QString path = save(picture, QStringLiteral("scan.tif"));
    std::unique_ptr<TargetImage> image(TargetImage::create(path, 2));
    QVERIFY(image->rotate(90));
    // The second turn starts from the file the first one wrote, so the prefix appears twice in the
    // name and the size goes from 300 x 200 to 200 x 300 and back.
    QVERIFY(image->rotate(90));
    const QFileInfo working(image->workingFile());
    QCOMPARE(working.fileName(), QStringLiteral("Rotated_Rotated_scan.tif"));
    // Checks the folder, not the file: others may neither read nor write it, and the group may not
    // read it.
    QCOMPARE(QFile::permissions(working.path()) & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
             QFile::Permissions());
    // fileName() keeps naming the scan the user chose, while workingFile() and the pixmap follow
    // the rotated copy.
    QCOMPARE(image->fileName(), path);
    QCOMPARE(image->pixmap()->size(), QSize(300, 200));
}

void TestScannerTarget::oversizedScanRefusedBeforeDecoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    // What the user is told, after "The scan "<name>" ".
    QTest::addColumn<QString>("reason");
    const QString tooLarge = QStringLiteral("declares %1 pixels, more than a scan of a target needs");
    // The trailing underscore is there because short is a keyword. The first arg() fills in the
    // size and the second the number of bytes.
    const QString short_ =
        QStringLiteral("cannot be read: it declares %1 pixels, more than its %2 bytes of image "
                       "data can hold.");
    // The product is 4,294,967,296 + 65,536 pixels. Computed in 32 bits it would wrap to 65,536
    // and slip under the limit.
    QTest::newRow("65536 x 65537, 4 GiB of pixels")
        << declaredGreyTiff(65536, 65537) << "declared.tif" << tooLarge.arg("65536 x 65537");
    // 10001 * 10000 = 100,010,000 is over the limit. The rows with 10000 x 10000 sit exactly on it
    // and are refused for their missing data instead.
    QTest::newRow("just over 100 million pixels")
        << declaredGreyTiff(10001, 10000) << "declared.tif" << tooLarge.arg("10001 x 10000");
    QTest::newRow("a PNG header of 60000 x 60000")
        << declaredPng(60000, 60000) << "declared.png" << tooLarge.arg("60000 x 60000");
    // Within the limit, but the file cannot hold the pixels it declares: its strip ends with the
    // file, 122 bytes in, and deflate gives back at most about a thousand times its data.
    QTest::newRow("a scan's size, its pixels missing")
        << declaredGreyTiff(300, 200) << "declared.tif" << short_.arg("300 x 200").arg(114);
    QTest::newRow("100 million pixels in 122 bytes")
        << declaredGreyTiff(10000, 10000) << "declared.tif" << short_.arg("10000 x 10000").arg(114);
    // Even at a thousandfold, 114 bytes of deflate data give about 114,000 pixels, far short of
    // 100 million.
    QTest::newRow("100 million deflated pixels in 122 bytes")
        << declaredGreyTiff(10000, 10000, 8) << "declared.tif" << short_.arg("10000 x 10000").arg(114);
    // The file ends after its header chunk, so it holds 0 bytes of image data.
    QTest::newRow("a PNG header of a scan's size")
        << declaredPng(300, 200) << "declared.png" << short_.arg("300 x 200").arg(0);
    // Sizes a parser of the check's own once read as 1 x 1: a tag given twice (libtiff keeps the
    // first), FF 00 after the start marker (padding to libjpeg).
    const auto regression = [](const char* name) {
        QFile file(QStringLiteral(TINTORRA_FIXTURES "/../fuzz/regressions/fuzz_scanner_target/") + name);
        // A fixture that cannot be opened gives no bytes. The scan is then refused for another
        // reason and the row fails, so a missing fixture does not go unnoticed.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTest::newRow("a TIFF giving 40000 x 40000 first, then 1 x 1")
        << regression("tiff_40000x40000_first_then_1x1.tif") << "declared.tif"
        << tooLarge.arg("40000 x 40000");
    QTest::newRow("a JPEG of 16000 x 16000 behind FF 00") << regression("jpeg_ff00_after_soi_16000x16000.jpg")
                                                          << "declared.jpg" << tooLarge.arg("16000 x 16000");
}

void TestScannerTarget::oversizedScanRefusedBeforeDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // Truncate matters because rows share a file name: bytes left from a longer file would alter
    // the size the check reads.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // Closed before loading, so that the buffered bytes are on disk when the file is opened again.
    file.close();
    QString error;
    std::unique_ptr<TargetImage> image(TargetImage::load(path, 2, error));
    QVERIFY(!image);
    QVERIFY2(error.startsWith(QStringLiteral("The scan \"%1\" ").arg(name) + reason), qPrintable(error));
    QVERIFY(scannerLogText().contains(reason));
    // Neither reader has decoded it.
    std::unique_ptr<TargetImage> created(TargetImage::create(path, 2));
    // create() gives an object even for a refused file, with a null pixmap, where load() gives
    // null and the reason.
    QVERIFY(created->pixmap()->isNull());
    QVERIFY(!ImageProcessor(path).hasImage());
    // With nothing decoded there is nothing to turn, and rotate() has to report that.
    QVERIFY(!created->rotate(90));
}

void TestScannerTarget::scanIsItsFirstPage()
{
    // A small first page and large ones after it: both readers take the first page and decode
    // no other.
    const QString path = m_dir.filePath(QStringLiteral("pages.tif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(greyPages({QSize(3, 2), QSize(300, 200), QSize(400, 300)}));
    file.close();
    QString error;
    std::unique_ptr<TargetImage> image(TargetImage::load(path, 2, error));
    QVERIFY2(image, qPrintable(error));
    QCOMPARE(image->pixmap()->size(), QSize(3, 2));
    ImageProcessor reader(path);
    QCOMPARE(reader.width(), 3);
    QCOMPARE(reader.height(), 2);
    // The last pixel of the 3 x 2 page. Its white shows that the page's strip was read to the end.
    QCOMPARE(reader.getPixelColor(QPoint(2, 1)), QColor(255, 255, 255));
}

void TestScannerTarget::scanFormatsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    // Empty when the file begins as a scan does and the image library gives the reason.
    QTest::addColumn<QString>("reason");
    const QString notAScan = QStringLiteral("it is not a TIFF, PNG, JPEG or BMP image");
    // The library's fax coder would take this one and keep a block of memory for the session.
    QTest::newRow("9 bytes of a fax") << QByteArray("DFAX\0\0\0\0\0", 9) << "scan.tif" << notAScan;
    QTest::newRow("a text file") << QByteArray("Target scanned at 300 ppi\n") << "scan.txt" << notAScan;
    QTest::newRow("a GIF image") << QByteArray("GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0,\0\0\0\0"
                                               "\x01\0\x01\0\0\x02\x02D\x01\0;",
                                               35)
                                 << "scan.gif" << notAScan;
    // Qt's GIF reader answers the first frame's size and allocates the 16383 x 16383 screen.
    QTest::newRow("a GIF frame on a 16383 x 16383 screen")
        << QByteArray("GIF89a\xff\x3f\xff\x3f\0\0\0,\0\0\0\0\x80\x01\x02\x03\x80\0\0\0\xff\xff\xff"
                      "\x02\x02\x44\x01\0;",
                      35)
        << "scan.tif" << notAScan;
    // Qt's MNG reader answers no size and allocates the 32767 x 32767 frame its header declares.
    QTest::newRow("an MNG header of 32767 x 32767")
        << QByteArray::fromHex(
               "8a4d4e470d0a1a0a0000001c4d48445200007fff00007fff000000010000000000000000000000"
               "0000000001499cc66b")
        << "scan.tif" << notAScan;
    QTest::newRow("a PPM image") << QByteArray("P6\n1 1\n255\n\xff\xff\xff") << "scan.tif" << notAScan;
    // Empty but not null, so the test still writes a file, one of zero bytes.
    QTest::newRow("empty") << QByteArray("") << "scan.tif" << notAScan;
    // No content at all stands for no file.
    QTest::newRow("a file that does not exist") << QByteArray() << "missing.tif"
                                                << "there is no such file";
    // The TIFF signature has four bytes. Three do not count as one, while the next row holds all
    // four, passes as a TIFF and fails in the library.
    QTest::newRow("three bytes of a TIFF header") << QByteArray("II*") << "scan.tif" << notAScan;
    QTest::newRow("a TIFF header cut short") << QByteArray("II*\0\x08", 5) << "scan.tif" << QString();
    QTest::newRow("a PNG signature alone") << QByteArray("\x89PNG\r\n\x1a\n") << "scan.png" << QString();
    QTest::newRow("a JPEG start alone") << QByteArray("\xff\xd8\xff\xe0") << "scan.jpg" << QString();
    QTest::newRow("a BMP file header alone") << QByteArray("BM\x3a\0\0\0", 6) << "scan.bmp" << QString();
}

// A file chosen as a scan is read only when it begins as a TIFF, PNG, JPEG or BMP file does, and
// only by that format's reader; every other file is refused with the reason.
void TestScannerTarget::scanFormatsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(name);
    // isNull() and not isEmpty(): an empty array must still create its file, and only the null one
    // leaves it out.
    if (!bytes.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
    }
    QVERIFY(!ImageProcessor(path).hasImage());
    QString error;
    std::unique_ptr<TargetImage> image(TargetImage::load(path, 2, error));
    QVERIFY(!image);
    // Refused before any reader decodes it: the screen's copy stays empty.
    QVERIFY(std::unique_ptr<TargetImage>(TargetImage::create(path, 2))->pixmap()->isNull());
    QVERIFY2(error.startsWith(QStringLiteral("The scan \"%1\" cannot be read").arg(name)), qPrintable(error));
    // Where the reason comes from the library its wording is left open, and the start of the
    // message checked above has to do.
    if (!reason.isEmpty())
        QVERIFY2(error.contains(QStringLiteral("cannot be read: ") + reason + QLatin1Char('.')),
                 qPrintable(error));
    QVERIFY(scannerLogText().contains(QStringLiteral("Error could not open image with name : ") + path));
}

// Saving the scan in another format helps a file that cannot be read, not one that is not there.
void TestScannerTarget::aMissingScanIsNotAdvisedAnotherFormat()
{
    QString error;
    // The unique_ptr takes whatever load() returns, so an unexpected image would be freed when the
    // check fails.
    QVERIFY(!std::unique_ptr<TargetImage>(TargetImage::load(m_dir.filePath("gone.tif"), 2, error)));
    QVERIFY2(error.contains(QStringLiteral("cannot be read: there is no such file.")), qPrintable(error));
    // The advice is recognised by the word TIFF. The search is case-sensitive, so the .tif in the
    // file's name does not match.
    QVERIFY2(!error.contains(QStringLiteral("TIFF")), qPrintable(error));
    QFile text(m_dir.filePath("notes.tif"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Target scanned at 300 ppi\n");
    text.close();
    QVERIFY(!std::unique_ptr<TargetImage>(TargetImage::load(text.fileName(), 2, error)));
    // The same error string is passed again, so load() has to put the new reason in it for this to
    // match.
    QVERIFY2(error.contains(QStringLiteral("Please save your scan as uncompressed TIFF")), qPrintable(error));
}

void TestScannerTarget::aScanCutShortIsRefusedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("format");
    // Bytes kept of the file written whole, or dropped from its end when negative.
    QTest::addColumn<int>("keep");
    // A PNG closes with an IEND chunk of 12 bytes. Dropping 10 cuts into that chunk and leaves the
    // pixel data before it whole, and the file must still be refused.
    QTest::newRow("a PNG without its last 10 bytes") << QByteArray("png") << -10;
    QTest::newRow("a JPEG cut after 200 bytes") << QByteArray("jpg") << 200;
}

// A scan whose header passes but whose image data the library cannot decode is refused with that
// reason, not with none.
void TestScannerTarget::aScanCutShortIsRefusedWithItsReason()
{
    QFETCH(QByteArray, format);
    QFETCH(int, keep);
    QImage picture(300, 200, QImage::Format_RGB32);
    // Varied pixels give the encoders real data to write. Where x passes 255, qRgb() keeps its low
    // eight bits.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y, x ^ y));
    const QString path = m_dir.filePath(QStringLiteral("cut.") + format);
    QVERIFY(picture.save(path, format.constData()));
    QFile file(path);
    // A negative count is added to the size, so -10 keeps all but the last 10 bytes. A positive
    // one is the new size itself.
    QVERIFY(file.resize(keep < 0 ? file.size() + keep : keep));
    const ImageProcessor reader(path);
    QVERIFY(!reader.hasImage());
    QVERIFY(!reader.errorText().isEmpty());
    QString error;
    QVERIFY(!std::unique_ptr<TargetImage>(TargetImage::load(path, 2, error)));
    // The reader's own text is expected inside the message, so the check holds whatever words the
    // library uses.
    QVERIFY2(error.contains(QStringLiteral("cannot be read: ") + reader.errorText() + QLatin1Char('.')),
             qPrintable(error));
}

void TestScannerTarget::scanFormatsRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("TIFF") << "scan.tif" << QByteArray("TIFF");
    QTest::newRow("PNG") << "scan.png" << QByteArray("PNG");
    QTest::newRow("JPEG") << "scan.jpg" << QByteArray("JPEG");
    QTest::newRow("BMP") << "scan.bmp" << QByteArray("BMP");
    // The bytes tell the format, not the name.
    QTest::newRow("PNG named .tif") << "png.tif" << QByteArray("PNG");
    QTest::newRow("PNG named .gif") << "png.gif" << QByteArray("PNG");
}

void TestScannerTarget::scanFormatsRead()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    // Width and height differ so that a quarter turn shows in the size.
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(QColor(255, 255, 255));
    const QString path = m_dir.filePath(name);
    // The format is passed explicitly and overrides the suffix, which is how PNG data gets into a
    // file named .tif or .gif.
    QVERIFY(picture.save(path, format.constData()));
    QString error;
    std::unique_ptr<TargetImage> image(TargetImage::load(path, 2, error));
    QVERIFY2(image, qPrintable(error));
    // The screen's copy comes through the reader of the format the bytes name, and through no other.
    const os::ImageFileCheck check(path, ImageProcessor::kMaximumPixels);
    QVERIFY2(check.passed(), qPrintable(check.refusal()));
    // The coder is taken from the content: for png.gif it must be PNG, although a real GIF is
    // refused.
    QCOMPARE(check.coder(), format);
    QCOMPARE(check.declaredSize(), QSize(30, 20));
    ImageProcessor reader(path);
    QCOMPARE(reader.width(), 30);
    QCOMPARE(reader.height(), 20);
    // The bottom right pixel, and white because JPEG is lossy and a flat white picture is expected
    // back unchanged.
    QCOMPARE(reader.getPixelColor(QPoint(29, 19)), QColor(255, 255, 255));
    // The rotated copy is written under the scan's name, in a format it opens in again.
    QVERIFY(image->rotate(90));
    const ImageProcessor rotated(image->workingFile());
    // Read back from the file on disk, so this shows the rotated copy itself is valid, while the
    // pixmap's size below shows that the screen follows it.
    QCOMPARE(rotated.width(), 20);
    QCOMPARE(rotated.height(), 30);
    QCOMPARE(image->pixmap()->size(), QSize(20, 30));
}

// QTEST_MAIN creates the application object that QPixmap needs before any test runs.
QTEST_MAIN(TestScannerTarget)
#include "tst_scanner_target.moc"
