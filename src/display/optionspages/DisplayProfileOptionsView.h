/*
 * Declares a Qt widget that turns choices made on a form into display targets and reports to the
 * rest of the program through signals. Control enters by the public slots, by the form's own
 * controls and by the slots that take measured values; private methods then change the choice or
 * refresh what is shown. The choices themselves sit behind the model pointer, while the members
 * here hold page state: the current indexes, which measurement is running, and whether controls
 * are locked. Most types are only forward declared, so a source file using them must include their
 * definitions.
 */
#pragma once

#include "colour/MeasuredColorValue.h"
#include "records/display/measurement/DisplayInfo.h"
#include "workflow/WorkflowTypes.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class DisplayProfileOptionsForm;
}
class ConfirmationMessage;
class DisplayOptionsMeasuring;
class DisplayProfileOptionsModel;
class QComboBox;
class QScreen;
// An incomplete type is enough here because addItems only names a QList of it by reference. Code
// that calls addItems or builds such a list needs the full definition.
struct LuminanceItem;

// The page of the display and projector Settings step: the target white point, white luminance,
// black point and tone response. Every choice goes through the model into the shared options
// record and clears what was measured for the earlier targets.
class DisplayProfileOptionsView : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayProfileOptionsView(DisplayProfileOptionsModel* model, QWidget* parent = nullptr);
    // Must be defined in a source file where the form and DisplayOptionsMeasuring are complete
    // types. The unique_ptr members delete them, and a destructor defaulted in this header would
    // not compile.
    ~DisplayProfileOptionsView() override;

    // The black luminance field takes 0.3 to 10 cd/m², compared at four decimals.
    static bool isBlackLuminanceInRange(double value);

    // While an instrument panel measures, the targets cannot change and the window locks its own
    // controls too.
    void setControlsLockedForMeasuring(bool locked);
    // A changed target drops what was measured for the earlier targets.
    void resetDisplayMeasurementInfo();

public slots:
    void onUpdateView();
    void onUpdateColorSpaceControls();
    void onWorkflowChanged(eWorkflowType workflow);
    void onSetDisplaySettingsTitleString(QString title);
    void onDisplayProfileOptionsDropped(QString path);
    void onIccProfileDropped(QString path);
    void onImportButtonPressed(eWorkflowStep step);
    void onSaveButtonPressed(eWorkflowStep step);
    void onMoveMainFrame();
    // Qt can connect slots of this form by name: on_, the object name, an underscore, then the
    // signal. Renaming the widget in the form without renaming the slot still compiles, but the
    // connection is lost and only a runtime warning tells of it.
    void on_multiDisplayWidget_displaySelected(DisplayInfo di);
    void on_multiDisplayWidget_noDisplaysFound();
    void onLoadInDisplayProfileOptionsPage(QString path);
    // The page remembers a few of its choices between runs of the program.
    void saveSettings();
    void restoreSettings();

signals:
    void sgGlowNext(bool glow);
    void sgMoveMainFrame();
    void sgMeasurementInProgress(bool inProgress);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRebuildAssetView(eWorkflowType type);
    void sgDisplaySelected(DisplayInfo display);

