// The step buttons' presses: each names the step its page shows.
#include "workflow/WorkflowView.h"

#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <algorithm>

// A press on a later step goes there only where Next would lead on.
void WorkflowView::pressStep(WorkflowButton* button, int step)
{
    // configureKind sets this for the proof kind and for types it does not handle; the press then
    // ends before any check, question or signal.
    if (m_pressesBlocked)
        return;
    // Searches by step and not by button, because the button may be null. The position found,
    // counted from 0, is what refusesMoveTo judges: the third button in the list gives 2. A step
    // that is not in the list skips this check and goes on.
    const auto pressed =
        std::find_if(m_stepList.cbegin(), m_stepList.cend(), [step](const WorkflowButton* shown) {
            return shown->workflowStep() == toWorkflowStep(step);
        });
    if (pressed != m_stepList.cend() && refusesMoveTo(int(pressed - m_stepList.cbegin())))
        return;
    // A step that leaves the page the user is on asks first where that loses the page's work.
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // Asked only after the move was found allowed, so nobody has to decide about losing work for a
    // move that is then refused. Pressing the current step asks nothing, and the callback is
    // tested before it is called because the environment may leave it unset.
    if (toWorkflowStep(step) != WorkflowModel::workflowStep() && environment.stepLeaveQuestion &&
        !confirmLoss(environment.stepLeaveQuestion())) {
        // The user chose to stay, so the selection goes back to the step whose page remains open.
        selectStep(WorkflowModel::workflowStep());
        return;
    }
    if (button)
        button->setChecked(true);
    // The press only announces the step; moving to its page is left to whoever receives the
    // signal.
    emit sgWorkflowButtonPressed(toWorkflowStep(step));
}

void WorkflowView::onEasyModePrinterSelectButtonPressed()
{
    // No button is handed over, so none gets checked here, but step 5 passes the same checks and
    // is announced like the others.
    pressStep(nullptr, 5);
}

void WorkflowView::onDefineMeasurementButtonPressed()
{
    // Shares step 8 with the printer's measurement button, so the number is kept in one place.
    onMeasurementButtonPressed();
}

void WorkflowView::onReportQAButtonPressed()
{
    // Two report buttons stand for the one step 15; the workflow type decides which of them is
    // checked.
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool display = type == eWorkflowType::DisplayQA || type == eWorkflowType::ProjectorQA;
    pressStep(display ? _displayQAReportButton : _qaReportButton, 15);
}

// The client-printer device-link steps open their pages even while presses
// are blocked.
void WorkflowView::on__simpleSelectProfilesButton_clicked()
{
    // Sending the signal directly also skips the check on later steps and the question about
    // unsaved work, and checks no button. The two slots below do the same.
    emit sgWorkflowButtonPressed(eWorkflowStep::SelectProfiles);
}

void WorkflowView::on__simpleLinkProfileSettingsButton_clicked()
{
    emit sgWorkflowButtonPressed(eWorkflowStep::LinkProfileSettings);
}

void WorkflowView::on__simpleCreateLinkProfileButton_clicked()
{
    emit sgWorkflowButtonPressed(eWorkflowStep::LinkProfile);
}

// ---- Step-button slots -------------------------------------------------------------

void WorkflowView::onReferixProofButtonPressed()
{
    // The proof kind runs with presses blocked, so while that flag holds this call returns without
    // a signal.
    pressStep(_referixProofButton, 4);
}

void WorkflowView::onPatchSetButtonPressed()
{
    // The number must equal the step that the button reports through workflowStep(). Otherwise
    // pressStep would find another button or none, and would check the move for the wrong
    // position.
    pressStep(_patchSetButton, 6);
}

void WorkflowView::onTestChartButtonPressed()
{
    pressStep(_testChartButton, 7);
}

void WorkflowView::onMeasurementButtonPressed()
{
    pressStep(_measurementButton, 8);
}

