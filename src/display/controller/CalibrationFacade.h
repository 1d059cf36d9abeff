#pragma once

#include <QString>
#include <QVector>

#include <vector>

// What the library display controller asks of the calibration library's
// facade, so that a test can stand in for the library. The numbers are the
// library's own preset, colour-space and illuminant codes. Every boolean
// answer means success.
class CalibrationFacade
{
public:
    virtual ~CalibrationFacade() = default;

    virtual bool isMultipleConnectionSupported(const QString& manufacturerId,
                                               std::vector<unsigned short>& indexes) = 0;
    virtual bool setCurrentDisplay(const QString& manufacturerId, const QString& serialNumber) = 0;
    virtual bool setCurrentDisplayDirect(const QString& manufacturerId, int index) = 0;
    virtual void closeCurrentDisplay() = 0;
    virtual bool setCurrentPreset(int preset) = 0;
    virtual bool setUniformity(bool enable) = 0;
    virtual bool setColorSpace(int colorSpace) = 0;
    virtual bool setWhitePoint(double kelvin) = 0;
    virtual bool setWhitePoint(double x, double y) = 0;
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
    virtual bool achievedLuminance(double& luminance) = 0;
    virtual bool isUsingContrastAdjustment() = 0;

    // Uniformity correction; a stand-in without it refuses every step.
    virtual bool resetUniformity() { return false; }
    virtual bool uniformityStart() { return false; }
    virtual bool uniformitySetGridSize(int /*rows*/, int /*columns*/) { return false; }
    virtual bool uniformitySetPrimaryMeasurements(QVector<struct _KcColor*>& /*targets*/,
                                                  QVector<struct _KcColor*>& /*measured*/)
    {
        return false;
    }
    virtual bool uniformitySetGridMeasurements(unsigned /*row*/, unsigned /*column*/,
                                               QVector<struct _KcColor*>& /*targets*/,
                                               QVector<struct _KcColor*>& /*measured*/)
    {
        return false;
    }
    virtual bool uniformityComputeScaling(std::vector<unsigned short>& /*scaling*/) { return false; }
    virtual bool uniformitySetScaling(std::vector<unsigned short>& /*scaling*/) { return false; }
    virtual bool uniformitySave() { return false; }
};
