/*
 * Lets the user edit a display's reminder and, on the primary screen, whether the tray starts with
 * the system. The constructor builds the controls, fills them from the model and only then
 * connects them; showView rereads the stored values each time it shows the dialog. Changes stay in
 * the controls and set m_edited, which keeps model updates from overwriting them. onAllAccepted
 * saves the startup choice and passes the reminder on by signal, while onAllRejected puts the
 * model's values back. The reminder needs the tray, so ticking it ticks the startup box, and
 * clearing that box clears the reminder.
 */
#include "PreferencesView.h"

#include "PreferencesModel.h"
#include "WrapCheckBox.h"
#include "WrapRadioButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The primary dialog's height leaves out the hidden ambient-light group.
constexpr int kPrimaryHeightReduction = 147;

// Looks the text up at run time in the same "Preferences" context that QT_TRANSLATE_NOOP marks it
// under; a different context would leave the text untranslated.
QString formText(const char* text)
{
    return QCoreApplication::translate("Preferences", text);
}

} // namespace

PreferencesView::PreferencesView(PreferencesModel* model, QWidget* parent) : QDialog(parent), m_model(model)
{
    buildForm();
    // CustomizeWindowHint lets the title bar hints be switched off one by one.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) &
                   ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint | Qt::WindowSystemMenuHint));
    cbProfileReminder->clear();
    const QMap<int, QString>& names = DisplayProfileReminderPeriodMapper::names();
    // The period travels as item data next to its translated name; currentPeriod and
    // onReprofileIntervalChanged read it back, so neither depends on the item's position.
    for (auto it = names.begin(); it != names.end(); ++it)
        cbProfileReminder->addItem(it.value(), it.key());
    measureAmbientFrequency->clear();
    trayWidget->show();
    trayStackedWidget->setCurrentIndex(0);
    launchTrayAtStartupChkBox->show();
    launchTrayAtStartupChkBox->setEnabled(true);
    ambientLightGroupWidget->hide();
    profileReminderWidget->show();
    refreshFromModel();
    // The buttons emit the dialog's signals directly instead of calling accept or reject, so a
    // click alone does not close the dialog; onAllAccepted and onAllRejected hide it.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accepted);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::rejected);
    connect(launchTrayAtStartupChkBox, &QCheckBox::toggled, this,
            &PreferencesView::onLaunchTrayAtStartupChkBoxToggled);
    connect(profileSaveReminderChkBox, &QCheckBox::toggled, this,
            &PreferencesView::onProfileSaveReminderChkBoxToggled);
    connect(cbProfileReminder, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PreferencesView::onReprofileIntervalChanged);
}

