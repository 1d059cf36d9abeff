#include "shell/SingleInstanceGuard.h"

#include "os/KnownFolders.h"
#include "services/Customization.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <fcntl.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray kActivate = QByteArrayLiteral("activate\n");
const int kConnectTimeout = 2000;
// A launch says its word at once; a client silent this long is not one.
const int kSilentClientMs = 3000;
const int kMaxClients = 16;

void drop(QLocalSocket* socket)
{
    socket->abort();
    socket->deleteLater();
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& key, QObject* parent)
    : QObject(parent), m_key(key), m_folder(os::KnownFolders::runtimePath())
{
    if (m_folder.isEmpty()) {
        // Running unguarded is better than refusing to start.
        qWarning("No private folder for the single-instance lock; running without the guard");
        m_primary = true;
        m_guarding = false;
        return;
    }
    // A local socket's address holds a path of at most 107 bytes; a folder deeper than that (under a long
    // TMPDIR or home) is reached through this process's own handle of it, whose name is short.
    if (QFile::encodeName(m_folder + QLatin1Char('/') + socketName()).size() >=
        int(sizeof(sockaddr_un::sun_path)))
        m_folderHandle = ::open(QFile::encodeName(m_folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    m_primary = becomePrimary();
    if (!m_primary)
        askPrimaryToActivate();
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // The server removes its socket through the folder's handle, so it goes first.
    delete m_server;
    if (m_folderHandle >= 0)
        ::close(m_folderHandle);
}

QString SingleInstanceGuard::defaultKey()
{
    const QByteArray path = QCoreApplication::applicationFilePath().toUtf8();
    const QString product =
        Customization::chosenProduct() == Customization::Product::Base ? QStringLiteral("base-") : QString();
    return QStringLiteral("tintorra-") + product +
           QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16));
}

// The lock decides who is first; the socket only carries the activation request. A lock left by a process
// that died is taken over; a live holder keeps its lock however long it runs.
bool SingleInstanceGuard::becomePrimary()
{
    const QString lockPath = m_folder + QLatin1Char('/') + m_key + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(lockPath);
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError)
            return false;
        // A lock that cannot be written says nothing about another instance; running unguarded is better
        // than refusing to start.
        qWarning("Single-instance lock %s cannot be used; running without the guard", qPrintable(lockPath));
        m_guarding = false;
        return true;
    }
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::onNewConnection);
    if (!m_server->listen(socketPath()))
        qWarning("Single-instance socket %s: %s", qPrintable(socketPath()),
                 qPrintable(m_server->errorString()));
    return true;
}

void SingleInstanceGuard::askPrimaryToActivate()
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(kConnectTimeout))
        return;
    socket.write(kActivate);
    socket.waitForBytesWritten(kConnectTimeout);
    socket.disconnectFromServer();
}

void SingleInstanceGuard::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        admit(socket);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Only the one fixed request is understood; anything longer or different is dropped unread.
            if (socket->bytesAvailable() > kActivate.size()) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kActivate)
                emit sgActivationRequested();
            socket->disconnectFromServer();
        });
    }
}

void SingleInstanceGuard::admit(QLocalSocket* socket)
{
    if (m_clients.size() >= kMaxClients)
        drop(m_clients.takeFirst());
    m_clients.append(socket);
    connect(socket, &QObject::destroyed, this, [this, socket] { m_clients.removeOne(socket); });
    QTimer::singleShot(kSilentClientMs, socket, [socket] { drop(socket); });
}

QString SingleInstanceGuard::socketName() const
{
    return m_key + QStringLiteral(".socket");
}

QString SingleInstanceGuard::socketPath() const
{
    const QString folder =
        m_folderHandle >= 0 ? QStringLiteral("/proc/self/fd/%1").arg(m_folderHandle) : m_folder;
    return folder + QLatin1Char('/') + socketName();
}
