#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

// What the in-memory network answers for one address.
struct MemoryAnswer
{
    int status = 200;
    QByteArray body;
    QUrl redirectTo;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Never answers, as a server that accepts and then goes quiet.
    bool hang = false;
};

// A network that answers from a table in memory and records every address
// asked for; addresses without an entry are unknown hosts.
class MemoryNetwork : public QNetworkAccessManager
{
    Q_OBJECT

public:
    void answer(const QUrl& url, const MemoryAnswer& answer) { m_answers.insert(url, answer); }
    QList<QUrl> requested() const { return m_requested; }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override;

private:
    QHash<QUrl, MemoryAnswer> m_answers;
    QList<QUrl> m_requested;
};

class MemoryReply : public QNetworkReply
{
    Q_OBJECT

public:
    MemoryReply(const QNetworkRequest& request, const MemoryAnswer& answer, QObject* parent);

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    void deliver();

    MemoryAnswer m_answer;
    QByteArray m_unread;
    bool m_done = false;
};
