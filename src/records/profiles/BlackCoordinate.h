#pragma once

#include <QList>
#include <QMetaType>

// One control point of a black-generation curve: K, the ink amount in percent,
// at L, the position on the tone axis from paper white (0) to full black (100).
struct BlackCoordinate
{
    double K = 0.0;
    double L = 0.0;

    bool operator==(const BlackCoordinate& other) const { return K == other.K && L == other.L; }
};

using BlackCoordinates = QList<BlackCoordinate>;

Q_DECLARE_METATYPE(BlackCoordinate)
