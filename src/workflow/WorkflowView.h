/*
 * Declares the widget that owns the step order, the current position and the overlay pointers of
 * the workflow bar. The buttons come from the Designer form through inheritance, while m_stepList
 * holds pointers to those that count as steps and m_currentIndex is a position in that list. The
 * inline navigation checks read only these two members, so both have to be kept in agreement.
 * Slots take in button clicks, drags and workflow changes; signals report step presses, dropped
 * paths and navigation to the rest of the program. The private helpers cover move refusals,
 * questions about losing work, panel setup and drop targets.
 */
#pragma once

#include "workflow/WorkflowTypes.h"

#include "ui_WorkflowViewForm.h"

#include <QFrame>
#include <QList>
#include <QTimer>
#include <functional>

// Forward declarations are enough here because the class holds only pointers to these types. A
// source file that calls into them needs their full headers.
class QParallelAnimationGroup;
class QPropertyAnimation;
class ClickableWidget;
class WidgetMask;
class WidgetTopLabel;
class WorkflowModel;

// The step bar of the main window: the steps of the current workflow as a
// row of step buttons. The visible buttons, left to right, are the page order
// of the workflow; next and back move along them and fall back to the
// landing page at either end.
class WorkflowView : public QFrame, public Ui::WorkflowViewForm
{
    Q_OBJECT
public:
    explicit WorkflowView(QWidget* parent = nullptr);
    ~WorkflowView() override;

    void setWorkflowModel(WorkflowModel* model);
    void rebuildStepList();
    void selectStep(eWorkflowStep step);
    void nextStep();
    void previousStep();
    // Compares by adding to the index instead of subtracting from the size, so an empty list gives
    // false. With five steps and index 4, 4 + 1 < 5 fails and there is no way forward; at index 3
    // there is.
    bool canGoForward() const { return m_currentIndex + 1 < m_stepList.size(); }
    // False at index 0, which is also the starting value, so a view with no steps can go neither
    // way.
    bool canGoBack() const { return m_currentIndex - 1 >= 0; }
    int stepCount() const { return m_stepList.size(); }
    void resetToFirstStep(bool click);
    void setEasyMode(bool on);
    // Every step's mark as it is when a workflow starts.
    void restoreStartMarks();
    bool confirmLeaveWorkflow();
    // Separate from dropMask(), which only hands out the pointer and creates nothing.
    void ensureDropMask();
    // Virtual, so a subclass can replace it. A call made from this class's constructor or
    // destructor still runs this class's version.
    virtual void collapseEasyModeOverlays();

    // Returns a reference to the live list, not a copy. Take a copy before looping if the loop
    // body can change the steps, since a change would invalidate the iterators.
    const QList<WorkflowButton*>& stepList() const { return m_stepList; }
    // Whether the step bar marks the step done (its button green).
    bool isStepDone(eWorkflowStep step) const;
    // A position in stepList(), not an eWorkflowStep value. It is 0 even when the list is empty,
    // so check stepCount() before using it as an index.
    int currentStepIndex() const { return m_currentIndex; }
    // This getter and the overlay getters below return members that start as null, so callers have
    // to allow for a null result.
    WorkflowButton* dropTarget() const { return m_dropTarget; }
    WidgetMask* dropMask() const { return m_dropMask; }
    WidgetTopLabel* easyModeIndicator() const { return m_indicator; }
    ClickableWidget* nextStepArea() const { return m_nextArea; }
    ClickableWidget* previousStepArea() const { return m_previousArea; }
    QParallelAnimationGroup* overlayAnimation() const { return m_overlayGroup; }
    QWidget* dragIntroduction() const { return m_dragIntro; }

