#pragma once

#include <string>

// Receives the texts of one log channel. Whoever attaches an observer owns it
// and detaches it before deleting it.
class ILogMessageObserver
{
public:
    virtual ~ILogMessageObserver() = default;
    // One delivered text, UTF-8.
    virtual void update(const std::string& text) = 0;
    virtual void statusUpdate(int code) = 0;
};
