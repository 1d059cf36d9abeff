/*
 * Builds two size lists, one numbered from 1 and one from 0, with names translated in the
 * "TavikTestChartTypes" context, and hands each caller its own map.
 */
#include "records/charts/TavikTestChartTypes.h"

#include <QCoreApplication>

namespace {

QString sizeName(const char* text)
{
    return QCoreApplication::translate("TavikTestChartTypes", text);
}

} // namespace

QMap<int, QString> tavikChartSizeNames()
{
    // Filled on the first call and kept afterwards, so the names stay in the language that was
    // active then.
    static QMap<int, QString> names;
    if (names.isEmpty())
        names = {{1, sizeName(QT_TRANSLATE_NOOP("TavikTestChartTypes", "Small"))},
                 {2, sizeName(QT_TRANSLATE_NOOP("TavikTestChartTypes", "Medium (default)"))},
                 {3, sizeName(QT_TRANSLATE_NOOP("TavikTestChartTypes", "Large"))}};
    return names;
}

QMap<int, QString> clientPrinterChartSizeNames()
{
    static QMap<int, QString> names;
    if (names.isEmpty())
        names = {{0, sizeName(QT_TRANSLATE_NOOP("TavikTestChartTypes", "Small (default)"))},
                 {1, sizeName(QT_TRANSLATE_NOOP("TavikTestChartTypes", "Medium"))},
                 {2, sizeName(QT_TRANSLATE_NOOP("TavikTestChartTypes", "Large"))}};
    return names;
}
