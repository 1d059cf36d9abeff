#pragma once

#include "services/BaseSettings.h"

// Network and start settings of the background service and its tray
// companion, kept in "KcNqG2Service.ini". Each object opens the file anew.
class Settings : public BaseSettings
{
public:
    Settings();

    QString rootIPAddress() const;
    int adminUdpPort() const;
    int serviceUdpPort() const;
    int adminTcpPort() const;
    int trayTcpPort() const;
    QString controlPanelExePath() const;
    bool popupProfilingReminder() const;
    bool publishDisplayStatus() const;

protected:
    virtual void initDefaults();
};
