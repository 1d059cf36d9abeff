/*
 * Answers what the running edition offers: its names, texts and folders, the switches for pages
 * and controls, and the controllers of the connected displays. instance() makes the edition at its
 * first use from the product set with chooseProduct(), so that choice has to come earlier.
 * Controllers are made by a provider set from outside, kept by display index and handed back to it
 * in the destructor; without a provider there are none. Answers that depend on the workflow or on
 * an open menu are read from WorkflowState and PalvixSettings at each call.
 */
#include "services/Customization.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/BaseProductCustomization.h"
#include "services/DeviceIdentifiers.h"
#include "services/DeviceSettings.h"
#include "services/PalvixSettings.h"
#include "services/TintorraCustomization.h"
#include "services/Utilities.h"
#include "services/WorkflowFactory.h"
#include "services/WorkflowState.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>

namespace {

// Filled by the first instance() call or by setInstance(), and cleared by the destructor of the
// object it points to.
Customization* s_instance = nullptr;
// The product that instance() builds when chooseProduct() was not called.
Customization::Product s_product = Customization::Product::Edition;

std::function<DeviceMatrixSelector*()>& deviceMatrixSelectorMaker()
{
    // Held inside a function so that it is ready even for a maker set while static objects are
    // still being built. It is empty until then.
    static std::function<DeviceMatrixSelector*()> maker;
    return maker;
}

// Shared by every customization object, built on the first connection error.
QMap<int, QString>& connectionMessageTexts()
{
    static QMap<int, QString> texts;
    return texts;
}

const QString kDownloadServer = QStringLiteral("https://downloads.corvane.com");
const QString kWebSite = QStringLiteral("https://www.corvane.com");

} // namespace

// The program's own edition is made once and kept for the process; an edition
// set in its place (a test's) and taken back again returns to it, instead of
// leaving one more unreachable edition behind each time.
Customization* Customization::instance()
{
    if (!s_instance) {
        if (s_product == Product::Base) {
            static Customization* const base = new BaseProductCustomization();
            s_instance = base;
        } else {
            static Customization* const edition = new TintorraCustomization();
            s_instance = edition;
        }
    }
    return s_instance;
}

bool Customization::chooseProduct(Product product)
{
    // Refused once an edition is in place, because that object would not be rebuilt; the earlier
    // choice stands.
    if (s_instance) {
        return false;
    }
    s_product = product;
    return true;
}

Customization::Product Customization::chosenProduct()
{
    return s_product;
}

void Customization::setInstance(Customization* customization)
{
    // Takes no ownership and deletes nothing. Null makes the next instance() call return to the
    // program's own edition.
    s_instance = customization;
}

Customization::Customization()
{
    m_applicationName = tr("Palvix");
    setLandingCaption(tr("Training Video"));
    // Marked for translation but stored in its source form, since aboutFormat() translates it when
    // it is read.
    setAboutFormat(QLatin1String(QT_TR_NOOP("%1 | KcD Version: %2 | Check for update: %3")));
    m_organizationName = QStringLiteral("Corvane");
    setProductShortName(QStringLiteral("Palvix"));
    setUpdateFeedAddress(kDownloadServer + QStringLiteral("/Downloads/Autoupdate/palvix_win_appcast.xml"));
    // The key serves as its own default name, so "Vistrel" reads "Vistrel" until another name is
    // registered.
    for (const QString& name :
         {QStringLiteral("Oculan"), QStringLiteral("Oculan  |  Oculan 2"), QStringLiteral("Vistrel"),
          QStringLiteral("ColorTavik"), QStringLiteral("Tintorra")}) {
        m_defaultDeviceTypeNames.insert(name, name);
    }
}

