/*
 * Drives the crop scene and its helpers without showing a window: mouse events are built by hand
 * and sent straight to an ImageViewerScene, and the tests then read back marks, signals, layers
 * and pixels. Most scene tests start from prepare(), which sets a 300 x 300 image and mode 2, the
 * mode in which a press places a mark. Corners are numbered 0 to 3 as top left, top right, bottom
 * left, bottom right, and the expected values rely on that order. Separate tests cover the grid's
 * painting, a mark added from a worker thread, the view's zoom steps and the lookup of folders and
 * corner pictures.
 */
#include "assets/FileUtilities.h"
#include "scanner/crop/CropMarkCreator.h"
#include "scanner/crop/CropMarkItem.h"
#include "scanner/crop/GridItem.h"
#include "scanner/crop/ImageViewerScene.h"
#include "scanner/crop/RectangleItem.h"
#include "scanner/crop/ScanTargetGraphicsView.h"
#include "scanner/crop/ScanTargetPaths.h"
#include "services/PalvixSettings.h"
#include "support/PatientWait.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <cmath>

class TstScannerScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cornerOfThirds_data();
    void cornerOfThirds();
    void fourPressesPlaceFourMarksAndSignal();
    void releaseSnapsAndFollowsNewCorner();
    void viewOnlyModesPlaceNothing();
    void removeKeepsOnlyImageAndModesShowLayers();
    void gridOutlineAndBounds();
    void markFromWorkerThreadArrives();
    void zoomSteps();
    void cornerTemplatePaths_data();
    void cornerTemplatePaths();
    void lastFolderDefaultsToPictures();

private:
    static void press(ImageViewerScene& scene, const QPointF& at);
    static void release(ImageViewerScene& scene, const QPointF& at);
    static void prepare(ImageViewerScene& scene);
};

void TstScannerScene::initTestCase()
{
    // Must come before any test asks for a standard path: from here on QStandardPaths answers with
    // test locations instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TstScannerScene::press(ImageViewerScene& scene, const QPointF& at)
{
    // sendEvent() delivers synchronously, so the scene has finished with the press when this
    // returns, and the event can live on the stack.
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setScenePos(at);
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &event);
}

void TstScannerScene::release(ImageViewerScene& scene, const QPointF& at)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
    event.setScenePos(at);
    // buttons() is left empty, unlike in press(): on a release the left button is the cause and no
    // longer among those held.
    event.setButton(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &event);
}

void TstScannerScene::prepare(ImageViewerScene& scene)
{
    QPixmap pixmap(300, 300);
    pixmap.fill(Qt::white);
    // The image goes in first because imageRect(), read on the next line, depends on it. A side of
    // 300 puts the thirds at 100 and 200, which the positions in the tests count on.
    scene.setImage(pixmap);
    scene.setSceneRect(scene.imageRect());
    scene.setMode(2);
}

void TstScannerScene::cornerOfThirds_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<qreal>("side");
    QTest::addColumn<int>("corner");
    // The corner is 1 for the right third plus 2 for the lower third: x = 250 lies beyond 200 and
    // y = 50 does not, which gives 1.
    QTest::newRow("upper right third") << QPointF(250, 50) << 300.0 << 1;
    QTest::newRow("lower left third") << QPointF(50, 250) << 300.0 << 2;
    QTest::newRow("lower right third") << QPointF(250, 250) << 300.0 << 3;
    QTest::newRow("upper left third") << QPointF(50, 50) << 300.0 << 0;
    QTest::newRow("middle band") << QPointF(150, 150) << 300.0 << 0;
    QTest::newRow("on the boundary is not beyond it") << QPointF(200, 50) << 300.0 << 0;
    // A third of 301.9 is 100.63, so exact thirds would put the boundary at 201.27 and give 0.
    // With the third cut to 100 the boundary is 200, and 200.5 lies beyond it.
    QTest::newRow("fractional scene uses whole thirds") << QPointF(200.5, 50) << 301.9 << 1;
}

