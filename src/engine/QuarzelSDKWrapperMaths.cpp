// The wrapper's colour maths: estimated colours of device values, colour
// differences, spectral quantities, correlated colour temperature, profile
// transforms, ink-curve presets and viewing environments.
#include "engine/EngineString.h"
#include "engine/QuarzelSDKWrapper.h"

#include "KcColor.h"
#include "KcMaths.h"
#include "KcProfile.h"
#include "colour/ColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/SpectralColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <array>
#include <cmath>
#include <memory>

namespace {

// These codes go straight into KcColorCreate and KcTransformCreate, so they have to agree with the
// engine's own numbering. The exception is kSpectrumLength, which sizes the array built by
// spectrumArray.
constexpr int kLabSpace = 1;
constexpr int kSpectralSpace = 12;
constexpr int kSpectrumLength = 36;
constexpr int kAbsoluteColorimetric = 3;
constexpr int kFloatNoCache = 2;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Lets a unique_ptr own an engine colour, so the early returns below need no release of their own.
// A unique_ptr skips its deleter when it holds null, so KcColorRelease is reached here just for a
// real handle.
struct ColorRelease
{
    void operator()(_KcColor* c) const { KcColorRelease(c); }
};
using OwnedColor = std::unique_ptr<_KcColor, ColorRelease>;

// Builds an engine colour from the first three values and ignores further ones. A null result
// covers both a list that is too short and an engine error, so callers test the pointer and need
// no status.
OwnedColor labColor(const QVector<double>& lab)
{
    if (lab.size() < 3) {
        return nullptr;
    }
    int status = 0;
    OwnedColor colour(KcColorCreate(lab.constData(), 3, kLabSpace, nullptr, &status));
    // The move is needed because a conditional expression would otherwise try to copy the named
    // unique_ptr. When the status is not 0, the local owner releases whatever handle came back.
    return status == 0 ? std::move(colour) : nullptr;
}

// The engine's spectral calls take 36 values from 380 to 730 nm and no
// length, so a shorter or longer list is fitted to 36 by repeating or
// dropping values at the long end rather than read past its end.
std::array<double, kSpectrumLength> spectrumArray(const QList<double>& spectrum)
{
    std::array<double, kSpectrumLength> values{};
    for (int i = 0; i < kSpectrumLength; ++i) {
        // With 31 values, positions 31 to 35 repeat the last one; with 40, the final four are
        // dropped. An empty list gives 36 zeros, and testing for it first keeps last() from being
        // called on an empty list.
        values[std::size_t(i)] = spectrum.isEmpty() ? 0.0 : spectrum.value(i, spectrum.last());
    }
    return values;
}

// Robertson's isotemperature lines: reciprocal megakelvin, CIE 1960 u, v
// and slope t.
struct IsotemperatureLine
{
    // Held in kelvin; correlatedColorTemperature takes the reciprocal itself. The first entry,
    // 100000000, has a reciprocal so small that it serves as the infinite-temperature end of the
    // scale.
    double temperature;
    double u;
    double v;
    double t;
};

// The order, from the highest temperature down, matters because the search compares neighbouring
// lines. There are 31 lines and so 30 intervals, and that 30 is written out in
// correlatedColorTemperature, so adding or removing a line means changing it there too.
const IsotemperatureLine kLines[] = {
    {100000000, 0.18006, 0.2635, -0.24341}, {100000, 0.18066, 0.26589, -0.25479},
    {50000, 0.18133, 0.26846, -0.26876},    {33333, 0.18208, 0.27119, -0.28539},
    {25000, 0.18293, 0.27407, -0.3074},     {20000, 0.18388, 0.27709, -0.32675},
    {16667, 0.18494, 0.28021, -0.35156},    {14286, 0.18611, 0.28342, -0.37915},
    {12500, 0.1874, 0.28668, -0.40955},     {11111, 0.1888, 0.28997, -0.44278},
    {10000, 0.19032, 0.29326, -0.47888},    {8000, 0.19462, 0.30141, -0.58204},
    {6667, 0.19962, 0.30921, -0.70471},     {5714, 0.20525, 0.31647, -0.84901},
    {5000, 0.21142, 0.32312, -1.0182},      {4444, 0.21807, 0.32909, -1.2168},
    {4000, 0.22511, 0.33439, -1.4512},      {3636, 0.23247, 0.33904, -1.7298},
    {3333, 0.2401, 0.34308, -2.0637},       {3077, 0.24702, 0.34655, -2.4681},
    {2857, 0.25591, 0.34951, -2.9641},      {2667, 0.264, 0.352, -3.5814},
    {2500, 0.27218, 0.35407, -4.3633},      {2353, 0.28039, 0.35577, -5.3762},
    {2222, 0.28863, 0.35714, -6.7262},      {2105, 0.29685, 0.35823, -8.5955},
    {2000, 0.30505, 0.35907, -11.324},      {1905, 0.3132, 0.35968, -15.628},
    {1818, 0.32129, 0.36011, -23.325},      {1739, 0.32931, 0.36038, -40.77},
    {1667, 0.33724, 0.36051, -116.45},
};

// The tolerance is inclusive, and a NaN fails the comparison, so it matches nothing.
bool near(double value, double expected, double tolerance)
{
    return std::abs(value - expected) <= tolerance;
}

} // namespace

