#pragma once

#include <QMap>
#include <QString>

// Display technologies and chromatic-adaptation methods, each table built
// once on first use.

// Technology number (1-23) to its translated name.
QMap<int, QString> displayTechnologyNames();
// The technology of a generic calibration matrix: "Generic Type N" gives N
// (1-22), "__Generic CMF__" gives 23, any other name 0.
int genericCmfIndex(const QString& matrixName);

// The program's adaptation methods (0-3) to their names.
const QMap<int, QString>& chromaticAdaptationNames();
// Program method to engine code and back; -1 for anything unknown.
int chromaticAdaptationToEngine(int method);
int chromaticAdaptationFromEngine(int engineCode);
