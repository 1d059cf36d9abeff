#pragma once

#include "cgats/CGATSHeaderInfo.h"
#include "cgats/CGATSRow.h"
#include "colour/Patch.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QStringList>

class CGATSText;
namespace KcCT {
class LabColorValue;
class SpectralColorValue;
} // namespace KcCT
class TestChartInfo;

// The base of every CGATS reader and writer: the header and its keywords, the
// data format, the loop over the data rows, the layout of loaded patches on
// pages, rows and columns, and the two load operations. Rows and columns of
// locations are 0-based, pages 1-based, as everywhere in the chart code.
class CGATSFile : public QObject
{
    Q_OBJECT
public:
    enum LoadStatus
    {
        kLoaded = 0,
        kDeclined = 1,
        kError = 2,
        kLayoutMismatch = 3,
        kCarriageReturnsOnly = 4
    };

    CGATSFile();
    ~CGATSFile() override;

    virtual int loadReference(const QString& path, KcCT::PatchList_t& patches);
    virtual int loadPatches(const QString& path, CGATSHeaderInfo& header, KcCT::PatchList_t& patches);
    virtual int load(const QString& path, TestChartInfo& chart, CGATSHeaderInfo* header);
    virtual bool save(const QString& path, TestChartInfo& chart) = 0;
    virtual bool saveMeasurementCondition(const QString& path, TestChartInfo& chart, int condition) = 0;
    virtual int referenceKind() const { return -1; }
    virtual QString referenceDescription() const { return QString(); }
    virtual bool readHeader(const CGATSText& text, CGATSHeaderInfo& header);
    virtual bool readData(const CGATSText& text, CGATSHeaderInfo& header, KcCT::PatchList_t& patches);
    virtual int expectedFieldCount(const CGATSHeaderInfo& header) const;
    virtual bool parseSampleName(int sampleId, const QString& name, KcCT::PatchLocation& location) = 0;
    virtual bool parseDataLine(const CGATSRow& row, const CGATSHeaderInfo& header, KcCT::Patch& patch) = 0;

    // Why the last load failed, in words that name the line or field.
    const QString& lastError() const { return m_lastError; }
    const QStringList& headerLines() const { return m_headerLines; }
    bool xyzInPercent() const { return m_xyzInPercent; }
    bool spectrumInPercent() const { return m_spectrumInPercent; }
    int maxRow() const { return m_maxRow; }
    int maxColumn() const { return m_maxColumn; }

    static int intKeywordValue(const QStringList& headerLines, const QString& keyword);
    static QString keywordValue(const QStringList& headerLines, const QString& keyword);
    static QString extraInkValue(const QStringList& headerLines, const QString& keyword);
    static int instrumentType(const QStringList& headerLines);
    static int serialNumber(const QStringList& headerLines);
    static int measurementCondition(const QStringList& headerLines);
    static int readCalibrationStandard(const QStringList& headerLines);
    static bool isSingleLineFile(const QString& firstLine);
    // The fixed short names that files carry for the calibration standards.
    static const QMap<int, QString>& calibrationStandardNames();
    static const QMap<int, QString>& conditionSuffixes();
    // path with the condition's suffix before its extension (".txt" when it has none).
    static QString conditionFilePath(const QString& path, int condition);
    static int channelCount(int chartColorSpace);
    // The largest row or column a location code may name; larger ones are no location.
    static constexpr int kMaxLocation = 100000;
    // Whole or not at all; on failure, reason (when given) holds the system's words.
    static bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr);
    // The location code of a 0-based column (taken modulo the chart's columns) and row: A1, 2B5.
    static QString locationCode(int column, int row, int columns);
    // The same code appended as bytes, for writers of large charts.
    static void appendLocationCode(QByteArray& out, int column, int row, int columns);
    // Appends a whole number and a tab.
    static void appendInteger(QByteArray& out, int value);
    // Appends value with a fixed number of decimals, right-aligned to width, and a tab;
    // a comma replaces the point unless periodSeparator.
    static void appendFixed(QByteArray& out, double value, int decimals, int width,
                            bool periodSeparator = true);
    // The same rounding without padding or trailing zeros: as few characters
    // as the value needs at that precision.
    static void appendCompact(QByteArray& out, double value, int decimals, bool periodSeparator = true);
    // The room one compact number and its tab may take.
    static constexpr int kCompactRoom = 448;
    // The same characters written at to, which has kCompactRoom bytes free; the end of them.
    static char* writeCompact(char* to, double value, int decimals, bool periodSeparator);
    // The values of a patch's first target colour, two decimals each, padded
    // or compact; false when it has none.
    static bool writeDeviceValues(QByteArray& out, const KcCT::Patch& patch, bool periodSeparator = true,
                                  bool compact = false);
    // The L*a*b* of a patch's measurement of a condition: from its spectrum under the
    // illuminant and observer, else as stored. False when it has neither; throws
    // Exception when the spectrum cannot be converted.
    static bool rowLab(const KcCT::Patch& patch, int condition, int illuminant, int observer,
                       KcCT::LabColorValue& lab, KcCT::SpectralColorValue*& spectrum);

