/*
 * Answers the program's edition questions with fixed values: names, texts, resource paths, page
 * switches and instrument choices. The constructor fills the name and update settings inherited
 * from Customization, and the overrides add no state of their own. Two methods do look outside:
 * landingDeviceImage picks its picture by the system locale, and refreshDisplayControllers asks
 * the display controller provider what is attached and passes one instrument identifier to the
 * inherited addMissingControllers.
 */
#include "services/TintorraCustomization.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/SystemLocale.h"
#include "services/DeviceIdentifiers.h"

#include <QLocale>

TintorraCustomization::TintorraCustomization()
{
    // The name is translated when the object is built, so a translator installed later does not
    // alter the stored text. The two names below are plain literals and stay the same in any
    // language.
    m_applicationName = tr("Tintorra");
    m_organizationName = QStringLiteral("Corvane");
    setProductShortName(QStringLiteral("Tintorra"));
    setUpdateFeedAddress(QStringLiteral(
        "https://downloads.corvane.com/downloads/AutoUpdate/Tintorra/Tintorra_win_appcast.xml"));
}

bool TintorraCustomization::isTintorraEdition() const
{
    return true;
}

// Color Tavik and the Tintorra instrument are the two that answer true, and they are the same two
// that refreshDisplayControllers looks for. The other four support switches answer false, so a
// newly supported instrument needs both its switch and a branch there.
bool TintorraCustomization::supportsColorTavik() const
{
    return true;
}

bool TintorraCustomization::supportsTintorraInstrument() const
{
    return true;
}

bool TintorraCustomization::supportsVistrel3() const
{
    return false;
}

bool TintorraCustomization::supportsOculan() const
{
    return false;
}

bool TintorraCustomization::supportsTablix() const
{
    return false;
}

bool TintorraCustomization::supportsNqScandor() const
{
    return false;
}

bool TintorraCustomization::showsProfileVersionControls() const
{
    return true;
}

bool TintorraCustomization::showsProfileDistributionControls() const
{
    return false;
}

bool TintorraCustomization::usesPatchSourceRadioButtons() const
{
    return true;
}

bool TintorraCustomization::showsAdvancedSaveOptions() const
{
    return false;
}

bool TintorraCustomization::showsMeasurementConditionsButton() const
{
    return false;
}

bool TintorraCustomization::showsWhitePointStack() const
{
    return false;
}

bool TintorraCustomization::usesStatusPictures() const
{
    return false;
}

QString TintorraCustomization::landingDeviceImagePath(const QString& localeName)
{
    // The match is case-sensitive and may lie anywhere in the name: "en_US" and "en_GB" give the
    // large picture, "de_DE" the other one.
    return localeName.contains(QLatin1String("en"))
               ? QStringLiteral(":/Nqg2style/Devices/Device-Status-colortavik-front_large.png")
               : QStringLiteral(":/Nqg2style/Devices/Device-Status-colortavik-front.png");
}

QPixmap TintorraCustomization::landingDeviceImage() const
{
    // The locale comes from os::SystemLocale and not from the default QLocale, so a language set
    // through QLocale::setDefault is not consulted here.
    return QPixmap(landingDeviceImagePath(os::SystemLocale::system().name()));
}

bool TintorraCustomization::showsTrainingVideoButton() const
{
    return false;
}

int TintorraCustomization::defaultChartMeasurementDevice() const
{
    return 10;
}

bool TintorraCustomization::handlesPatchDoubleClick() const
{
    return false;
}

bool TintorraCustomization::mentionsInstrumentShutter() const
{
    return true;
}

bool TintorraCustomization::showsSameAsWhiteWidget() const
{
    return false;
}

bool TintorraCustomization::showsGammaWidget() const
{
    return true;
}

bool TintorraCustomization::showsAmbientLightOptions() const
{
    return false;
}

bool TintorraCustomization::offersFlareCorrection() const
{
    return true;
}

bool TintorraCustomization::showsCustomControlWidget() const
{
    return true;
}

QString TintorraCustomization::trayExplanationText() const
{
    // The text is looked up at each call and so follows the translator installed at that time. The
    // English source is also the lookup key: rewording it detaches the existing translations.
    return tr(
        "The Profile Reminder function requires the Tintorra Tray application to run continuously in the "
        "background. Enabling this feature will launch the Tray and configure it to launch automatically "
        "at system startup.");
}

bool TintorraCustomization::isEasyModeOnly() const
{
    return true;
}

bool TintorraCustomization::spareSwitchD() const
{
    return false;
}

QString TintorraCustomization::imageFolder() const
{
    // The closing slash is part of the value, so a file name can be appended directly to form a
    // resource path.
    return QStringLiteral(":/Nqg2style/Tintorra/");
}

QString TintorraCustomization::landingImageFolder() const
{
    return QStringLiteral(":/Nqg2style/LandingPage/Tintorra/");
}

QString TintorraCustomization::defaultDisplayDeviceName() const
{
    return QStringLiteral("Tintorra");
}

QString TintorraCustomization::supportPageAddress() const
{
    return QStringLiteral(
        "https://www.corvane.com/service-support/product-support/calibration-solutions/tintorra");
}

bool TintorraCustomization::offersProfileReminder() const
{
    return true;
}

QString TintorraCustomization::fileNamePrefix() const
{
    return QStringLiteral("Tintorra_");
}

bool TintorraCustomization::offersChartSizeChoice() const
{
    return true;
}

bool TintorraCustomization::offersPaperSizeChoice() const
{
    return true;
}

int TintorraCustomization::imagesSliderMinimum() const
{
    return 8;
}

bool TintorraCustomization::offersRemotePrintingWorkflow() const
{
    return true;
}

bool TintorraCustomization::showTavikUnitChoice() const
{
    return true;
}

int TintorraCustomization::splashMessageColor() const
{
    // This is the number of a Qt::GlobalColor enumerator, 2 for black, and not a packed RGB value.
    // It has to be turned back into Qt::GlobalColor before a QColor is made from it.
    return Qt::black;
}

void TintorraCustomization::refreshDisplayControllers(int)
{
    // Without a provider there is nothing to ask, and the method leaves without a log entry. An
    // absent instrument, by contrast, is logged below.
    DisplayControllerProvider* provider = displayControllerProvider();
    if (!provider) {
        return;
    }
    // The product's own instrument wins over the Tavik when both are attached.
    QByteArray identifier;
    if (provider->isInstrumentPresent(DeviceIdentifiers::tintorra())) {
        identifier = DeviceIdentifiers::tintorra();
    } else if (provider->isInstrumentPresent(DeviceIdentifiers::colorTavik())) {
        identifier = DeviceIdentifiers::colorTavik();
    } else {
        loggerForFile(displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unsupported display device."));
        // Leaving here keeps an empty identifier from reaching addMissingControllers.
        return;
    }
    addMissingControllers(identifier);
}

bool TintorraCustomization::showsModeSwitch() const
{
    return false;
}

bool TintorraCustomization::showsDeviceSettings() const
{
    return false;
}

bool TintorraCustomization::showsApplicationInfo() const
{
    return true;
}

int TintorraCustomization::startPageIndex() const
{
    return 5;
}

QByteArray TintorraCustomization::defaultInstrumentIdentifier() const
{
    // This default is independent of the order in refreshDisplayControllers, which tries the
    // Tintorra instrument first.
    return DeviceIdentifiers::colorTavik();
}

QString TintorraCustomization::styleSheetResource() const
{
    return QStringLiteral(":/stylesheet_Tintorra.qss");
}