void TstScannerScene::cornerOfThirds()
{
    QFETCH(QPointF, position);
    QFETCH(qreal, side);
    QFETCH(int, corner);
    QCOMPARE(CropMarkItem::cornerOf(position, side, side), corner);
}

void TstScannerScene::fourPressesPlaceFourMarksAndSignal()
{
    ImageViewerScene scene;
    prepare(scene);
    // The spy must exist before the first press, since it records only what is emitted after its
    // construction.
    QSignalSpy added(&scene, &ImageViewerScene::sgCropPointAdded);
    const QList<QPointF> spots = {{20, 20}, {280, 20}, {20, 280}, {280, 280}};
    for (const QPointF& spot : spots) {
        press(scene, spot);
        release(scene, spot);
    }
    QCOMPARE(scene.cropMarkCount(), 4);
    QVERIFY(scene.hasAllCropMarks());
    QCOMPARE(added.count(), 1);          // at the fourth release
    QVERIFY(added.wait(kPatientWaitMs)); // and once more from the press's timer
    QCOMPARE(added.count(), 2);
    QList<QPoint> points;
    QVERIFY(scene.getCropPoints(points));
    QCOMPARE(points.size(), 4);
    // The points are looked up by value, so this test does not fix the order in which they are
    // returned.
    for (const QPointF& spot : spots)
        QVERIFY(points.contains(spot.toPoint()));
}

void TstScannerScene::releaseSnapsAndFollowsNewCorner()
{
    ImageViewerScene scene;
    prepare(scene);
    scene.addCropMark(QPointF(250.7, 50.2), false);
    scene.addCropMark(QPointF(20, 20), false);
    scene.addCropMark(QPointF(20, 280), false);
    scene.addCropMark(QPointF(280, 280), false);
    // Created after the four marks, so the count below covers the release alone.
    QSignalSpy added(&scene, &ImageViewerScene::sgCropPointAdded);
    // Dragging the top-right mark into the lower left third.
    QGraphicsItem* dragged = scene.items(QPointF(252, 50)).value(0);
    // value(0) gives null when nothing lies at the point, so the pointer is tested before type()
    // is called on it.
    QVERIFY(dragged && dragged->type() == CropMarkItem::Type);
    dragged->setPos(50.7, 250.2);
    // The release lies outside the 300 x 300 image, and the moved mark must still be snapped.
    release(scene, QPointF(400, 400));
    QCOMPARE(added.count(), 1);
    QList<QPoint> points;
    QVERIFY(scene.getCropPoints(points));
    // The fraction is cut off, not rounded: 50.7 becomes 50, where rounding would give 51.
    QVERIFY(points.contains(QPoint(50, 250)));
    QGraphicsItem* snapped = scene.items(QPointF(50, 250)).value(0);
    QVERIFY(snapped && snapped->type() == CropMarkItem::Type);
    QCOMPARE(snapped->pos(), QPointF(50, 250));
    // The mark at (20, 280) lies in the same third, so two marks now share corner 2 and
    // getCropPoints() still succeeds with four.
    QCOMPARE(static_cast<CropMarkItem*>(snapped)->corner(), 2);
}

void TstScannerScene::viewOnlyModesPlaceNothing()
{
    ImageViewerScene scene;
    prepare(scene);
    scene.setMode(1);
    press(scene, QPointF(20, 20));
    release(scene, QPointF(20, 20));
    scene.setMode(2);
    press(scene, QPointF(500, 20)); // beyond the image
    QCOMPARE(scene.cropMarkCount(), 0);

    // A scene without an image must ignore a press even in mode 2.
    ImageViewerScene empty;
    empty.setMode(2);
    press(empty, QPointF(20, 20));
    QCOMPARE(empty.cropMarkCount(), 0);
}

