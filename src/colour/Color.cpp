/*
 * Keeps a list of heap-allocated colour values and deletes them itself. Values handed to append()
 * or setColorValue() belong to the list from then on, while copying and addCopy() work on clones.
 * Lookups return pointers that the list still owns, valid until the value is replaced or the list
 * cleared.
 */
#include "colour/Color.h"

#include "colour/ColourLog.h"
#include "colour/LabColorValue.h"

namespace KcCT {

// The base starts empty on purpose: copying the vector would share the pointers, and both lists
// would delete them.
Color::Color(const Color& other) : QVector<ColorValue*>()
{
    copyFrom(other);
}

Color& Color::operator=(const Color& other)
{
    // Assigning a list to itself would otherwise delete the values before they are copied.
    if (this != &other) {
        clear();
        copyFrom(other);
    }
    return *this;
}

Color::~Color()
{
    clear();
}

void Color::copyFrom(const Color& other)
{
    for (const ColorValue* value : other) {
        if (ColorValue* copy = ColorValue::clone(value))
            QVector<ColorValue*>::append(copy);
    }
}

void Color::clear()
{
    // The values are deleted first, as the vector's own clear() drops only the pointers.
    qDeleteAll(*this);
    QVector<ColorValue*>::clear();
}

bool Color::append(ColorValue* value)
{
    if (!value)
        return false;
    // No look at the colour space here, so a second value of the same space can enter;
    // setColorValue() replaces instead.
    QVector<ColorValue*>::append(value);
    return true;
}

bool Color::setColorValue(ColorValue* value)
{
    if (!value)
        return false;
    for (ColorValue*& held : *this) {
        if (held->colorSpace() == value->colorSpace()) {
            // Setting the value that is already held must not delete it, as the pointer is stored
            // again.
            if (held != value)
                delete held;
            held = value;
            return true;
        }
    }
    QVector<ColorValue*>::append(value);
    return true;
}

Color& Color::addCopy(const ColorValue* value)
{
    // A clone that comes back null is ignored by setColorValue(), which leaves the list unchanged.
    setColorValue(ColorValue::clone(value));
    return *this;
}

bool Color::first(ColorValue*& out) const
{
    // On an empty list out becomes null, whereas colorValue() and defaultLab() leave out untouched
    // when nothing is found.
    out = isEmpty() ? nullptr : QVector<ColorValue*>::first();
    return out != nullptr;
}

bool Color::colorValue(int colorSpace, ColorValue*& out) const
{
    for (ColorValue* value : *this) {
        if (value->colorSpace() == colorSpace) {
            out = value;
            return true;
        }
    }
    return false;
}

bool Color::defaultLab(ColorValue*& out) const
{
    for (ColorValue* value : *this) {
        if (LabColorValue::isDefaultLab(value)) {
            out = value;
            return true;
        }
    }
    return false;
}

QColor Color::displayRGB(int colorSpace, int screen) const
{
    ColorValue* value = nullptr;
    // Falls back to the first value when the wanted space is missing; only an empty list gives
    // white and a log entry.
    if (colorValue(colorSpace, value) || first(value))
        return value->displayRGB(screen);
    KCCT_ERROR(QStringLiteral("Color::displayRGB(): No color values."));
    return QColor(255, 255, 255, 255);
}

void Color::clearDisplayRGB()
{
    for (ColorValue* value : *this)
        value->clearDisplayRGB();
}

void Color::setOwner(Patch* owner)
{
    // Reaches the values held now; one added later has to be given its owner separately.
    for (ColorValue* value : *this)
        value->setOwner(owner);
}

} // namespace KcCT
