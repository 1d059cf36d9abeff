/*
 * Draws one chart page as patch items and keeps a selection of row and column on it, counted from
 * 1 and shown by one of four markers. drawPatchesOfPage places the items, notes the page's row and
 * column counts and builds the markers, which brings an earlier selection back. The select methods
 * for a row, column or patch look up an item, store its place and let moveMarker carry the present
 * mode's marker there; they stay silent, while selectNext, selectFirst and a click also emit
 * sgColorSelected. The scene owns items and markers, so clear() must drop the stored pointers
 * along with them.
 */
#include "printer/measurepages/PatchGridScene.h"

#include "colour/Patch.h"
#include "devices/FixedPictures.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurePagesResources.h"
#include "printer/measurepages/PatchControlItem.h"
#include "printer/measurepages/PixmapItem.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsSceneMouseEvent>
#include <QPropertyAnimation>

using KcCT::Patch;

namespace {

// The grid keeps this margin to the left and above, where the markers stand out.
constexpr int kMargin = 90;
// Shared by every scene in the program; zero or less makes moveMarker jump instead of glide.
int gGlideMilliseconds = 100;

// Only yellow has a picture of its own; a marker of any other colour, such as the red one after a
// refused reading, gets the plain picture.
QString markerResource(bool vertical, bool yellow)
{
    const QString name = vertical ? QStringLiteral(":/Nqg2style/Vertical-slider-1000-80")
                                  : QStringLiteral(":/Nqg2style/Monster-slider-1000-80");
    return name + (yellow ? QStringLiteral("_yellow.png") : QStringLiteral(".png"));
}

} // namespace

PatchGridScene::PatchGridScene(QObject* parent) : QGraphicsScene(parent)
{
    initMeasurePagesResources();
}

void PatchGridScene::setMarkerGlideMilliseconds(int milliseconds)
{
    gGlideMilliseconds = milliseconds;
}

void PatchGridScene::setPatchSize(int width, int height)
{
    m_patchWidth = width;
    m_patchHeight = height;
}

void PatchGridScene::drawPage(MeasurementModel* model, int page)
{
    drawPatchesOfPage(*model->chart(), model->patchesInMeasuringOrder(), page, model->measuredOnly());
}

void PatchGridScene::drawPatchesOfPage(TestChartInfo& chart, QList<Patch>& patches, int page,
                                       bool measuredOnly)
{
    // Stored before the markers are made, because restoreSelection compares the old selection with
    // these counts.
    m_rows = chart.rowsOnPage(page);
    m_columns = chart.numberPatchColumns();
    for (Patch& patch : patches) {
        if (patch.location().page() != page)
            continue;
        // The item keeps a pointer to the patch in the caller's list, so the loop must run over
        // references, not copies. With patches of 150 x 100, column 2 and row 1 (counted from 0)
        // land at x = 2 * 150 + 90 = 390 and y = 100 + 90 = 190.
        auto* item = new PatchControlItem(&patch, m_patchWidth, m_patchHeight, [this] { tellPatchesGone(); });
        item->setPos(patch.location().column() * m_patchWidth + kMargin,
                     patch.location().row() * m_patchHeight + kMargin);
        item->setMeasuredOnly(measuredOnly);
        addItem(item);
        m_patchItems.append(item);
    }
    createMarkers(m_columns, m_rows);
}

// Every item of a grid whose patches went finds it alone: the grid hears of it once.
void PatchGridScene::tellPatchesGone()
{
    if (m_patchesGoneTold)
        return;
    m_patchesGoneTold = true;
    // Queued because the notice comes from inside an item, which a listener that redraws the grid
    // would delete. The flag falls before the signal goes out, so patches found gone in the
    // redrawn grid are told again; with the scene as context, the call lapses if the scene is
    // destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_patchesGoneTold = false;
            emit sgPatchesGone();
        },
        Qt::QueuedConnection);
}

void PatchGridScene::clearPatches()
{
    const QList<PatchControlItem*> items = m_patchItems;
    m_patchItems.clear();
    for (PatchControlItem* item : items) {
        removeItem(item);
        delete item;
    }
    clear();
}

void PatchGridScene::clear()
{
    m_patchItems.clear();
    m_rowMarker = m_columnMarker = m_patchMarker = m_doubleRowMarker = nullptr;
    QGraphicsScene::clear();
}

