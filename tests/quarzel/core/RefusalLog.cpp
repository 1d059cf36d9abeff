/*
 * Replaces Qt's message handler with one that stores quarzel warnings under a mutex and hands
 * other messages to the handler it displaced. List and handler are global, so one object lives at
 * a time.
 */
#include "RefusalLog.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

#include <cstring>

namespace {

QMutex mutex;
QStringList collected;
QtMessageHandler previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The null test must precede strcmp.
    if (context.category && std::strcmp(context.category, "quarzel") == 0 && type == QtWarningMsg) {
        QMutexLocker lock(&mutex);
        collected << text;
        return;
    }
    if (previous) {
        previous(type, context, text);
    }
}

} // namespace

RefusalLog::RefusalLog()
{
    QMutexLocker lock(&mutex);
    collected.clear();
    previous = qInstallMessageHandler(collect);
}

RefusalLog::~RefusalLog()
{
    qInstallMessageHandler(previous);
}

QStringList RefusalLog::lines() const
{
    QMutexLocker lock(&mutex);
    return collected;
}
