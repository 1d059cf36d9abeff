/*
 * Draws one square item per row of a table model and places it either at its patch's chart
 * position or in a plain grid. drawPatches picks the way of placing; for chart positions it first
 * has computePageRects measure the pages, and it falls back to a grid when a location is unusable.
 * In print QA, positionsFor can replace the rows' patches by those of a reference chart. Once the
 * items are in the scene, mouse moves over them become hover and exit signals, and a change of
 * annotations recolours them without a new layout.
 */
#include "analysis/DataComparePatchGrid.h"

#include "analysis/AnalysisLog.h"
#include "analysis/AnnotationData.h"
#include "analysis/MeasurementDetailModel.h"
#include "analysis/PatchCompareItem.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "workflow/WorkflowModel.h"

#include <QGraphicsSceneMouseEvent>

#include <cmath>

using namespace KcCT;

namespace {

// A grid of rows (or columns) of `perLine` items; positions and the side of the square it fills.
struct Grid
{
    // True fills a line from left to right and then goes down; false fills a line from top to
    // bottom and then goes right.
    bool rows = true;
    int perLine = 1;
    int placed = 0;

    QPointF next()
    {
        const int line = placed / perLine;
        const int along = placed % perLine;
        ++placed;
        return rows ? QPointF(along * 25, line * 25) : QPointF(line * 25, along * 25);
    }
    double side() const
    {
        // The count of lines is rounded up, so 7 items at 3 per line need 3 lines and a side of
        // 75. Taking the larger of the two counts makes the square cover the grid in both
        // directions, even when a single line is only partly filled.
        const int lines = (placed + perLine - 1) / perLine;
        return 25.0 * qMax(lines, perLine);
    }
};

// The root is cut to a whole number: 10 gives 3, and 0 gives 0, which callers must raise to at
// least 1 before using it as a line length.
int sqrtOf(int n)
{
    return int(std::sqrt(float(n)));
}

} // namespace

DataComparePatchGrid::DataComparePatchGrid(QObject* parent) : PatchGridScene(parent) {}

// Works in two passes: the first collects each page's size in cells, the second turns the sizes
// into pixels and sets the pages side by side. On a bad location it stops and returns false with
// pageRects half done, so the caller must not use them. An empty patch list returns true with no
// rectangles.
bool DataComparePatchGrid::computePageRects(const QList<Patch*>& patches, QVector<QRect>& pageRects,
                                            bool singlePage)
{
    pageRects.clear();
    for (const Patch* patch : patches) {
        const PatchLocation& where = patch->location();
        // Pages count from 1, rows and columns from 0. With singlePage, all patches go to page 1
        // whatever page they name.
        const int page = singlePage ? 1 : where.page();
        QString problem;
        if (page < 1)
            problem = QStringLiteral("PatchGridScene::computePageRects(): bad page location %1.").arg(page);
        else if (where.row() < 0)
            problem =
                QStringLiteral("PatchGridScene::computePageRects(): bad row location %1.").arg(where.row());
        else if (where.column() < 0)
            problem = QStringLiteral("PatchGridScene::computePageRects(): bad column location %1.")
                          .arg(where.column());
        if (!problem.isEmpty()) {
            analysisLog()->error(TINTORRA_LOG_LOCATION, problem);
            return false;
        }
        // Patches may come in any page order. If the first one is on page 3, three rectangles are
        // added, and a page that gets no patch keeps size 0.
        while (pageRects.size() < page)
            pageRects.append(QRect(0, 0, 0, 0));
        QRect& rect = pageRects[page - 1];
        // Row and column are indexes, so a patch in row 4 needs a height of 5 cells.
        rect.setHeight(qMax(rect.height(), where.row() + 1));
        rect.setWidth(qMax(rect.width(), where.column() + 1));
    }
    int x = 0;
    for (QRect& rect : pageRects) {
        const int width = rect.width() * kPatchSize;
        const int height = rect.height() * kPatchSize;
        // A first page of 4 columns is 100 wide, so with the gap of 50 the second page starts at x
        // 150.
        rect = QRect(x, 0, width, height);
        x += width + 50;
    }
    return true;
}

