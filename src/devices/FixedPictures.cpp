#include "devices/FixedPictures.h"

#include <QCoreApplication>
#include <QHash>

namespace FixedPictures {

namespace {

// The pictures are few and small beside what a copy per panel came to; they stay until the
// application ends, so a panel built in the next workflow finds them decoded.
QHash<QString, QPixmap>& loaded()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

// Pixmaps must go while the application still stands, not with the program's statics after it.
void release()
{
    loaded().clear();
}

} // namespace

QPixmap pixmap(const QString& resource)
{
    QHash<QString, QPixmap>& pictures = loaded();
    if (pictures.isEmpty())
        qAddPostRoutine(release);
    auto found = pictures.constFind(resource);
    if (found == pictures.constEnd())
        found = pictures.insert(resource, QPixmap(resource));
    return found.value();
}

} // namespace FixedPictures
