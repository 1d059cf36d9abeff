// The printer of the simulated sheets: a small spectral Neugebauer-like model, smooth enough that
// neighbouring device values print neighbouring colours.
#include "CorvaneSim.h"

#include <algorithm>
#include <cmath>

namespace CorvaneSim {

namespace {

constexpr double yuleNielsen = 1.8;

double band(double nm, double centre, double width)
{
    return std::exp(-std::pow((nm - centre) / width, 2));
}

} // namespace

QVector<double> PrinterModel::cmyk(double c, double m, double y, double k) const
{
    QVector<double> out(36);
    const double inks[4] = {c, m, y, k};
    for (int i = 0; i < 36; ++i) {
        const double nm = 380.0 + 10.0 * i;
        const double paper = 0.86 + brightener * band(nm, 445, 25);
        const double t[4] = {1.0 - 0.85 * band(nm, 640, 70), 1.0 - 0.85 * band(nm, 540, 45),
                             1.0 - 0.9 * band(nm, 430, 45), 0.04};
        double r = std::pow(paper, 1.0 / yuleNielsen);
        for (int ink = 0; ink < 4; ++ink) {
            const double a = std::clamp(inks[ink], 0.0, 1.0);
            const double covered = std::min(1.0, a + 0.6 * a * (1.0 - a));
            r *= 1.0 - covered + covered * std::pow(t[ink], 1.0 / yuleNielsen);
        }
        out[i] = std::pow(r, yuleNielsen);
    }
    return out;
}

QVector<double> PrinterModel::rgb(double r, double g, double b) const
{
    return cmyk(1.0 - r, 1.0 - g, 1.0 - b, 0.0);
}

} // namespace CorvaneSim