PixmapItem* PatchGridScene::addMarker(const QPixmap& base, QSize size)
{
    // Stretched without regard to proportions, then hidden until a selection shows it. The scene
    // owns the marker, and the marker owns its shadow.
    auto* marker = new PixmapItem(base.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    auto* shadow = new QGraphicsDropShadowEffect;
    shadow->setBlurRadius(5);
    shadow->setOffset(3);
    marker->setGraphicsEffect(shadow);
    marker->hide();
    addItem(marker);
    return marker;
}

// The marker of the present mode is followed at once by restoreSelection: moveMarker needs that
// marker to exist and does nothing without it. The colour is read only here, so setMarkerColor
// shows on markers made later. For 10 columns the row marker is 1200 x 105 and the double one 1200
// x 210.
void PatchGridScene::createMarkers(int columns, int rows)
{
    // Whatever the patch width, the row markers are as wide as the chart at the usual pitch of 100.
    const QPixmap base = FixedPictures::pixmap(
        markerResource(m_selectionMode == ColumnSelection, m_markerColor == QColor(Qt::yellow)));
    m_rowMarker = addMarker(base, QSize((columns + 2) * 100, 105));
    if (m_selectionMode == RowSelection)
        restoreSelection();
    m_doubleRowMarker = addMarker(base, QSize((columns + 2) * 100, 210));
    if (m_selectionMode == DoubleRowSelection)
        restoreSelection();
    m_patchMarker = addMarker(base, QSize(m_patchWidth, m_patchHeight));
    if (m_selectionMode == PatchSelection)
        restoreSelection();
    m_columnMarker = addMarker(base, QSize(m_patchWidth + 5, (rows + 2) * m_patchHeight));
    if (m_selectionMode == ColumnSelection)
        restoreSelection();
}

// The selection from before the redraw, shown on the new markers; one that no longer fits the
// page falls back to the first place, which is announced.
void PatchGridScene::restoreSelection()
{
    switch (m_selectionMode) {
    case RowSelection:
    case DoubleRowSelection:
        if (m_currentRow > 0)
            m_currentRow <= m_rows ? selectRow(m_currentRow) : selectFirst();
        break;
    case PatchSelection:
        if (m_currentRow > 0 && m_currentColumn > 0) {
            if (m_currentRow <= m_rows && m_currentColumn <= m_columns)
                selectPatch(m_currentRow, m_currentColumn);
            else
                selectFirst();
        }
        break;
    case ColumnSelection:
        if (m_currentColumn > 0)
            m_currentColumn <= m_columns ? selectColumn(m_currentColumn) : selectFirst();
        break;
    }
}

PixmapItem* PatchGridScene::currentMarker() const
{
    switch (m_selectionMode) {
    case RowSelection:
        return m_rowMarker;
    case DoubleRowSelection:
        return m_doubleRowMarker;
    case ColumnSelection:
        return m_columnMarker;
    case PatchSelection:
        return m_patchMarker;
    }
    return nullptr;
}

// Rows and columns are asked for from 1 while the items count from 0; a negative argument matches
// any. Asking for row 3 alone answers the first item in the list whose row() is 2.
PatchControlItem* PatchGridScene::findItem(int row, int column) const
{
    for (PatchControlItem* item : m_patchItems) {
        if ((row < 0 || item->row() + 1 == row) && (column < 0 || item->column() + 1 == column))
            return item;
    }
    return nullptr;
}

void PatchGridScene::selectRow(int row)
{
    if (row < 1)
        return;
    if (PatchControlItem* item = findItem(row, -1)) {
        m_currentRow = row;
        moveMarker(item);
    }
}

void PatchGridScene::selectColumn(int column)
{
    if (column < 1)
        return;
    if (PatchControlItem* item = findItem(-1, column)) {
        m_currentColumn = column;
        moveMarker(item);
    }
}

bool PatchGridScene::selectPatch(int row, int column)
{
    if (row < 1 || column < 1)
        return false;
    PatchControlItem* item = findItem(row, column);
    if (!item)
        return false;
    m_currentRow = row;
    m_currentColumn = column;
    moveMarker(item);
    return true;
}

// The marker glides to the item on the event loop, and the scene runs no events of its own here:
// selections happen inside the instruments' callbacks, and handling queued events there would let a
// later notification run before the reading that caused this move is finished.
void PatchGridScene::moveMarker(PatchControlItem* item)
{
    PixmapItem* marker = currentMarker();
    if (!marker)
        return;
    // A row marker starts at the scene's left edge and a column marker at its top, so that both
    // stick out over the margin. Row 3 at a patch height of 100 gives y = 2 * 100 + 90 = 290.
    QPointF target = item->scenePos();
    if (m_selectionMode == RowSelection || m_selectionMode == DoubleRowSelection)
        target.setX(0);
    else if (m_selectionMode == ColumnSelection)
        target.setY(0);
    // A hidden marker is placed directly, since it would otherwise glide in from wherever it stood
    // last.
    if (!marker->isVisible() || gGlideMilliseconds <= 0) {
        marker->show();
        marker->setPos(target);
        return;
    }
    // As a child of the marker the animation goes with it when the scene is cleared in mid-glide.
    auto* glide = new QPropertyAnimation(marker, "pos", marker);
    glide->setEasingCurve(QEasingCurve::Linear);
    glide->setStartValue(marker->scenePos());
    glide->setEndValue(target);
    glide->setDuration(gGlideMilliseconds);
    glide->start(QAbstractAnimation::DeleteWhenStopped);
}

void PatchGridScene::setSelectionMode(SelectionMode mode)
{
    if (mode == m_selectionMode)
        return;
    // Set first, because currentMarker and the select calls below go by the new mode. Row and
    // column modes take up the stored place, patch mode begins at column 1 of the present row, and
    // no signal is sent.
    m_selectionMode = mode;
    for (PixmapItem* marker : {m_rowMarker, m_doubleRowMarker, m_patchMarker, m_columnMarker}) {
        if (marker)
            marker->setVisible(marker == currentMarker());
    }
    switch (mode) {
    case RowSelection:
    case DoubleRowSelection:
        selectRow(m_currentRow);
        break;
    case ColumnSelection:
        selectColumn(m_currentColumn);
        break;
    case PatchSelection:
        selectPatch(m_currentRow, 1);
        break;
    }
}

void PatchGridScene::selectNext()
{
    switch (m_selectionMode) {
    case RowSelection:
        if (m_rows > 0) {
            m_currentRow = m_currentRow < m_rows ? m_currentRow + 1 : 1;
            selectRow(m_currentRow);
        }
        break;
    case DoubleRowSelection:
        if (m_rows > 0) {
            // With 7 rows the pairs begin at 1, 3, 5 and 7; the next would be 9, so it starts
            // again at 1.
            int next = m_currentRow + 2;
            if (next > m_rows)
                next = 1;
            m_currentRow = next;
            selectRow(m_currentRow);
        }
        break;
    case ColumnSelection:
        if (m_columns > 0) {
            m_currentColumn = m_currentColumn < m_columns ? m_currentColumn + 1 : 1;
            selectColumn(m_currentColumn);
        }
        break;
    case PatchSelection:
        if (m_rows > 0 && m_columns > 0) {
            stepPatch(m_rows * m_columns);
            return;
        }
        break;
    }
    emit sgColorSelected(m_currentRow, m_currentColumn);
}

// One patch further, row by row; a place without a patch (a short last row) is stepped over, each
// step announced, within the budget of one round over the page.
void PatchGridScene::stepPatch(int budget)
{
    if (m_currentRow < m_rows || m_currentColumn < m_columns) {
        if (m_currentColumn < m_columns) {
            ++m_currentColumn;
        } else {
            m_currentColumn = 1;
            ++m_currentRow;
        }
    } else {
        m_currentRow = m_currentColumn = 1;
    }
    // The signal follows the recursion, so a listener hears once per step but each time with the
    // final place. With 2 rows of 3 columns and no patch at row 2, column 3, a step from row 2,
    // column 2 ends at row 1, column 1 and is told twice.
    if (!selectPatch(m_currentRow, m_currentColumn) && budget > 1)
        stepPatch(budget - 1);
    emit sgColorSelected(m_currentRow, m_currentColumn);
}

void PatchGridScene::selectFirst()
{
    switch (m_selectionMode) {
    case RowSelection:
    case DoubleRowSelection:
        selectRow(1);
        break;
    case ColumnSelection:
        selectColumn(1);
        break;
    case PatchSelection:
        selectPatch(1, 1);
        break;
    }
    emit sgColorSelected(m_currentRow, m_currentColumn);
}

void PatchGridScene::ensureSelection()
{
    const bool none = m_selectionMode == ColumnSelection  ? m_currentColumn < 0
                      : m_selectionMode == PatchSelection ? m_currentRow < 0 && m_currentColumn < 0
                                                          : m_currentRow < 0;
    if (none)
        selectFirst();
}

bool PatchGridScene::hasSelection() const
{
    switch (m_selectionMode) {
    case ColumnSelection:
        return m_currentColumn > 0;
    case PatchSelection:
        return m_currentRow > 0 && m_currentColumn > 0;
    default:
        return m_currentRow > 0;
    }
}

void PatchGridScene::clearSelection()
{
    // Below zero, so that restoreSelection leaves the markers of a redrawn page hidden.
    m_currentRow = m_currentColumn = -1;
    if (PixmapItem* marker = currentMarker())
        marker->hide();
}

void PatchGridScene::selectItem(PatchControlItem* item)
{
    m_currentColumn = item->column() + 1;
    m_currentRow = item->row() + 1;
    moveMarker(item);
    emit sgColorSelected(m_currentRow, m_currentColumn);
}

void PatchGridScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_clickSelection) {
        // itemAt answers the topmost visible item, so a click that hits a marker or no item at all
        // fails the cast and changes nothing.
        if (auto* item = dynamic_cast<PatchControlItem*>(itemAt(event->scenePos(), QTransform())))
            selectItem(item);
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

// Where the product does not open the patch viewer, a double click on the grid does nothing at all.
void PatchGridScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (!Customization::instance()->handlesPatchDoubleClick() || !m_doubleClickSelection)
        return;
    setSelectionMode(PatchSelection);
    if (auto* item = dynamic_cast<PatchControlItem*>(itemAt(event->scenePos(), QTransform())))
        selectItem(item);
    QGraphicsScene::mouseDoubleClickEvent(event);
}
