#pragma once

#include "colour/MeasuredColorValue.h"
#include "colour/Patch.h"
#include "devices/CalibrationStandardNames.h"
#include "records/charts/OBCGrayChartType.h"
#include "records/charts/ScandorTestChartInfo.h"
#include "workflow/WorkflowTypes.h"

#include <QColor>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class CGATSOptionsInfo;
class Cxf3MeasurementFile;
class TestChartInfo;
class TestChartWrapper;
struct DeviceStatus;
namespace KcCT {
class LabColorValue;
}

// The wedge type of the print-QA control wedges (ControlWedgeCatalogue).
using ControlWedgeType = int;
using PatchList_t = KcCT::PatchList_t;

// The instrument mode a measurement set was taken in: M2 (UV excluded) or M0.
enum eDeviceControlMode
{
    kDeviceControlModeM0 = 2,
    kDeviceControlModeM2 = 3
};
Q_DECLARE_METATYPE(eDeviceControlMode)
Q_DECLARE_METATYPE(eDeviceCalibrationStandard)

// 3 for a patch holding an M2 measurement, else 2.
eDeviceControlMode deviceControlModeOf(const KcCT::Patch& patch);

// The scanning modes (1 single scan, 2 dual scan, 3 single spot, 4 dual spot)
// with their translated names.
QMap<int, QString> scanningModeNames();

// What storing one reading on its patch came to.
enum class ReadingResult
{
    Stored,
    // No patch of the chart sits at the reading's page, row and column.
    NoPatchAtLocation,
    // The reading carries no spectrum, so the patch was left as it was.
    NoSpectralData
};

// The model behind the printer measuring page. It owns no patches: the
// readings of every instrument view are stored on the shared chart
// definition, and the model finishes the measurement, checks the order of a
// scanned row or column, assigns the patches their places for the chart's
// instrument, and loads and saves measurement files. Every change of the
// chart is announced by the signals the main window wires to the other
// printer pages and the step bar. GUI thread only.
class MeasurementModel : public QObject
{
    Q_OBJECT
public:
    MeasurementModel(TestChartWrapper* generator, TestChartInfo* chart, QObject* parent = nullptr);
    ~MeasurementModel() override;

    // Lets the printer model factory make this model (for both instrument families).
    static void registerMaker();

    // Print QA compares the readings with its QA reference on pages whose models sit above this one;
    // where those pages are made they say how the chosen conditions reach them: the QA reference
    // chart's condition (read and set) and the data-analysis model's condition of data set 1 (the
    // reference) or 2 (the readings). Empty links reach nothing.
    struct QAConditionLinks
    {
        std::function<int()> referenceCondition;
        std::function<void(int condition)> setReferenceCondition;
        std::function<void(int dataSet, int condition)> setAnalysisCondition;
    };
    static void setQAReferenceLinks(std::function<int()> read, std::function<void(int)> write);
    static void setAnalysisConditionLink(std::function<void(int dataSet, int condition)> write);

    TestChartInfo* chart() const { return m_chart; }
    TestChartWrapper* chartGenerator() const { return m_generator; }

    // --- Virtual operations.
    // Converts the stored readings to the target standard, settles the
    // condition, renumbers the patches and adds Lab from spectra. False, with
    // nothing else changed or emitted, when the conversion fails.
    virtual bool finalizeMeasurement();
    virtual bool updateView(bool force);
    virtual void layoutChart();
    virtual bool deSerializeAndUpdate(Cxf3MeasurementFile* file, QString& message);
    virtual void notifyWorkflowLoaded();
    virtual bool hasUnmeasuredPatches();
    virtual bool chartLayoutAttributes(QMap<QString, QString>& attributes);
    virtual bool saveAsCxf(const QString& path);
    virtual bool saveAsCgats(const QString& path, CGATSOptionsInfo& options);
    virtual bool useBarcode() const { return m_useBarcode; }
    virtual void setUseBarcode(bool use) { m_useBarcode = use; }
    virtual bool computeScandorTestChartInfo(ScandorTestChartInfo& out);
    virtual bool scandorTestChartInfo(ScandorTestChartInfo& out);
    virtual void setScandorTestChartInfo(const ScandorTestChartInfo& info) { m_chartLayout = info; }
    virtual bool hasDeviceTargets();
    virtual KcCT::PatchList_t& patches();
    virtual KcCT::PatchList_t& patchesInMeasuringOrder();
    virtual int checkMeasuredOrder(KcCT::eIlluminationMode condition);
    virtual int verifyPatchOrder(const QList<QColor>& targets, const QList<QColor>& measured);
    virtual bool sendPrinterCalibration() { return false; }
    virtual QString printerIpAddress() const { return QString(); }

