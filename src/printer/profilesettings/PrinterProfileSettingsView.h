#pragma once

#include "colour/Patch.h"
#include "printer/blackcurve/BlackCurveRules.h"
#include "records/charts/PlusNColor.h"
#include "records/profiles/BlackCoordinate.h"
#include "workflow/WorkflowTypes.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class BlackCurvePicker;
class BlackCurvePlot;
class PrinterProfileSettingsModel;
class ProfileSettingsInfo;
class QButtonGroup;
class QLabel;
class QPushButton;

namespace Ui {
class ProfileSettingsForm;
}

// The profile-settings step of the printer workflows: separations and black
// generation, perceptual rendering, table sizes and the advanced settings
// with the paper white on the left; the black curve or a preview of the
// print on the right. Every value lives in the model's record: the page
// fills its controls whenever the record is announced and writes each edit
// straight back through the model.
class PrinterProfileSettingsView : public QWidget
{
    Q_OBJECT

public:
    explicit PrinterProfileSettingsView(PrinterProfileSettingsModel* model, QWidget* parent = nullptr);
    ~PrinterProfileSettingsView() override;

    Ui::ProfileSettingsForm* form() const { return m_form.get(); }
    BlackCurvePlot* curvePlot() const { return m_curvePlot; }
    BlackCurvePicker* curvePicker() const { return m_curvePicker; }
    // A new profiling starts with no point of the black curve picked.
    Q_INVOKABLE void clearCurveSelection();
    const QPixmap& previewPixmap() const { return m_previewPixmap; }
    int selectedInk() const { return m_selectedInk; }
    // Writes the record to the file; a failure is told in a box as well as in the log.
    bool saveSettingsTo(const QString& file);
    // How many times the record was written into the controls.
    int fillCount() const { return m_fillCount; }

signals:
    // The page emits only sgRebuildAssetView and sgUpdateWhitePointValues; the others belong to the
    // set of page signals the workflow frame knows, and this page has nothing to report through them.
    void sgUpdateProfileSettings();
    void sgEnableProfileCreation(bool value);
    void sgRefreshAssetView(eWorkflowType type, eWorkflowStep step);
    void sgRebuildAssetView(eWorkflowType type);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgAnimateUpdate(eWorkflowStep step);
    void sgUpdateWhitePointValues();

public slots:
    void onIccProfileDropped(const QString& fileName);
    void onProfileSettingsDropped(const QString& fileName);
    void onLoadInProfileSettingsPage(const QString& fullFilePath);
    void onMeasurementFileLoaded();
    void onSetProfileSettingsTitleString(const QString& titleString);
    void onColorSpaceChanged();
    void onEnableBlackgenerationControls(bool enable);
    void onShowBlackgenerationControls(bool show);
    void onImportButtonPressed(eWorkflowStep step);
    void onSaveButtonPressed(eWorkflowStep step);
    void on__maxBlackCheckBox_stateChanged(int state);
    void on__intelligentBlackCheckBox_stateChanged(int state);
    void onBlackStartHueLikenessDataChanged(float newValue);
    void onInkLimitDataChanged(float newValue);
    void onBlackWidthDataChanged(float newValue);
    void onMaxBlackNeutralAmountDataChanged(float newValue);
    void onSmoothnessDataChanged(float newValue);
    void onContrastDataChanged(float newValue);
    void onSaturationDataChanged(float newValue);
    void onNeutralizeGrayDataChanged(float newValue);
    void onSeparationsRangeDataChanged(float newValue);
    void on__whitePointComboBox_activated(int index);
    void onHandleWhitePointSelection(int index);
    void onHandleWhitePointSelection();
    void on__LSlider_dataChanged(float data);
    void on__ASlider_dataChanged(float data);
    void on__BSlider_dataChanged(float data);
    void onProfileSettingsUpdated(const ProfileSettingsInfo& profileSettingsInfo);
    void onRefreshPreviewImage();
    void onUpdateCurve(const QList<BlackCoordinate>& curveVals);
    void on__aToBTableSizeComboBox_activated(const QString& text);
    void on__bToATableSizeComboBox_activated(const QString& text);
    void on__separationSettingsButton_clicked(bool checked);
    void on__perceptualRenderingButton_clicked(bool checked);
    void on__loadWhitePointButton_clicked();
    void on__tablesButton_clicked(bool checked);
    void on__advancedSettingsButton_clicked(bool checked);
    void on__curveButton_toggled(bool checked);
    void on__previewButton_toggled(bool checked);
    void on__curveButton2_toggled(bool checked);
    void on__previewButton2_toggled(bool checked);
    void on__cmyk0Button_toggled(bool checked);
    void on__cmyk1Button_toggled(bool checked);
    void on__cmyk2Button_toggled(bool checked);
    void on__cmyk3Button_toggled(bool checked);
    void on__cmyk4Button_toggled(bool checked);
    void on__combinedButton_toggled(bool checked);
    void on__cyanButton_toggled(bool checked);
    void on__magentaButton_toggled(bool checked);
    void on__yellowButton_toggled(bool checked);
    void on__blackButton_toggled(bool checked);
    void on__defaultAdvancedCheckBox_stateChanged(int state);
    void on__defaultSeparationsCheckBox_stateChanged(int state);
    void on__perceptualRenderingComboBox_activated(int index);
    void on__tableSizeComboBox_activated(int index);
    void on__bitDepthComboBox_activated(int index);
    void on__versionComboBox_currentIndexChanged(int index);
    void on__chromeAdaptComboBox_currentIndexChanged(int index);
    void on__cbPreviewImages_activated(int index);
    void on_btnLoadImage_clicked();
    void on_btnResetImage_clicked();
    void updateImage(const QString& fileName);
    void onUpdateWhitePointValues();
    void onUpdateWhitePointValues(int mode);
    void onSwitch2CustomMode();
    void onAddPoint(int newXvalue, int newYvalue);
    void onRemovePoint(int index);
    void onPointsChanged(const QList<BlackCurveRules::PointChange>& changes);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    virtual void updatePreviewGeometry();
    virtual void resetBlackGenerationControls();

private:
    // An ink's colour on screen: its L*a*b* in sRGB, white when it has none.
    static QColor inkScreenColour(const PlusNColor& ink);
    void connectModel();
    void connectCurveEditor();
    // The editor works on the black curve only: an extra ink's curve is one of its fixed types.
    bool editsBlackCurve() const { return m_selectedInk == 0; }
    void decorateMiniButtons();
    void makeButtonGroups();
    void fillCombos();
    void setInkColours();
    void resetSwatches();
    void finishLoad(bool loaded, const QString& fileName);
    void fillInkLimit(const ProfileSettingsInfo& record);
    void fillTables(const ProfileSettingsInfo& record);
    void fillMaximumBlack(bool on);
    void leaveSeparationDefaults();
    void leaveAdvancedDefaults();
    void switchTableTypeToCustom();
    void showInk(int ink, bool checked);
    void selectExtraInk(int ink);
    void showBlackInk();
    void applyPerceptualValues(double contrast, double saturation, double neutralizeGray);
    void showPage(QWidget* page);

