#pragma once

#include "colour/Patch.h"
#include "cxf/IMeasureChartWorkflow.h"
#include "devices/MeasurementDevice.h"
#include "records/charts/TestChartInfo.h"
#include "workflow/WorkFlow.h"

#include <QPointer>
#include <QRectF>

#include <memory>

class Cxf3MeasurementFile;
class NoTestChartMeasurementModel;
class QGraphicsScene;

// The current workflow while a printed chart the program did not lay out is measured: the user
// describes it as a plain grid of patches (rows and columns on the "Define Chart" page), measures it,
// and keeps the grid with the measurements in the workflow file. The workflow owns its chart and the
// measurement model over it, apart from the shared printer chart. Its measurement-only files reach
// its chart, its attributes and its grid through the measure-chart interface.
class MeasurePrintChartWorkflow : public WorkFlow, public IMeasureChartWorkflow
{
    Q_OBJECT

public:
    explicit MeasurePrintChartWorkflow(eWorkflowType type);
    ~MeasurePrintChartWorkflow() override;

    // The current workflow when it is this kind (or the reference kind), else null.
    static MeasurePrintChartWorkflow* current();
    // Registers both chart-measuring workflows with the factory.
    static void registerMaker();
    // The "Define Chart" page the workflows talk to; the page announces itself once it exists.
    static void setDefineChartPage(QObject* page);
    static QObject* defineChartPage();

    bool saveWorkflow(const QString& filePath, QMap<QString, QString>& attributes) override;
    bool saveCustomAttributes(QMap<QString, QString>& attributes) override;
    bool loadWorkflow(const QString& filePath, QMap<QString, QString>& attributes) override;
    bool loadCustomAttributes(QMap<QString, QString>& attributes) override;
    QObject* measurementModel() const override;
    // The legacy-chart choice of the Define Chart page goes to the workflow's own chart.
    void setUseLegacyTestChart(bool legacy) override;
    TestChartInfo& measuredChart() override { return m_chart; }
    bool writeCustomAttributes(QMap<QString, QString>& attributes) override;
    void rebuildPatchGrid() override { rebuildPatches(); }
    QString defineChartPageName() const override;
    void enter() override;
    void connectPages() override;
    void disconnectPages() override;

    // Draws the chart's layout into the page's scene; rect receives the size the grid needs.
    virtual void drawChartLayout(QGraphicsScene& scene, QObject* view, QRectF& rect);
    // Takes the chart layout (not the measurements) of a measurement file; a message on failure.
    virtual bool loadChartFromMeasurementFile(const QString& filePath);
    // The file of a dropped or opened measurement: the chart layout of this workflow's files.
    bool loadChartMeasurement(const QString& filePath) { return loadChartFromMeasurementFile(filePath); }
    virtual void emitDeviceChoices();

    void clearChart();
    void clearMeasurements();
    void setNumberOfRows(int rows);
    int numberOfRows() const;
    void setNumberOfColumns(int columns);
    int numberOfColumns() const;
    void setNumberOfPages(int pages);
    // The page count the patches come to, not the stored one.
    int numberOfPages();
    // The chart becomes rows x columns copies of the template patch on page 1, numbered column by column.
    void rebuildPatches();

    TestChartInfo& chart() { return m_chart; }
    NoTestChartMeasurementModel* model() const { return m_model.get(); }
    const KcCT::Patch& templatePatch() const { return m_template; }

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgSetDeviceChoices(MeasurementDeviceMap_t choices);
    void sgUpdateView();

protected:
    // The model is made when the workflow is entered, over the workflow's chart.
    void makeModel(bool reference);
    // Replaces the workflow's chart by a loaded one; the model keeps working on the workflow's chart.
    void adoptChart(const TestChartInfo& loaded);
    // As adoptChart, for a grid file, which names RGB for its placeholder targets: the chart and the
    // workflow keep the colour space the workflow had before the file was read.
    void adoptGrid(const TestChartInfo& loaded, TestChartColorSpace own);
    // The chart and the workflow take the colour space own again.
    void keepColorSpace(TestChartColorSpace own);
    static void logError(const QString& location, const QString& text);
    // The measurement file at path; null for a file that is missing or of no known version.
    static std::unique_ptr<Cxf3MeasurementFile> openCxf(const QString& path);

private:
    TestChartInfo m_chart;
    std::unique_ptr<NoTestChartMeasurementModel> m_model;
    KcCT::Patch m_template;
    static QPointer<QObject> s_defineChartPage;
};
