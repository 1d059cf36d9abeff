#pragma once

#include "colour/MeasuredColorValue.h"

#include <QList>

// Which of the two compared data sets a call addresses.
enum DataSetType
{
    kDataSetA = 1,
    kDataSetB = 2
};

using IlluminationModeList = QList<KcCT::eIlluminationMode>;
