#include "services/NetworkLaunchManagerSignalConnector.h"

#include "services/NetworkLaunchManager.h"

#include <QAuthenticator>
#include <QTimer>

NetworkLaunchManagerSignalConnector::NetworkLaunchManagerSignalConnector(QNetworkReply* reply)
{
    if (reply) {
        m_origin = reply->url();
        watch(reply);
    }
}

void NetworkLaunchManagerSignalConnector::refuseSoon()
{
    QTimer::singleShot(0, this, [this] { finish(false); });
}

// Releasing the reply abandons whatever of the transfer is still running.
NetworkLaunchManagerSignalConnector::~NetworkLaunchManagerSignalConnector()
{
    if (m_reply) {
        m_reply->deleteLater();
    }
}

void NetworkLaunchManagerSignalConnector::watch(QNetworkReply* reply)
{
    m_reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &NetworkLaunchManagerSignalConnector::onReplyFinished);
    connect(reply, &QNetworkReply::finished, this, &NetworkLaunchManagerSignalConnector::onReplyFinished);
    connect(reply, &QNetworkReply::errorOccurred, this, &NetworkLaunchManagerSignalConnector::onReplyError);
    // A reply released under the probe (the manager was reset) ends the probe silently.
    connect(reply, &QObject::destroyed, this, [this] {
        if (!m_reply && !m_finished) {
            deleteLater();
        }
    });
}

void NetworkLaunchManagerSignalConnector::replaceReply(QNetworkReply* reply)
{
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->deleteLater();
    }
    watch(reply);
}

void NetworkLaunchManagerSignalConnector::finish(bool success)
{
    m_finished = true;
    emit sgReplyFinished(success);
    deleteLater();
}

void NetworkLaunchManagerSignalConnector::onReplyFinished()
{
    if (m_finished) {
        deleteLater();
        return;
    }
    if (handleRedirect()) {
        return;
    }
    // An error page is no answer, even when its first data arrives before the error.
    const int status = m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    const bool failed = !m_reply || m_reply->error() != QNetworkReply::NoError || status >= 400;
    finish(!failed);
}

void NetworkLaunchManagerSignalConnector::onReplyError(QNetworkReply::NetworkError code)
{
    if (m_finished) {
        return;
    }
    if (code != QNetworkReply::NoError) {
        finish(false);
        return;
    }
    if (handleRedirect()) {
        return;
    }
    finish(true);
}

bool NetworkLaunchManagerSignalConnector::handleRedirect()
{
    if (!m_reply || NetworkLaunchManager::redirectTarget(m_reply).isEmpty()) {
        return false;
    }
    if (!NetworkLaunchManager::instance()->followRedirect(this)) {
        finish(false);
    }
    return true;
}

// No credentials are ever given: a page that asks for them counts as unreachable.
void NetworkLaunchManagerSignalConnector::onAuthenticationRequired(QNetworkReply* reply, QAuthenticator*)
{
    if (reply == m_reply) {
        reply->close();
    }
}
