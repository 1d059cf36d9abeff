/*
 * Drives the simulated monitor through the bridge connection, using framed and checksummed control
 * packets. Single settings, pipeline commands and table blocks are all framed by the same helper
 * and sent with the base class's fault-tolerant write; reading a setting adds a read of the reply.
 * A display has to be opened first, since that installs the connection the traffic uses. The color
 * space state is changed only after the monitor has accepted the matching command.
 */
#include "SimDisplayController.h"

#include "LoopbackConnection.h"
#include "TI3410DisplayConnection.h"

#include "vorq_ddcsim.h"

#include <cmath>

using vorqsim::DdcMonitor;
using namespace calibrane;

SimDisplayController::SimDisplayController(const QString& bridgeFolder) : m_folder(bridgeFolder)
{
    setLoopback(new LoopbackConnection(0));
}

ByteVector_t SimDisplayController::packet(const ByteVector_t& payload)
{
    // The third byte is the payload length with the top bit set: a two-byte read request gives
    // 0x82, a four-byte set request 0x84. The checksum covers all bytes before it, so it has to be
    // added last.
    ByteVector_t bytes{DdcMonitor::kAddress, DdcMonitor::kHost,
                       static_cast<unsigned char>(0x80 | payload.size())};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    bytes.push_back(DdcMonitor::checksum(bytes.data(), bytes.size()));
    return bytes;
}

bool SimDisplayController::openDisplay(int index)
{
    auto* bridge = new TI3410DisplayConnection(m_folder);
    setConnection(bridge);
    unsigned short opened = TI3410DisplayConnection::kNoMonitor;
    return bridge->open(static_cast<unsigned short>(index), opened);
}

bool SimDisplayController::openDisplay(const QString& serialNumber)
{
    QString serial;
    // The bridge is opened before the serial number is compared, so a wrong number returns false
    // but leaves the new connection in place.
    return openDisplay(0) && getSerialNumber(serial) && serial == serialNumber;
}

bool SimDisplayController::getSerialNumber(QString& serial)
{
    serial = "SIM-0001";
    return true;
}

bool SimDisplayController::setVcp(unsigned char code, unsigned short value, const QString& name)
{
    // The value travels high byte first: 300 is sent as 0x01, 0x2C.
    return faultTolerantWrite(packet({DdcMonitor::kVcpSet, code, static_cast<unsigned char>(value >> 8),
                                      static_cast<unsigned char>(value & 0xFF)}),
                              name, true, true);
}

bool SimDisplayController::getVcp(unsigned char code, unsigned short& value)
{
    if (!faultTolerantWrite(packet({DdcMonitor::kVcpGet, code}), "get", true, false)) {
        return false;
    }
    ByteVector_t reply(11, 0);
    // Byte 4 of the reply must repeat the requested code, or the answer belongs to something else.
    // On failure the caller's value is left unchanged.
    if (!connection()->read(DdcMonitor::kAddress + 1, reply, "get", false) || reply[4] != code) {
        return false;
    }
    value = static_cast<unsigned short>(reply[8] << 8 | reply[9]);
    return true;
}

bool SimDisplayController::pipeline(unsigned char operation, const ByteVector_t& data)
{
    ByteVector_t payload{DdcMonitor::kPipeline, operation};
    payload.insert(payload.end(), data.begin(), data.end());
    return faultTolerantWrite(packet(payload), "pipeline", true, true);
}

bool SimDisplayController::testInitColorSpace()
{
    if (!pipeline(DdcMonitor::Open)) {
        return false;
    }
    setColorSpaceOpen();
    return true;
}

bool SimDisplayController::testApplyColorSpace()
{
    if (!pipeline(DdcMonitor::Apply)) {
        return false;
    }
    setColorSpaceClosed();
    return true;
}

bool SimDisplayController::testCloseColorSpace()
{
    if (!pipeline(DdcMonitor::Close)) {
        return false;
    }
    setColorSpaceClosed();
    return true;
}

bool SimDisplayController::encode(double value, unsigned short& code)
{
    // Signed fixed point with 8192 steps per unit: 1.0 becomes 0x2000 and -0.5 becomes 0xF000. The
    // range runs from -4.0 to just under 4.0; 4.0 itself scales to 32768 and is refused.
    const double scaled = std::round(value * 8192.0);
    if (scaled < -32768 || scaled > 32767) {
        return false;
    }
    code = static_cast<unsigned short>(static_cast<short>(scaled));
    return true;
}

bool SimDisplayController::testSendColorMatrix(std::vector<double>& matrix, std::vector<double>&,
                                               std::vector<double>&)
{
    if (matrix.size() != 9) {
        return false;
    }
    ByteVector_t data;
    // Nine values make 18 bytes. The command goes out only after all of them are encoded, so one
    // out-of-range value means nothing is sent.
    for (double value : matrix) {
        unsigned short code = 0;
        if (!encode(value, code)) {
            return false;
        }
        data.push_back(static_cast<unsigned char>(code >> 8));
        data.push_back(static_cast<unsigned char>(code & 0xFF));
    }
    return pipeline(DdcMonitor::Matrix, data);
}

bool SimDisplayController::sendTable(unsigned char table, const Lut_t& lut)
{
    const int blocks = DdcMonitor::kTableSize / DdcMonitor::kBlockEntries;
    if (int(lut.size()) != DdcMonitor::kTableSize) {
        return false;
    }
    for (int block = 0; block < blocks; ++block) {
        ByteVector_t payload{DdcMonitor::kTableBlock, table, static_cast<unsigned char>(block)};
        for (int i = 0; i < DdcMonitor::kBlockEntries; ++i) {
            // The block number and the position within the block give the table index, so blocks
            // cover the table in order without overlap.
            const unsigned short v = lut[std::size_t(block * DdcMonitor::kBlockEntries + i)];
            payload.push_back(static_cast<unsigned char>(v >> 8));
            payload.push_back(static_cast<unsigned char>(v & 0xFF));
        }
        if (!faultTolerantWrite(packet(payload), "table", true, false)) {
            return false;
        }
        setLutProgress(block + 1, blocks);
    }
    // Recorded only once every block is accepted; a failure midway keeps the earlier entry, though
    // the monitor already has some of the new blocks.
    sentTables[table] = lut;
    return true;
}

bool SimDisplayController::sendCurrentPreset()
{
    const int preset = currentPreset();
    // A negative preset stops here and returns false without sending anything.
    return preset >= 0 && setVcp(0x14, static_cast<unsigned short>(preset), "preset");
}

bool SimDisplayController::verifyCalibration(IMeasureObserver*, int* result)
{
    // The monitor takes the new tables into use; a refusal fails the run.
    if (!testApplyColorSpace()) {
        *result = 5;
        return false;
    }
    return true;
}
