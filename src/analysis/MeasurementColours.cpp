/*
 * Answers XYZ, Yxy, L*a*b* and LCh for one measurement, from a held value where it may be used and
 * otherwise from the spectrum. The first three hand a newly derived colour object to the
 * measurement, which is why they take it non-const. LCh goes through lab and is worked out anew at
 * each call. A false return means there was no usable source or a conversion failed.
 */
#include "analysis/MeasurementColours.h"

#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "services/Utilities.h"

#include <QtMath>

#include <cmath>
#include <memory>

using namespace KcCT;

namespace {

// Keys for getColorValue; the static_casts below rely on the spectral and L*a*b* keys yielding
// their matching classes.
constexpr int kXyz = 0;
constexpr int kLab = 1;
constexpr int kYxy = 4;
constexpr int kSpectral = 12;

const SpectralColorValue* spectrumOf(const MeasuredColorValue& measurement)
{
    ColorValue* value = nullptr;
    return measurement.getColorValue(kSpectral, value) ? static_cast<SpectralColorValue*>(value) : nullptr;
}

bool held(const MeasuredColorValue& measurement, int colorSpace, QVector<double>& out)
{
    ColorValue* value = nullptr;
    if (!measurement.getColorValue(colorSpace, value))
        return false;
    out = value->coordinates();
    return true;
}

bool xyzFromSpectrum(const MeasuredColorValue& measurement, XYZColorValue& out)
{
    const SpectralColorValue* spectrum = spectrumOf(measurement);
    return spectrum &&
           spectrum->convertTo(out, Utilities::spectralConversionMode(measurement.measurementCondition()));
}

} // namespace

namespace MeasurementColours {

bool xyz(MeasuredColorValue& measurement, QVector<double>& out)
{
    if (held(measurement, kXyz, out))
        return true;
    auto derived = std::make_unique<XYZColorValue>();
    if (!xyzFromSpectrum(measurement, *derived))
        return false;
    out = derived->coordinates();
    // The coordinates are copied out first, because release gives up the pointer.
    measurement.addColorValue(derived.release());
    return true;
}

bool yxy(MeasuredColorValue& measurement, QVector<double>& out)
{
    if (held(measurement, kYxy, out))
        return true;
    XYZColorValue xyzValue;
    if (!xyzFromSpectrum(measurement, xyzValue))
        return false;
    auto derived = std::make_unique<YxyColorValue>();
    if (!xyzValue.convertTo(*derived))
        return false;
    out = derived->coordinates();
    measurement.addColorValue(derived.release());
    return true;
}

bool lab(MeasuredColorValue& measurement, int illuminant, int observer, QVector<double>& out)
{
    ColorValue* value = nullptr;
    const bool hasLab = measurement.getColorValue(kLab, value);
    const auto* stored = static_cast<LabColorValue*>(value);
    const SpectralColorValue* spectrum = spectrumOf(measurement);
    // Without a spectrum, the held L*a*b* is returned for whatever condition was asked. With one,
    // an L*a*b* made for D50 does not serve a D65 request and is derived again.
    if (hasLab && (!spectrum || (stored->illuminant() == illuminant && stored->observer() == observer))) {
        out = stored->coordinates();
        return true;
    }
    auto derived = std::make_unique<LabColorValue>();
    if (!spectrum || !spectrum->convertTo(*derived, illuminant, observer))
        return false;
    out = derived->coordinates();
    // Unlike in xyz and yxy, a value of this colour space, made for another condition, may already
    // be held at this point.
    measurement.setColorValue(derived.release());
    return true;
}

QVector<double> lchOfLab(const QVector<double>& lab)
{
    // value(i) reads 0 for an absent coordinate, so short input causes no out-of-range access.
    const double chroma = std::hypot(lab.value(1), lab.value(2));
    double hue = qRadiansToDegrees(std::atan2(lab.value(2), lab.value(1)));
    // atan2 gives -180 to 180 degrees; a* = 0 and b* = -10 give -90, which becomes 270.
    if (hue < 0.0)
        hue += 360.0;
    return {lab.value(0), chroma, hue};
}

bool lch(MeasuredColorValue& measurement, int illuminant, int observer, QVector<double>& out)
{
    QVector<double> labValues;
    if (!lab(measurement, illuminant, observer, labValues) || labValues.size() < 3)
        return false;
    out = lchOfLab(labValues);
    return true;
}

} // namespace MeasurementColours
