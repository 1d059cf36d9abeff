#include "display/controller/PrecalMessageObserver.h"

#include "display/controller/DisplayDDCPageView.h"

namespace {

// One count for the process: a run has one page, whichever observer reports it.
int s_blocksSent = 0;

} // namespace

void PrecalMessageObserver::setPageView(DisplayDDCPageView* view)
{
    m_view = view;
    s_blocksSent = 0;
}

void PrecalMessageObserver::statusUpdate(int code)
{
    if (!m_view) {
        return;
    }
    m_view->setStep(code);
    if (code == IMessageObserver::CAL_LUT_DATA_BLOCK) {
        m_view->setProgress(s_blocksSent++);
    }
}