protected:
    // Qt may deliver show and hide events many times in the life of one page, so work done in them
    // has to bear repeating.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Qt delivers a drop only after the drag enter event was accepted, so the two handlers must
    // agree on which data they take.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    // A combo box emits activated only when the user picks an item, even the one already selected.
    // Setting the index from code does not run these slots, so the page can refresh its boxes
    // without changing a target.
    void on_whitePointComboBox_activated(int index);
    void on_luminanceComboBox_activated(int index);
    void on_cbContrastRatio_activated(int index);
    void on_cbProfileContrastRatio_activated(int index);
    void on_edCustomBlackPointLum_returnPressed();
    // Runs when the field loses focus as well as after Enter. On Enter, returnPressed comes first
    // and this follows.
    void on_edCustomBlackPointLum_editingFinished();
    void on_gammaComboBox_activated(int index);
    void onUpdateWhitePoints(eWorkflowType workflow);
    void onWhitePointMeasured(double x, double y);
    void onLuminanceMeasured(double luminance);
    void onUpdateLuminanceComboBox(bool hasMeasurement);
    void on_primariesWidget_sgUseCustomColorSpace(bool isCustom);
    void onShoeSoleViewChanged(bool isUPrimeVPrime);
    void on_cbWhitePointMeasurements_activated(int index);
    void on_rmWhiteMeasureButton_pressed();
    void on_cbLuminanceMeasurements_activated(int index);
    void on_rmLumMeasureButton_pressed();
    void onUpdateAmbientFilenames();
    void on_cbMeasureModes_activated(int index);
    void on_cbLumMeasureModes_activated(int index);
    // Like activated, clicked is emitted for user action and not by setChecked.
    void on_chkWarmupMessage_clicked(bool checked);
    void on_chkFlare_clicked(bool checked);
    void on_chkAmbientLightSmartControl_clicked(bool checked);
    // The non-const reference lets the slot write into the emitter's object. It also ties these
    // three slots to direct connections, since Qt cannot queue an argument of this kind to another
    // thread.
    void onKeepWhitePointMeasurement(KcCT::MeasuredColorValue& measured);
    void onKeepWhiteLuminanceMeasurement(KcCT::MeasuredColorValue& measured);
    void onKeepMeasuredBlackLuminance(KcCT::MeasuredColorValue& measured);
    void onSavedMeasurements(QString fileName, bool isWhite);
    void onCancelled(bool isWhite);
    void onDeviceOnline(bool online);
    void timeout();
    // Unlike clicked, stateChanged also fires when code changes the check box, so a refresh that
    // alters the box re-enters this slot unless signals are blocked.
    void on_chkSameAsWhite_stateChanged(int state);
    // Receives the item's text, not its index, so changing or translating the wording of an item
    // changes what arrives here.
    void on_presetCombobox_activated(QString presetSelected);

