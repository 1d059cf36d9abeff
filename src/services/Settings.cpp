#include "services/Settings.h"

#include <QSettings>

namespace {

struct Entry
{
    const char* key;
    QVariant value;
};

// Keys in the order they are written into a new file, with their start values,
// which are also what the getters answer while a key is absent.
const Entry& entry(int i)
{
    static const Entry entries[] = {
        {"RootIPAddress", QStringLiteral("192.168.0")},
        {"AdminUdpPort", 45454},
        {"ServiceUdpPort", 45455},
        {"AdminTcpPort", 9012},
        {"TrayTcpPort", 9013},
        {"ControlPanelExePath", QStringLiteral("..\\..\\Quenlit\\debug\\Quenlit.exe")},
        {"PopupProfilingReminder", true},
        {"PublishDisplayStatus", true},
    };
    return entries[i];
}

enum Key
{
    RootIp,
    AdminUdp,
    ServiceUdp,
    AdminTcp,
    TrayTcp,
    ControlPanel,
    PopupReminder,
    PublishStatus,
    KeyCount
};

} // namespace

Settings::Settings()
{
    fileName = QStringLiteral("KcNqG2Service.ini");
    open();
    initDefaults();
}

void Settings::initDefaults()
{
    for (int i = 0; i < KeyCount; ++i) {
        writeMissing(QLatin1String(entry(i).key), entry(i).value);
    }
}

static QVariant read(const QSettings& settings, int key)
{
    return settings.value(QLatin1String(entry(key).key), entry(key).value);
}

QString Settings::rootIPAddress() const
{
    return read(*settings, RootIp).toString();
}

int Settings::adminUdpPort() const
{
    return read(*settings, AdminUdp).toInt();
}

int Settings::serviceUdpPort() const
{
    return read(*settings, ServiceUdp).toInt();
}

int Settings::adminTcpPort() const
{
    return read(*settings, AdminTcp).toInt();
}

int Settings::trayTcpPort() const
{
    return read(*settings, TrayTcp).toInt();
}

QString Settings::controlPanelExePath() const
{
    return read(*settings, ControlPanel).toString();
}

bool Settings::popupProfilingReminder() const
{
    return read(*settings, PopupReminder).toBool();
}

bool Settings::publishDisplayStatus() const
{
    return read(*settings, PublishStatus).toBool();
}
