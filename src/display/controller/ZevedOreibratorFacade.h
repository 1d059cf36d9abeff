/*
 * Forwards the calibration interface to the library without any state of its own. With no fields
 * here, two objects of the class act on the same library object, so a display selected or closed
 * through one is changed for the other. The signatures use plain ints where the library has enums,
 * and references where a value comes back. Calls run on the caller's thread, and no lock is taken
 * in between.
 */
#pragma once

#include "display/controller/CalibrationFacade.h"

// The calibration library itself: each call goes to its process-wide
// facade, looked up anew every time.
class ZevedOreibratorFacade : public CalibrationFacade
{
public:
    bool isMultipleConnectionSupported(const QString& manufacturerId,
                                       std::vector<unsigned short>& indexes) override;
    bool setCurrentDisplay(const QString& manufacturerId, const QString& serialNumber) override;
    bool setCurrentDisplayDirect(const QString& manufacturerId, int index) override;
    void closeCurrentDisplay() override;
    bool setCurrentPreset(int preset) override;
    bool setUniformity(bool enable) override;
    bool setColorSpace(int colorSpace) override;
    // Both forms must be overridden together: overriding one alone would hide the other from
    // callers that hold this class rather than the base.
    bool setWhitePoint(double kelvin) override;
    bool setWhitePoint(double x, double y) override;
    bool setWhitePointIlluminant(int illuminant) override;
    bool setWhitePointNative() override;
    bool setGammaSrgb() override;
    bool setGamma(double gamma) override;
    bool setRedPrimary(double x, double y) override;
    bool setGreenPrimary(double x, double y) override;
    bool setBluePrimary(double x, double y) override;
    bool setNativeLuminance() override;
    bool setLuminance(double luminance) override;
    bool setContrastRatio(double ratio) override;
    bool setContrastRatioNative() override;
    bool setConstantBrightness(bool constant) override;
    bool start() override;
    // The reference is where the value comes back; the bool has to be checked before it is used.
    bool desiredLuminance(double& luminance) override;
    bool achievedLuminance(double& luminance) override;
    bool isUsingContrastAdjustment() override;
    // Chosen by the pointer's static type; a bare nullptr fits all three forms and does not
    // compile.
    bool attach(FileObserver* observer) override;
    bool attach(IMeasureObserver* observer) override;
    bool attach(IMessageObserver* observer) override;
    // Only two of the three observer types that attach takes have a detach.
    bool detach(IMeasureObserver* observer) override;
    bool detach(IMessageObserver* observer) override;
    bool scan(const QString& manufacturerId, std::vector<unsigned short>& indexes) override;
    bool startLuminanceCalibration(double luminance) override;
    bool stateSetCalibrationPath(const QString& path) override;
    bool stateCalibrationPath(QString& path) override;
    bool stateProfileName(QString& name) override;
    bool stateColorMatrix(std::vector<double>& matrix) override;
    bool stateSave(const QString& name, const QString& identifier) override;
    bool stateLoad(const QString& name, const QString& identifier) override;
    bool stateIsCalibrationLoaded() override;
    bool readCalibrationHeader(const QString& fileName, QString& variant, QString& schema,
                               QString& identifier) override;
    bool isSaveCalibrationSupported() override;
    bool startSendCalibration() override;
    bool colorSpaceName(QString& name) override;
    bool isWhitePointNative() override;
    bool whitePointName(QString& name) override;
    bool whitePoint(double& x, double& y) override;
    bool redPrimary(double& x, double& y) override;
    bool greenPrimary(double& x, double& y) override;
    bool bluePrimary(double& x, double& y) override;
    bool isNativeLuminance() override;
    bool luminance(double& luminance) override;
    bool isGammaSrgb() override;
    bool gamma(double& gamma) override;
    bool sendCurrentPreset() override;
    // The value is a byte, so an int of 256 passed here arrives as 0.
    bool setHue(int axis, unsigned char value) override;
    bool setSaturation(int axis, unsigned char value) override;
    bool getHueSaturation(std::vector<unsigned char>& values) override;
    bool firmwareVersion(unsigned char& major, unsigned char& minor) override;
    bool isFirmwareVersionSupported() override;
    bool sendDisableOsdControls() override;
    bool sendEnableOsdControls() override;
    bool testApplyColorSpace() override;
    bool finalizeCalibration() override;

    bool resetUniformity() override;
    bool uniformityStart() override;
    bool uniformitySetGridSize(int rows, int columns) override;
    // The vectors are non-const references, so a caller needs named vectors; a temporary does not
    // bind.
    bool uniformitySetPrimaryMeasurements(QVector<_KcColor*>& targets, QVector<_KcColor*>& measured) override;
    // Row and column are unsigned while the grid size is int: with a 32-bit unsigned, a row of -1
    // would arrive as 4294967295.
    bool uniformitySetGridMeasurements(unsigned row, unsigned column, QVector<_KcColor*>& targets,
                                       QVector<_KcColor*>& measured) override;
    // Fills the same vector type that uniformitySetScaling takes, so the computed numbers can be
    // passed on without conversion.
    bool uniformityComputeScaling(std::vector<unsigned short>& scaling) override;
    bool uniformitySetScaling(std::vector<unsigned short>& scaling) override;
    bool uniformitySave() override;
};