private:
    void fillWhitePointCombo();
    void showRecordedWhite();
    void showCustomBlackLuminance();
    void showMeasuredBlackLuminance();
    void updateCustomBlackLuminance();
    void setStandardWhiteInComboBox(int choice);
    void onSetWhitePointTemp(int colorTemp);
    void onSetWhitePointXy();
    void onSetWhitePointuv(const QList<double>& whiteUv);
    void onSetWhitePointCIEIlluminant(int illuminant);
    void onSetNativeWhitePoint();
    void onSetMeasuredWhitePoint();
    void onSetWhiteFromMeasurement();
    void fillMeasureModeCombos();
    // The two flags are adjacent and of the same type, so swapped arguments compile silently;
    // check their order at each call.
    void setWhitePoint(int choice, bool updateSameAsWhite, bool notify);
    void applyColorSpaceWhitePoint();
    void applyColorSpaceIlluminant(int illuminant);
    void showWhiteMeasureMode();
    void showWhiteDetails();
    void setWhiteFromTemperature(int kelvin);
    void applyWhiteXy(double x, double y);
    void setWhiteIlluminant(int illuminant);
    void showWhiteSpinBoxes();
    void connectMeasuringPanel();
    void showMeasuringPanel(int target, int measureMode);
    void endMeasuring();
    int measureModeOf(const QComboBox* box) const;
    void showNoDisplaysWarning();
    void prepareWarmupReminder();
    void fillMeasurementFileCombos();
    void fillLuminanceCombo();
    void showRecordedLuminance();
    void setStandardLuminaceInComboBox(int lum);
    void onSetLuminance(int lum);
    void onSetNativeLuminance();
    // Takes whole cd/m², while a measured luminance arrives as a double. Passing 119.88 directly
    // would cut it to 119, so round first where that matters.
    void onSetCustomLuminance(int lumCd);
    void onSetMeasuredLuminance(const QString& filename);
    void onSetSameAsWhiteLuminance();
    void onSetLumFromMeasurement();
    void showLuminanceMeasureMode();
    void showLuminancePage(QWidget* page);
    static void selectStoredFile(QComboBox* box, const QString& stored);
    void showContrastDetails();
    void fillContrastCombo();
    void fillGammaCombo();
    // This and the other on_ methods in this section are ordinary members, not slots, so Qt does
    // not connect them by name. They run only when called or connected explicitly.
    void on_GammaComboBoxChanged(int index);
    void selectGammaType(int type);
    void setGammaValue(double gamma);
    void on_VideoComboBoxChanged(int index);
    void on_photo_checked(bool checked);
    void on_video_checked(bool checked);
    void on_custom_checked(bool checked);
    // The first three of these handlers receive no value and must read it from elsewhere; the
    // white point ones get it as an argument.
    void on_luminanceSliderGss_dataChanged();
    void on_contrastRatioGss_dataChanged();
    void on_gammaGss_dataChanged();
    void on_colorTempSliderGss_dataChanged(int kelvin);
    void on_xGss_dataChanged(double x);
    void on_yGss_dataChanged(double y);
    void on_uGss_dataChanged(double u);
    void on_vGss_dataChanged(double v);
    void showPresets();
    QString pageTitle(eWorkflowType type) const;
    void fillPresetCombo();
    bool checkNativeLuminanceAllowed();
    bool checkFixedBlackPointAllowed();
    bool applyLuminance(int choice);
    bool applyContrast(int choice);
    void listContrastProfiles();
    bool fillProfileContrastCombo();
    bool applyContrastProfile(int index);
    void showDetails();
    void drawXyPlot();
    void drawPrimaries(int colorSpace, bool isCustom);
    void targetsChanged();
    void lockPresetControls(bool locked);
    static void rememberPreset(const char* preset);
    void warn(const QString& text);
    void critical(const QString& text);
    bool loadedSettings(bool loaded, const QString& path, const QString& failure);
    void prepareMeasuredDataMessage();
    static void writeSetting(const QString& key, const QVariant& value);
    void rememberLuminance();
    static void trace(const char* line);
    void updateSameAsWhiteWidget();
    bool hasMeasuredWhite() const;
    void followWhiteLuminance();
    void leaveSameAsWhite();
    void restorePreset(bool video);
    void restoreLuminance(bool projector);
    void restoreGamma();
    void restoreWhitePoint(bool projector);
    void addItems(QComboBox* box, const QList<LuminanceItem>& items);
    void fitTargetBoxes();
    static void selectData(QComboBox* box, int choice);

    std::unique_ptr<Ui::DisplayProfileOptionsForm> m_ui;
    // Has no default value, so the constructor must set it before any method uses it.
    DisplayProfileOptionsModel* m_model;
    QString m_title;
    int m_luminanceIndex = 0;
    // The luminance was taken from the last measurement, and is kept as a typed value.
    bool m_luminanceFromMeasurement = false;
    int m_contrastIndex = 0;
    // Enter checks the black luminance; the end of editing that follows it must not check again.
    bool m_blackLuminanceReturnPressed = false;
    // Declared after the form and therefore destroyed before it, as members go in reverse order.
    std::unique_ptr<DisplayOptionsMeasuring> m_measuring;
    bool m_measuringWhite = false;
    bool m_measuringLuminance = false;
    int m_whiteTypeBeforeMeasuring = 0;
    int m_luminanceTypeBeforeMeasuring = 0;
    bool m_noDisplaysFound = false;
    bool m_controlsLocked = false;
    // Qt owns screen objects, so this pointer must not be deleted here. It is null until a screen
    // is stored.
    QScreen* m_displayScreen = nullptr;
    // Its parent is the main window, which may go first.
    QPointer<ConfirmationMessage> m_measuredDataMessage;
    int m_projectorWhiteIndex = 4;
    bool m_choicesRestored = false;
    // The width the form gives the white point, luminance and tone response boxes at the least.
    int m_targetBoxWidth = 0;
};
