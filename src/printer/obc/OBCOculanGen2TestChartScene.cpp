/*
 * Draws the grey chart from the back to the front: background, a row letter at each side of every
 * row, the patches, then the state. All sizes come from the scene rectangle, so it must be set
 * before drawChart().
 */
#include "printer/obc/OBCOculanGen2TestChartScene.h"

#include "printer/measurepages/LabelWithoutPatch.h"

OBCOculanGen2TestChartScene::OBCOculanGen2TestChartScene(QObject* parent) : OBCTestChartScene(parent) {}

void OBCOculanGen2TestChartScene::drawChart(const KcCT::PatchList_t& grayPatches, int state)
{
    const int width = int(sceneRect().width());
    const int height = int(sceneRect().height());
    drawBackground(width, height);
    // The division drops the remainder, so the last row ends 30 or more above the lower edge.
    const int h = (height - 60) / kRows;
    const int w = (width - 129) / kColumns;
    for (int row = 0; row < kRows; ++row) {
        const int y = 30 + row * h;
        const QString letter(QChar('A' + row));
        auto* left = new LabelWithoutPatch(2 * w, h, letter, 0);
        left->setPos(8, y);
        addItem(left);
        auto* right = new LabelWithoutPatch(2 * w, h, letter, 3);
        right->setPos(width - 2 * w - 8, y);
        addItem(right);
    }
    drawPatches(grayPatches, 60, w, h, false);
    finishState(state, width, height, w, h);
}