void DataComparePatchGrid::drawPatches(const QList<Patch*>& patches, QAbstractItemModel* model,
                                       DataAnalysisModel* dataAnalysisModel, int columns, int layout,
                                       int value, QRectF& bounds)
{
    const int n = model ? model->rowCount() : 0;
    if (n <= 0) {
        bounds.setSize(QSizeF(0, 0));
        return;
    }
    clear();
    QVector<QRect> pageRects;
    bool chart = false;
    Grid grid;
    // This test must come before the next one, which also accepts the one-page layout. Ten patches
    // give 4 items per row here.
    if (layout == kChartOnePage && WorkflowModel::workflowType() != eWorkflowType::PrinterQA) {
        // Outside print QA the rows have no wedge to be laid out as: a near-square grid of rows.
        grid.perLine = sqrtOf(patches.size()) + 1;
    } else if (layout == kChartPages || layout == kChartOnePage) {
        // An empty result counts as a failure too, because the code below reads the first and last
        // rectangle. The fallback is a grid of columns with at least one item in each.
        chart = computePageRects(patches, pageRects, layout == kChartOnePage) && !pageRects.isEmpty();
        if (!chart) {
            grid.rows = false;
            grid.perLine = qMax(1, sqrtOf(patches.size()));
        }
    } else if (layout == kRows) {
        // The given value is the number of items per line; zero or a negative number is raised to
        // 1 to keep the grid's divisions valid.
        grid.perLine = qMax(1, value);
    } else {
        grid.rows = false;
        grid.perLine = qMax(1, value);
    }
    const QList<Patch*> positions = positionsFor(patches, layout, n);
    for (int m = 0; m < n; ++m) {
        auto* item = new PatchCompareItem(kPatchSize, kPatchSize);
        for (int k = 0; k < columns; ++k) {
            const QModelIndex index = model->index(m, k);
            if (!index.isValid()) {
                analysisLog()->error(
                    TINTORRA_LOG_LOCATION,
                    QStringLiteral("PatchGridScene::drawPatches(): index(row=%1, col=%2) is invalid.")
                        .arg(m)
                        .arg(k));
                // The item has not joined the scene yet, so nothing else would free it.
                delete item;
                return;
            }
            // If several columns of the row carry an annotation, the last one sets the colour.
            auto* mark = index.data(Qt::UserRole + 1).value<AnnotationData*>();
            if (mark && mark->isAnnotated())
                item->setAnnotationColor(mark->color());
            item->setSource(model, dataAnalysisModel, m);
        }
        if (chart && m < positions.size()) {
            const PatchLocation& where = positions.at(m)->location();
            // The one-page layout has just one rectangle, so the page number in the location must
            // not be used as an index there.
            const QRect& page = pageRects.at(layout == kChartOnePage ? 0 : where.page() - 1);
            item->setPos(where.column() * kPatchSize + page.left(), where.row() * kPatchSize);
        } else {
            item->setPos(grid.next());
        }
        addItem(item);
    }
    if (chart) {
        int height = 0;
        for (const QRect& rect : pageRects)
            height = qMax(height, rect.height());
        // The last rectangle lies furthest to the right, and its page holds at least one patch,
        // since pages are added only up to a page in use.
        bounds.setSize(QSizeF(pageRects.last().right(), height));
    } else {
        bounds.setSize(QSizeF(grid.side(), grid.side()));
    }
}

// A reference chart with fewer patches than rows gives no place to the rest; the rows keep their own.
QList<Patch*> DataComparePatchGrid::positionsFor(const QList<Patch*>& patches, int layout, int rows) const
{
    // The source is tested before the call because an empty std::function throws when called.
    if (layout != kChartOnePage || WorkflowModel::workflowType() != eWorkflowType::PrinterQA ||
        !m_qaPositions)
        return patches;
    const QList<Patch*> reference = m_qaPositions();
    // With 30 rows, a reference of 30 or more patches is used and one of 28 is not.
    return reference.size() >= rows ? reference : patches;
}

void DataComparePatchGrid::onModelAnnotationsChanged()
{
    for (QGraphicsItem* graphic : items()) {
        auto* item = dynamic_cast<PatchCompareItem*>(graphic);
        if (!item || !item->model())
            continue;
        auto* mark = item->model()->index(item->row(), 0).data(Qt::UserRole + 1).value<AnnotationData*>();
        // The old colour is cleared first, so that a mark taken away in the model also vanishes
        // from the grid.
        item->clearAnnotation();
        if (mark && mark->isAnnotated())
            item->setAnnotationColor(mark->color());
    }
    update(sceneRect());
}

bool DataComparePatchGrid::event(QEvent* event)
{
    if (event->type() == QEvent::GraphicsSceneMouseMove)
        handleMouseMove(static_cast<QGraphicsSceneMouseEvent*>(event));
    // The move still goes on to the base class, so the scene's usual mouse handling stays in
    // force.
    return PatchGridScene::event(event);
}

void DataComparePatchGrid::handleMouseMove(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem* item = itemAt(event->scenePos(), QTransform());
    if (!item) {
        emit sgPatchMouseExit();
        return;
    }
    // The item carries its model and row under the data keys 2 and 3. An item without a
    // MeasurementDetailModel there sends neither signal.
    auto* model = item->data(2).value<MeasurementDetailModel*>();
    if (model)
        emit sgPatchMouseHover(model, item->data(3).toInt());
}
