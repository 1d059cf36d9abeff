#pragma once

#include "colour/ColorValue.h"
#include "colour/SpectralRange.h"

namespace KcCT {

class DensityColorValue;
class ViewingIlluminant;

// A measured or reference spectrum: reflectance or emission as fractions, one
// value per wavelength of its range, with the instrument calibration standard
// it was measured under (0 unknown, 1 KcGA, 2 OSDI, 3 KcDI, 4 NIST,
// 5 Reference) and its type (0 reflective, 1 and 2 emissive).
class SpectralColorValue : public ColorValue
{
public:
    SpectralColorValue();
    SpectralColorValue(const QVector<double>& values, int calibrationStandard);
    SpectralColorValue(const QVector<double>& values, const SpectralRange& range, int calibrationStandard);
    SpectralColorValue(const SpectralColorValue& other);
    SpectralColorValue& operator=(const SpectralColorValue& other);
    // Range, calibration standard and type only.
    void copySpectralInfo(const SpectralColorValue& other);

    const SpectralRange& range() const { return m_range; }
    void setRange(const SpectralRange& range) { m_range = range; }
    int calibrationStandard() const { return m_calibrationStandard; }
    void setCalibrationStandard(int standard) { m_calibrationStandard = standard; }
    int spectralType() const { return m_spectralType; }
    void setSpectralType(int type) { m_spectralType = type; }

    // Takes the representation's wavelength range before its values, so a
    // spectrum of another length than the current range is not refused.
    void setCoordinates(const CorvaneDevice::MeasurementRep& representation) override;
    // Values above 2 are taken as percent.
    bool setCoordinates(const QVector<double>& values) override;
    bool setCoordinates(const QVector<double>& values, int calibrationStandard);
    bool setCoordinates(const QVector<double>& values, const SpectralRange& range, int calibrationStandard);
    void setKcColor(KcColorRef colour);
    void setKcColorChecked(KcColorRef colour) override;
    using ColorValue::coordinates;
    bool coordinates(const SpectralRange& wanted, QVector<double>& out) const;
    bool copyTo(SpectralColorValue& out, const SpectralRange& range, int calibrationStandard) const;
    bool convertCalibration(int calibrationStandard);

    bool convertTo(XYZColorValue& out, int mode) const;
    bool convertTo(LabColorValue& out, int illuminant, int observer) const;
    bool convertTo(LabColorValue& out, const ViewingIlluminant& illuminant, int adaptation) const;
    bool convertToLabD50(LabColorValue& out, ColorValue& white,
                         const QVector<double>& adaptationMatrix) const;
    bool convertToDensity(DensityColorValue& out) const;
    bool convertToSRGB(QColor& out) const;
    double lux() const;
    bool colorTemperature(double& out) const;

    bool convertToSrgb(ColorValue& out) override;
    QString profilePath() const override;
    bool setDisplayRGB(int screen, QColor& out) override;
    bool checkColorSpace(int colorSpace) const override;
    bool checkCoordinates(const QVector<double>& coordinates) const override;

    // The engine's spectral calls without a range take 380 to 730 nm in 10 nm steps.
    static SpectralRange engineRange() { return SpectralRange(36, 380.0, 10.0); }

private:
    // The spectrum laid out on the engine range, edge values repeated where it
    // is shorter; false when the spectrum cannot be laid out.
    bool engineValues(QVector<double>& out) const;
    KcColorRef createEngineSpectrum(const QString& failureText) const;

    SpectralRange m_range;
    int m_calibrationStandard = 0;
    int m_spectralType = 0;
};

} // namespace KcCT
