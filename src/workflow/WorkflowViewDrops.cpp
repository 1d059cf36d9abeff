// Dragging an asset over the step bar: the introduction overlay and the mask that shows which steps
// take the dragged kind of file.
#include "workflow/WorkflowView.h"

#include "workflow/WorkflowEnvironment.h"

#include "widgets/WidgetMask.h"
#include "widgets/WidgetTopLabel.h"
#include "workflow/WorkflowModel.h"

#include <QDragEnterEvent>
#include <QDropEvent>

// Fades an introduction overlay in and out through callbacks of the environment, and steers a
// dragged asset to the step buttons that take it. onAssetDragged asks dropTargets for those
// buttons by asset kind and workflow type, and buildDropMask cuts holes for the visible ones out
// of a mask over the whole view. A drop that lands on the mask itself goes to the button held in
// m_dropTarget or, with none held, to a visible button found by position. ensureDropMask has to
// run before a drag for a mask to appear, and onAssetReleased ends the drag by forgetting the
// button.
void WorkflowView::onLaunchIntroWidget()
{
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // Where the window has no asset pane there is nothing to drag, and so no introduction to it.
    if (environment.easyMode || !environment.assetPane)
        return;
    if (m_dragIntro && environment.fadeInDragIntro)
        environment.fadeInDragIntro(m_dragIntro);
    m_introTimer.stop();
    m_introTimer.start(10000);
}

void WorkflowView::onHideIntroWidget()
{
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // The environment may leave the fade callback unset; then the overlay is not touched and only
    // the timer stops.
    if (m_dragIntro && environment.fadeOutDragIntro)
        environment.fadeOutDragIntro(m_dragIntro);
    m_introTimer.stop();
}

void WorkflowView::onDragIntroWidgetUpdate(bool isShowing)
{
    // The indicator is raised only when the overlay is gone and the flat style is on. An overlay
    // on show, or any other style, sends it behind its siblings.
    m_introShowing = isShowing;
    if (!isShowing && WorkflowEnvironment::instance().flatStyle)
        m_indicator->raise();
    else
        m_indicator->lower();
}

void WorkflowView::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepts every drag without looking at its data; Qt sends no further drag events to a widget
    // that turns the enter event down.
    event->acceptProposedAction();
}

// ---- Drop mask -------------------------------------------------------------------

void WorkflowView::ensureDropMask()
{
    // One mask serves every drag, so repeated calls neither stack a second one nor connect
    // onDropMask twice.
    if (m_dropMask)
        return;
    m_dropMask = new WidgetMask(this);
    m_dropMask->setMouseTracking(true);
    connect(m_dropMask, &WidgetMask::sgDropFile, this, &WorkflowView::onDropMask);
}

// The asset kind picks the list and, for some kinds, the workflow type narrows it: asset 7 gives
// both data set buttons in type 15 but only the patch set editor's in type 28. The list may hold
// hidden buttons, which buildDropMask skips. An unlisted kind such as 4 gives an empty list, and
// no mask is built.
QList<WorkflowButton*> WorkflowView::dropTargets(int asset, eWorkflowType type) const
{
    const QList<WorkflowButton*> displayButtons{_displayProfileOptionsButton, _displayProfileSettingsButton,
                                                _displayPatchSetButton, _displayPatchesMeasurementButton,
                                                _iccDisplayProfileButton};
    const int kind = toInt(type);
    switch (asset) {
    case 0:
        return {_btnSourceProfile};
    case 1:
        return {_btnSourceProfile, _btnDestinationProfile};
    case 2:
        return {_btnICCLinkProfile};
    case 3:
        if (kind == 1)
            return displayButtons;
        if (kind == 7)
            return {_patchSetButton};
        if (kind == 14)
            return {_referixProofButton};
        if (kind == 15)
            return {_dataSetAButton, _dataSetBButton};
        if (kind == 18 || kind == 19)
            return {_btnDefineChart, _btnDefineMeasurement};
        if (kind == 28)
            return {_btnPatchSetEditor};
        return displayButtons +
               QList<WorkflowButton*>{_patchSetButton,   _testChartButton,          _measurementButton,
                                      _obcButton,        _lightingButton,           _profileSettingsButton,
                                      _iccProfileButton, _printerQAReferenceButton, _qaReportButton};
    case 5:
        return {kind == 28 ? _btnPatchSetEditor : _patchSetButton};
    case 6:
        if (kind == 13)
            return {_testChartButton};
        if (kind == 28)
            return {_btnPatchSetEditor};
        return {_patchSetButton, _testChartButton};
    case 7:
        if (kind == 1)
            return {_displayPatchSetButton};
        if (kind == 10 || kind == 12)
            return {_displayQAReferenceButton};
        if (kind == 15)
            return {_dataSetAButton, _dataSetBButton};
        if (kind == 18 || kind == 19)
            return {_btnDefineChart, _btnDefineMeasurement};
        if (kind == 28)
            return {_btnPatchSetEditor};
        return {_patchSetButton, _testChartButton, _measurementButton};
    case 8:
        return {_printerQAReferenceButton};
    case 9:
        return {_linearizationButton};
    case 10:
        return {_patchSetButton, _testChartButton, _measurementButton, _obcButton};
    case 11:
        return {_lightingButton};
    case 12:
        return {_profileSettingsButton};
    case 13:
        return {_btnLinkProfileSettings};
    case 14:
        return {_displayProfileOptionsButton};
    case 15:
        return {_displayProfileSettingsButton};
    case 16:
        return {_displayPatchSetButton};
    case 17:
        return {_displayPatchesMeasurementButton};
    default:
        return {};
    }
}

