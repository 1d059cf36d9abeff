/*
 * Turns dotted text into a list of numbers and orders two such lists by their first differing
 * part.
 */
#include "VersionNumber.h"

#include <QStringList>

#include <algorithm>

VersionNumber VersionNumber::parse(const QString& text)
{
    VersionNumber version;
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    for (const QString& part : parts) {
        bool isNumber = false;
        const qulonglong value = part.toULongLong(&isNumber);
        // toULongLong alone would accept a plus sign or surrounding spaces, as in "1. 4"; a part
        // too large for 64 bits fails isNumber.
        const bool digitsOnly =
            !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
        if (!isNumber || !digitsOnly) {
            return VersionNumber();
        }
        version.m_parts.append(value);
    }
    return version;
}

int VersionNumber::compare(const VersionNumber& other) const
{
    const int count = qMax(m_parts.size(), other.m_parts.size());
    for (int i = 0; i < count; ++i) {
        // Past a list's end value() gives 0, so "1.4" against "1.4.1" compares 0 with 1 and
        // returns -1.
        const qulonglong mine = m_parts.value(i, 0);
        const qulonglong theirs = other.m_parts.value(i, 0);
        if (mine != theirs) {
            return mine < theirs ? -1 : 1;
        }
    }
    return 0;
}
