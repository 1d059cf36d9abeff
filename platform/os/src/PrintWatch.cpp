/*
 * Reports finished print output to one process-wide listener, guarded by a mutex; without a
 * listener the report is dropped.
 */
#include "os/PrintWatch.h"

#include <QFileInfo>
#include <QMutex>

namespace os {

namespace {

QMutex listenerLock;

PrintWatch::Listener& installedListener()
{
    static PrintWatch::Listener listener;
    return listener;
}

} // namespace

void PrintWatch::setListener(Listener listener)
{
    QMutexLocker locker(&listenerLock);
    installedListener() = std::move(listener);
}

void PrintWatch::tell(const Output& output)
{
    Listener listener;
    {
        // The listener is copied under the lock and called after it is released, so it may replace
        // itself without a deadlock.
        QMutexLocker locker(&listenerLock);
        listener = installedListener();
    }
    if (listener)
        listener(output);
}

void PrintWatch::tellSavedPages(const QStringList& pageFiles)
{
    if (pageFiles.isEmpty())
        return;
    Output output;
    output.title = QFileInfo(pageFiles.first()).completeBaseName();
    output.pages = pageFiles.size();
    output.pageFiles = pageFiles;
    tell(output);
}

} // namespace os
