/*
 * Lays a half-transparent white veil and three corner callouts over a page of chart patches and
 * shows one callout at a time. drawPage() makes them hidden for each page; the three show methods
 * go through showHelper(), which shows the veil, hides the other two callouts and moves the wanted
 * one to its patch. Before a page is drawn, or after the scene was emptied, showing and hiding do
 * nothing.
 */
#include "printer/measurepages/tablix/TablixPatchGridScene.h"

#include "devices/FixedPictures.h"
#include "printer/measurepages/IOIndicatorItem.h"
#include "printer/measurepages/MeasurePagesResources.h"
#include "printer/measurepages/PatchControlItem.h"

#include <QBrush>
#include <QGraphicsRectItem>

namespace {

// The helpers lie over the patches at the table scene's fixed pitch, whatever the patch size.
constexpr int kPitch = 100;
// Left and top edge of the veil in scene units: 10 columns by 5 rows give a veil of 1000 by 500
// that starts at (90, 90).
constexpr int kMargin = 90;

} // namespace

TablixPatchGridScene::TablixPatchGridScene() : PatchGridScene(nullptr)
{
    initMeasurePagesResources();
}

void TablixPatchGridScene::drawPage(MeasurementModel* model, int page)
{
    // The base class draws first, so that columns() and rows() are read for this page and the
    // items added below stack above earlier ones of the same z value.
    PatchGridScene::drawPage(model, page);
    m_veil = new QGraphicsRectItem(kMargin, kMargin, columns() * kPitch, rows() * kPitch);
    m_veil->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_veil->setOpacity(0.5);
    m_veil->hide();
    addItem(m_veil);
    const QString text =
        tr("Target the cross hairs on the Tablix arm\nto this patch and press the measure\nbutton "
           "of the Oculan device.\n");
    m_topLeft = new IOIndicatorItem(
        FixedPictures::pixmap(QStringLiteral(":/Nqg2style/Devices/Tablix-Positioning-helper-topleft-8x.png")),
        text, IOIndicatorItem::TopLeft);
    m_bottomLeft =
        new IOIndicatorItem(FixedPictures::pixmap(QStringLiteral(
                                ":/Nqg2style/Devices/Tablix-Positioning-helper-bottomleft-8x.png")),
                            text, IOIndicatorItem::BottomLeft);
    m_bottomRight =
        new IOIndicatorItem(FixedPictures::pixmap(QStringLiteral(
                                ":/Nqg2style/Devices/Tablix-Positioning-helper-bottomright-8x.png")),
                            text, IOIndicatorItem::BottomRight);
    // addItem() hands the callouts to the scene, which then owns and deletes them.
    for (IOIndicatorItem* helper : {m_topLeft, m_bottomLeft, m_bottomRight}) {
        helper->hide();
        addItem(helper);
    }
}

void TablixPatchGridScene::showTopLeftHelper()
{
    showHelper(m_topLeft, 1, 1, IOIndicatorItem::TopLeft);
}

void TablixPatchGridScene::showBottomLeftHelper()
{
    showHelper(m_bottomLeft, rows(), 1, IOIndicatorItem::BottomLeft);
}

void TablixPatchGridScene::showBottomRightHelper()
{
    showHelper(m_bottomRight, rows(), columns(), IOIndicatorItem::BottomRight);
}

// Emptying the scene deletes the helpers with the page; until the next page is drawn they are gone.
bool TablixPatchGridScene::helpersDrawn() const
{
    // The pointer is compared, not followed, because it can outlive its item. The veil stands for
    // the callouts too, as drawPage() adds all four together.
    return m_veil && items().contains(m_veil);
}

void TablixPatchGridScene::hideHelpers()
{
    if (!helpersDrawn())
        return;
    m_veil->hide();
    for (IOIndicatorItem* helper : {m_topLeft, m_bottomLeft, m_bottomRight})
        helper->hide();
}

// Row and column count from 1, so rows() and columns() name the last ones.
void TablixPatchGridScene::showHelper(IOIndicatorItem* shown, int row, int column, int kind)
{
    if (!helpersDrawn())
        return;
    m_veil->show();
    for (IOIndicatorItem* helper : {m_topLeft, m_bottomLeft, m_bottomRight})
        helper->setVisible(helper == shown);
    positionHelper(row, column, kind);
}

// The patch in the corner column, or the one before it when the last row is one patch short.
void TablixPatchGridScene::positionHelper(int row, int column, int kind)
{
    // The list starts with the topmost item, and the first patch that fits ends the search.
    for (QGraphicsItem* item : items(Qt::DescendingOrder)) {
        auto* patch = dynamic_cast<PatchControlItem*>(item);
        if (!patch || patch->row() + 1 != row)
            continue;
        const bool inColumn = patch->column() + 1 == column;
        if (!inColumn && patch->column() + 1 != column - 1)
            continue;
        const QPointF p = patch->scenePos();
        if (kind == IOIndicatorItem::TopLeft) {
            m_topLeft->setPos(p - QPointF(50, 120));
        } else if (kind == IOIndicatorItem::BottomLeft) {
            m_bottomLeft->setPos(p - QPointF(50, 310));
        } else {
            // The callout moves left by its own width, less a fixed part. For a patch at x 1000
            // and a width of 400 it goes to x 750, or to x 870 when the patch is one column before
            // the corner.
            const qreal width = m_bottomRight->boundingRect().width();
            m_bottomRight->setPos(p - QPointF(width - (inColumn ? 150 : 270), 310));
        }
        return;
    }
}
