/*
 * Passes every call straight to the calibration library's single instance and returns its answer
 * unchanged. Nothing is checked, cached, logged or retried here, so ranges, call order and
 * failures are between the caller and the library. The only work done is turning plain ints into
 * the library's enum types. Values come back through reference arguments that the library is
 * handed directly, with the bool as the only other result. A caller can wrap a bool call in
 * requireStep, inside runLoggedRequest, to turn false into a logged failure.
 */
#include "display/controller/ZevedOreibratorFacade.h"

#include "Calibrane.h"

// Answers in two ways, by the bool and through indexes. The vector is not emptied here, so one
// used before still holds its old entries when the library gets it.
bool ZevedOreibratorFacade::isMultipleConnectionSupported(const QString& manufacturerId,
                                                          std::vector<unsigned short>& indexes)
{
    return ZevedOreibrator::getInstance()->isMultipleConnectionSupported(manufacturerId, indexes);
}

bool ZevedOreibratorFacade::setCurrentDisplay(const QString& manufacturerId, const QString& serialNumber)
{
    return ZevedOreibrator::getInstance()->setCurrentDisplay(manufacturerId, serialNumber);
}

// Takes an index where setCurrentDisplay takes a serial number. The indexes that scan hands back
// are unsigned short, so one of them, 3 say, widens to this int unchanged.
bool ZevedOreibratorFacade::setCurrentDisplayDirect(const QString& manufacturerId, int index)
{
    return ZevedOreibrator::getInstance()->setCurrentDisplayDirect(manufacturerId, index);
}

// The one call with no result, so it cannot be a requireStep condition and a failure cannot be
// seen here.
void ZevedOreibratorFacade::closeCurrentDisplay()
{
    ZevedOreibrator::getInstance()->closeCurrentDisplay();
}

// The cast checks no range: 2 becomes the enum value 2, whatever its name, so the caller's numbers
// must follow eDisplayPreset and change with it.
bool ZevedOreibratorFacade::setCurrentPreset(int preset)
{
    return ZevedOreibrator::getInstance()->setCurrentPreset(ZevedOreibrator::eDisplayPreset(preset));
}

bool ZevedOreibratorFacade::setUniformity(bool enable)
{
    return ZevedOreibrator::getInstance()->setUniformity(enable);
}

bool ZevedOreibratorFacade::setColorSpace(int colorSpace)
{
    return ZevedOreibrator::getInstance()->setColorSpace(ZevedOreibrator::eDisplayColorSpace(colorSpace));
}

// One argument selects the temperature form: setWhitePoint(6500.0) comes here, while
// setWhitePoint(0.3127, 0.329) goes to the chromaticity form below.
bool ZevedOreibratorFacade::setWhitePoint(double kelvin)
{
    return ZevedOreibrator::getInstance()->setWhitePoint(kelvin);
}

bool ZevedOreibratorFacade::setWhitePoint(double x, double y)
{
    return ZevedOreibrator::getInstance()->setWhitePoint(x, y);
}

// The separate name matters: as an overload taking one int it would compete with the kelvin form,
// and setWhitePoint(5) and setWhitePoint(5.0) would mean different things.
bool ZevedOreibratorFacade::setWhitePointIlluminant(int illuminant)
{
    return ZevedOreibrator::getInstance()->setWhitePointIlluminant(
        ZevedOreibrator::eCIEIlluminant(illuminant));
}

bool ZevedOreibratorFacade::setWhitePointNative()
{
    return ZevedOreibrator::getInstance()->setWhitePointNative();
}

bool ZevedOreibratorFacade::setGammaSrgb()
{
    return ZevedOreibrator::getInstance()->setGammaSrgb();
}

bool ZevedOreibratorFacade::setGamma(double gamma)
{
    return ZevedOreibrator::getInstance()->setGamma(gamma);
}

bool ZevedOreibratorFacade::setRedPrimary(double x, double y)
{
    return ZevedOreibrator::getInstance()->setRedPrimary(x, y);
}

bool ZevedOreibratorFacade::setGreenPrimary(double x, double y)
{
    return ZevedOreibrator::getInstance()->setGreenPrimary(x, y);
}

bool ZevedOreibratorFacade::setBluePrimary(double x, double y)
{
    return ZevedOreibrator::getInstance()->setBluePrimary(x, y);
}

bool ZevedOreibratorFacade::setNativeLuminance()
{
    return ZevedOreibrator::getInstance()->setNativeLuminance();
}

bool ZevedOreibratorFacade::setLuminance(double luminance)
{
    return ZevedOreibrator::getInstance()->setLuminance(luminance);
}

bool ZevedOreibratorFacade::setContrastRatio(double ratio)
{
    return ZevedOreibrator::getInstance()->setContrastRatio(ratio);
}

bool ZevedOreibratorFacade::setContrastRatioNative()
{
    return ZevedOreibrator::getInstance()->setContrastRatioNative();
}

