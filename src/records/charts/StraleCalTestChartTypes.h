#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

// The three calibration chart sizes of the client printer (0 "Small
// (default)", 1 "Medium", 2 "Large"); the index picks the chart file. The
// class is never made: it only holds the table.
class StraleCalTestChartTypes : public QWidget
{
    Q_OBJECT
public:
    static QMap<int, QString> chartSizes();
    // Empty for a size not in the table.
    static QString sizeName(int size);
    // The first size of exactly that name; 0 for none.
    static int sizeOfName(const QString& name);
};
