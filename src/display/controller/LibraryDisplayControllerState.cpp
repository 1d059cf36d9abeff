// The library display controller's calibrated state, its stored calibrations
// and the monitor's own controls: mostly the library's answers passed on, the
// load of a stored calibration with its progress and messages.
#include "display/controller/LibraryDisplayController.h"

#include "display/controller/LoadCalibrationMeasureObserver.h"
#include "display/controller/LoadCalibrationMessageObserver.h"
#include "display/controller/MonitorRequest.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

#include <QDebug>
#include <QDir>
#include <QMap>

namespace {

constexpr int kSuccess = 1;
// cancelSendCalibration hands this code to the measure observer and onSendCalibrationFinished
// compares with it, so both must keep using the same constant for a cancel to get its own text.
constexpr int kLoadCancelled = 110;
// The status that repeats during a table upload: it has a progress step in buildLoadSteps but no
// message.
constexpr int kLutDataBlock = 9;

// Built on the first message that needs it and then kept, so the texts stay in the language active
// at that moment. Status 0 has an empty text on purpose: without the entry it would be reported as
// unexpected.
QMap<int, QString> buildLoadMessages()
{
    return {{0, QString()},
            {11, LibraryDisplayController::tr("Setting preset...")},
            {12, LibraryDisplayController::tr("Disable the on-screen display menus...")},
            {13, LibraryDisplayController::tr("Initialize color pipeline...")},
            {14, LibraryDisplayController::tr("Loading uniformity...")},
            {1, LibraryDisplayController::tr("Loading display contrast...")},
            {2, LibraryDisplayController::tr("Loading display luminance...")},
            {7, LibraryDisplayController::tr("Loading color matrix...")},
            {6, LibraryDisplayController::tr("Loading input gamma tables...")},
            {8, LibraryDisplayController::tr("Loading output gamma tables...")},
            {15, LibraryDisplayController::tr("Update color pipeline...")}};
}

// Percent of a load per status; a table upload reports its step many times.
QMap<int, double> buildLoadSteps(bool usesContrast)
{
    // Reported once each, the statuses other than 9 add up to 40 together with the contrast and
    // luminance steps below. At 0.248 a report, about 242 reports of status 9 supply the remaining
    // 60.
    QMap<int, double> steps = {{11, 5.0}, {12, 5.0}, {13, 5.0}, {14, 5.0}, {7, 10.0}, {9, 0.248}};
    // Contrast and luminance share 10 percent: 5 and 5 when contrast is adjusted, otherwise
    // luminance takes all 10, so the total is the same either way.
    if (usesContrast) {
        steps.insert(1, 5.0);
        steps.insert(2, 5.0);
    } else {
        steps.insert(2, 10.0);
    }
    return steps;
}

} // namespace

QString LibraryDisplayController::serialNumber() const
{
    return options()->serialNumber();
}

// Shifts the preset by 4, so 1 gives 5 and 3 gives 7; the range check keeps any other code from
// reaching the monitor.
int LibraryDisplayController::presetCode(int preset)
{
    if (preset < 1 || preset > 3) {
        throw Exception(QStringLiteral("Unknown preset %1.").arg(preset));
    }
    return preset + 4;
}

// The codes equal the axis numbers, so this is purely a range check. setHue and setSaturation call
// it outside any handler, so a bad axis throws through to their caller before the library is
// asked.
int LibraryDisplayController::axisColorCode(int axis)
{
    if (axis < 0 || axis > 5) {
        throw Exception(QStringLiteral("Unknown axis color %1.").arg(axis));
    }
    return axis;
}

bool LibraryDisplayController::setCalibrationPath(const QString& path)
{
    return m_facade->stateSetCalibrationPath(path);
}

bool LibraryDisplayController::calibrationPath(QString& path)
{
    return m_facade->stateCalibrationPath(path);
}

bool LibraryDisplayController::calibrationProfileName(QString& name)
{
    return m_facade->stateProfileName(name);
}

bool LibraryDisplayController::colorSpaceName(QString& name)
{
    return m_facade->colorSpaceName(name);
}

// The native case is tested first because it gets a translated name of our own; the library is
// asked for a name only otherwise.
bool LibraryDisplayController::whitePointName(QString& name)
{
    if (m_facade->isWhitePointNative()) {
        name = tr("Native");
        return true;
    }
    return m_facade->whitePointName(name);
}

bool LibraryDisplayController::whitePoint(double& x, double& y)
{
    return m_facade->whitePoint(x, y);
}

