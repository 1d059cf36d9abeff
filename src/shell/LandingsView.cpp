/*
 * Runs the home page: the basic/advanced switch, the version and update line, the default display
 * instrument, the training videos and the edition's branding. The constructor restores the stored
 * choices, starts the updater and then hides what the edition does not offer, and these steps
 * depend on each other's order. Afterwards the click handlers change the widgets and write the
 * settings, while updateApplicationInfo() rebuilds the information line from the updater's state
 * and the update choice held in members. The instrument combo box is refilled at each showing,
 * under a flag that keeps the refill from being stored as a user's choice.
 */
#include "shell/LandingsView.h"

#include "CorvaneDevice.h"
#include "assets/WorkspaceUtilities.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "services/Utilities.h"
#include "services/VideoLink.h"
#include "services/WorkflowSettings.h"
#include "shell/AppPreferencesDialog.h"
#include "shell/ApplicationVersion.h"
#include "shell/MainWindowPointer.h"
#include "ui_LandingsViewForm.h"
#include "widgets/ComboPickerDialog.h"
#include "widgets/NativeMessageBox.h"

#include <QSettings>

namespace {

// The training videos: key and title format ("%1" is the product name), in the order they are added.
const char* const kVideos[][2] = {
    {"v1", QT_TRANSLATE_NOOP("LandingsView", "About %1")},
    {"v7", QT_TRANSLATE_NOOP("LandingsView", "Printer Profiling with %1 (Basic Mode)")},
    {"v2", QT_TRANSLATE_NOOP("LandingsView", "Display Profiling with %1 (Basic Mode)")},
    {"v4", QT_TRANSLATE_NOOP("LandingsView", "Display Quality with %1 (Advanced Mode)")},
    {"v12", QT_TRANSLATE_NOOP("LandingsView", "Data Analysis with %1 (Advanced Mode)")},
    {"v11", QT_TRANSLATE_NOOP("LandingsView", "Printer Quality with %1 (Advanced Mode)")},
    {"v8", QT_TRANSLATE_NOOP("LandingsView", "Printer Profiling with %1 (Advanced Mode)")},
    {"v9", QT_TRANSLATE_NOOP("LandingsView", "Printer Options with %1 (Advanced Mode)")},
    {"v3", QT_TRANSLATE_NOOP("LandingsView", "Display Profiling with %1 (Advanced Mode)")},
    {"v5", QT_TRANSLATE_NOOP("LandingsView", "Display Quality Trending with %1")},
    {"v10", QT_TRANSLATE_NOOP("LandingsView", "Projector Profiling with %1 (Advanced Mode)")},
    {"v6", QT_TRANSLATE_NOOP("LandingsView", "Display Uniformity with %1")},
};

// The default display instruments the combo box offers, by their device-type strings.
const char* const kDisplayDevices[] = {"Vistrel", "Oculan  |  Oculan 2", "ColorTavik"};

// Opens the store named after the edition's organization and application. QSettings cannot be
// copied, so this return by value relies on the object being built directly in the caller.
QSettings platformSettings()
{
    const Customization* customization = Customization::instance();
    return QSettings(customization->organizationName(), customization->applicationName());
}

} // namespace

