/*
 * Calibrates a display through the calibration library, with this controller taking the
 * measurements the library asks for. connectDisplay() selects the display, initialize() attaches
 * the observers and startCalibration() copies the options record into the library and starts the
 * run. From then on the library leads: each request comes through the measure observer, goes to
 * the instrument, and the reading returns to the library through the same observer. The final
 * status goes to a luminance listener if one is set, otherwise to the options record and
 * sgFinished. handleCalibrationFailure() words a status for the user.
 */
#include "display/controller/LibraryDisplayController.h"

#include "assets/FileUtilities.h"
#include "colour/MeasuredColorValue.h"
#include "colour/YxyColorValue.h"
#include "display/controller/LoadCalibrationMeasureObserver.h"
#include "display/controller/LoadCalibrationMessageObserver.h"
#include "display/controller/PrecalMessageObserver.h"
#include "display/controller/ZevedOreibratorFacade.h"
#include "display/controller/ZevedOreibratorMeasureObserver.h"
#include "display/pages/LuminanceCalibrationListener.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/NativeMessageBox.h"
#include "records/display/options/DisplayColorSpace.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "widgets/NativeMessageBox.h"

#include <QApplication>
#include <QMap>

namespace {

// The only status that counts as success; 0 is a failure like the others.
constexpr int kSuccess = 1;
// The one failure the user may accept, so handleCalibrationFailure() treats it apart from the
// rest.
constexpr int kLuminanceMissed = 9;
constexpr int kFallbackPreset = 5;
constexpr int kYxy = 4;
constexpr int kEmissive = 5;
// The library's status of a reading that went wrong, so that a run whose
// reading has no Yxy ends with the user's message instead of waiting forever.
constexpr unsigned kMeasurementFailed = 23;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

// Builds the texts for statuses 0 to 34 from a first sentence and shared advice. Status 7, for
// example, becomes the sentence on default luminance, then the USB advice, then the power cycle
// advice. The entries in capitals are not translated.
QMap<int, QString> buildStatusMessages()
{
    const QString a =
        LibraryDisplayController::tr("Error communicating with the display.\nPlease verify the USB "
                                     "connection.\n\n");
    const QString b =
        LibraryDisplayController::tr("Power cycle the display, restart the application and try again.\n");
    const QString c = LibraryDisplayController::tr("Please restart the application and try again.");
    const QString d = LibraryDisplayController::tr("Please connect the device and try again.");
    return {
        {0, LibraryDisplayController::tr("Calibration failed.")},
        {1, LibraryDisplayController::tr("Calibration successful")},
        {2, LibraryDisplayController::tr("Could not initialize calibration.\n") + b},
        {3, LibraryDisplayController::tr("Could not initialize the colorspace of the display.\n") + a + b},
        {4, LibraryDisplayController::tr("Could not initialize color matching library.")},
        {5, LibraryDisplayController::tr("Could not apply the colorspace to the display.\n") + b},
        {6, LibraryDisplayController::tr("Could not close the colorspace to the display.\n") + b},
        {7, LibraryDisplayController::tr("Could not set the display's default luminance.\n") + a + b},
        {8, LibraryDisplayController::tr("Could not set the display's maximum luminance.\n") + a + b},
        {9, QStringLiteral("SET_LUMINANCE_FAILED")},
        {10, LibraryDisplayController::tr(
                 "Could not set optimum contrast. Please set the monitor to a different preset, restart the "
                 "application, and try again.")},
        {11, LibraryDisplayController::tr("Measurement error while setting contrast.\n") + c},
        {12, LibraryDisplayController::tr("Could not measure calibration color patches.\n") + c},
        {13, LibraryDisplayController::tr("Could not send measurements to the color matching library.")},
        {14, LibraryDisplayController::tr("Could not build the color transforms.")},
        {15, LibraryDisplayController::tr("Could not compute the input table data.")},
        {16, LibraryDisplayController::tr("Error sending the input table data to the display.\n") + a + b},
        {17, LibraryDisplayController::tr("Could not compute the color matrix.")},
        {18, LibraryDisplayController::tr("Error sending the color matrix to the display.\n") + a + b},
        {19, LibraryDisplayController::tr("Could not compute the output table data.")},
        {20, LibraryDisplayController::tr("Error sending the output table data to the display.\n") + a + b},
        {21, LibraryDisplayController::tr("The measurement device is not connected.\n") + d},
        {22, LibraryDisplayController::tr("The measurement device encountered an error.\n") + d},
        {23, LibraryDisplayController::tr(
                 "The measurement device failed to take a measurement correctly. Please try again.")},
        {24,
         LibraryDisplayController::tr("Could not get calibration patches from the color matching library.")},
        {25, LibraryDisplayController::tr(
                 "Could not set the display preset (CAL1 or CAL2 (or CAL3 if supported)).\n") +
                 a + b},
        {26, LibraryDisplayController::tr("Could not prepare the display for calibration.\n") + a + b},
        {27, LibraryDisplayController::tr("Could not restore the display control settings.\n") + a + b},
        {28, LibraryDisplayController::tr("Internal error: undefined thread operation.")},
        {29, QStringLiteral("INIT_UNIFORMITY_FAILED")},
        {30, QStringLiteral("SET_UNIFORMITY_FAILED")},
        {31, QStringLiteral("PRELUT_STATE_FAILED")},
        {32, QStringLiteral("POSTLUT_STATE_FAILED")},
        {33, QStringLiteral("MATRIX_STATE_FAILED")},
        {34, LibraryDisplayController::tr("Timeout waiting for measurement.\n") + c},
    };
}

// CIE 1976 u'v' to x, y.
QPair<double, double> xyOfUv(double u, double v)
{
    // For u' 0.1978 and v' 0.4683, d is 5.694, which gives x 0.3126 and y 0.3290. Real colours
    // have v' well below 0.75, so d stays above zero for them.
    const double d = 6.0 * u - 16.0 * v + 12.0;
    return {9.0 * u / d, 4.0 * v / d};
}

} // namespace