void PreferencesView::buildForm()
{
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("Preferences", "Preferences")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildReminderWidget());
    layout->addWidget(buildTrayWidget());
    layout->addWidget(buildAmbientLightWidget());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    okButton = new QPushButton(formText(QT_TRANSLATE_NOOP("Preferences", "&OK")), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    // Auto-default would let a focused button act as the dialog's default for Enter.
    okButton->setAutoDefault(false);
    cancelButton = new QPushButton(formText(QT_TRANSLATE_NOOP("Preferences", "&Cancel")), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
}

QWidget* PreferencesView::buildReminderWidget()
{
    profileReminderWidget = new QWidget(this);
    profileReminderWidget->setObjectName(QStringLiteral("profileReminderWidget"));
    auto* layout = new QVBoxLayout(profileReminderWidget);
    auto* title =
        new QLabel(formText(QT_TRANSLATE_NOOP("Preferences", "Profile Reminder:")), profileReminderWidget);
    title->setObjectName(QStringLiteral("ProfileReminderOptions"));
    layout->addWidget(title);
    auto* row = new QHBoxLayout;
    profileSaveReminderChkBox = new QCheckBox(
        formText(QT_TRANSLATE_NOOP("Preferences", "Remind me to re-profile this display every")),
        profileReminderWidget);
    profileSaveReminderChkBox->setObjectName(QStringLiteral("profileSaveReminderChkBox"));
    cbProfileReminder = new QComboBox(profileReminderWidget);
    cbProfileReminder->setObjectName(QStringLiteral("cbProfileReminder"));
    row->addWidget(profileSaveReminderChkBox);
    row->addWidget(cbProfileReminder);
    row->addStretch(1);
    layout->addLayout(row);
    return profileReminderWidget;
}

QWidget* PreferencesView::buildTrayWidget()
{
    trayWidget = new QWidget(this);
    trayWidget->setObjectName(QStringLiteral("trayWidget"));
    auto* layout = new QVBoxLayout(trayWidget);
    auto* title = new QLabel(formText(QT_TRANSLATE_NOOP("Preferences", "Tray:")), trayWidget);
    title->setObjectName(QStringLiteral("trayLaunchTitle"));
    layout->addWidget(title);
    trayStackedWidget = new QStackedWidget(trayWidget);
    trayStackedWidget->setObjectName(QStringLiteral("trayStackedWidget"));
    auto* page = new QWidget(trayStackedWidget);
    page->setObjectName(QStringLiteral("TintorraPage"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(
        formText(QT_TRANSLATE_NOOP("Preferences",
                                   "The Profile Reminder function requires the Tintorra Tray application to "
                                   "run continuously in the background. Enabling this feature will launch "
                                   "the Tray and configure it to launch automatically at system startup.")),
        page);
    text->setObjectName(QStringLiteral("trayTextLabelTintorra"));
    text->setWordWrap(true);
    pageLayout->addWidget(text);
    trayStackedWidget->addWidget(page);
    layout->addWidget(trayStackedWidget);
    launchTrayAtStartupChkBox =
        new QCheckBox(formText(QT_TRANSLATE_NOOP("Preferences", "Start Tray on system startup")), trayWidget);
    launchTrayAtStartupChkBox->setObjectName(QStringLiteral("launchTrayAtStartupChkBox"));
    layout->addWidget(launchTrayAtStartupChkBox);
    return trayWidget;
}

// The constructor and showView both hide this group, so its controls exist without being seen.
QWidget* PreferencesView::buildAmbientLightWidget()
{
    ambientLightGroupWidget = new QWidget(this);
    ambientLightGroupWidget->setObjectName(QStringLiteral("ambientLightGroupWidget"));
    auto* layout = new QVBoxLayout(ambientLightGroupWidget);
    layout->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("Preferences", "Ambient Light Monitoring:")),
                                 ambientLightGroupWidget));
    auto* row = new QHBoxLayout;
    auto* enable = new WrapCheckBox(ambientLightGroupWidget);
    enable->setObjectName(QStringLiteral("enableAmbientLightChkBox"));
    enable->setText(
        formText(QT_TRANSLATE_NOOP("Preferences", "Enable ambient light monitoring and check every")));
    measureAmbientFrequency = new QComboBox(ambientLightGroupWidget);
    measureAmbientFrequency->setObjectName(QStringLiteral("measureAmbientFrequency"));
    row->addWidget(enable, 1);
    row->addWidget(measureAmbientFrequency);
    layout->addLayout(row);
    auto* notify = new WrapRadioButton(ambientLightGroupWidget);
    notify->setObjectName(QStringLiteral("rdoNotifyAboutAmbientChanges"));
    notify->setText(formText(
        QT_TRANSLATE_NOOP("Preferences", "Monitor and notify me about significant ambient light changes")));
    auto* correct = new WrapRadioButton(ambientLightGroupWidget);
    correct->setObjectName(QStringLiteral("rdoAutomaticallyCorrectForAmbient"));
    correct->setText(formText(
        QT_TRANSLATE_NOOP("Preferences", "Monitor and automatically correct for ambient light changes")));
    layout->addWidget(notify);
    layout->addWidget(correct);
    return ambientLightGroupWidget;
}

// The position is an index into the screen list, where 0 is the primary screen.
void PreferencesView::setPosition(int position)
{
    m_position = position;
    m_isPrimary = position == 0;
}

