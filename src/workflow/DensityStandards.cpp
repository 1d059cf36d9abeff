/*
 * Translates a chooser's index into an engine code and supplies the names shown for the indexes.
 */
#include "workflow/DensityStandards.h"

#include <QObject>

namespace {
// Filled on the first request and then kept, so the two translated names stay in the language of
// that moment.
QMap<int, QString> g_densityStatusNames;
}

// The codes do not follow the index order, hence the table: 3 gives 24, and an index outside 0 to
// 7 gives 29.
int densityStatusToEngineCode(int index)
{
    switch (index) {
    case 0:
        return 26;
    case 1:
        return 27;
    case 2:
        return 28;
    case 3:
        return 24;
    case 4:
        return 25;
    case 5:
        return 22;
    case 6:
        return 23;
    case 7:
        return 21;
    default:
        return 29;
    }
}

const QMap<int, QString>& densityStatusNames()
{
    if (g_densityStatusNames.isEmpty()) {
        // The status names are standard designations and stay untranslated.
        QMap<int, QString> names{{0, "Status T"},           {1, "Status E"}, {2, "Status I"},
                                 {3, "Status A"},           {4, "Status M"}, {5, QObject::tr("Type 1")},
                                 {6, QObject::tr("Type 2")}};
        g_densityStatusNames.swap(names);
    }
    return g_densityStatusNames;
}
