#pragma once

#include <QObject>
#include <QString>

class DataAnalysisModel;
class DetailDataMapper;
class QAbstractItemModel;
class QColor;
class QTextStream;
class StandardCriteria;
class Tolerance;

namespace KcCT {
class Patch;
}

// Writes the HTML report of the data analysis page into a stream: the data analysis report of the
// compare tool, or the verification report of printer or display QA, with its general results, the
// summary of the quality standard and one row per compared patch. Every text value put into the
// document is escaped; numbers take the locale's decimal point. A patch row that cannot be written
// throws Exception, leaving the rows before it in the stream.
class QADataReportWriter : public QObject
{
public:
    explicit QADataReportWriter(QTextStream* stream);
    ~QADataReportWriter() override;

    void setTitle(const QString& title) { m_title = title; }
    void setResultText(const QString& text) { m_resultText = text; }
    void setDeltaEMapper(DetailDataMapper* mapper) { m_deltaE = mapper; }
    // The model whose selected measurement conditions the patch rows read.
    void setAnalysisModel(const DataAnalysisModel* model) { m_analysis = model; }
    void setCriteria(StandardCriteria* criteria) { m_criteria = criteria; }
    // Device columns: 0 none, 1 RGB, 2 CMYK, 3 CMYK and RGB.
    void setColorMode(int mode) { m_colorMode = mode; }
    int colorMode() const { return m_colorMode; }
    void setPassed(bool passed) { m_passed = passed; }
    void setPrintReport(bool print) { m_print = print; }
    void setQAReport(bool qa) { m_qaReport = qa; }
    void setPdfOutput(int pdf) { m_pdf = pdf; }

    void write(QAbstractItemModel* model);
    virtual QString styleSheet() const;

    // The device columns of a detail table's device colour kind (1 CMYK and more, 2 RGB).
    static int colorModeForDeviceKind(int kind);

private:
    void writeHtml(bool open);
    void writeBody(bool open);
    void writeTitleTable(bool open);
    void writeGeneralResults();
    void writeGeneralRow(const QString& label, const QString& value);
    void writeSummaryTable(bool open);
    void writeSummaryRows();
    // The n-th row of the summary, counted from 0 over the tolerances written.
    void writeSummaryRow(const Tolerance& tolerance, int n);
    void writeDataTable(bool open);
    QStringList dataColumns() const;
    void addDataTableRecords();
    void writeDataRow(int row, int conditionA, int conditionB);
    QString deviceCells(const KcCT::Patch& patch) const;
    QString swatchCell(const QColor& colour) const;
    bool hasDeviceTargets();
    QString deltaELabel() const;

    QTextStream* m_stream;
    QString m_title;
    QString m_resultText;
    DetailDataMapper* m_deltaE = nullptr;
    const DataAnalysisModel* m_analysis = nullptr;
    QAbstractItemModel* m_model = nullptr;
    StandardCriteria* m_criteria = nullptr;
    int m_colorMode = 1;
    bool m_passed = false;
    bool m_print = true;
    bool m_qaReport = false;
    bool m_noDeviceValues = false;
    int m_pdf = 0;
};
