#pragma once

#include <QString>

// One name=value attribute of the strip-reader header line.
class AttributePair
{
public:
    // Splits "name=value"; false, logged, and the pair unchanged for any other text.
    bool parse(const QString& text);
    bool isNamed(const QString& name) const { return m_name.compare(name, Qt::CaseInsensitive) == 0; }
    const QString& name() const { return m_name; }
    const QString& value() const { return m_value; }

private:
    QString m_name;
    QString m_value;
};
