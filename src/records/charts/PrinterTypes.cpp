#include "records/charts/PrinterTypes.h"

#include <QCoreApplication>

namespace {

QMap<int, QString> translatedList(const QList<const char*>& texts)
{
    QMap<int, QString> map;
    for (int i = 0; i < texts.size(); ++i)
        map.insert(i, QCoreApplication::translate("QObject", texts.at(i)));
    return map;
}

} // namespace

PrinterTypes* PrinterTypes::getInstance()
{
    static PrinterTypes* types = new PrinterTypes;
    return types;
}

const QMap<int, QString>& PrinterTypes::printerTypes()
{
    if (m_printerTypes.isEmpty()) {
        m_printerTypes = translatedList({
            QT_TRANSLATE_NOOP("QObject", "Not specified (default)"),
            QT_TRANSLATE_NOOP("QObject", "Laser"),
            QT_TRANSLATE_NOOP("QObject", "Solvent inkjet"),
            QT_TRANSLATE_NOOP("QObject", "UV inkjet"),
            QT_TRANSLATE_NOOP("QObject", "Thermo transfer"),
            QT_TRANSLATE_NOOP("QObject", "Sheet-offset printing"),
            QT_TRANSLATE_NOOP("QObject", "Coldset-offset printing"),
            QT_TRANSLATE_NOOP("QObject", "Heatset-offset printing"),
            QT_TRANSLATE_NOOP("QObject", "Gravure"),
            QT_TRANSLATE_NOOP("QObject", "Screen Printing"),
            QT_TRANSLATE_NOOP("QObject", "Pad printing"),
            QT_TRANSLATE_NOOP("QObject", "Flexographic printing"),
        });
    }
    return m_printerTypes;
}

const QMap<int, QString>& PrinterTypes::paperTypes()
{
    if (m_paperTypes.isEmpty()) {
        m_paperTypes = translatedList({
            QT_TRANSLATE_NOOP("QObject", "Not Specified (default)"),
            QT_TRANSLATE_NOOP("QObject", "Photo paper | glossy"),
            QT_TRANSLATE_NOOP("QObject", "Photo paper | semi-gloss"),
            QT_TRANSLATE_NOOP("QObject", "Photo paper | semi-matte"),
            QT_TRANSLATE_NOOP("QObject", "Photo paper | matte"),
            QT_TRANSLATE_NOOP("QObject", "Coated offset paper | glossy"),
            QT_TRANSLATE_NOOP("QObject", "Coated offset paper | matte"),
            QT_TRANSLATE_NOOP("QObject", "Copy paper | matte"),
            QT_TRANSLATE_NOOP("QObject", "Uncoated offset paper | matte"),
            QT_TRANSLATE_NOOP("QObject", "Light weight coated(LWC) | matte"),
            QT_TRANSLATE_NOOP("QObject", "Light weight coated(LWC) | glossy"),
            QT_TRANSLATE_NOOP("QObject", "Newsprint | uncoated"),
            QT_TRANSLATE_NOOP("QObject", "Improved newsprint | uncoated"),
            QT_TRANSLATE_NOOP("QObject", "Machine finished coated(MFC)"),
            QT_TRANSLATE_NOOP("QObject", "Super calandered(SC) | uncoated"),
        });
    }
    return m_paperTypes;
}
