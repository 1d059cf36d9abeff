#pragma once

#include <QCursor>
#include <QObject>
#include <QPointF>

class CropMarkItem;
class QGraphicsScene;

// Makes the crop marks of a scene. Graphics items may only be made on the GUI
// thread, so a request from another thread is carried out there through a
// blocking queued call that hands the new item back. The GUI thread must never
// wait for a worker that asks for a mark, or both wait for ever.
class CropMarkCreator : public QObject
{
    Q_OBJECT

public:
    explicit CropMarkCreator(QObject* parent);
    ~CropMarkCreator() override;

    // A new mark at the position, added to the scene with the z value and
    // cursor; its corner follows from where the position lies in the scene.
    CropMarkItem* addCropMark(QGraphicsScene* scene, int z, const QPointF& position, const QCursor& cursor);

private:
    CropMarkItem* makeCropMark(QGraphicsScene* scene, int z, const QPointF& position, const QCursor& cursor);
};
