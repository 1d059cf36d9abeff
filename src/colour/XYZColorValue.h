/*
 * Declares a colour value that adds an emissive flag to the common colour interface. The flag
 * travels with copies and steers setDisplayRGB(), while the white of each screen is static and
 * shared by all objects.
 */
#pragma once

#include "colour/ColorValue.h"

namespace KcCT {

class UVPrimeColorValue;
class ViewingIlluminant;

// CIE XYZ tristimulus values; emissive (display) colours show against the
// white of their monitor, reflective ones through L*a*b*.
class XYZColorValue : public ColorValue
{
public:
    XYZColorValue();
    XYZColorValue(double X, double Y, double Z);
    explicit XYZColorValue(const QVector<double>& coordinates);
    XYZColorValue(const double* coordinates, int count);
    XYZColorValue(const XYZColorValue& other);
    XYZColorValue& operator=(const XYZColorValue& other);
    // Takes an XYZ engine colour; any other leaves the value unchanged.
    XYZColorValue& operator=(KcColorRef colour);

    double X() const { return coordinate(0); }
    double Y() const { return coordinate(1); }
    double Z() const { return coordinate(2); }
    int emissive() const { return m_emissive; }
    // Takes any number unchecked; one other than 0 or 1 makes setDisplayRGB() fail.
    void setEmissive(int emissive) { m_emissive = emissive; }

    bool colorTemperature(double& out) const;
    bool convertTo(LabColorValue& out, int illuminant, int observer);
    bool convertTo(LabColorValue& out, const ViewingIlluminant& illuminant, int adaptation);
    // Const, unlike the conversions to L*a*b* and Yxy, because it uses the numbers alone and needs
    // no kcUpdate().
    bool convertTo(UVPrimeColorValue& out) const;
    bool convertTo(YxyColorValue& out);
    bool convertToLabD50(LabColorValue& out, ColorValue& white, const QVector<double>& adaptationMatrix);
    double distance(const XYZColorValue& other) const;
    bool sumXYZ(double& out) const;

    static void setDisplayWhite(const XYZColorValue& white, int screen);
    static const XYZColorValue& displayWhite(int screen);

    QString toString() const override;
    QString profilePath() const override;
    bool setDisplayRGB(int screen, QColor& out) override;
    bool checkColorSpace(int colorSpace) const override;
    bool checkCoordinates(const QVector<double>& coordinates) const override;
    void setKcColorChecked(KcColorRef colour) override;

private:
    // Leaves out unchanged on failure; setDisplayRGB() then fills in white.
    bool setEmissiveDisplayRGB(int screen, QColor& out);

    // 1 is emissive, 0 reflective. New values start as emissive.
    int m_emissive = 1;
};

} // namespace KcCT
