/*
 * Declares the base class that a model controller completes. Its virtual methods come in three
 * kinds: pure ones a model must supply, defaults that report success without doing anything, and
 * defaults that log an error and return false. A run begins with one of the start calls, which
 * hand an operation to the worker thread; that thread calls back into the virtual methods, and
 * they reach the monitor through the current connection. The calibration state, the measure
 * observer and the watchdog are kept here too, so a model need not manage them.
 */
#pragma once

#include "Calibrane.h"
#include "CalibrateThread.h"
#include "Logger.h"

#include <QMap>
#include <QTimer>

#include <functional>
#include <memory>

// This type belongs to the global namespace; declaring it inside calibrane would name a different
// type.
struct _KcDisplayUniformity;

namespace calibrane {

// CalibrationState, DisplayConnection and LoopbackConnection are incomplete here yet held in
// unique_ptr members below. The destructor therefore has to be defined in the source file, where
// the full types are included.
class CalibrationState;
class DisplayColorSpace;
class DisplayConnection;
class LoopbackConnection;

using Lut_t = std::vector<unsigned short>;

// The controller of one monitor calibrated over its own control channel:
// the behaviour shared by every monitor. A model controller supplies the
// monitor-specific commands.
class DisplayController : public QObject
{
    Q_OBJECT

public:
    // Forty seconds without an onRefreshMonitor() call; after that onMonitorTimeout() cancels the
    // calibration.
    static constexpr int kWatchdogMilliseconds = 40000;
    // The result a calibration stopped by its controller's end reports.
    static constexpr int kStoppedCode = 1;

    DisplayController();
    ~DisplayController() override;

    // A running calibration calls back into its controller to the end, the
    // model controller's own part included: it is stopped and joined before
    // any part of the controller goes. Every owner deletes through these.
    static void destroy(DisplayController* controller);
    // For smart pointers, as in std::unique_ptr<DisplayController, DisplayController::Deleter>.
    // The default deleter would destroy the model controller's part before the thread is stopped.
    struct Deleter
    {
        void operator()(DisplayController* controller) const { destroy(controller); }
    };
    // Blocks until the worker has ended. It may be called with no calibration running.
    void stopCalibration();

    // A controller obtained from a factory belongs to the caller and is to be deleted through
    // destroy() or Deleter.
    static DisplayController* factory(const QString& manufacturerId);
    static DisplayController* factory(const QString& manufacturerId, const QString& serialNumber);
    static DisplayController* factory(const QString& manufacturerId, int index);
    // Whether the factory by index accepts a controller without opening it.
    static bool& fakeOpen();
    static bool standardLuminance(ZevedOreibrator::eDisplayColorSpace id, double& luminance);
    static void clearColorSpaceRegistry();
    static bool scrambleCalibrationText(QString& text);
    static bool unscrambleCalibrationText(QString& text);

    // Connections.
    virtual bool attachLoopback(IMessageObserver* observer);
    // Points commands back at the controller's own connection, which may be null if none was set.
    virtual bool detachLoopback(IMessageObserver* observer);
    virtual bool scan(std::vector<unsigned short>& indexes);
    virtual bool openDisplay(int index) = 0;
    virtual bool openDisplay(const QString& serialNumber) = 0;
    virtual bool isOpen();
    virtual bool close();
    // This hook and the next do nothing by default; a model overrides them for its own preparation
    // and clean-up.
    virtual void calibrationThreadStarting(bool) {}
    virtual void calibrationThreadFinished() {}
    // The controller becomes the owner of the connection and deletes it.
    virtual bool setConnection(DisplayConnection* connection);
    virtual bool isMultipleConnectionSupported() { return true; }

    // Matrix limits.
    virtual bool useCoefficientScaling() { return false; }
    // The plain coefficient limits are kept in the off-diagonal members and the diagonal ones
    // separately. The four limits start at 0.0, so a model that relies on them has to set them
    // first.
    virtual void setMinMatrixCoefficient(double v) { m_minOffDiagonal = v; }
    virtual double minMatrixCoefficient() { return m_minOffDiagonal; }
    virtual void setMinDiagonalMatrixCoefficient(double v) { m_minDiagonal = v; }
    virtual double minDiagonalMatrixCoefficient() { return m_minDiagonal; }
    virtual void setMaxMatrixCoefficient(double v) { m_maxOffDiagonal = v; }
    virtual double maxMatrixCoefficient() { return m_maxOffDiagonal; }
    virtual void setMaxDiagonalMatrixCoefficient(double v) { m_maxDiagonal = v; }
    virtual double maxDiagonalMatrixCoefficient() { return m_maxDiagonal; }

