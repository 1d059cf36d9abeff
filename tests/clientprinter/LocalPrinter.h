#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A printer's raw port on 127.0.0.1 only: it keeps the bytes of each
// connection and, once a whole job (ending in the PJL exit sequence) has
// arrived, writes the planned reply pieces and closes, or stays silent.
class LocalPrinter : public QObject
{
    Q_OBJECT
public:
    LocalPrinter()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, &LocalPrinter::onNewConnection);
    }

    quint16 port() const { return server.serverPort(); }

    // Pieces written one by one after the job; none keeps the printer silent.
    QList<QByteArray> replyPieces;
    bool closeAfterReply = true;
    QList<QByteArray> jobs;

    // Whether the job of that connection has arrived whole.
    bool hasWholeJob(int index) const
    {
        return index < jobs.size() && jobs.at(index).endsWith("\x1b%-12345X");
    }

private:
    void onNewConnection()
    {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            const int index = jobs.size();
            jobs.append(QByteArray());
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, index] {
                // A connection from before the jobs were cleared is left alone.
                if (index >= jobs.size())
                    return;
                jobs[index] += socket->readAll();
                if (jobs[index].endsWith("\x1b%-12345X"))
                    reply(socket);
            });
        }
    }

    void reply(QTcpSocket* socket)
    {
        if (replyPieces.isEmpty())
            return;
        for (const QByteArray& piece : replyPieces) {
            socket->write(piece);
            socket->flush();
            socket->waitForBytesWritten(100);
        }
        if (closeAfterReply)
            socket->disconnectFromHost();
    }

    QTcpServer server;
};