bool ZevedOreibratorFacade::setConstantBrightness(bool constant)
{
    return ZevedOreibrator::getInstance()->setConstantBrightness(constant);
}

// Returns as soon as the library's call does; nothing here waits further or polls. Observers that
// are to see a run from its start have to be attached before it.
bool ZevedOreibratorFacade::start()
{
    return ZevedOreibrator::getInstance()->start();
}

// The value comes back only in the reference. It is not set here beforehand, so on false it holds
// whatever the caller or the library left in it.
bool ZevedOreibratorFacade::desiredLuminance(double& luminance)
{
    return ZevedOreibrator::getInstance()->desiredLuminance(luminance);
}

bool ZevedOreibratorFacade::achievedLuminance(double& luminance)
{
    return ZevedOreibrator::getInstance()->achievedLuminance(luminance);
}

bool ZevedOreibratorFacade::isUsingContrastAdjustment()
{
    return ZevedOreibrator::getInstance()->isUsingContrastAdjustment();
}

// The overload is picked by the pointer's static type. No record of the observer is kept here, so
// the caller has to hold on to the pointer and look after the object's lifetime.
bool ZevedOreibratorFacade::attach(FileObserver* observer)
{
    return ZevedOreibrator::getInstance()->attach(observer);
}

bool ZevedOreibratorFacade::attach(IMeasureObserver* observer)
{
    return ZevedOreibrator::getInstance()->attach(observer);
}

// A PrecalMessageObserver enters by this overload. It ignores statuses until setPageView has given
// it a page, so that call belongs before the run to be shown.
bool ZevedOreibratorFacade::attach(IMessageObserver* observer)
{
    return ZevedOreibrator::getInstance()->attach(observer);
}

bool ZevedOreibratorFacade::detach(IMeasureObserver* observer)
{
    return ZevedOreibrator::getInstance()->detach(observer);
}

bool ZevedOreibratorFacade::detach(IMessageObserver* observer)
{
    return ZevedOreibrator::getInstance()->detach(observer);
}

bool ZevedOreibratorFacade::scan(const QString& manufacturerId, std::vector<unsigned short>& indexes)
{
    return ZevedOreibrator::getInstance()->scan(manufacturerId, indexes);
}

bool ZevedOreibratorFacade::startLuminanceCalibration(double luminance)
{
    return ZevedOreibrator::getInstance()->startLuminanceCalibration(luminance);
}

bool ZevedOreibratorFacade::stateSetCalibrationPath(const QString& path)
{
    return ZevedOreibrator::getInstance()->stateSetCalibrationPath(path);
}

bool ZevedOreibratorFacade::stateCalibrationPath(QString& path)
{
    return ZevedOreibrator::getInstance()->stateCalibrationPath(path);
}

bool ZevedOreibratorFacade::stateProfileName(QString& name)
{
    return ZevedOreibrator::getInstance()->stateProfileName(name);
}

// The vector's length and element order are the library's; nothing is resized or checked here, so
// test the length before indexing.
bool ZevedOreibratorFacade::stateColorMatrix(std::vector<double>& matrix)
{
    return ZevedOreibrator::getInstance()->stateColorMatrix(matrix);
}

bool ZevedOreibratorFacade::stateSave(const QString& name, const QString& identifier)
{
    return ZevedOreibrator::getInstance()->stateSave(name, identifier);
}

bool ZevedOreibratorFacade::stateLoad(const QString& name, const QString& identifier)
{
    return ZevedOreibrator::getInstance()->stateLoad(name, identifier);
}

bool ZevedOreibratorFacade::stateIsCalibrationLoaded()
{
    return ZevedOreibrator::getInstance()->stateIsCalibrationLoaded();
}

bool ZevedOreibratorFacade::readCalibrationHeader(const QString& fileName, QString& variant, QString& schema,
                                                  QString& identifier)
{
    return ZevedOreibrator::getInstance()->readCalibrationHeader(fileName, variant, schema, identifier);
}

bool ZevedOreibratorFacade::isSaveCalibrationSupported()
{
    return ZevedOreibrator::getInstance()->isSaveCalibrationSupported();
}

bool ZevedOreibratorFacade::startSendCalibration()
{
    return ZevedOreibrator::getInstance()->startSendCalibration();
}

bool ZevedOreibratorFacade::colorSpaceName(QString& name)
{
    return ZevedOreibrator::getInstance()->colorSpaceName(name);
}

bool ZevedOreibratorFacade::isWhitePointNative()
{
    return ZevedOreibrator::getInstance()->isWhitePointNative();
}

bool ZevedOreibratorFacade::whitePointName(QString& name)
{
    return ZevedOreibrator::getInstance()->whitePointName(name);
}

bool ZevedOreibratorFacade::whitePoint(double& x, double& y)
{
    return ZevedOreibrator::getInstance()->whitePoint(x, y);
}

