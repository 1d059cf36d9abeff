#pragma once

#include "colour/Patch.h"

#include <QString>

class IDEAllianceOptionsInfo;
class Logger;
class PrinterQAInfo;
class QDomDocument;
class QDomElement;
class TestChartInfo;

// Writes the print-quality report XML of one control-wedge check: the job
// facts, the reference of every wedge patch and its measured sample with the
// colour difference between them.
class XMLIDEAllianceFile
{
public:
    XMLIDEAllianceFile(const PrinterQAInfo& qa, Logger* logger);
    virtual ~XMLIDEAllianceFile();

    // True when the report was written whole; a failure leaves an existing file untouched.
    bool saveFile(const QString& path, const TestChartInfo& chart, const IDEAllianceOptionsInfo& options);
    // The fallback "name,type" of a patch's C, M, Y, K values.
    static QString patchNameAndType(double c, double m, double y, double k);

private:
    QByteArray report(const TestChartInfo& chart, const IDEAllianceOptionsInfo& options) const;
    void addContext(QDomDocument& document, QDomElement& root, const TestChartInfo& chart,
                    const IDEAllianceOptionsInfo& options) const;

    const PrinterQAInfo& m_qa;
    Logger* m_logger;
};