    // Thread operations.
    virtual bool start();
    virtual bool startLuminanceCalibration(double luminance);
    virtual bool contrastCalibration();
    virtual bool startSendCalibration();
    virtual bool finalizeCalibration() { return true; }
    // Long operations in a model can poll this and give up early, which shortens the wait in
    // stopCalibration().
    virtual bool isCalibrationCanceled() { return m_thread.isCanceled(); }
    CalibrateThread& thread() { return m_thread; }

    // Monitor commands.
    virtual bool faultTolerantWrite(const ByteVector_t& command, const QString& name, bool withDelay,
                                    bool logRetries);
    // The argument is ignored here; a model whose tables differ in length overrides this.
    virtual int lutSize(int) { return 1024; }
    virtual bool lutProgress(float& fraction);
    // The six table senders succeed without sending anything, so true from these defaults does not
    // show that a table reached the monitor. A model with such tables overrides them.
    virtual bool sendRedPreLut(Lut_t&) { return true; }
    virtual bool sendGreenPreLut(Lut_t&) { return true; }
    virtual bool sendBluePreLut(Lut_t&) { return true; }
    virtual bool sendRedPostLut(Lut_t&) { return true; }
    virtual bool sendGreenPostLut(Lut_t&) { return true; }
    virtual bool sendBluePostLut(Lut_t&) { return true; }
    virtual bool sendLiteral(const std::vector<unsigned char>& bytes);
    virtual bool sendDisableOsdControls() = 0;
    virtual bool sendEnableOsdControls() = 0;
    virtual bool testInitUniformity() { return true; }
    virtual bool testSendUniformity() { return true; }
    // The value is cut to a whole level, sent and, where reads are on, compared with the monitor's
    // answer. True with reads off means just that the send was accepted.
    virtual bool setBacklight(double value);
    virtual bool getBacklight(double& value);
    virtual bool setContrast(double value);
    virtual bool contrast(double& value);
    virtual bool getSerialNumber(QString& serial) = 0;
    // Accepts whatever number it is given unless a model compares it with the monitor's own.
    virtual bool matchSerialNumber(const QString&) { return true; }
    virtual void reportSerialMismatch(const QString& serialNumber);
    virtual bool testInitColorSpace() = 0;
    virtual bool testApplyColorSpace() = 0;
    virtual bool testCloseColorSpace() = 0;
    // Plain bookkeeping: the setters below record the state and send nothing to the monitor.
    virtual bool isColorSpaceOpen() { return m_colorSpaceOpen; }
    virtual void setColorSpaceOpen() { m_colorSpaceOpen = true; }
    virtual void setColorSpaceClosed() { m_colorSpaceOpen = false; }
    virtual bool testSendColorMatrix(std::vector<double>& matrix, std::vector<double>& first,
                                     std::vector<double>& second) = 0;
    // Goes through the virtual setBacklight(), so the level is verified and retried like others,
    // and a model's override applies here too.
    virtual bool setFactoryDefaultBacklight() { return setBacklight(50.0); }
    virtual bool setMaxBacklight() { return setBacklight(100.0); }
    virtual bool setCalibrationFlag(bool) { return true; }
    virtual bool encode(double value, unsigned short& code) = 0;
    // Stores the choice without telling the monitor; sendCurrentPreset() has to follow for it to
    // take effect there.
    virtual void setCurrentPreset(ZevedOreibrator::eDisplayPreset preset) { m_currentPreset = preset; }
    virtual ZevedOreibrator::eDisplayPreset currentPreset() { return m_currentPreset; }
    virtual bool sendCurrentPreset() = 0;
    // Calls sendCurrentPreset() twice, first with a different preset stored. A model's version
    // must therefore send what currentPreset() returns at that moment.
    virtual bool refreshCurrentPreset();
    virtual bool setCommandDelay(ZevedOreibrator::eDelayTime which, int milliseconds);
    virtual bool commandDelay(ZevedOreibrator::eDelayTime which, int& milliseconds);
    virtual bool shutDown() { return true; }
    // Returns the previous flag, not success.
    virtual bool setLutSendFlag(bool flag);
    virtual bool lutSendFlag() { return m_lutSendFlag; }
    virtual bool setEncoding(int);
    // Sends one level once. The retries and the check against the monitor's answer are done by
    // setBacklight(), so an implementation needs neither.
    virtual bool test_sendBackLight(unsigned short value) = 0;
    // Makes one read. False asks the caller to try again, up to the retry count; value is used
    // just after a true return.
    virtual bool receiveBacklight(unsigned short& value) = 0;
    virtual bool test_sendContrast(unsigned short value) = 0;
    virtual bool receiveContrast(unsigned short& value) = 0;
    virtual int testGetClockSpeed();
    virtual bool testSetClockSpeed(int);
    // Turns off the read back after a sent level. getBacklight() and contrast() themselves do not
    // consult it and still read.
    virtual void enableReadCommands(bool enable) { m_readCommands = enable; }
    virtual bool readCommandsEnabled() { return m_readCommands; }
    virtual bool checkHybridModeOn() { return false; }
    virtual bool verifyCalibration(IMeasureObserver* observer, int* result) = 0;
    // Defaults built on doesNotApply() and notYetImplemented() both log and return false. They
    // differ in the message alone, so a caller cannot tell them from a failed command by the
    // result.
    virtual bool getHueSaturation(std::vector<unsigned char>&) { return doesNotApply(CAL_LOCATION); }
    virtual bool setHue(ZevedOreibrator::eAxisColor, unsigned char) { return doesNotApply(CAL_LOCATION); }
    virtual bool setSaturation(ZevedOreibrator::eAxisColor, unsigned char)
    {
        return doesNotApply(CAL_LOCATION);
    }
    virtual bool firmwareVersion(unsigned char&, unsigned char&) { return doesNotApply(CAL_LOCATION); }
    // False until a model says otherwise, so a model must override this to have its firmware
    // accepted.
    virtual bool isFirmwareVersionSupported() { return false; }
    virtual bool testReadyToReceive() = 0;
    virtual bool testGetColorMatrix(std::vector<double>&) { return notYetImplemented(CAL_LOCATION); }
    virtual bool sendFactoryScreen() { return notYetImplemented(CAL_LOCATION); }
    virtual bool testCompression(const std::vector<unsigned short>&, std::vector<unsigned char>&,
                                 std::vector<unsigned char>&)
    {
        return doesNotApply(CAL_LOCATION);
    }
    virtual bool testPreEncode(double, unsigned short&) { return notYetImplemented(CAL_LOCATION); }
    virtual bool testPostEncode(double, unsigned short&) { return notYetImplemented(CAL_LOCATION); }
    virtual bool testBadLengthCommand() { return notYetImplemented(CAL_LOCATION); }
    virtual bool testMatrixEncode(double, unsigned short&) { return doesNotApply(CAL_LOCATION); }
    virtual bool testReset() { return doesNotApply(CAL_LOCATION); }
    virtual bool testFactoryReset() { return doesNotApply(CAL_LOCATION); }
    virtual bool testSetByteDelay(int) { return doesNotApply(CAL_LOCATION); }
    virtual bool testGetByteDelay(int&) { return doesNotApply(CAL_LOCATION); }
    virtual bool setDestination(ZevedOreibrator::eScalarSelect) { return doesNotApply(CAL_LOCATION); }
    virtual bool setCalTimeForCurrentPreset() { return doesNotApply(CAL_LOCATION); }
    virtual bool getCalibrationTime(QDateTime*, ZevedOreibrator::eDisplayPreset)
    {
        return doesNotApply(CAL_LOCATION);
    }
    virtual bool reportNotImplemented(const QString& location, const QString& operation);

