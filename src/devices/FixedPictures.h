#pragma once

#include <QPixmap>
#include <QString>

// The compiled-in pictures of the instrument panels and measuring views: drawings and badges that
// never change while the program runs. Each is decoded once and every panel that shows it shares
// the one copy; panels are built anew for every workflow, and QPixmapCache alone lets its limit
// evict them, so each new panel decoded a copy of its own that stayed for as long as the panel.
namespace FixedPictures {

// The picture of the resource, the same data on every call; null while there is none, asked again
// on the next call. GUI thread only, as every QPixmap.
QPixmap pixmap(const QString& resource);

} // namespace FixedPictures
