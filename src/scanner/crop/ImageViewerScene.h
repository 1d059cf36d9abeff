#pragma once

#include <QGraphicsScene>
#include <QList>
#include <QPoint>
#include <QRect>

#include <memory>

class CropMarkCreator;
class QCursor;
class QGraphicsPixmapItem;
class QGraphicsView;
class RectangleItem;

// The scene of the scanner target pages. Items are told apart by their z
// value: 0 the image, 1 the crop marks and patch outlines, 2 the reference
// page's focus frame. Modes: -1 and 0 show the image only, 1 (reference page)
// adds the frame, 2 (load and crop pages) the marks and outlines; marks can
// be placed by clicking in modes 0 and 2. GUI thread only.
class ImageViewerScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit ImageViewerScene(QObject* parent = nullptr);
    ~ImageViewerScene() override;

    void setImage(const QPixmap& pixmap);
    QRect imageRect() const;
    // The image sits untransformed at the origin, so scene and image
    // coordinates agree.
    bool imageContains(const QPointF& position) const;
    void addCropMark(const QPointF& position, bool emitDone);
    // Appends the marks' positions, truncated, topmost first; true when the
    // list then holds four points.
    bool getCropPoints(QList<QPoint>& points) const;
    bool hasAllCropMarks() const;
    int cropMarkCount() const;
    // Takes every item above the image out of the scene.
    void removeCropMarks();
    // Re-creates four marks at their integer positions, so that each one's
    // corner follows where it was dragged.
    void refreshCropMarks();
    void setFocusRectangle(const QPoint& origin);
    void removeFocusRectangle();
    RectangleItem* focusRectangle() const { return m_focusRectangle.get(); }
    void clearAll();
    void setMode(int mode);
    int mode() const { return m_mode; }

    void setCrossCursor();
    void setArrowCursor();
    void setMoveCursor();
    void setZoomInCursor();
    void setZoomOutCursor();

signals:
    // The marks are complete or were moved: read them with getCropPoints.
    void sgCropPointAdded();

protected slots:
    void onEmitDoneAllMarks();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QGraphicsView* shownView() const;
    bool placesMarks() const { return m_mode == 0 || m_mode == 2; }
    void setCursorOnLayers(const QCursor& cursor);
    void takeOutFocusRectangle();

    QGraphicsPixmapItem* m_imageItem = nullptr;
    std::unique_ptr<QCursor> m_zoomInCursor;
    std::unique_ptr<QCursor> m_zoomOutCursor;
    std::unique_ptr<QCursor> m_moveCursor;
    CropMarkCreator* m_creator;
    std::unique_ptr<RectangleItem> m_focusRectangle;
    int m_mode = -1;
};

// The one scene of the process that every scanner target page shares; made on
// first use and kept for the life of the process.
ImageViewerScene* sharedImageViewerScene();
