/*
 * Gives callers a single object through which they choose a display and then calibrate, query and
 * test it. The work is done by one current controller, held in a static pointer that is null until
 * a display is chosen; most methods check that pointer and hand their arguments on. Calls that
 * need a display therefore come after choosing one: without it they usually log an error and
 * return false, while some fail silently or answer from stored values. Message and file observers,
 * scans and the standard luminance lookup work with no display chosen.
 */
#include "Calibrane.h"

#include "CalException.h"
#include "CalibrationState.h"
#include "DisplayConnection.h"
#include "DisplayController.h"
#include "Logger.h"

#include <QDir>

#include <cmath>

using calibrane::CalException;
using calibrane::CalibrationState;
using calibrane::DisplayConnection;
using calibrane::DisplayController;
using calibrane::Logger;

// Both pointers are static, so the chosen display belongs to the process and not to one object.
ZevedOreibrator* ZevedOreibrator::_instance = nullptr;
DisplayController* ZevedOreibrator::_currentController = nullptr;

namespace {

// Test settings that can be stored and read back with no display chosen; both start at 0.
int pendingClockSpeed = 0;
int pendingLatencyTimer = 0;

unsigned short raw(double value)
{
    // The fraction is dropped and the low 16 bits are kept, so 300.7 gives 300, 65537.0 wraps to 1
    // and -1.0 gives 65535. Going through long long gives the wrap a defined result for values
    // that type can hold.
    return static_cast<unsigned short>(static_cast<long long>(value) & 0xFFFF);
}

} // namespace

// The logged check, then the controller's answer.
template <class Call> bool ZevedOreibrator::forwarded(const char* location, Call call)
{
    // The order matters: && skips the call when no controller is set, so the dereference is never
    // reached with a null pointer. A false result can mean either a missing display or a refusal
    // by the controller; only the first is logged here.
    return !displayNotSet(location) && call(*_currentController);
}

// CAL_LOCATION expands inside the method that uses the macro, so the error is logged with that
// method's location and not with the helper's. The lambda captures by reference, which lets the
// controller fill the caller's output parameters, and it has finished before the method returns.
// Commas in the expression must stay inside its parentheses, or the preprocessor would see more
// than one argument.
#define FORWARD(expression) forwarded(CAL_LOCATION, [&](DisplayController& c) { return c.expression; })

ZevedOreibrator::ZevedOreibrator() : m_logger(Logger::instance()) {}

ZevedOreibrator::~ZevedOreibrator()
{
    // The display is closed first, while the logger still exists.
    closeCurrentDisplay();
    Logger::destroyInstance();
}

ZevedOreibrator& ZevedOreibrator::operator=(const ZevedOreibrator& other)
{
    // Only the logger pointer belongs to the object. The current display is static, so both sides
    // of the assignment share it already.
    m_logger = other.m_logger;
    return *this;
}

ZevedOreibrator* ZevedOreibrator::getInstance()
{
    // The object is created on the first call, and later calls return the same pointer.
    if (!_instance) {
        _instance = new ZevedOreibrator();
    }
    return _instance;
}

// Returns true when the display is missing, so callers use it as an early exit. The location is
// passed in so that the log entry names the caller.
bool ZevedOreibrator::displayNotSet(const char* location)
{
    if (!_currentController) {
        m_logger->error(location, "Current display is not set.");
        return true;
    }
    return false;
}

// The silent form of the check, for methods where a missing display is an ordinary answer and not
// an error to log.
bool ZevedOreibrator::displayNotSet()
{
    return !_currentController;
}

bool ZevedOreibrator::displayIsSet()
{
    return _currentController != nullptr;
}

bool ZevedOreibrator::attach(IMessageObserver* observer)
{
    // Message and file observers register with the logger, so they can be attached before a
    // display is chosen.
    return m_logger->attach(observer);
}

bool ZevedOreibrator::detach(IMessageObserver* observer)
{
    return m_logger->detach(observer);
}

bool ZevedOreibrator::attach(FileObserver* observer)
{
    return m_logger->attach(observer);
}

bool ZevedOreibrator::detach(FileObserver* observer)
{
    return m_logger->detach(observer);
}

bool ZevedOreibrator::attach(IMeasureObserver* observer)
{
    // Measure observers go to the current controller, so a display must be chosen first. The
    // controller's own answer is dropped: if its call gives false, displayIsSet() still turns the
    // result into true, and false means only that no display is set.
    return FORWARD(attachMeasureObserver(observer)) || displayIsSet();
}