// Converts through the sRGB reference profile. A failed conversion gives a default QColor, which
// is invalid, so callers can tell it from black with isValid().
QColor QuarzelSDKWrapper::labToQColor(double L, double a, double b)
{
    KcCT::LabColorValue lab(L, a, b, 1, 0);
    QVector<double> rgb;
    if (!lab.convertToDeviceCoordinates(KcCT::ReferenceProfiles::srgbProfilePath(), rgb) || rgb.size() < 3) {
        return QColor();
    }
    // The casts cut off the fraction instead of rounding, so 254.7 becomes 254.
    return QColor(int(rgb[0]), int(rgb[1]), int(rgb[2]), 255);
}

// Picks a reference profile from the number of device values, carries the colour through it to Lab
// and stores the result in out. The steps before the last one leave out untouched when they fail.
bool QuarzelSDKWrapper::convertTargetColorToEstimatedLab(const QVector<double>& deviceValues,
                                                         KcCT::ColorValue& out)
{
    const int count = deviceValues.size();
    QString deviceProfile;
    int space = 0;
    if (count == 3) {
        deviceProfile = KcCT::ReferenceProfiles::srgbProfilePath();
        space = 5;
    } else if (count == 4) {
        deviceProfile = KcCT::ReferenceProfiles::cmykProfilePath(0);
        space = 9;
    } else if (count >= 5 && count <= 8) {
        // Five to eight inks continue the four-ink case: the profile index is the number of inks
        // beyond four, and the space codes run from 13 to 16. Six values, for example, use
        // cmykProfilePath(2) and space 14.
        deviceProfile = KcCT::ReferenceProfiles::cmykProfilePath(count - 4);
        space = count + 8;
    } else {
        return false;
    }
    int status = 0;
    OwnedColor colour(KcColorCreate(deviceValues.constData(), count, space, nullptr, &status));
    if (status != 0 || !colour) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral(
                "Error calling KcColorCreate() in QuarzelSDKWrapper::convertTargetColorToEstimatedLab()"));
        return false;
    }
    const QString labProfile = KcCT::ReferenceProfiles::labProfilePath();
    KcTransformRef transform =
        KcCT::ColorValue::createTransformFromTwoProfiles(deviceProfile, labProfile, status);
    if (!transform || status != 0) {
        KcTransformRelease(transform);
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error getting the handle for Lab profile : %2 and device profile : %1")
                .arg(deviceProfile, labProfile));
        return false;
    }
    OwnedColor result(KcTransformDoTransform(transform, colour.get(), &status));
    // The transform is finished with once the call returns, so releasing it before the checks
    // covers the failure paths and the normal one alike.
    KcTransformRelease(transform);
    if (status != 0 || !result) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("QuarzelSDKWrapper::convertTargetColorToEstimatedLab(): Error calling "
                           "KcTransformDoTransform() : %1")
                .arg(status));
        return false;
    }
    // The buffer below has room for exactly three values and KcColorGetCoordinates is given no
    // length, so the number of coordinates has to be confirmed first.
    if (KcColorGetNumberOfCoordinates(result.get(), &status) != 3 || status != 0) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("QuarzelSDKWrapper::convertTargetColorToEstimatedLab(): Error calling "
                           "KcColorGetNumberOfCoordinates() : %1")
                .arg(status));
        return false;
    }
    QVector<double> lab(3);
    KcColorGetCoordinates(result.get(), lab.data(), &status);
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("QuarzelSDKWrapper::convertTargetColorToEstimatedLab(): "
                                        "KcColorGetCoordinates() failed. Error=%1.")
                             .arg(status));
        return false;
    }
    return out.setCoordinates(lab);
}

