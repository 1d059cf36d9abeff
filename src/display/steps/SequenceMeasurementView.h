#pragma once

#include "display/pages/BaseDisplayMeasurementView.h"

class FullScreenStackedWidget;
class QHideEvent;

// The base of the Measurement step pages that hand their run to the full-screen measuring sequence.
// Leaving the page (Home, a step of the step bar, the main window closed) stops the run, which takes
// its full-screen windows down; the window minimised keeps it. Before the user leaves, the main window
// asks the page it shows what leaving would lose.
class SequenceMeasurementView : public BaseDisplayMeasurementView
{
    Q_OBJECT

public:
    explicit SequenceMeasurementView(FullScreenStackedWidget* sequence);

    FullScreenStackedWidget* sequence() const { return m_sequence; }
    // What leaving the page now would lose, by Home or by the step bar: the readings of a run under way.
    Q_INVOKABLE QString leaveQuestion() const;
    Q_INVOKABLE QString stepLeaveQuestion() const { return leaveQuestion(); }

protected:
    // Stops the run when the page is left rather than hidden with its minimised window; true when no
    // run goes on, so that the page may let go of the sequence and its instrument.
    bool stopRunOnLeave(const QHideEvent& event);

private:
    FullScreenStackedWidget* m_sequence;
};
