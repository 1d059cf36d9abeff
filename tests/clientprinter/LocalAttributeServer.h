#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

// A printer's attribute page on 127.0.0.1 only: every GET is recorded and
// answered with the current status and body, or left unanswered while silent.
class LocalAttributeServer : public QObject
{
    Q_OBJECT
public:
    LocalAttributeServer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRequest(socket); });
        });
    }

    quint16 port() const { return server.serverPort(); }

    int status = 200;
    QByteArray body;
    bool silent = false;
    QList<QByteArray> paths;

    // An attribute page listing the CMYK names, then the RGB names.
    static QByteArray page(const QList<QByteArray>& cmyk, const QList<QByteArray>& rgb)
    {
        QByteArray text = "<attributes><undefined-source-cmyk-text-supported>";
        for (const QByteArray& name : cmyk)
            text += "<value type=\"nameWithoutLanguage\">" + name + "</value>";
        text += "</undefined-source-cmyk-text-supported><undefined-source-rgb-text-supported>";
        for (const QByteArray& name : rgb)
            text += "<value type=\"nameWithoutLanguage\">" + name + "</value>";
        return text + "</undefined-source-rgb-text-supported></attributes>";
    }

private:
    void onRequest(QTcpSocket* socket)
    {
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        paths << request.split(' ').value(1);
        request.clear();
        if (silent)
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(status) +
                      " Answer\r\nContent-Type: text/xml\r\n"
                      "Connection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server;
    QByteArray request;
};
