#pragma once

#include "display/pages/BaseDisplayMeasurementView.h"
#include "display/pages/PageAction.h"
#include "workflow/WorkflowTypes.h"

#include <QPixmap>

#include <memory>

class ColorChart;
class DisplayMeasurementModel;
class DisplayUniformityInfo;
class FullScreenStackedWidget;
class QCheckBox;
class QComboBox;
class QGraphicsView;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QVBoxLayout;
namespace os {
class IdleInhibitor;
}

// The Measurement step of the display workflows: the instrument's status and options on the left,
// its panel, the measured patches, Calibrate and Start on the right. Start is offered only once the
// instrument is calibrated, and says so while it is not. In the single-step workflows the panel takes the
// place of the patches until the instrument is calibrated. Start holds the screen saver and sleep
// off, brackets the run through the model and hands it to the measuring sequence; both are released however
// the run ends.
class DisplayMeasurementView : public BaseDisplayMeasurementView
{
    Q_OBJECT

public:
    DisplayMeasurementView(DisplayMeasurementModel* model, FullScreenStackedWidget* sequence);
    ~DisplayMeasurementView() override;

    QWidget* optionsWidget() const override { return m_options; }
    QPushButton* startButton() const { return m_start; }
    QPushButton* calibrateStepButton() const { return m_calibrate; }
    // The connection picture, made only in editions that show the asset side; null otherwise.
    QLabel* usbPictureLabel() const { return m_usbPicture; }
    QCheckBox* preCalCheckBox() const { return m_preCal; }
    QCheckBox* ddcCheckBox() const { return m_ddc; }
    QCheckBox* acceleratedModeCheckBox() const { return m_accelerated; }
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

private slots:
    void onMeasurementsDone(eCalibrationResult result, int statusCode);
    void onMeasurementsDone(bool success);
    void onDDC(bool perform, bool locked);
    void onPreCal(bool perform, bool locked);
    void onPreCalToggled(bool checked);
    void onDdcToggled(bool checked);
    void on_chbAcceleratedMode_stateChanged(int state);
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
    QWidget* buildCalibrationOptions();
    void fillCalibrationPresets();
    void showCalibrationOptions(bool projector);
    void fillUniformityCorrection();
    void selectUniformityCorrection();
    QWidget* buildColorGridPage();
    QWidget* buildUsbConnectionPage();
    void buildUsbPicture(QWidget* area);
    void fitUsbPicture();
    // The single-step workflows calibrate the instrument in place of the patches; the others keep its
    // panel standing over them.
    static bool calibratesInPlace();
    void placePanelHost();
    // The instrument's panel while a single-step workflow waits for its calibration, else the preview while
    // the display answers, else the page that says it does not.
    void chooseRightPage();
    // The page's side of a loaded file: its title, the step's colour and the reminder.
    void measurementsLoaded(const QString& path);

    DisplayMeasurementModel* m_model;
    FullScreenStackedWidget* m_sequence;
    QWidget* m_options;
    QWidget* m_statusHost;
    QWidget* m_panelHost;
    QLabel* m_title;
    QLabel* m_ambientWarning;
    QCheckBox* m_ddc;
    QCheckBox* m_preCal;
    QWidget* m_acceleratedRow;
    QCheckBox* m_accelerated;
    QWidget* m_matrixRow;
    QLabel* m_matrixName;
    QWidget* m_adcBlockedRow;
    QWidget* m_calibrationHeader;
    QWidget* m_calibrationOptions;
    QWidget* m_presetRow;
    QComboBox* m_preset;
    QLabel* m_presetDateText;
    QLabel* m_presetDate;
    QWidget* m_uniformityRow;
    QCheckBox* m_uniformityCalibration;
    QWidget* m_errorCheckRow;
    QWidget* m_correctionRow;
    QComboBox* m_correctionGrid;
    DisplayUniformityInfo* m_uniformity = nullptr;
    QVBoxLayout* m_rightLayout;
    QStackedWidget* m_rightPages;
    QWidget* m_colorGridPage;
    QWidget* m_usbPage;
    QWidget* m_connectError;
    QTextEdit* m_connectHelp;
    QPushButton* m_start;
    QPushButton* m_calibrate;
    QLabel* m_usbPicture = nullptr;
    QPixmap m_usbPixmap;
    QGraphicsView* m_preview;
    ColorChart* m_chart;
    std::unique_ptr<os::IdleInhibitor> m_keepAwake;
    bool m_measuredThisVisit = false;
    bool m_calibrated = false;
    bool m_connected = false;
    int m_displayIndex = -1;
};