// The argument does no more than select this overload; the controller is not told which observer
// to detach.
bool ZevedOreibrator::detach(IMeasureObserver*)
{
    return FORWARD(detachMeasureObserver()) || displayIsSet();
}

bool ZevedOreibrator::attachLoopback(IMessageObserver* observer)
{
    return FORWARD(attachLoopback(observer)) || displayIsSet();
}

bool ZevedOreibrator::detachLoopback(IMessageObserver* observer)
{
    return FORWARD(detachLoopback(observer)) || displayIsSet();
}

bool ZevedOreibrator::setCurrentDisplay(const QString& manufacturerId, const QString& serialNumber)
{
    // The old display is closed and its controller destroyed before the new one is created, so two
    // controllers are never current together. If the factory returns null, the former display is
    // not restored and later calls find none set.
    closeCurrentDisplay();
    DisplayController::destroy(_currentController);
    _currentController = DisplayController::factory(manufacturerId, serialNumber);
    if (displayNotSet(CAL_LOCATION)) {
        m_logger->message("DisplayController::factory() failed.");
        return false;
    }
    return true;
}

bool ZevedOreibrator::setCurrentDisplayDirect(const QString& manufacturerId, int index)
{
    // Follows the same sequence as setCurrentDisplay(), but picks the display by its index instead
    // of its serial number.
    closeCurrentDisplay();
    DisplayController::destroy(_currentController);
    _currentController = DisplayController::factory(manufacturerId, index);
    if (displayNotSet(CAL_LOCATION)) {
        m_logger->message("DisplayController::factory() failed.");
        return false;
    }
    return true;
}

void ZevedOreibrator::closeCurrentDisplay()
{
    // Only the connection is closed. The controller stays current, so displayIsSet() still returns
    // true afterwards.
    if (_currentController && _currentController->isOpen()) {
        _currentController->close();
    }
}

bool ZevedOreibrator::isMultipleConnectionSupported(const QString& manufacturerId,
                                                    std::vector<unsigned short>& indexes)
{
    // A temporary controller is used for the query, so the current display is left alone. The
    // custom deleter releases it on each way out, including the exceptions below.
    std::unique_ptr<DisplayController, DisplayController::Deleter> controller;
    bool answer = false;
    try {
        controller.reset(DisplayController::factory(manufacturerId));
        if (!controller) {
            // Thrown and caught within this method, so that both failures, along with a
            // CalException from the controller calls, end in the same log entry and the same
            // result.
            throw CalException(QString("Failed to create display controller for '%1'.").arg(manufacturerId));
        }
        answer = controller->isMultipleConnectionSupported();
        if (!controller->scan(indexes)) {
            throw CalException(QString("No matching displays for '%1'.").arg(manufacturerId));
        }
    } catch (const CalException& e) {
        m_logger->error(CAL_LOCATION, e.message());
        // The answer may already be true when the scan fails, so it is reset: a type that supports
        // several connections still gives false if no display is found.
        answer = false;
    }
    return answer;
}

bool ZevedOreibrator::scan(const QString& manufacturerId, std::vector<unsigned short>& indexes)
{
    std::unique_ptr<DisplayConnection> connection(DisplayConnection::factory(manufacturerId));
    // Clearing first means that old entries are not counted and that a null connection leaves an
    // empty list. Success is then judged by the list alone, so a scan that finds nothing returns
    // false.
    indexes.clear();
    if (connection) {
        connection->scan(indexes);
    }
    m_logger->message(QString("Scan complete. %1 device(s) available.\n").arg(indexes.size()));
    return !indexes.empty();
}

bool ZevedOreibrator::shutDown()
{
    // Gives false without a log entry when no display is set.
    return displayIsSet() && _currentController->shutDown();
}

bool ZevedOreibrator::testSetFakeOpen(bool fake)
{
    // fakeOpen() hands out a reference to a setting that isn't tied to the current display, so
    // this works with none chosen. The old value is returned so that a test can put it back.
    const bool previous = DisplayController::fakeOpen();
    DisplayController::fakeOpen() = fake;
    return previous;
}

bool ZevedOreibrator::setCurrentPreset(eDisplayPreset preset)
{
    if (displayNotSet(CAL_LOCATION)) {
        return false;
    }
    // The result tells only whether there was a display to take the preset.
    _currentController->setCurrentPreset(preset);
    return true;
}

