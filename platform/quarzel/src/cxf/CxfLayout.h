#pragma once

#include <QString>

namespace quarzel::cxf {

// Names of the written layout: the CxF3 core elements, and the engine's own
// resources in a namespace of its own so that other readers skip them.
namespace layout {

inline const QString kCoreNamespace = QStringLiteral("http://colorexchangeformat.com/CxF3-core");
inline const QString kOwnNamespace = QStringLiteral("urn:tintorra:cxf:1");

// The attribute-free element names of a colour value's channels, by colour space.
struct ColorElement
{
    int space;
    const char* element;
    bool device;
    // The channels in the schema's order, and for each the position of its
    // value among the colour's coordinates.
    const char* channels[4];
    int coordinate[4] = {0, 1, 2, 3};
};

inline constexpr ColorElement kColorElements[] = {
    {0, "ColorCIEXYZ", false, {"X", "Y", "Z", nullptr}},
    {1, "ColorCIELab", false, {"L", "A", "B", nullptr}},
    {17, "ColorCIELCh", false, {"L", "C", "H", nullptr}},
    // The engine keeps Yxy as Y, x, y.
    {4, "ColorCIExyY", false, {"x", "y", "Y", nullptr}, {1, 2, 0, 3}},
    {5, "ColorRGB", true, {"R", "G", "B", nullptr}},
    {9, "ColorCMYK", true, {"Cyan", "Magenta", "Yellow", "Black"}},
    {13, "ColorCMYKPlusN", true, {"Cyan", "Magenta", "Yellow", "Black"}},
};

inline const ColorElement* elementForSpace(int space)
{
    const int key = space >= 13 && space <= 16 ? 13 : space;
    for (const ColorElement& e : kColorElements) {
        if (e.space == key) {
            return &e;
        }
    }
    return nullptr;
}

inline const ColorElement* elementForName(const QString& name)
{
    for (const ColorElement& e : kColorElements) {
        if (name == QLatin1String(e.element)) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace layout
} // namespace quarzel::cxf
