/*
 * Keeps the settings of the update check in one process-wide state and starts checks from it.
 * DuskletInitialize must succeed first; DuskletCheckForUpdates then hands the feed, network, time
 * limit and callback to an UpdateCheck that runs by itself. The state only watches that object,
 * and its disappearance is what permits the next check.
 */
#include "Dusklet.h"
#include "DuskletTesting.h"

#include "UpdateCheck.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace {

// The library's state; the C interface is used from the GUI thread only.
struct State
{
    bool initialized = false;
    QUrl feed;
    DialogClosedCallback dialogClosed;
    QPointer<QNetworkAccessManager> injectedNetwork;
    std::unique_ptr<QNetworkAccessManager> ownNetwork;
    // UpdateCheck deletes itself through the event loop, which empties this pointer. Until then a
    // finished check still counts as running.
    QPointer<UpdateCheck> running;
    int timeoutMs = 10000;
};

State& state()
{
    static State shared;
    return shared;
}

QNetworkAccessManager* network()
{
    // The pointer empties when the injected manager is destroyed, and the checks then go back to
    // the library's own.
    if (state().injectedNetwork) {
        return state().injectedNetwork;
    }
    if (!state().ownNetwork) {
        state().ownNetwork = std::make_unique<QNetworkAccessManager>();
    }
    return state().ownNetwork.get();
}

bool isHttpsFeed(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

extern "C" int DuskletInitialize(const DuskletSettings* settings)
{
    // Cleared first, so a failed call also ends an earlier successful initialisation.
    state().initialized = false;
    if (!settings || settings->size != sizeof(DuskletSettings)) {
        return 2;
    }
    // A null address becomes an empty URL, which is refused with 1 below.
    const QUrl feed(settings->feedAddress ? QString::fromUtf8(settings->feedAddress) : QString(),
                    QUrl::StrictMode);
    if (!isHttpsFeed(feed)) {
        return 1;
    }
    state().feed = feed;
    state().dialogClosed = {settings->dialogClosed, settings->context};
    state().initialized = true;
    return 0;
}

extern "C" int DuskletCheckForUpdates(int interactive)
{
    if (!state().initialized || state().running || !QCoreApplication::instance()) {
        return -1;
    }
    // The time limit is handed over here, so a later change applies from the next check on.
    auto* check =
        new UpdateCheck(network(), state().feed, interactive != 0, state().timeoutMs, state().dialogClosed);
    state().running = check;
    check->start();
    return 0;
}

void duskletSetNetworkAccessManager(QNetworkAccessManager* manager)
{
    state().injectedNetwork = manager;
}

void duskletSetTimeoutMs(int milliseconds)
{
    state().timeoutMs = milliseconds;
}

bool duskletIsChecking()
{
    return !state().running.isNull();
}
