#pragma once

#include "colour/Patch.h"

#include <QList>

#include <functional>

class ColorSample;
class QGraphicsScene;
class QGraphicsView;
class QObject;

// The square patch grid of the 10000 x 10000 chart scenes: n patches take floor(sqrt(n)) + 1 columns
// of cells 10000 / (floor(sqrt(n)) + 1) wide, so the grid never leaves the scene.
namespace SquarePatchGrid {

// Sets a scene and its view up for the grid: the 10000-unit square on a transparent scene, shown
// centred at the top on black, antialiased, without frame or scroll bars.
void prepareView(QGraphicsScene* scene, QGraphicsView* view);

// Fits the grid's square into the view, keeping its proportions.
void fitView(QGraphicsView* view);

// Side of one cell for n patches (integer division); 10000 for none.
int cellSize(int count);

// Clears the scene and places one sample per patch, carrying the patch's first target colour, in
// list order, row by row. A patch without a target takes no cell (the next one fills it) and is
// reported to `missing` with its index. Returns the samples in list order.
QList<ColorSample*> draw(QGraphicsScene* scene, const KcCT::PatchList_t& patches, QObject* view,
                         const std::function<void(int index)>& missing = {});

} // namespace SquarePatchGrid
