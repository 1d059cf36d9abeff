#pragma once

#include "colour/MeasuredColorValue.h"
#include "colour/Patch.h"
#include "records/charts/ScandorTestChartInfo.h"
#include "records/charts/TestChartInfo.h"
#include "workflow/WorkflowTypes.h"

#include <QMap>
#include <QObject>
#include <QSet>

class Cxf3MeasurementFile;
class MeasurementModel;
class PrinterQAInfo;
class TestChartWrapper;

// The model of the print QA wedge and reference steps: it lays the chosen control wedge out for its
// instrument on its own chart and on the shared chart definition, keeps the QA record in step when a
// wedge measurement arrives, and adopts a reference measurement once every wedge colour is found in
// it, copying its measurements onto the wedge patches. Recognition and matching are the wedge
// catalogue's.
class ReferenceQASettingsModel : public QObject
{
    Q_OBJECT

public:
    ReferenceQASettingsModel(TestChartInfo* sharedChart, PrinterQAInfo* record, QObject* parent = nullptr);
    ~ReferenceQASettingsModel() override;

    // The measuring model that reads the wedges with the strip reader is handed their layout; the
    // chart wrapper lays the two-page wedges out. Either may be absent (the layout is then not
    // handed on, the pages not laid out by the engine).
    void setMeasurementModel(MeasurementModel* model) { m_measurement = model; }
    void setChartWrapper(TestChartWrapper* wrapper) { m_wrapper = wrapper; }
    // The strip-reader layout the large wedges (3 and 4) are read with; its rows follow the type.
    const ScandorTestChartInfo& largeWedgeLayout() const { return m_largeLayout; }
    // The layout of the 300-patch strip, from its compiled-in CGATS file.
    const ScandorTestChartInfo& stripWedgeLayout() const { return m_stripLayout; }
    // The CMYK rows of a wedge's CGATS file in patch order, and its strip-reader layout when the
    // file names one (layout is left alone otherwise); empty when the file cannot be read or a patch
    // has no four-value target.
    static QVector<QVector<double>> readWedgeTable(const QString& path, ScandorTestChartInfo& layout);

    TestChartInfo* chartInfo() const { return m_shared; }
    TestChartInfo& wedgeChartInfo() { return m_wedge; }
    TestChartInfo& referenceChartInfo() { return m_reference; }
    PrinterQAInfo* printerQAInfo() const { return m_record; }
    int getControlWedgeType() const;
    // The reference's printer and paper as its chart names them; a type id of no list gives "".
    QString referencePrinterName() const { return m_reference.printerName(); }
    QString referencePrinterType() const;
    QString referencePaperName() const { return m_reference.paperName(); }
    QString referencePaperType() const;
    // The chosen wedge's display name; empty for a type without one.
    QString controlWedgeName() const;

    void setControlWedgeType(int type, bool keepDevice);
    bool loadReferenceMeasurement(Cxf3MeasurementFile* file);
    bool applyReferenceFile(const QString& path);
    void setActiveIllumination(KcCT::eIlluminationMode mode);
    // A new print of the wedge lies on the sheet: the readings of the one before are no longer its
    // readings, so they are dropped from the measuring chart and the QA record, and the measuring step
    // is to be done again. The chosen reference stays.
    void forgetWedgeReadings();
    // The question asked before leaving print QA while the wedge printed last is not yet read whole:
    // its print is then of no use. Empty when nothing would be lost.
    Q_INVOKABLE QString leaveQuestion() const;

    static int detectControlWedge(const KcCT::PatchList_t& list, int device);
    static bool matchReferenceToControlWedge(KcCT::PatchList_t& wedge, const KcCT::PatchList_t& reference,
                                             const QSet<int>& excluded);
    static QSet<int> getControlWedgeTableEntry(int type, int table);

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgQAReferenceFileSelected(const TestChartInfo& info);
    void sgReferenceChartNameChanged(const QString& name);
    void sgResetReferenceChart();
    void sgUpdateView();
    // Print QA's data analysis compares its second data set in the condition chosen for the reference.
    void sgAnalysisConditionSelected(int dataSet, KcCT::eIlluminationMode mode);
    void sgWedgeReadingsForgotten();

public slots:
    void onPrinterQAInfoChanged();
    // The workflow is left: no print of it waits to be read any more.
    void forgetWedgePrint();
    void onControlWedgeMeasurementDropped(int type, KcCT::PatchList_t& measurements);

private:
    void layOut(int type, KcCT::PatchList_t patches, bool keepDevice);
    void layOutColumnFirst(KcCT::PatchList_t& patches, int rows, int columns);
    void layOutRowFirst(KcCT::PatchList_t& patches, int rows, int columns);
    void layOutInterleaved(KcCT::PatchList_t& patches);
    void setWedgeDevice(int device, bool keepDevice);
    void resetReferenceChart();
    void takeWorkflowConditions();
    void handLayoutToMeasuring(const ScandorTestChartInfo& layout);
    void layOutTwoPages(int type, KcCT::PatchList_t& patches, int rows, int columns);

    TestChartInfo* m_shared;
    PrinterQAInfo* m_record;
    TestChartInfo m_wedge;
    TestChartInfo m_reference;
    MeasurementModel* m_measurement = nullptr;
    TestChartWrapper* m_wrapper = nullptr;
    ScandorTestChartInfo m_largeLayout;
    ScandorTestChartInfo m_stripLayout;
    bool m_wedgePrinted = false;
};
