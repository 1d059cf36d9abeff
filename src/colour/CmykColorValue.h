#pragma once

#include "colour/DeviceDependentColorValue.h"

namespace KcCT {

// A CMYK device colour, 0 to 100 per ink; base of the extra-ink values, whose
// coordinate count the engine answers for their colour space.
class CmykColorValue : public DeviceDependentColorValue
{
public:
    CmykColorValue();
    explicit CmykColorValue(const QVector<double>& coordinates);
    CmykColorValue(const double* coordinates, int count);
    explicit CmykColorValue(KcColorRef colour);
    explicit CmykColorValue(const QColor& color);
    CmykColorValue(int colorSpace, const QVector<double>& coordinates);
    CmykColorValue(int colorSpace, const double* coordinates, int count);
    CmykColorValue(const CmykColorValue& other);
    CmykColorValue& operator=(const CmykColorValue& other);

    double C() const { return coordinate(0); }
    double M() const { return coordinate(1); }
    double Y() const { return coordinate(2); }
    double K() const { return coordinate(3); }
    QColor toQColor();

    QString toString() const override;
    bool isWhite() const override;
    QString profilePath() const override;
    bool checkColorSpace(int colorSpace) const override;
    bool checkCoordinates(const QVector<double>& coordinates) const override;

protected:
    // A value of an extra-ink colour space without coordinates.
    explicit CmykColorValue(int colorSpace);
    // The colour space of the class, which an engine colour must have.
    virtual int ownColorSpace() const { return kKcColorSpaceCMYK; }
    static bool checkInkCoordinates(int colorSpace, const QVector<double>& coordinates);

private:
    QColor m_color;
};

} // namespace KcCT
