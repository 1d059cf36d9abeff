#pragma once

#include "TrayPlatform.h"

#include <QStringList>

// A tray platform with a set clock and display list that records what the tray asks of the system.
class TrayTestPlatform : public TrayPlatform
{
public:
    QString executableBaseName() override { return QStringLiteral("TintorraTray"); }
    void launchApplication(const QString& programName) override { launched.append(programName); }
    QDateTime now() const override { return clock; }
    QVector<TrayDisplay> displays() const override { return engineDisplays; }
    void exitProcess(int code) override { exitCodes.append(code); }

    QDateTime clock = QDateTime(QDate(2026, 6, 1), QTime(12, 0));
    QVector<TrayDisplay> engineDisplays;
    QStringList launched;
    QList<int> exitCodes;
};
