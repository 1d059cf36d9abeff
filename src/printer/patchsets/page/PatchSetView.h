#pragma once

#include "records/charts/PlusNColor.h"
#include "widgets/DropAreaWidget.h"
#include "workflow/WorkflowTypes.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class ColorChart;
class ColorChartView;
class ConfirmationMessage;
class PageHint;
class PatchSetModel;
class PatchSetScene;
class QGraphicsScene;
class QGraphicsView;

namespace Ui {
class PatchSetForm;
}

// The patch-set step of the printer workflows: how the chart's patches are generated (count, dark/light
// weighting, ink limit, linearization, scrambling, extra inks) and where added colours come from (spot
// colours, an image, the source profile of an optimization). One page serves every printer workflow
// type and shows the sections that type uses; the model holds the state, the page shows it.
class PatchSetView : public QWidget
{
    Q_OBJECT

public:
    // The product switches the page reads; by default those of the running edition.
    struct Switches
    {
        bool edition = false;       // coupled radio buttons, calibrate button
        bool clientPrinter = false; // spot-colour section
        bool compact = false;       // radio buttons instead of the selector bar in the optimization
        bool remotePrinting = false;
        int minimumImageColors = 6;
        static Switches ofEdition();
    };
    // A section's widget and its visibility as the workflow type leaves it (see PatchSetSections).
    static constexpr int kAllPage = 0;
    static constexpr int kGeneratedPage = 1;
    static constexpr int kSpotPage = 2;
    static constexpr int kImagePage = 3;
    static constexpr int kSpotHint = 0;
    static constexpr int kSpotDisplay = 4;
    static constexpr int kImageHint = 0;
    static constexpr int kImageDisplay = 1;
    static constexpr int kMeasuredWarningRepeatMs = 20000;
    static constexpr int kHelpHintMs = 20000;

    PatchSetView(PatchSetModel* model, QWidget* parent, Switches switches = Switches::ofEdition());
    ~PatchSetView() override;

    PatchSetModel* model() const { return m_model; }
    Ui::PatchSetForm* form() const { return m_form.get(); }
    ColorChartView* allView() const { return m_allView; }
    ColorChartView* generatedView() const { return m_generatedView; }
    const Switches& switches() const { return m_switches; }
    // The measured-data warning is waiting to be shown, or was shown less than 20 seconds ago.
    bool measuredWarningPending() const { return m_measuredDataMessage != nullptr; }
    bool measuredWarningGuarded() const { return m_repeatGuardTimer != nullptr; }
    // A row that this kind of page never shows, whichever workflow it serves.
    void keepHidden(QWidget* widget);

    void setupForColorSpace(int colorSpace);
    void configureForWorkflowType();
    void drawGroup(QGraphicsView* view, const QString& group);
    void drawAllPatches();
    void fitViews();
    void loadImage(const QString& path);
    void loadSpotColorFile(const QString& path);
    // The window lends the page the help hint of the optimization workflow and says whether its help pane
    // is open; the page takes the hint's widget as a child.
    void setHelpHint(PageHint* hint, std::function<bool()> helpPaneShown);
    PageHint* helpHint() const { return m_helpHint; }
    bool helpHintPending() const { return m_hintPending; }

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgUpdateMetaInfo(const QString& text);
    void sgUpdatePageNumInfo(const QString& text);
    void sgRefreshAssetView(eWorkflowType type, eWorkflowStep step);
    void sgRebuildAssetView(eWorkflowType type);
    void sgEnableWorkflowButton(int button, bool enable);
    void sgGlowNext(bool glow);
    // The user chose another number of patches: a profile named for the old set is not this one's.
    void sgPatchCountChosen();

public slots:
    void onUpdateWriteProtection(bool lockWriteProtection, bool isWriteProtected);
    void onImportButtonPressed(eWorkflowStep step);
    void onSaveButtonPressed(eWorkflowStep step);
    void onWorkFlowTypeChanged();
    void updateWorkflowSteps();
    virtual bool onOptimizeProfileDropped(const QString& path);
    void onPatchSetDropped(const QString& path);
    void onLoadInPatchSetPage(const QString& path);
    void onProfileDropped(const QString& profileName);
    void onFilesDropped(QStringList& files);
    void onUpdateColorGroupsView(bool showSpotColors, bool showImageColors);
    void showOptimizePatches(bool show);
    void onUpdateView();
    void onUpdateColorPatchesView();
    void onHelpButtonClicked();
    void onHideHelpWidget();
    // Home lets go of what the workflow drew here: the grids' samples, the picture the image colours
    // were taken from and the note on a typed count. The next workflow draws its own when it enters.
    void releasePatches();

protected slots:
    void on_dropAreaWidget_filesDropped(QStringList& files);
    void on_dropAreaWidget_colorsDropped(KcColorVec_t& colours);
    void on__imgDropAreaWidget_filesDropped(QStringList& files);
    void on__spotDropAreaWidget_filesDropped(QStringList& files);
    void on__spotDropAreaWidget_colorsDropped(KcColorVec_t& colours);
    void on__scrambleCheckBox_released();
    virtual void on__btnCalibrate_clicked();
    virtual void on__spotBtn_clicked(bool clicked);
    virtual void on_btnCreateSession_clicked();
    virtual void on_btnLoadSavedSession_clicked();
    virtual void on__removeSpotBtn_clicked(bool clicked);
    void on__5Button_clicked();
    void on__6Button_clicked();
    void on__7Button_clicked();
    void on__8Button_clicked();
    void on__applyButton_clicked();
    void on__cancelButton_clicked();
    virtual void on__numberPatchesGss_dataChanged(float data);
    void on__darkLightRatioGss_dataChanged(float data);
    void on__inkLimitingGss_dataChanged(float data);
    void on__spotColorSlider_dataChanged(float data);
    void on__imagesSlider_dataChanged(float data);
    void on__linearizationComboBox_activated(const QString& file);
    void on__numberOfPatchesButton_clicked(bool checked);
    void on__additionalPatchesButton_clicked(bool checked);
    void on__patchesFromImageBtn_clicked(bool checked);
    void on__inkLimitingButton_clicked(bool checked);
    void on__linearizationButton_clicked(bool checked);
    void on_cbSourceProfiles_activated(int index);
    void on__LSlider_dataChanged(float data);
    void on__ASlider_dataChanged(float data);
    void on__BSlider_dataChanged(float data);
    void on__allBtn_clicked(bool clicked);
    void on__genBtn_clicked(bool clicked);
    void on__imageRadioButton_clicked(bool clicked);
    void on__loadSpotBtn_clicked(bool clicked);
    void on__loadImgBtn_clicked(bool clicked);
    void on__removeImgBtn_clicked(bool clicked);
    void onOptimizeStackChanged(int index);
    void timeout();
    void repeatTimeout();
    void on__chkRemotePrintingWorkflow_stateChanged(int state);

protected:
    // Whether this page saves and loads data-save sessions; where it does not, their buttons are hidden.
    virtual bool keepsSessions() const { return false; }
    virtual void collectSourceProfiles();
    void fillSourceProfiles();
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