bool ZevedOreibratorFacade::redPrimary(double& x, double& y)
{
    return ZevedOreibrator::getInstance()->redPrimary(x, y);
}

bool ZevedOreibratorFacade::greenPrimary(double& x, double& y)
{
    return ZevedOreibrator::getInstance()->greenPrimary(x, y);
}

bool ZevedOreibratorFacade::bluePrimary(double& x, double& y)
{
    return ZevedOreibrator::getInstance()->bluePrimary(x, y);
}

bool ZevedOreibratorFacade::isNativeLuminance()
{
    return ZevedOreibrator::getInstance()->isNativeLuminance();
}

// The parameter hides the method's own name within this body; the call reaches the library's
// method because it goes through the instance.
bool ZevedOreibratorFacade::luminance(double& luminance)
{
    return ZevedOreibrator::getInstance()->luminance(luminance);
}

bool ZevedOreibratorFacade::isGammaSrgb()
{
    return ZevedOreibrator::getInstance()->isGammaSrgb();
}

bool ZevedOreibratorFacade::gamma(double& gamma)
{
    return ZevedOreibrator::getInstance()->gamma(gamma);
}

bool ZevedOreibratorFacade::sendCurrentPreset()
{
    return ZevedOreibrator::getInstance()->sendCurrentPreset();
}

// The axis is cast to the same enum as in setSaturation, so one int names one axis in both. The
// value is a byte: 255 is the largest that arrives unchanged.
bool ZevedOreibratorFacade::setHue(int axis, unsigned char value)
{
    return ZevedOreibrator::getInstance()->setHue(ZevedOreibrator::eAxisColor(axis), value);
}

bool ZevedOreibratorFacade::setSaturation(int axis, unsigned char value)
{
    return ZevedOreibrator::getInstance()->setSaturation(ZevedOreibrator::eAxisColor(axis), value);
}

bool ZevedOreibratorFacade::getHueSaturation(std::vector<unsigned char>& values)
{
    return ZevedOreibrator::getInstance()->getHueSaturation(values);
}

// Both parts are bytes, which a standard stream prints as characters; widen them to int before
// writing a version out.
bool ZevedOreibratorFacade::firmwareVersion(unsigned char& major, unsigned char& minor)
{
    return ZevedOreibrator::getInstance()->firmwareVersion(major, minor);
}

bool ZevedOreibratorFacade::isFirmwareVersionSupported()
{
    return ZevedOreibrator::getInstance()->isFirmwareVersionSupported();
}

bool ZevedOreibratorFacade::sendDisableOsdControls()
{
    return ZevedOreibrator::getInstance()->sendDisableOsdControls();
}

bool ZevedOreibratorFacade::sendEnableOsdControls()
{
    return ZevedOreibrator::getInstance()->sendEnableOsdControls();
}

bool ZevedOreibratorFacade::testApplyColorSpace()
{
    return ZevedOreibrator::getInstance()->testApplyColorSpace();
}

bool ZevedOreibratorFacade::finalizeCalibration()
{
    return ZevedOreibrator::getInstance()->finalizeCalibration();
}

bool ZevedOreibratorFacade::resetUniformity()
{
    return ZevedOreibrator::getInstance()->resetUniformity();
}

bool ZevedOreibratorFacade::uniformityStart()
{
    return ZevedOreibrator::getInstance()->uniformityStart();
}

bool ZevedOreibratorFacade::uniformitySetGridSize(int rows, int columns)
{
    return ZevedOreibrator::getInstance()->uniformitySetGridSize(rows, columns);
}

// The vectors hold raw pointers and only references to them are passed on, so the _KcColor objects
// are neither copied nor deleted here. They have to live at least for the length of the call.
bool ZevedOreibratorFacade::uniformitySetPrimaryMeasurements(QVector<_KcColor*>& targets,
                                                             QVector<_KcColor*>& measured)
{
    return ZevedOreibrator::getInstance()->uniformitySetPrimaryMeasurements(targets, measured);
}

bool ZevedOreibratorFacade::uniformitySetGridMeasurements(unsigned row, unsigned column,
                                                          QVector<_KcColor*>& targets,
                                                          QVector<_KcColor*>& measured)
{
    return ZevedOreibrator::getInstance()->uniformitySetGridMeasurements(row, column, targets, measured);
}

bool ZevedOreibratorFacade::uniformityComputeScaling(std::vector<unsigned short>& scaling)
{
    return ZevedOreibrator::getInstance()->uniformityComputeScaling(scaling);
}

// Passed as a non-const reference, so the library is able to change the caller's numbers; keep a
// copy if they are needed afterwards.
bool ZevedOreibratorFacade::uniformitySetScaling(std::vector<unsigned short>& scaling)
{
    return ZevedOreibrator::getInstance()->uniformitySetScaling(scaling);
}

bool ZevedOreibratorFacade::uniformitySave()
{
    return ZevedOreibrator::getInstance()->uniformitySave();
}
