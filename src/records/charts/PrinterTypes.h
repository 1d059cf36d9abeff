#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// The printing technologies and paper types a printed chart is described by.
class PrinterTypes : public QObject
{
public:
    static PrinterTypes* getInstance();

    const QMap<int, QString>& printerTypes();
    const QMap<int, QString>& paperTypes();

private:
    PrinterTypes() = default;

    QMap<int, QString> m_printerTypes;
    QMap<int, QString> m_paperTypes;
};