// Takes over the facade it is given, or creates the real one if that is null. The observers are
// created here, but those for the run are attached to the library only in initialize().
LibraryDisplayController::LibraryDisplayController(DisplayProfileOptionsInfo* options,
                                                   const std::string& instrumentIdentifier,
                                                   std::unique_ptr<CalibrationFacade> facade)
    : BaseDisplayController(options, instrumentIdentifier),
      m_facade(facade ? std::move(facade) : std::make_unique<ZevedOreibratorFacade>()),
      m_measureObserver(std::make_unique<ZevedOreibratorMeasureObserver>()),
      m_precalObserver(std::make_unique<PrecalMessageObserver>()),
      m_loadMessageObserver(std::make_unique<LoadCalibrationMessageObserver>()),
      m_loadMeasureObserver(std::make_unique<LoadCalibrationMeasureObserver>())
{
    // One file observer for the process: the library writes its own log files through it.
    static FileObserver* sharedFileObserver = nullptr;
    // Only the first controller built in the process gets here. The file observer is never deleted
    // and the destructor leaves it attached, since it belongs to no single controller.
    if (!sharedFileObserver) {
        sharedFileObserver = new FileObserver;
        sharedFileObserver->setLogDirectory(FileUtilities::instance()->userDataPath());
        if (!m_facade->attach(sharedFileObserver)) {
            displayLog()->error(TINTORRA_LOG_LOCATION,
                                QStringLiteral("Could not attach the logger to the calibration facade."));
        }
    }
    // These connections turn the observer's signals into the controller's steps: a request for a
    // reading, a colour to show and the end of the run.
    connect(m_measureObserver.get(), &ZevedOreibratorMeasureObserver::sgMeasure, this,
            &LibraryDisplayController::onTakeMeasurement);
    connect(m_measureObserver.get(), &ZevedOreibratorMeasureObserver::sgDisplayColor, this,
            &BaseDisplayController::sgDisplayColor);
    connect(m_measureObserver.get(), &ZevedOreibratorMeasureObserver::sgCalibrationComplete, this,
            &LibraryDisplayController::onCalibrationComplete);
}

LibraryDisplayController::~LibraryDisplayController()
{
    // The library keeps the observers it was given; none may outlive this controller there.
    m_facade->detach(m_measureObserver.get());
    // The cast chooses the overload for message observers; initialize() attaches with the same
    // cast.
    m_facade->detach(static_cast<IMessageObserver*>(m_precalObserver.get()));
    m_facade->detach(m_loadMeasureObserver.get());
    m_facade->detach(static_cast<IMessageObserver*>(m_loadMessageObserver.get()));
}

