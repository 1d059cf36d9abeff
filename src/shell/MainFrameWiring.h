#pragma once

#include <QHash>
#include <QMultiHash>
#include <QString>
#include <QStringList>

class QObject;

// Every signal/slot connection between the main window, its step bar, workflow model, landing page,
// navigation bar and pages, in one table. Pages that this build does not contain are simply absent
// from the object map, and their rows are skipped; a row whose objects exist but does not connect
// is a fault, reported in the returned list.
class MainFrameWiring
{
public:
    struct Row
    {
        const char* sender;
        const char* signal;
        const char* receiver;
        const char* method;
    };

    static const QList<Row>& rows();
    // Objects of the rows that exist only once the subsystem of their page is in the build.
    static const QStringList& pageObjectNames();
    // Connects every row whose two objects are in `objects`; the failed rows, described.
    static QStringList connectAll(const QMultiHash<QString, QObject*>& objects);

private:
    // The connections of one sender and one receiver each.
    static QList<Row> fixedRows();
};
