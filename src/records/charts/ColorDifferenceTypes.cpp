#include "records/charts/ColorDifferenceTypes.h"

const QMap<int, QString>& colorDifferenceTypeNames()
{
    static const QMap<int, QString> names = {
        {0, QString::fromUtf8("\u2206E All")},         {1, QString::fromUtf8("\u2206E 1976")},
        {2, QString::fromUtf8("\u2206E CMC(1:1)")},    {3, QString::fromUtf8("\u2206E 1994(1:1:1)")},
        {4, QString::fromUtf8("\u2206E 2000(1:1:1)")},
    };
    return names;
}
