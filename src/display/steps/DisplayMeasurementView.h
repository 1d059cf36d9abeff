#pragma once

#include "display/pages/PageAction.h"
#include "display/steps/SequenceMeasurementView.h"
#include "workflow/WorkflowTypes.h"

#include <QPixmap>

#include <memory>

class ColorChart;
class DisplayMeasurementModel;
class DisplayUniformityInfo;
class QCheckBox;
class QLabel;
class QPushButton;
namespace Ui {
class DisplayMeasurementForm;
}
namespace os {
class IdleInhibitor;
}

// The Measurement step of the display workflows: the instrument's status and options on the left,
// its panel, the measured patches, Calibrate and Start on the right. Start is offered only once the
// instrument is calibrated, and says so while it is not. In the single-step workflows the panel takes the
// place of the patches until the instrument is calibrated. Start holds the screen saver and sleep
// off, brackets the run through the model and hands it to the measuring sequence; both are released however
// the run ends.
class DisplayMeasurementView : public SequenceMeasurementView
{
    Q_OBJECT

public:
    DisplayMeasurementView(DisplayMeasurementModel* model, FullScreenStackedWidget* sequence);
    ~DisplayMeasurementView() override;

    QWidget* optionsWidget() const override;
    QPushButton* startButton() const;
    QPushButton* calibrateStepButton() const;
    // The connection picture, made only in editions that show the asset side; null otherwise.
    QLabel* usbPictureLabel() const { return m_usbPicture; }
    QCheckBox* preCalCheckBox() const;
    QCheckBox* ddcCheckBox() const;
    QCheckBox* acceleratedModeCheckBox() const;
    int previewPatchCount() const;
    // The uniformity record whose correction grid the page chooses; without one the choice does nothing.
    void setUniformityRecord(DisplayUniformityInfo* record) { m_uniformity = record; }
    // Whether the run's screen-saver and keep-awake requests are out.
    bool isRunHeld() const;
    // The preview grid: columns and the cell size of n patches in a 10000-unit square.
    static QPair<int, int> previewGrid(int patchCount);

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRebuildAssetView(eWorkflowType type);
    void sgEnableSaveButton(bool enable);
    void sgGlowNext(bool glow);

public slots:
    void onUpdateView();
    void onDeviceOnline(bool deviceIsOnline);
    void onDeviceCalibrationChanged(bool isCalibrated);
    void onAmbientModeAvailable(bool available);
    void onDeviceModeChanged(QString deviceMode) override;
    void on_btnStartMeasurement_clicked();
    void onImportButtonPressed(eWorkflowStep workflowStep);
    void onSaveButtonPressed(eWorkflowStep workflowStep);
    void onLoadInDisplayMeasurementPage(QString fileName);
    void onDisplayMeasurementsDropped(QString displayMeasurementsPath);
    void onIccProfileDropped(QString profilePath);
    void onDisplayPatchSetDropped(QString filePath);

private slots:
    void onMeasurementsDone(eCalibrationResult result, int statusCode);
    void onMeasurementsDone(bool success);
    void onDDC(bool perform, bool locked);
    void onPreCal(bool perform, bool locked);
    void on_preCalCheckBox_stateChanged(int state);
    void on_enableDDCCheckBox_stateChanged(int state);
    void on_chbAcceleratedMode_stateChanged(int state);
    void on_instrumentButton_clicked(bool checked);
    void on_measurementOptionsButton_clicked(bool checked);
    void on_calibrationOptionsButton_clicked(bool checked);
    void on_cbxCalibrationPreset_currentIndexChanged(int index);
    void on_cbxUniformityCorrectionGrid_currentIndexChanged(int index);
    void on_btnRetryUsbConnection_clicked(bool clicked);
    void on_btnCalibrate_clicked();
    bool checkUSBConnection();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void connectPanelSignals(DeviceDisplayMeasurementBase* panel) override;

private:
    void startMeasurement();
    void drawPreview();
    void releaseRunHolds();
    void refreshStartButton();
    // The rows of the instrument in use: accelerated measuring for the spectrophotometer, the
    // calibration matrix of the display for the colorimeter.
    void showInstrumentOptions(bool projector);
    // The edition's calibration rows: preset, uniformity, error checking and uniformity correction.
    void fillCalibrationPresets();
    void showCalibrationOptions(bool projector);
    void fillUniformityCorrection();
    void selectUniformityCorrection();
    // The page icon and title: the kind of measurement file, or the single-step workflows' own title.
    void showTitle(int workflowType);
    void buildUsbPicture();
    void fitUsbPicture();
    // The options column keeps its 450 pixels unless the right-hand side would not fit beside it, as in the
    // smallest window with the instrument's panel on the right: then the column gives way, down to its own
    // least width.
    void fitOptionsColumn();
    // The page never grows past the window's page area; the preview and the connection picture follow it.
    void fitToPageArea();
    // The single-step workflows calibrate the instrument in place of the patches; the others keep its
    // panel standing over them.
    static bool calibratesInPlace();
    void placePanelHost();
    // The instrument's panel while a single-step workflow waits for its calibration, else the preview while
    // the display answers, else the page that says it does not.
    void chooseRightPage();
    // The page's side of a loaded file: its title, the step's colour and the reminder.
    void measurementsLoaded(const QString& path);

    std::unique_ptr<Ui::DisplayMeasurementForm> m_ui;
    DisplayMeasurementModel* m_model;
    DisplayUniformityInfo* m_uniformity = nullptr;
    QLabel* m_usbPicture = nullptr;
    QPixmap m_usbPixmap;
    ColorChart* m_chart;
    std::unique_ptr<os::IdleInhibitor> m_keepAwake;
    bool m_measuredThisVisit = false;
    bool m_calibrated = false;
    bool m_connected = false;
    int m_displayIndex = -1;
};