LandingsView::LandingsView(QWidget* parent) : QWidget(parent), m_form(new Ui::LandingsViewForm)
{
    m_form->setupUi(this);
    Customization* customization = Customization::instance();
    // The form's text carries a %1 that takes the product name.
    m_form->label_4->setText(m_form->label_4->text().arg(customization->applicationName()));
    m_onText = tr("ON");
    m_offText = tr("OFF");
    m_errorText = tr("ERROR");
    m_unknownText = tr("<unknown>");
    setObjectName(QStringLiteral("_landingsView"));
    // Home asks nothing of the instruments: what a workflow asked of them ends here, which tools that
    // look at the page as a person does (the simulated operator) read off this property.
    setProperty("asksNothingOfInstruments", true);
    // Connected before the buttons are set below, so a change made by the initial state already
    // passes through the handlers.
    connect(m_form->_proModeButton, &QRadioButton::toggled, this, &LandingsView::sgProModeButtonToggled);
    connect(m_form->_easyModeButton, &QRadioButton::toggled, this, &LandingsView::sgEasyModeButtonToggled);
    connect(m_form->_proModeButton, &QRadioButton::toggled, this, &LandingsView::onProModeButtonToggled);
    connect(m_form->_easyModeButton, &QRadioButton::toggled, this, &LandingsView::onEasyModeButtonToggled);

    // Two editions always start in basic mode, whatever mode is stored; the others follow the
    // stored one.
    const bool basic = customization->isClientPrinterEdition() || customization->isTintorraEdition() ||
                       WorkflowSettings::instance()->useEasyMode();
    m_form->_easyModeButton->setChecked(basic);
    m_form->_proModeButton->setChecked(!basic);
    emit sgEasyModeButtonToggled(basic);

    m_form->widgetApplicationInfo->hide();
    m_form->widgetApplicationHelp->setVisible(customization->showsApplicationHelp());
    m_form->widgetApplicationSettings->hide();
    // The client printer edition keeps this choice in the platform store, with off as the default;
    // the others keep it in the workflow settings. It must be read before updateApplicationInfo()
    // runs, because that writes the member back to the settings.
    m_startupUpdateCheck = customization->isClientPrinterEdition()
                               ? platformSettings().value(QStringLiteral("AutoUpdate"), false).toBool()
                               : WorkflowSettings::instance()->checkUpdatesAtStartup();
    m_form->_checkForUpdatesCkb->setChecked(m_startupUpdateCheck);
    m_form->_checkForUpdatesCkb->setVisible(true);
    if (WorkflowSettings::instance()->appSettingsNode()) {
        // setChecked() does not emit clicked, so the handler that opens the panel stays silent and
        // the panel is shown by hand.
        m_form->_deviceApplicationSettings->setChecked(true);
        m_form->widgetApplicationSettings->show();
    }
    // The result is kept because the information line is rebuilt later and must still show a
    // failed start.
    m_updaterReady = m_updater.initialize();
    updateApplicationInfo(m_updaterReady, false);
    initVideoTitles();
    m_form->_preferencesButton->hide();
    // Must follow the restoring of the settings toggle, since it reads the toggle's checked state
    // to decide on the panel.
    applyCustomization();
    setEmblem();
}

LandingsView::~LandingsView()
{
    delete m_form;
}

QString LandingsView::informationLine() const
{
    return m_form->_lblApplicationInfoTitle->text();
}

// The information line keeps the update library's real state in every edition: a library that did
// not start reads "ERROR" rather than the start-up check's setting.
void LandingsView::setEmblem()
{
    const Customization* customization = Customization::instance();
    const QString emblem = customization->landingImageFolder() + QStringLiteral("Palvix-Logo-275x60.png");
    if (customization->isTintorraEdition()) {
        // The landing folder may lack the emblem; the product's own image folder always has it.
        QPixmap logo(emblem);
        if (logo.isNull())
            logo.load(customization->imageFolder() + QStringLiteral("Palvix-Logo-275x60.png"));
        // Scaled to fit within 275 by 60 with its proportions kept: a 550 by 200 picture is
        // limited by its height and becomes 165 by 60. If neither file loads, the label keeps what
        // it has.
        if (!logo.isNull())
            m_form->lblPalvixLogo->setPixmap(
                logo.scaled(275, 60, Qt::KeepAspectRatio, Qt::FastTransformation));
    } else if (customization->isClientPrinterEdition()) {
        m_form->lblPalvixLogo->setPixmap(QPixmap(QStringLiteral(":/Strale/Branding/JustStrip.png")));
        m_form->lblPalvixLogo->setStyleSheet(
            QStringLiteral("border-image: url(:/Strale/Branding/JustStrip.png); border-right: 0px; "
                           "border-left: 220px stretch; min-height: 67px;"));
    } else {
        m_form->lblPalvixLogo->setPixmap(QPixmap(emblem));
    }
}

