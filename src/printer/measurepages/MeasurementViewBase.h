#pragma once

#include "colour/MeasuredColorValue.h"
#include "ui_MeasurementForm.h"
#include "workflow/WorkflowTypes.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CGATSOptionsInfo;
class MeasurementModel;
class PatchGridScene;
class TestChartInfo;
class WorkFlow;
namespace CorvaneDevice {
class DeviceStatusControlBase;
}

// The printer measuring page without its instrument: the chart page by page in a patch grid, the
// measuring options and conditions, the page buttons and the stacked connection, calibration and
// instructions pages. Each instrument's view derives from it, hands in its status panel, scene and
// panels, drives its instrument and stores the readings through the model.
class MeasurementViewBase : public QWidget
{
    Q_OBJECT
    // What the page asks the person at the instrument to read next, as the page reads on screen:
    // "<instrument family>|<page>|<strip>" (both from 0), followed by "|<n>" once the page has turned
    // n readings away and asks for its strip again; the family alone once nothing is awaited or while
    // the reading is held, empty for a view whose instrument reads no strips.
    Q_PROPERTY(QString awaitedStrip READ awaitedStrip)

public:
    MeasurementViewBase(MeasurementModel* model, CorvaneDevice::DeviceStatusControlBase* statusWidget,
                        PatchGridScene* scene, QWidget* instructionsWidget, QWidget* calibrationWidget);
    ~MeasurementViewBase() override;

    // Replaces the model pointer; the connections stay as they are.
    void setModel(MeasurementModel* model);
    MeasurementModel* model() const;
    void connectModel();
    void disconnectModel();
    bool isModelConnected() const { return m_modelConnected; }
    void setChartIndex(bool twoChartWorkflow, int chart);
    // A chart of the two-chart workflows not printed yet: the page says so and where it is printed.
    void setChartPrinted(bool printed);
    int chartIndex() const { return m_chartIndex; }
    int currentPage() const { return m_currentPage; }
    PatchGridScene* scene() const { return m_scene; }
    Ui::MeasurementForm& form() { return ui; }

    // 3 spot, 1 single scan, 2 dual scan, 0 none checked.
    int selectedMeasurementMode() const;
    bool canGoBack() const;
    bool canGoForward() const;
    int pageCount() const;

    virtual void registerDeviceListener();
    virtual void unregisterDeviceListener();
    // The page is left: an instrument that reads by itself is told to stop, since no page would hear
    // the rest of its reading.
    virtual void stopReading();
    virtual QString decodeError(int responseCode);
    // The order check over the finished run; false, after telling the user, when readings are questionable.
    virtual bool verifyMeasurements(KcCT::eIlluminationMode condition);
    virtual bool supportsDualScan();
    QString awaitedStrip() const;
    // A held reading asks for no strip until it is let go; the person at the instrument sees the
    // change as the property "readingHeld".
    void holdReading(bool hold);

