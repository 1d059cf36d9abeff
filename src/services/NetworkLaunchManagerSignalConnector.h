#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QAuthenticator;

// Watches one probe across its redirects and reports its outcome once.
class NetworkLaunchManagerSignalConnector : public QObject
{
    Q_OBJECT
public:
    // A connector without a reply stands for a probe that is refused before it starts.
    explicit NetworkLaunchManagerSignalConnector(QNetworkReply* reply);
    ~NetworkLaunchManagerSignalConnector() override;

    QNetworkReply* reply() const { return m_reply; }
    // Follows the reply to its successor; the old reply is released later.
    void replaceReply(QNetworkReply* reply);
    bool isFinished() const { return m_finished; }
    // The address the probe started from.
    QUrl origin() const { return m_origin; }
    // Counts one more redirect and returns how many the probe has met.
    int countRedirect() { return ++m_redirects; }
    // Reports failure on the next turn of the event loop, once the caller has connected.
    void refuseSoon();

signals:
    void sgReplyFinished(bool success);

public slots:
    void onReplyError(QNetworkReply::NetworkError code);
    void onReplyFinished();
    void onAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

private:
    void watch(QNetworkReply* reply);
    void finish(bool success);
    // Follows the reply's redirect; true when the reply was one, failing the probe when it may not be
    // followed.
    bool handleRedirect();

    bool m_finished = false;
    QPointer<QNetworkReply> m_reply;
    QUrl m_origin;
    int m_redirects = 0;
};
