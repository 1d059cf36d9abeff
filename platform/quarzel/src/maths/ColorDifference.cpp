#include "maths/ColorDifference.h"

#include <algorithm>
#include <cmath>

namespace quarzel::maths {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadians = kPi / 180.0;

double squared(double v) noexcept
{
    return v * v;
}

// ΔH² = Δa² + Δb² − ΔC², kept from going negative by rounding.
double hueDifferenceSquared(const Vec3& lab1, const Vec3& lab2, double deltaC) noexcept
{
    const double value = squared(lab1[1] - lab2[1]) + squared(lab1[2] - lab2[2]) - squared(deltaC);
    return value > 0.0 ? value : 0.0;
}

// Chroma of colour values, which are far from overflow: std::hypot's
// scaling would only cost time on the hot path.
double chroma(double a, double b) noexcept
{
    return std::sqrt(a * a + b * b);
}

double seventhPower(double v) noexcept
{
    const double v2 = v * v;
    return v2 * v2 * v2 * v;
}

// T of CIEDE2000 from the cosine and sine of the mean hue: the multiple
// angles follow by the angle-sum rules, three fewer cosines per pair.
double hueWeighting(double c1, double s1) noexcept
{
    const double c2 = c1 * c1 - s1 * s1;
    const double s2 = 2.0 * s1 * c1;
    const double c3 = c1 * c2 - s1 * s2;
    const double s3 = s1 * c2 + c1 * s2;
    const double c4 = c2 * c2 - s2 * s2;
    const double s4 = 2.0 * s2 * c2;
    const double cos30 = 0.86602540378443865;
    const double cos6 = 0.99452189536827333;
    const double sin6 = 0.10452846326765347;
    const double cos63 = 0.45399049973954675;
    const double sin63 = 0.89100652418836786;
    return 1.0 - 0.17 * (c1 * cos30 + s1 * 0.5) + 0.24 * c2 + 0.32 * (c3 * cos6 - s3 * sin6) -
           0.20 * (c4 * cos63 + s4 * sin63);
}

double hueDegrees(double a, double b) noexcept
{
    if (a == 0.0 && b == 0.0) {
        return 0.0;
    }
    const double h = std::atan2(b, a) / kRadians;
    return h < 0.0 ? h + 360.0 : h;
}

// R_C of CIEDE2000 over 2 and the share G of a* stretching, both from the
// chroma's seventh power: sqrt(C^7 / (C^7 + 25^7)).
double chromaSaturation(double c) noexcept
{
    const double c7 = seventhPower(c);
    return std::sqrt(c7 / (c7 + 6103515625.0));
}

} // namespace

double deltaE76(const Vec3& lab1, const Vec3& lab2) noexcept
{
    return std::sqrt(squared(lab1[0] - lab2[0]) + squared(lab1[1] - lab2[1]) + squared(lab1[2] - lab2[2]));
}

double deltaE94(const Vec3& reference, const Vec3& sample, double kL, double kC, double kH) noexcept
{
    const double c1 = chroma(reference[1], reference[2]);
    const double c2 = chroma(sample[1], sample[2]);
    const double deltaL = reference[0] - sample[0];
    const double deltaC = c1 - c2;
    const double deltaH2 = hueDifferenceSquared(reference, sample, deltaC);
    const double sC = 1.0 + 0.045 * c1;
    const double sH = 1.0 + 0.015 * c1;
    return std::sqrt(squared(deltaL / kL) + squared(deltaC / (kC * sC)) + deltaH2 / squared(kH * sH));
}

double deltaECmc(const Vec3& reference, const Vec3& sample, double l, double c) noexcept
{
    const double l1 = reference[0];
    const double c1 = chroma(reference[1], reference[2]);
    const double c2 = chroma(sample[1], sample[2]);
    const double h1 = hueDegrees(reference[1], reference[2]);
    const double deltaC = c1 - c2;
    const double deltaH2 = hueDifferenceSquared(reference, sample, deltaC);
    const double sL = l1 < 16.0 ? 0.511 : 0.040975 * l1 / (1.0 + 0.01765 * l1);
    const double sC = 0.0638 * c1 / (1.0 + 0.0131 * c1) + 0.638;
    const double c1Fourth = squared(squared(c1));
    const double f = std::sqrt(c1Fourth / (c1Fourth + 1900.0));
    const double t = (h1 >= 164.0 && h1 <= 345.0) ? 0.56 + std::fabs(0.2 * std::cos((h1 + 168.0) * kRadians))
                                                  : 0.36 + std::fabs(0.4 * std::cos((h1 + 35.0) * kRadians));
    const double sH = sC * (f * t + 1.0 - f);
    return std::sqrt(squared((l1 - sample[0]) / (l * sL)) + squared(deltaC / (c * sC)) +
                     deltaH2 / squared(sH));
}

