/*
 * Supplies the parts of a monitor connection that do not depend on the transport: four adjustable
 * delays, the waiting itself, and fallbacks for operations a concrete connection may override. A
 * delay is stored by setDelay() and later spent by waitDelay(), which goes through the virtual
 * sleep().
 */
#include "DisplayConnection.h"

#include "CalException.h"

#include "Pause.h"

namespace calibrane {

// Milliseconds, indexed by the eDelayTime value; the range checks below admit 0 to 3 to match.
const int DisplayConnection::kDefaultDelays[4] = {100, 250, 1000, 4000};

namespace {

// Makes whose monitors the library knows (EDID manufacturer ids).
const char* const kManufacturers[] = {"QVR", "TNT", "ZVD", "KLM"};

} // namespace

DisplayConnection::DisplayConnection()
{
    // Each connection gets its own copy, so a changed delay affects that connection alone.
    std::copy(std::begin(kDefaultDelays), std::end(kDefaultDelays), std::begin(m_delays));
}

DisplayConnection* DisplayConnection::factory(const QString& manufacturerId)
{
    const QString upper = manufacturerId.toUpper();
    try {
        bool known = false;
        // An id counts when it appears anywhere in the upper-cased text, so "qvr123" is known. The
        // result decides just whether an error is logged.
        for (const char* id : kManufacturers) {
            known = known || upper.contains(id);
        }
        if (!known) {
            throw CalException(QString("Unknown display manufacturer '%1'.").arg(manufacturerId));
        }
    } catch (const CalException& e) {
        Logger::instance()->error(CAL_LOCATION, e.message());
    }
    return nullptr;
}

bool DisplayConnection::scan(std::vector<unsigned short>&)
{
    Logger::instance()->error(CAL_LOCATION, "Not Yet Implemented.");
    return false;
}

bool DisplayConnection::open(const QString&)
{
    Logger::instance()->error(CAL_LOCATION, "open(serialNumber) Not Yet Implemented.");
    return false;
}

bool DisplayConnection::isOpen()
{
    Logger::instance()->error(CAL_LOCATION, "Not Yet Implemented.");
    return false;
}

bool DisplayConnection::writeLiteralWithDelay(const ByteVector_t&, const QString&, int, bool)
{
    return true;
}

void DisplayConnection::sleep(int milliseconds)
{
    Pause::sleep(milliseconds);
}

bool DisplayConnection::setDelay(ZevedOreibrator::eDelayTime which, int milliseconds)
{
    if (which < 0 || which > 3) {
        Logger::instance()->error(CAL_LOCATION,
                                  QString("Setting delay %1 is not currently supported.").arg(which));
        return false;
    }
    // A negative value restores the default: setDelay with index 1 and -1 stores 250. Zero is kept
    // as zero and means no wait.
    m_delays[which] = milliseconds < 0 ? kDefaultDelays[which] : milliseconds;
    return true;
}

bool DisplayConnection::delay(ZevedOreibrator::eDelayTime which, int& milliseconds)
{
    if (which < 0 || which > 3) {
        Logger::instance()->error(CAL_LOCATION,
                                  QString("Reading delay %1 is not currently supported.").arg(which));
        return false;
    }
    // On a false return the caller's variable is left untouched.
    milliseconds = m_delays[which];
    return true;
}

void DisplayConnection::waitDelay(ZevedOreibrator::eDelayTime which)
{
    if (which < 0 || which > 3) {
        Logger::instance()->error(CAL_LOCATION, QString("Unknown delay %1.").arg(which));
        return;
    }
    // Blocks the calling thread for the stored time; an unknown delay returns at once without
    // waiting.
    sleep(m_delays[which]);
}

} // namespace calibrane
