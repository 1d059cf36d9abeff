/*
 * Sets up the update library with a feed address, two callbacks, the main window and the language,
 * and passes requests for a check on to it. checkForUpdates() relies on initialize() having set
 * the library up. The feed is the stored server when isUsableFeed() accepts it, and the product's
 * address otherwise.
 */
#include "services/AutoUpdater.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/SystemLocale.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"

#include <Dusklet.h>

#include <QApplication>
#include <QLocale>
#include <QUrl>
#include <QWidget>

namespace {

// Compared with the UTF-8 length, the form handed to the library, which can exceed the number of
// characters.
const int kMaxFeedBytes = 10239;

char mayShutDown(void*)
{
    return 0;
}

void dialogClosed(void*) {}

quintptr mainWindowHandle()
{
    // The main window is recognised by its title, so it has to exist and bear the application name
    // before initialize(); otherwise the handle is 0.
    const QString name = Customization::instance()->applicationName();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == name) {
            return widget->winId();
        }
    }
    return 0;
}

} // namespace

AutoUpdater::AutoUpdater() = default;

AutoUpdater::~AutoUpdater() = default;

namespace {

// The stored address comes from outside the program, so only a complete https
// address of bounded length is read.
bool isUsableFeed(const QString& stored)
{
    if (stored.isEmpty() || stored.toUtf8().size() > kMaxFeedBytes) {
        return false;
    }
    // Strict parsing rejects a malformed address instead of repairing it. QUrl gives the scheme in
    // lower case, so "HTTPS" passes as well.
    const QUrl url(stored, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

bool AutoUpdater::hasConfiguredFeed()
{
    return isUsableFeed(PalvixSettings::instance()->updateServer());
}

// Anything but a usable stored feed falls back to the product's feed.
QByteArray AutoUpdater::feedAddress()
{
    const QString stored = PalvixSettings::instance()->updateServer();
    if (isUsableFeed(stored)) {
        return stored.toUtf8();
    }
    // An empty setting is the normal case and is not logged; an overlong one falls back without a
    // log line.
    if (!stored.isEmpty() && stored.toUtf8().size() <= kMaxFeedBytes) {
        loggerForFile(Customization::mainLogFileName())
            ->info(QStringLiteral("The stored update server is no https address and is not used."));
    }
    return QByteArray(Customization::instance()->updateFeedAddress());
}

bool AutoUpdater::initialize()
{
    // Kept in a member because the settings carry only a pointer to these bytes, which a temporary
    // would not keep alive.
    m_feed = feedAddress();
    DuskletSettings settings = {};
    settings.size = sizeof(DuskletSettings);
    settings.feedAddress = m_feed.constData();
    settings.context = this;
    settings.mayShutDown = &mayShutDown;
    settings.dialogClosed = &dialogClosed;
    settings.nativeWindow = mainWindowHandle();
    settings.languageId = static_cast<uint16_t>(os::SystemLocale::system().language());

    const int result = DuskletInitialize(&settings);
    // Zero means success; another value is logged as it came and leads to false.
    if (result != 0) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION,
                    QStringLiteral("Auto-update library initialization failure = %1.").arg(result));
        return false;
    }
    return true;
}

int AutoUpdater::checkForUpdates(bool interactive)
{
    return DuskletCheckForUpdates(interactive ? 1 : 0);
}
