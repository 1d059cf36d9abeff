#pragma once

#include <QMap>
#include <QString>

// The print-standard characterisations a display QA reference may be named after, by the standard
// patch set it is measured on. A plain table, so that the display QA pages need none of the print QA's.
class ReferenceCharacterizations
{
public:
    // Empty for a patch set outside 0 to 3.
    static QMap<int, QString> names(int standardPatchSetType);
};
