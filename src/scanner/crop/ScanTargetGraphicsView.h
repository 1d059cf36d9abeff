#pragma once

#include <QGraphicsView>

// The view of a scanned target: zooms in steps of 1.05 from the view that its
// page sets up at level 0 (as a rule the image fitted into the view), at most
// 24 steps either way.
class ScanTargetGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr int kMaxZoomLevel = 24;
    static constexpr int kMinZoomLevel = -24;

    explicit ScanTargetGraphicsView(QWidget* parent = nullptr);
    ~ScanTargetGraphicsView() override;

    int zoomLevel() const { return m_zoomLevel; }
    // Stores the level without scaling, so that a page can move its slider
    // back to 0 and refit without the move being applied as steps.
    void setZoomLevel(int level) { m_zoomLevel = level; }
    bool zoomBy(int steps);
    // The pages fit the scan into whatever room the view gets. The zoomed scene's size, which a graphics
    // view asks for, would grow with every fit and make the page ask for more height than the window has.
    QSize sizeHint() const override { return QAbstractScrollArea::sizeHint(); }

signals:
    // A zoom leaves level 0: the page refits first, synchronously.
    void sgResizeImage();

public slots:
    void onSliderValueChanged(int value);

private:
    int m_zoomLevel = 0;
};
