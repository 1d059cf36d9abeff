/*
 * Stands in for a real display link by turning commands and reads into text lines for a single
 * observer, without contacting a device.
 */
#include "LoopbackConnection.h"

namespace calibrane {

bool LoopbackConnection::attach(IMessageObserver* observer)
{
    m_observer = observer;
    return true;
}

bool LoopbackConnection::detach(IMessageObserver*)
{
    m_observer = nullptr;
    return true;
}

bool LoopbackConnection::delay(ZevedOreibrator::eDelayTime, int& milliseconds)
{
    milliseconds = 0;
    return true;
}

bool LoopbackConnection::write(const ByteVector_t& command, const QString&, bool)
{
    if (!m_observer) {
        Logger::instance()->error(CAL_LOCATION, "Loopback does not have an observer.");
        return false;
    }
    QString line;
    // The last byte is left out and a checksum mark is shown instead: bytes 0x6e, 0x05, 0x3f print
    // as 0x6e, 0x5 and the mark.
    for (std::size_t i = 0; i + 1 < command.size(); ++i) {
        line += QString("0x%1 ").arg(command[i], 0, 16);
    }
    line += "<cksum>";
    m_observer->update(line.toStdString());
    return true;
}

bool LoopbackConnection::read(unsigned char, ByteVector_t& reply, const QString&, bool)
{
    if (!m_observer) {
        Logger::instance()->error(CAL_LOCATION, "Loopback does not have an observer.");
        return false;
    }
    // Just the requested size is reported; the bytes in reply stay as the caller left them.
    m_observer->update(QString("<read %1 bytes from display>").arg(reply.size()).toStdString());
    return true;
}

} // namespace calibrane
