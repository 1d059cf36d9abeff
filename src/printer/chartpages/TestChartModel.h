#pragma once

#include "colour/Patch.h"
#include "workflow/WorkflowTypes.h"

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class CxfWrapper;
class TestChartInfo;
class TestChartWrapper;

// The model half of the printer chart pages: page state, the user's changes
// to the shared chart definition, chart files and chart images. It owns no
// chart data; the definition, the layout wrapper and the CxF layer are the
// factory's.
class TestChartModel : public QObject
{
    Q_OBJECT

public:
    // Load results: the file or the profile gave no chart text, the chart is
    // for an instrument the brightener workflow refuses, the text is no chart,
    // a QA chart forms no control wedge.
    enum LoadResult
    {
        Loaded = 0,
        NotOpened = 1,
        WrongInstrument = 2,
        NotAChart = 3,
        NoControlWedge = 4
    };

    TestChartModel(TestChartWrapper* wrapper, CxfWrapper* cxf, TestChartInfo* chart);

    virtual void printerSelectedHook(const QString& printer);
    virtual bool sendReferencePage();
    virtual void setPrintReferencePage(bool on);

    void setUpdatesSuspended(bool on) { m_updatesSuspended = on; }
    bool updatesSuspended() const { return m_updatesSuspended; }
    TestChartInfo* info() const { return m_chart; }
    bool chartSaved() const { return m_chartSaved; }
    // The chart went to the printer in this workflow: its measuring page holds Next back and asks before
    // the workflow is left until the print is read whole, since the print serves this run alone.
    void markChartPrinted() { m_chartPrinted = true; }
    bool chartPrinted() const { return m_chartPrinted; }
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);
    int pageCount() const;
    bool canGoBack() const { return m_currentPage > 1; }
    bool canGoForward() const;
    QPixmap pagePixmap(int page, int width, int height);
    int patchCount() const;

    QString title() const;
    QString printerName() const;
    void setPrinterName(const QString& name);
    // The saved session the chart belongs to, and whether the data save workflow is on.
    QString sessionName() const;
    void setSessionName(const QString& name);
    bool hasActiveSession() const;
    void setHasActiveSession(bool on);
    QString paperDescription() const;
    void setPaperDescription(const QString& text);
    int paperFormat() const;
    void setPaperFormat(int id);
    void onPaperFormatChanged(int id);
    int paperOrientation() const;
    void setPaperOrientation(int orientation);
    int measurementDevice() const;
    void setMeasurementDevice(int device);
    // Applies the chart's own instrument again, which lays the chart out anew.
    void refreshMeasurementDevice();
    int measurementMode() const;
    void setMeasurementMode(int mode);
    int dimensionUnit() const;
    void setDimensionUnit(int unit);
    bool barCodeEnabled() const;
    void setBarCodeEnabled(bool on);
    bool tightMarginsEnabled() const;
    void setTightMarginsEnabled(bool on);

    int loadTestChart(const QString& path);
    int loadTestChartCxf(const QString& text, const QString& title);
    // The chart a profile carries, named after the profile's file name.
    int loadChartFromProfile(const QString& profilePath);
    int tavikChart() const { return m_tavikChart; }
    // Stores the chart size choice; in the simple and client-printer editions
    // the chart's title line follows it (sgUpdateMetaInfo).
    void setTavikChart(int chart);
    // The title line of the chart for the current workflow: printer, chart
    // size and the time it was made; empty for workflows without one.
    QString chartTitle() const;
    // A4 and millimetres where the system measures in metres, else Letter and inches.
    static int defaultPaperFormat();
    static int defaultDimensionUnit();
    bool saveTestChart(const QString& path, const QString& selectedFilter);
    int saveChartImages(const QString& basePath, int imageFormat);
    bool relayoutChart();

    // Paper, margins, patch and header sizes in the display unit (millimetres
    // for DimensionUnit 2, else inches); the definition keeps millimetres.
    double paperWidth() const;
    double paperHeight() const;
    double minPaperSize() const { return toDisplay(127.0); }
    double maxPaperSize() const { return toDisplay(1270.0); }
    void setCustomPaperSize(double width, double height, bool notify);
    double absolutePaperWidth() const;
    double absolutePaperHeight() const;
    // The page fitted into a box; the page's proportions are taken in
    // millimetres, so an inch page keeps its aspect ratio.
    QSize fitPageSize(int boxWidth, int boxHeight) const;
    void setMargins(double top, double bottom, double left, double right);
    double topMargin() const;
    double bottomMargin() const;
    double leftMargin() const;
    double rightMargin() const;
    double maxMargin() const { return toDisplay(100.0); }
    double minPatchWidth() const;
    double maxPatchWidth() const;
    double minPatchHeight() const;
    double maxPatchHeight() const;
    double patchWidthAllowance() const;
    double patchHeightAllowance() const;
    // Millimetres.
    double defaultPatchWidth() const;
    double defaultPatchHeight() const;
    double patchWidth() const;
    double patchHeight() const;
    double layoutPatchWidth() const;
    double layoutPatchHeight() const;
    void setPatchWidth(double width);
    void setPatchHeight(double height);
    void storePatchWidthPercent(double width);
    void storePatchHeightPercent(double height);
    void storeHeaderLengthPercent(double length);
    bool isPatchWidthBelowMinimum(double value, double* minimum) const;
    bool isPatchHeightBelowMinimum(double value, double* minimum) const;
    double minHeaderLength() const;
    double maxHeaderLength() const;
    double headerLength() const;
    void setHeaderLength(double length);
    bool useDefaultPatchLayout() const;
    void setUseDefaultPatchLayout(bool on, bool refresh);
    bool useLegacyCharts() const;
    void setUseLegacyCharts(bool on, bool refresh);
    static double roundToDecimals(double value, double decimals);

    // The control wedge a QA chart's patches form for an instrument, -1 for
    // none; the catalogue of known wedges unless another is set, and without
    // a detector QA charts load as they are.
    using WedgeDetector = std::function<int(const KcCT::PatchList_t& patches, int device)>;
    void setControlWedgeDetector(WedgeDetector detector) { m_detectWedge = std::move(detector); }

