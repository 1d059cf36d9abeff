#pragma once

#include <array>
#include <vector>

namespace quarzel::icc {

// The printer behind the program's CMYK reference profiles: process inks (and
// up to four extra inks) on a coated white paper, described by a three-band
// Yule-Nielsen modified Neugebauer model. The bands are the linear primaries
// of sRGB adapted to D50, so each ink solid is given by its L*a*b* on paper and
// overprints follow from multiplying the inks' band transmittances. The
// Yule-Nielsen factor stands for the optical dot gain of halftones on paper.
class ReferencePrinter
{
public:
    // inkCount 4 to 8: CMYK, then orange, green, violet and red as extra inks.
    explicit ReferencePrinter(int inkCount);
    // A printer of the given solids: the paper and 4 to 8 inks as absolute
    // D50 L*a*b*, overprints following from the same model.
    ReferencePrinter(const std::array<double, 3>& paperLab,
                     const std::vector<std::array<double, 3>>& inkLabs);

    int inkCount() const { return m_inkCount; }

    // Device values 0..1 per ink to absolute D50 L*a*b*.
    std::array<double, 3> lab(const double* amounts) const;
    // Absolute D50 XYZ (Y 0..1) of the bare paper.
    std::array<double, 3> paperXYZ() const;
    // Device values 0..1 for an absolute D50 L*a*b*: cyan, magenta and yellow
    // are solved for a black amount fixed from lightness and chroma (a plain
    // grey-component replacement); extra inks stay at 0. Out-of-gamut colours
    // get the closest reachable values. seed holds the previous answer, which
    // keeps neighbouring table nodes on the same branch.
    std::vector<double> separate(const std::array<double, 3>& lab, const std::vector<double>& seed) const;

private:
    std::array<double, 3> xyz(const double* amounts) const;

    int m_inkCount;
    std::array<double, 3> m_paperBands;
    std::vector<std::array<double, 3>> m_inkRoots; // per ink and band: (solid / paper)^(1/n)
};

} // namespace quarzel::icc
