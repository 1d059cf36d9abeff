// Read-only access to the engine's CIE and ISO tables, for C++ code outside
// the engine (the device library's simulated instruments) that needs the
// same observers, illuminants and samples the engine computes with. This is
// the engine's one copy of these tables; nothing here can change them.
#ifndef QUARZEL_CIE_TABLES_H
#define QUARZEL_CIE_TABLES_H

#include "KcTypes.h"

namespace quarzel::cie {

// Rows of equally spaced wavelengths, each with `columns` values.
class KC_API SpectralTable
{
public:
    constexpr SpectralTable(const double* rows, int rowCount, int columns) noexcept
        : rows_(rows), rowCount_(rowCount), columns_(columns)
    {
    }

    int rowCount() const noexcept { return rowCount_; }
    int columns() const noexcept { return columns_; }
    double firstWavelength() const noexcept { return rows_[0]; }
    double lastWavelength() const noexcept { return rows_[(rowCount_ - 1) * (columns_ + 1)]; }
    double interval() const noexcept { return rows_[columns_ + 1] - rows_[0]; }
    double wavelength(int row) const noexcept { return rows_[row * (columns_ + 1)]; }
    double value(int row, int column) const noexcept { return rows_[row * (columns_ + 1) + 1 + column]; }

    // Linear interpolation between the rows, 0 outside the table.
    double at(double nanometres, int column) const noexcept;

private:
    const double* rows_;
    int rowCount_;
    int columns_;
};

// Colour-matching functions x̄, ȳ, z̄ (columns 0-2): CIE 1931 2° from 360 to
// 830 nm at 5 nm, CIE 1964 10° from 340 to 830 nm at 10 nm.
KC_API const SpectralTable& observer1931();
KC_API const SpectralTable& observer1964();
// S0, S1, S2 of CIE daylight, 300-830 nm at 5 nm.
KC_API const SpectralTable& daylightBasis();
// CIE illuminant C, 340-830 nm at 10 nm.
KC_API const SpectralTable& illuminantC();
// F1-F12 (columns 0-11), 380-780 nm at 5 nm.
KC_API const SpectralTable& fluorescentIlluminants();
// The 14 test-colour samples of CIE 13.3 (columns 0-13), 360-830 nm at 5 nm.
KC_API const SpectralTable& testColourSamples();
// ISO 5-3 spectral products as linear weights: status A, E, M, T as blue,
// green, red columns (0-11), then type 1, type 2 and visual (12-14).
KC_API const SpectralTable& isoDensityWeights();

} // namespace quarzel::cie

#endif