void WorkflowView::onQAReferenceButtonPressed()
{
    pressStep(_printerQAReferenceButton, 9);
}

void WorkflowView::onLinearizationButtonPressed()
{
    pressStep(_linearizationButton, 10);
}

void WorkflowView::onOBCParametersButtonPressed()
{
    pressStep(_obcButton, 11);
}

void WorkflowView::onLightingParametersButtonPressed()
{
    pressStep(_lightingButton, 12);
}

void WorkflowView::onProfileSettingsButtonPressed()
{
    pressStep(_profileSettingsButton, 13);
}

void WorkflowView::onIccProfileButtonPressed()
{
    pressStep(_iccProfileButton, 14);
}

void WorkflowView::onDisplayProfileOptionsButtonPressed()
{
    pressStep(_displayProfileOptionsButton, 16);
}

void WorkflowView::onDisplayProfileSettingsButtonPressed()
{
    pressStep(_displayProfileSettingsButton, 17);
}

void WorkflowView::onDisplayPatchSetButtonPressed()
{
    pressStep(_displayPatchSetButton, 18);
}

void WorkflowView::onDisplayIccProfileButtonPressed()
{
    pressStep(_iccDisplayProfileButton, 20);
}

void WorkflowView::onDisplayQAReferenceButtonPressed()
{
    pressStep(_displayQAReferenceButton, 26);
}

void WorkflowView::onDisplayQATrendsButtonPressed()
{
    pressStep(_displayQATrendsButton, 28);
}

void WorkflowView::onDisplayUniformitySelectButtonPressed()
{
    pressStep(_displayUniformitySelectButton, 29);
}

void WorkflowView::onDisplayUniformityMeasurementButtonPressed()
{
    pressStep(_displayUniformityMeasurementButton, 30);
}

void WorkflowView::onDisplayUniformityResultsButtonPressed()
{
    pressStep(_displayUniformityResultsButton, 31);
}

void WorkflowView::onDataSetAButtonPressed()
{
    pressStep(_dataSetAButton, 36);
}

void WorkflowView::onDataSetBButtonPressed()
{
    pressStep(_dataSetBButton, 37);
}

void WorkflowView::onComparisonButtonPressed()
{
    pressStep(_comparisonButton, 38);
}

void WorkflowView::onSecondChartMeasureButtonPressed()
{
    pressStep(_secondChartMeasureButton, 41);
}

void WorkflowView::onSecondChartPrintButtonPressed()
{
    // The print step has a higher number than the measuring step 41, although the printer columns
    // list it first. The numbers are mere names for steps; pressStep compares positions in
    // m_stepList, so they need not rise along the bar.
    pressStep(_secondChartPrintButton, 42);
}

void WorkflowView::onICCLinkProfileButtonPressed()
{
    pressStep(_btnICCLinkProfile, 44);
}

void WorkflowView::onLinkProfileSettingsButtonPressed()
{
    pressStep(_btnLinkProfileSettings, 45);
}

void WorkflowView::onDestinationProfileButtonPressed()
{
    pressStep(_btnDestinationProfile, 49);
}

void WorkflowView::onSourceProfileButtonPressed()
{
    pressStep(_btnSourceProfile, 50);
}

void WorkflowView::onScannerLoadTargetButtonPressed()
{
    pressStep(_scannerLoadTargetButton, 58);
}

void WorkflowView::onScannerReferenceButtonPressed()
{
    pressStep(_scannerReferenceButton, 59);
}

void WorkflowView::onScannerIccProfileButtonPressed()
{
    pressStep(_iccScannerProfileButton, 61);
}

void WorkflowView::onDefineChartButtonPressed()
{
    pressStep(_btnDefineChart, 62);
}

void WorkflowView::onSpotColorMeasurementButtonPressed()
{
    // configureKind makes this button the first step of the spot colour editor.
    pressStep(_btnSpotColorMeasurement, 66);
}
