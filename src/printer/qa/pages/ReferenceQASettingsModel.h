#pragma once

#include "colour/MeasuredColorValue.h"
#include "colour/Patch.h"
#include "printer/charts/TestChartInfo.h"
#include "workflow/WorkflowTypes.h"

#include <QMap>
#include <QObject>
#include <QSet>

class Cxf3MeasurementFile;
class PrinterQAInfo;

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

    TestChartInfo* chartInfo() const { return m_shared; }
    TestChartInfo& wedgeChartInfo() { return m_wedge; }
    TestChartInfo& referenceChartInfo() { return m_reference; }
    int getControlWedgeType() const;
    // The chosen wedge's display name; empty for a type without one.
    QString controlWedgeName() const;

    void setControlWedgeType(int type, bool keepDevice);
    bool loadReferenceMeasurement(Cxf3MeasurementFile* file);
    bool applyReferenceFile(const QString& path);
    void setActiveIllumination(KcCT::eIlluminationMode mode);

    static int detectControlWedge(const KcCT::PatchList_t& list, int device);
    static bool matchReferenceToControlWedge(KcCT::PatchList_t& wedge, const KcCT::PatchList_t& reference,
                                             const QSet<int>& excluded);
    static QSet<int> getControlWedgeTableEntry(int type, int table);
    // The reference characterisation names the display QA references offer for a standard patch set.
    static QMap<int, QString> referenceCharacterizationNames(int standardPatchSetType);

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgQAReferenceFileSelected(const TestChartInfo& info);
    void sgReferenceChartNameChanged(const QString& name);
    void sgResetReferenceChart();
    void sgUpdateView();

public slots:
    void onPrinterQAInfoChanged();
    void onControlWedgeMeasurementDropped(int type, KcCT::PatchList_t& measurements);

private:
    void layOut(int type, KcCT::PatchList_t patches, bool keepDevice);
    void layOutColumnFirst(KcCT::PatchList_t& patches, int rows, int columns);
    void layOutRowFirst(KcCT::PatchList_t& patches, int rows, int columns);
    void layOutInterleaved(KcCT::PatchList_t& patches);
    void setWedgeDevice(int device, bool keepDevice);
    void resetReferenceChart();
    void takeWorkflowConditions();

    TestChartInfo* m_shared;
    PrinterQAInfo* m_record;
    TestChartInfo m_wedge;
    TestChartInfo m_reference;
};