void TstScannerScene::removeKeepsOnlyImageAndModesShowLayers()
{
    ImageViewerScene scene;
    prepare(scene);
    scene.addCropMark(QPointF(20, 20), false);
    auto* grid = new GridItem();
    grid->setPoints({{0, 0}, {10, 0}, {0, 10}, {10, 10}});
    // addItem() hands the grid to the scene, so the test must not delete it.
    scene.addItem(grid);
    scene.setFocusRectangle(QPoint(30, 40));
    QCOMPARE(scene.focusRectangle()->pos(), QPointF(30, 40));
    QCOMPARE(scene.focusRectangle()->zValue(), 2.0);

    // Mode 1 shows the focus frame and hides the grid, mode 2 does the reverse, and -1 hides both.
    scene.setMode(1);
    QVERIFY(scene.focusRectangle()->isVisible());
    QVERIFY(!grid->isVisible());
    scene.setMode(2);
    QVERIFY(!scene.focusRectangle()->isVisible());
    QVERIFY(grid->isVisible());
    scene.setMode(-1);
    QVERIFY(!grid->isVisible());
    QVERIFY(!scene.focusRectangle()->isVisible());

    QList<QPoint> points;
    // The result is false with fewer than four marks, yet the list still receives the one that is
    // there.
    QVERIFY(!scene.getCropPoints(points));
    QCOMPARE(points.size(), 1);

    scene.removeCropMarks();
    // The grid and the focus frame go together with the mark; the item left is the image, at the
    // lowest layer 0. The grid pointer must not be used from here on.
    QCOMPARE(scene.items().size(), 1);
    QCOMPARE(scene.items().first()->zValue(), 0.0);
    scene.setFocusRectangle(QPoint(1, 1)); // replaces the frame taken out
    QCOMPARE(scene.items().size(), 2);
    scene.clearAll();
    QVERIFY(scene.items().isEmpty());
    QVERIFY(scene.imageRect().isEmpty());
}