// The four difference methods share one pattern: build both Lab colours, call the engine when both
// exist, and write the result on success. On failure difference keeps its earlier value, so the
// return value must be tested before it is read.
bool QuarzelSDKWrapper::calculateDeltaE2000(const QVector<double>& lab1, const QVector<double>& lab2,
                                            double kL, double kC, double kH, double& difference)
{
    OwnedColor a = labColor(lab1);
    OwnedColor b = labColor(lab2);
    int status = 0;
    const double value = a && b ? KcCalculateDeltaE2000(a.get(), b.get(), kL, kC, kH, &status) : 0.0;
    // The pointers are tested again because status is still 0 when the engine call was skipped,
    // which would otherwise pass for a difference of 0.0.
    if (!a || !b || status != 0) {
        return false;
    }
    difference = value;
    return true;
}

bool QuarzelSDKWrapper::calculateDeltaE94(const QVector<double>& lab1, const QVector<double>& lab2, double kL,
                                          double kC, double kH, double& difference)
{
    OwnedColor a = labColor(lab1);
    OwnedColor b = labColor(lab2);
    int status = 0;
    const double value = a && b ? KcCalculateDeltaE94WithLch(a.get(), b.get(), kL, kC, kH, &status) : 0.0;
    if (!a || !b || status != 0) {
        return false;
    }
    difference = value;
    return true;
}

bool QuarzelSDKWrapper::calculateDeltaECMC(const QVector<double>& lab1, const QVector<double>& lab2, double l,
                                           double c, double& difference)
{
    OwnedColor a = labColor(lab1);
    OwnedColor b = labColor(lab2);
    int status = 0;
    const double value = a && b ? KcCalculateDeltaECMC(a.get(), b.get(), l, c, &status) : 0.0;
    if (!a || !b || status != 0) {
        return false;
    }
    difference = value;
    return true;
}

bool QuarzelSDKWrapper::calculateDeltaE(const QVector<double>& lab1, const QVector<double>& lab2,
                                        double& difference)
{
    OwnedColor a = labColor(lab1);
    OwnedColor b = labColor(lab2);
    int status = 0;
    const double value = a && b ? KcCalculateDeltaE(a.get(), b.get(), &status) : 0.0;
    if (!a || !b || status != 0) {
        return false;
    }
    difference = value;
    return true;
}

// The engine's number is returned whatever the status, so statusText is what tells the caller
// whether it can be used.
double QuarzelSDKWrapper::colorTemperatureFromReflectance(const QList<double>& spectrum, QString& statusText)
{
    const auto values = spectrumArray(spectrum);
    int status = 0;
    const double kelvin = KcGetColorTempFromSpectralReflectance(values.data(), &status);
    statusText = statusName(status);
    return kelvin;
}

double QuarzelSDKWrapper::colorTemperatureFromEmissive(const QList<double>& spectrum, QString& statusText)
{
    const QVector<double> values(spectrum.begin(), spectrum.end());
    int status = 0;
    // Here the engine is given the list's own length, so the spectrum is not fitted to 36 values
    // as it is in the reflectance, rendering-index and lux methods.
    OwnedColor colour(KcColorCreate(values.constData(), values.size(), kSpectralSpace, nullptr, &status));
    if (!colour || status != 0) {
        statusText = statusName(status);
        // Marks a spectrum that could not be made into an engine colour; no temperature was
        // computed.
        return -1.0;
    }
    const double kelvin = KcGetColorTempFromSpectralEmissive(colour.get(), &status);
    statusText = statusName(status);
    return kelvin;
}