    // --- Measurement side.
    void setSelectedMeasurementCondition(KcCT::eIlluminationMode condition);
    bool isOpticalBrightenerPresent();
    // Before new readings are stored: brings the stored measurements back to
    // KcGA (spectra converted; a measurement that cannot be converted keeps
    // its values and the standard it is in is remembered for it), so earlier
    // columns and rows survive a re-measurement.
    void resetToKcGA();
    // The standard a measurement of the patch is in when resetToKcGA could
    // not bring it back to KcGA; -1 when it is in the chart's standard.
    int measurementStandardOf(int patchIndex, int condition) const;
    // Both are called by name when a workflow kind is entered.
    Q_INVOKABLE void resetMeasurementCalibration(bool reset);
    Q_INVOKABLE void markWorkflowEntered() { m_workflowEntered = true; }
    bool workflowEntered() const { return m_workflowEntered; }
    void setWorkflowEntered(bool entered) { m_workflowEntered = entered; }
    bool hasAllMeasurements();
    bool isGuidedWorkflow() const;
    virtual bool askToSwitchColorSetup(const QString& documentName);

    // --- Storing readings (the views' placement).
    // The index in patchesInMeasuringOrder of the first patch at the place; -1 for none.
    int patchIndexAt(int page, int row, int column);
    // Replaces the measurements of the patch at the place by the reading's.
    ReadingResult storeReading(int page, int row, int column, const KcCT::MeasuredColor& reading);
    // Clears the measurements of one re-measured strip only.
    void clearColumnMeasurements(int page, int column);
    void clearRowMeasurements(int page, int row);

    // --- Patch locations, scanning modes, strip-reader layout.
    void applyDefaultScanningMode();
    void assignPatchLocations();
    void copyGeneratorLayout();
    void readChartLayoutAttributes(const QMap<QString, QString>& attributes);
    QFileInfo findTestChartForBarcode(const QString& barcode);
    bool isCurrentTestChart(const QString& name) const;
    bool loadTestChartFile(const QFileInfo& file);
    bool loadTestChartFromCxf(const QString& text, const QString& fileName);

    // --- Files.
    bool applyLoadedMeasurements(Cxf3MeasurementFile* file);
    bool loadMeasurementsFromProfile(const QString& path);
    // 0 loaded, 1 cancelled, 2 or 3 read errors, 5 not a CGATS file; a
    // cancelled or failed load leaves the chart as it was.
    int loadCgatsFile(const QString& path);
    bool averageMeasurementFiles(const QStringList& paths, QString& message);

    // --- Printer and paper the chart was printed with; the name lists are the user's preferences.
    QStringList printerNames() const;
    QStringList paperNames() const;
    QString printerName() const;
    QString paperName() const;
    // A null name is ignored.
    void setPrinterName(const QString& name);
    void setPaperName(const QString& name);
    // Stores the name on the chart and appends it to the list, also when the list holds it.
    void addPrinterName(const QString& name);
    void addPaperName(const QString& name);
    // Removes the first entry with the name; the chart then names the list's first entry, or none.
    void removePrinterName(const QString& name);
    void removePaperName(const QString& name);
    // -1 (printer) or 0 (paper) for a text that names no type.
    void setPrinterTypeByName(const QString& name);
    void setPaperTypeByName(const QString& name);
    QString printerTypeName() const;
    QString paperTypeName() const;

