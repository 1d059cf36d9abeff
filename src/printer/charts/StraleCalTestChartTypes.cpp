/*
 * Maps the chart sizes 0 to 2 to their translated names and back.
 */
#include "printer/charts/StraleCalTestChartTypes.h"

#include <QCoreApplication>

QMap<int, QString> StraleCalTestChartTypes::chartSizes()
{
    // Filled on the first call, so the names keep the language in force then.
    static QMap<int, QString> names;
    if (names.isEmpty()) {
        names = {{0, QCoreApplication::translate("QObject", "Small (default)")},
                 {1, QCoreApplication::translate("QObject", "Medium")},
                 {2, QCoreApplication::translate("QObject", "Large")}};
    }
    return names;
}

QString StraleCalTestChartTypes::sizeName(int size)
{
    return chartSizes().value(size);
}

int StraleCalTestChartTypes::sizeOfName(const QString& name)
{
    // An unknown name gives 0, the small default.
    return chartSizes().key(name, 0);
}
