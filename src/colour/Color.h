#pragma once

#include "colour/ColorValue.h"

#include <QVector>

namespace KcCT {

// An owning list of colour values: the targets of a patch or the values of a
// measurement. Filled through its replacing operations it holds at most one
// value per colour space. Copies are deep and carry no owner.
class Color : public QVector<ColorValue*>
{
public:
    Color() = default;
    Color(const Color& other);
    Color& operator=(const Color& other);
    virtual ~Color();

    void clear();
    bool append(ColorValue* value);
    bool setColorValue(ColorValue* value);
    Color& addCopy(const ColorValue* value);
    bool first(ColorValue*& out) const;
    using QVector<ColorValue*>::first;
    bool colorValue(int colorSpace, ColorValue*& out) const;
    bool defaultLab(ColorValue*& out) const;
    QColor displayRGB(int colorSpace, int screen) const;
    void clearDisplayRGB();
    void setOwner(Patch* owner);

private:
    void copyFrom(const Color& other);
};

} // namespace KcCT