Customization::~Customization()
{
    // The controllers were made by the provider and go back to it, so it has to outlive this
    // object.
    if (m_provider) {
        for (BaseDisplayController* controller : m_displayControllers) {
            m_provider->destroyController(controller);
        }
        // These were replaced after a change of instrument and kept until now, as callers could
        // still hold them.
        for (BaseDisplayController* controller : m_retiredControllers) {
            m_provider->destroyController(controller);
        }
    }
    // Compared first, so that deleting an edition that is no longer current does not unset the one
    // in use.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

QString Customization::mainLogFileName()
{
    // Asking for a log name creates the edition when there is none yet, after which
    // chooseProduct() is refused. An application name of "Palvix" gives "PalvixLogger.txt".
    return instance()->applicationName() + QStringLiteral("Logger.txt");
}

QString Customization::displayLogFileName()
{
    return instance()->applicationName() + QStringLiteral("DisplayLogger.txt");
}

QString Customization::linkLogFileName()
{
    return instance()->applicationName() + QStringLiteral("LinkLogger.txt");
}

QString Customization::scannerLogFileName()
{
    return instance()->applicationName() + QStringLiteral("ScannerLogger.txt");
}

QString Customization::measurementLogFileName()
{
    return instance()->applicationName() + QStringLiteral("MeasurementLogger.txt");
}

QString Customization::deviceTypeName(const QString& key) const
{
    // Asked with contains() rather than by value, so a name registered as empty still goes before
    // the default.
    if (m_registeredDeviceTypeNames.contains(key)) {
        return m_registeredDeviceTypeNames.value(key);
    }
    return m_defaultDeviceTypeNames.value(key, tr("<unknown device type>"));
}

void Customization::setUpdateFeedAddress(const QString& address)
{
    // Stored as UTF-8 bytes so that updateFeedAddress() can hand out a plain character pointer.
    m_updateFeedAddress = address.toUtf8();
}

int Customization::calibrationPresetCode(int preset) const
{
    // Presets 1, 2 and 3 become the codes 5, 6 and 7.
    if (preset >= 1 && preset <= 3) {
        return preset + 4;
    }
    // A preset of -1 gets its own message, because it means that none was set rather than that a
    // wrong one was.
    const QString message =
        preset == -1
            ? QStringLiteral("WARNING: Calibration preset has not been set. Defaulting to CAL1.")
            : QStringLiteral("WARNING: Unknown calibration preset %1. Defaulting to CAL1.").arg(preset);
    loggerForFile(displayLogFileName())->error(TINTORRA_LOG_LOCATION, message);
    // The same code as for preset 1, so the caller gets a usable value after the warning.
    return 5;
}

bool Customization::testCurrentDisplayConnection(int& code)
{
    BaseDisplayController* controller = currentDisplayController();
    if (!controller) {
        // Without a controller nothing can be opened; the code says "no matching display".
        code = 1;
        return false;
    }
    // The provider is known to exist here, since currentDisplayController() gives null without
    // one.
    const bool opened = m_provider->openCurrentDisplay(controller, code);
    // Called after a failed opening as well; the result and the code come from the opening alone.
    m_provider->closeCurrentDisplay(controller);
    return opened;
}

QString Customization::aboutNoticeText() const
{
    const int first = firstNoticeYear();
    const int current = currentYear();
    // With a first year of 2011, a clock in 2024 gives "2011-2024". A clock in 2011 or earlier
    // gives just "2011", so no backward range appears.
    const QString years =
        current > first ? QStringLiteral("%1-%2").arg(first).arg(current) : QString::number(first);
    return tr("Copyright %1 %2. All rights reserved.").arg(years, m_organizationName);
}

void Customization::setDisplayControllerProvider(DisplayControllerProvider* provider)
{
    // The pointer is kept but not owned. It should be set before the first controller is made,
    // because the destructor returns the controllers to the provider held at that time.
    m_provider = provider;
}

void Customization::setDeviceMatrixSelectorMaker(std::function<DeviceMatrixSelector*()> maker)
{
    // Applies to the whole process and not to this object alone, so it outlasts a change of
    // edition.
    deviceMatrixSelectorMaker() = std::move(maker);
}

WorkFlow* Customization::createWorkflow(int type)
{
    return WorkflowFactory::create(type);
}

bool Customization::isClientPrinterEdition() const
{
    return false;
}

bool Customization::hidesAssetView() const
{
    return true;
}

bool Customization::isPlainStyleEdition() const
{
    return false;
}

bool Customization::isTintorraEdition() const
{
    return false;
}

bool Customization::supportsColorTavik() const
{
    return false;
}

bool Customization::supportsTintorraInstrument() const
{
    return false;
}

bool Customization::supportsVistrel3() const
{
    return false;
}

bool Customization::supportsOculan() const
{
    return false;
}

bool Customization::supportsTablix() const
{
    return false;
}

bool Customization::supportsNqScandor() const
{
    return false;
}

bool Customization::showsProfileVersionControls() const
{
    return true;
}

bool Customization::showsProfileDistributionControls() const
{
    return true;
}

bool Customization::usesPatchSourceRadioButtons() const
{
    return false;
}

bool Customization::showsAdvancedSaveOptions() const
{
    return true;
}

bool Customization::showsMeasurementConditionsButton() const
{
    return true;
}

bool Customization::showsWhitePointStack() const
{
    return true;
}

bool Customization::usesStatusPictures() const
{
    return true;
}

QPixmap Customization::landingDeviceImage() const
{
    return QPixmap();
}

bool Customization::showsTrainingVideoButton() const
{
    return true;
}

int Customization::defaultChartMeasurementDevice() const
{
    return 1;
}

void Customization::resetDeviceTypeName(const QString& key)
{
    // Writes the default over the registered name instead of removing the entry. An unknown key is
    // thereby registered with the placeholder text, in the language of that moment.
    m_registeredDeviceTypeNames.insert(key, m_defaultDeviceTypeNames.value(key, tr("<unknown device type>")));
}

void Customization::registerDeviceTypeName(const QString& key, const QString& name)
{
    m_registeredDeviceTypeNames.insert(key, name);
}

const QString& Customization::productShortName() const
{
    return m_productShortName;
}

const QString& Customization::displayControlFilter() const
{
    return m_displayControlFilter;
}

const char* Customization::updateFeedAddress() const
{
    // Points into the stored bytes, so it is valid until the address is set again or this object
    // is destroyed.
    return m_updateFeedAddress.constData();
}

BaseDisplayController* Customization::currentDisplayController()
{
    if (!m_provider) {
        return nullptr;
    }
    const int key = m_provider->chosenDisplayIndex();
    // Controllers are made on demand. A chosen display without one triggers a refresh, which
    // leaves the existing controllers alone.
    if (!m_displayControllers.contains(key)) {
        refreshDisplayControllers();
    }
    // Still null when the chosen display is not listed or its controller could not be made, so
    // callers have to check.
    return m_displayControllers.value(key, nullptr);
}

bool Customization::connectDisplay(int&)
{
    // Reports success and leaves the code untouched, so a caller should give it a value
    // beforehand.
    return true;
}

void Customization::helpSearchPaths(QStringList& paths) const
{
    // The caller's list is replaced, not extended.
    paths.clear();
    const QString separator = QDir::separator();
    const QString help = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + separator +
                         QStringLiteral("Help") + separator;
    // Ordered from the most specific folder to the most general. For the language "de" this gives
    // Help/de, Help/en and then Help itself, so a missing translation falls back to English.
    paths << help + Utilities::instance()->languageCode() + separator
          << help + QStringLiteral("en") + separator << help;
}

void Customization::connectionMessages()
{
    // Inserting replaces older entries, so a further call renews the texts in the language then in
    // use.
    QMap<int, QString>& texts = connectionMessageTexts();
    texts.insert(0, tr("Display connection succeeded."));
    texts.insert(1, tr("No matching displays found.<br/>Please verify that the display is connected to the "
                       "computer<br/>with a USB cable.<br/>"));
    texts.insert(3, tr("A matching display was found, but it could not be opened.<br/>Possible cause: "
                       "installation or system problem.<br/>"));
    texts.insert(2, tr("Found more than one matching display.<br/>Please connect the USB cable only to the "
                       "display you want to calibrate.<br/>"));
    // The %1 stays in place here; connectionErrorText() puts the message for the code there.
    m_connectionHelpFormat = tr(
        "%1<br/>If the display is connected to USB, try the following procedure:<br/>Disconnect the display "
        "from AC power<br/>Wait a moment<br/>Reconnect the AC power<br/><br/>If the display still can't "
        "connect,<br/> there may be a compatibility issue with the USB 3.0 cable.<br/> Try using a USB 2.0 "
        "cable instead.");
}

QString Customization::connectionErrorText(int code)
{
    // The help format belongs to this object, so build it here even when
    // another object filled the shared texts first.
    if (connectionMessageTexts().isEmpty() || m_connectionHelpFormat.isEmpty()) {
        // Fills the shared texts and this object's format in one go, so both are present below.
        connectionMessages();
    }
    // A code without an entry, such as 7, gives the general "Connection error." within the same
    // help text.
    return m_connectionHelpFormat.arg(connectionMessageTexts().value(code, tr("Connection error.")));
}

bool Customization::offersTechnologyTypeFor(const DisplayEntry&) const
{
    return true;
}

bool Customization::showsApplicationHelp() const
{
    return true;
}

DeviceMatrixSelector* Customization::createDeviceMatrixSelector() const
{
    const auto& maker = deviceMatrixSelectorMaker();
    // Null when no maker was set, so callers need to handle a missing selector.
    return maker ? maker() : nullptr;
}

bool Customization::connectedDisplays(QList<DisplayEntry>& displays) const
{
    // The list is overwritten in either case, so no old entries remain when there is no provider.
    displays = m_provider ? m_provider->displays() : QList<DisplayEntry>();
    return !displays.isEmpty();
}

QString Customization::noDisplaysMessage() const
{
    return tr("Failed to find any displays.");
}

bool Customization::offersCalibrationPresetChoice() const
{
    return false;
}

bool Customization::usesUniformityOnCalibration() const
{
    return false;
}

bool Customization::offersUniformityMeasurement() const
{
    return false;
}

bool Customization::offersUniformityCorrection() const
{
    return false;
}

bool Customization::spareSwitchA() const
{
    return false;
}

bool Customization::handlesPatchDoubleClick() const
{
    return true;
}

bool Customization::mentionsInstrumentShutter() const
{
    return false;
}

bool Customization::isLibraryCalibratedDisplay(const QString&) const
{
    // With this answer addMissingControllers() picks the monitor control kind for a display; an
    // edition that answers yes for a name gets the calibration library kind.
    return false;
}

bool Customization::displayPagesSwitch() const
{
    return false;
}

bool Customization::includesPrimaryChoice(int) const
{
    return false;
}

bool Customization::showsTargetPrimaries() const
{
    return false;
}

bool Customization::showsWhitePointDetails() const
{
    return false;
}

QString Customization::internalErrorMessage() const
{
    return tr("Internal error.");
}

QMap<int, QString> Customization::uniformityGridNames() const
{
    return {};
}

bool Customization::showsChromaticityLabels() const
{
    return true;
}

bool Customization::offersReminderSettings() const
{
    return true;
}

bool Customization::isDisplayWorkflow() const
{
    // Types 1 and 3 count as display workflows here, while isDisplayProfileWorkflow() accepts type
    // 1 alone.
    const int type = WorkflowState::currentType();
    return type == 1 || type == 3;
}

// The base product offers the same-as-white luminance; the edition takes it from the luminance list only.
bool Customization::showsSameAsWhiteWidget() const
{
    return true;
}

bool Customization::enablesSameAsWhiteWidget() const
{
    return true;
}

bool Customization::showsGammaWidget() const
{
    return true;
}

bool Customization::isDisplayProfileWorkflow() const
{
    return WorkflowState::currentType() == 1;
}

bool Customization::showsAmbientLightOptions() const
{
    // The same test as in isDisplayWorkflow(), but made independently, so overriding that method
    // does not change this answer.
    const int type = WorkflowState::currentType();
    return type == 1 || type == 3;
}

bool Customization::offersFlareCorrection() const
{
    // Narrower than the ambient light options: type 3 shows those but gets no flare correction.
    return WorkflowState::currentType() == 1;
}

bool Customization::showsCustomControlWidget() const
{
    return false;
}

void Customization::setUsesCustomColorSpace(bool uses)
{
    m_usesCustomColorSpace = uses;
}

bool Customization::usesCustomColorSpace() const
{
    return m_usesCustomColorSpace;
}

QString Customization::trayExplanationText() const
{
    return tr(
        "The Profile Reminder and Ambient Light Monitoring functions require the Palvix Tray application to "
        "run continuously in the background. Enabling either of these features will launch the Tray and "
        "configure it to launch automatically at system startup.\n\nIf you are using Ambient Light "
        "Monitoring, the Palvix Tray application will keep a connection open to the Vistrel Pro device. "
        "This may prevent third party applications from connecting to the Vistrel Pro.");
}

int Customization::ddcProgressMaximum() const
{
    return 0;
}

bool Customization::offersBlackPointFromPrinterProfile() const
{
    return true;
}

bool Customization::isEasyModeOnly() const
{
    return false;
}

bool Customization::hidesBrightLuminancePresets() const
{
    return false;
}

bool Customization::offersTechnologyType() const
{
    // Looks at the selected type, not at the current one that the display questions use. Type 1
    // gives true, while 2, 4 and 12 give false.
    const int type = WorkflowState::selectedType();
    return type != 2 && type != 4 && type != 12;
}

bool Customization::spareSwitchB() const
{
    return false;
}

bool Customization::spareSwitchC() const
{
    return false;
}

bool Customization::deactivatesScreenSaver() const
{
    return true;
}

bool Customization::spareSwitchD() const
{
    return true;
}

bool Customization::showsDisplaySection() const
{
    // For display, projector, printer and scanner the same three questions follow: whether the
    // section is there, whether its menu is open and whether its button shows. Here only the open
    // state comes from the stored settings, read afresh at each call; the other two are fixed.
    return true;
}

bool Customization::isDisplayMenuExpanded() const
{
    return PalvixSettings::instance()->displayProfilingMenu();
}

bool Customization::showsDisplayProfilingButton() const
{
    return true;
}

bool Customization::showsProjectorSection() const
{
    return true;
}

bool Customization::isProjectorMenuExpanded() const
{
    return PalvixSettings::instance()->projectorProfilingMenu();
}

bool Customization::showsProjectorProfilingButton() const
{
    return true;
}

bool Customization::showsPrinterSection() const
{
    return true;
}

bool Customization::isPrinterMenuExpanded() const
{
    return PalvixSettings::instance()->printerProfilingMenu();
}

bool Customization::showsPrinterProfilingButton() const
{
    return true;
}

bool Customization::showsScannerSection() const
{
    return true;
}

bool Customization::isScannerMenuExpanded() const
{
    return PalvixSettings::instance()->scannerProfilingMenu();
}

bool Customization::showsScannerProfilingButton() const
{
    return true;
}

bool Customization::showsToolsSection() const
{
    return true;
}

bool Customization::isToolsMenuExpanded() const
{
    return PalvixSettings::instance()->toolsMenu();
}

bool Customization::showsPatchSetEditorButton() const
{
    return true;
}

bool Customization::showsSpotColorEditorButton() const
{
    return true;
}

bool Customization::showsDisplayLoadCalibration() const
{
    return false;
}

bool Customization::spareSwitchE() const
{
    return false;
}

bool Customization::showsRgbPrinterWorkflows() const
{
    return true;
}

bool Customization::showsCmykPrinterWorkflows() const
{
    return true;
}

bool Customization::showsPrinterQualityWorkflows() const
{
    return true;
}

bool Customization::showsDeviceLinkWorkflows() const
{
    return true;
}

QString Customization::resourceRoot() const
{
    return QStringLiteral(":/");
}

QString Customization::imageFolder() const
{
    // The image folders end with a slash, so a file name can be appended directly.
    return QStringLiteral(":/Nqg2style/");
}

QString Customization::landingImageFolder() const
{
    return QStringLiteral(":/Nqg2style/LandingPage/");
}

QString Customization::workflowButtonImageFolder() const
{
    return QStringLiteral(":/Nqg2style/workflowbuttons/");
}

QString Customization::deviceImageFolder() const
{
    return QStringLiteral(":/Nqg2style/Devices/");
}

QString Customization::colorimeterImageFolder() const
{
    return QStringLiteral(":/deviceimages/Lumetto/");
}

QString Customization::defaultDisplayDeviceName() const
{
    return QStringLiteral("Tintorra");
}

QString Customization::supportPageAddress() const
{
    return kWebSite + QStringLiteral("/support/Palvix");
}

bool Customization::showsHelpTopic(const QString&) const
{
    return true;
}

bool Customization::offersProfileReminder() const
{
    return true;
}

bool Customization::spareSwitchF() const
{
    return true;
}

bool Customization::adjustDisplayText(QString&) const
{
    // False tells the caller that the text was left as it came.
    return false;
}

QString Customization::currentDisplayName() const
{
    if (!m_provider) {
        return QString();
    }
    const QList<DisplayEntry> displays = m_provider->displays();
    // This is a place in the list and not the display's own index, by which the controllers are
    // stored; the two must not be mixed.
    const int position = m_provider->currentDisplayPosition();
    // The bounds check covers a position of -1 as well as a list that has become shorter, and
    // gives an empty name for both.
    return position >= 0 && position < displays.size() ? displays.at(position).name : QString();
}

QString Customization::displayOptionsText() const
{
    return m_provider ? m_provider->displayOptionsText() : QString();
}

int Customization::luminanceSliderMaximum() const
{
    return 4000;
}

QString Customization::fileNamePrefix() const
{
    return QStringLiteral("Palvix_");
}

bool Customization::uniformityCorrectionGrids(QMap<int, QString>& grids) const
{
    // Adds to the caller's map without clearing it, so entries under other keys remain.
    grids.insert(1, tr("3x3 Grid"));
    return true;
}

bool Customization::enablesUniformityIndicatorWindow() const
{
    return true;
}

bool Customization::showsErrorCheck() const
{
    return false;
}

bool Customization::offersRemotePrintingSession() const
{
    return false;
}

bool Customization::offersChartSizeChoice() const
{
    return false;
}

bool Customization::offersPaperSizeChoice() const
{
    return false;
}

int Customization::imagesSliderMinimum() const
{
    return 6;
}

bool Customization::offersRemotePrintingWorkflow() const
{
    return false;
}

bool Customization::showTavikChartSizeChoice() const
{
    return false;
}

bool Customization::showTavikUnitChoice() const
{
    return false;
}

bool Customization::spareSwitchG() const
{
    return false;
}

bool Customization::spareSwitchH() const
{
    return false;
}

bool Customization::restrictsLuminanceTargets() const
{
    return false;
}

int Customization::splashMessageColor() const
{
    // The number is a Qt::GlobalColor value and not an RGB colour, so it has to be read back as
    // that enum.
    return Qt::white;
}

bool Customization::presetCalibrationDate(QDateTime&, int) const
{
    // The date is left untouched, so it may be used only after true.
    return false;
}

bool Customization::usesCalibrationPresets() const
{
    return false;
}

bool Customization::offersThreeCalibrationPresets() const
{
    return false;
}

bool Customization::offersMiniReferenceTarget() const
{
    return false;
}

void Customization::refreshDisplayControllers(int)
{
    // The argument is not used here. The instrument identifier is read from the device settings at
    // each refresh, so new controllers belong to the instrument set at that time.
    addMissingControllers(DeviceSettings::instance()->displayDeviceSdkName());
}

void Customization::addMissingControllers(const QByteArray& instrumentIdentifier)
{
    if (!m_provider) {
        return;
    }
    // Controllers are found and stored by the display's own index, so a
    // display listed at another position keeps the controller it has.
    for (const DisplayEntry& display : m_provider->displays()) {
        if (m_displayControllers.contains(display.index)) {
            continue;
        }
        const auto kind = isLibraryCalibratedDisplay(display.name)
                              ? DisplayControllerProvider::ControllerKind::CalibrationLibrary
                              : DisplayControllerProvider::ControllerKind::MonitorControl;
        BaseDisplayController* controller = m_provider->createController(kind, display, instrumentIdentifier);
        // A failed creation is not stored, so the display still counts as missing and is tried
        // again at the next refresh.
        if (controller) {
            m_displayControllers.insert(display.index, controller);
        }
    }
}

bool Customization::showsModeSwitch() const
{
    return true;
}

bool Customization::showsDeviceSettings() const
{
    return true;
}

bool Customization::showsApplicationInfo() const
{
    return true;
}

void Customization::setAboutFormat(const QString& format)
{
    // Expects the untranslated source text, because aboutFormat() uses it as the key for the
    // translation.
    m_aboutFormat = format;
}

// The edition is made once for the process, possibly before a translation is installed, so the
// line is translated each time it is read rather than once when the edition is made.
QString Customization::aboutFormat() const
{
    // The lookup needs exactly the text that was marked for translation; when no translation is
    // found, tr() returns it unchanged.
    return tr(m_aboutFormat.toUtf8().constData());
}

bool Customization::spareSwitchI() const
{
    return true;
}

void Customization::setLandingCaption(const QString& caption)
{
    // Unlike the about line, the caption is kept as given, so the constructor's translated text
    // stays in the language that was active then.
    m_landingCaption = caption;
}

QString Customization::landingCaption() const
{
    return m_landingCaption;
}

int Customization::startPageIndex() const
{
    return -1;
}

QByteArray Customization::defaultInstrumentIdentifier() const
{
    return DeviceIdentifiers::oculan();
}

QString Customization::styleSheetResource() const
{
    return QStringLiteral(":/stylesheet.qss");
}

bool Customization::spareSwitchJ() const
{
    return true;
}

void Customization::setProductShortName(const QString& name)
{
    m_productShortName = name;
}

int Customization::firstNoticeYear() const
{
    // Where the range of years in aboutNoticeText() begins.
    return 2011;
}

int Customization::currentYear() const
{
    return QDate::currentDate().year();
}

int Customization::versionNumber(int major, int minor) const
{
    // Version 2.5 gives 205. The minor part has to stay below 100 for the numbers to keep the
    // order of the versions.
    return major * 100 + minor;
}

void Customization::onDefaultDisplayDeviceChanged()
{
    // currentDisplayController() hands out plain pointers, so the old controllers are set aside
    // instead of destroyed and remain usable for those who hold them.
    m_retiredControllers.append(m_displayControllers.values());
    // With the map empty, each listed display counts as missing, and the refresh asks for a new
    // controller for the instrument now set.
    m_displayControllers.clear();
    refreshDisplayControllers();
}