    // The file dialogs of the import and the save: parent, caption, folder or path, filters, and
    // the filter chosen (in and out). Tests put their own in place.
    using FileChooser =
        std::function<QString(QWidget*, const QString&, const QString&, const QString&, QString*)>;
    static FileChooser setOpenFileChooser(FileChooser chooser);
    static FileChooser setSaveFileChooser(FileChooser chooser);
    // The control wedge type of the print-QA reference settings (-1 for none); set where the pages
    // meet the print-QA records, which sit above this page.
    using WedgeTypeSource = std::function<int()>;
    static void setQAWedgeTypeSource(WedgeTypeSource source);
    // That type while the workflow is print QA, else -1.
    static int qaWedgeType();

signals:
    void sgUpdateDeviceView();
    void sgRefreshAssetView(eWorkflowType type, eWorkflowStep step);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRebuildAssetView(eWorkflowType type);
    void sgEnableIterativeWorkflow(bool enable);
    void sgMeasurementInProgress(bool inProgress);
    void sgEnableWorkflowButton(int btn, bool enable);

public slots:
    virtual void onUpdateIllumination(KcCT::eIlluminationMode selected);
    virtual void onUpdateView();
    virtual void onDrawPatchesAndUpdateUI();
    // The printer and paper the chart was printed with (lists kept in the preferences).
    void onUpdatePrinterComboBox();
    void onUpdatePaperComboBox();
    // Measurement files chosen, dropped or saved on the page.
    void onImportButtonPressed(eWorkflowStep step);
    virtual void onMeasurementDropped(QString fileName);
    void onMeasurementsDropped(QStringList fileNames);
    void onProfileDropped(QString profileName);
    void onSaveButtonPressed(eWorkflowStep step);
    void importCgatsFile(QString path);

protected slots:
    virtual void on__pageForwardButton_clicked();
    virtual void on__pageBackButton_clicked();
    virtual void on_calibrateButton_clicked();
    virtual void on_measureButton_clicked();
    virtual void on_cancelButton_clicked();
    virtual void on_btnStraleCalibration_clicked();

private slots:
    void on_btnPrinterPlus_clicked();
    void on_btnPrinterMinus_clicked();
    void on_cbPrinter_activated(const QString& printerName);
    void on_cbPrinterType_activated(const QString& printerType);
    void on_btnPaperPlus_clicked();
    void on_btnPaperMinus_clicked();
    void on_cbPaper_activated(const QString& paperName);
    void on_cbPaperType_activated(const QString& paperType);
    void on_instrumentButton_clicked(bool checked);
    void on_printerButton_clicked(bool checked);
    void on_paperButton_clicked(bool checked);
    void on_averagingButton_clicked(bool checked);
    void on_btnMeasurementConditions_clicked(bool checked);
    void onUpdateIlluminationMode(TestChartInfo& tci);
    void on_illuminationWidget_sgActiveIllumination(KcCT::eIlluminationMode iMode);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Every start and end of a measurement goes through here, so that a view hidden or replaced
    // mid-measurement knows it still holds the window's lock and gives it back.
    void setMeasurementInProgress(bool inProgress);
    void advanceToNextRow();
    void setPage(int page);
    void showConnectionPage();
    void showStartPage(bool calibrated);
    void showMeasurementPageIfGuided();
    void resetToKcGA();
    void drawPage();
    QRectF chartRect() const;
    void fitChart();
    // The instrument family of a view whose instrument is slid over the sheet strip by strip.
    virtual QString stripReaderFamily() const { return QString(); }
    // Whether the selected strip waits for its reading; a finished chart clears its selection.
    virtual bool awaitsReading() const;
    // A reading was turned away (refused, dropped or failed) and the page has said why: it asks for the
    // strip it awaits once more.
    void askForTheStripAgain() { ++m_stripAsksAgain; }

    Ui::MeasurementForm ui;
    // The workflow owns the model and may end it while its page is still up, before the page is hidden.
    QPointer<MeasurementModel> m_model;
    CorvaneDevice::DeviceStatusControlBase* m_statusWidget;
    QWidget* m_calibrationWidget;
    int m_currentPage = 1;
    bool m_deviceReady = false;
    PatchGridScene* m_scene;
    bool m_modelConnected = false;
    bool m_measurementInProgress = false;
    int m_chartIndex = 0;
    bool m_chartPrinted = true;
    int m_stripAsksAgain = 0;
    bool m_readingHeld = false;

private:
    void initControls();
    void applyShowRules();
    bool placesQAWedge() const;
    void applyStraleRules(const QMap<int, QString>& instrumentNames);
    QString instrumentName(const QMap<int, QString>& names) const;
    // The note under the measuring controls: let the chart dry, or print it first.
    QString chartNote() const;
    void updatePageButtons();
    void warn(const QString& text);
    bool loadMeasurementFile(const QString& fileName, QString& error);
    void measurementFileLoaded(const QString& fileName);
    enum class SaveOutcome
    {
        Saved,
        Cancelled,
        Failed
    };
    SaveOutcome saveMeasurements(const QString& path, const QString& filter);
    // The options of the program's own custom dialect, asked of the user; false when cancelled.
    bool askCustomCgatsOptions(CGATSOptionsInfo& options);

    QPointer<WorkFlow> m_connectedWorkflow;
};