void LandingsView::applyCustomization()
{
    const Customization* customization = Customization::instance();
    const bool modeSwitch = customization->showsModeSwitch();
    // The casts give the list one element type; the widgets are of different classes, from which
    // none could be deduced.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_form->label), static_cast<QWidget*>(m_form->_easyModeButton),
          static_cast<QWidget*>(m_form->_proModeButton), static_cast<QWidget*>(m_form->_labelLineLeft_2),
          static_cast<QWidget*>(m_form->_labelLineCenter_2), static_cast<QWidget*>(m_form->_labelLineRight_2),
          static_cast<QWidget*>(m_form->_labelLineCenter_3)})
        widget->setVisible(modeSwitch);
    // Without device settings their rows go as a whole: empty, they would still take the page's height.
    const bool deviceSettings = customization->showsDeviceSettings();
    for (QWidget* widget :
         {static_cast<QWidget*>(m_form->deviceDiagButtonWidget),
          static_cast<QWidget*>(m_form->_labelLineCenter_10), static_cast<QWidget*>(m_form->label_6),
          static_cast<QWidget*>(m_form->cboDefaultDisplayDevice),
          static_cast<QWidget*>(m_form->_preferencesButton), static_cast<QWidget*>(m_form->deviceLabel)})
        widget->setVisible(deviceSettings);
    // The panel needs both the edition's consent and the toggle, so a stored open panel stays
    // hidden in an edition without device settings.
    m_form->widgetApplicationSettings->setVisible(deviceSettings &&
                                                  m_form->_deviceApplicationSettings->isChecked());
    m_form->widgetApplicationInfo_1->setVisible(customization->showsApplicationInfo());
    // The caption names the button, so it goes with it.
    m_form->_trainingVideoBtn->setVisible(customization->showsTrainingVideoButton());
    m_form->_lblTrainingRegistration->setVisible(customization->showsTrainingVideoButton());
    m_form->_lblTrainingRegistration->setText(customization->landingCaption());
}

// Rebuilds the whole information line and also stores the update choice, so a change to
// m_startupUpdateCheck is saved by calling this.
void LandingsView::updateApplicationInfo(bool updaterReady, bool fullVersion)
{
    // A failed updater outranks the setting: the line reads ERROR even when the start-up check is
    // on.
    const QString state = !updaterReady ? m_errorText : m_startupUpdateCheck ? m_onText : m_offText;
    // A version that cannot be read says so, rather than showing numbers no build carries.
    const QString number = !WorkspaceUtilities::readApplicationVersion() ? m_unknownText
                           : fullVersion                                 ? applicationVersionStringFull()
                                                                         : applicationVersionString();
    const QString version = tr("v") + number;
    // One arg() call with three texts replaces the markers in a single pass, so a percent sign in
    // the library's version text cannot be taken for a marker.
    m_form->_lblApplicationInfoTitle->setText(
        Customization::instance()->aboutFormat().arg(version, deviceLibraryVersion(), state));
    WorkflowSettings::instance()->setCheckUpdatesAtStartup(m_startupUpdateCheck);
}

// Each step of the library's C interface may give null: the center, its version text and the
// characters. Any of them ends in the same "<unknown>".
QString LandingsView::deviceLibraryVersion()
{
    KcDeviceCenterRef center = KcDeviceCenterGetDistributedCenter();
    if (!center)
        return tr("<unknown>");
    KcStringRef text = KcDeviceCenterGetVersion(center);
    const char* chars = text ? KcStringGetCString(text) : nullptr;
    if (!chars)
        return tr("<unknown>");
    // The simulated instruments' library marks its version with a note in English.
    return QString::fromLocal8Bit(chars).replace(QStringLiteral("(simulated instruments)"),
                                                 tr("(simulated instruments)"));
}

// Maps the shown title to the video key, which lets a picked title lead straight to its video.
// Titles must stay distinct after translation, since a second equal one would replace the first
// entry.
void LandingsView::initVideoTitles()
{
    const QString product = Customization::instance()->applicationName();
    for (const auto& video : kVideos)
        m_videoTitles.insert(tr(video[1]).arg(product), QLatin1String(video[0]));
}

