#pragma once

#include "cgats/CGATSTessaly5File.h"

// Dialect 3: spectra; also the reader of the dialect and of the Referix references.
class CGATSTessaly5SpectralFile : public CGATSTessaly5File
{
    Q_OBJECT
public:
    int loadReference(const QString& path, KcCT::PatchList_t& patches) override;
    bool saveMeasurementCondition(const QString& path, TestChartInfo& chart, int condition) override;
    int referenceKind() const override { return m_referenceKind; }

private:
    int m_referenceKind = 1;
};
