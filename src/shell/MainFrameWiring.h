#pragma once

#include <QHash>
#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

// Every signal/slot connection between the main window, its step bar, workflow model, landing page,
// navigation bar and pages, in one table. Pages that this build does not contain are simply absent
// from the object map, and their rows are skipped; a row whose objects exist but does not connect
// is a fault, reported in the returned list. Pages are made when first needed: a row whose receiver
// is on a page not made yet is served by a DeferredReceiver, which has the page made when the signal
// first comes, and the rows of a page made later are connected as it is published.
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

    // How rows reach receivers on pages not made yet.
    struct Deferral
    {
        // Whether a page not made yet publishes objects of that name.
        std::function<bool(const QString& name)> publishedLater;
        // The objects of that name, their pages made first.
        std::function<QList<QObject*>(const QString& name)> made;
        // Owns the DeferredReceivers.
        QObject* owner = nullptr;
    };
    // Connects the rows in which one of `added` takes part (just published into `objects`; every
    // object when null), deferring those whose receiver is on a page not made yet.
    static QStringList connectAdded(const QMultiHash<QString, QObject*>& objects, const QSet<QObject*>* added,
                                    const Deferral& deferral);

private:
    // The connections of one sender and one receiver each.
    static QList<Row> fixedRows();
};