ZevedOreibrator::eDisplayPreset ZevedOreibrator::currentPreset()
{
    // PRESET_NONE stands for a missing display here, which the log entry helps to tell from a
    // controller that reports the same preset.
    return displayNotSet(CAL_LOCATION) ? PRESET_NONE : _currentController->currentPreset();
}

bool ZevedOreibrator::sendCurrentPreset()
{
    // With a display set this returns true even if the controller's send gives false.
    return FORWARD(sendCurrentPreset()) || displayIsSet();
}

bool ZevedOreibrator::checkHybridModeOn()
{
    return FORWARD(checkHybridModeOn());
}

bool ZevedOreibrator::getCalibrationTime(QDateTime* time, eDisplayPreset preset)
{
    return FORWARD(getCalibrationTime(time, preset));
}

bool ZevedOreibrator::setCalTimeForCurrentPreset()
{
    return FORWARD(setCalTimeForCurrentPreset());
}

bool ZevedOreibrator::start()
{
    if (displayNotSet(CAL_LOCATION)) {
        return false;
    }
    // Logged ahead of the call, so the message appears even when the controller then refuses to
    // start.
    m_logger->message("start calibration...");
    return _currentController->start();
}

bool ZevedOreibrator::contrastCalibration()
{
    return FORWARD(contrastCalibration());
}

bool ZevedOreibrator::startLuminanceCalibration(double luminance)
{
    return FORWARD(startLuminanceCalibration(luminance));
}

bool ZevedOreibrator::startSendCalibration()
{
    return FORWARD(startSendCalibration());
}

bool ZevedOreibrator::finalizeCalibration()
{
    // The color space has to be applied before finalizing, and a failure there ends the call with
    // false. That first step also checks for a missing display, so the pointer is not null on the
    // right of &&.
    return testApplyColorSpace() && _currentController->finalizeCalibration();
}

bool ZevedOreibrator::setCalibrationFlag(bool flag)
{
    return FORWARD(setCalibrationFlag(flag));
}

bool ZevedOreibrator::enableLuminanceCalibration(bool enable)
{
    return FORWARD(enableLuminanceCalibration(enable));
}

bool ZevedOreibrator::setDemoData(QList<CVAL::CalibrationPatch>& patches)
{
    if (displayNotSet(CAL_LOCATION)) {
        return false;
    }
    // An empty list is still handed to the controller, although the method then returns false.
    _currentController->setDemoPatches(patches);
    return !patches.isEmpty();
}

bool ZevedOreibrator::lutProgress(float& fraction)
{
    // A missing display gives true here, unlike in most of these calls, and leaves fraction as the
    // caller set it. The error is still logged.
    return displayNotSet(CAL_LOCATION) || _currentController->lutProgress(fraction);
}

bool ZevedOreibrator::desiredLuminance(double& luminance)
{
    // The value is read from the controller's calibration thread object, not from the controller
    // itself.
    return FORWARD(thread().desiredLuminance(luminance));
}

bool ZevedOreibrator::achievedLuminance(double& luminance)
{
    return FORWARD(thread().achievedLuminance(luminance));
}

bool ZevedOreibrator::setColorSpace(eDisplayColorSpace id)
{
    return FORWARD(setColorSpace(id));
}

ZevedOreibrator::eDisplayColorSpace ZevedOreibrator::colorSpace()
{
    // CS_UNKNOWN is the answer when no display is set.
    return displayNotSet(CAL_LOCATION) ? CS_UNKNOWN : _currentController->colorSpace();
}

bool ZevedOreibrator::colorSpaceName(QString& name)
{
    return FORWARD(colorSpaceName(name));
}

bool ZevedOreibrator::standardLuminance(eDisplayColorSpace id, double& luminance)
{
    // A static lookup by color space, so no display is needed and none is checked for.
    return DisplayController::standardLuminance(id, luminance);
}

bool ZevedOreibrator::setLuminance(double luminance)
{
    // A refusal by the controller is not passed on; false means that no display is set. To learn
    // the value in force, read it back with luminance().
    return FORWARD(setLuminance(luminance)) || displayIsSet();
}

bool ZevedOreibrator::luminance(double& luminance)
{
    return FORWARD(luminance(luminance));
}

bool ZevedOreibrator::setNativeLuminance()
{
    return FORWARD(setNativeLuminance()) || displayIsSet();
}

bool ZevedOreibrator::isNativeLuminance()
{
    return FORWARD(isNativeLuminance());
}

bool ZevedOreibrator::setContrastRatioNative()
{
    return FORWARD(setContrastRatioNative());
}