// Reloads the stored state, lays the dialog out for its screen and centres it there. An index
// outside the screen list falls back to the primary screen, and with no screen at all to a 1024 x
// 768 area.
void PreferencesView::showView()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* screen = m_position >= 0 && m_position < screens.size() ? screens.at(m_position)
                                                                     : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    int height = this->height();
    okButton->setVisible(m_isPrimary);
    cancelButton->setVisible(m_isPrimary);
    trayWidget->setVisible(m_isPrimary);
    ambientLightGroupWidget->hide();
    if (m_isPrimary) {
        // The dialog takes the keys it handles by focus; it never grabs the keyboard from the desktop.
        setFocusPolicy(Qt::StrongFocus);
        // Never goes below the size the layout needs: with a current height of 400 the result is
        // 253, unless the minimum hint is larger.
        height = qMax(minimumSizeHint().height(), height - kPrimaryHeightReduction);
    } else {
        height = profileReminderWidget->sizeHint().height();
    }
    QRect frame(0, 0, width(), height);
    frame.moveCenter(area.center());
    setGeometry(frame);
    m_model->readReminder();
    {
        // Without the blocker, loading an unticked box would run the toggled handler, which clears
        // the reminder and marks an edit.
        const QSignalBlocker blocker(launchTrayAtStartupChkBox);
        launchTrayAtStartupChkBox->setChecked(PreferencesModel::launchTrayAtStartup());
    }
    // Needed even after readReminder, which signals nothing when the stored value is unchanged:
    // this drops edits left from an earlier showing.
    refreshFromModel();
    show();
    raise();
}

void PreferencesView::onAllAccepted()
{
    hide();
    // The startup box is hidden on other screens, so only the primary dialog writes it.
    if (m_isPrimary)
        PreferencesModel::setLaunchTrayAtStartup(launchTrayAtStartupChkBox->isChecked());
    // Cleared before the signal, so a model change made by a receiver is displayed rather than
    // held back.
    m_edited = false;
    emit sgReprofileReminderAccepted(profileSaveReminderChkBox->isChecked(), currentPeriod());
}

// The startup box is not touched here; showView loads it again from the settings.
void PreferencesView::onAllRejected()
{
    hide();
    refreshFromModel();
}

void PreferencesView::onModelChanged()
{
    // What the user has changed but not yet accepted is kept.
    if (m_edited)
        return;
    refreshFromModel();
}

// Keys are always accepted and not handed to QDialog, so its own Escape handling, which would
// reject and close the dialog, does not run.
void PreferencesView::keyPressEvent(QKeyEvent* event)
{
    if (m_isPrimary && event->key() == Qt::Key_Escape)
        emit rejected();
    else if (m_isPrimary && event->key() == Qt::Key_Enter)
        emit accepted();
    event->accept();
}

void PreferencesView::onReprofileIntervalChanged(int index)
{
    m_edited = true;
    // The combo box's enabled state mirrors the tick box, as refresh sets both together.
    refresh(cbProfileReminder->isEnabled(), cbProfileReminder->itemData(index).toInt());
}

void PreferencesView::onLaunchTrayAtStartupChkBoxToggled(bool checked)
{
    m_edited = true;
    // Ticking this box leaves the reminder alone. Clearing it unticks the reminder, whose handler
    // changes the startup box only when ticked, so the two handlers do not chase each other.
    if (!checked)
        profileSaveReminderChkBox->setChecked(false);
}

void PreferencesView::onProfileSaveReminderChkBoxToggled(bool checked)
{
    m_edited = true;
    // Passes the present period along so that toggling the reminder keeps the selection; with
    // nothing selected it becomes OneWeek.
    refresh(checked, currentPeriod());
    if (checked)
        launchTrayAtStartupChkBox->setChecked(true);
}

// Runs with the controls' signals blocked, so showing stored values never counts as an edit and
// never writes the store.
void PreferencesView::refresh(bool enabled, int period)
{
    const QSignalBlocker reminderBlocker(profileSaveReminderChkBox);
    const QSignalBlocker periodBlocker(cbProfileReminder);
    profileSaveReminderChkBox->setChecked(enabled);
    cbProfileReminder->setEnabled(enabled);
    const QMap<int, QString>& names = DisplayProfileReminderPeriodMapper::names();
    // Period 2 is found by its name, "3 weeks" before translation; a period not in the table, such
    // as 7, leaves nothing selected.
    cbProfileReminder->setCurrentIndex(
        names.contains(period) ? cbProfileReminder->findText(names.value(period)) : -1);
}

// Discards pending edits, so onModelChanged calls it only while there are none.
void PreferencesView::refreshFromModel()
{
    m_edited = false;
    refresh(m_model->reminderEnabled(), m_model->reminderPeriod());
}

DisplayProfileReminderPeriod PreferencesView::currentPeriod() const
{
    const QVariant data = cbProfileReminder->currentData();
    // With index -1 the item data is invalid, and the first period stands in.
    return data.isValid() ? static_cast<DisplayProfileReminderPeriod>(data.toInt()) : OneWeek;
}
