/*
 * Maps display commands of the calibration library onto a few private senders. Brightness,
 * contrast and the OSD lock go through setVcp and getVcp with their feature codes, and the six LUT
 * calls share sendTable, told apart by a table number from 0 to 5. The tests read sentTables and
 * finishedRuns directly, so both are public.
 */
#pragma once

#include "DisplayController.h"

#include <map>

// The model controller of the simulated monitor: its commands as DDC/CI
// packets over the bridge connection.
class SimDisplayController : public calibrane::DisplayController
{
public:
    explicit SimDisplayController(const QString& bridgeFolder);

    bool openDisplay(int index) override;
    bool openDisplay(const QString& serialNumber) override;
    // Lock and unlock write the same feature code, 0xCA, and differ in the value alone: 1 locks, 2
    // unlocks.
    bool sendDisableOsdControls() override { return setVcp(0xCA, 1, "osd lock"); }
    bool sendEnableOsdControls() override { return setVcp(0xCA, 2, "osd unlock"); }
    bool getSerialNumber(QString& serial) override;
    bool testInitColorSpace() override;
    bool testApplyColorSpace() override;
    bool testCloseColorSpace() override;
    bool testSendColorMatrix(std::vector<double>& matrix, std::vector<double>&,
                             std::vector<double>&) override;
    bool encode(double value, unsigned short& code) override;
    bool sendCurrentPreset() override;
    bool test_sendBackLight(unsigned short value) override { return setVcp(0x10, value, "brightness"); }
    bool receiveBacklight(unsigned short& value) override { return getVcp(0x10, value); }
    bool test_sendContrast(unsigned short value) override { return setVcp(0x12, value, "contrast"); }
    bool receiveContrast(unsigned short& value) override { return getVcp(0x12, value); }
    bool verifyCalibration(IMeasureObserver*, int* result) override;
    bool testReadyToReceive() override
    {
        // The level read is thrown away. Getting an answer to a brightness query is what counts as
        // being ready.
        unsigned short brightness = 0;
        return getVcp(0x10, brightness);
    }
    bool sendRedPreLut(calibrane::Lut_t& lut) override { return sendTable(0, lut); }
    bool sendGreenPreLut(calibrane::Lut_t& lut) override { return sendTable(1, lut); }
    bool sendBluePreLut(calibrane::Lut_t& lut) override { return sendTable(2, lut); }
    bool sendRedPostLut(calibrane::Lut_t& lut) override { return sendTable(3, lut); }
    bool sendGreenPostLut(calibrane::Lut_t& lut) override { return sendTable(4, lut); }
    bool sendBluePostLut(calibrane::Lut_t& lut) override { return sendTable(5, lut); }

    // Counts, wherever it is kept, each calibration run that reached this model
    // controller's own end-of-run hook.
    void calibrationThreadFinished() override
    {
        // Without a counter the hook does nothing, so tests that don't count runs can leave the
        // pointer null.
        if (finishedRuns)
            ++*finishedRuns;
    }
    // Points to a counter owned by the test, which must outlive this controller: the test reads it
    // after the controller is gone.
    int* finishedRuns = nullptr;
    // The last table sent of each number (0 to 2 the pre-LUTs, 3 to 5 the post-LUTs of red, green, blue).
    std::map<unsigned char, calibrane::Lut_t> sentTables;

    static calibrane::ByteVector_t packet(const calibrane::ByteVector_t& payload);

private:
    bool setVcp(unsigned char code, unsigned short value, const QString& name);
    bool getVcp(unsigned char code, unsigned short& value);
    bool pipeline(unsigned char operation, const calibrane::ByteVector_t& data = {});
    bool sendTable(unsigned char table, const calibrane::Lut_t& lut);

    QString m_folder;
};
