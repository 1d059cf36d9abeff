#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

// The fixed chart sizes of the Tavik workflows (0 = 50, 1 = 100, 2 = 200,
// 3 = 300 patches). The class is only the translation context of their names
// and is never made.
class TavikTestChartTypes : public QWidget
{
    Q_OBJECT
};

// Size names of the normal list (values 1 to 3, "Medium (default)" first
// chosen) and of the client-printer list (values 0 to 2, "Small (default)").
QMap<int, QString> tavikChartSizeNames();
QMap<int, QString> clientPrinterChartSizeNames();