// The two handlers mirror each other without looping, because setChecked() emits nothing when the
// state is already right.
void LandingsView::onProModeButtonToggled(bool checked)
{
    m_form->_easyModeButton->setChecked(!checked);
}

// The only handler that stores the mode. Choosing the advanced button also ends up here: it
// unchecks the basic one, which arrives as false.
void LandingsView::onEasyModeButtonToggled(bool checked)
{
    m_form->_proModeButton->setChecked(!checked);
    WorkflowSettings::instance()->setUseEasyMode(checked);
}

void LandingsView::on__appInfoButton_clicked(bool checked)
{
    m_form->widgetApplicationInfo->setVisible(checked);
    // The full four-part version is shown only while the panel is open. isHidden() asks for the
    // panel's own state, whereas isVisible() would also be false when a parent is not shown.
    updateApplicationInfo(m_updaterReady, !m_form->widgetApplicationInfo->isHidden());
}

void LandingsView::on__deviceApplicationSettings_clicked(bool checked)
{
    m_form->widgetApplicationSettings->setVisible(checked);
    // Stored so that the constructor can reopen the panel at the next start.
    WorkflowSettings::instance()->setAppSettingsNode(checked);
}

void LandingsView::on__onlineInfoBtn_clicked(bool)
{
    const QString address = Customization::instance()->supportPageAddress();
    // Only a failed start of the browser goes on to the message, which spells out the address so
    // the user can copy it by hand.
    if (Utilities::openLink(address))
        return;
    NativeMessageBox::showNativeInformation(
        this, Customization::instance()->applicationName(),
        tr("No web browser could be started. Open this address in a browser:\n%1").arg(address),
        QMessageBox::Ok, QMessageBox::Ok);
}

