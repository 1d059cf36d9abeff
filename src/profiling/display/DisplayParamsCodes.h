#pragma once

#include "KcColor.h"

#include <QList>
#include <QVector>

// The numbers the options record and the engine's display parameters give the
// same choices, kept in one place so that writing and reading back agree.
namespace DisplayParamsCodes {

// Record white-point types 0..6 as the engine numbers them; -1 for any other.
inline int engineWhiteType(int recordType)
{
    static const int engine[] = {5, 3, 4, 0, 1, 6, 7};
    return recordType >= 0 && recordType < 7 ? engine[recordType] : -1;
}

inline int recordWhiteType(int engineType)
{
    for (int record = 0; record < 7; ++record) {
        if (engineWhiteType(record) == engineType) {
            return record;
        }
    }
    return -1;
}

// Record chromatic-adaptation methods 0..3 as the engine numbers them; -1 for any other.
inline int engineAdaptation(int method)
{
    static const int engine[] = {2, 5, 3, 4};
    return method >= 0 && method < 4 ? engine[method] : -1;
}

inline int recordAdaptation(int engine)
{
    for (int method = 0; method < 4; ++method) {
        if (engineAdaptation(method) == engine) {
            return method;
        }
    }
    return -1;
}

// The coordinates of an engine colour; empty for none.
inline QList<double> coordinatesOf(KcColorRef colour)
{
    int status = -1;
    const int count = colour ? KcColorGetNumberOfCoordinates(colour, &status) : 0;
    QVector<double> values(qMax(0, count), 0.0);
    if (count > 0) {
        KcColorGetCoordinates(colour, values.data(), &status);
    }
    return QList<double>(values.begin(), values.end());
}

} // namespace DisplayParamsCodes