// Selects the display in the library by manufacturer and, where the library can tell several
// displays apart, by serial number. Otherwise the number of matches decides: none gives status 1,
// exactly one is selected directly, and more than one gives 2, because nothing could tell them
// apart. A selection the library refuses gives 3, and 0 goes with a true result.
bool LibraryDisplayController::connectDisplay(int& status)
{
    const QString id = options()->manufacturerId();
    const QString serial = options()->serialNumber();
    status = 0;
    std::vector<unsigned short> indexes;
    bool selected = false;
    // The call also fills indexes with the matches, which the branches below depend on.
    if (m_facade->isMultipleConnectionSupported(id, indexes)) {
        selected = m_facade->setCurrentDisplay(id, serial);
        if (!selected) {
            displayLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Failed to set the display in the calibrator. Serial Number: '%1'.")
                    .arg(serial));
            status = 3;
        }
    } else if (indexes.empty()) {
        status = 1;
    } else if (indexes.size() == 1) {
        selected = m_facade->setCurrentDisplayDirect(id, indexes.front());
        if (!selected) {
            displayLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Failed to set the display in the calibrator. MFGID: '%1'.").arg(id));
            status = 3;
        }
    } else {
        status = 2;
    }
    return selected;
}

// Must succeed before startCalibration(): without the measure observer the library's requests for
// readings and its final status would not reach this controller. If the second attach fails the
// first stays in place until the destructor detaches it.
bool LibraryDisplayController::initialize()
{
    if (!m_facade->attach(m_measureObserver.get())) {
        displayLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Could not attach the measure observer to the calibration facade."));
        return false;
    }
    if (!m_facade->attach(static_cast<IMessageObserver*>(m_precalObserver.get()))) {
        displayLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Could not attach the message observer to the calibration facade."));
        return false;
    }
    return true;
}

void LibraryDisplayController::setCalibrationStatusView(DisplayDDCPageView* view)
{
    m_precalObserver->setPageView(view);
}

void LibraryDisplayController::startLuminanceCalibration(double luminance)
{
    m_facade->startLuminanceCalibration(luminance);
}

// Only starts the reading. The answer to the library follows later, from
// deviceControllerDidReceiveMeasurement() or observerDone().
void LibraryDisplayController::onTakeMeasurement()
{
    measure();
}

void LibraryDisplayController::observerDone(KcCT::YxyColorValue* value)
{
    // A null reading is logged but still answered, with a default-constructed value.
    if (!value) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("DisplayController::observerDone(): Yxy is NULL."));
    }
    answerLibrary(value);
}

void LibraryDisplayController::answerLibrary(const KcCT::YxyColorValue* value)
{
    // The library has its own colour type, so the three numbers are copied over in the order Y, x,
    // y. The caller's value is not needed after this call.
    CVAL::YxyColorValue measured;
    if (value) {
        measured.setValue(value->Y(), value->x(), value->y());
    }
    m_measureObserver->done(measured);
}

// Takes the instrument's reading and ends in one of two answers to the library: done() with the
// Yxy value, or cancel() if there is none. Only a call without a controller returns with no
// answer.
void LibraryDisplayController::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    displayLog()->info(QStringLiteral("entered deviceControllerDidReceiveMeasurement"));
    if (!controller) {
        displayLog()->info(QStringLiteral("deviceControllerDidReceiveMeasurement: Controller is NULL"));
        return;
    }
    KcCT::MeasuredColorValue measured(kEmissive, nullptr);
    // The test for an empty list has to come first, because front() on an empty vector is
    // undefined. A failure here is only logged; the missing Yxy value below then ends the run.
    if (list.empty() || !processControllerMeasurement(list.front(), measured)) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error with measurement data"));
    }
    KcCT::ColorValue* found = nullptr;
    // The lookup returns the base type, so the cast also checks that the value found really is a
    // Yxy value; either failure gives null. The pointer is used only while measured is alive.
    const auto* yxy =
        measured.getColorValue(kYxy, found) ? dynamic_cast<KcCT::YxyColorValue*>(found) : nullptr;
    if (!yxy) {
        // The library waits for this answer without end: a reading it cannot use ends the run.
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Failed to get Yxy color value from measured color value"));
        m_measureObserver->cancel(kMeasurementFailed);
        return;
    }
    displayLog()->info(
        QStringLiteral("deviceControllerDidReceiveMeasurement: calling _measureObserver->done()"));
    answerLibrary(yxy);
}

