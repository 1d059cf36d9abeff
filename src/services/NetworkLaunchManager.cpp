#include "services/NetworkLaunchManager.h"

#include "services/NetworkLaunchManagerSignalConnector.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

NetworkLaunchManager* NetworkLaunchManager::instance()
{
    static NetworkLaunchManager* manager = new NetworkLaunchManager();
    return manager;
}

NetworkLaunchManager::NetworkLaunchManager()
{
    createManager();
}

void NetworkLaunchManager::createManager()
{
    m_manager = std::make_unique<QNetworkAccessManager>();
    // Redirects are followed one by one here, so that each hop is seen.
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

void NetworkLaunchManager::get(const QString& address, QObject* receiver, const char* slot)
{
    QNetworkReply* reply = m_manager->get(QNetworkRequest(QUrl::fromUserInput(address)));
    auto* connector = new NetworkLaunchManagerSignalConnector(reply);
    QObject::connect(m_manager.get(), &QNetworkAccessManager::authenticationRequired, connector,
                     &NetworkLaunchManagerSignalConnector::onAuthenticationRequired);
    QObject::connect(connector, SIGNAL(sgReplyFinished(bool)), receiver, slot);
    // A probe that hangs must still end: its reply is aborted, which reports failure.
    QTimer::singleShot(m_timeoutMs, connector, [connector] {
        if (connector->reply()) {
            connector->reply()->abort();
        }
    });
}

void NetworkLaunchManager::reset()
{
    createManager();
}

bool NetworkLaunchManager::followRedirect(NetworkLaunchManagerSignalConnector* connector)
{
    QNetworkReply* reply = connector->reply();
    if (!reply) {
        return false;
    }
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isEmpty()) {
        return false;
    }
    connector->replaceReply(m_manager->get(QNetworkRequest(reply->url().resolved(target))));
    return true;
}
