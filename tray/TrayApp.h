/*
 * The tray's state is filled in two stages: the constructor stores the platform and titles the
 * submenu, and init() creates the actions, dialogs, timers and icon. Until init() has run,
 * trayIcon() and mainMenu() return null and status() is Unchecked. From then on the timers drive
 * the private slots: checkDisplays() stores its result in m_status and m_dueDisplays, and
 * updateStatus() and reminderMessage() turn that into icon and text. A derived class can replace
 * the virtual steps.
 */
#pragma once

#include <QDateTime>
#include <QIcon>
#include <QMenu>
#include <QWidget>

#include <memory>

class Notification;
class PreferencesModel;
class PreferencesView;
class QAction;
class QSystemTrayIcon;
class QTimer;
class TrayPlatform;
namespace os {
class UserLockFile;
}

// The tray program: an invisible widget owning the tray icon that watches the
// main program's display records, shows whether every connected display has a
// current profile, reminds the user to re-profile and starts the main program.
class TrayApp : public QWidget
{
    Q_OBJECT

public:
    // The numbers are used outside the enum, as index into m_icons and as the icon type of the
    // balloon, so a new value has to fit both.
    enum Status
    {
        Unchecked = 0,
        Current = 1,
        Due = 3
    };
    enum Product
    {
        UnknownProduct = 0,
        Palvix = 9,
        Tintorra = 14
    };

    explicit TrayApp(TrayPlatform* platform);
    ~TrayApp() override;

    // Throws "Tray UNKNOWN solution" when the program's name names no product.
    virtual void init();
    virtual void createPreferencesViews();
    virtual void updateReminderMenu();
    virtual int reminderDays(const QString& displayName);
    // True when another tray of the same product holds the user's tray lock.
    bool isAlreadyRunning();

    bool checkDisplays();
    void updateStatus();
    QString reminderMessage() const;
    int reminderStatus(const QDateTime& profileDate, int days) const;

    int status() const { return m_status; }
    int productCode() const { return m_productCode; }
    QStringList dueDisplays() const { return m_dueDisplays; }
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
    QMenu* reminderMenu() { return &m_reminderMenu; }
    QMenu* mainMenu() const { return m_mainMenu; }
    QList<PreferencesView*> views() const { return m_views; }
    QList<PreferencesModel*> models() const { return m_models; }

protected slots:
    void onDeviceStatusChanged();
    void onMainAppFinished();
    virtual void showNotification(QString title, QString text, int hideTimeoutMSec);
    void showNotification(QString title, QString text);
    void hideNotification();

private slots:
    void onInitialCheck();
    void onCheckDisplays();
    void reProfilingStatusAction();
    void reGenProfilingStatusAction();
    void reGenProfileSysTrayAction();
    void launchDisplayCalibration();
    void systemTrayClicked();
    void launchPreferences();
    void saveViewState();
    void dismissViews();
    void onProfileRegenerated(PreferencesModel* model);
    void onReProfileAll(double);
    void setMenuStyle();

protected:
    virtual void showReminderBalloon();
    QString balloonTitle() const;

private:
    void identifyProduct();
    void loadIcons();
    void createActions();
    void createTrayIcon();
    void showBalloonSwitch(bool balloonsOff);

    QList<QIcon> m_icons;
    // Not owned: the destructor leaves it alone, and it has to outlive the tray, which asks it for
    // the time at each check.
    TrayPlatform* m_platform;
    // Filled side by side with m_models, so the same index in both lists means the same display.
    QList<PreferencesView*> m_views;
    QList<PreferencesModel*> m_models;
    Notification* m_notification = nullptr;
    QMenu m_reminderMenu;
    QTimer* m_initialTimer = nullptr;
    QTimer* m_checkTimer = nullptr;
    QAction* m_hideMessagesAction = nullptr;
    QAction* m_showMessagesAction = nullptr;
    QAction* m_launchAction = nullptr;
    QAction* m_preferencesAction = nullptr;
    QAction* m_versionAction = nullptr;
    QAction* m_exitAction = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_mainMenu = nullptr;
    int m_productCode = UnknownProduct;
    int m_status = Unchecked;
    // Emptied and filled again by each checkDisplays(); holds the record names of the due
    // displays.
    QStringList m_dueDisplays;
    // Keeps a check made before the start delay is over from showing a balloon.
    bool m_initialCheckDone = false;
    int m_unnamedDisplayCount = 0;
    // Set to the present by onInitialCheck() and moved on by the check interval with each balloon.
    QDateTime m_nextBalloonTime;
    std::unique_ptr<os::UserLockFile> m_instanceLock;
};
