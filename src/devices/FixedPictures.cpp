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
    auto found = pictures.constFind(resource);
    if (found != pictures.constEnd())
        return found.value();
    const QPixmap picture(resource);
    // A picture not found is not kept: its bundle may be registered only later.
    if (picture.isNull())
        return picture;
    if (pictures.isEmpty())
        qAddPostRoutine(release);
    pictures.insert(resource, picture);
    return picture;
}

} // namespace FixedPictures
