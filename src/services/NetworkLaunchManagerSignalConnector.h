#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>

class QAuthenticator;

// Watches one probe across its redirects and reports its outcome once.
class NetworkLaunchManagerSignalConnector : public QObject
{
    Q_OBJECT
public:
    explicit NetworkLaunchManagerSignalConnector(QNetworkReply* reply);
    ~NetworkLaunchManagerSignalConnector() override;

    QNetworkReply* reply() const { return m_reply; }
    // Follows the reply to its successor; the old reply is released later.
    void replaceReply(QNetworkReply* reply);
    bool isFinished() const { return m_finished; }

signals:
    void sgReplyFinished(bool success);

public slots:
    void onReplyError(QNetworkReply::NetworkError code);
    void onReplyFinished();
    void onAuthenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

private:
    void watch(QNetworkReply* reply);
    void finish(bool success);

    bool m_finished = false;
    QPointer<QNetworkReply> m_reply;
};
