#include "os/SaveFailureNotice.h"

#include "os/NativeMessageBox.h"

#include <QDir>
#include <QMutex>
#include <QStringList>

namespace os {

namespace {

QMutex& toldLock()
{
    static QMutex lock;
    return lock;
}

QStringList& told()
{
    static QStringList paths;
    return paths;
}

// Marks `path` told and answers whether it was not told before, in one step, so that two threads
// failing on one file give one box.
bool markFirst(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    const QMutexLocker lock(&toldLock());
    for (const QString& folder : told()) {
        if (clean == folder || clean.startsWith(folder + QLatin1Char('/')))
            return false;
    }
    told().append(clean);
    return true;
}

} // namespace

void SaveFailureNotice::warnOnce(const QString& path, const QString& caption, const QString& text)
{
    if (markFirst(path))
        NativeMessageBox::warning(nullptr, caption, text);
}

void SaveFailureNotice::markTold(const QString& path)
{
    markFirst(path);
}

} // namespace os
