#pragma once

#include "KcBlackGeneration.h"
#include "KcTestChart.h"
#include "colour/Patch.h"
#include "records/charts/ScandorTestChartInfo.h"

#include <QObject>
#include <QVector>

#include <QPixmap>
#include <QRectF>
#include <QString>
#include <functional>

class OBCInfo;
class TestChartInfo;

// The chart generator the printer pages share: it lays a chart definition out
// through the colour engine's generator, answers the pages' questions about
// the layout, renders page images and writes the chart's page files, and
// makes patch sets. The program makes one at start-up and hands it to the
// printer page-model factory.
class TestChartWrapper : public QObject
{
    Q_OBJECT
public:
    explicit TestChartWrapper(QObject* parent = nullptr);
    ~TestChartWrapper() override;

    // Lays the definition's current patches out; answers their number.
    int layoutChart(TestChartInfo& chart);
    bool setInstrumentLayout(bool legacy);
    // The instrument layout of the chart's measurement device, with the two
    // exceptions of legacy second-generation charts and single-scan table charts.
    static int engineInstrumentLayout(const TestChartInfo& chart);
    static QString abbreviate(const QString& text, int limit, int head, int tail);
    // Writes every page (0 TIFF, 1 PDF, 2 EPS); the number of files, 0 on failure.
    virtual int saveBitmapFiles(const QString& basePath, int imageFormat);
    virtual bool optionEnabled(int option) const;

    // Where one patch of the laid-out chart lies: page from 1, row and column from 0, rectangle in
    // millimetres from the paper's top-left corner, as the saved pages paint it.
    struct PatchPlace
    {
        int page = 0;
        int row = 0;
        int column = 0;
        QRectF rect;
    };
    // Every patch in colour order; empty when the chart is not laid out.
    QVector<PatchPlace> patchPlaces();
    // Writes the patch map beside the saved pages, whole or not at all: a header line
    // "page,row,column,x_mm,y_mm,w_mm,h_mm", then one line per patch.
    bool savePatchMap(const QString& path);
    // TIFF pages of later saves: 0 uncompressed, 1 LZW.
    bool setTiffCompression(int compression);

    int numberOfPages();
    int stripCount();
    int numberPatchRows();
    int maximumNumberPatchRows();
    int numberPatchColumns();
    double printablePaperHeight();
    double printablePaperWidth();
    double absolutePaperHeight();
    double absolutePaperWidth();
    double patchHeightAbsolute();
    double patchWidthAbsolute();
    double patchHeightPercent();
    double patchWidthPercent();
    double minimalPatchWidth();
    double maximumPatchWidth();
    double minimalPatchHeight();
    double maximumPatchHeight();
    int headerEdgePercent();
    double headerEdgeAbsolute();
    double minimumHeaderEdgeSize();
    double maximumHeaderEdgeSize();
    int paperOrientation();
    int dimensionsUnit();
    double printMarginTop();
    double printMarginBottom();
    double printMarginLeft();
    double printMarginRight();

    // Lays the chart out again, renders one page and writes the engine's
    // layout back into the definition; null on failure.
    QPixmap pageBitmap(TestChartInfo& chart, int page, int width, int height);
    QPixmap firstPagePixmap(int width, int height);
    // The window calls it back on the landing page: a page rendered at print size (the grey chart's)
    // is held until the next rendering otherwise.
    Q_INVOKABLE void releasePageBitmap();
    bool scandorTestChartInfo(ScandorTestChartInfo& out);

    // Patch sets made by the engine into the definition's "Core" patches.
    int generatePatchSet(int chartType, int darkLightRatio, int patchCount, TestChartInfo& chart);
    // The folder (ending in "/") of the saved printer linearizations of a chart
    // colour space; a CMYK chart naming one there is shaped by its measurements.
    using LinearizationFolder = std::function<QString(int colorSpace)>;
    void setLinearizationFolder(LinearizationFolder folder) { m_linearizationFolder = std::move(folder); }
    int getLinearizationPatchSet(int steps, TestChartInfo& chart);
    static bool isInkLimitValid(int colorSpace, int inkLimit);
    bool setGrayChartLayout(int grayChartType);
    // The optical-brightener grey chart: its patches laid out on a portrait
    // Letter page with 5 mm margins, replacing the generator.
    bool layoutGrayChart(OBCInfo& obc);
    bool setGrayChartPage(int grayChartType);
    QPixmap generateOBCChartImage(OBCInfo& obc, int width, int height);
    // The chart's 76 optical-brightener grey patches (four standards, 19
    // letters each) from its M0 and M2 measurements into the record. Safe on
    // a worker thread: a reason the user must read (a chart without a white
    // patch) comes back in `reason` instead of a box.
    bool generateOBCGrayValues(TestChartInfo& measuredChart, OBCInfo& obc, QString* reason = nullptr);
    static QString missingWhitePatchText();

protected:
    KcTestChartGeneratorRef generator = nullptr;
    KcTestChartBitmapRef pageBitmapHandle = nullptr;
    QPixmap cachedPixmap;
    KcUniStringRef pageInfoString = nullptr;

private:
    bool configureGenerator(TestChartInfo& chart);
    bool configureExtraInks(TestChartInfo& chart);
    QString pageInfoLine(const TestChartInfo& chart) const;
    bool hasGenerator(bool quiet) const;
    template <class T> T query(T (*call)(KcTestChartGeneratorRef, int*), const char* failure, bool quiet);
    void printMargins(double out[4], const char* failure);
    // A new page bitmap of the current generator; false, logged, on failure.
    bool renderPage(int page, int width, int height);
    QPixmap bitmapPixmap() const;
    void writeLayoutBack(TestChartInfo& chart);
    // Linearization arrays, when given, shape the chart once they hold more
    // than seven patches per channel.
    struct Linearization
    {
        QVector<KcColorRef> targets;
        QVector<KcColorRef> spectra;
    };
    KcColorRef* createChartWithExtraInks(int engineChartType, KcInkLimitRef limit, int darkLightRatio,
                                         int patchCount, int& count, TestChartInfo& chart,
                                         Linearization* linearization = nullptr);
    int storeCorePatches(KcColorRef* colours, int count, TestChartInfo& chart, const char* failure);
    bool usesLinearization(const TestChartInfo& chart) const;
    // The chart's saved linearization read into arrays; false when unusable.
    bool readLinearization(const TestChartInfo& chart, int engineColorSpace, KcCT::PatchList_t& patches,
                           Linearization& out);

    LinearizationFolder m_linearizationFolder;
};
