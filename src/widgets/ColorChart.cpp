/*
 * Emits the patch of a pressed ColorSample, then leaves the press to the scene's normal handling.
 */
#include "widgets/ColorChart.h"

#include "widgets/ColorSample.h"

#include <QGraphicsSceneMouseEvent>

ColorChart::ColorChart(QObject* parent) : QGraphicsScene(parent) {}

void ColorChart::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (auto* sample = dynamic_cast<ColorSample*>(itemAt(event->scenePos(), QTransform()))) {
        // Receivers get a non-const reference, so they are given a copy.
        KcCT::Patch copy(sample->patch());
        emit sgShowPatch(copy);
    }
    QGraphicsScene::mousePressEvent(event);
}
