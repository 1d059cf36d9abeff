#include "records/charts/StraleCalTestChartTypes.h"

#include "records/charts/TavikTestChartTypes.h"

// The calibration workflow's chart page and the Tavik chart page show one list.
QMap<int, QString> StraleCalTestChartTypes::chartSizes()
{
    return clientPrinterChartSizeNames();
}

QString StraleCalTestChartTypes::sizeName(int size)
{
    return chartSizes().value(size);
}

int StraleCalTestChartTypes::sizeOfName(const QString& name)
{
    return chartSizes().key(name, 0);
}