bool ZevedOreibrator::setContrastRatio(double ratio)
{
    return FORWARD(setContrastRatio(ratio));
}

bool ZevedOreibrator::setConstantBrightness(bool constant)
{
    // A missing display gives false without a log entry, as it does for the other methods that
    // test displayIsSet() directly.
    return displayIsSet() && _currentController->setConstantBrightness(constant);
}

bool ZevedOreibrator::isUsingContrastAdjustment()
{
    return displayIsSet() && _currentController->isUsingContrastAdjustment();
}

bool ZevedOreibrator::setUsingContrastAdjustment(bool use)
{
    if (displayNotSet()) {
        return false;
    }
    // True means that the setting reached a controller, not that adjustment is now on: passing
    // false also returns true.
    _currentController->setUsingContrastAdjustment(use);
    return true;
}

bool ZevedOreibrator::whitePointName(QString& name)
{
    return FORWARD(whitePointName(name));
}

bool ZevedOreibrator::setWhitePoint(double x, double y)
{
    return FORWARD(setWhitePoint(x, y));
}

bool ZevedOreibrator::setWhitePoint(double kelvin)
{
    return FORWARD(setWhitePoint(kelvin));
}

namespace {

bool copyXy(bool read, const CVAL::xyColorValue& xy, double& x, double& y)
{
    // The outputs are written only after a successful read, so on failure the caller's x and y
    // keep their values.
    if (read) {
        x = xy.x();
        y = xy.y();
    }
    return read;
}

} // namespace

bool ZevedOreibrator::whitePoint(double& x, double& y)
{
    CVAL::xyColorValue xy;
    // The read fills xy while the arguments are evaluated, and copyXy() takes xy by reference, so
    // it sees the filled value whichever argument is evaluated first. Taking it by value would
    // make the result depend on that order.
    return copyXy(FORWARD(whitePoint(xy)), xy, x, y);
}

bool ZevedOreibrator::setWhitePointIlluminant(eCIEIlluminant illuminant)
{
    return FORWARD(setWhitePointIlluminant(illuminant));
}

bool ZevedOreibrator::whitePointIlluminant(eCIEIlluminant& illuminant)
{
    if (displayNotSet(CAL_LOCATION)) {
        return false;
    }
    // The controller reports -1 when there is no illuminant to name. The output is assigned even
    // then, so callers may use it only when the result is true.
    const int answer = _currentController->whitePointIlluminant();
    illuminant = static_cast<eCIEIlluminant>(answer);
    return answer != -1;
}

bool ZevedOreibrator::setWhitePointNative()
{
    return FORWARD(setWhitePointNative());
}

bool ZevedOreibrator::isWhitePointNative()
{
    return FORWARD(isWhitePointNative());
}

bool ZevedOreibrator::setGamma(double gamma)
{
    return FORWARD(setGamma(gamma));
}

bool ZevedOreibrator::gamma(double& gamma)
{
    return FORWARD(gamma(gamma));
}

bool ZevedOreibrator::setGammaSrgb()
{
    return FORWARD(setGammaSrgb());
}

bool ZevedOreibrator::isGammaSrgb()
{
    return FORWARD(isGammaSrgb());
}

bool ZevedOreibrator::setRedPrimary(double x, double y)
{
    return FORWARD(setRedPrimary(x, y));
}

bool ZevedOreibrator::setGreenPrimary(double x, double y)
{
    return FORWARD(setGreenPrimary(x, y));
}

bool ZevedOreibrator::setBluePrimary(double x, double y)
{
    return FORWARD(setBluePrimary(x, y));
}

bool ZevedOreibrator::redPrimary(double& x, double& y)
{
    CVAL::xyColorValue xy;
    return copyXy(FORWARD(redPrimary(xy)), xy, x, y);
}

bool ZevedOreibrator::greenPrimary(double& x, double& y)
{
    CVAL::xyColorValue xy;
    return copyXy(FORWARD(greenPrimary(xy)), xy, x, y);
}

bool ZevedOreibrator::bluePrimary(double& x, double& y)
{
    CVAL::xyColorValue xy;
    return copyXy(FORWARD(bluePrimary(xy)), xy, x, y);
}

bool ZevedOreibrator::useCoefficientScaling()
{
    return displayIsSet() && _currentController->useCoefficientScaling();
}

