#pragma once

#include "core/Color.h"

#include <QString>
#include <QStringList>

#include <string>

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

// Standard RGB values are kept as RGB colours that carry a user map of this
// name, so that they go back to ColorSRGB among the colorimetric values and
// are never taken for a device value.
inline const std::u16string kStandardRgbMark = u"ColorSRGB";
// The one tag collection of an object a write keeps: the sample's location,
// which reaches the caller as the colours' user map of that name.
inline const std::u16string kLocationTags = u"Location";
inline constexpr ColorElement kStandardRgbElement{5, "ColorSRGB", false, {"R", "G", "B", nullptr}};

inline const ColorElement* elementForColor(const core::Color& color)
{
    return color.userMap(kStandardRgbMark) ? &kStandardRgbElement : elementForSpace(color.space());
}

// The schema's names of the tristimulus computation. Documents of earlier
// releases hold "E308", which names none of them.
inline QString methodName(const QString& method)
{
    static const QStringList known{QStringLiteral("E308_Table5"), QStringLiteral("E308_Table6"),
                                   QStringLiteral("E308_1nm"), QStringLiteral("unknown")};
    return known.contains(method) ? method : QStringLiteral("unknown");
}

// Filter codes as the measurement conditions store them, by the schema's
// names and by the names earlier releases wrote.
struct FilterName
{
    int code;
    const char* name;
    const char* earlierName;
};

inline constexpr FilterName kFilterNames[] = {
    {1, "Filter_None", "None"}, {2, "Filter_UVExcluded", "UVCut"}, {5, "Filter_UVD65", "Daylight"}};

// The schema's name of a filter as read or recorded; one it has no name for
// is a custom filter.
inline QString filterName(const QString& filter)
{
    static const QStringList others{QStringLiteral("Filter_Partial"), QStringLiteral("Filter_Custom")};
    for (const FilterName& f : kFilterNames) {
        if (filter == QLatin1String(f.name) || filter == QLatin1String(f.earlierName)) {
            return QLatin1String(f.name);
        }
    }
    return others.contains(filter) ? filter : QStringLiteral("Filter_Custom");
}

inline const ColorElement* elementForName(const QString& name)
{
    for (const ColorElement& e : kColorElements) {
        if (name == QLatin1String(e.element)) {
            return &e;
        }
    }
    return name == QLatin1String(kStandardRgbElement.element) ? &kStandardRgbElement : nullptr;
}

} // namespace layout
} // namespace quarzel::cxf
