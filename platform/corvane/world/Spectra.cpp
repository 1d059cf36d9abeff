/*
 * Does the spectral arithmetic of the simulated world on arrays with one value per wavelength
 * step. A spectrum starts as a bell curve or as daylight of a given chromaticity, is scaled and
 * summed with others, and integrate turns it into XYZ. The functions share no state and return new
 * spectra, so they chain in whatever order a caller needs. The two starting shapes are relative;
 * scaled gives them their level.
 */
#include "Spectra.h"

#include "QuarzelCieTables.h"

#include <cmath>

namespace CorvaneSim::spectra {

namespace {

constexpr double luminousEfficacy = 683.0;

double wavelength(int index)
{
    return first + step * index;
}

} // namespace

// The spectrum is per nm, so the sum over samples is multiplied by the 10 nm step to approximate
// the integral; with 683 the common factor is 6830.
Xyz integrate(const Spectrum& spectrum)
{
    const quarzel::cie::SpectralTable& observer = quarzel::cie::observer1931();
    double sum[3] = {0, 0, 0};
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < 3; ++c)
            sum[c] += spectrum[i] * observer.at(wavelength(i), c);
    double factor = luminousEfficacy * step;
    return {sum[0] * factor, sum[1] * factor, sum[2] * factor};
}

// The peak is 1 at centre and width is the standard deviation in nm: one width away the value is
// about 0.607. A width of 0 would divide by zero.
Spectrum gaussian(double centre, double width)
{
    Spectrum result;
    for (int i = 0; i < count; ++i) {
        double d = (wavelength(i) - centre) / width;
        result[i] = std::exp(-0.5 * d * d);
    }
    return result;
}

// CIE 15: M1 and M2 from the chromaticity, S = S0 + M1 S1 + M2 S2.
Spectrum daylight(QPointF xy)
{
    const quarzel::cie::SpectralTable& basis = quarzel::cie::daylightBasis();
    double x = xy.x();
    double y = xy.y();
    double denominator = 0.0241 + 0.2562 * x - 0.7341 * y;
    double m1 = (-1.3515 - 1.7703 * x + 5.9114 * y) / denominator;
    double m2 = (0.0300 - 31.4424 * x + 30.0717 * y) / denominator;
    Spectrum result;
    for (int i = 0; i < count; ++i) {
        double nm = wavelength(i);
        result[i] = basis.at(nm, 0) + m1 * basis.at(nm, 1) + m2 * basis.at(nm, 2);
    }
    return result;
}

Spectrum scaled(const Spectrum& spectrum, double factor)
{
    Spectrum result;
    for (int i = 0; i < count; ++i)
        result[i] = spectrum[i] * factor;
    return result;
}

Spectrum added(const Spectrum& a, const Spectrum& b)
{
    Spectrum result;
    for (int i = 0; i < count; ++i)
        result[i] = a[i] + b[i];
    return result;
}

QVector<double> toVector(const Spectrum& spectrum)
{
    return QVector<double>(spectrum.begin(), spectrum.end());
}

} // namespace CorvaneSim::spectra