void ZevedOreibrator::setMinMatrixCoefficient(double value)
{
    // With no display the value is dropped silently, and it is not kept for a display chosen
    // later.
    if (displayIsSet()) {
        _currentController->setMinMatrixCoefficient(value);
    }
}

double ZevedOreibrator::minMatrixCoefficient()
{
    // 0.0 is also the answer when no display is set, so callers who need to tell the two apart
    // must check displayIsSet() first.
    return displayIsSet() ? _currentController->minMatrixCoefficient() : 0.0;
}

void ZevedOreibrator::setMaxMatrixCoefficient(double value)
{
    if (displayIsSet()) {
        _currentController->setMaxMatrixCoefficient(value);
    }
}

double ZevedOreibrator::maxMatrixCoefficient()
{
    return displayIsSet() ? _currentController->maxMatrixCoefficient() : 0.0;
}

bool ZevedOreibrator::setUniformity(bool enable)
{
    return FORWARD(setUniformity(enable));
}

bool ZevedOreibrator::getUniformity(bool& enabled)
{
    return FORWARD(getUniformity(enabled));
}

bool ZevedOreibrator::resetUniformity()
{
    return FORWARD(resetUniformity());
}

bool ZevedOreibrator::uniformityStart()
{
    return FORWARD(uniformityStart());
}

bool ZevedOreibrator::uniformitySetGridSize(int rows, int columns)
{
    return FORWARD(uniformitySetGridSize(rows, columns));
}

bool ZevedOreibrator::uniformityDeviceGridSize(unsigned& rows, unsigned& columns)
{
    return FORWARD(uniformityDeviceGridSize(rows, columns));
}

bool ZevedOreibrator::uniformitySetPrimaryMeasurements(QVector<_KcColor*>& targets,
                                                       QVector<_KcColor*>& measurements)
{
    // Both lists are passed on as non-const references, so the controller works on the caller's
    // own vectors.
    return displayIsSet() && _currentController->uniformitySetPrimaryMeasurements(targets, measurements);
}

bool ZevedOreibrator::uniformitySetGridMeasurements(unsigned row, unsigned column,
                                                    QVector<_KcColor*>& targets,
                                                    QVector<_KcColor*>& measurements)
{
    return displayIsSet() &&
           _currentController->uniformitySetGridMeasurements(row, column, targets, measurements);
}

bool ZevedOreibrator::uniformityComputeScaling(std::vector<unsigned short>& scaling)
{
    return FORWARD(uniformityComputeScaling(scaling));
}

bool ZevedOreibrator::uniformityQuickScaling(std::vector<unsigned short>& scaling)
{
    return FORWARD(uniformityQuickScaling(scaling));
}

bool ZevedOreibrator::uniformitySetScaling(std::vector<unsigned short>& scaling)
{
    return FORWARD(uniformitySetScaling(scaling));
}

bool ZevedOreibrator::uniformitySave()
{
    return FORWARD(uniformitySave());
}

bool ZevedOreibrator::uniformitySetFormat(eUniformityDataFormat)
{
    return false;
}

bool ZevedOreibrator::isSaveCalibrationSupported()
{
    return FORWARD(isSaveCalibrationSupported());
}

bool ZevedOreibrator::readCalibrationHeader(const QString& fileName, QString& variant, QString& schema,
                                            QString& identifier)
{
    return FORWARD(readCalibrationHeader(fileName, variant, schema, identifier));
}

bool ZevedOreibrator::stateSave(const QString& profileFileName, const QString& identifier)
{
    return FORWARD(stateSave(profileFileName, identifier));
}

bool ZevedOreibrator::stateLoad(const QString& profileFileName, const QString& identifier)
{
    return FORWARD(stateLoad(profileFileName, identifier));
}

bool ZevedOreibrator::stateView(const QString& fileName, QString& text)
{
    return FORWARD(stateView(fileName, text));
}

bool ZevedOreibrator::stateIsCalibrationLoaded()
{
    return displayIsSet() && _currentController->stateIsCalibrationLoaded();
}

bool ZevedOreibrator::stateSetColorMatrix(std::vector<double>& matrix)
{
    return displayIsSet() && _currentController->stateSetColorMatrix(matrix);
}

bool ZevedOreibrator::stateColorMatrix(std::vector<double>& matrix)
{
    return displayIsSet() && _currentController->stateColorMatrix(matrix);
}

bool ZevedOreibrator::stateSetCalibrationPath(const QString& path)
{
    // The controller may have no state object even when a display is set, so both pointers are
    // checked, the controller first because the second test goes through it.
    if (displayNotSet() || !_currentController->state()) {
        return false;
    }
    _currentController->state()->setCalibrationPath(path);
    return true;
}

