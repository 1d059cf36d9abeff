/*
 * A connection whose open, close and setup calls succeed at once, so controller code can run with
 * no device present. An observer must be attached before read() or write(), which otherwise log an
 * error and fail. The pointer is borrowed, so detach before the observer is destroyed.
 */
#pragma once

#include "DisplayConnection.h"

namespace calibrane {

// Shows the commands a controller would send, as text lines to an observer.
class LoopbackConnection : public DisplayConnection
{
public:
    explicit LoopbackConnection(int value) : m_value(value) {}

    bool attach(IMessageObserver* observer);
    bool detach(IMessageObserver* observer);

    // Leaves the opened index untouched, so the caller's own value stands.
    bool open(unsigned short, unsigned short&) override { return true; }
    bool close() override { return true; }
    bool read(unsigned char address, ByteVector_t& reply, const QString& name, bool log) override;
    bool write(const ByteVector_t& command, const QString& name, bool log) override;
    QString libraryPath() override { return QString(); }
    bool loadFunctions(const std::wstring&) override { return true; }
    bool initialize() override { return true; }
    bool setDelay(ZevedOreibrator::eDelayTime, int) override { return true; }
    bool delay(ZevedOreibrator::eDelayTime, int& milliseconds) override;
    void waitDelay(ZevedOreibrator::eDelayTime) override {}

private:
    int m_value;
    IMessageObserver* m_observer = nullptr;
};

} // namespace calibrane