signals:
    void sgUpdateView();
    void sgModelChanged();
    void sgUpdateColorPatchesView();
    void sgTestChartInfoUpdated();
    void sgUpdateColorGroupsView(bool showSpotColors, bool showImageColors);
    void sgControlWedgeLayoutDropped(int wedge, KcCT::PatchList_t& patches);
    void sgAnimateUpdate(eWorkflowStep step);
    void sgUpdateMetaInfo(const QString& title);

public slots:
    // Readies the shared chart for the printer workflow the user switched to.
    void prepareForWorkflow();
    void onTestChartInfoUpdated();
    void onUpdateViewAndControls();
    void onCheckForSaved();
    // The workflow is left: no print of it waits to be read any more.
    void forgetChartPrint() { m_chartPrinted = false; }

private:
    double toDisplay(double mm) const;
    double generatorLength(double (TestChartWrapper::*query)()) const;
    double minimumFor(bool width) const;
    bool isBelowMinimum(double value, bool width, double* minimum) const;
    double storedPercent(double value, double min, double max, double current) const;
    void updatePatchesView();
    bool writeCxf(const QString& path);
    void holdInstrument();
    void giveBackHeldInstrument();

    TestChartInfo* m_chart;
    TestChartWrapper* m_wrapper;
    CxfWrapper* m_cxf;
    bool m_updatesSuspended = false;
    int m_currentPage = 1;
    bool m_chartSaved = false;
    bool m_chartPrinted = false;
    int m_tavikChart = 0;
    // The instrument and legacy-chart choice the chart had before a workflow that sets its own
    // instrument was entered; the next other workflow gets them back. A device of -1 while none is held.
    int m_heldDevice = -1;
    bool m_heldLegacyChart = false;
    WedgeDetector m_detectWedge;
};
