#pragma once

#include "cgats/CGATSFile.h"
#include "cgats/CGATSOptionsInfo.h"

// The CGATS layout of the older profiling program: it begins with the row
// length line VELMROWLENGTH and names its fields SampleID, SAMPLE_NAME, the
// device values, LAB_L/A/B and nm380 to nm730.
class CGATSTessaly5File : public CGATSFile
{
    Q_OBJECT
public:
    CGATSTessaly5File();

    bool save(const QString& path, TestChartInfo& chart) override;
    int referenceKind() const override { return 1; }
    bool parseSampleName(int sampleId, const QString& name, KcCT::PatchLocation& location) override;
    bool parseDataLine(const CGATSRow& row, const CGATSHeaderInfo& header, KcCT::Patch& patch) override;

protected:
    bool writeMeasurements(const QString& path, TestChartInfo& chart, int condition, bool lab);

private:
    bool write(const QString& path, TestChartInfo& chart, const CGATSOptionsInfo& options, int condition);
    bool writeCGATSHeader(QByteArray& out, TestChartInfo& chart, const KcCT::PatchList_t& patches,
                          int condition);
    bool writeCGATSFieldHeader(QByteArray& out, const KcCT::PatchList_t& patches,
                               const CGATSOptionsInfo& options);
    bool writeCGATSFieldData(QByteArray& out, TestChartInfo& chart, const KcCT::PatchList_t& patches,
                             const CGATSOptionsInfo& options, int condition);
    static QString instrumentName(int device);
};