protected:
    bool parseDataFormat(const QStringList& headerLines, CGATSHeaderInfo& header);
    bool writeCalibrationStandard(QByteArray& out, int standard) const;
    // Appends a number already formatted and a tab; a comma replaces the point unless periodSeparator.
    static void writeValue(QByteArray& out, const QByteArray& text, bool periodSeparator);
    // The rows of the own and older dialects: sample id and name, device values and
    // one measurement holding every colour value of the row.
    bool parseMeasurementRow(const CGATSRow& row, const CGATSHeaderInfo& header, KcCT::Patch& patch);
    // Reads the rows that start at line first, up to END_DATA or the end of the file.
    bool readRowsFrom(const CGATSText& text, const CGATSHeaderInfo& header, int first,
                      KcCT::PatchList_t& patches);
    // Opens a file read-only: kLoaded, kError (logged) or kCarriageReturnsOnly.
    int openText(const QString& path, CGATSText& text);
    // The reference load of the reference readers: header, rows, at least one patch.
    int readReference(const QString& path, KcCT::PatchList_t& patches);
    // The device-value field names of a patch's first target colour; false for 3 to 8 missing.
    static bool deviceFieldNames(const KcCT::Patch& first, QList<QByteArray>& names);
    // The NUMBER_OF_FIELDS line and the data-format block, each name followed by a tab.
    static void writeDataFormat(QByteArray& out, const QList<QByteArray>& names);
    // The text in double quotes, as UTF-8.
    static QByteArray quoted(const QString& text);
    // Whether the location names a page, row and column.
    static bool isLocated(const KcCT::PatchLocation& location);
    void fail(const QString& message);
    void logError(const QString& location, const QString& message) const;
    void logInfo(const QString& message) const;

    int m_pageCounter = 0;
    int m_maxRow = 0;
    int m_maxColumn = 0;
    bool m_locationsFromSampleNames = true;
    bool m_xyzInPercent = false;
    bool m_spectrumInPercent = false;
    QStringList m_headerLines;

private:
    bool parseRows(const CGATSText& text, const CGATSHeaderInfo& header, int first, int last,
                   KcCT::PatchList_t& patches);
    bool dataBlockEnd(const CGATSText& text, const CGATSHeaderInfo& header, int first, int& last);
    int askAndReadBody(const CGATSText& text, CGATSHeaderInfo& header, KcCT::PatchList_t& patches);
    bool convertCalibrationStandard(int source, int& target, KcCT::PatchList_t& patches);
    void resetLocations(KcCT::PatchList_t& patches) const;
    int layOut(TestChartInfo& chart, const CGATSHeaderInfo& header, KcCT::PatchList_t& patches);
    void startLayout(TestChartInfo& chart, const CGATSHeaderInfo& header, int count, int& pages);
    int paginateLocations(TestChartInfo& chart, const CGATSHeaderInfo& header, KcCT::PatchList_t& patches);
    int paginate(TestChartInfo& chart, const CGATSHeaderInfo& header, KcCT::PatchList_t& patches);
    void orderBySampleId(KcCT::PatchList_t& patches) const;
    int rotate(TestChartInfo& chart, const CGATSHeaderInfo& header, KcCT::PatchList_t& patches);

    QString m_lastError;
};
