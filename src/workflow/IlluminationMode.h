#pragma once

#include <QMetaType>

// The measurement condition of a data set.
enum eIlluminationMode : int
{
    IlluminationUnknown = -1,
    IlluminationM0 = 0,
    IlluminationM1 = 1,
    IlluminationM2 = 2,
    IlluminationCustom = 3,
    IlluminationAmbient = 4,
    IlluminationEmissive = 5
};

Q_DECLARE_METATYPE(eIlluminationMode)
