#pragma once

#include "colour/Patch.h"

#include <QList>

#include <array>

class DisplayProfileOptionsInfo;
namespace KcCT {
class XYZColorValue;
}

// The measured red, green and blue full-drive patches of a display, and the
// conversion between XYZ and amounts of those three primaries through the
// matrix of their measured XYZ values.
class PreCalBaseModel
{
public:
    explicit PreCalBaseModel(DisplayProfileOptionsInfo* options);
    virtual ~PreCalBaseModel() = default;

    // Replaces the stored primaries by the measured ones.
    virtual bool setPatches(const QList<KcCT::Patch>& patches);
    // New red, green and blue patches (targets only), which also replace the stored ones.
    QList<KcCT::Patch> getPatches();

    static bool getXYZColorValue(const KcCT::Patch& patch, KcCT::XYZColorValue*& out);
    // The amounts of full-drive red, green and blue whose XYZ values add up to xyz.
    bool rgbFromXYZ(const QList<double>& xyz, QList<double>& rgb) const;
    bool xyzFromRGB(const QList<double>& rgb, QList<double>& xyz) const;
    static bool invertMatrix(const std::array<double, 9>& m, std::array<double, 9>& inverse);

protected:
    DisplayProfileOptionsInfo* options() const { return m_options; }
    // Rows: X, Y, Z of red, green and blue.
    bool primariesMatrix(std::array<double, 9>& m) const;

private:
    DisplayProfileOptionsInfo* m_options;
    QList<KcCT::Patch> m_patches;
};
