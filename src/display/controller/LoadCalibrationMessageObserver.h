#pragma once

#include "Calibrane.h"

class BaseDisplayController;

// The status codes of loading a stored calibration, passed to the controller
// that turns them into progress and messages.
class LoadCalibrationMessageObserver : public IMessageObserver
{
public:
    void setController(BaseDisplayController* controller) { m_controller = controller; }

    void update(const std::string&) override {}
    void statusUpdate(int code) override;

private:
    BaseDisplayController* m_controller = nullptr;
};
