#pragma once

#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;

// Makes sure one instance of the program runs per user and installation. The first instance holds a lock
// file and listens on a local socket, both in the per-user runtime folder (or, without one, a private folder
// in the user's cache folder); a later instance finds the lock
// taken, asks the first one to come to the front and reports that it is not the primary. The request
// carries a fixed word and nothing else, so another process can at most raise the window. A client that
// says nothing within a few seconds is dropped, and so is the oldest one when too many are open at once,
// so other processes cannot hold the instance's connections open.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    // `key` names the lock and the socket; instances with the same key exclude each other.
    explicit SingleInstanceGuard(const QString& key, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    bool isPrimary() const { return m_primary; }
    // False when no lock could be made: this instance runs, but a second one would not be kept out.
    bool isGuarding() const { return m_guarding; }
    // The key of this installation and product: the program's own path, so that two launches of one
    // installation meet and different installations do not, and the product chosen at start, so that
    // the edition and the base product keep apart as their settings and workspaces do.
    static QString defaultKey();

signals:
    void sgActivationRequested();

private slots:
    void onNewConnection();

private:
    bool becomePrimary();
    void askPrimaryToActivate();
    QString socketName() const;
    QString socketPath() const;
    void admit(QLocalSocket* socket);

    QString m_key;
    QString m_folder;
    // The folder opened for a short socket path when its own is too long; -1 otherwise.
    int m_folderHandle = -1;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    QList<QLocalSocket*> m_clients;
    bool m_primary = false;
    bool m_guarding = true;
};
