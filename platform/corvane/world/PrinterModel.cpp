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

// An RGB printer's driver separates into its inks with full black generation: the grey share of the
// colour goes to black ink, so black prints black and not as a three-ink brown.
QVector<double> PrinterModel::rgb(double r, double g, double b) const
{
    const double c = 1.0 - r;
    const double m = 1.0 - g;
    const double y = 1.0 - b;
    const double k = std::clamp(std::min({c, m, y}), 0.0, 1.0);
    return cmyk(c - k, m - k, y - k, k);
}

} // namespace CorvaneSim
