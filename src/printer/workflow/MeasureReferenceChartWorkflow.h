#pragma once

#include "printer/workflow/MeasurePrintChartWorkflow.h"

#include <functional>

class CGATSHeaderInfo;

// The current workflow while a printed chart is measured against a reference: the chart's layout, and
// where the file has them its reference measurements, are imported from a CGATS, reference
// measurement, chart-description XML or tab-delimited file, checked on the "Define Chart" page, and
// the printed chart is then measured against it.
class MeasureReferenceChartWorkflow : public MeasurePrintChartWorkflow
{
    Q_OBJECT

public:
    // What an import came to.
    enum ImportResult
    {
        Imported = 0,
        EndedQuietly = 1,
        Failed = 2,
        InconsistentPatchCount = 3
    };

    explicit MeasureReferenceChartWorkflow(eWorkflowType type);

    static MeasureReferenceChartWorkflow* current();

    bool saveWorkflow(const QString& filePath, QMap<QString, QString>& attributes) override;
    bool loadWorkflow(const QString& filePath, QMap<QString, QString>& attributes) override;
    bool hasImportButton(eWorkflowStep step) const override;
    QString defineChartPageName() const override;
    bool checkChart(WorkflowChart& chart) override;
    void enter() override;
    void connectPages() override;
    void disconnectPages() override;
    void drawChartLayout(QGraphicsScene& scene, QObject* view, QRectF& rect) override;
    bool loadChartFromMeasurementFile(const QString& filePath) override;
    void emitDeviceChoices() override;

    // The last successful import was of a chart-description XML file.
    bool isQuorletImport() const { return m_quorletImport; }
    bool loadReferenceMeasurementFile(const QString& filePath);
    bool loadQuorletFile(const QString& filePath);

    // Imports by the file's ending: CGATS (.txt), reference measurements (.rmxf) or chart XML (xml).
    int importFile(const QString& filePath);
    int importTabDelimited(const QString& filePath);
    // The filters the import offers on a step, joined with ";;".
    static QString importFilters(eWorkflowStep step);

    // The open-file dialog: parent, caption, folder, filters and the filter chosen (in and out).
    using FileChooser =
        std::function<QString(QWidget*, const QString&, const QString&, const QString&, QString*)>;
    static FileChooser setOpenFileChooser(FileChooser chooser);

public slots:
    int onImportButtonPressed(eWorkflowStep wstep);

private:
    int importCgats(const QString& filePath);
    int acceptCgatsChart(TestChartInfo& loaded, const CGATSHeaderInfo& header, const QString& prefix);
    int guarded(const std::function<int()>& import);
    // The step mark and the page's refresh after a committed import; 2 when the chart check refuses.
    int announceImport();
    bool loadCxfChart(const QString& filePath, bool withMeasurements);

    bool m_quorletImport = false;
};