    // These getters expose widgets of the generated form. The pointers are usable only once
    // setupUi() has run, and the widgets belong to the Qt object tree, so callers must not delete
    // them.
    WorkflowButton* printerQAReferenceButton() const { return _printerQAReferenceButton; }
    WorkflowButton* qaReportButton() const { return _qaReportButton; }
    WorkflowButton* patchSetButton() const { return _patchSetButton; }
    WorkflowButton* testChartButton() const { return _testChartButton; }
    WorkflowButton* secondChartPrintButton() const { return _secondChartPrintButton; }
    WorkflowButton* measurementButton() const { return _measurementButton; }
    WorkflowButton* linearizationButton() const { return _linearizationButton; }
    WorkflowButton* profileSettingsButton() const { return _profileSettingsButton; }
    WorkflowButton* obcButton() const { return _obcButton; }
    WorkflowButton* lightingButton() const { return _lightingButton; }
    WorkflowButton* iccProfileButton() const { return _iccProfileButton; }
    WorkflowButton* referixProofButton() const { return _referixProofButton; }
    WorkflowButton* dataSetAButton() const { return _dataSetAButton; }
    WorkflowButton* dataSetBButton() const { return _dataSetBButton; }
    WorkflowButton* comparisonButton() const { return _comparisonButton; }
    WorkflowButton* displayProfileOptionsButton() const { return _displayProfileOptionsButton; }
    WorkflowButton* displayPatchSetButton() const { return _displayPatchSetButton; }
    WorkflowButton* displayPatchesMeasurementButton() const { return _displayPatchesMeasurementButton; }
    WorkflowButton* displayProfileSettingsButton() const { return _displayProfileSettingsButton; }
    WorkflowButton* iccDisplayProfileButton() const { return _iccDisplayProfileButton; }
    WorkflowButton* displayQAReferenceButton() const { return _displayQAReferenceButton; }
    WorkflowButton* defineMeasurementButton() const { return _btnDefineMeasurement; }
    WorkflowButton* defineChartButton() const { return _btnDefineChart; }
    WorkflowButton* sourceProfileButton() const { return _btnSourceProfile; }
    WorkflowButton* destinationProfileButton() const { return _btnDestinationProfile; }
    WorkflowButton* linkProfileSettingsButton() const { return _btnLinkProfileSettings; }
    WorkflowButton* patchSetEditorButton() const { return _btnPatchSetEditor; }
    WorkflowButton* spotColorMeasurementButton() const { return _btnSpotColorMeasurement; }
    WorkflowButton* deviceLinkProfileButton() const;

signals:
    void sgWorkflowButtonPressed(eWorkflowStep step);
    void sgRefreshAssetView(eWorkflowType type, eWorkflowStep step);
    // The drop signals carry just a path; a receiver that needs the contents has to open it
    // itself.
    void sgPatchSetDropped(const QString& path);
    void sgTestChartDropped(const QString& path);
    void sgMeasurementDropped(const QString& path);
    void sgLinearizationResultsDropped(const QString& path);
    void sgLightingParametersDropped(const QString& path);
    void sgProfileSettingsDropped(const QString& path);
    void sgIccProfileDropped(const QString& path);
    void sgDisplayProfileOptionsDropped(const QString& path);
    void sgDisplayMeasurementsDropped(const QString& path);
    void sgDisplayProfileSettingsDropped(const QString& path);
    void sgDisplayWorkflowDropped(const QString& path);
    // A chart or reference measurement dropped on the "Define Chart" step.
    void sgDefineChartDropped(const QString& path);
    void sgIterativeProcessButtonClicked();
    void sgIterativeLinearizationProcessButtonClicked();
    void sgReferixProofProcessButtonClicked();
    void sgDisplayQAButtonClicked();
    void sgDisplayButtonClicked();
    void sgIterativeDisplayQA();
    void sgIterativeDisplay();
    void sgIterativeProjector();
    void sgHomeButtonClicked();
    void sgNextWorkflowStep();
    // The misspelling is kept: the main window connects this signal by name.
    void sgPeviousWorkflowStep();

public slots:
    void onWorkFlowTypeChanged(eWorkflowType type, TestChartColorSpace colorSpace);
    // The flag means this slot can also be called after a failed save, so work that depends on a
    // saved file belongs behind a check of it. The same holds for loading.
    void onWorkflowSaved(bool success);
    void onWorkflowLoaded(bool success);
    void onEnableIterativeWorkflow(bool enable);
    void onEnableDisplayQAButton(bool enable);
    void onAnimateUpdate(eWorkflowStep workflowStep);
    void onIterativeProcessButtonClicked();
    // Qt owns the event and it is valid only during the call, so it must not be stored or used in
    // a queued call.
    void onDropMask(QDropEvent* event);
    void onWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void onReferixProofButtonPressed();
    void onPatchSetButtonPressed();
    void onTestChartButtonPressed();
    void onMeasurementButtonPressed();
    void onQAReferenceButtonPressed();
    void onLinearizationButtonPressed();
    void onOBCParametersButtonPressed();
    void onLightingParametersButtonPressed();
    void onProfileSettingsButtonPressed();
    void onIccProfileButtonPressed();
    void onDisplayProfileOptionsButtonPressed();
    void onDisplayProfileSettingsButtonPressed();
    void onDisplayPatchSetButtonPressed();
    void onDisplayIccProfileButtonPressed();
    void onDisplayQAReferenceButtonPressed();
    void onDisplayQATrendsButtonPressed();
    void onDisplayUniformitySelectButtonPressed();
    void onDisplayUniformityMeasurementButtonPressed();
    void onDisplayUniformityResultsButtonPressed();
    void onDataSetAButtonPressed();
    void onDataSetBButtonPressed();
    void onComparisonButtonPressed();
    void onSecondChartMeasureButtonPressed();
    void onSecondChartPrintButtonPressed();
    void onICCLinkProfileButtonPressed();
    void onLinkProfileSettingsButtonPressed();
    void onDestinationProfileButtonPressed();
    void onSourceProfileButtonPressed();
    void onScannerLoadTargetButtonPressed();
    void onScannerReferenceButtonPressed();
    void onScannerIccProfileButtonPressed();
    void onDefineChartButtonPressed();
    void onSpotColorMeasurementButtonPressed();
    void onEasyModePrinterSelectButtonPressed();
    void onDefineMeasurementButtonPressed();
    void onReportQAButtonPressed();
    void onDisplayMeasurementButtonPressed();
    // The name follows Qt's on_<object>_<signal> pattern, so setupUi() connects it to the clicked
    // signal of _simpleSelectProfilesButton. Renaming the slot or the form object breaks that link
    // without a compile error, and an extra explicit connect would run the slot twice per click.
    // The next two slots work the same way.
    void on__simpleSelectProfilesButton_clicked();
    void on__simpleLinkProfileSettingsButton_clicked();
    void on__simpleCreateLinkProfileButton_clicked();
    void onDisplayQAButtonClicked();
    void onDisplayButtonClicked();
    void onProjectorButtonClicked();
    // The asset kinds are those of the asset tree (profiles, workflow files,
    // patch sets, charts, measurements, settings files).
    void onAssetDragged(int asset);
    void onAssetReleased();
    void onLaunchIntroWidget();
    void onHideIntroWidget();
    // Despite the on_ prefix, this name has no separate signal part, so connection by name cannot
    // pair it and it needs an explicit connect. The same goes for the left-click slot.
    void on_widgetRightClicked();
    void on_widgetLeftClicked();
    void onDragIntroWidgetUpdate(bool isShowing);
    void updateEasyModeIndicator();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Qt delivers the later move and drop events to this widget only if the enter event is
    // accepted here.
    void dragEnterEvent(QDragEnterEvent* event) override;
    // Qt calls this each time the widget is shown, not just the first time, so one-time work needs
    // its own guard.
    void showEvent(QShowEvent* event) override;

private:
    // The edited state comes in as a callable, so it can be evaluated inside the function rather
    // than fixed at the call site.
    bool confirmLeavingEditedWork(const std::function<bool()>& edited, const QString& question);
    QString refusalOnTheWayTo(int index) const;
    bool refusesMoveTo(int index);
    QString readingsLostByLeaving() const;
    bool confirmLosingReadings(QString loss);
    // True when nothing is lost (an empty text) or the user, asked the question, answers Yes.
    bool confirmLoss(const QString& loss);
    void setUpStepButtons();
    void connectSignals();
    // Only declared here, so the definition has to be visible in the source file that uses it; a
    // use elsewhere would fail to link.
    template <typename Slot> void connectClick(QAbstractButton* button, Slot slot);
    void pressStep(WorkflowButton* button, int step);
    void resetPanels();
    void setWorkflowWidget(int type);
    QList<QWidget*> panels() const;
    void configureKind(eWorkflowType type);
    void configureDisplayKind(eWorkflowType type);
    void showPrinterColumns(const QList<int>& columns);
    void buildDropMask(const QList<WorkflowButton*>& targets);
    QList<WorkflowButton*> dropTargets(int asset, eWorkflowType type) const;
    void setButtonIcon(QAbstractButton* button, const QString& path);
    void setCheckedOnlyIcon(QAbstractButton* button, const QString& path);
    static bool showDragIntroSetting();