    // Uniformity correction.
    virtual bool setUniformity(bool) { return doesNotApply(CAL_LOCATION); }
    virtual bool getUniformity(bool&) { return doesNotApply(CAL_LOCATION); }
    virtual bool resetUniformity() { return doesNotApply(CAL_LOCATION); }
    virtual bool uniformityStart() { return doesNotApply(CAL_LOCATION); }
    virtual bool uniformitySetGridSize(int rows, int columns);
    virtual bool uniformityDeviceGridSize(unsigned& rows, unsigned& columns);
    virtual bool uniformitySetPrimaryMeasurements(QVector<_KcColor*>& targets,
                                                  QVector<_KcColor*>& measurements);
    virtual bool uniformitySetGridMeasurements(unsigned row, unsigned column, QVector<_KcColor*>& targets,
                                               QVector<_KcColor*>& measurements);
    virtual bool uniformityComputeScaling(std::vector<unsigned short>& scaling);
    // Returns false without logging, unlike its neighbours, so asking for it on a model without a
    // quick way leaves no error behind.
    virtual bool uniformityQuickScaling(std::vector<unsigned short>&) { return false; }
    virtual bool uniformitySetScaling(std::vector<unsigned short>&) { return doesNotApply(CAL_LOCATION); }
    virtual bool uniformitySave() { return doesNotApply(CAL_LOCATION); }
    virtual bool setFixedDeviceGridSize(int rows, int columns);
    virtual void setUniformityRows(unsigned rows);
    virtual unsigned uniformityRows() { return m_uniformityRows; }
    virtual void setUniformityColumns(unsigned columns);
    virtual unsigned uniformityColumns() { return m_uniformityColumns; }
    virtual unsigned deviceGridRows() { return m_deviceRows; }
    virtual unsigned deviceGridColumns() { return m_deviceColumns; }
    virtual float rowPosition(unsigned deviceRow);
    virtual float columnPosition(unsigned deviceColumn);
    virtual unsigned short maxScalingValue();
    bool createUniformityObject();
    void releaseUniformityObject();
    bool applyUniformityWhitePoint();