void WorkflowView::onAssetDragged(int asset)
{
    const QList<WorkflowButton*> targets = dropTargets(asset, WorkflowModel::workflowType());
    if (!targets.isEmpty())
        buildDropMask(targets);
}

void WorkflowView::buildDropMask(const QList<WorkflowButton*>& targets)
{
    // geometry() is relative to the parent, while the mask is a child of this view, so the
    // rectangle is moved to the origin and only its size counts.
    QRect maskRect = geometry();
    maskRect.moveTopLeft(QPoint(0, 0));
    QRegion region(maskRect);
    for (WorkflowButton* target : targets) {
        if (!target->isVisible())
            continue;
        // A button may sit inside a nested panel, so its position is mapped to this view and only
        // its size is taken from geometry().
        QRect r = target->geometry();
        r.moveTopLeft(target->mapTo(this, QPoint(0, 0)));
        const int x = r.x();
        const int y = r.y();
        const int width = r.width();
        const int height = r.height();
        // Two crossing bars and four corner circles of 20 pixels make a rectangle with corners of
        // radius 10. A 75x75 button at (100, 20) gets bars of 55x75 and 75x55 and circles at x 100
        // and 155, y 20 and 75. Both sides must be longer than 20 pixels for the bars to exist.
        QRegion hole(x + 10, y, width - 20, height);
        hole += QRegion(x, y + 10, width, height - 20);
        hole += QRegion(x, y, 20, 20, QRegion::Ellipse);
        hole += QRegion(x + width - 20, y, 20, 20, QRegion::Ellipse);
        hole += QRegion(x, y + height - 20, 20, 20, QRegion::Ellipse);
        hole += QRegion(x + width - 20, y + height - 20, 20, 20, QRegion::Ellipse);
        region -= hole;
        m_dropTarget = target;
    }
    if (m_dropMask) {
        m_dropMask->fadeIn(maskRect);
        // Drawn and taking input only outside the holes, so a drop inside a
        // hole reaches the step button below it directly.
        m_dropMask->setMask(region);
    }
}

// A drop after the release must not reach a button remembered from an
// earlier drag, which may no longer be visible.
void WorkflowView::onAssetReleased()
{
    m_dropTarget = nullptr;
    if (m_dropMask) {
        m_dropMask->clearMask();
        m_dropMask->fadeOut();
    }
}

void WorkflowView::onDropMask(QDropEvent* event)
{
    if (m_dropTarget) {
        // Calling the handler directly bypasses Qt's event delivery, so the button sees the drop
        // without a drag-enter event before it.
        m_dropTarget->dropEvent(event);
        return;
    }
    for (WorkflowButton* button : findChildren<WorkflowButton*>()) {
        if (button->isVisible() && button->geometry().contains(event->pos())) {
            m_dropTarget = button;
            button->dropEvent(event);
            return;
        }
    }
}
