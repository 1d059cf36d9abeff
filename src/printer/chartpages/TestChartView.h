#pragma once

#include "devices/IDeviceControllerListener.h"
#include "workflow/WorkflowTypes.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <memory>

class KcShrinkWidget;
class QLabel;
class TestChartModel;
class TestChartPrint;

namespace TestChartViewRules {
struct Facts;
}

namespace Ui {
class TestChartForm;
}

// The advanced test chart page: the laid-out pages of the shared chart, the instrument, measurement
// mode, paper, margins, patch size and unit they are laid out for, and printing, saving and loading
// charts. It follows the instruments that are connected, so the chart fits the one in hand. The
// print-QA wedge page and the basic-mode page build on it through its virtual operations.
class TestChartView : public QWidget, public CorvaneDevice::IDeviceControllerListener
{
    Q_OBJECT

public:
    TestChartView(TestChartModel* model, QWidget* parent);
    ~TestChartView() override;

    TestChartModel* model() const { return m_model; }
    Ui::TestChartForm* form() const { return m_form.get(); }
    QLabel* chartImageLabel() const { return m_chartImageLabel; }
    int currentDevice() const { return m_currentDevice; }
    const QList<int>& connectedDevices() const { return m_connectedDevices; }
    bool instrumentDetected() const { return m_instrumentDetected; }
    // The printing object; a test or an edition may give its own.
    TestChartPrint* chartPrinter() const { return m_printer.get(); }
    void setChartPrinter(std::unique_ptr<TestChartPrint> printer);

    // Instrument listener: only the online state matters here.
    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController*,
                                               const std::vector<CorvaneDevice::Measurement>&) override
    {
    }
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController*) override {}
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController*, bool, int) override {}
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController*, const std::string&) override {}
    void deviceControllerDidChangeCalibrationStatus(CorvaneDevice::DeviceController*, int) override {}
    void deviceControllerDidFail(CorvaneDevice::DeviceController*, int) override {}
    void deviceControllerDidChangeAttributes(CorvaneDevice::DeviceController*,
                                             const std::map<std::string, std::string>&) override
    {
    }
    void deviceControllerDidUpdate(CorvaneDevice::DeviceController*) override {}

signals:
    void sgRefreshAssetView(eWorkflowType type, eWorkflowStep step);
    void sgRebuildAssetView(eWorkflowType type);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgUpdatePageNumInfo(const QString& pages);
    void sgEnableWorkflowButton(int button, bool enable);
    void sgUpdatePatchWedgeView();
    void sgGlowNext(bool glow);

public slots:
    void onTestChartDropped(const QString& fileName);
    void onLoadInTestChartPage(const QString& fileName);
    void onProfileDropped(const QString& profileName);
    void onUpdateColorPatchesView();

protected slots:
    virtual void onDeviceRemoved(CorvaneDevice::DeviceController* controller);
    virtual void onDeviceAdded(CorvaneDevice::DeviceController* controller);
    virtual void updateDeviceState();
    virtual void onUpdateView();
    void updateShowLegacyMode(int device);
    virtual void on_chbLegacyCharts_clicked(bool checked);
    void updateWidthWarningLabel(float data);
    void updateHeightWarningLabel(float data);
    virtual void on__btnSaveAs_clicked();

private slots:
    void on__portraitButton_clicked();
    void on__landscapeButton_clicked();
    void on_dscaBarCodeEnabledCheckBox_released();
    void on_dscaTightMarginsEnabledCheckBox_released();
    void on_paperDimensionUnitsComboBox_activated(const QString& text);
    void on_pageBackButton_clicked();
    void on_pageForwardButton_clicked();
    void on__paperWidthSlider_dataChanged(float data);
    void on__paperHeightSlider_dataChanged(float data);
    void on__topMarginSlider_dataChanged(float data);
    void on__bottomMarginSlider_dataChanged(float data);
    void on__leftMarginSlider_dataChanged(float data);
    void on__rightMarginSlider_dataChanged(float data);
    void on__patchWidthSlider_dataChanged(float data);
    void on__patchHeightSlider_dataChanged(float data);
    void on_headerLengthGss_dataChanged(float data);
    void on_deviceSetupButton_clicked(bool checked);
    void on_paperSetupButton_clicked(bool checked);
    void on_patchLayoutButton_clicked(bool checked);
    void on_patchLayoutDefaultCheckBox_clicked(bool checked);
    void on_spotMode_clicked(bool checked);
    void on_singleScan_clicked(bool checked);
    void on_dualSpotMode_clicked(bool checked);
    void on_dualScan_clicked(bool checked);
    void on_paperFormatComboBox_activated(const QString& text);
    void on_deviceTypeComboBox_activated(const QString& text);
    void onImportButtonPressed(eWorkflowStep step);
    void onSaveButtonPressed(eWorkflowStep step);
    void onPrintButton_clicked();
    void onPageSetupButton_clicked();
    void on__btnPrint_clicked();

protected:
    // The summary of the printer and paper chosen on the step before, which only the simple edition
    // shows; elsewhere it is hidden, so the form's stand-in texts never show.
    void showReadonlyInfo();
    virtual int deviceTypeOf(CorvaneDevice::DeviceController* controller);
    virtual void connectPage();
    virtual void disconnectPage();
    virtual bool canPrint() { return true; }
    // Whether the page offers its chart's page images to save.
    virtual bool offersImageSave() const;
    // The chart went to the printer: the model holds the print as this run's to read. A page whose
    // readings belong to one print forgets them here.
    virtual void onChartPrinted();
    virtual void renderCurrentPage();
    virtual void initializeControls();
    virtual void fillDeviceTypeComboBox();
    virtual void fillPaperFormats();
    void showCustomPaperSizeRows(bool on);
    void setInstrumentDetected(bool detected) { m_instrumentDetected = detected; }
    void setCurrentDevice(int device) { m_currentDevice = device; }
    // Lists a controller's device as connected, once, remembering which device it was taken as.
    void addConnectedDevice(CorvaneDevice::DeviceController* controller, int device);
    void setUnitLabels(const QString& unit);
    void applyMinimumPatchSize();
    void updateWarnings();

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void releaseRenderedPage();
    void fitPreview();
    bool updatePatchSizes();
    bool updatePatchSize(bool width, bool& adjusted, bool& changed);
    void setMeasurementMode(int mode);
    void widget_Expander(KcShrinkWidget* widget, bool checked);
    void fillReadonlyInfo();
    // What the page's rule and fill tables read, as the chart and the page stand now.
    TestChartViewRules::Facts chartFacts();
    void updatePageLabel();

    std::unique_ptr<Ui::TestChartForm> m_form;
    TestChartModel* m_model;
    QList<int> m_connectedDevices;
    // The device each online controller was taken as; a controller that went offline can no longer
    // tell its generation.
    QHash<CorvaneDevice::DeviceController*, int> m_controllerDevices;
    QLabel* m_chartImageLabel = nullptr;
    bool m_instrumentDetected = false;
    int m_currentDevice = -1;
    std::unique_ptr<TestChartPrint> m_printer;
    double m_lastPatchWidth = 0.0;
    double m_lastPatchHeight = 0.0;
    QPixmap m_pagePixmap;
    QSize m_fittedRoom;
    bool m_listening = false;
};
