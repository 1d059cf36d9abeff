#pragma once

#include <QMap>
#include <QObject>
#include <QString>

namespace KcCT {

// Names of the extra inks of an extra-ink colour, by ink index.
class PlusColorNamer : public QObject
{
public:
    PlusColorNamer() = default;

    bool plusColorName(int index, QString& name) const;
    void setPlusColorName(int index, const QString& name);

private:
    QMap<int, QString> m_names;
};

} // namespace KcCT