    // Run options.
    virtual bool setContrastRatioNative() { return setContrastRatio(-1.0); }
    virtual bool setContrastRatio(double ratio);
    // -1.0 is the marker for native, so setContrastRatio(-1.0) equals setContrastRatioNative().
    // The exact comparison is sound because the marker is stored and compared unchanged, without
    // arithmetic.
    virtual bool isContrastRatioNative() { return m_contrastRatio == -1.0; }
    virtual double contrastRatio() { return m_contrastRatio; }
    virtual unsigned contrastThreshold() { return 1500; }
    // While false, setContrast() and contrast() log a message and return false without contacting
    // the monitor.
    virtual bool isUsingContrastAdjustment() { return m_usingContrastAdjustment; }
    virtual void setUsingContrastAdjustment(bool use) { m_usingContrastAdjustment = use; }
    virtual bool setConstantBrightness(bool constant);
    virtual bool isConstantBrightness() { return m_constantBrightness; }
    virtual bool luminanceAffectsCalibration() { return m_luminanceAffectsCalibration; }
    virtual void setLuminanceAffectsCalibration(bool affects) { m_luminanceAffectsCalibration = affects; }

    // Calibration state and targets.
    virtual bool createCalibrationState();
    virtual void deleteCalibrationState();
    virtual bool isSaveCalibrationSupported() { return false; }
    // Tells whether a state object exists. startSendCalibration() refuses to start without one; a
    // model may override this with a stricter test.
    virtual bool stateIsCalibrationLoaded() { return m_state != nullptr; }
    virtual bool setColorSpace(ZevedOreibrator::eDisplayColorSpace id);
    virtual ZevedOreibrator::eDisplayColorSpace colorSpace();
    virtual bool colorSpaceName(QString& name);
    virtual bool stateSetContrast(double contrast);
    virtual bool stateContrast(double& contrast);
    virtual bool stateSetBrightness(double brightness);
    virtual bool stateBrightness(double& brightness);
    virtual bool stateSetColorMatrix(std::vector<double>& matrix);
    virtual bool stateColorMatrix(std::vector<double>& matrix);
    // 0 red, 1 green, 2 blue pre-tables, 3 to 5 post-tables.
    virtual bool stateSetLut(int which, Lut_t& lut);
    virtual bool stateLut(int which, Lut_t& lut);
    virtual bool setLuminance(double luminance);
    virtual bool luminance(double& luminance);
    virtual bool setNativeLuminance();
    virtual bool isNativeLuminance();
    virtual bool whitePointName(QString& name);
    virtual int whitePointType();
    virtual bool setWhitePoint(double kelvin);
    virtual bool setWhitePoint(double x, double y);
    virtual bool whitePoint(CVAL::xyColorValue& xy);
    virtual bool setWhitePointIlluminant(ZevedOreibrator::eCIEIlluminant illuminant);
    virtual int whitePointIlluminant();
    virtual bool setWhitePointNative();
    virtual bool isWhitePointNative();
    virtual bool setGamma(double gamma);
    virtual bool gamma(double& gamma);
    virtual bool setGammaSrgb();
    virtual bool isGammaSrgb();
    virtual bool setRedPrimary(double x, double y);
    virtual bool setGreenPrimary(double x, double y);
    virtual bool setBluePrimary(double x, double y);
    virtual bool redPrimary(CVAL::xyColorValue& xy);
    virtual bool greenPrimary(CVAL::xyColorValue& xy);
    virtual bool bluePrimary(CVAL::xyColorValue& xy);
    virtual bool readCalibrationHeader(const QString& fileName, QString& variant, QString& schema,
                                       QString& identifier);
    virtual bool stateSave(const QString& profileFileName, const QString& identifier);
    virtual bool stateLoad(const QString& profileFileName, const QString& identifier);
    virtual bool stateView(const QString& fileName, QString& text);
    // Borrowed: the controller keeps ownership, and the pointer is null while no state exists.
    CalibrationState* state() { return m_state.get(); }
    QString stateFilePath(const QString& profileFileName) const;

