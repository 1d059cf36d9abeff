#pragma once

#include "logging/ILogMessageObserver.h"

class Logger;

// Writes every text of the channel it is attached to as an INFO line of its
// log file; without a logger the texts go to the debug output only.
class LogMessageObserver : public ILogMessageObserver
{
public:
    explicit LogMessageObserver(Logger* logger);
    ~LogMessageObserver() override;

    void update(const std::string& text) override;
    void statusUpdate(int code) override;

private:
    Logger* m_logger;
};
