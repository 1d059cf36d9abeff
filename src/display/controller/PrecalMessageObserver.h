#pragma once

#include "Calibrane.h"

class DisplayDDCPageView;

// Shows the calibration library's status codes of a run on the automatic
// display control page; each table block sent moves its progress bar on.
class PrecalMessageObserver : public IMessageObserver
{
public:
    // Also starts the progress count again at 0.
    void setPageView(DisplayDDCPageView* view);

    void update(const std::string&) override {}
    void statusUpdate(int code) override;

private:
    DisplayDDCPageView* m_view = nullptr;
};
