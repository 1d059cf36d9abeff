/*
 * Builds the id-to-name map for a patch set: sets 0 and 2 get the first three names, sets 1 and 3
 * get all 26.
 */
#include "records/qa/ReferenceCharacterizations.h"

QMap<int, QString> ReferenceCharacterizations::names(int standardPatchSetType)
{
    QMap<int, QString> names;
    if (standardPatchSetType < 0 || standardPatchSetType > 3)
        return names;
    names.insert(0, QStringLiteral("GRACoL 2006 Coated 1"));
    names.insert(1, QStringLiteral("SWOP 2006 Coated 3"));
    names.insert(2, QStringLiteral("SWOP 2006 Coated 5"));
    if (standardPatchSetType == 0 || standardPatchSetType == 2)
        return names;
    // The number follows from the id: 3 gives FOGRA31L and 19 gives FOGRA47L.
    for (int id = 3; id <= 19; ++id)
        names.insert(id, QStringLiteral("FOGRA%1L").arg(28 + id));
    names.insert(20, QStringLiteral("FOGRA9S"));
    // The offset is one lower here because id 20 breaks the run: 21 gives FOGRA48L and 23 gives
    // FOGRA50L.
    for (int id = 21; id <= 23; ++id)
        names.insert(id, QStringLiteral("FOGRA%1L").arg(27 + id));
    names.insert(24, QStringLiteral("FOGRA51"));
    names.insert(25, QStringLiteral("FOGRA52"));
    return names;
}
