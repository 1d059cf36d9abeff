#pragma once

#include <QObject>
#include <QStringList>

// Signal wiring in Qt's string-encoded form (SIGNAL(...) and SLOT(...)).
// A connection that fails is remembered, so that the main window can audit
// every failed wiring of a run in one place; callers may ignore the result.
bool checkedConnect(const QObject* sender, const char* signal, const QObject* receiver, const char* method,
                    Qt::ConnectionType type = Qt::AutoConnection);
bool checkedDisconnect(const QObject* sender, const char* signal, const QObject* receiver,
                       const char* method);

// Every failed checkedConnect of this process so far, oldest first, each as
// "SenderClass(objectName) signal -> ReceiverClass(objectName) method".
QStringList failedConnections();
int failedConnectionCount();
