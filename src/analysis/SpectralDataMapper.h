#pragma once

#include "analysis/DetailDataMapper.h"

// The spectral values of the row's measurement, one column per wavelength.
class SpectralDataMapper : public DetailDataMapper
{
public:
    SpectralDataMapper(bool visible, int columnCount, const QStringList& labels);
};
