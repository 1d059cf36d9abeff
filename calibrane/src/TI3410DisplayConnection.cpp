/*
 * Sends commands to a monitor and reads replies through functions resolved from a bridge driver
 * library. initialize() loads the library on first need and returns early once the functions are
 * present, so open(), send() and read() can call it each time. open() obtains the one device
 * handle, and transfers need it until close() drops it. write() and writeLiteralWithDelay() share
 * transfer(), which validates, sends, pauses and then judges the status. For reads, writes and
 * close, a driver result of 0 counts as failure.
 */
#include "TI3410DisplayConnection.h"

#include "DynamicLibrary.h"

#include <QCoreApplication>
#include <QDir>

#include <array>

namespace calibrane {

TI3410DisplayConnection::TI3410DisplayConnection(const QString& folder) : m_folder(folder)
{
    setDelay(ZevedOreibrator::DELAY_READ_BACK, 800);
    setDelay(ZevedOreibrator::DELAY_SHORT, 800);
}

TI3410DisplayConnection::~TI3410DisplayConnection()
{
    // The driver library must still be loaded here, because close() calls through a pointer into
    // it when a handle is open.
    close();
}

QString TI3410DisplayConnection::libraryPath()
{
    const QString folder = m_folder.isEmpty() ? QCoreApplication::applicationDirPath() : m_folder;
    // The name has no suffix because QLibrary tries the platform's own when loading.
    return QDir(folder).filePath("TUSB3x10_I2C_API");
}

bool TI3410DisplayConnection::loadFunctions(const std::wstring&)
{
    if (!m_library) {
        Logger::instance()->error(CAL_LOCATION, "Internal error: NULL RealTek.");
        return false;
    }
    // Resolving stops at the first missing function, leaving the later pointers as they were;
    // initialize() then reports failure.
    return m_library->loadFunction("AvailableDevices", m_availableDevices) &&
           m_library->loadFunction("GetHIDDev", m_getHidDev) &&
           m_library->loadFunction("SetBusSpeed", m_setBusSpeed) &&
           m_library->loadFunction("OpenDevice", m_openDevice) &&
           m_library->loadFunction("CloseDevice", m_closeDevice) &&
           m_library->loadFunction("ReadI2C", m_readI2C) && m_library->loadFunction("WriteI2C", m_writeI2C);
}

bool TI3410DisplayConnection::initialize()
{
    if (m_library && m_availableDevices && m_getHidDev && m_setBusSpeed && m_openDevice && m_closeDevice &&
        m_readI2C && m_writeI2C) {
        return true;
    }
    m_library = DynamicLibrary::load(libraryPath());
    if (!m_library || !loadFunctions(std::wstring())) {
        // Dropping the pointer makes the next call try again; the library itself stays with the
        // DynamicLibrary registry, which owns it.
        m_library = nullptr;
        Logger::instance()->error(CAL_LOCATION, "Could not initialize RealTek display connection.");
        return false;
    }
    return true;
}

// The connection must be closed beforehand, since open() refuses while a handle exists and no
// index would be found. Found indexes are appended, and entries already in the vector make the
// result true, so pass an empty one.
bool TI3410DisplayConnection::scan(std::vector<unsigned short>& indexes)
{
    if (!initialize()) {
        return false;
    }
    Logger::instance()->message("Scanning indexes 0..9.");
    for (unsigned short index = 0; index < 10; ++index) {
        unsigned short opened = kNoMonitor;
        if (open(index, opened)) {
            indexes.push_back(opened);
            close();
            Logger::instance()->message(QString("Found monitor at index %1.").arg(opened));
        }
    }
    return !indexes.empty();
}

bool TI3410DisplayConnection::open(unsigned short index, unsigned short& openedIndex)
{
    openedIndex = kNoMonitor;
    if (!initialize()) {
        return false;
    }
    // Checked before opening because a second handle would overwrite the first, which could then
    // no longer be closed.
    if (m_handle) {
        Logger::instance()->error(CAL_LOCATION, QString("Monitor at index %1 is already open.").arg(index));
        return false;
    }
    // Valid indexes run from 0 to the count less one: with 2 devices, index 2 is refused. No error
    // is logged, which keeps scan() quiet on empty slots.
    if (int(index) >= m_availableDevices()) {
        return false;
    }
    void* handle = m_openDevice(index);
    if (!handle) {
        Logger::instance()->error(CAL_LOCATION, QString("_fnOpen(%1) failed.").arg(index));
        return false;
    }
    m_handle = handle;
    openedIndex = index;
    m_setBusSpeed(handle, 1);
    return true;
}

bool TI3410DisplayConnection::close()
{
    if (!m_handle) {
        return false;
    }
    bool result = true;
    if (m_closeDevice(m_handle) == 0) {
        Logger::instance()->error(CAL_LOCATION, "_fnClose() failed.");
        result = false;
    }
    Logger::instance()->message("Connection closed.");
    // Cleared even when the driver reports failure, so open() can be tried again and the
    // destructor doesn't close the handle twice.
    m_handle = nullptr;
    return result;
}

bool TI3410DisplayConnection::openTest()
{
    if (!m_handle) {
        Logger::instance()->error(CAL_LOCATION, "Connection not open.");
        return false;
    }
    return true;
}

QString TI3410DisplayConnection::header(const char* call, unsigned char address, const QString& name)
{
    return QString("TI3410 %1(%2) - %3").arg(call, QString("0x%1").arg(address, 2, 16, QChar('0')), name);
}

// The return value tells whether the driver was called; the driver's own verdict goes into status.
// The command must not be empty, which transfer() checks before calling.
bool TI3410DisplayConnection::send(const ByteVector_t& command, const QString& name, bool log, int* status)
{
    if (!initialize() || !openTest()) {
        return false;
    }
    // The first byte is the bus address and isn't part of the payload: a 4-byte command sends 3
    // data bytes.
    const unsigned char address = command.front();
    const ByteVector_t data(command.begin() + 1, command.end());
    const QString text = header("_fnWriteI2C", address, name);
    if (log) {
        Logger::instance()->message(text + QString(": %1 bytes.").arg(data.size()));
        Logger::instance()->message(Logger::Connection, text, data);
    }
    *status = m_writeI2C(address, data.data(), static_cast<unsigned short>(data.size()));
    return true;
}

bool TI3410DisplayConnection::write(const ByteVector_t& command, const QString& name, bool log)
{
    return transfer(command, name, log, 1000, false);
}

bool TI3410DisplayConnection::writeLiteralWithDelay(const ByteVector_t& command, const QString& name,
                                                    int milliseconds, bool log)
{
    Logger::instance()->message("TI3410DisplayConnection::writeLiteralWithDelay");
    return transfer(command, name, log, milliseconds, true);
}

bool TI3410DisplayConnection::transfer(const ByteVector_t& command, const QString& name, bool log,
                                       int milliseconds, bool literal)
{
    if (command.empty()) {
        Logger::instance()->error(CAL_LOCATION, "Command is empty.");
        return false;
    }
    int status = 0;
    if (!send(command, name, log, &status)) {
        return false;
    }
    // The monitor needs the pause after every command, answered or not.
    sleep(milliseconds);
    // The literal flag adds this status line and changes nothing else.
    if (literal) {
        Logger::instance()->message(
            QString("%1 TI3410DisplayConnection::writeLiteralWithDelay status").arg(status));
    }
    if (status == 0) {
        // lastErrorName() may log a line of its own while this message is being built, so one
        // failed write can leave two errors in the log.
        Logger::instance()->error(CAL_LOCATION, QString("%1 failed, err = %2.")
                                                    .arg(header("_fnWriteI2C", command.front(), name),
                                                         QString::fromStdString(lastErrorName())));
        return false;
    }
    return true;
}

// The incoming size of reply sets how many bytes are asked for, so size it before calling. It
// isn't shortened to what arrived.
bool TI3410DisplayConnection::read(unsigned char address, ByteVector_t& reply, const QString& name, bool log)
{
    if (!initialize() || !openTest()) {
        return false;
    }
    const QString text = header("_fnReadI2C", address, name);
    Logger::instance()->message("TI3410DisplayConnection::read reply");
    // The bridge takes the buffer length as one byte.
    reply.resize(std::min<std::size_t>(reply.size(), 255));
    // Without the clamp above, this cast would pass a 300-byte buffer as 44.
    const int status = m_readI2C(address, reply.data(), static_cast<unsigned char>(reply.size()));
    Logger::instance()->message(
        QString("TI3410DisplayConnection::read reply returned status: %1").arg(status));
    // Logged before the status is judged, so a failed read shows its buffer too.
    if (log) {
        Logger::instance()->message(text + QString(": %1 bytes.").arg(reply.size()));
        Logger::instance()->message(Logger::Connection, text, reply);
    }
    if (status == 0) {
        Logger::instance()->error(
            CAL_LOCATION, QString("%1 failed, err = %2.").arg(text, QString::fromStdString(lastErrorName())));
        return false;
    }
    return true;
}

std::string TI3410DisplayConnection::lastErrorName()
{
    // Library and handle are checked first, so these two causes have names of their own.
    if (!initialize()) {
        return "I2C_LIB_NOT_LOADED";
    }
    if (!openTest()) {
        return "I2C_CONNECTION_NOT_OPEN";
    }
    // None of the bridge's functions hands out its sense data, so the block
    // stays empty and names a missing answer.
    const std::array<unsigned char, 32> sense{};
    if (sense[2] != 14 || sense[12] != 0) {
        const bool empty = std::all_of(sense.begin(), sense.end(), [](unsigned char b) { return b == 0; });
        const std::string name = empty ? "I2C_NO_RESPONSE_ERROR" : "I2C_ERROR_DATA_UNRECOGNIZED";
        Logger::instance()->error(
            CAL_LOCATION, QString("Unrecognized sense data, error = %1.").arg(QString::fromStdString(name)));
        return name;
    }
    static const char* const kNames[] = {"I2C_SEND_DEVICE_ADDRESS_FOR_READ_NO_ACK",
                                         "I2C_SEND_DEVICE_ADDRESS_FOR_WRITE_NO_ACK",
                                         "I2C_SEND_WRITE_DATA_NO_ACK", "I2C_SEND_WRITE_DATA_SCL_WAIT_TIMEOUT",
                                         "I2C_SEND_READ_DATA_SCL_WAIT_TIMEOUT"};
    if (sense[13] >= 1 && sense[13] <= 5) {
        return kNames[sense[13] - 1];
    }
    Logger::instance()->error(CAL_LOCATION, QString("Unknown I2C error = %1.").arg(sense[13]));
    return "I2C_OTHER_SENSE_KEY_ERROR";
}

} // namespace calibrane