// The product's built-in feed address names no server that publishes releases of this edition, so a
// check is only worth making when the settings name a feed.
void LandingsView::on__btnCheckUpdate_clicked(bool)
{
    if (!AutoUpdater::hasConfiguredFeed()) {
        NativeMessageBox::showNativeInformation(
            this, Customization::instance()->applicationName(),
            tr("No release feed is configured, so there is nothing to check for updates. An https address "
               "stored as \"UpdateServer\" in the program's settings names one."),
            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    m_updater.checkForUpdates(true);
}

void LandingsView::on__checkForUpdatesCkb_clicked(bool checked)
{
    // The member has to change first, because the information line below is built from it.
    m_startupUpdateCheck = checked;
    const Customization* customization = Customization::instance();
    // These editions also write to the platform store, which the constructor reads for the client
    // printer edition. The copy in the workflow settings is written for every edition by the call
    // that follows.
    if (customization->isTintorraEdition() || customization->isClientPrinterEdition())
        platformSettings().setValue(QStringLiteral("AutoUpdate"), checked);
    updateApplicationInfo(m_updaterReady, !m_form->widgetApplicationInfo->isHidden());
}

void LandingsView::on__trainingVideoBtn_clicked()
{
    const QString title = pickVideo(m_videoTitles.keys());
    // An empty title means the picker was cancelled or had no valid row, and nothing is played.
    if (!title.isEmpty())
        launchVideo(m_videoTitles.value(title));
}

// Shows the titles in a modal picker and turns the chosen row back into its title, so the picker's
// rows must stand in the order of the list.
QString LandingsView::pickVideo(const QStringList& titles)
{
    ComboPickerDialog picker(this);
    picker.setModal(true);
    picker.setWindowTitle(QObject::tr("Play Video"));
    picker.setPromptText(QObject::tr("Select a video title to play:\n"));
    picker.addChoices(titles);
    if (picker.exec() != QDialog::Accepted)
        return QString();
    // value() gives an empty string for a row out of range, such as -1 when nothing is selected,
    // where operator[] would not be allowed.
    return titles.value(picker.currentIndex());
}

void LandingsView::launchVideo(const QString& key)
{
    VideoLink::instance(qobject_cast<QWidget*>(mainWindow()))->openVideo(key);
}

void LandingsView::fillDisplayDeviceCombo()
{
    // Filling changes the current row: adding the first entry to the empty box selects row 0 and
    // fires currentIndexChanged. With the flag down the slot ignores that; otherwise each showing
    // would overwrite a stored "ColorTavik" with "Vistrel".
    m_displayComboFilled = false;
    QComboBox* combo = m_form->cboDefaultDisplayDevice;
    combo->clear();
    const Customization* customization = Customization::instance();
    // The user sees the edition's name for the device, while the raw type string travels as item
    // data. Settings and lookups use the raw string, so they do not depend on the edition.
    for (const char* device : kDisplayDevices)
        combo->addItem(customization->deviceTypeName(QLatin1String(device)), QLatin1String(device));
    m_displayComboFilled = true;
}

// Expects a filled combo box. It looks for the stored device by its raw string, exactly and with
// regard to letter case.
void LandingsView::selectDefaultDisplayDevice()
{
    QComboBox* combo = m_form->cboDefaultDisplayDevice;
    const int index = combo->findData(DeviceSettings::instance()->defaultDisplayDeviceName(), Qt::UserRole,
                                      Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // An unknown or missing stored name shows the Vistrel picture but stores nothing, so the
        // setting stays as it was.
        showDisplayDeviceImage(combo->findData(QStringLiteral("Vistrel")));
        return;
    }
    combo->setCurrentIndex(index);
    // Needed when the wanted row is already current, as row 0 is after filling: setCurrentIndex()
    // then emits nothing and the slot would not draw the picture.
    showDisplayDeviceImage(index);
}

void LandingsView::on_cboDefaultDisplayDevice_currentIndexChanged(int deviceIndex)
{
    if (!m_displayComboFilled)
        return;
    DeviceSettings::instance()->setDefaultDisplayDeviceName(
        m_form->cboDefaultDisplayDevice->itemData(deviceIndex).toString());
    showDisplayDeviceImage(deviceIndex);
}

// The index is a row of kDisplayDevices, so reordering that table would mix up the pictures. Row 2
// and a failed lookup (-1) both keep the "not connected" picture.
void LandingsView::showDisplayDeviceImage(int index)
{
    QString picture = QStringLiteral(":/Nqg2style/Devices/Device-Status-not-connected-64x52.png");
    if (index == 0)
        picture = Customization::instance()->deviceImageFolder() + QStringLiteral("DSD-Vistrel3-74x50.png");
    else if (index == 1)
        picture = QStringLiteral(":/deviceimages/OculanGen2/LandingsDevices.png");
    m_form->deviceLabel->setPixmap(QPixmap(picture));
    // A pixmap does not tell which file it came from, so the path is kept as a property beside it.
    m_form->deviceLabel->setProperty("picture", picture);
}

void LandingsView::on__preferencesButton_clicked()
{
    AppPreferencesDialog dialog(this);
    dialog.setModal(true);
    dialog.exec();
}

void LandingsView::showEvent(QShowEvent*)
{
    // Filling must come before selecting, because the search runs over the new rows. Doing both at
    // each showing picks up a default changed elsewhere in the meantime.
    fillDisplayDeviceCombo();
    selectDefaultDisplayDevice();
    m_form->lblCopyright->setText(Customization::instance()->aboutNoticeText());
}

void LandingsView::resizeEvent(QResizeEvent*)
{
    const QRect area = m_form->_deviceImageWidget->geometry();
    // Fetched anew at each resize and scaled from full size, so repeated resizing does not wear
    // the picture down. In an area of 430 by 230 the limit is 400 by 200, and an 800 by 300
    // picture becomes 400 by 150.
    const QPixmap device = Customization::instance()->landingDeviceImage();
    // A product without a picture of its own leaves the place empty rather than show the form's
    // stand-in text.
    if (device.isNull())
        m_form->_lblDeviceGraphic->clear();
    else
        m_form->_lblDeviceGraphic->setPixmap(device.scaled(area.width() - 30, area.height() - 30,
                                                           Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_form->_lblDeviceGraphic->show();
}
