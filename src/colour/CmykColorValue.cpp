/*
 * Holds ink percentages for CMYK and, through the colour space passed in, for spaces with extra
 * inks. The constructors that take coordinates store them first and check them afterwards, so bad
 * values are logged but stay in the object. Both that check and the overridable checkCoordinates()
 * end in checkInkCoordinates(), which takes the number of inks from the engine. ownColorSpace()
 * decides which space is accepted, which name a refusal carries and which profile is used.
 */
#include "colour/CmykColorValue.h"

#include "colour/ColourLog.h"
#include "colour/ReferenceProfiles.h"

#include <cmath>

namespace KcCT {

namespace {

// The wording follows the class that refuses, and the remaining %1 is filled by the caller with
// the space that was found.
QString refusalText(int ownColorSpace)
{
    switch (ownColorSpace) {
    case kKcColorSpaceCMYKPlus1:
        return QStringLiteral(
            "FiveColorValue::checkColorSpace(): KcColorRef must be 5Color (found colorspace=%1).");
    case kKcColorSpaceCMYKPlus2:
        return QStringLiteral(
            "SixColorValue::checkColorSpace(): KcColorRef must be 6Color (found colorspace=%1).");
    case kKcColorSpaceCMYKPlus3:
        return QStringLiteral(
            "SevenColorValue::checkColorSpace(): KcColorRef must be 7Color (found colorspace=%1).");
    case kKcColorSpaceCMYKPlus4:
        return QStringLiteral(
            "EightColorValue::checkColorSpace(): KcColorRef must be 8Color (found colorspace=%1).");
    default:
        return QStringLiteral(
            "CmykColorValue::checkColorSpace(): KcColorRef must be CMYK (found colorspace=%1).");
    }
}

} // namespace

CmykColorValue::CmykColorValue() : DeviceDependentColorValue(kKcColorSpaceCMYK) {}

CmykColorValue::CmykColorValue(int colorSpace) : DeviceDependentColorValue(colorSpace) {}

CmykColorValue::CmykColorValue(const QVector<double>& coordinates)
    : CmykColorValue(kKcColorSpaceCMYK, coordinates)
{
}

CmykColorValue::CmykColorValue(const double* coordinates, int count)
    : CmykColorValue(kKcColorSpaceCMYK, coordinates, count)
{
}

CmykColorValue::CmykColorValue(KcColorRef colour) : DeviceDependentColorValue(colour) {}

// QColor gives its inks as 0 to 1, while this class holds 0 to 100: a cyanF() of 0.25 becomes 25.
CmykColorValue::CmykColorValue(const QColor& color)
    : CmykColorValue(kKcColorSpaceCMYK, QVector<double>{color.cyanF() * 100.0, color.magentaF() * 100.0,
                                                        color.yellowF() * 100.0, color.blackF() * 100.0})
{
}

CmykColorValue::CmykColorValue(int colorSpace, const QVector<double>& coordinates)
    : DeviceDependentColorValue(colorSpace, coordinates)
{
    // The space is passed explicitly because a virtual call made here would not reach a derived
    // class: ownColorSpace() would answer CMYK, and a five-ink value would be refused for its
    // count.
    checkInkCoordinates(colorSpace, coordinates);
}

CmykColorValue::CmykColorValue(int colorSpace, const double* coordinates, int count)
    : DeviceDependentColorValue(colorSpace, coordinates, count)
{
    // Checks what the base class has stored and not the raw pointer, so the pointer is not read a
    // second time.
    checkInkCoordinates(colorSpace, this->coordinates());
}

// The screen colour of the copy is computed again when asked for.
CmykColorValue::CmykColorValue(const CmykColorValue& other) : DeviceDependentColorValue(other) {}

CmykColorValue& CmykColorValue::operator=(const CmykColorValue& other)
{
    // m_color is not taken over; toQColor() sets it anew on each call, so an old one is not seen.
    DeviceDependentColorValue::operator=(other);
    return *this;
}

QColor CmykColorValue::toQColor()
{
    m_color.setCmykF(C() / 100.0, M() / 100.0, Y() / 100.0, K() / 100.0, 1.0);
    return m_color;
}

QString CmykColorValue::toString() const
{
    return QStringLiteral("CMYK = { %1 %2 %3 %4 }")
        .arg(C(), 0, 'g', 6)
        .arg(M(), 0, 'g', 6)
        .arg(Y(), 0, 'g', 6)
        .arg(K(), 0, 'g', 6);
}

// Looks at all coordinates, extra inks included, and ignores what lies below a hundredth of a
// percent: 0.005 still counts as white, 0.02 does not. A value without coordinates is white as
// well.
bool CmykColorValue::isWhite() const
{
    for (double value : coordinates()) {
        if (std::trunc(value * 100.0) != 0.0)
            return false;
    }
    return true;
}

QString CmykColorValue::profilePath() const
{
    // The argument is the number of extra inks: 0 for plain CMYK, 1 for the Plus1 space. The
    // subtraction relies on the Plus constants following one another without gaps.
    return ReferenceProfiles::cmykProfilePath(
        ownColorSpace() == kKcColorSpaceCMYK ? 0 : ownColorSpace() - kKcColorSpaceCMYKPlus1 + 1);
}

bool CmykColorValue::checkColorSpace(int colorSpace) const
{
    if (colorSpace == ownColorSpace())
        return true;
    KCCT_ERROR(refusalText(ownColorSpace()).arg(colorSpace));
    return false;
}

bool CmykColorValue::checkCoordinates(const QVector<double>& coordinates) const
{
    return checkInkCoordinates(ownColorSpace(), coordinates);
}

bool CmykColorValue::checkInkCoordinates(int colorSpace, const QVector<double>& coordinates)
{
    QString text;
    int expected = 0;
    const int n = coordinates.size();
    // The count has to be settled before the values are looked at, and an unknown space has no
    // count to compare with.
    if (!KcColorSpaceCoordinateCount(colorSpace, &expected)) {
        text = QStringLiteral("Colorspace %1 not supported.").arg(colorSpace);
    } else if (n != expected) {
        text = QStringLiteral("Expected %1 coordinates, got %2.").arg(expected).arg(n);
    } else {
        int bad = -1;
        for (int i = 0; i < n && bad < 0; ++i) {
            // The negated test makes a NaN bad too. The search stops at the first bad value: for 0
            // 120 0 0 the index is 1, and the message names coordinate 2 of 4.
            if (!(coordinates[i] >= 0.0 && coordinates[i] <= 100.0))
                bad = i;
        }
        if (bad < 0)
            return true;
        QString values;
        for (double value : coordinates)
            values += QStringLiteral("%1 ").arg(value, 0, 'g', 3);
        text = QStringLiteral("Bad CMYK value in coordinate %1 of %2: (%3).")
                   .arg(bad + 1)
                   .arg(n)
                   .arg(values.trimmed());
    }
    KCCT_ERROR(text);
    return false;
}

} // namespace KcCT
