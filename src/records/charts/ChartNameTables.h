#pragma once

#include <QMap>
#include <QString>

// Names the chart attribute map writes for instruments, length units,
// scanning modes and measurement conditions. Files get the untranslated
// names, so a chart keeps its meaning under any interface language; the
// translated ones are still accepted when a file is read.
class ChartNameTables
{
public:
    // Instruments -1 to 9; the Tavik-family instruments 10 and 11 have no name.
    static const QMap<int, QString>& measurementDeviceNames();
    // The instruments a workflow type offers.
    static QMap<int, QString> measurementDeviceChoices(int workflowType);
    static const QMap<int, QString>& lengthUnitNames();
    static const QMap<int, QString>& measurementModeNames();
    static const QMap<int, QString>& conditionNames();

    // The value whose untranslated or translated name is text; fallback when none.
    static int lookUp(const QMap<int, QString>& names, const QString& text, int fallback);
};
