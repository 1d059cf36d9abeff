#pragma once

#include <QString>
#include <QVector>

// A dot-separated numeric version such as "1.4.12". Missing trailing parts
// count as 0, so "1.4" equals "1.4.0".
class VersionNumber
{
public:
    // Invalid for empty text, empty parts and anything but digits and dots.
    static VersionNumber parse(const QString& text);

    bool isValid() const { return !m_parts.isEmpty(); }
    int compare(const VersionNumber& other) const;

private:
    QVector<qulonglong> m_parts;
};
