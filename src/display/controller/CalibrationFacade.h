/*
 * Defines the set of calls through which a controller drives a calibration library: choosing a
 * display, setting targets, running, reading results and correcting uniformity. Some calls have
 * bodies that refuse, so an implementation overrides only those it supports, while the pure ones
 * must all be supplied before it can be instantiated. Results come back through reference
 * arguments, with the boolean telling whether they may be read.
 */
#pragma once

#include <QString>
#include <QVector>

#include <vector>

// Forward declarations are enough, as the observers are used here only as pointers.
class FileObserver;
class IMeasureObserver;
class IMessageObserver;

// What the library display controller asks of the calibration library's
// facade, so that a test can stand in for the library. The numbers are the
// library's own preset, colour-space and illuminant codes. Every boolean
// answer means success; the calls with a body answer false, as the library
// does while it has no display, unless a facade says otherwise.
class CalibrationFacade
{
public:
    // Virtual so that an implementation can be deleted through a pointer to this interface.
    virtual ~CalibrationFacade() = default;

    // The overload is picked by the pointer's static type, so a bare nullptr is ambiguous, and an
    // object that is several kinds of observer has to be attached once for each. File observers
    // have no matching detach.
    virtual bool attach(FileObserver*) { return false; }
    virtual bool attach(IMeasureObserver*) { return false; }
    virtual bool attach(IMessageObserver*) { return false; }
    virtual bool detach(IMeasureObserver*) { return false; }
    virtual bool detach(IMessageObserver*) { return false; }
    // The bodies here that take reference arguments leave them untouched when they answer false,
    // so a caller has to test the answer before using the vector, string or number.
    virtual bool scan(const QString&, std::vector<unsigned short>&) { return false; }
    virtual bool startLuminanceCalibration(double) { return false; }
    virtual bool stateSetCalibrationPath(const QString&) { return false; }
    virtual bool stateCalibrationPath(QString&) { return false; }
    virtual bool stateProfileName(QString&) { return false; }
    virtual bool stateColorMatrix(std::vector<double>&) { return false; }
    virtual bool stateSave(const QString&, const QString&) { return false; }
    virtual bool stateLoad(const QString&, const QString&) { return false; }
    virtual bool stateIsCalibrationLoaded() { return false; }
    virtual bool readCalibrationHeader(const QString&, QString&, QString&, QString&) { return false; }
    virtual bool isSaveCalibrationSupported() { return false; }
    virtual bool startSendCalibration() { return false; }
    virtual bool colorSpaceName(QString&) { return false; }
    // For this question and the similar ones on luminance and gamma, false can mean either "not
    // native" or "no answer"; the caller can't tell the two apart.
    virtual bool isWhitePointNative() { return false; }
    virtual bool whitePointName(QString&) { return false; }
    virtual bool whitePoint(double&, double&) { return false; }
    virtual bool redPrimary(double&, double&) { return false; }
    virtual bool greenPrimary(double&, double&) { return false; }
    virtual bool bluePrimary(double&, double&) { return false; }
    virtual bool isNativeLuminance() { return false; }
    virtual bool luminance(double&) { return false; }
    virtual bool isGammaSrgb() { return false; }
    virtual bool gamma(double&) { return false; }
    virtual bool sendCurrentPreset() { return false; }
    // Takes a byte, while the controller's setHue takes a float, so the value has to be brought
    // into 0 to 255 first. Converting a float outside that range straight to a byte is undefined
    // in C++.
    virtual bool setHue(int, unsigned char) { return false; }
    virtual bool setSaturation(int, unsigned char) { return false; }
    virtual bool getHueSaturation(std::vector<unsigned char>&) { return false; }
    // The controller's version of this call fills two int references, which can't bind to these
    // bytes, so the values have to pass through local variables.
    virtual bool firmwareVersion(unsigned char&, unsigned char&) { return false; }
    virtual bool isFirmwareVersionSupported() { return false; }
    virtual bool sendDisableOsdControls() { return false; }
    virtual bool sendEnableOsdControls() { return false; }
    virtual bool testApplyColorSpace() { return false; }
    virtual bool finalizeCalibration() { return false; }

