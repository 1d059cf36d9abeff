/*
 * Declares a reader that replaces the header, row and sample-name steps of CGATSFile and keeps the
 * target kind and description it finds.
 */
#pragma once

#include "cgats/CGATSFile.h"

// Reference data of IT8.7/1 and IT8.7/2 targets (Q60 ones included): the
// target kind from the header, L*a*b* per patch. It only reads.
class CGATSIT8CIELabFile : public CGATSFile
{
    Q_OBJECT
public:
    int loadReference(const QString& path, KcCT::PatchList_t& patches) override;
    bool save(const QString& path, TestChartInfo& chart) override;
    bool saveMeasurementCondition(const QString& path, TestChartInfo& chart, int condition) override;
    int referenceKind() const override { return m_referenceKind; }
    QString referenceDescription() const override { return m_referenceDescription; }
    bool readHeader(const CGATSText& text, CGATSHeaderInfo& header) override;
    bool readData(const CGATSText& text, CGATSHeaderInfo& header, KcCT::PatchList_t& patches) override;
    int expectedFieldCount(const CGATSHeaderInfo& header) const override;
    bool parseSampleName(int sampleId, const QString& name, KcCT::PatchLocation& location) override;
    bool parseDataLine(const CGATSRow& row, const CGATSHeaderInfo& header, KcCT::Patch& patch) override;

protected:
    static void addLab(const CGATSRow& row, const CGATSHeaderInfo& header, KcCT::Patch& patch);

    // Is -1 until readHeader recognises the target, and again after a header it cannot place.
    // Descriptors give 4 to 8, the maker together with the IT8.7 part gives 9, 11, 12 or 14.
    int m_referenceKind = -1;
    // Written only when the header has a PROD_DATE line.
    QString m_referenceDescription;
};
