#pragma once

#include "colour/PatchLocation.h"

#include "KcTransform.h"
#include "Quarzel.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

namespace CorvaneDevice {
class MeasurementRep;
}

namespace KcCT {

class Patch;
class CmykColorValue;
class DeviceDependentColorValue;
class LabColorValue;
class RgbColorValue;
class SpectralColorValue;
class XYZColorValue;
class YxyColorValue;

// Coordinate value of a getter whose coordinate the vector does not hold.
constexpr double kMissingCoordinate = -10000.0;

// One colour in one colour space: the coordinates are the value, the engine
// colour is made from them on demand (kcUpdate) and belongs to the value.
class ColorValue : public QObject
{
public:
    ColorValue(const ColorValue& other);
    explicit ColorValue(KcColorRef colour);
    explicit ColorValue(int colorSpace);
    ColorValue(int colorSpace, const QVector<double>& coordinates);
    ColorValue(int colorSpace, const double* coordinates, int count);
    ~ColorValue() override;
    ColorValue& operator=(const ColorValue& other);

    // Throws CorvaneDevice::DeviceException for a representation without
    // handle; whether the values were taken shows in isValid.
    virtual void setCoordinates(const CorvaneDevice::MeasurementRep& representation);
    virtual const QVector<double>& coordinates() const;
    virtual bool setCoordinates(const QVector<double>& coordinates);
    virtual bool isValid() const;
    virtual QString toString() const;
    virtual bool withinTolerance(const ColorValue& other, double tolerance) const;
    virtual bool isWhite() const;
    virtual bool isEqual(KcColorRef colour);
    virtual bool convertToSrgb(ColorValue& out);
    virtual QString profilePath() const = 0;
    virtual bool setDisplayRGB(int screen, QColor& out);
    // Spaces the engine transforms cannot take as a source refuse.
    virtual bool transform(KcTransformRef transform, ColorValue& out);
    virtual bool refreshDisplayRGB(int screen, QColor& out);
    virtual bool checkColorSpace(int colorSpace) const = 0;
    virtual bool checkCoordinates(const QVector<double>& coordinates) const = 0;
    virtual void update();
    virtual KcColorRef kcUpdate();
    // Takes an engine colour the way this value's class does when it is handed
    // a conversion result: the base replacement, then the class's own checks.
    virtual void setKcColorChecked(KcColorRef colour);

    int colorSpace() const { return m_colorSpace; }
    Patch* owner() const { return m_owner; }
    void setOwner(Patch* owner) { m_owner = owner; }

    void setKcColor(KcColorRef colour);
    void adoptKcColor(KcColorRef colour);
    bool checkColorSpace(KcColorRef colour) const;
    ColorValue& operator+=(const ColorValue& other);
    ColorValue& operator/=(double divisor);
    const QColor& displayRGB(int screen);
    void clearDisplayRGB();
    const PatchLocation& location() const;

    static int currentScreen();
    static int screenCount();
    // A screen channel 0 to 255 of an engine value, whatever the value (a colour far outside the
    // screen's gamut, from a damaged file, gives values far beyond it, or none at all).
    static int screenChannel(double value);
    static void clearDisplayTransforms(const QList<int>& colorSpaces);
    static void clearScreenTransforms(int screen);
    static KcTransformRef createTransformFromTwoProfiles(const QString& sourcePath,
                                                         const QString& destinationPath, int& status);

    // Colour-space rules and the factory.
    static ColorValue* factoryHelper(int colorSpace, const ColorValue* source);
    static ColorValue* create(int colorSpace);
    static ColorValue* clone(const ColorValue* value);
    static ColorValue* colorValueFactory(KcColorRef colour);
    static ColorValue* colorValueFactory(const QColor& color, int deviceKind);
    static int colorSpaceCoordinateCount(int colorSpace);
    static const QVector<int>& emissiveColorSpaces();
    static const QVector<int>& reflectiveColorSpaces();
    static const QVector<int>& measurementColorSpaces();
    static int colorSpaceFromProfile(const QString& profilePath);
    static int deviceClassFromProfile(const QString& profilePath);
    bool isDeviceDependentColorSpace() const;

    bool asCmyk(CmykColorValue*& out);
    bool asDeviceDependent(DeviceDependentColorValue*& out);
    bool asLab(LabColorValue*& out);
    bool asRgb(RgbColorValue*& out);
    bool asSpectral(SpectralColorValue*& out);
    bool asXYZ(XYZColorValue*& out);
    bool asYxy(YxyColorValue*& out);

protected:
    // The coordinate at an index, or the missing-coordinate value.
    double coordinate(int index) const;
    // Writes a coordinate that exists; no check.
    void setCoordinate(int index, double value);
    // Stores coordinates without any check, for constructors and conversions
    // that keep refused values as they came.
    void storeCoordinates(const QVector<double>& coordinates);
    void setColorSpace(int colorSpace);
    // The base conversion to a screen colour through the display transform
    // of this value's colour space.
    bool setDisplayRGBThroughProfile(int screen, QColor& out);
    KcTransformRef displayTransform(int screen);
    // Hands an engine conversion result to out the way out's class takes
    // conversion results, and releases it. A failed conversion (a status or no
    // result) logs the failure text when there is one, its %1 the status; the text is made only then,
    // since conversions run once per patch of large charts.
    static bool takeResult(KcColorRef result, int status, ColorValue& out, const char* failure = nullptr);
    // Runs an engine transform on a source colour and hands the result to out.
    static bool transformInto(KcTransformRef transform, KcColorRef source, ColorValue& out);
    // Logs that a colour of another space was refused; always false, for the
    // colour-space checks to return.
    static bool refuseColorSpace(const char* className, const char* spaceName, int found);
    // The check shared by the three-coordinate spaces: the count first, then
    // the class's own rule for the values; each refusal is logged.
    static bool checkThreeCoordinates(const char* className, const QVector<double>& coordinates,
                                      bool (*valuesValid)(double, double, double));

private:
    bool engineColourHoldsValue() const;
    void renewEngineColour();

    QMap<int, QColor> m_displayColors;
    QVector<double> m_coordinates;
    int m_colorSpace = kKcColorSpaceUnknown;
    KcColorRef m_kcColor = nullptr;
    Patch* m_owner = nullptr;
};

} // namespace KcCT
