/*
 * Holds one device handle and the driver entry points needed to use it. The function pointers
 * start null and are filled through initialize(), which itself calls libraryPath() and
 * loadFunctions(). The handle is null except between a successful open() and the next close().
 */
#pragma once

#include "DisplayConnection.h"

namespace calibrane {

class DynamicLibrary;

// The monitor's control bus through a USB-to-I2C bridge, whose driver
// library is loaded at run time from a folder (the program's own by default).
class TI3410DisplayConnection : public DisplayConnection
{
public:
    // Left in openedIndex when open() fails; it lies outside the 0 to 9 that scan() tries.
    static constexpr unsigned short kNoMonitor = 9999;

    explicit TI3410DisplayConnection(const QString& folder = QString());
    ~TI3410DisplayConnection() override;

    bool scan(std::vector<unsigned short>& indexes) override;
    bool open(unsigned short index, unsigned short& openedIndex) override;
    bool isOpen() override { return m_handle != nullptr; }
    bool close() override;
    bool read(unsigned char address, ByteVector_t& reply, const QString& name, bool log) override;
    bool write(const ByteVector_t& command, const QString& name, bool log) override;
    bool writeLiteralWithDelay(const ByteVector_t& command, const QString& name, int milliseconds,
                               bool log) override;
    QString libraryPath() override;
    // The argument is ignored: the functions come from m_library, which must already be set.
    bool loadFunctions(const std::wstring& libraryPath) override;
    bool initialize() override;
    std::string lastErrorName();

private:
    using AvailableDevicesFn = int (*)();
    using GetHIDDevFn = void* (*)(int);
    using OpenDeviceFn = void* (*)(int);
    using SetBusSpeedFn = int (*)(void*, int);
    using WriteI2CFn = int (*)(unsigned char, const unsigned char*, unsigned short);
    using ReadI2CFn = int (*)(unsigned char, unsigned char*, unsigned char);
    using CloseDeviceFn = int (*)(void*);

    bool openTest();
    bool send(const ByteVector_t& command, const QString& name, bool log, int* status);
    bool transfer(const ByteVector_t& command, const QString& name, bool log, int milliseconds, bool literal);
    static QString header(const char* call, unsigned char address, const QString& name);

    QString m_folder;
    // Borrowed from the DynamicLibrary registry, so unloading that path while this object exists
    // leaves the pointer dangling.
    DynamicLibrary* m_library = nullptr;
    void* m_handle = nullptr;
    // These pointer types must match the driver's real signatures, as loadFunction() casts plain
    // addresses without a check.
    AvailableDevicesFn m_availableDevices = nullptr;
    GetHIDDevFn m_getHidDev = nullptr;
    OpenDeviceFn m_openDevice = nullptr;
    SetBusSpeedFn m_setBusSpeed = nullptr;
    WriteI2CFn m_writeI2C = nullptr;
    ReadI2CFn m_readI2C = nullptr;
    CloseDeviceFn m_closeDevice = nullptr;
};

} // namespace calibrane
