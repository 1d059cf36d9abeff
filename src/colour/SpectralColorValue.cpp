/*
 * Stores a spectrum as fractions with its wavelength range, calibration standard and type, and
 * turns it into XYZ, Lab, density, sRGB, lux or colour temperature through the engine. Values
 * enter through the setCoordinates() overloads or setKcColor(), and the range has to match their
 * count. Some conversions first lay the spectrum out as 36 values with engineValues(); others pass
 * its own range as whole wavelengths. Engine objects are plain handles without automatic cleanup,
 * so the exits after a handle is created matter when a conversion is changed.
 */
#include "colour/SpectralColorValue.h"

#include "colour/ColourLog.h"
#include "colour/DensityColorValue.h"
#include "colour/IlluminantNames.h"
#include "colour/LabColorValue.h"
#include "colour/LabD50Adaptation.h"
#include "colour/ReferenceProfiles.h"
#include "colour/RgbColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "colour/XYZColorValue.h"
#include "deviceobjects/MeasurementRep.h"

#include "CorvaneStandard.h"
#include "KcColorSpaceDefinition.h"
#include "KcIlluminant.h"
#include "KcMaths.h"

#include <algorithm>
#include <cmath>

namespace KcCT {

namespace {

const QString kPrefix = QStringLiteral("SpectralColorValue::convertTo(): ");

// Codes of the calibration-standard library: KcGA 2, OSDI 1, KcDI 0; the
// other standards have none.
int calibrationCode(int standard)
{
    static const QMap<int, int> codes = {{0, -1}, {1, 2}, {2, 1}, {3, 0}, {4, -1}, {5, -1}};
    return codes.value(standard, 0);
}

// Beyond every wavelength, in nm, a spectrum of any instrument reaches; a range past it (read from
// a damaged or foreign file) is refused before its wavelengths become whole numbers.
constexpr double kLongestWavelength = 1.0e5;

bool isSoundRange(const SpectralRange& range)
{
    // A NaN makes any of these comparisons false, so it is refused along with negative, reversed
    // and endless ranges. An end equal to the start passes.
    return range.start >= 0.0 && range.end >= range.start && range.end <= kLongestWavelength &&
           range.interval > 0.0 && range.interval <= kLongestWavelength;
}

// The range as the engine's spectral calls take it: whole wavelengths; false for a range that is
// not sound.
bool wholeWavelengths(const SpectralRange& range, int& start, int& end, int& interval)
{
    if (!isSoundRange(range)) {
        KCCT_ERROR(QStringLiteral("Bad spectral range: start=%1, end=%2, interval=%3")
                       .arg(range.start, 0, 'g', 6)
                       .arg(range.end, 0, 'g', 6)
                       .arg(range.interval, 0, 'g', 6));
        return false;
    }
    // Converting a double too large for an int is undefined behaviour in C++, which is why the
    // check stands before the casts. Fractions are cut, so 380.6 becomes 380.
    start = int(std::trunc(range.start));
    end = int(std::trunc(range.end));
    interval = int(std::trunc(range.interval));
    return true;
}

using DensityDefinitionFactory = KcColorSpaceDefinitionRef (*)();

// Gives back the factory and not a definition, so picking one creates nothing that needs
// releasing. Null marks a colour space that is not a density.
DensityDefinitionFactory densityDefinition(int colorSpace)
{
    switch (colorSpace) {
    case kKcColorSpaceDensityVisual:
        return KcCreate_ISO_Density_Visual_ColorSpaceDefinition;
    case kKcColorSpaceDensityType1:
        return KcCreate_ISO_Density_Type1_ColorSpaceDefinition;
    case kKcColorSpaceDensityType2:
        return KcCreate_ISO_Density_Type2_ColorSpaceDefinition;
    case kKcColorSpaceDensityStatusA:
        return KcCreate_ISO_Density_Status_A_ColorSpaceDefinition;
    case kKcColorSpaceDensityStatusM:
        return KcCreate_ISO_Density_Status_M_ColorSpaceDefinition;
    case kKcColorSpaceDensityStatusT:
        return KcCreate_ISO_Density_Status_T_ColorSpaceDefinition;
    case kKcColorSpaceDensityStatusE:
        return KcCreate_ISO_Density_Status_E_ColorSpaceDefinition;
    case kKcColorSpaceDensityStatusI:
        return KcCreate_ISO_Density_Status_I_ColorSpaceDefinition;
    default:
        return nullptr;
    }
}

} // namespace

SpectralColorValue::SpectralColorValue() : ColorValue(kKcColorSpaceSpectral) {}

SpectralColorValue::SpectralColorValue(const QVector<double>& values, int calibrationStandard)
    : SpectralColorValue(values, SpectralRange(), calibrationStandard)
{
}

SpectralColorValue::SpectralColorValue(const QVector<double>& values, const SpectralRange& range,
                                       int calibrationStandard)
    : ColorValue(kKcColorSpaceSpectral), m_range(range), m_calibrationStandard(calibrationStandard)
{
    // m_range is already set by the initialiser list, and the count check below depends on it. The
    // check sees the unscaled values, which makes no difference because it looks at their number
    // alone. A mismatch is logged, but the object is still built.
    SpectralColorValue::setCoordinates(values);
    SpectralColorValue::checkCoordinates(values);
}

SpectralColorValue::SpectralColorValue(const SpectralColorValue& other)
    : ColorValue(other), m_range(other.m_range), m_calibrationStandard(other.m_calibrationStandard),
      m_spectralType(other.m_spectralType)
{
}

SpectralColorValue& SpectralColorValue::operator=(const SpectralColorValue& other)
{
    ColorValue::operator=(other);
    copySpectralInfo(other);
    return *this;
}

void SpectralColorValue::copySpectralInfo(const SpectralColorValue& other)
{
    m_range = other.m_range;
    m_calibrationStandard = other.m_calibrationStandard;
    m_spectralType = other.m_spectralType;
}

void SpectralColorValue::setCoordinates(const CorvaneDevice::MeasurementRep& representation)
{
    const std::vector<double> values = representation.values();
    const CorvaneDevice::SpectralRange wavelengths = representation.spectralRange();
    // A plug-in's range that names no count of samples leaves the count to the values; the range
    // itself is checked where it is used.
    const double span = std::trunc((wavelengths.last - wavelengths.first) / 10.0 + 1.0);
    // 400 to 700 nm gives 300 / 10 + 1 = 31 samples. A reversed range such as 700 to 400 gives -29
    // and falls back to the number of values, as does a NaN, which must not reach the cast to int.
    const int count = span >= 1.0 && span <= kLongestWavelength ? int(span) : int(values.size());
    m_range = SpectralRange(count, wavelengths.first, 10.0);
    setCoordinates(QVector<double>(values.begin(), values.end()));
}

bool SpectralColorValue::setCoordinates(const QVector<double>& values)
{
    double largest = 0.0;
    for (double value : values)
        largest = std::max(largest, value);
    QVector<double> fractions = values;
    // The largest value decides for the whole spectrum, so small percent values are scaled with
    // the rest: 1.5 and 85 become 0.015 and 0.85. A spectrum that peaks at 1.2 is kept as
    // fractions.
    if (largest > 2.0) {
        for (double& value : fractions)
            value *= 0.01;
    }
    if (!ColorValue::setCoordinates(fractions)) {
        KCCT_ERROR(QStringLiteral("SpectralColorValue::setCoordinates() failed."));
        return false;
    }
    return true;
}

bool SpectralColorValue::setCoordinates(const QVector<double>& values, int calibrationStandard)
{
    if (!setCoordinates(values))
        return false;
    // Changed after the values are accepted, so a refused set leaves the old standard in place.
    m_calibrationStandard = calibrationStandard;
    return true;
}

bool SpectralColorValue::setCoordinates(const QVector<double>& values, const SpectralRange& range,
                                        int calibrationStandard)
{
    // Values are counted against m_range, so the new range goes in first. It stays even when the
    // values are then refused.
    m_range = range;
    return setCoordinates(values, calibrationStandard);
}

void SpectralColorValue::setKcColor(KcColorRef colour)
{
    ColorValue::setKcColor(colour);
    // The int override in this class hides the base overload that takes a KcColorRef, hence the
    // qualified name. A null colour or one of another colour space ends here with range and
    // standard unchanged.
    if (!colour || !ColorValue::checkColorSpace(colour))
        return;
    int status = 0;
    const int count = KcColorGetNumberOfCoordinates(colour, &status);
    double start = 0.0, end = 0.0, interval = 0.0;
    int paramsStatus = 0;
    KcColorGetSpectralParams(colour, &start, &end, &interval, &paramsStatus);
    // The count and the wavelengths have to agree: 36 values from 380 in steps of 10 must end at
    // 35 * 10 + 380 = 730. The comparison is exact, which whole-number wavelengths meet. On a
    // mismatch the range and standard stay as they were.
    if (status != 0 || paramsStatus != 0 || end != (count - 1) * interval + start) {
        KCCT_ERROR(QString());
        return;
    }
    m_range = SpectralRange(count, start, interval);
    // A colour from the engine is taken to be measured under standard 1, KcGA.
    m_calibrationStandard = 1;
}

// Sends the base's virtual entry through setKcColor(), so a colour that arrives this way updates
// the range and standard too.
void SpectralColorValue::setKcColorChecked(KcColorRef colour)
{
    setKcColor(colour);
}

// Lays the spectrum out on another range by shifting indices, repeating the first and last values
// past the edges and cutting what lies outside. Nothing is interpolated, and steps are counted in
// wanted.interval. The result is appended to out, so a caller that wants just this spectrum passes
// an empty vector.
bool SpectralColorValue::coordinates(const SpectralRange& wanted, QVector<double>& out) const
{
    const int c = int(std::trunc(wanted.count));
    if (c < 1 || c > 4096) {
        KCCT_ERROR(QStringLiteral("SpectralColorValue::coordinates(): Bad range: count=%1.").arg(c));
        return false;
    }
    const QVector<double>& values = coordinates();
    if (values.isEmpty()) {
        KCCT_ERROR(QStringLiteral("SpectralColorValue::coordinates(): No spectral data."));
        return false;
    }
    // The data must cover at least 400 to 700 nm, which limits edge repeating to wavelengths
    // outside that band. The negated test on the interval also catches NaN and keeps zero out of
    // the divisions below.
    if (!isSoundRange(m_range) || m_range.start > 400.0 || m_range.end < 700.0 || !(wanted.interval > 0.0)) {
        KCCT_ERROR(QStringLiteral("SpectralColorValue::coordinates(): Bad spectral data: start=%1, end=%2")
                       .arg(m_range.start, 0, 'g', 6)
                       .arg(m_range.end, 0, 'g', 6));
        return false;
    }
    const int n = values.size();
    const double e = std::trunc((c - 1) * wanted.interval + wanted.start);
    // Same start, count and end mean the layout already fits, so the values are taken over as they
    // are.
    if (wanted.start == m_range.start && c == n && e == m_range.end) {
        out += values;
        return true;
    }
    int i = 0;
    if (m_range.start > wanted.start) {
        // For data from 400 nm and a wanted start of 380 in steps of 10, the first value is
        // repeated twice.
        const int repeats = int(std::trunc((m_range.start - wanted.start) / wanted.interval));
        for (int k = 0; k < repeats; ++k)
            out.append(values.first());
    } else {
        // Data from 380 nm wanted from 400 skips the first two samples.
        i = int(std::trunc((wanted.start - m_range.start) / wanted.interval));
    }
    // m is the index just past the wanted end, counted in the data. For 31 values up to 700 nm and
    // a wanted end of 730 it is 31 + 3 = 34, so the loop adds the 31 values and the last one three
    // more times. With the two leading repeats that makes 36. For 36 values up to 730 and a wanted
    // end of 700 it is 36 - 3 = 33.
    const int m = e > m_range.end ? int(std::trunc(n + (e - m_range.end) / wanted.interval))
                                  : int(std::trunc(n - (m_range.end - e) / wanted.interval));
    for (int j = i; j < m; ++j)
        out.append(j < n ? values[j] : values.last());
    return true;
}

bool SpectralColorValue::copyTo(SpectralColorValue& out, const SpectralRange& range,
                                int calibrationStandard) const
{
    QVector<double> values;
    if (!coordinates(range, values))
        return false;
    // Set before the values, which are counted against it. Up to here a failure leaves out
    // untouched.
    out.m_range = range;
    if (!out.setCoordinates(values))
        return false;
    // The copied values are still in this object's standard, and convertCalibration() reads that
    // as its starting point. If that conversion fails, out keeps the new layout in the old
    // standard. The spectral type is not copied.
    out.m_calibrationStandard = m_calibrationStandard;
    if (calibrationStandard != m_calibrationStandard)
        return out.convertCalibration(calibrationStandard);
    return true;
}

bool SpectralColorValue::convertCalibration(int target)
{
    const int current = m_calibrationStandard;
    // Equal standards give false as well, so a caller compares them first, as copyTo() does.
    // Unknown (0) and NIST (4) cannot be converted from or to.
    if (current == target || current <= 0 || target <= 0 || current == 4 || target == 4 || target == 6)
        return false;
    QVector<double> values = coordinates();
    // A return of 0 counts as failure. The transform writes to a local vector, so the stored
    // spectrum changes through setCoordinates() after success and not before. From standard 1 to 3
    // the codes passed are 2 and 0.
    if (values.isEmpty() || KcCalTransform(values.constData(), values.size(), calibrationCode(current),
                                           calibrationCode(target), 0, values.data()) == 0) {
        KCCT_ERROR(QStringLiteral("SpectralColorValue::convertCalibration(): Transform failed."));
        return false;
    }
    return setCoordinates(values, target);
}

bool SpectralColorValue::engineValues(QVector<double>& out) const
{
    out.clear();
    const SpectralRange wanted = engineRange();
    // A spectrum already on the engine range is handed over without a new layout.
    if (coordinates().size() == 36 && m_range.start == wanted.start && m_range.interval == wanted.interval) {
        out = coordinates();
        return true;
    }
    // coordinates() appends, which is why out was cleared above.
    return coordinates(wanted, out) && out.size() == 36;
}

// The caller owns the returned colour and must release it. Null means failure, already logged with
// failureText, so callers need not log it again.
KcColorRef SpectralColorValue::createEngineSpectrum(const QString& failureText) const
{
    QVector<double> values;
    int status = 0;
    KcColorRef colour = nullptr;
    if (engineValues(values))
        colour = KcColorCreate(values.constData(), 36, kKcColorSpaceSpectral, nullptr, &status);
    // When the layout fails, the engine is not called and status is still 0, so the null test is
    // what catches that case.
    if (!colour || status != 0) {
        KCCT_ERROR(failureText);
        KcColorRelease(colour);
        return nullptr;
    }
    return colour;
}

bool SpectralColorValue::convertTo(XYZColorValue& out, int mode) const
{
    QVector<double> values;
    int status = 0;
    KcColorRef result = nullptr;
    // 31 values from 400 nm in steps of 10 go to the engine as they are; another layout is first
    // brought to 36 values. The size is passed along, so the engine can tell the two apart.
    const bool engineLayout =
        coordinates().size() == 31 && m_range.start == 400.0 && m_range.interval == 10.0;
    if (engineLayout)
        values = coordinates();
    // Without a usable layout the engine call is skipped, and the status set by hand gives the
    // message below a code to show.
    if (engineLayout || engineValues(values))
        result = KcConvertSpectralToXyz(values.constData(), nullptr, mode, values.size(), &status);
    else
        status = PR_BAD_PARAMETER;
    if (status != 0 || !result) {
        KCCT_ERROR(
            QStringLiteral("SpectralColorValue::convertTo(): KcConvertSpectralToXyz failed: %1").arg(status));
        KcColorRelease(result);
        return false;
    }
    out = result;
    KcColorRelease(result);
    return true;
}

bool SpectralColorValue::convertTo(LabColorValue& out, int illuminant, int observer) const
{
    if (observer != 0 && observer != 1) {
        KCCT_ERROR(
            QStringLiteral("SpectralColorValue::convertTo(Lab): Unsupported observer %1.").arg(observer));
        return false;
    }
    const QMap<int, QString> names = illuminantShortNames();
    if (!names.contains(illuminant)) {
        KCCT_ERROR(
            QStringLiteral("SpectralColorValue::convertTo(Lab): Unsupported illuminant %1.").arg(illuminant));
        return false;
    }
    // Keeps the UTF-8 bytes alive until the engine call has used the pointer to them.
    const QByteArray name = names.value(illuminant).toUtf8();
    int start = 0, end = 0, interval = 0;
    if (!wholeWavelengths(m_range, start, end, interval))
        return false;
    int status = 0;
    // Passes the spectrum with its own range, so no 36-value layout is needed here. Observer 0
    // goes in as 2 and observer 1 as 10.
    KcColorRef result = KcConvertSpectralToLabWithIlluminant(
        coordinates().constData(), name.constData(), observer == 0 ? 2 : 10, start, end, interval, &status);
    if (status != 0 || !result) {
        KCCT_ERROR(QStringLiteral(
                       "SpectralColorValue::convertTo(Lab): KcConvertSpectralToLabWithIlluminant() failed. "
                       "Error=%1.")
                       .arg(status));
        KcColorRelease(result);
        return false;
    }
    // out is written from here on, after the checks, so a failed conversion leaves it as it was.
    // It takes the colour before the handle is released.
    out.setKcColor(result);
    out.setIlluminant(illuminant);
    out.setObserver(observer);
    KcColorRelease(result);
    return true;
}

bool SpectralColorValue::convertTo(LabColorValue& out, const ViewingIlluminant& illuminant,
                                   int adaptation) const
{
    // Made and tested before the spectrum, so the early return has no handle to release.
    const LabD50Adaptation target(illuminant, kPrefix);
    if (!target.isReady())
        return false;
    KcColorRef spectrum = createEngineSpectrum(kPrefix + QStringLiteral("KcColorCreate() failed."));
    if (!spectrum)
        return false;
    // The outcome is kept in a variable so that the spectrum is released whether or not the
    // adaptation worked.
    const bool adapted = target.adapt(spectrum, adaptation, out);
    KcColorRelease(spectrum);
    return adapted;
}

bool SpectralColorValue::convertToLabD50(LabColorValue& out, ColorValue& white,
                                         const QVector<double>& adaptationMatrix) const
{
    const int count = coordinates().size();
    // The stored values go to the engine directly, without engineValues(), so their number has to
    // be one of these two.
    if (count != 31 && count != 36) {
        KCCT_ERROR(
            QStringLiteral("This spectral has %1 coordinates. Conversion to Lab D50 is only supported for "
                           "emissive spectrals of 31 or 36 coordinates.")
                .arg(count));
        return false;
    }
    // The engine gets a bare pointer without a length, so a matrix shorter than its nine values is
    // turned away here.
    if (adaptationMatrix.size() < 9)
        return false;
    int status = 0;
    KcColorRef measured =
        KcColorCreate(coordinates().constData(), count, kKcColorSpaceSpectral, nullptr, &status);
    KcColorRef* results = nullptr;
    if (status == 0 && measured)
        results = KcConvertDisplayMeasurmentsToD50Lab(&measured, 1, white.kcUpdate(),
                                                      adaptationMatrix.constData(), &status);
    KcColorRelease(measured);
    if (status != 0 || !results) {
        // The second argument is the number of colours in the array: one when there is a result,
        // zero when the pointer is null.
        KcReleaseChart(results, results ? 1 : 0);
        return false;
    }
    out.setKcColor(results[0]);
    KcReleaseChart(results, 1);
    return true;
}

bool SpectralColorValue::convertToDensity(DensityColorValue& out) const
{
    // The caller chooses the density type by the colour space that out already has.
    const DensityDefinitionFactory factory = densityDefinition(out.colorSpace());
    if (!factory) {
        KCCT_ERROR(QStringLiteral("SpectralColorValue::convertTo(): Invalid density color space"));
        return false;
    }
    KcColorSpaceDefinitionRef definition = factory();
    if (!definition) {
        KCCT_ERROR(kPrefix + QStringLiteral("density definition failed."));
        return false;
    }
    KcColorRef spectrum = createEngineSpectrum(kPrefix + QStringLiteral("KcColorCreate() failed."));
    KcColorRef* results = nullptr;
    int status = 0;
    // A missing spectrum does not return at once but runs on to the shared releases, because
    // definition already exists.
    if (spectrum)
        results = KcConvertColorsWithColorSpaceDefinition(&spectrum, 1, definition, &status);
    const bool ok = spectrum && status == 0 && results;
    // createEngineSpectrum() has logged its own failure, so just a failed conversion is reported
    // here.
    if (spectrum && !ok)
        KCCT_ERROR(kPrefix + QStringLiteral("KcConvertColorsWithColorSpaceDefinition() failed."));
    if (ok)
        out.setKcColorChecked(results[0]);
    KcReleaseChart(results, results ? 1 : 0);
    KcColorRelease(spectrum);
    KcColorSpaceDefinitionRelease(definition);
    return ok;
}

// Uses D50 whatever the spectral type; convertToSRGB() is the method that tells reflective from
// emissive spectra.
bool SpectralColorValue::convertToSrgb(ColorValue& out)
{
    const QByteArray light("D50");
    int start = 0, end = 0, interval = 0;
    if (!wholeWavelengths(m_range, start, end, interval))
        return false;
    int status = 0;
    KcColorRef result = KcConvertSpectralToSrgb(coordinates().constData(), light.constData(), 2, start, end,
                                                interval, &status);
    return takeResult(result, status, out,
                      "SpectralColorValue::convertTo(sRGB): KcConvertSpectralToSrgb() failed. Error=%1.");
}

bool SpectralColorValue::convertToSRGB(QColor& out) const
{
    KcColorSpaceDefinitionRef definition = KcCreate_sRGB_ColorSpaceDefinition();
    KcColorRef spectrum = createEngineSpectrum(QStringLiteral("spectral to sRGB convert failed."));
    KcColorRef result = nullptr;
    KcColorRef* results = nullptr;
    KcIlluminantRef light = nullptr;
    int status = 0;
    bool ok = false;
    if (spectrum && definition) {
        // An emissive spectrum is light itself and is converted directly. A reflective one needs
        // an illuminant to be seen under, so the other branch creates one and has the engine adapt
        // the result.
        if (m_spectralType == 1 || m_spectralType == 2) {
            result = KcConvertColorWithColorSpaceDefinition(spectrum, definition, &status);
            ok = status == 0 && result;
            if (!ok)
                KCCT_ERROR(QStringLiteral("spectral to sRGB convert failed."));
        } else {
            light = KcIlluminantCreateForStandard(3, &status);
            if (status == 0 && light)
                results = KcConvertColorsWithColorSpaceDefinitionAndChromaticAdaptation(
                    &spectrum, 1, light, definition, 2, &status);
            ok = status == 0 && results;
            if (!ok)
                KCCT_ERROR(QStringLiteral("SpectralColorValue::convertToSRGB(); Error calling "
                                          "KcConvertColorsWithColorSpaceDefinitionAndChromaticAdaptation(). "
                                          "ErrorCode [%1]")
                               .arg(status));
        }
    }
    if (ok) {
        RgbColorValue rgb;
        // The two branches fill different variables: an array from the adapted conversion, a
        // single colour from the direct one. At most one of them is set.
        rgb.setKcColorChecked(results ? results[0] : result);
        out = rgb.toQColor();
    }
    // Success and failure both come through here, so handles that were not created are still null
    // at this point.
    KcReleaseChart(results, results ? 1 : 0);
    KcColorRelease(result);
    KcIlluminantRelease(light);
    KcColorRelease(spectrum);
    KcColorSpaceDefinitionRelease(definition);
    return ok;
}

double SpectralColorValue::lux() const
{
    QVector<double> values = coordinates();
    // 31 values are used as they are, and other lengths are laid out as 36. engineValues() clears
    // the vector even when it fails, so the stored values have to be fetched again.
    if (values.size() != 31 && !engineValues(values))
        values = coordinates();
    int status = 0;
    const double result = KcGetLUXFromEmissiveSpectral31Or36(values.constData(), 1, values.size(), &status);
    if (status != 0)
        KCCT_ERROR(
            QStringLiteral("SpectralColorValue::lux. Failed to convert spectral to LUX. ErrorCode [%1]")
                .arg(status));
    return result;
}

bool SpectralColorValue::colorTemperature(double& out) const
{
    QVector<double> values = coordinates();
    int status = 0;
    KcColorRef spectrum = nullptr;
    if (values.size() == 31 || engineValues(values))
        spectrum = KcColorCreate(values.constData(), values.size(), kKcColorSpaceSpectral, nullptr, &status);
    // out is written before the status is tested, so its value counts when the method returns
    // true.
    out = KcGetColorTempFromSpectralEmissive(spectrum, &status);
    KcColorRelease(spectrum);
    if (status != 0) {
        KCCT_ERROR(QStringLiteral("SpectralColorValue::colorTemperature. Failed to convert spectral to "
                                  "colorTemperature. ErrorCode [%1]")
                       .arg(status));
        return false;
    }
    return true;
}

QString SpectralColorValue::profilePath() const
{
    return ReferenceProfiles::labProfilePath();
}

bool SpectralColorValue::setDisplayRGB(int screen, QColor& out)
{
    bool ok = false;
    // Reflective spectra go through Lab and the profile of the given screen. Emissive ones go
    // straight to sRGB, where screen has no part.
    if (m_spectralType == 0) {
        LabColorValue lab;
        if (convertTo(lab, 1, 0)) {
            out = lab.displayRGB(screen);
            ok = true;
        }
    } else if (m_spectralType == 1 || m_spectralType == 2) {
        ok = convertToSRGB(out);
    } else {
        KCCT_ERROR(QStringLiteral("SpectralColorValue::setDisplayRGB(): unsupported method."));
    }
    // A failed conversion leaves opaque white in out, so a caller that ignores the result still
    // has a colour to draw.
    if (!ok)
        out = QColor::fromRgba(0xffffffff);
    return ok;
}

bool SpectralColorValue::checkColorSpace(int colorSpace) const
{
    return colorSpace == kKcColorSpaceSpectral ||
           refuseColorSpace("SpectralColorValue", "Spectral", colorSpace);
}

bool SpectralColorValue::checkCoordinates(const QVector<double>& coordinates) const
{
    // The range sets the expected count: with a range of 36 samples, 31 values are logged and
    // refused.
    const int expected = int(std::trunc(m_range.count));
    if (coordinates.size() == expected)
        return true;
    KCCT_ERROR(QStringLiteral("SpectralColorValue: Expected %1 coordinates, got %2.")
                   .arg(expected)
                   .arg(coordinates.size()));
    return false;
}

} // namespace KcCT
