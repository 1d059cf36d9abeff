/*
 * Translates measurement condition codes into display names and back. Lookups by code and by name
 * both go through getModeNames(), which picks the table for the style and fills it when it is
 * empty. The tables live in the single instance, so they can be returned by reference.
 */
#include "printer/measurement/IlluminationModes.h"

IlluminationModes* IlluminationModes::getInstance()
{
    static IlluminationModes* instance = new IlluminationModes();
    return instance;
}

IlluminationModes::IlluminationModes() : m_modes(new QList<int>) {}

IlluminationModes::~IlluminationModes()
{
    delete m_modes;
}

const QMap<int, QString>& IlluminationModes::getModeNames(int style)
{
    switch (style) {
    case 1:
        if (m_longNames.isEmpty()) {
            m_longNames = {{-1, QObject::tr("?")},
                           {0, QObject::tr("M0 (UV Included)")},
                           {1, QObject::tr("M1 (D50)")},
                           {2, QObject::tr("M2 (UV Excluded)")},
                           {3, QObject::tr("Custom")},
                           {4, QObject::tr("Ambient Measurements")},
                           {5, QObject::tr("Emissive Measurements")}};
        }
        return m_longNames;
    case 2:
        if (m_shortNames.isEmpty()) {
            m_shortNames = {{-1, QObject::tr("?")}, {0, QObject::tr("M0")},  {1, QObject::tr("M1")},
                            {2, QObject::tr("M2")}, {3, QObject::tr("Cus")}, {4, QObject::tr("Amb")},
                            {5, QObject::tr("Esv")}};
        }
        return m_shortNames;
    // This table stops at 3, so codes 4 and 5 give the caller's default text in getModeName().
    case 3:
        if (m_descriptiveNames.isEmpty()) {
            m_descriptiveNames = {{-1, QObject::tr("Unknown")},
                                  {0, QObject::tr("UV included [M0]")},
                                  {1, QObject::tr("[M1]")},
                                  {2, QObject::tr("UV excluded [M2]")},
                                  {3, QObject::tr("Custom")}};
        }
        return m_descriptiveNames;
    default:
        // The return type is a reference, so the empty answer has to be a member, not a temporary.
        return m_noNames;
    }
}

QString IlluminationModes::getModeName(int mode, int style, const QString& defaultText)
{
    return getModeNames(style).value(mode, defaultText);
}

// Names are compared in their translated form and within one style: untranslated "M2" gives 2 in
// style 2 but -1 in style 1. As -1 is also the code for unknown, "?" gives the same result as a
// missing name.
int IlluminationModes::getModeFromName(const QString& name, int style)
{
    const QMap<int, QString>& names = getModeNames(style);
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return -1;
}

const QList<int>& IlluminationModes::getModes()
{
    if (m_modes->isEmpty())
        *m_modes = {0, 1, 2, 4, 5};
    return *m_modes;
}

// Look codes up with contains() or an explicit default: value() alone gives 0, the code for M0,
// for a missing key.
const QMap<int, int>& IlluminationModes::getCxfModeMap()
{
    if (m_cxfModes.isEmpty())
        m_cxfModes = {{0, 0}, {1, 1}, {2, 2}};
    return m_cxfModes;
}