double deltaE2000(const Vec3& lab1, const Vec3& lab2, double kL, double kC, double kH) noexcept
{
    const double cStar = 0.5 * (chroma(lab1[1], lab1[2]) + chroma(lab2[1], lab2[2]));
    const double g = 0.5 * (1.0 - chromaSaturation(cStar));
    const double a1 = (1.0 + g) * lab1[1];
    const double a2 = (1.0 + g) * lab2[1];
    const double c1 = chroma(a1, lab1[2]);
    const double c2 = chroma(a2, lab2[2]);
    const double h1 = hueDegrees(a1, lab1[2]);
    const double h2 = hueDegrees(a2, lab2[2]);

    const double deltaL = lab2[0] - lab1[0];
    const double deltaC = c2 - c1;
    const double chromaProduct = c1 * c2;
    double deltaHue = 0.0;
    if (chromaProduct != 0.0) {
        deltaHue = h2 - h1;
        if (deltaHue > 180.0) {
            deltaHue -= 360.0;
        } else if (deltaHue < -180.0) {
            deltaHue += 360.0;
        }
    }
    // sin(Δh/2) by the half-angle rule from the cosine of the two hue
    // vectors, which saves a sine per pair; the sign is Δh's.
    double deltaH = 0.0;
    if (chromaProduct != 0.0) {
        const double cosine = std::clamp((a1 * a2 + lab1[2] * lab2[2]) / chromaProduct, -1.0, 1.0);
        deltaH = std::copysign(2.0 * std::sqrt(chromaProduct * 0.5 * (1.0 - cosine)), deltaHue);
    }

    const double meanL = 0.5 * (lab1[0] + lab2[0]);
    const double meanC = 0.5 * (c1 + c2);
    double meanH = h1 + h2;
    if (chromaProduct != 0.0) {
        if (std::fabs(h1 - h2) <= 180.0) {
            meanH *= 0.5;
        } else {
            meanH = (h1 + h2 < 360.0) ? 0.5 * (h1 + h2 + 360.0) : 0.5 * (h1 + h2 - 360.0);
        }
    }

    const double t = hueWeighting(std::cos(meanH * kRadians), std::sin(meanH * kRadians));
    const double deltaTheta = 30.0 * std::exp(-squared((meanH - 275.0) / 25.0));
    const double rC = 2.0 * chromaSaturation(meanC);
    const double l50 = squared(meanL - 50.0);
    const double sL = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sC = 1.0 + 0.045 * meanC;
    const double sH = 1.0 + 0.015 * meanC * t;
    const double rT = -std::sin(2.0 * deltaTheta * kRadians) * rC;

    const double termL = deltaL / (kL * sL);
    const double termC = deltaC / (kC * sC);
    const double termH = deltaH / (kH * sH);
    return std::sqrt(squared(termL) + squared(termC) + squared(termH) + rT * termC * termH);
}

Mat3 deltaE2000Metric(const Vec3& lab) noexcept
{
    // The differences of a small move are taken at lab itself: its chroma
    // is the mean chroma, its hue the mean hue.
    const double stretch = 1.5 - 0.5 * chromaSaturation(chroma(lab[1], lab[2]));
    const double a = lab[1] * stretch;
    const double c = chroma(a, lab[2]);
    const double cosH = c > 0.0 ? a / c : 1.0;
    const double sinH = c > 0.0 ? lab[2] / c : 0.0;
    const double l50 = squared(lab[0] - 50.0);
    const double sL = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sC = 1.0 + 0.045 * c;
    const double sH = 1.0 + 0.015 * c * hueWeighting(cosH, sinH);
    // At a neutral the hue has no direction and the rotation term no weight.
    double rotation = 0.0;
    if (c > 0.0) {
        const double theta = 30.0 * std::exp(-squared((hueDegrees(a, lab[2]) - 275.0) / 25.0));
        rotation = -2.0 * chromaSaturation(c) * std::sin(2.0 * theta * kRadians);
    }
    // The chroma and hue differences of a move (dL, da, db), per dE00 unit.
    const Vec3 alongC{0.0, cosH * stretch / sC, sinH / sC};
    const Vec3 alongH{0.0, -sinH * stretch / sH, cosH / sH};
    Mat3 q{};
    q[0][0] = 1.0 / (sL * sL);
    for (std::size_t i = 1; i < 3; ++i)
        for (std::size_t j = 1; j < 3; ++j)
            q[i][j] = alongC[i] * alongC[j] + alongH[i] * alongH[j] +
                      0.5 * rotation * (alongC[i] * alongH[j] + alongH[i] * alongC[j]);
    return q;
}

} // namespace quarzel::maths