bool LibraryDisplayController::redPrimary(double& x, double& y)
{
    return m_facade->redPrimary(x, y);
}

bool LibraryDisplayController::greenPrimary(double& x, double& y)
{
    return m_facade->greenPrimary(x, y);
}

bool LibraryDisplayController::bluePrimary(double& x, double& y)
{
    return m_facade->bluePrimary(x, y);
}

bool LibraryDisplayController::colorMatrix(std::vector<double>& matrix)
{
    return m_facade->stateColorMatrix(matrix);
}

// Only a native luminance has a name. False leaves the argument untouched and means the caller has
// to show the number from luminance() instead.
bool LibraryDisplayController::luminanceName(QString& name)
{
    if (!m_facade->isNativeLuminance()) {
        return false;
    }
    name = tr("Native");
    return true;
}

bool LibraryDisplayController::luminance(double& value)
{
    return m_facade->luminance(value);
}

// Works like luminanceName: sRGB is the one gamma with a name, left untranslated, and false leaves
// the argument as it was.
bool LibraryDisplayController::gammaName(QString& name)
{
    if (!m_facade->isGammaSrgb()) {
        return false;
    }
    name = QStringLiteral("sRGB");
    return true;
}

bool LibraryDisplayController::gamma(double& value)
{
    return m_facade->gamma(value);
}

bool LibraryDisplayController::isSaveCalibrationSupported()
{
    return m_facade->isSaveCalibrationSupported();
}

bool LibraryDisplayController::saveCalibration(const QString& name)
{
    return m_facade->stateSave(name, serialNumber());
}

bool LibraryDisplayController::loadCalibration(const QString& name)
{
    return m_facade->stateLoad(name, serialNumber());
}

bool LibraryDisplayController::isCalibrationLoaded()
{
    return m_facade->stateIsCalibrationLoaded();
}

// Looks at the *.xml files directly in the folder, in no particular order, and appends those whose
// header can be read and carries exactly this serial number. The list is not cleared first, so the
// result is also true when the caller passes in a list that already has entries.
bool LibraryDisplayController::findCalibrations(const QString& serial, const QString& folder,
                                                QList<QFileInfo>& found)
{
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.xml")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        QString variant;
        QString schema;
        QString identifier;
        if (m_facade->readCalibrationHeader(file.canonicalFilePath(), variant, schema, identifier) &&
            identifier == serial) {
            found.append(file);
        }
    }
    return !found.isEmpty();
}

// Each step depends on the one before: a calibration must be loaded, the preset selected, and both
// observers attached before the start, or early statuses and a quick end would go unheard. A
// failed requirement skips the steps after it.
bool LibraryDisplayController::startSendCalibration()
{
    return runLoggedRequest([this] {
        requireStep(m_facade->stateIsCalibrationLoaded(), "No calibration data.");
        const int preset =
            Customization::instance()->calibrationPresetCode(DisplayProfileOptionsInfo::calibrationPreset());
        requireStep(m_facade->setCurrentPreset(preset), "setCurrentPreset failed.");
        // A second connection would run onSendCalibrationFinished twice for one load. The flag
        // stays set when the start fails, so a retry does not connect again.
        if (!m_sendObserversConnected) {
            connect(m_loadMeasureObserver.get(), &LoadCalibrationMeasureObserver::sgSendComplete, this,
                    &LibraryDisplayController::onSendCalibrationFinished);
            m_sendObserversConnected = true;
        }
        // Without a controller the message observer drops every status, so this comes before
        // attaching it.
        m_loadMessageObserver->setController(this);
        m_facade->attach(static_cast<IMessageObserver*>(m_loadMessageObserver.get()));
        m_facade->attach(m_loadMeasureObserver.get());
        // updateProgress only ever adds to this sum, so each load has to begin again from zero.
        m_sendProgress = 0.0F;
        requireStep(m_facade->startSendCalibration(), "startSendCalibration failed.");
    });
}

// Only passes the cancel code on. The result is true in every case and does not tell whether a
// load was running.
bool LibraryDisplayController::cancelSendCalibration()
{
    m_loadMeasureObserver->cancel(kLoadCancelled);
    return true;
}

// Adds the step of the status to the running sum: 11, 12 and 13 bring it from 0 to 15, and a
// following 9 to 15.248. A status without a step, such as 6 or 15, adds nothing but still emits
// the current value.
void LibraryDisplayController::updateProgress(int status)
{
    static const QMap<int, double> loadProgressSteps = buildLoadSteps(m_facade->isUsingContrastAdjustment());
    m_sendProgress = float(double(m_sendProgress) + loadProgressSteps.value(status, 0.0));
    emit sgSendProgress(m_sendProgress);
}

