#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>

// The colour-difference formulas of the detail table.
enum eDeltaEType
{
    kDeltaENone = -1,
    kDeltaEAll = 0,
    kDeltaE76 = 1,
    kDeltaECMC = 2,
    kDeltaE94 = 3,
    kDeltaE2000 = 4
};
Q_DECLARE_METATYPE(eDeltaEType)

// The formulas' display names by type, "∆E All" included: a new map, and the process-wide one built
// from it once, in the language of that moment.
QMap<int, QString> buildDeltaETypeNames();
const QMap<int, QString>& deltaETypeNames();

// The formula of the stored "DeltaE Type" (read as defaultText when missing) while the "Japan Color
// Certification" preference is on; fallback when it is off or the text names no formula.
eDeltaEType preferredDeltaEType(const QString& defaultText, eDeltaEType fallback);
