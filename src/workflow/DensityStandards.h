#pragma once

#include <QMap>
#include <QString>

// Density standards as the choosers number them (0 Status T ... 6 Type 2),
// mapped to the colour-space ids under which the engine computes densities.
int densityStatusToEngineCode(int index);

// Names of the standards 0 to 6, for choosers; index 7 (ISO visual) has a
// colour-space id but no name of its own.
const QMap<int, QString>& densityStatusNames();