    // --- Forwarding accessors of the chart definition.
    int measurementDevice() const;
    int patchCount();
    QString testChartTitle() const;
    int scanningMode() const;
    void setScanningMode(int mode);
    int numberPatchRows() const;
    int numberPatchColumns() const;
    int pageCount();
    int rowsOnPage(int page);
    bool lowResolutionChart() const;
    void setLowResolutionChart(bool low);
    int measurementsPerPatch() const;
    void setMeasurementsPerPatch(int count);
    void setMeasurementDeviceSerialNumber(int serialNumber);
    bool useLegacyTestChart() const;
    KcCT::eIlluminationMode selectedMeasurementCondition() const;
    bool hasMeasurements();
    void clearMeasurements();
    void assignTestChartInfo(const TestChartInfo& other);
    void emitGrayChartTypeUpdated(OBCGrayChartType type);
    bool measuredOnly() const { return m_noTargetColors; }
    void setMeasuredOnly(bool noTargets) { m_noTargetColors = noTargets; }

signals:
    void sgUpdateColorGroupsView(bool showSpotColors, bool showImageColors);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgDeviceStatusUpdated(DeviceStatus& status);
    void sgAdvanceMeasurementFrame(int row);
    void sgTestChartInfoUpdated();
    void sgFakeMeasurement(PatchList_t patches);
    void sgSetDeviceLabel(int currentDevice, QString deviceName);
    void sgCalibrationFinished(int result);
    void sgDisplayMessage(int responseCode, QString messageStr);
    void sgUpdatePrinterComboBox();
    void sgUpdatePaperComboBox();
    void sgUpdateDeviceControl(int device, eDeviceControlMode mode, QString title);
    void sgInitializePatches(bool initialize);
    void sgControlWedgeMeasurementDropped(ControlWedgeType type, PatchList_t& patches);
    void sgAnimateUpdate(eWorkflowStep step);
    void sgUpdateView();
    void sgSetCalibration();
    void sgWorkflowLoaded();
    void sgTestChartUpdated();
    void sgMeasurementFileLoaded();
    // The standard of the stored measurements; -1 for not set.
    void sgSetMeasurementCalibration(eDeviceCalibrationStandard cal);
    void sgColorSpaceChanged(TestChartColorSpace colorSpace);

public slots:
    void onTestChartInfoUpdated();
    void onUpdateViewAndControls();

protected:
    static constexpr int kPrinterQA = 13;
    static constexpr int kMeasureReferenceChart = 19;
    static int workflowType();
    static QAConditionLinks& qaLinks();
    // When the user chose the conditions, the QA reference chart takes the workflow's data set 1.
    static void takeReferenceConditionChosen();
    static void handAnalysisCondition(int dataSet, int condition);
    // Stores the standard of the readings and, outside the workflows that
    // keep the target standard, the target standard too; announces it.
    void setMeasurementCalibration(int standard);
    void animateLoadSteps();
    // Gives the workflow the conditions of data set 0 (those of the first
    // patch) and lets it choose the chart's condition.
    void settleConditionsOfDataSet0(bool forget);
    const ScandorTestChartInfo& storedChartLayout() const { return m_chartLayout; }
    // One CGATS file per measurement condition of the first patch; false, logged, at the first failure.
    bool writeCgatsPerCondition(const QString& path, CGATSOptionsInfo& options);
    // Announces the print-QA wedge the current patches match; false for none.
    bool detectControlWedge();

private:
    static void addLabFromSpectra(KcCT::PatchList_t& list);
    static bool storedOrComputedLab(const KcCT::MeasuredColorValue& measurement, KcCT::LabColorValue& out);
    static bool convertBackToKcGA(KcCT::MeasuredColorValue& measurement, int chartStandard);
    static qint64 tagKey(int patchIndex, int condition);
    static qint64 locationKey(int page, int row, int column);
    int paperWhiteIndex();
    void forgetTagsOfStandard(int standard);
    void forgetTagsOfPatch(int patchIndex);
    void forgetAllTags() { m_unconvertedStandards.clear(); }
    void clearStrip(int page, int strip, bool column);
    void convertLabTargetsToDevice(KcCT::PatchList_t& list);
    void rebuildLocationIndex();
    void assignLocationsOfDevice(KcCT::PatchList_t& list);
    int commitCgatsChart(TestChartInfo& loaded, const QString& path, int fileColorSpace);
    bool averageInto(const QStringList& paths, KcCT::PatchList_t& running, QMap<QString, QString>& attributes,
                     int& standard, QString& message);

    TestChartWrapper* m_generator;
    TestChartInfo* m_chart;
    ScandorTestChartInfo m_chartLayout;
    bool m_useBarcode = false;
    bool m_noTargetColors = false;
    bool m_workflowEntered = false;
    // Place key to patch index, rebuilt when a look-up finds it stale.
    QHash<qint64, int> m_locationIndex;
    // (patch index, condition) to the standard of a measurement resetToKcGA could not convert.
    QHash<qint64, int> m_unconvertedStandards;
};
