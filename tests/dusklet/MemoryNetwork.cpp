/*
 * Answers network requests from a table instead of a socket. createRequest() records the address,
 * looks up its answer and returns a reply that finishes later from the event loop, unless the
 * answer says to hang. deliver() and abort() both end a reply; whichever comes first sets m_done,
 * and the other then does nothing.
 */
#include "MemoryNetwork.h"

#include <QTimer>

QNetworkReply* MemoryNetwork::createRequest(Operation op, const QNetworkRequest& request, QIODevice* data)
{
    m_requested.append(request.url());
    MemoryAnswer answer;
    const auto found = m_answers.constFind(request.url());
    if (found == m_answers.constEnd()) {
        answer.error = QNetworkReply::HostNotFoundError;
    } else {
        answer = found.value();
    }
    return new MemoryReply(request, answer, this);
}

MemoryReply::MemoryReply(const QNetworkRequest& request, const MemoryAnswer& answer, QObject* parent)
    : QNetworkReply(parent), m_answer(answer)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::GetOperation);
    open(QIODevice::ReadOnly);
    if (!answer.hang) {
        // Waiting for the event loop gives the caller time to connect to the reply's signals.
        QTimer::singleShot(0, this, &MemoryReply::deliver);
    }
}

void MemoryReply::deliver()
{
    if (m_done) {
        return;
    }
    m_done = true;
    if (m_answer.error != QNetworkReply::NoError) {
        setError(m_answer.error, QStringLiteral("unreachable"));
        emit errorOccurred(m_answer.error);
    } else {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_answer.status);
        if (m_answer.redirectTo.isValid()) {
            setAttribute(QNetworkRequest::RedirectionTargetAttribute, m_answer.redirectTo);
        }
        m_unread = m_answer.body;
        emit readyRead();
    }
    setFinished(true);
    emit finished();
}

void MemoryReply::abort()
{
    if (m_done) {
        return;
    }
    m_done = true;
    setError(QNetworkReply::OperationCanceledError, QStringLiteral("aborted"));
    emit errorOccurred(QNetworkReply::OperationCanceledError);
    setFinished(true);
    emit finished();
}

qint64 MemoryReply::bytesAvailable() const
{
    // The base class adds bytes QIODevice has already buffered.
    return m_unread.size() + QNetworkReply::bytesAvailable();
}

qint64 MemoryReply::readData(char* data, qint64 maxSize)
{
    const qint64 count = qMin<qint64>(maxSize, m_unread.size());
    memcpy(data, m_unread.constData(), size_t(count));
    // Bytes handed out are dropped, so a 10-byte body read 4 at a time gives 4, 4, 2.
    m_unread.remove(0, int(count));
    return count;
}
