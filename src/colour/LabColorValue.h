#pragma once

#include "colour/ColorValue.h"

namespace KcCT {

class LchColorValue;

// CIE L*a*b* with the viewing condition it was computed for: an illuminant in
// the engine's standard-illuminant numbering (1 D50) and an observer
// (0 the 2-degree, 1 the 10-degree observer).
class LabColorValue : public ColorValue
{
public:
    LabColorValue();
    LabColorValue(double L, double a, double b, int illuminant = 1, int observer = 0);
    LabColorValue(const QVector<double>& coordinates, int illuminant, int observer);
    LabColorValue(const double* coordinates, int count, int illuminant, int observer);
    LabColorValue(const LabColorValue& other);
    LabColorValue& operator=(const LabColorValue& other);

    double L() const { return coordinate(0); }
    double a() const { return coordinate(1); }
    double b() const { return coordinate(2); }
    void setL(double value) { setCoordinate(0, value); }
    void seta(double value) { setCoordinate(1, value); }
    void setb(double value) { setCoordinate(2, value); }
    int illuminant() const { return m_illuminant; }
    int observer() const { return m_observer; }
    void setIlluminant(int illuminant) { m_illuminant = illuminant; }
    void setObserver(int observer) { m_observer = observer; }

    // An engine colour carries no viewing condition, so taking a Lab colour
    // resets it to D50 and the 2-degree observer.
    void setKcColor(KcColorRef colour);
    bool checkKcColor(KcColorRef colour);
    void copyViewingCondition(const LabColorValue& other);
    static bool isDefaultLab(const ColorValue* value);

    bool convertTo(LchColorValue& out);
    bool convertTo(XYZColorValue& out);
    // The caller owns the value it receives.
    bool convertToDevice(const QString& deviceProfilePath, ColorValue*& out);
    bool convertToDeviceCoordinates(const QString& deviceProfilePath, QVector<double>& out);
    bool importWithProfile(const QString& deviceProfilePath, const QVector<double>& deviceCoordinates);
    // type 1 CIE 1976, 4 CIEDE2000; 2 and 3 are accepted but not computed here.
    double deltaE(int type, const LabColorValue& other) const;

    QString toString() const override;
    QString profilePath() const override;
    bool transform(KcTransformRef transform, ColorValue& out) override;
    bool checkColorSpace(int colorSpace) const override;
    bool checkCoordinates(const QVector<double>& coordinates) const override;
    void setKcColorChecked(KcColorRef colour) override;

private:
    int m_illuminant = 1;
    int m_observer = 0;
};

} // namespace KcCT
