/*
 * Holds the scanned image and lays crop marks, patch outlines and a focus frame over it, sorting
 * them by z value when it shows, removes or re-cursors them. A press on the bare image in a
 * mark-placing mode adds a mark through the creator; the release, once four marks exist, rebuilds
 * them and emits sgCropPointAdded, upon which listeners read the positions with getCropPoints.
 * Marks and outlines belong to the scene, while the focus frame belongs to m_focusRectangle, so it
 * has to leave the scene before anything deletes the scene's items wholesale.
 */
#include "scanner/crop/ImageViewerScene.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "scanner/ScannerLog.h"
#include "scanner/crop/CropMarkCreator.h"
#include "scanner/crop/CropMarkItem.h"
#include "scanner/crop/RectangleItem.h"
#include "services/PathRegistry.h"

#include <QCursor>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPixmap>
#include <QTimer>

namespace {

// A picture that cannot be read leaves the standard arrow.
std::unique_ptr<QCursor> loadCursor(const char* fileName)
{
    const QString folder = PathRegistry::path("IMAGES");
    const QPixmap picture(folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(fileName));
    if (picture.isNull())
        return std::make_unique<QCursor>();
    // The hot spot is the middle of the picture: one 32 pixels wide points with pixel 16.
    return std::make_unique<QCursor>(picture, picture.width() / 2, picture.height() / 2);
}

QPoint truncated(const QPointF& p)
{
    // The casts cut towards zero, so 12.9 becomes 12.
    return QPoint(int(p.x()), int(p.y()));
}

} // namespace

ImageViewerScene::ImageViewerScene(QObject* parent)
    : QGraphicsScene(parent), m_zoomInCursor(loadCursor("ZoomInCursor.png")),
      m_zoomOutCursor(loadCursor("ZoomOutCursor.png")), m_moveCursor(loadCursor("MoveCrossHairCursor.png")),
      m_creator(new CropMarkCreator(this))
{
}

ImageViewerScene::~ImageViewerScene()
{
    // The frame is deleted by its unique_ptr, so it goes before the QGraphicsScene destructor
    // deletes the items still in the scene.
    takeOutFocusRectangle();
    delete m_imageItem;
}

void ImageViewerScene::setImage(const QPixmap& pixmap)
{
    // Deleting an item also takes it out of its scene; on the first call the pointer is null and
    // nothing happens.
    delete m_imageItem;
    m_imageItem = addPixmap(pixmap);
    m_imageItem->setPos(0, 0);
    // With this shape imageContains tests the plain rectangle, so transparent pixels count as
    // image too.
    m_imageItem->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    m_imageItem->setTransformationMode(Qt::SmoothTransformation);
    m_imageItem->setAcceptDrops(true);
    m_imageItem->setCursor(Qt::CrossCursor);
}

QRect ImageViewerScene::imageRect() const
{
    return m_imageItem ? m_imageItem->pixmap().rect() : QRect();
}

bool ImageViewerScene::imageContains(const QPointF& position) const
{
    return m_imageItem && m_imageItem->contains(position);
}

void ImageViewerScene::addCropMark(const QPointF& position, bool emitDone)
{
    // The count covers every item, not just marks: image, focus frame and three marks make five,
    // so the fourth mark still gets in.
    if (items().size() <= 5) {
        CropMarkItem* mark = m_creator->addCropMark(this, 1, position, *m_moveCursor);
        if (QGraphicsView* view = shownView()) {
            // Marks keep their size on the screen at any zoom.
            const qreal scale = view->transform().inverted().m11();
            // A view that shows the scene at 0.25 gives a scale of 4 here, which cancels the
            // shrinking.
            mark->setScale(scale);
            mark->update();
        }
    }
    if (hasAllCropMarks()) {
        setArrowCursor();
        // The signal leaves from a timer, after the press that set the last mark has returned;
        // refreshCropMarks passes false and starts no timer.
        if (emitDone)
            QTimer::singleShot(100, this, &ImageViewerScene::onEmitDoneAllMarks);
    }
}

// Every target page has its view on this scene; the one on screen is the
// one the user clicks in.
QGraphicsView* ImageViewerScene::shownView() const
{
    const QList<QGraphicsView*> all = views();
    for (QGraphicsView* view : all)
        if (view->isVisible())
            return view;
    // Without a view this is null, and addCropMark then leaves the mark's scale alone.
    return all.value(0);
}

bool ImageViewerScene::getCropPoints(QList<QPoint>& points) const
{
    for (QGraphicsItem* item : items())
        if (item->type() == CropMarkItem::Type)
            points.append(truncated(item->scenePos()));
    return points.size() == 4;
}

int ImageViewerScene::cropMarkCount() const
{
    const QList<QGraphicsItem*> all = items();
    return int(std::count_if(all.begin(), all.end(),
                             [](const QGraphicsItem* item) { return item->type() == CropMarkItem::Type; }));
}

bool ImageViewerScene::hasAllCropMarks() const
{
    return cropMarkCount() == 4;
}

