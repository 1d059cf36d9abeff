#pragma once

#include <QGraphicsScene>

namespace KcCT {
class Patch;
}

// Scene of a patch chart; reports the patch of a sample that is pressed.
class ColorChart : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit ColorChart(QObject* parent = nullptr);

signals:
    void sgShowPatch(KcCT::Patch& patch);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
};
