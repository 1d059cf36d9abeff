#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QNetworkAccessManager;
class NetworkLaunchManagerSignalConnector;

// Probes whether an address answers: a GET that follows redirects and reports
// success or failure once, to a receiver of the caller's choice.
class NetworkLaunchManager
{
public:
    static NetworkLaunchManager* instance();

    // Connects the probe's sgReplyFinished(bool) to the receiver's slot (a SLOT() text).
    void get(const QString& address, QObject* receiver, const char* slot);
    // Abandons every probe in progress.
    void reset();
    // Starts the redirect target of the connector's reply; false when there is none.
    bool followRedirect(NetworkLaunchManagerSignalConnector* connector);
    // How long a probe may take in all before it counts as failed.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

private:
    NetworkLaunchManager();
    void createManager();

    std::unique_ptr<QNetworkAccessManager> m_manager;
    int m_timeoutMs = 15000;
};
