#include "analysis/SpectralDataMapper.h"

SpectralDataMapper::SpectralDataMapper(bool visible, int columnCount, const QStringList& labels)
    : DetailDataMapper(visible, columnCount)
{
    setColorSpace(12);
    // The spectrum may name fewer wavelengths than the group has columns; the rest stay unlabelled.
    QStringList padded = labels.mid(0, columnCount);
    while (padded.size() < columnCount)
        padded.append(QString());
    setLabels(padded);
}
