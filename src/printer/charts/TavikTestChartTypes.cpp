/*
 * Supplies two translated tables of chart size names, one numbered from 1 and one from 0. Each
 * table is built on its first request, keeps the language of that moment and is returned by value.
 */
#include "printer/charts/TavikTestChartTypes.h"

#include <QCoreApplication>

namespace {

QString sizeName(const char* text)
{
    return QCoreApplication::translate("TavikTestChartTypes", text);
}

} // namespace

QMap<int, QString> tavikChartSizeNames()
{
    static QMap<int, QString> names;
    if (names.isEmpty())
        names = {{1, sizeName("Small")}, {2, sizeName("Medium (default)")}, {3, sizeName("Large")}};
    return names;
}

QMap<int, QString> clientPrinterChartSizeNames()
{
    static QMap<int, QString> names;
    if (names.isEmpty())
        names = {{0, sizeName("Small (default)")}, {1, sizeName("Medium")}, {2, sizeName("Large")}};
    return names;
}