    // A Qt animation group owns the animations added to it and deletes them with itself, so the
    // separate animation pointers below must not outlive a group that holds them.
    QParallelAnimationGroup* m_overlayGroup = nullptr;
    QPropertyAnimation* m_indicatorAnimation = nullptr;
    QPropertyAnimation* m_nextAreaAnimation = nullptr;
    QPropertyAnimation* m_previousAreaAnimation = nullptr;
    // The order is the navigation order. Whenever the list shrinks or is reordered, m_currentIndex
    // has to be brought into line with it.
    QList<WorkflowButton*> m_stepList;
    int m_currentIndex = 0;
    WidgetTopLabel* m_indicator = nullptr;
    ClickableWidget* m_nextArea = nullptr;
    ClickableWidget* m_previousArea = nullptr;
    WorkflowButton* m_dropTarget = nullptr;
    WidgetMask* m_dropMask = nullptr;
    // Null until a model is set, and Qt events can arrive before that.
    WorkflowModel* m_workflowModel = nullptr;
    QWidget* m_dragIntro = nullptr;
    // Held by value, so it is destroyed with the view and cannot fire afterwards.
    QTimer m_introTimer;
    bool m_introPending = true;
    bool m_introShowing = false;
    // Starts true, so presses count as blocked until something clears it.
    bool m_pressesBlocked = true;
    QAbstractButton* m_firstStepButton = nullptr;
};
