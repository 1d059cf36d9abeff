#pragma once

#include "printer/measurepages/PatchGridScene.h"

class IOIndicatorItem;
class QGraphicsRectItem;

// The patch grid of the chart table's pages: the page as usual, plus a white veil and three
// callouts that point at the corner patches the user puts the arm's cross hairs on, one at a time.
class TablixPatchGridScene : public PatchGridScene
{
    Q_OBJECT

public:
    TablixPatchGridScene();

    void drawPage(MeasurementModel* model, int page) override;
    void showTopLeftHelper();
    void showBottomLeftHelper();
    void showBottomRightHelper();
    void hideHelpers();

    QGraphicsRectItem* veil() const { return m_veil; }
    IOIndicatorItem* topLeftHelper() const { return m_topLeft; }
    IOIndicatorItem* bottomLeftHelper() const { return m_bottomLeft; }
    IOIndicatorItem* bottomRightHelper() const { return m_bottomRight; }

private:
    bool helpersDrawn() const;
    void showHelper(IOIndicatorItem* shown, int row, int column, int kind);
    void positionHelper(int row, int column, int kind);

    QGraphicsRectItem* m_veil = nullptr;
    IOIndicatorItem* m_topLeft = nullptr;
    IOIndicatorItem* m_bottomLeft = nullptr;
    IOIndicatorItem* m_bottomRight = nullptr;
};