    QMap<QString, QFileInfo>& sourceProfiles() { return m_sourceProfiles; }
    void showColorGroupPages();
    bool checkSourceProfileSelected();
    void showSpotColors();
    void clearLoadedImage() { m_imagePixmap = QPixmap(); }
    // The compact optimization layout's note under the count: blank from eight patches on.
    void showPatchCountHeld();
    void reserveNameLines(bool optimization);
    void showPaperName(const QString& name);
    void showMinimumPatchesNote();

private:
    void setupGraphicsView(QGraphicsScene* scene, QGraphicsView* view);
    void showAllSections();
    void applyColorSpaceRanges(int colorSpace, eWorkflowType type);
    void setGroupSelectorEnabled(bool enabled);
    void showPatchesPage(bool generated);
    void updateOptimizationView();
    void prepareMeasuredDataWarning();
    void fillLinearizationFiles();
    void showForWorkflowType(eWorkflowType type);
    void setSourceProfileChosen(bool chosen);
    void updateSourceProfileInfo();
    void clearImage();
    void addDroppedSpotColors(const KcColorVec_t& colours);
    void addOptimizationSpotColors(const KcColorVec_t& colours);
    void setupExtraInkButtons(const QList<PlusNColor>& colours);
    void setupExtraInkButtonsFromProfile(const QString& path);
    void onExtraInkButton(int channel);
    void openExtraInkEditor(int channel, bool applyFirst);
    void openFirstExtraInkEditor();
    void updateExtraInkPreview();
    void focusExtraInkName();
    void applyExtraInkColor(const PlusNColor& colour);
    void takeDroppedExtraInkColor(const KcColorVec_t& colours);
    void drawImagePatches();
    void placeHelpHint();
    QList<QWidget*> extraInkButtons() const;

    std::unique_ptr<Ui::PatchSetForm> m_form;
    PatchSetModel* m_model;
    Switches m_switches;
    QList<QWidget*> m_keptHidden;
    ColorChart* m_allScene = nullptr;
    ColorChart* m_generatedScene = nullptr;
    PatchSetScene* m_imagePatchScene = nullptr;
    QGraphicsScene* m_imageScene = nullptr;
    ColorChart* m_spotScene = nullptr;
    ColorChartView* m_allView = nullptr;
    ColorChartView* m_generatedView = nullptr;
    QMap<QString, QFileInfo> m_sourceProfiles;
    ConfirmationMessage* m_measuredDataMessage = nullptr;
    QTimer* m_repeatGuardTimer = nullptr;
    QPixmap m_imagePixmap;
    QRect m_imageRect;
    int m_editedInk = 0;
    QString m_lastImageFolder;
    QString m_lastSpotFolder;
    int m_inkLimitMaximum = 400;
    bool m_fillingSourceProfiles = false;
    int m_sourceProfilesColorSpace = -1;
    bool m_typeChanged = true;
    QButtonGroup m_radioGroup;
    PageHint* m_helpHint = nullptr;
    std::function<bool()> m_helpPaneShown;
    QTimer m_helpTimer;
    bool m_hintPending = true;
};
