#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

// One display of the colour engine's display list.
struct TrayDisplay
{
    int id = 0;
    QString name;
};

// What the tray asks of the system: its own name, program starts, the clock,
// the engine's displays and the end of the process. Tests replace it.
class TrayPlatform
{
public:
    virtual ~TrayPlatform() = default;

    // The running program's file name without its folder (and without a ".exe" ending, where there
    // is one), computed once.
    virtual QString executableBaseName();
    // Starts the named program from the tray's own folder, detached and without arguments.
    virtual void launchApplication(const QString& programName);
    virtual QDateTime now() const;
    virtual QVector<TrayDisplay> displays() const;
    virtual void exitProcess(int code);
    virtual bool isSystemTrayAvailable() const;
    // Tells the user there is no notification area to live in.
    virtual void showNoSystemTrayMessage();
    virtual void runEventLoop();

private:
    QString m_baseName;
};