bool ZevedOreibrator::stateCalibrationPath(QString& path)
{
    if (displayNotSet() || !_currentController->state()) {
        return false;
    }
    path = _currentController->state()->calibrationPath();
    // An empty path counts as not set and gives false, but by then the caller's string has been
    // overwritten. The profile name is handled in the same way.
    return !path.isEmpty();
}

bool ZevedOreibrator::stateProfileName(QString& name)
{
    if (displayNotSet() || !_currentController->state()) {
        return false;
    }
    name = _currentController->state()->profileName();
    return !name.isEmpty();
}

bool ZevedOreibrator::setBacklight(double value)
{
    return FORWARD(setBacklight(value));
}

bool ZevedOreibrator::getBacklight(double& value)
{
    return FORWARD(getBacklight(value));
}

bool ZevedOreibrator::setContrast(double value)
{
    return FORWARD(setContrast(value));
}

bool ZevedOreibrator::contrast(double& value)
{
    return FORWARD(contrast(value));
}

bool ZevedOreibrator::test_sendBackLight(double value)
{
    // raw() cuts the value to 16 bits before it is sent, so 100.9 goes out as 100.
    return FORWARD(test_sendBackLight(raw(value)));
}

bool ZevedOreibrator::test_sendContrast(double value)
{
    return FORWARD(test_sendContrast(raw(value)));
}

bool ZevedOreibrator::sendDisableOsdControls()
{
    return FORWARD(sendDisableOsdControls());
}

bool ZevedOreibrator::sendEnableOsdControls()
{
    return FORWARD(sendEnableOsdControls());
}

bool ZevedOreibrator::sendLiteral(const std::vector<unsigned char>& bytes)
{
    return FORWARD(sendLiteral(bytes));
}

bool ZevedOreibrator::getSerialNumber(QString& serial)
{
    if (displayNotSet(CAL_LOCATION)) {
        return false;
    }
    // Cleared so that a failed read can't leave an earlier serial number behind. With no display
    // the method has already returned, and the caller's text is unchanged.
    serial.clear();
    return _currentController->getSerialNumber(serial);
}

bool ZevedOreibrator::getHueSaturation(std::vector<unsigned char>& values)
{
    return FORWARD(getHueSaturation(values));
}

bool ZevedOreibrator::setHue(eAxisColor axis, unsigned char value)
{
    return FORWARD(setHue(axis, value));
}

bool ZevedOreibrator::setSaturation(eAxisColor axis, unsigned char value)
{
    return FORWARD(setSaturation(axis, value));
}

bool ZevedOreibrator::sendFactoryScreen()
{
    return FORWARD(sendFactoryScreen());
}

bool ZevedOreibrator::firmwareVersion(unsigned char& major, unsigned char& minor)
{
    return FORWARD(firmwareVersion(major, minor));
}

bool ZevedOreibrator::isFirmwareVersionSupported()
{
    return FORWARD(isFirmwareVersionSupported());
}

bool ZevedOreibrator::setDestination(eScalarSelect destination)
{
    // With no display set the error is logged but the result is true, so true alone doesn't show
    // that a destination was selected.
    return displayNotSet(CAL_LOCATION) || _currentController->setDestination(destination);
}

bool ZevedOreibrator::encode(double value, unsigned short& code)
{
    return FORWARD(encode(value, code));
}

bool ZevedOreibrator::setCommandDelay(eDelayTime which, int milliseconds)
{
    return FORWARD(setCommandDelay(which, milliseconds));
}

bool ZevedOreibrator::commandDelay(eDelayTime which, int& milliseconds)
{
    return FORWARD(commandDelay(which, milliseconds));
}

void ZevedOreibrator::enableReadCommands(bool enable)
{
    if (displayIsSet()) {
        _currentController->enableReadCommands(enable);
    }
}

bool ZevedOreibrator::readCommandsEnabled(bool& enabled)
{
    if (displayNotSet()) {
        return false;
    }
    // The setting is returned through the parameter, while the result says only whether there was
    // a display to ask. A false result leaves enabled unchanged.
    enabled = _currentController->readCommandsEnabled();
    return true;
}

bool ZevedOreibrator::testInitColorSpace()
{
    return FORWARD(testInitColorSpace());
}

bool ZevedOreibrator::testApplyColorSpace()
{
    return FORWARD(testApplyColorSpace());
}