double QuarzelSDKWrapper::colorRenderingIndex(const QList<double>& spectrum, int first, int second,
                                              QString& statusText)
{
    const auto values = spectrumArray(spectrum);
    int status = 0;
    const double index = KcGetCRIFromSpectral(values.data(), first, second, &status);
    statusText = statusName(status);
    return index;
}

double QuarzelSDKWrapper::luxFromSpectral(const QList<double>& spectrum, QString& statusText)
{
    const auto values = spectrumArray(spectrum);
    int status = 0;
    const double lux = KcGetLUXFromSpectral(values.data(), &status);
    statusText = statusName(status);
    return lux;
}

// Finds the two neighbouring isotemperature lines that enclose the chromaticity and interpolates
// between them. For x 0.3127 and y 0.3290, u is about 0.1978 and v about 0.3122, which lies
// between the 6667 and 5714 lines and gives 6500.
double QuarzelSDKWrapper::correlatedColorTemperature(double x, double y)
{
    const double denominator = 6.0 * y - x + 1.5;
    const double u = 2.0 * x / denominator;
    const double v = 3.0 * y / denominator;
    // Signed distance from the point to a line in the u, v plane; the sign tells on which side the
    // point lies.
    const auto distance = [u, v](const IsotemperatureLine& line) {
        return (v - line.v - (u - line.u) * line.t) / std::sqrt(1.0 + line.t * line.t);
    };
    int i = 0;
    double di = 0.0;
    double dNext = 0.0;
    for (; i < 30; ++i) {
        di = distance(kLines[i]);
        dNext = distance(kLines[i + 1]);
        // A quotient of zero or less means the sign changed, so the point lies between lines i and
        // i + 1. The zero test comes first to avoid dividing by it, and the interpolation then
        // lands exactly on line i + 1.
        if (dNext == 0.0 || di / dNext <= 0.0) {
            break;
        }
    }
    // No pair of lines enclosed the point, so it is outside the table's range and 0 is returned in
    // place of a temperature.
    if (i == 30) {
        return 0.0;
    }
    // Interpolates in reciprocal temperature, not in kelvin. In the example the distances are
    // about 0.00142 and -0.00805, so the fraction is 0.15 and the reciprocal comes to about
    // 0.00015375, or 6503 K once cut to a whole number.
    const double reciprocal =
        1.0 / kLines[i].temperature +
        di / (di - dNext) * (1.0 / kLines[i + 1].temperature - 1.0 / kLines[i].temperature);
    const long long kelvin = static_cast<long long>(1.0 / reciprocal);
    // Integer division rounds down to a multiple of 5, so 6503 becomes 6500 and 6509 becomes 6505.
    return double(kelvin / 5 * 5);
}

// Returns null when either profile cannot be opened. The transform is not released here, so that
// duty passes to the caller.
KcTransformRef QuarzelSDKWrapper::createProfileTransform(const QString& sourcePath,
                                                         const QString& destinationPath)
{
    EngineString source(sourcePath);
    EngineString destination(destinationPath);
    int status = 0;
    KcProfileRef from = KcProfileFromPathCreate(source.uniString(), &status);
    if (!from) {
        return nullptr;
    }
    KcProfileRef to = KcProfileFromPathCreate(destination.uniString(), &status);
    KcTransformRef transform =
        to ? KcTransformCreate(from, to, kFloatNoCache, kAbsoluteColorimetric, &status) : nullptr;
    // Both profiles are released whether or not the transform was made; they are needed just for
    // the creation call.
    KcProfileRelease(from);
    KcProfileRelease(to);
    return transform;
}

