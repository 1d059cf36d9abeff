#pragma once

#include "TrayPlatform.h"

#include <QStringList>

// A tray platform with a set clock and display list that records what the tray asks of the system.
class TrayTestPlatform : public TrayPlatform
{
public:
    QString executableBaseName() override { return baseName; }
    void launchApplication(const QString& programName) override { launched.append(programName); }
    QDateTime now() const override { return clock; }
    QVector<TrayDisplay> displays() const override { return engineDisplays; }
    void exitProcess(int code) override { exitCodes.append(code); }
    bool isSystemTrayAvailable() const override { return systemTray; }
    void showNoSystemTrayMessage() override { ++noTrayMessages; }
    void runEventLoop() override { ++eventLoops; }

    QDateTime clock = QDateTime(QDate(2026, 6, 1), QTime(12, 0));
    QVector<TrayDisplay> engineDisplays;
    QStringList launched;
    QList<int> exitCodes;
    QString baseName = QStringLiteral("TintorraTray");
    bool systemTray = true;
    int noTrayMessages = 0;
    int eventLoops = 0;
};
