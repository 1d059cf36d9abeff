#include "display/controller/ZevedOreibratorFacade.h"

#include "Calibrane.h"

bool ZevedOreibratorFacade::isMultipleConnectionSupported(const QString& manufacturerId,
                                                          std::vector<unsigned short>& indexes)
{
    return ZevedOreibrator::getInstance()->isMultipleConnectionSupported(manufacturerId, indexes);
}

bool ZevedOreibratorFacade::setCurrentDisplay(const QString& manufacturerId, const QString& serialNumber)
{
    return ZevedOreibrator::getInstance()->setCurrentDisplay(manufacturerId, serialNumber);
}

bool ZevedOreibratorFacade::setCurrentDisplayDirect(const QString& manufacturerId, int index)
{
    return ZevedOreibrator::getInstance()->setCurrentDisplayDirect(manufacturerId, index);
}

void ZevedOreibratorFacade::closeCurrentDisplay()
{
    ZevedOreibrator::getInstance()->closeCurrentDisplay();
}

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

bool ZevedOreibratorFacade::setWhitePoint(double kelvin)
{
    return ZevedOreibrator::getInstance()->setWhitePoint(kelvin);
}

bool ZevedOreibratorFacade::setWhitePoint(double x, double y)
{
    return ZevedOreibrator::getInstance()->setWhitePoint(x, y);
}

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

bool ZevedOreibratorFacade::start()
{
    return ZevedOreibrator::getInstance()->start();
}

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

bool ZevedOreibratorFacade::uniformitySetScaling(std::vector<unsigned short>& scaling)
{
    return ZevedOreibrator::getInstance()->uniformitySetScaling(scaling);
}

bool ZevedOreibratorFacade::uniformitySave()
{
    return ZevedOreibrator::getInstance()->uniformitySave();
}
