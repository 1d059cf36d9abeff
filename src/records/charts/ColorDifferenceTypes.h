#pragma once

#include <QMap>
#include <QString>

// The colour-difference formulas the pages offer, by key: 0 all of them
// together, 1 CIE 1976, 2 CMC(1:1), 3 CIE 1994(1:1:1), 4 CIEDE2000(1:1:1).
// The names are not translated.
const QMap<int, QString>& colorDifferenceTypeNames();
