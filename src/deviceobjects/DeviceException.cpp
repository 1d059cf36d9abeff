/*
 * Stores where a device failure was raised and logs that place at construction; the message is not
 * logged and is reached through what().
 */
#include "deviceobjects/DeviceException.h"

#include "deviceobjects/Log.h"

namespace CorvaneDevice {

DeviceException::DeviceException(int line, const std::string& function, const std::string& file,
                                 const std::string& message)
    : m_line(line), m_function(function), m_file(file), m_message(message)
{
    Log::instance().log("DeviceException in '%s' at line %d in function '%s'\n", file.c_str(), line,
                        function.c_str());
}

} // namespace CorvaneDevice