void TstScannerScene::gridOutlineAndBounds()
{
    GridItem grid;
    QCOMPARE(grid.zValue(), 1.0);
    // Without points the bounds are a null rectangle.
    QCOMPARE(grid.boundingRect(), QRectF());
    // The first four points are the corners in reading order, not around the outline. The fifth
    // lies outside that square and must still widen the bounds.
    grid.setPoints({{2, 2}, {12, 2}, {2, 12}, {12, 12}, {40, 40}});
    QCOMPARE(grid.boundingRect(), QRectF(QPointF(2, 2), QPointF(40, 40)));
    QImage canvas(50, 50, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // Painted without a scene, so paint() has to manage with a null option and a null widget.
    grid.paint(&painter, nullptr, nullptr);
    painter.end();
    // The square's edges are drawn, its inside is left unfilled.
    QVERIFY(qGreen(canvas.pixel(7, 2)) > 100);
    QVERIFY(qGreen(canvas.pixel(12, 7)) > 100);
    QVERIFY(qGreen(canvas.pixel(7, 12)) > 100);
    // The centre also tells a wrong joining order: lines drawn in list order would run from (12,
    // 2) to (2, 12), straight through (7, 7).
    QCOMPARE(canvas.pixel(7, 7), qRgb(0, 0, 0));
}

void TstScannerScene::markFromWorkerThreadArrives()
{
    ImageViewerScene scene;
    prepare(scene);
    CropMarkCreator creator(&scene);
    // Written by the worker and read here only after the thread has finished, so it needs no lock.
    CropMarkItem* fromWorker = nullptr;
    const QCursor cursor(Qt::PointingHandCursor);
    QThread* worker =
        QThread::create([&]() { fromWorker = creator.addCropMark(&scene, 1, QPointF(250, 250), cursor); });
    worker->start();
    // QTRY_VERIFY keeps handling this thread's events while it waits. A plain wait() would block
    // them, and with them any call the worker queues to this thread.
    QTRY_VERIFY(worker->isFinished());
    // Deleting a QThread that still runs is fatal, hence the check for its end first.
    delete worker;
    QVERIFY(fromWorker);
    QCOMPARE(fromWorker->scene(), &scene);
    QCOMPARE(fromWorker->pos(), QPointF(250, 250));
    QCOMPARE(fromWorker->zValue(), 1.0);
    QCOMPARE(fromWorker->corner(), 3);
    QCOMPARE(fromWorker->cursor().shape(), Qt::PointingHandCursor);
}

void TstScannerScene::zoomSteps()
{
    ScanTargetGraphicsView view;
    QVERIFY(view.acceptDrops());
    QSignalSpy resize(&view, &ScanTargetGraphicsView::sgResizeImage);
    view.onSliderValueChanged(3);
    QCOMPARE(resize.count(), 1);
    QCOMPARE(view.zoomLevel(), 3);
    // Three steps of 1.05 each: 1.05 cubed is 1.157625.
    QVERIFY(std::abs(view.transform().m11() - 1.157625) < 1e-6);
    // Back at level 0 the steps are undone, so the scale returns to 1 within rounding, and no
    // further signal is sent.
    view.onSliderValueChanged(0);
    QCOMPARE(resize.count(), 1);
    QVERIFY(std::abs(view.transform().m11() - 1.0) < 1e-9);

    view.onSliderValueChanged(5);
    view.setZoomLevel(0);
    const double refit = view.transform().m11();
    // The step count is the new value less the current level, here 0 - 0, so the transform must
    // stay exactly as it was.
    view.onSliderValueChanged(0); // no steps from the fresh level 0
    QCOMPARE(resize.count(), 3);
    QCOMPARE(view.transform().m11(), refit);
    QCOMPARE(view.zoomLevel(), 0);

    view.setZoomLevel(24);
    // Level 24 is the upper bound: zoomBy() refuses the step and says so by returning false.
    QVERIFY(!view.zoomBy(1)); // at the bound
}

void TstScannerScene::cornerTemplatePaths_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("corner");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("Referix 24 shares the reflective marks") << 0 << 3 << "refl-bottom-right.png";
    QTest::newRow("maker's reflective") << 2 << 3 << "refl-bottom-right.png";
    QTest::newRow("Kodak reflective") << 4 << 2 << "kodak-refl-bottom-left.png";
    QTest::newRow("LaserSoft 35mm") << 12 << 0 << "LaserSoft-trans-35mm-top-left.png";
    QTest::newRow("VJX 35mm") << 15 << 1 << "VJX-35mm-top-right.png";
    // An empty file name stands for no picture. The rows below use it for a corner or kind out of
    // range too, where the lookup must return an empty path.
    QTest::newRow("Referix SG has none") << 1 << 0 << "";
    QTest::newRow("corner beyond 3") << 4 << 4 << "";
    QTest::newRow("negative kind") << -1 << 0 << "";
    QTest::newRow("kind beyond 15") << 16 << 0 << "";
}

void TstScannerScene::cornerTemplatePaths()
{
    QFETCH(int, kind);
    QFETCH(int, corner);
    QFETCH(QString, fileName);
    const QString path = ScanTargetPaths::instance()->cornerImagePath(kind, corner);
    if (fileName.isEmpty()) {
        QVERIFY(path.isEmpty());
        return;
    }
    const QString folder = ScanTargetPaths::instance()->cornerImageFolder();
    QCOMPARE(folder,
             QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/IT8")));
    QCOMPARE(path, folder + QDir::separator() + fileName);
}

void TstScannerScene::lastFolderDefaultsToPictures()
{
    // Removed first, so that a folder stored by an earlier run cannot hide the default.
    PalvixSettings::instance()->remove(QStringLiteral("Scanner Target Path"));
    QCOMPARE(ScanTargetPaths::instance()->lastTargetFolder(), FileUtilities::instance()->picturesPath());
    PalvixSettings::instance()->setScannerTargetPath(QStringLiteral("/scans"));
    QCOMPARE(ScanTargetPaths::instance()->lastTargetFolder(), QStringLiteral("/scans"));
}

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TstScannerScene)
#include "tst_scanner_scene.moc"
