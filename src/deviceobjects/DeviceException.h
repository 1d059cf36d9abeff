#pragma once

#include <exception>
#include <string>

namespace CorvaneDevice {

// A failure of the device object layer: a null handle, or a library answer missing where one is
// required. Building one writes its source location to the device library's log.
class DeviceException : public std::exception
{
public:
    DeviceException(int line, const std::string& function, const std::string& file,
                    const std::string& message);
    const char* what() const noexcept override { return m_message.c_str(); }
    int line() const { return m_line; }
    const std::string& function() const { return m_function; }
    const std::string& file() const { return m_file; }

private:
    int m_line;
    std::string m_function;
    std::string m_file;
    std::string m_message;
};

} // namespace CorvaneDevice

#define CORVANE_DEVICE_THROW(message)                                                                        \
    throw ::CorvaneDevice::DeviceException(__LINE__, __PRETTY_FUNCTION__, __FILE__, message)