bool LibraryDisplayController::closeDisplay()
{
    m_facade->closeCurrentDisplay();
    return true;
}

bool LibraryDisplayController::isUsingContrastAdjustment()
{
    return m_facade->isUsingContrastAdjustment();
}

// Only remembered here; startCalibration() sends it to the library, so a change during a run takes
// effect with the next one.
bool LibraryDisplayController::setConstantBrightness(bool constant)
{
    m_constantBrightness = constant;
    return true;
}

// Maps the record's colour space number to the library's. Mostly this adds one, so 3 becomes 4,
// but 7 and 8 both become 0, and 9 and 10 become 8 and 9. Unknown numbers give -1.
int LibraryDisplayController::colorSpaceCode(int colorSpace)
{
    static const QMap<int, int> codes = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6},
                                         {6, 7}, {7, 0}, {8, 0}, {9, 8}, {10, 9}};
    return codes.value(colorSpace, -1);
}

// The indexes 0 to 3 are the same on both sides; anything else becomes -1.
int LibraryDisplayController::illuminantCode(int index)
{
    return index >= 0 && index <= 3 ? index : -1;
}

// Sends every setting before start(). A preset or uniformity setting that is refused does not stop
// the run: it is logged, and for the preset a fallback is tried. The result arrives later through
// onCalibrationComplete(), except when the library does not start at all.
void LibraryDisplayController::startCalibration()
{
    DisplayProfileOptionsInfo* o = options();
    const int preset =
        Customization::instance()->calibrationPresetCode(DisplayProfileOptionsInfo::calibrationPreset());
    if (!m_facade->setCurrentPreset(preset)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Failed to set the preset. Defaulting to CAL1"));
        m_facade->setCurrentPreset(kFallbackPreset);
    }
    if (!m_facade->setUniformity(Customization::instance()->usesUniformityOnCalibration())) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to set Uniformity."));
    }
    m_facade->setColorSpace(colorSpaceCode(o->colorSpaceType()));
    applyWhitePoint();
    // The sRGB curve is not a single exponent, so it has a call of its own and the record's gamma
    // number is not used.
    if (o->gammaType() == GammaSrgb) {
        m_facade->setGammaSrgb();
    } else {
        displayLog()->info(
            QStringLiteral("DisplayController::startCalibration: Setting gamma = %1.").arg(o->gamma()));
        displayLog()->info(QStringLiteral("DisplayController::startCalibration: DPOI gamma = %1.")
                               .arg(DisplayProfileOptionsInfo::getInstance()->gamma()));
        m_facade->setGamma(o->gamma());
    }
    // The primaries go in after the colour space, and only if the record's colour space has custom
    // ones.
    if (o->displayColorSpace() && o->displayColorSpace()->hasCustomPrimaries()) {
        m_facade->setRedPrimary(o->redPrimary().first, o->redPrimary().second);
        m_facade->setGreenPrimary(o->greenPrimary().first, o->greenPrimary().second);
        m_facade->setBluePrimary(o->bluePrimary().first, o->bluePrimary().second);
    }
    if (o->isLuminanceSourceNative()) {
        m_facade->setNativeLuminance();
    } else {
        m_facade->setLuminance(o->targetLuminance());
    }
    if (o->contrastRatioType() == ContrastCustomRatio) {
        m_facade->setContrastRatio(o->contrastRatio());
    } else {
        m_facade->setContrastRatioNative();
    }
    m_facade->setConstantBrightness(m_constantBrightness);
    // A run the library does not start sends no completion: the page hears of the failure here.
    if (!m_facade->start()) {
        emit sgFinished(true, 0);
    }
}