bool ZevedOreibrator::testCloseColorSpace()
{
    return FORWARD(testCloseColorSpace());
}

bool ZevedOreibrator::testCompression(const std::vector<unsigned short>& lut,
                                      std::vector<unsigned char>& first, std::vector<unsigned char>& second)
{
    return FORWARD(testCompression(lut, first, second));
}

bool ZevedOreibrator::testMatrixEncode(double value, unsigned short& code)
{
    return FORWARD(testMatrixEncode(value, code));
}

bool ZevedOreibrator::testPreEncode(double value, unsigned short& code)
{
    return FORWARD(testPreEncode(value, code));
}

bool ZevedOreibrator::testPostEncode(double value, unsigned short& code)
{
    return FORWARD(testPostEncode(value, code));
}

bool ZevedOreibrator::testReadyToReceive()
{
    return FORWARD(testReadyToReceive());
}

bool ZevedOreibrator::testBadLengthCommand()
{
    return FORWARD(testBadLengthCommand());
}

bool ZevedOreibrator::testReset()
{
    return FORWARD(testReset());
}

bool ZevedOreibrator::testFactoryReset()
{
    return displayIsSet() && _currentController->testFactoryReset();
}

bool ZevedOreibrator::testInitUniformity()
{
    return FORWARD(testInitUniformity());
}

bool ZevedOreibrator::testSendUniformity()
{
    return FORWARD(testSendUniformity());
}

bool ZevedOreibrator::testSetEncodingTwosComplement()
{
    // Encoding code 2 selects two's complement and code 1 sign-magnitude; the numbers have to
    // match those the controller's setEncoding() expects.
    return FORWARD(setEncoding(2));
}

bool ZevedOreibrator::testSetEncodingSignMagnitude()
{
    return FORWARD(setEncoding(1));
}

bool ZevedOreibrator::testGetColorMatrix()
{
    // The nine values are read into a local vector and then dropped, so the caller learns only
    // whether the read worked.
    std::vector<double> matrix(9, 0.0);
    return FORWARD(testGetColorMatrix(matrix));
}

bool ZevedOreibrator::testGetByteDelay(int& delay)
{
    return FORWARD(testGetByteDelay(delay));
}

bool ZevedOreibrator::testSetByteDelay(int delay)
{
    return FORWARD(testSetByteDelay(delay));
}

namespace {

// A ramp of n entries; a table of fewer than 2 entries has no ramp.
std::vector<unsigned short> ramp(int n, double exponent, double maximum)
{
    std::vector<unsigned short> table;
    // Testing n in the loop condition keeps n - 1 from being zero. The position runs from 0 to 1,
    // so the first entry is 0 and the last is the maximum, with fractions cut off: n = 3, exponent
    // 2.2 and maximum 65535 give 0, 14262, 65535.
    for (int i = 0; n >= 2 && i < n; ++i) {
        table.push_back(static_cast<unsigned short>(std::pow(double(i) / (n - 1), exponent) * maximum));
    }
    return table;
}

} // namespace

bool ZevedOreibrator::testSetPreLUT()
{
    if (displayNotSet(CAL_LOCATION)) {
        return false;
    }
    // Table 0 is the pre-LUT and table 1 the post-LUT. The size comes from the controller, so the
    // ramp has the length that display uses.
    const int n = _currentController->lutSize(0);
    if (n < 2) {
        m_logger->error(CAL_LOCATION, QString("Table size %1 is too small.").arg(n));
        return false;
    }
    // Green and blue are copies of red, which works because the declarators are initialized from
    // left to right.
    std::vector<unsigned short> red = ramp(n, 2.2, 65535.0), green = red, blue = red;
    m_logger->message("\nRed PreLUT ========================\n");
    // The channels go out in the order red, green, blue, and the first failure ends the run.
    // Tables sent before it are not taken back.
    if (!_currentController->sendRedPreLut(red)) {
        return false;
    }
    m_logger->message("\nGreen PreLUT ========================\n");
    if (!_currentController->sendGreenPreLut(green)) {
        return false;
    }
    m_logger->message("\nBlue PreLUT ========================\n");
    return _currentController->sendBluePreLut(blue);
}

