#pragma once

#include "Calibrane.h"
#include "Logger.h"

#include <string>

namespace calibrane {

// A path of commands to a monitor's control bus. A command's first byte is
// the monitor's bus address, its last the packet checksum.
class DisplayConnection
{
public:
    DisplayConnection();
    virtual ~DisplayConnection() = default;

    // No connection for any manufacturer: model controllers make their own.
    static DisplayConnection* factory(const QString& manufacturerId);

    virtual bool scan(std::vector<unsigned short>& indexes);
    virtual bool open(const QString& serialNumber);
    virtual bool open(unsigned short index, unsigned short& openedIndex) = 0;
    virtual bool isOpen();
    virtual bool close() = 0;
    virtual bool read(unsigned char address, ByteVector_t& reply, const QString& name, bool log) = 0;
    virtual bool write(const ByteVector_t& command, const QString& name, bool log) = 0;
    virtual bool writeLiteralWithDelay(const ByteVector_t& command, const QString& name, int milliseconds,
                                       bool log);
    virtual QString libraryPath() = 0;
    virtual bool loadFunctions(const std::wstring& libraryPath) = 0;
    virtual bool initialize() = 0;
    virtual void setTag(int tag) { m_tag = tag; }
    virtual int tag() { return m_tag; }
    virtual void sleep(int milliseconds);
    virtual bool setDelay(ZevedOreibrator::eDelayTime which, int milliseconds);
    virtual bool delay(ZevedOreibrator::eDelayTime which, int& milliseconds);
    virtual void waitDelay(ZevedOreibrator::eDelayTime which);

protected:
    static const int kDefaultDelays[4];

private:
    int m_tag = 0;
    int m_delays[4];
};

} // namespace calibrane
