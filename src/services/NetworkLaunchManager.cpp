#include "services/NetworkLaunchManager.h"

#include "services/NetworkLaunchManagerSignalConnector.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// A probe says whether a page of the maker's site answers, so it keeps to that site: https only, the
// host it started on, and a few redirects; a hop anywhere else (plain http, another host, a local
// file) would let an answer tell the program's user about things off that site.
constexpr int kMaxRedirects = 5;

bool isOnSite(const QUrl& url, const QUrl& origin)
{
    return url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           url.host().compare(origin.host(), Qt::CaseInsensitive) == 0;
}

} // namespace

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
    const QUrl url = QUrl::fromUserInput(address);
    if (!isOnSite(url, url)) {
        auto* refused = new NetworkLaunchManagerSignalConnector(nullptr);
        QObject::connect(refused, SIGNAL(sgReplyFinished(bool)), receiver, slot);
        refused->refuseSoon();
        return;
    }
    QNetworkReply* reply = m_manager->get(QNetworkRequest(url));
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
    const QUrl target = redirectTarget(reply);
    if (target.isEmpty() || connector->countRedirect() > kMaxRedirects ||
        !isOnSite(target, connector->origin())) {
        return false;
    }
    connector->replaceReply(m_manager->get(QNetworkRequest(target)));
    return true;
}

QUrl NetworkLaunchManager::redirectTarget(const QNetworkReply* reply)
{
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    return target.isEmpty() ? target : reply->url().resolved(target);
}
