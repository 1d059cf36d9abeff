/*
 * Declares the shared writer and the parsing overrides around one set of options, which decides
 * the columns written. A subclass adjusts those options and calls writeMeasurements() for one
 * condition, while save() writes the chart without measurements.
 */
#pragma once

#include "cgats/CGATSFile.h"
#include "cgats/CGATSOptionsInfo.h"

// The program's own CGATS.17 dialect: one grammar, three field sets (the
// subclasses). Its reader reads every CGATS file that no other dialect claims.
class CGATSPalvixFile : public CGATSFile
{
    Q_OBJECT
public:
    CGATSPalvixFile();

    bool save(const QString& path, TestChartInfo& chart) override;
    int referenceKind() const override { return 0; }
    bool parseSampleName(int sampleId, const QString& name, KcCT::PatchLocation& location) override;
    bool parseDataLine(const CGATSRow& row, const CGATSHeaderInfo& header, KcCT::Patch& patch) override;
    virtual QString illuminationName(int illuminant) const;

    // Returns the live options, not a copy, so changes hold for later writes by this object.
    CGATSOptionsInfo& options() { return m_options; }
    void setOptions(const CGATSOptionsInfo& options) { m_options = options; }

protected:
    // Returns false for a chart without patches, before any path or text is made.
    bool writeMeasurements(const QString& path, TestChartInfo& chart, int condition);

private:
    bool write(const QString& path, const QString& descriptor, TestChartInfo& chart, int condition);
    void writeCGATSHeader(QByteArray& out, const QString& descriptor, TestChartInfo& chart, int condition);
    bool writeCGATSFieldHeader(QByteArray& out, const KcCT::PatchList_t& patches);
    bool writeFieldNames(QByteArray& out, const KcCT::PatchList_t& patches);
    bool writeCGATSFieldData(QByteArray& out, TestChartInfo& chart, const KcCT::PatchList_t& patches,
                             int condition);
    bool writeRow(QByteArray& out, TestChartInfo& chart, const KcCT::Patch& patch, int position,
                  const KcCT::Patch* paper, int condition);
    QString densityType() const;

    // Header, field names and rows each read these, so they must stay unchanged while write()
    // runs.
    CGATSOptionsInfo m_options;
};
