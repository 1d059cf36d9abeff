/*
 * Builds a 3 by 3 matrix from the measured XYZ values of red, green and blue patches and uses it
 * to convert colours both ways. The matrix is rebuilt from the stored patches on each conversion,
 * so a new set takes effect at once. When a reading is missing or the matrix cannot be inverted,
 * the conversion returns false and leaves the caller's result list as it was.
 */
#include "display/precal/PreCalBaseModel.h"

#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/XYZColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <cmath>

namespace {

constexpr int kEmissive = 5;
constexpr int kXyz = 0;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

KcCT::Patch fullDrive(double r, double g, double b)
{
    KcCT::Patch patch;
    patch.addTargetColor(KcCT::RgbColorValue(r, g, b));
    return patch;
}

} // namespace

PreCalBaseModel::PreCalBaseModel(DisplayProfileOptionsInfo* options) : m_options(options) {}

bool PreCalBaseModel::setPatches(const QList<KcCT::Patch>& patches)
{
    m_patches = patches;
    return true;
}

// The new patches carry no readings, so conversions fail until setPatches() brings the measured
// ones, in the same order.
QList<KcCT::Patch> PreCalBaseModel::getPatches()
{
    m_patches = {fullDrive(255, 0, 0), fullDrive(0, 255, 0), fullDrive(0, 0, 255)};
    return m_patches;
}

bool PreCalBaseModel::getXYZColorValue(const KcCT::Patch& patch, KcCT::XYZColorValue*& out)
{
    KcCT::MeasuredColorValue* measurement = nullptr;
    KcCT::ColorValue* value = nullptr;
    out = nullptr;
    if (patch.measuredColor(kEmissive, measurement) && measurement->getColorValue(kXyz, value)) {
        out = dynamic_cast<KcCT::XYZColorValue*>(value);
    }
    if (!out) {
        displayLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("PreCalBaseModel::getXYZColorValue() - Could not get XYZ measurement for patch"));
        return false;
    }
    return true;
}

// On false, m may already hold the rows of the first primaries and must not be used. Green's Y,
// for instance, lands in m[4].
bool PreCalBaseModel::primariesMatrix(std::array<double, 9>& m) const
{
    if (m_patches.size() != 3) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        KcCT::XYZColorValue* xyz = nullptr;
        if (!getXYZColorValue(m_patches.at(i), xyz)) {
            return false;
        }
        m[std::size_t(3 * i)] = xyz->X();
        m[std::size_t(3 * i + 1)] = xyz->Y();
        m[std::size_t(3 * i + 2)] = xyz->Z();
    }
    return true;
}

bool PreCalBaseModel::invertMatrix(const std::array<double, 9>& m, std::array<double, 9>& inverse)
{
    const double a = m[0], b = m[1], c = m[2], d = m[3], e = m[4], f = m[5], g = m[6], h = m[7], i = m[8];
    const double det = (e * i - f * h) * a - (d * i - f * g) * b + (d * h - e * g) * c;
    double sum = 0.0;
    for (double v : m) {
        sum += std::abs(v);
    }
    // The limit grows with the mean absolute entry: a mean of 50 gives 0.00006. An all-zero matrix
    // has a limit of 0, which the less-than test would let through, hence the separate test for 0.
    if (det == 0.0 || std::abs(det) < sum / 9.0 * 1.2e-6) {
        return false;
    }
    inverse = {(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det,
               (f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det,
               (d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det};
    return true;
}

bool PreCalBaseModel::rgbFromXYZ(const QList<double>& xyz, QList<double>& rgb) const
{
    std::array<double, 9> m{};
    std::array<double, 9> inverse{};
    if (xyz.size() != 3 || !primariesMatrix(m)) {
        return false;
    }
    if (!invertMatrix(m, inverse)) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Matrix of primaries not invertable"));
        return false;
    }
    // xyz is a row vector multiplied by the inverse, matching the layout of one row per primary.
    // The two lists must be separate objects, as the result is zeroed before the input is read.
    rgb = {0.0, 0.0, 0.0};
    for (int s = 0; s < 3; ++s) {
        for (int j = 0; j < 3; ++j) {
            rgb[s] += inverse[std::size_t(3 * j + s)] * xyz.at(j);
        }
    }
    return true;
}

bool PreCalBaseModel::xyzFromRGB(const QList<double>& rgb, QList<double>& xyz) const
{
    std::array<double, 9> m{};
    if (rgb.size() != 3 || !primariesMatrix(m)) {
        return false;
    }
    xyz = {0.0, 0.0, 0.0};
    // Each sum runs down a column: with Y values of 20, 70 and 10 for the primaries, rgb {1, 1, 1}
    // gives a Y of 100.
    for (int s = 0; s < 3; ++s) {
        for (int j = 0; j < 3; ++j) {
            xyz[s] += m[std::size_t(3 * j + s)] * rgb.at(j);
        }
    }
    return true;
}