// Sends the white point in the form its type calls for: a temperature, x and y, an illuminant code
// or the display's native white. If the stored values do not have the expected count, or the type
// is not handled, no white point is sent.
void LibraryDisplayController::applyWhitePoint()
{
    DisplayProfileOptionsInfo* o = options();
    const QList<double> values = o->whitePointValues();
    switch (o->whitePointType()) {
    case WhitePointDaylightTemperature:
        m_facade->setWhitePoint(double(o->colorTemperature()));
        break;
    case WhitePointXy:
    case WhitePointStoredMeasurement:
    case WhitePointMeasuredSource:
        // Of the three stored numbers the last two are passed on as the coordinates; the first is
        // not used.
        if (values.size() == 3) {
            m_facade->setWhitePoint(values.at(1), values.at(2));
        }
        break;
    case WhitePointUvPrime: {
        const QList<double> uv = o->whiteUv();
        if (uv.size() == 2) {
            // The library is given x and y, so u' and v' are converted first.
            const QPair<double, double> xy = xyOfUv(uv.at(0), uv.at(1));
            m_facade->setWhitePoint(xy.first, xy.second);
        }
        break;
    }
    case WhitePointCieIlluminant:
        m_facade->setWhitePointIlluminant(illuminantCode(o->illuminantIndex()));
        break;
    case WhitePointNative:
        m_facade->setWhitePointNative();
        break;
    default:
        break;
    }
}

void LibraryDisplayController::onCalibrationComplete(int statusCode)
{
    // A luminance calibration is only a step of the page that started it: it is not a
    // calibration run, so it neither sets the run's outcome nor reports one.
    if (LuminanceCalibrationListener* listener = luminanceCalibrationListener()) {
        listener->onLuminanceCalibrationComplete(statusCode);
        return;
    }
    displayLog()->error(TINTORRA_LOG_LOCATION,
                        QStringLiteral("Calibration complete: code = %1").arg(statusCode));
    // Status 12, for example, sets the record's failure flag and emits sgFinished(true, 12), which
    // DisplayDDCPageModel reports as result 4 with status 12. Status 1 clears the flag and becomes
    // result 1.
    const bool failed = statusCode != kSuccess;
    options()->setDdcCalibrationFailed(failed);
    emit sgFinished(failed, statusCode);
}

QString LibraryDisplayController::statusMessage(int status)
{
    // Built on the first call and then kept, so the texts stay in the language that was active at
    // that moment.
    static const QMap<int, QString> calibrationStatusMessages = buildStatusMessages();
    const auto found = calibrationStatusMessages.constFind(status);
    if (found != calibrationStatusMessages.constEnd()) {
        return *found;
    }
    // A status outside the table still gets a text that names its number.
    return tr("Unknown error %1 occurred. Please restart the application and try again.").arg(status);
}

// Returns 0 only when the luminance was missed and the user accepts what was achieved. Every other
// way out returns 1, the success status included, so 1 alone does not mean that a message was
// shown.
int LibraryDisplayController::handleCalibrationFailure(int, int statusCode)
{
    if (statusCode == kSuccess) {
        return 1;
    }
    const QString caption = QApplication::applicationName();
    if (statusCode != kLuminanceMissed) {
        os::NativeMessageBox::critical(NativeMessageBox::parentFor(nullptr), caption,
                                       statusMessage(statusCode));
        return 1;
    }
    QString text = tr("Could not achieve the desired luminance.\n\n");
    double desired = 0.0;
    double achieved = 0.0;
    // Both values are needed for the comparison. If either cannot be read, the text says so, and
    // the user still gets the same choice.
    if (m_facade->desiredLuminance(desired) && m_facade->achievedLuminance(achieved)) {
        text += tr("Target Luminance:\t %1\nLuminance Achieved:\t %2").arg(desired).arg(achieved);
    } else {
        text += tr("Internal error.");
    }
    text +=
        tr("\n\nClick OK to accept the luminance achieved and continue with measurements.\n\nClick Cancel to "
           "cancel the calibration process \n(Use the Display Settings page to set a new target luminance).");
    // OK is the default button, so simply confirming the box accepts the achieved luminance.
    const QMessageBox::StandardButton answer =
        os::NativeMessageBox::warning(NativeMessageBox::parentFor(nullptr), caption, text,
                                      QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    return answer == QMessageBox::Ok ? 0 : 1;
}
