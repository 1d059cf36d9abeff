/*
 * Ties the full-screen run to the visibility of its page.
 */
#include "display/steps/SequenceMeasurementView.h"

#include "display/steps/FullScreenStackedWidget.h"

#include <QHideEvent>

SequenceMeasurementView::SequenceMeasurementView(FullScreenStackedWidget* sequence) : m_sequence(sequence) {}

QString SequenceMeasurementView::leaveQuestion() const
{
    return isVisible() ? m_sequence->leaveQuestion() : QString();
}

bool SequenceMeasurementView::stopRunOnLeave(const QHideEvent& event)
{
    // A spontaneous hide comes from the window system, as when minimising, and keeps the run.
    if (!event.spontaneous())
        m_sequence->stop();
    return !m_sequence->isRunning();
}