void ImageViewerScene::removeCropMarks()
{
    // The list is a copy, so items can leave the scene while the loop runs.
    const QList<QGraphicsItem*> all = items();
    for (int i = all.size() - 1; i >= 0; --i) {
        QGraphicsItem* item = all[i];
        if (item->zValue() <= 0)
            continue;
        removeItem(item);
        // The focus frame stays owned by the scene until it is replaced;
        // nothing else refers to the marks and outlines.
        if (item != m_focusRectangle.get())
            delete item;
    }
    setCrossCursor();
}

void ImageViewerScene::refreshCropMarks()
{
    QList<QPoint> points;
    if (!getCropPoints(points))
        return;
    // This also removes patch outlines and the focus frame, since they lie above the image as
    // well. The positions were read beforehand because the marks are deleted here.
    removeCropMarks();
    for (const QPoint& point : points)
        addCropMark(point, false);
}

void ImageViewerScene::setFocusRectangle(const QPoint& origin)
{
    takeOutFocusRectangle();
    m_focusRectangle = std::make_unique<RectangleItem>(this);
    m_focusRectangle->setZValue(2);
    m_focusRectangle->setPos(origin);
    addItem(m_focusRectangle.get());
}

void ImageViewerScene::removeFocusRectangle()
{
    takeOutFocusRectangle();
}

void ImageViewerScene::takeOutFocusRectangle()
{
    // removeCropMarks may already have taken the frame out while the pointer kept it, hence the
    // check of its scene.
    if (m_focusRectangle && m_focusRectangle->scene() == this)
        removeItem(m_focusRectangle.get());
    m_focusRectangle.reset();
}

void ImageViewerScene::clearAll()
{
    if (m_imageItem) {
        removeItem(m_imageItem);
        delete m_imageItem;
        m_imageItem = nullptr;
    }
    removeCropMarks();
    // Has to come before clear(), which deletes every item still in the scene; the frame would
    // otherwise be deleted a second time through its unique_ptr.
    takeOutFocusRectangle();
    clear();
}

void ImageViewerScene::setMode(int mode)
{
    m_mode = mode;
    for (QGraphicsItem* item : items()) {
        const int layer = int(item->zValue());
        // In mode 2 a mark at z 1 shows and the frame at z 2 hides; modes -1 and 0 leave just
        // layer 0. Items added later are not touched until the next call.
        const bool shown = layer == 0 || (mode == 1 && layer == 2) || (mode == 2 && layer == 1);
        item->setVisible(shown);
    }
}

void ImageViewerScene::setCrossCursor()
{
    if (m_imageItem)
        m_imageItem->setCursor(Qt::CrossCursor);
}

void ImageViewerScene::setCursorOnLayers(const QCursor& cursor)
{
    if (!m_imageItem)
        return;
    m_imageItem->setCursor(cursor);
    for (QGraphicsItem* item : items())
        if (item->zValue() == 1)
            item->setCursor(cursor);
}

void ImageViewerScene::setArrowCursor()
{
    setCursorOnLayers(QCursor(Qt::ArrowCursor));
}

void ImageViewerScene::setMoveCursor()
{
    setCursorOnLayers(*m_moveCursor);
}

void ImageViewerScene::setZoomInCursor()
{
    setCursorOnLayers(*m_zoomInCursor);
}

void ImageViewerScene::setZoomOutCursor()
{
    setCursorOnLayers(*m_zoomOutCursor);
}

void ImageViewerScene::onEmitDoneAllMarks()
{
    emit sgCropPointAdded();
}

void ImageViewerScene::keyPressEvent(QKeyEvent* event)
{
    QGraphicsScene::keyPressEvent(event);
}

void ImageViewerScene::keyReleaseEvent(QKeyEvent* event)
{
    // Releasing a key ends a zoom cursor: the image returns to the move cursor with four marks, to
    // the cross with fewer.
    if (hasAllCropMarks())
        setMoveCursor();
    else
        setCrossCursor();
    QGraphicsScene::keyReleaseEvent(event);
}

void ImageViewerScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (placesMarks()) {
        const QPointF position = event->scenePos();
        QGraphicsItem* under = itemAt(position, QTransform());
        // A press on an existing mark finds that mark instead of the image, so no second one is
        // put on top of it.
        if (m_imageItem && (!under || under == m_imageItem) && imageContains(position))
            addCropMark(position, true);
        else
            scannerLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Point (%1, %2) not added.").arg(position.x()).arg(position.y()));
    }
    // The base class hands the press to the item under the pointer, which lets a mark be dragged.
    QGraphicsScene::mousePressEvent(event);
}

void ImageViewerScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!placesMarks())
        return;
    // The item gives up the mouse before refreshCropMarks can delete it.
    if (QGraphicsItem* under = itemAt(event->scenePos(), QTransform()))
        under->ungrabMouse();
    if (hasAllCropMarks()) {
        refreshCropMarks();
        emit sgCropPointAdded();
    }
}

ImageViewerScene* sharedImageViewerScene()
{
    static ImageViewerScene* scene = new ImageViewerScene();
    return scene;
}