    int chartColorSpace() const;
    int runWhitePointMode(int mode);
    int whitePointFromDefault();
    int whitePointFromCustom();
    int whitePointFromProfile();
    int loadWhitePointFromSavedMeasurement();
    static bool readSavedMeasurement(const QString& file, KcCT::PatchList_t& patches);
    // No form widget carries this name; the white-point updates call it to fold the rows in or out.
    void on__whitePointButton_clicked(bool checked);
    void showDefaultWhitePoint();
    void showWhitePoint(bool fromFile, int condition);
    void clearWhitePoint();
    void showWhitePointLabels(double l, double a, double b);
    void initPreviewImage();
    void fillPreviewImageList();
    void storePreviewImageChoice(bool custom, const QString& path);
    void restoreSectionStates();
    void toggleSection(QPushButton* button, QWidget* body, bool open);
    static void showSectionIcon(QPushButton* button);
    void setChannelButtonsEnabled(bool enabled);
    void setPreviewChannel(int channel, bool checked);

    std::unique_ptr<Ui::ProfileSettingsForm> m_form;
    QLabel* m_previewLabel = nullptr;
    BlackCurvePlot* m_curvePlot = nullptr;
    QPixmap m_previewPixmap;
    PrinterProfileSettingsModel* m_model;
    BlackCurvePicker* m_curvePicker = nullptr;
    QWidget* m_rememberedPage = nullptr;
    QString m_titleString;
    int m_aToBSize = 1;
    int m_bToASize = 1;
    int m_previewChannel = 0;
    int m_selectedInk = 0;
    KcCT::Patch m_whitePointPatch;
    bool m_whitePointFromFile = false;
    bool m_separationDefaultsActive = false;
    bool m_advancedDefaultsActive = false;
    bool m_tableTypeSetToCustom = false;
    bool m_updatingControls = false;
    int m_fillCount = 0;
};
