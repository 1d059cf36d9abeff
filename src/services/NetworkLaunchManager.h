#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;
class NetworkLaunchManagerSignalConnector;

// Probes whether an address answers: a GET that follows redirects and reports
// success or failure once, to a receiver of the caller's choice. Only https
// addresses are probed, and a probe follows at most five redirects, each to
// https on the host it started on; any other address or hop is a failure.
class NetworkLaunchManager
{
public:
    static NetworkLaunchManager* instance();

    // Connects the probe's sgReplyFinished(bool) to the receiver's slot (a SLOT() text).
    void get(const QString& address, QObject* receiver, const char* slot);
    // Abandons every probe in progress.
    void reset();
    // Starts the redirect target of the connector's reply; false when there is none or it may not be
    // followed.
    bool followRedirect(NetworkLaunchManagerSignalConnector* connector);
    // The reply's redirect target resolved against its address; empty when it is no redirect.
    static QUrl redirectTarget(const QNetworkReply* reply);
    // How long a probe may take in all before it counts as failed.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

private:
    NetworkLaunchManager();
    void createManager();

    std::unique_ptr<QNetworkAccessManager> m_manager;
    int m_timeoutMs = 15000;
};
