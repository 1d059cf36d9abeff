/*
 * Builds a crop mark on the thread this object lives in, whichever thread asks, and returns it
 * already placed in the scene.
 */
#include "scanner/crop/CropMarkCreator.h"

#include "scanner/crop/CropMarkItem.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QThread>

CropMarkCreator::CropMarkCreator(QObject* parent) : QObject(parent) {}

CropMarkCreator::~CropMarkCreator() = default;

CropMarkItem* CropMarkCreator::addCropMark(QGraphicsScene* scene, int z, const QPointF& position,
                                           const QCursor& cursor)
{
    // A blocking queued call to the object's own thread would never return, so this case calls
    // straight through.
    if (QThread::currentThread() == thread())
        return makeCropMark(scene, z, position, cursor);
    CropMarkItem* item = nullptr;
    QMetaObject::invokeMethod(
        this, [&]() { return makeCropMark(scene, z, position, cursor); }, Qt::BlockingQueuedConnection,
        &item);
    return item;
}

CropMarkItem* CropMarkCreator::makeCropMark(QGraphicsScene* scene, int z, const QPointF& position,
                                            const QCursor& cursor)
{
    // The scene rectangle must be set beforehand, as the mark's corner is worked out from its
    // size.
    const QRectF rect = scene->sceneRect();
    auto* item = new CropMarkItem(scene, CropMarkItem::cornerOf(position, rect.width(), rect.height()));
    item->setZValue(z);
    item->setPos(position);
    item->setCursor(cursor);
    scene->addItem(item);
    return item;
}