// Recognises a preset by its control points. Two-point and four-point curves are told apart by x
// alone and three-point curves by y alone; -1 means that no preset matched.
int QuarzelSDKWrapper::inkCurveTypeFromPoints(const QList<double>& y, const QList<double>& x, int count)
{
    // The lambdas below index without checking, and their expected lists are as long as the count
    // tested beside them, so this check is what keeps them inside both lists.
    if (count < 2 || x.size() < count || y.size() < count) {
        return -1;
    }
    const auto xAre = [&x](std::initializer_list<double> expected) {
        int i = 0;
        for (double value : expected) {
            // The x values run to 100 and the y values to 1, so 0.01 here and 0.0001 below are the
            // same share of their ranges. An x of 11.005 still matches 11, while 11.02 does not.
            if (!near(x[i++], value, 0.01)) {
                return false;
            }
        }
        return true;
    };
    const auto yAre = [&y](std::initializer_list<double> expected) {
        int i = 0;
        for (double value : expected) {
            if (!near(y[i++], value, 0.0001)) {
                return false;
            }
        }
        return true;
    };
    if (count == 2 && xAre({0, 100})) {
        return 4;
    }
    if (count == 3 && yAre({0.5, 1, 1})) {
        return 3;
    }
    if (count == 3 && yAre({0, 1, 1})) {
        return 2;
    }
    if (count == 4 && xAre({0, 11, 56, 100})) {
        return 1;
    }
    if (count == 4 && xAre({0, 24, 64, 100})) {
        return 0;
    }
    return -1;
}

// Makes the light first and then the environment around it. The null return is the failure sign to
// test: status stays 0 for an unknown source. A returned environment is the caller's to release.
KcViewingEnvironmentRef QuarzelSDKWrapper::createViewingEnvRef(const KcCT::ViewingIlluminant& illuminant,
                                                               int& status)
{
    status = 0;
    KcIlluminantRef light = nullptr;
    switch (illuminant.source()) {
    case KcCT::ViewingIlluminant::Standard:
        light = KcIlluminantCreateForStandard(illuminant.standardType(), &status);
        break;
    case KcCT::ViewingIlluminant::Daylight:
        light = KcIlluminantCreateForDaylight(illuminant.daylightTemperature(), &status);
        break;
    // The braces are required, since the default label below may not jump past the initialisation
    // of spectrum. The named object also outlives the engine call that uses the handle from
    // kcUpdate().
    case KcCT::ViewingIlluminant::Spectrum: {
        KcCT::SpectralColorValue spectrum(illuminant.spectrum());
        light = KcIlluminantCreateForCustom(spectrum.kcUpdate(), &status);
        // An unnamed spectrum (a measured light) keeps the engine's default name.
        if (light && status == 0 && !illuminant.name().isEmpty()) {
            EngineString name(illuminant.name());
            KcIlluminantSetName(light, name.uniString(), &status);
            if (status != 0) {
                KcIlluminantRelease(light);
                mainLog()->error(TINTORRA_LOG_LOCATION, QString());
                return nullptr;
            }
        }
        break;
    }
    default:
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown illuminant type"));
        return nullptr;
    }
    if (!light || status != 0) {
        KcIlluminantRelease(light);
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to construct illuminant ref. Error code"));
        return nullptr;
    }
    KcViewingEnvironmentRef environment = KcViewingEnvironmentCreateWithIlluminant(light, &status);
    // The light is released before the environment is checked, so neither outcome leaves it
    // behind.
    KcIlluminantRelease(light);
    if (!environment || status != 0) {
        KcViewingEnvironmentRelease(environment);
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to create the viewing env. Error code"));
        return nullptr;
    }
    return environment;
}

// Takes over the array as well as its colours, so it must have come from new[] and hold at least
// count handles. The caller's own pointer is left dangling afterwards.
void QuarzelSDKWrapper::releaseColorArray(KcColorRef* colours, int count)
{
    if (!colours) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        KcColorRelease(colours[i]);
    }
    delete[] colours;
}

// The list is const and keeps its handles after the call, so they must not be used or released
// again.
void QuarzelSDKWrapper::releaseColorList(const QList<KcColorRef>& colours)
{
    for (KcColorRef colour : colours) {
        KcColorRelease(colour);
    }
}

// Asks for the number of coordinates first, to size the buffer, and then fills it. The colour
// stays the caller's, and an empty list stands for failure at either step.
QList<double> QuarzelSDKWrapper::colorCoordinates(KcColorRef colour)
{
    int status = 0;
    const int count = KcColorGetNumberOfCoordinates(colour, &status);
    if (status != 0 || count <= 0) {
        return {};
    }
    QVector<double> values(count);
    KcColorGetCoordinates(colour, values.data(), &status);
    return status == 0 ? QList<double>(values.begin(), values.end()) : QList<double>();
}
