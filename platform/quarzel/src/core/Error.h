#pragma once

#include <stdexcept>
#include <string>

namespace quarzel::core {

// Thrown inside the engine with the status a C entry point answers; the
// entry point's guard turns it into that status and the last error text.
class Error : public std::runtime_error
{
public:
    Error(int status, const std::string& text) : std::runtime_error(text), status_(status) {}

    int status() const noexcept { return status_; }

private:
    int status_;
};

[[noreturn]] inline void fail(int status, const std::string& text)
{
    throw Error(status, text);
}

} // namespace quarzel::core
