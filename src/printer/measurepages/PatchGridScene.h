#pragma once

#include <QColor>
#include <QGraphicsScene>
#include <QList>

class MeasurementModel;
class PatchControlItem;
class PixmapItem;
class TestChartInfo;
namespace KcCT {
class Patch;
}

// One page of the printed test chart as a grid of patches, with a marker on the row, pair of rows,
// column or patch the instrument reads next. The measuring pages redraw it page by page, move the
// marker as readings arrive and hear which patch the user clicked.
class PatchGridScene : public QGraphicsScene
{
    Q_OBJECT

public:
    enum SelectionMode
    {
        RowSelection = 0,
        DoubleRowSelection = 1,
        ColumnSelection = 2,
        PatchSelection = 3
    };
    Q_ENUM(SelectionMode)

    explicit PatchGridScene(QObject* parent = nullptr);

    // Adds the patches of one chart page and the markers; the caller clears the scene first.
    virtual void drawPage(MeasurementModel* model, int page);
    // The patches of the page among the given ones, laid out by their locations, then the markers.
    void drawPatchesOfPage(TestChartInfo& chart, QList<KcCT::Patch>& patches, int page, bool measuredOnly);
    // Removes every patch item, then everything else.
    void clearPatches();
    // Empties the scene and forgets the items and markers it held (hides the scene's own clear, which
    // would leave them dangling).
    void clear();

    void setPatchSize(int width, int height);
    int patchWidth() const { return m_patchWidth; }
    int patchHeight() const { return m_patchHeight; }
    void setClickSelection(bool on) { m_clickSelection = on; }
    void setDoubleClickSelection(bool on) { m_doubleClickSelection = on; }
    // Stores the column without moving the marker or telling anyone.
    void setCurrentColumn(int column) { m_currentColumn = column; }
    void setMarkerColor(const QColor& color) { m_markerColor = color; }
    QColor markerColor() const { return m_markerColor; }
    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    SelectionMode selectionMode() const { return m_selectionMode; }
    void setSelectionMode(SelectionMode mode);
    void selectNext();
    void selectFirst();
    void ensureSelection();
    void clearSelection();
    bool hasSelection() const;
    // 1-based; a place no patch has changes nothing.
    void selectRow(int row);
    void selectColumn(int column);
    bool selectPatch(int row, int column);

    // The marker of the present mode; null before the first page is drawn.
    PixmapItem* currentMarker() const;
    // How long the marker glides to its next place (100 ms; tests and pictures use 0).
    static void setMarkerGlideMilliseconds(int milliseconds);

signals:
    void sgColorSelected(int rowIndex, int columnIndex);
    // A patch the grid was drawn from is gone (the chart holds new copies of its patches): the grid
    // is to be drawn again. Sent once the painting that found it is over.
    void sgPatchesGone();

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void tellPatchesGone();
    void createMarkers(int columns, int rows);
    void restoreSelection();
    PixmapItem* addMarker(const QPixmap& base, QSize size);
    PatchControlItem* findItem(int row, int column) const;
    void moveMarker(PatchControlItem* item);
    void selectItem(PatchControlItem* item);
    void stepPatch(int budget);

    int m_rows = -1;
    int m_columns = -1;
    PixmapItem* m_rowMarker = nullptr;
    PixmapItem* m_columnMarker = nullptr;
    PixmapItem* m_patchMarker = nullptr;
    PixmapItem* m_doubleRowMarker = nullptr;
    SelectionMode m_selectionMode = RowSelection;
    QColor m_markerColor = Qt::yellow;
    bool m_clickSelection = false;
    bool m_doubleClickSelection = true;
    int m_patchWidth = 100;
    int m_patchHeight = 100;
    int m_currentColumn = -1;
    int m_currentRow = -1;
    QList<PatchControlItem*> m_patchItems;
    bool m_patchesGoneTold = false;
};