void LibraryDisplayController::updateMessage(int status)
{
    // Returning early leaves the last text standing during the upload; otherwise 9, which has no
    // entry in the map, would be announced as unexpected again and again.
    if (status == kLutDataBlock) {
        return;
    }
    static const QMap<int, QString> loadStatusMessages = buildLoadMessages();
    const auto found = loadStatusMessages.constFind(status);
    emit sgSendMessage(found != loadStatusMessages.constEnd()
                           ? *found
                           : QStringLiteral("Load Calibration unexpected status = %1.").arg(status));
}

// Turns the final code into the user's text: 1 is success, 110 a cancel, anything else an error
// showing its number. The observers are released before sgSendComplete is emitted, so a receiver
// that starts another load at once does not have its new registration removed afterwards.
void LibraryDisplayController::onSendCalibrationFinished(int statusCode)
{
    qDebug() << "onSendCalibrationFinished(" << statusCode << ")";
    QString text;
    if (statusCode == kSuccess) {
        text = tr("Calibration loaded successfully.");
    } else if (statusCode == kLoadCancelled) {
        text = tr("Load canceled by user.");
    } else {
        text = tr("Load Calibration error. Status code = %1.").arg(statusCode);
    }
    // The disconnect and the flag belong together: startSendCalibration relies on the flag to know
    // whether it has to connect.
    disconnect(m_loadMeasureObserver.get(), &LoadCalibrationMeasureObserver::sgSendComplete, this,
               &LibraryDisplayController::onSendCalibrationFinished);
    m_sendObserversConnected = false;
    m_facade->detach(static_cast<IMessageObserver*>(m_loadMessageObserver.get()));
    m_facade->detach(m_loadMeasureObserver.get());
    emit sgSendComplete(statusCode == kSuccess, text);
}

// The value must lie within 0 to 255: the cast cuts off the fraction, so 12.7 is sent as 12, and
// it has no defined result outside that range.
bool LibraryDisplayController::setHue(int axis, float value)
{
    return m_facade->setHue(axisColorCode(axis), static_cast<unsigned char>(value));
}

// The axis check and the value range of setHue apply here too.
bool LibraryDisplayController::setSaturation(int axis, float value)
{
    return m_facade->setSaturation(axisColorCode(axis), static_cast<unsigned char>(value));
}

bool LibraryDisplayController::sendCalibrationPreset()
{
    // The preset is selected before it is sent, because sendCurrentPreset takes no argument and
    // works on the current one.
    return runLoggedRequest([this] {
        requireStep(m_facade->setCurrentPreset(presetCode(DisplayProfileOptionsInfo::calibrationPreset())),
                    "setCurrentPreset() failed.");
        requireStep(m_facade->sendCurrentPreset(), "sendCurrentPreset() failed.");
    });
}

bool LibraryDisplayController::getHueSaturation(std::vector<unsigned char>& values)
{
    return m_facade->getHueSaturation(values);
}

// The library answers in bytes, widened here to int. Both outputs are written even when the read
// fails, so they mean something only if the result is true.
bool LibraryDisplayController::firmwareVersion(int& major, int& minor)
{
    unsigned char high = 0;
    unsigned char low = 0;
    const bool read = m_facade->firmwareVersion(high, low);
    major = high;
    minor = low;
    return read;
}

bool LibraryDisplayController::isFirmwareVersionSupported()
{
    return m_facade->isFirmwareVersionSupported();
}

bool LibraryDisplayController::disableOsdControls()
{
    return m_facade->sendDisableOsdControls();
}

bool LibraryDisplayController::enableOsdControls()
{
    return m_facade->sendEnableOsdControls();
}

bool LibraryDisplayController::scanDisplays(const QString& manufacturerId,
                                            std::vector<unsigned short>& indexes)
{
    return m_facade->scan(manufacturerId, indexes);
}

bool LibraryDisplayController::selectDisplayByIndex(const QString& manufacturerId, int index)
{
    return m_facade->setCurrentDisplayDirect(manufacturerId, index);
}

bool LibraryDisplayController::testApplyColorSpace()
{
    return m_facade->testApplyColorSpace();
}

bool LibraryDisplayController::finalizeCalibration()
{
    return m_facade->finalizeCalibration();
}
