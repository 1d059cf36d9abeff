/*
 * Runs the tray from set-up to the repeating check. init() finds the product, builds the actions,
 * a model and a dialog per display and the tray icon, then starts a delay; when it ends,
 * onInitialCheck() makes the first check and starts the timer for the rest. A check reads the
 * display records from QSettings and leaves its result in m_status and m_dueDisplays, from which
 * the icon, tooltip and balloon are made. The reminder submenu is worked out from the records
 * separately. The dialogs are shown, accepted and rejected as one group.
 */
#include "TrayApp.h"

#include "Notification.h"
#include "PreferencesModel.h"
#include "PreferencesView.h"
#include "TrayPlatform.h"
#include "TraySettings.h"

#include "os/ReminderTasks.h"
#include "os/UserLockFile.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTimer>

#include <stdexcept>

namespace {

constexpr int kBalloonMilliseconds = 15000;
constexpr int kCheckMilliseconds = 1000;
constexpr int kEmptyIconSize = 126;
const char* const kVersion = "1.0.0";
const char* const kIconFolder = "://Tavik_Tintorra/TrayIcons/";

// One entry of the reminder submenu as the comparison sees it.
struct MenuEntry
{
    QString text;
    bool separator = false;
    // QList compares element by element with this, so updateReminderMenu() finds two menus equal
    // only when the same entries stand in the same order.
    bool operator==(const MenuEntry& other) const
    {
        return text == other.text && separator == other.separator;
    }
};

bool readBool(const char* key, bool fallback)
{
    return QSettings().value(QLatin1String(key), fallback).toBool();
}

// A missing key or a text that is no number gives the fallback; a stored 0 is a number and comes
// back as 0.
int readInt(const char* key, int fallback)
{
    bool ok = false;
    const int value = QSettings().value(QLatin1String(key)).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

TrayApp::TrayApp(TrayPlatform* platform) : m_platform(platform)
{
    m_reminderMenu.setTitle(tr("Profile Reminder"));
}

// The dialogs go before the models because each dialog keeps a pointer to its model. Neither is
// given the tray as parent, so Qt's own clean-up of children does not reach them. When no
// notification was ever shown, the last delete gets a null pointer and does nothing.
TrayApp::~TrayApp()
{
    qDeleteAll(m_views);
    qDeleteAll(m_models);
    delete m_notification;
}

// The order matters. identifyProduct() sets the names by which a plain QSettings() finds its
// store, so it must precede the first read in createActions(). createTrayIcon() puts the actions
// into the menu and asks the models for their names, so both must exist by then.
void TrayApp::init()
{
    m_initialTimer = new QTimer(this);
    m_checkTimer = new QTimer(this);
    identifyProduct();
    loadIcons();
    createActions();
    createPreferencesViews();
    createTrayIcon();
    connect(m_trayIcon, &QSystemTrayIcon::messageClicked, this, &TrayApp::systemTrayClicked);
    m_trayIcon->show();
    m_trayIcon->setIcon(m_icons.at(Unchecked));
    setWindowIcon(m_icons.at(Unchecked));
    connect(m_initialTimer, &QTimer::timeout, this, &TrayApp::onInitialCheck);
    connect(m_checkTimer, &QTimer::timeout, this, &TrayApp::onCheckDisplays);
    // The delay is stored in seconds and QTimer counts milliseconds: the default of 60 becomes
    // 60000. The check timer stays idle until this one has fired.
    m_initialTimer->start(readInt(TraySettings::kShowDelayKey, TraySettings::kDefaultShowDelaySeconds) *
                          1000);
    onDeviceStatusChanged();
}

void TrayApp::identifyProduct()
{
    const QString name = m_platform->executableBaseName();
    // The match is case-sensitive and the first hit wins, so PalvixTray gives Palvix, as would a
    // name containing both words. The exception passes through init() and makes TrayMain::run()
    // return 2.
    if (name.contains(QLatin1String("Palvix")))
        m_productCode = Palvix;
    else if (name.contains(QLatin1String("Tintorra")))
        m_productCode = Tintorra;
    else
        throw std::runtime_error("Tray UNKNOWN solution");
    QCoreApplication::setApplicationName(m_productCode == Palvix ? QStringLiteral("Palvix")
                                                                 : QStringLiteral("Tintorra"));
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("Corvane"));
}

void TrayApp::loadIcons()
{
    // The position in this list is the Status value: 0 is black, 1 green and 3 red. No Status has
    // the value 2, but the place must be filled to keep Due at index 3.
    const char* files[] = {"Blackcolortavik.png", "Greencolortavik.png", "Redcolortavik.png",
                           "Redcolortavik.png"};
    for (const char* file : files)
        m_icons.append(QIcon(QLatin1String(kIconFolder) + QLatin1String(file)));
}

void TrayApp::createActions()
{
    // A stored true stands for balloons switched off; without the key they are on.
    const bool balloonsOff = readBool(TraySettings::kShowMessageKey, false);
    m_showMessagesAction = new QAction(tr("Show message windows", "MenuItem"), this);
    m_hideMessagesAction = new QAction(tr("Hide message windows", "MenuItem"), this);
    showBalloonSwitch(balloonsOff);
    connect(m_showMessagesAction, &QAction::triggered, this, &TrayApp::reProfilingStatusAction);
    connect(m_hideMessagesAction, &QAction::triggered, this, &TrayApp::reProfilingStatusAction);
    m_launchAction = new QAction(QObject::tr("Launch Tintorra", "MenuItem"), this);
    connect(m_launchAction, &QAction::triggered, this, &TrayApp::launchDisplayCalibration);
    m_preferencesAction = new QAction(tr("Preferences..."), this);
    connect(m_preferencesAction, &QAction::triggered, this, &TrayApp::launchPreferences);
    m_versionAction = new QAction(
        QStringLiteral("%1 %2").arg(m_platform->executableBaseName(), QLatin1String(kVersion)), this);
    m_versionAction->setEnabled(false);
    m_exitAction = new QAction(tr("&Exit", "MenuItem"), this);
    connect(m_exitAction, &QAction::triggered, qApp, &QCoreApplication::quit);
    for (QAction* action : {m_showMessagesAction, m_hideMessagesAction, m_launchAction, m_preferencesAction,
                            m_versionAction, m_exitAction})
        action->setToolTip(QString());
}

// One of the two entries is visible at a time, the one that offers the opposite of the present
// state. onCheckDisplays() takes a visible hide entry as the sign that balloons are allowed, so
// this call sets state and not just looks.
void TrayApp::showBalloonSwitch(bool balloonsOff)
{
    m_showMessagesAction->setVisible(balloonsOff);
    m_hideMessagesAction->setVisible(!balloonsOff);
}

void TrayApp::createPreferencesViews()
{
    const QVector<TrayDisplay> displays = m_platform->displays();
    for (int position = 0; position < displays.size(); ++position) {
        auto* model = new PreferencesModel(m_platform);
        // When the tray is switched off, the process ends here. The return matters for a platform
        // whose exitProcess() comes back, as a replacement in a test may: it keeps the deleted
        // model from being used.
        if (!PreferencesModel::launchTrayAtStartup()) {
            delete model;
            m_platform->exitProcess(0);
            return;
        }
        auto* view = new PreferencesView(model);
        view->setWindowIcon(m_icons.value(Unchecked));
        m_models.append(model);
        m_views.append(view);
        // Both directions are connected before setDisplay() is called below, so whatever the model
        // signals there already reaches its dialog.
        connect(model, &PreferencesModel::sgSettingsChanged, view, &PreferencesView::onModelChanged);
        connect(view, &PreferencesView::sgReprofileReminderAccepted, model,
                &PreferencesModel::reprofileReminderChanged);
        const TrayDisplay& display = displays.at(position);
        // The counter moves on only for displays without a name: "A", "" and "" get the titles A,
        // Display 1 and Display 2.
        const QString title =
            display.name.isEmpty() ? QObject::tr("Display %1").arg(++m_unnamedDisplayCount) : display.name;
        view->setPosition(position);
        if (display.id == 0) {
            connect(view, &QDialog::accepted, this, &TrayApp::saveViewState);
            connect(view, &QDialog::rejected, this, &TrayApp::dismissViews);
        }
        view->setWindowTitle(title);
        model->setDisplay(title, display.id);
    }
}

void TrayApp::createTrayIcon()
{
    m_mainMenu = new QMenu(this);
    updateReminderMenu();
    // addMenu() does not take ownership of an existing menu, so the submenu can be a value member
    // of the tray.
    m_mainMenu->addMenu(&m_reminderMenu);
    m_mainMenu->addAction(m_launchAction);
    m_mainMenu->addAction(m_preferencesAction);
    m_mainMenu->addSeparator();
    m_mainMenu->addAction(m_showMessagesAction);
    m_mainMenu->addAction(m_hideMessagesAction);
    m_mainMenu->addSeparator();
    m_mainMenu->addAction(m_versionAction);
    m_mainMenu->addAction(m_exitAction);
    // A transparent picture serves until init() has shown the tray icon and set the Unchecked one.
    QPixmap empty(kEmptyIconSize, kEmptyIconSize);
    empty.fill(Qt::transparent);
    m_trayIcon = new QSystemTrayIcon(QIcon(empty), this);
    m_trayIcon->setContextMenu(m_mainMenu);
    setMenuStyle();
}

// The lock's name ends in the application name, so init() must have run first. Palvix and Tintorra
// thus get different locks, and a tray of each can run side by side. The lock object is kept in a
// member so that it lives on after this call.
bool TrayApp::isAlreadyRunning()
{
    m_instanceLock = std::make_unique<os::UserLockFile>(
        QStringLiteral("Corvane"), QStringLiteral("TintorraTray ") + QCoreApplication::applicationName());
    return !m_instanceLock->tryLock();
}

void TrayApp::onInitialCheck()
{
    // A QTimer repeats by default; stopping it makes the start delay run out just once.
    m_initialTimer->stop();
    m_initialCheckDone = true;
    // With the next balloon set to the present moment, the check below can show one at once.
    m_nextBalloonTime = m_platform->now();
    onCheckDisplays();
    m_checkTimer->start(kCheckMilliseconds);
}

void TrayApp::onCheckDisplays()
{
    const bool allCurrent = checkDisplays();
    updateStatus();
    const QDateTime now = m_platform->now();
    // A balloon needs something due, balloons switched on, the start delay over and the waiting
    // time past. With the default of 14400 seconds, a balloon at 09:00 is followed by the next at
    // 13:00 at the earliest, although the check runs every second. The interval is read again for
    // each balloon, so a changed setting counts from the next one on.
    if (!allCurrent && m_hideMessagesAction->isVisible() && m_initialCheckDone && m_nextBalloonTime <= now) {
        m_nextBalloonTime =
            now.addSecs(readInt(TraySettings::kCheckIntervalKey, TraySettings::kDefaultCheckIntervalSeconds));
        showReminderBalloon();
    }
    updateReminderMenu();
}

// Goes through the stored records and not the models, so a counted record matters even when its
// display has no dialog. A single due display makes the whole status Due. The answer is true only
// when at least one record counted and none of them is due.
bool TrayApp::checkDisplays()
{
    m_dueDisplays.clear();
    int status = Current;
    bool anyCounted = false;
    QSettings settings;
    TraySettings::enterDisplays(settings);
    for (const QString& name : settings.childGroups()) {
        settings.beginGroup(name);
        if (TraySettings::isCounted(settings)) {
            anyCounted = true;
            if (reminderStatus(TraySettings::profileDate(settings), TraySettings::reminderDays(settings)) ==
                Due) {
                status = Due;
                m_dueDisplays.append(name);
            }
        }
        // Without leaving the group, the next beginGroup() would look for its display inside this
        // one.
        settings.endGroup();
    }
    for (PreferencesModel* model : qAsConst(m_models))
        model->readReminder();
    // With no counted record the status is Due while m_dueDisplays stays empty; reminderMessage()
    // recognises the case by the empty list.
    if (!anyCounted)
        status = Due;
    m_status = status;
    return m_dueDisplays.isEmpty() && m_status == Current;
}

int TrayApp::reminderDays(const QString& displayName)
{
    QSettings settings;
    TraySettings::enterDisplays(settings);
    settings.beginGroup(displayName);
    return TraySettings::reminderDays(settings);
}

int TrayApp::reminderStatus(const QDateTime& profileDate, int days) const
{
    // This test comes before the one for the days, so a display without a valid profile date is
    // due even when its reminders are switched off with 0 days.
    if (!profileDate.isValid())
        return Due;
    if (days <= 0)
        return Current;
    // The reminder schedule restarts with every profile made and every reminder choice saved; once a
    // whole period of it has passed, every display that asks for reminders is due.
    const QDateTime now = m_platform->now();
    if (os::ReminderTasks().isReminderDue(now))
        return Due;
    // The last moment still counts as current: a profile made on 1 March at 10:00 with 28 days is
    // current up to and including 29 March at 10:00.
    return profileDate.addDays(days) >= now ? Current : Due;
}

// Shows the result of the last checkDisplays(), so it must be called after it. The status serves
// directly as the index into m_icons, and a current status clears the tooltip.
void TrayApp::updateStatus()
{
    const QIcon& icon = m_icons.at(m_status);
    m_trayIcon->setIcon(icon);
    setWindowIcon(icon);
    m_trayIcon->setToolTip(m_status == Current ? QString() : reminderMessage());
}

QString TrayApp::reminderMessage() const
{
    const QStringList& names = m_dueDisplays;
    // Up to four due displays are named; from five on the general text is used.
    switch (names.size()) {
    case 0:
        return tr("Your display has never been profiled by Corvane.  Launch the application and profile the "
                  "display now.",
                  "MenuItem");
    case 1:
        return tr("%1 needs to be re-profiled. Launch the application to re-profile now.",
                  "BallonMessage with devicename")
            .arg(names.at(0));
    case 2:
        // arg() with several arguments fills the places in one pass, so a display name that itself
        // contains "%2" is left as it is.
        return tr("%1 and %2 need to be re-profiled. Launch the application and re-profile now.",
                  "BallonMessage with devicenames")
            .arg(names.at(0), names.at(1));
    case 3:
        return tr("%1, %2 and %3 need to be re-profiled. Launch the application and re-profile now.",
                  "BallonMessage with devicenames")
            .arg(names.at(0), names.at(1), names.at(2));
    case 4:
        return tr("%1, %2, %3 and %4 need to be re-profiled. Launch the application and re-profile now.",
                  "BallonMessage with devicenames")
            .arg(names.at(0), names.at(1), names.at(2), names.at(3));
    default:
        return tr("Some displays need to be re-profiled. Launch the application and re-profile now.",
                  "MenuItem");
    }
}

QString TrayApp::balloonTitle() const
{
    return m_productCode == Palvix ? tr("Palvix: Attention Required", "BallonMessage title")
                                   : tr("Tintorra: Attention Required", "BallonMessage title");
}

void TrayApp::showReminderBalloon()
{
    // The status is passed on as the balloon's icon: Due has the value 3, which is
    // QSystemTrayIcon::Critical.
    m_trayIcon->showMessage(balloonTitle(), reminderMessage(),
                            static_cast<QSystemTrayIcon::MessageIcon>(m_status), kBalloonMilliseconds);
}

// Unlike checkDisplays(), this goes through the models, in the order of the dialogs, and skips
// those whose name has no stored record.
void TrayApp::updateReminderMenu()
{
    QList<MenuEntry> entries;
    QSettings settings;
    TraySettings::enterDisplays(settings);
    const QStringList groups = settings.childGroups();
    bool noneDue = true;
    bool anyCurrent = false;
    for (PreferencesModel* model : qAsConst(m_models)) {
        const QString name = model->displayName();
        if (!groups.contains(name, Qt::CaseSensitive))
            continue;
        settings.beginGroup(name);
        if (TraySettings::isCounted(settings)) {
            const QDateTime date = TraySettings::profileDate(settings);
            if (!date.isValid() || reminderStatus(date, TraySettings::reminderDays(settings)) == Due) {
                noneDue = false;
                entries.append({tr("%1 needs to be re-profiled.").arg(name)});
            } else {
                anyCurrent = true;
            }
        }
        settings.endGroup();
    }
    // With one current and one due display, the menu holds only the line of the due one. The first
    // text below needs a current display and none due, the second stands for no counted display at
    // all.
    if (anyCurrent && noneDue)
        entries.append({tr("All devices have current profiles.")});
    else if (noneDue)
        entries.append({tr("No devices have profiles.")});
    QList<MenuEntry> present;
    for (QAction* action : m_reminderMenu.actions())
        present.append({action->text(), action->isSeparator()});
    // The check comes here every second; leaving an equal menu alone keeps one that the user has
    // open from being emptied and filled again.
    if (present == entries)
        return;
    m_reminderMenu.clear();
    for (const MenuEntry& entry : entries) {
        QAction* action = m_reminderMenu.addAction(entry.text);
        // The entries are messages and not commands, so they cannot be chosen.
        action->setEnabled(false);
        action->setToolTip(QString());
    }
}

// Both menu entries lead here, and the stored value decides the direction. With false stored,
// balloons are on and the hide entry was clicked: the show entry appears and true is stored.
void TrayApp::reProfilingStatusAction()
{
    const bool balloonsOff = readBool(TraySettings::kShowMessageKey, false);
    showBalloonSwitch(!balloonsOff);
    QSettings().setValue(QLatin1String(TraySettings::kShowMessageKey), !balloonsOff);
}

void TrayApp::launchDisplayCalibration()
{
    m_platform->launchApplication(m_productCode == Palvix ? QStringLiteral("Palvix")
                                                          : QStringLiteral("Tintorra"));
}

void TrayApp::systemTrayClicked()
{
    launchDisplayCalibration();
}

// showView() raises its dialog, so the one shown last ends on top. With two or more displays the
// first dialog is shown a second time to get there.
void TrayApp::launchPreferences()
{
    for (PreferencesView* view : qAsConst(m_views))
        view->showView();
    if (m_views.size() >= 2)
        m_views.first()->showView();
}

// The dialogs are accepted first, so that the menu is worked out from the settings as they left
// them.
void TrayApp::saveViewState()
{
    for (PreferencesView* view : qAsConst(m_views))
        view->onAllAccepted();
    updateReminderMenu();
}

void TrayApp::dismissViews()
{
    for (PreferencesView* view : qAsConst(m_views))
        view->onAllRejected();
}

// The notification window is built for the first message and used again for later ones. A click on
// it starts the main program, just like a click on a balloon.
void TrayApp::showNotification(QString title, QString text, int hideTimeoutMSec)
{
    if (!m_notification) {
        m_notification = new Notification;
        m_notification->build();
        connect(m_notification, &Notification::sgNotificationClicked, this, &TrayApp::systemTrayClicked);
    }
    m_notification->showMessage(title, text);
    QTimer::singleShot(hideTimeoutMSec, this, &TrayApp::hideNotification);
}

void TrayApp::showNotification(QString title, QString text)
{
    showNotification(title, text, kBalloonMilliseconds);
}

void TrayApp::hideNotification()
{
    if (m_notification)
        m_notification->hideNotification();
}

// The status sums up all displays, so one new profile calls for a check of them all and the model
// is not needed. Before the start delay is over this can change the icon but shows no balloon.
void TrayApp::onProfileRegenerated(PreferencesModel*)
{
    onCheckDisplays();
}

// The remaining slots are kept for the menu styles and messages of other desktops; on this one they
// have nothing to do.
void TrayApp::onDeviceStatusChanged() {}

void TrayApp::onMainAppFinished()
{
    updateReminderMenu();
}

void TrayApp::reGenProfilingStatusAction() {}

void TrayApp::reGenProfileSysTrayAction() {}

void TrayApp::onReProfileAll(double) {}

void TrayApp::setMenuStyle() {}