    // The calls from here to isUsingContrastAdjustment are pure, so adding another among them
    // breaks every implementation until it is supplied there too.
    virtual bool isMultipleConnectionSupported(const QString& manufacturerId,
                                               std::vector<unsigned short>& indexes) = 0;
    virtual bool setCurrentDisplay(const QString& manufacturerId, const QString& serialNumber) = 0;
    virtual bool setCurrentDisplayDirect(const QString& manufacturerId, int index) = 0;
    // Returns nothing, so unlike the selecting calls it can't report a failure.
    virtual void closeCurrentDisplay() = 0;
    virtual bool setCurrentPreset(int preset) = 0;
    virtual bool setUniformity(bool enable) = 0;
    virtual bool setColorSpace(int colorSpace) = 0;
    // One argument is a colour temperature and two are a chromaticity; only the number of
    // arguments separates the overloads.
    virtual bool setWhitePoint(double kelvin) = 0;
    virtual bool setWhitePoint(double x, double y) = 0;
    // Has a name of its own because an integer code given to setWhitePoint would convert silently
    // to double: 5 would be taken as 5 kelvin.
    virtual bool setWhitePointIlluminant(int illuminant) = 0;
    virtual bool setWhitePointNative() = 0;
    virtual bool setGammaSrgb() = 0;
    virtual bool setGamma(double gamma) = 0;
    virtual bool setRedPrimary(double x, double y) = 0;
    virtual bool setGreenPrimary(double x, double y) = 0;
    virtual bool setBluePrimary(double x, double y) = 0;
    virtual bool setNativeLuminance() = 0;
    virtual bool setLuminance(double luminance) = 0;
    virtual bool setContrastRatio(double ratio) = 0;
    virtual bool setContrastRatioNative() = 0;
    virtual bool setConstantBrightness(bool constant) = 0;
    virtual bool start() = 0;
    virtual bool desiredLuminance(double& luminance) = 0;
    // Paired with desiredLuminance so that target and result can be compared; each has its own
    // success answer, and both must be true before the numbers are.
    virtual bool achievedLuminance(double& luminance) = 0;
    virtual bool isUsingContrastAdjustment() = 0;

    // Uniformity correction; a stand-in without it refuses every step.
    virtual bool resetUniformity() { return false; }
    virtual bool uniformityStart() { return false; }
    virtual bool uniformitySetGridSize(int /*rows*/, int /*columns*/) { return false; }
    // The struct keyword declares the colour type in place, so no engine header is needed. Both
    // lists are non-const references: a temporary can't be passed, and an implementation may
    // change them.
    virtual bool uniformitySetPrimaryMeasurements(QVector<struct _KcColor*>& /*targets*/,
                                                  QVector<struct _KcColor*>& /*measured*/)
    {
        return false;
    }
    // Addresses one row and column per call, where the controller's setUniformityGridMeasurements
    // takes the row and column counts. The indexes are unsigned while the grid size is given as
    // int, so a loop over the grid mixes the two.
    virtual bool uniformitySetGridMeasurements(unsigned /*row*/, unsigned /*column*/,
                                               QVector<struct _KcColor*>& /*targets*/,
                                               QVector<struct _KcColor*>& /*measured*/)
    {
        return false;
    }
    // Uses the same vector type as uniformitySetScaling, so computed values can be handed on
    // without conversion. With this default the vector keeps its old contents, so they mustn't be
    // taken for a result.
    virtual bool uniformityComputeScaling(std::vector<unsigned short>& /*scaling*/) { return false; }
    virtual bool uniformitySetScaling(std::vector<unsigned short>& /*scaling*/) { return false; }
    virtual bool uniformitySave() { return false; }
};