bool ZevedOreibrator::testSetPostLUT(unsigned mask)
{
    if (displayNotSet(CAL_LOCATION)) {
        return false;
    }
    const int n = _currentController->lutSize(1);
    if (n < 2) {
        m_logger->error(CAL_LOCATION, QString("Table size %1 is too small.").arg(n));
        return false;
    }
    // Each mask bit halves the top of one channel: 1 for red, 2 for green, 4 for blue. A mask of 5
    // makes the red and blue ramps end at 32767, while green still reaches 65535.
    auto maximum = [mask](unsigned bit) { return (mask & bit) ? 65535.0 / 2 : 65535.0; };
    std::vector<unsigned short> red = ramp(n, 0.45, maximum(1)), green = ramp(n, 0.45, maximum(2)),
                                blue = ramp(n, 0.45, maximum(4));
    m_logger->message("Red PostLUT ========================");
    if (!_currentController->sendRedPostLut(red)) {
        return false;
    }
    m_logger->message("Green PostLUT ========================");
    if (!_currentController->sendGreenPostLut(green)) {
        return false;
    }
    m_logger->message("Blue PostLUT ========================");
    return _currentController->sendBluePostLut(blue);
}

bool ZevedOreibrator::sendTable(const char* location,
                                bool (DisplayController::*send)(std::vector<unsigned short>&),
                                std::vector<unsigned short>& lut)
{
    if (displayNotSet(location)) {
        return false;
    }
    // The send flag is off only while this table is sent. The earlier value is put back
    // afterwards, whether the send succeeded or not, so that the test doesn't change how later
    // tables are handled.
    const bool previous = _currentController->setLutSendFlag(false);
    const bool sent = (_currentController->*send)(lut);
    _currentController->setLutSendFlag(previous);
    return sent;
}

bool ZevedOreibrator::testSendRedPreLUT(std::vector<unsigned short>& lut)
{
    // The member pointer picks the channel and table, while the location is taken here so that the
    // log names this test and not the shared helper.
    return sendTable(CAL_LOCATION, &DisplayController::sendRedPreLut, lut);
}

bool ZevedOreibrator::testSendGreenPreLUT(std::vector<unsigned short>& lut)
{
    return sendTable(CAL_LOCATION, &DisplayController::sendGreenPreLut, lut);
}

bool ZevedOreibrator::testSendBluePreLUT(std::vector<unsigned short>& lut)
{
    return sendTable(CAL_LOCATION, &DisplayController::sendBluePreLut, lut);
}

bool ZevedOreibrator::testSendRedPostLUT(std::vector<unsigned short>& lut)
{
    return sendTable(CAL_LOCATION, &DisplayController::sendRedPostLut, lut);
}

bool ZevedOreibrator::testSendGreenPostLUT(std::vector<unsigned short>& lut)
{
    return sendTable(CAL_LOCATION, &DisplayController::sendGreenPostLut, lut);
}

bool ZevedOreibrator::testSendBluePostLUT(std::vector<unsigned short>& lut)
{
    return sendTable(CAL_LOCATION, &DisplayController::sendBluePostLut, lut);
}

bool ZevedOreibrator::testSendColorMatrix(double m00, double m01, double m02, double m10, double m11,
                                          double m12, double m20, double m21, double m22, double a0,
                                          double a1, double a2, double b0, double b1, double b2)
{
    // The matrix is laid out row by row, m00 to m02 first, followed by two separate vectors of
    // three. Their order in the parameter list is the order in which the controller receives them.
    std::vector<double> matrix{m00, m01, m02, m10, m11, m12, m20, m21, m22}, first{a0, a1, a2},
        second{b0, b1, b2};
    return FORWARD(testSendColorMatrix(matrix, first, second));
}

bool ZevedOreibrator::testGetClockSpeed(int& speed)
{
    // The stored speed is the answer with no display set; otherwise the controller's value
    // replaces it. The result is true in both cases.
    speed = pendingClockSpeed;
    if (displayIsSet()) {
        speed = _currentController->testGetClockSpeed();
    }
    return true;
}

bool ZevedOreibrator::testSetClockSpeed(int speed)
{
    // The speed is stored before the display is checked, so it is remembered even if the
    // controller then refuses it. With no display, storing it counts as success.
    pendingClockSpeed = speed;
    return displayNotSet() || _currentController->testSetClockSpeed(speed);
}

bool ZevedOreibrator::testGetLatencyTimer(int& timer)
{
    // Returns what testSetLatencyTimer() last stored, or 0 before the first call; the controller
    // is not asked.
    timer = pendingLatencyTimer;
    return true;
}

bool ZevedOreibrator::testSetLatencyTimer(int timer)
{
    pendingLatencyTimer = timer;
    return true;
}
