/*
 * Gives picture and parent to the graphics base, none to QObject.
 */
#include "printer/measurepages/PixmapItem.h"

PixmapItem::PixmapItem(const QPixmap& pixmap, QGraphicsItem* parent) : QGraphicsPixmapItem(pixmap, parent) {}