    // Measure observer and watchdog.
    bool attachMeasureObserver(IMeasureObserver* observer);
    bool detachMeasureObserver();
    bool measureObserver(IMeasureObserver*& observer);
    bool demoPatches(QList<CVAL::CalibrationPatch>& patches);
    void setDemoPatches(const QList<CVAL::CalibrationPatch>& patches) { m_demoPatches = patches; }
    bool isLuminanceCalibrationEnabled() { return m_luminanceCalibrationEnabled; }
    bool enableLuminanceCalibration(bool enable);
    bool isMonitorEnabled() const { return m_monitorEnabled; }
    // Borrowed as well. A QTimer may be started and stopped just from the thread it lives in,
    // which rules out direct use by the worker.
    QTimer* monitorTimer() { return m_monitorTimer.get(); }

public slots:
    void onEnableMonitor(bool enable);
    void onMonitorTimeout();
    void onRefreshMonitor();

protected:
    // The connection in use at the moment, which can be the loopback, or null. Fetch it again for
    // each use, because attaching a loopback or setting a connection changes it.
    DisplayConnection* connection() { return m_connection; }
    // Takes ownership and deletes an earlier loopback. Commands are not redirected until
    // attachLoopback() is called.
    void setLoopback(LoopbackConnection* loopback);
    // A total of 0 makes lutProgress() report that no progress is available.
    void setLutProgress(int sent, int total);
    bool connectionGuard(const char* location);
    bool colorSpaceGuard(const char* location);
    bool doesNotApply(const char* location);
    bool notYetImplemented(const char* location);

private:
    using SendLevel = bool (DisplayController::*)(unsigned short);
    using ReceiveLevel = bool (DisplayController::*)(unsigned short&);

    DisplayColorSpace* space();
    bool startOperation(int operation);
    // Sends a monitor level and, where reads are on, checks the monitor's answer,
    // which may sit at clampFloor for a level below it.
    bool sendLevelAndVerify(const QString& tag, double value, SendLevel send,
                            const std::function<bool(double&)>& readBack, const char* readName,
                            unsigned short clampFloor);
    // Repeats one read up to m_retryCount times and logs retryText after each failure.
    bool receiveLevel(ReceiveLevel receive, const char* retryText, double& value);

    CalibrateThread m_thread;
    // Not an owner: it points at the object held by m_ownConnection or by m_loopback, or is null.
    // Deleting through it would free the object twice.
    DisplayConnection* m_connection = nullptr;
    std::unique_ptr<DisplayConnection> m_ownConnection;
    std::unique_ptr<LoopbackConnection> m_loopback;
    IMeasureObserver* m_measureObserver = nullptr;
    bool m_readCommands = true;
    ZevedOreibrator::eDisplayPreset m_currentPreset = ZevedOreibrator::PRESET_NONE;
    bool m_luminanceCalibrationEnabled = true;
    bool m_colorSpaceOpen = false;
    bool m_lutSendFlag = true;
    QList<CVAL::CalibrationPatch> m_demoPatches;
    // Total tries per command, the first one included. A verified level nests two such loops, so
    // raising this lengthens the worst case by its square.
    int m_retryCount = 7;
    // Negative one stands for the native ratio, which is thus the default.
    double m_contrastRatio = -1.0;
    bool m_constantBrightness = false;
    bool m_usingContrastAdjustment = true;
    bool m_luminanceAffectsCalibration = false;
    QMap<QString, quint16> m_commands;
    std::unique_ptr<CalibrationState> m_state;
    // Zero means that no transfer has been announced, which also keeps lutProgress() from dividing
    // by zero.
    int m_lutTotal = 0;
    int m_lutSent = 0;
    std::unique_ptr<QTimer> m_monitorTimer;
    // True while the observer's refresh signal is connected to this controller, which makes a
    // repeated enable detectable.
    bool m_monitorEnabled = false;
    unsigned m_uniformityRows = 0, m_uniformityColumns = 0, m_deviceRows = 0, m_deviceColumns = 0;
    int m_fixedRows = 0, m_fixedColumns = 0;
    // A raw handle with no automatic clean-up; the destructor calls releaseUniformityObject() for
    // it.
    _KcDisplayUniformity* m_uniformity = nullptr;
    bool m_primarySet = false, m_gridSet = false;
    double m_minOffDiagonal = 0.0, m_maxOffDiagonal = 0.0, m_minDiagonal = 0.0, m_maxDiagonal = 0.0;
};

} // namespace calibrane
