/*
 * Draws the grid of lettered grey patches and keeps one mark per column on the chosen letter.
 * drawChart paints background and patches into the scene rectangle, then finishState adds a
 * message or the marks, depending on the state. Clicks, selectLetter and the restoring of marks
 * after a redraw all meet in moveSelector. The chosen letters are kept apart from the graphics
 * items, so they outlast a clear of the scene, until a message is shown.
 */
#include "printer/obc/OBCTestChartScene.h"

#include "colour/ColorValue.h"
#include "printer/measurepages/PixmapItem.h"
#include "printer/obc/PatchWithLabel.h"

#include <QFont>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QPropertyAnimation>

OBCTestChartScene::OBCTestChartScene(QObject* parent) : QGraphicsScene(parent)
{
    // The click signal's column travels under its own name through queued connections and spies.
    qRegisterMetaType<OBCColumnIndex>("OBCColumnIndex");
}

// Grey stands in for a missing patch or one without a target colour, so an empty list still draws
// the full grid.
QColor OBCTestChartScene::patchColor(const KcCT::PatchList_t& grayPatches, int index)
{
    if (index >= grayPatches.size())
        return Qt::gray;
    KcCT::ColorValue* target = nullptr;
    if (!grayPatches[index].firstTargetColor(target) || !target)
        return Qt::gray;
    return target->displayRGB(-1);
}

void OBCTestChartScene::drawBackground(int width, int height)
{
    addRect(0, 0, width, height, QPen(), QBrush(Qt::white, Qt::SolidPattern));
}

void OBCTestChartScene::drawPatches(const KcCT::PatchList_t& grayPatches, int left, int columnWidth,
                                    int rowHeight, bool labels)
{
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // The list runs column by column: column 2, row 3 reads patch 2 * kRows + 3 and is
            // labelled "D".
            auto* patch =
                new PatchWithLabel(columnWidth, rowHeight, patchColor(grayPatches, kRows * column + row),
                                   QString(QChar('A' + row)), column);
            patch->setPos(left + column * (columnWidth + 3), 30 + row * rowHeight);
            if (!labels)
                patch->hideLabel();
            addItem(patch);
        }
    }
}

void OBCTestChartScene::finishState(int state, int width, int height, int columnWidth, int rowHeight)
{
    // Clearing the scene deleted the marks with every other item.
    selectors.fill(nullptr);
    if (state == -1)
        showNotGenerated(width, height);
    else if (state == 0)
        showGenerating(width, height);
    else if (state == 1)
        createSelectors(columnWidth, rowHeight);
}

void OBCTestChartScene::drawChart(const KcCT::PatchList_t& grayPatches, int state)
{
    const int width = int(sceneRect().width());
    const int height = int(sceneRect().height());
    drawBackground(width, height);
    const int h = (height - 60) / kRows;
    // With four columns, 25 is 8 at either side plus three gaps of 3. A width of 425 gives 100 per
    // column, starting at 8, 111, 214 and 317, and the last ends at 417.
    const int w = (width - 25) / kColumns;
    drawPatches(grayPatches, 8, w, h, true);
    finishState(state, width, height, w, h);
}

PixmapItem* OBCTestChartScene::createSelector(const QPixmap& pixmap)
{
    auto* shadow = new QGraphicsDropShadowEffect;
    shadow->setBlurRadius(5);
    shadow->setOffset(3);
    auto* item = new PixmapItem(pixmap);
    addItem(item);
    item->hide();
    item->setGraphicsEffect(shadow);
    return item;
}

// The mark is scaled to the size of a patch, so putting it at the patch's position covers that
// patch. A restored mark appears at once, without a slide, because it is still hidden when its
// letter is selected.
void OBCTestChartScene::createSelectors(int columnWidth, int rowHeight)
{
    const QPixmap pixmap = QPixmap(QStringLiteral(":/Nqg2style/OBC_Selector_2.png"))
                               .scaled(columnWidth, rowHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int column = 0; column < kColumns; ++column)
        selectors[std::size_t(column)] = createSelector(pixmap);
    for (int column = 0; column < kColumns; ++column) {
        if (!selectedLetters[std::size_t(column)].isEmpty())
            selectLetter(selectedLetters[std::size_t(column)], column);
    }
}

// Letters repeat in every column, so both letter and column must match. A letter without a patch,
// such as "-", clears the column's choice and hides its mark.
bool OBCTestChartScene::selectLetter(const QString& letter, OBCColumnIndex column)
{
    for (QGraphicsItem* item : items()) {
        auto* patch = dynamic_cast<PatchWithLabel*>(item);
        if (patch && patch->label() == letter && patch->column() == column) {
            moveSelector(patch, column);
            return true;
        }
    }
    moveSelector(nullptr, column);
    return false;
}

void OBCTestChartScene::moveSelector(PatchWithLabel* item, OBCColumnIndex column)
{
    if (column < 0 || column >= kColumns)
        return;
    // Noted before the mark is looked up, so a letter chosen while no marks exist is there for
    // createSelectors.
    selectedLetters[std::size_t(column)] = item ? item->label() : QString();
    PixmapItem* mark = selectors[std::size_t(column)];
    if (!mark)
        return;
    if (!item) {
        mark->hide();
        return;
    }
    if (mark->isVisible()) {
        // Child of the mark, so a redraw that deletes the mark ends the slide too; otherwise it
        // deletes itself when done.
        auto* slide = new QPropertyAnimation(mark, "pos", mark);
        slide->setStartValue(mark->scenePos());
        slide->setEndValue(item->scenePos());
        slide->setEasingCurve(QEasingCurve::Linear);
        slide->setDuration(500);
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        mark->show();
        mark->setPos(item->scenePos());
    }
}

void OBCTestChartScene::showNotGenerated(int width, int height)
{
    showMessage(width / 2 - 80, height / 2, width, height, tr("Test chart was not generated."));
    addPixmap(QPixmap(QStringLiteral(":/Nqg2style/OBC_No.png")))->setPos(width / 2 - 30, height / 2 - 60);
}

void OBCTestChartScene::showGenerating(int width, int height)
{
    showMessage(width / 2 - 110, height / 2, width, height, tr("Test chart generation in progress..."));
}

void OBCTestChartScene::showMessage(int x, int y, int width, int height, const QString& text)
{
    addRect(0, 0, width, height, QPen(), QBrush(QColor(255, 255, 255, 190), Qt::SolidPattern));
    QGraphicsSimpleTextItem* message = addSimpleText(text);
    QFont font = message->font();
    font.setWeight(QFont::Bold);
    font.setPixelSize(12);
    message->setFont(font);
    message->setPos(x, y);
    // Letters matched on an earlier chart must not come back by themselves when the next one is
    // drawn.
    selectedLetters.fill(QString());
}

void OBCTestChartScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Only the topmost item under the pointer counts; a click on anything but a patch changes
    // nothing.
    auto* patch = dynamic_cast<PatchWithLabel*>(itemAt(event->scenePos(), QTransform()));
    if (!patch)
        return;
    moveSelector(patch, patch->column());
    emit sgGrayPatchLetterClicked(patch->label(), patch->column());
}
