#include "services/AutoUpdater.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"

#include <QApplication>
#include <QLocale>
#include <QUrl>
#include <QWidget>

namespace {

const int kMaxFeedBytes = 10239;

AutoUpdater::Initializer& initializer()
{
    static AutoUpdater::Initializer function;
    return function;
}

AutoUpdater::Checker& checker()
{
    static AutoUpdater::Checker function;
    return function;
}

bool mayShutDown(void*)
{
    return false;
}

void dialogClosed(void*) {}

quintptr mainWindowHandle()
{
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

void AutoUpdater::setLibrary(Initializer init, Checker check)
{
    initializer() = std::move(init);
    checker() = std::move(check);
}

// The stored address comes from outside the program, so only a complete https
// address of bounded length is read; anything else falls back to the product's feed.
QByteArray AutoUpdater::feedAddress()
{
    const QString stored = PalvixSettings::instance()->updateServer();
    const QByteArray bytes = stored.toUtf8();
    if (!stored.isEmpty() && bytes.size() <= kMaxFeedBytes) {
        const QUrl url(stored, QUrl::StrictMode);
        if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()) {
            return bytes;
        }
        loggerForFile(Customization::mainLogFileName())
            ->info(QStringLiteral("The stored update server is no https address and is not used."));
    }
    return QByteArray(Customization::instance()->updateFeedAddress());
}

bool AutoUpdater::initialize()
{
    m_feed = feedAddress();
    UpdateCheckSettings settings;
    settings.feedAddress = m_feed.constData();
    settings.context = this;
    settings.mayShutDown = &mayShutDown;
    settings.dialogClosed = &dialogClosed;
    settings.mainWindow = mainWindowHandle();
    settings.language = static_cast<quint16>(QLocale::system().language());

    const int result = initializer() ? initializer()(&settings) : -1;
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
    return checker() ? checker()(interactive ? 1 : 0) : -1;
}
