/*
 * Guards the points of the two custom presets and supplies the preset names. Storing and reading
 * both test isCustom first, so a named preset neither takes points nor gives any out.
 */
#include "records/display/options/RGBPrimaries.h"

#include <QCoreApplication>

bool RGBPrimaries::setPrimaries(QPointF red, QPointF green, QPointF blue)
{
    if (!isCustom()) {
        return false;
    }
    // Stored unchecked; the preset id alone tells whether these are x, y or u', v'.
    m_red = red;
    m_green = green;
    m_blue = blue;
    return true;
}

bool RGBPrimaries::primaries(QPointF& red, QPointF& green, QPointF& blue) const
{
    if (!isCustom()) {
        return false;
    }
    // A custom preset whose points were never set still succeeds and yields three (0, 0) points.
    red = m_red;
    green = m_green;
    blue = m_blue;
    return true;
}

// The translations run on the first call only, so the translator must be installed before it; a
// later language change does not alter the names.
const QMap<int, QString>& RGBPrimaries::names()
{
    // The standard names are the same in every language; only the three descriptive ones translate.
    static const QMap<int, QString> table = {
        {0, QStringLiteral("AdobeRGB")},
        {1, QStringLiteral("sRGB")},
        {2, QStringLiteral("Rec. 601")},
        {3, QStringLiteral("Rec. 709")},
        {4, QStringLiteral("DCI-P3 Emulation")},
        {5, QStringLiteral("SMPTE-C")},
        {6, QCoreApplication::translate("RGBPrimaries", "Native")},
        {7, QCoreApplication::translate("RGBPrimaries", "Custom xy...")},
        {8, QCoreApplication::translate("RGBPrimaries", "Custom u'v'...")},
        {9, QStringLiteral("NTSC")},
        {10, QStringLiteral("PAL/SECAM")},
    };
    return table;
}
