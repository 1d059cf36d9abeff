// Calibrane: hardware calibration of monitors over their own control
// channel. A program reaches it only through the classes of this header.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QVector>

#include <string>
#include <vector>

#if defined(CALIBRANE_LIBRARY)
// CALIBRANE_LIBRARY separates the two sides of the one header. Defined, it exports the marked
// classes from the library being built; undefined, it imports them, which is what a program
// including the header gets without setting anything.
#define CALIBRANE_EXPORT Q_DECL_EXPORT
#else
#define CALIBRANE_EXPORT Q_DECL_IMPORT
#endif

// Declared and not included: the header handles engine colours through pointers alone, so a
// program can include it without the engine's own headers.
struct _KcColor;

// The library's own classes, kept apart from any program's classes of the same names.
namespace calibrane {
// Incomplete types are enough here, since the header uses them just as pointers, as a friend and
// in one pointer-to-member type. Code that calls into them has to include their own headers.
class CalibrateThread;
class DisplayController;
class Logger;
} // namespace calibrane

namespace CVAL {

// XYZColorValue::convertTo() takes this type by reference before its definition follows below.
class YxyColorValue;

// A colour of the library: an engine colour space and its coordinates, with
// an engine handle made on demand and owned by the value.
class CALIBRANE_EXPORT ColorValue
{
public:
    static const int DEFAULT_DISPLAY;
    static const double NOT_A_COORDINATE;
    static const double ZERO_THRESHOLD;

    // The handle is owned, so the member-wise copy the compiler would generate would leave two
    // values holding one handle. Copy construction and assignment are therefore declared by hand.
    ColorValue(const ColorValue& other);
    virtual ~ColorValue();
    ColorValue& operator=(const ColorValue& other);
    ColorValue& operator=(_KcColor* const& colour);
    // A fresh engine colour of the current coordinates, owned by the value.
    operator _KcColor*();

    int colorSpace() const { return m_colorSpace; }
    // Returns a reference into the value and not a copy. It must not be used after the value is
    // gone, and it shows later changes to the coordinates.
    const std::vector<double>& coordinates() const { return m_coordinates; }

protected:
    // The constructors that take a space are protected, so a program makes a new colour through a
    // derived class, which settles what space its coordinates belong to.
    explicit ColorValue(int colorSpace);
    ColorValue(int colorSpace, const std::vector<double>& coordinates);
    virtual _KcColor* kcUpdate();
    void kcRelease();
    // What an index means is up to the derived class: 0 is X in XYZColorValue, Y in YxyColorValue
    // and x in xyColorValue. Code that works on the base class has to look at colorSpace() before
    // it reads a coordinate.
    double coordinate(std::size_t index) const;
    void setCoordinate(std::size_t index, double value);
    // Takes over the whole vector, whatever its length, and leaves m_handle untouched, so a handle
    // made before the call does not follow the new coordinates by itself.
    void replace(const std::vector<double>& coordinates) { m_coordinates = coordinates; }

private:
    std::vector<double> m_coordinates;
    int m_colorSpace;
    // Null as long as no engine colour has been made for this value.
    _KcColor* m_handle = nullptr;
};

class CALIBRANE_EXPORT XYZColorValue : public ColorValue
{
public:
    XYZColorValue();
    explicit XYZColorValue(const std::vector<double>& coordinates);
    // Declared again in each derived class because a class's own assignment operators hide those
    // of its base; without it, assigning an engine colour to an XYZColorValue would not find the
    // base version.
    XYZColorValue& operator=(_KcColor* const& colour);
    void setValue(double X, double Y, double Z);
    void setX(double value) { setCoordinate(0, value); }
    void setY(double value) { setCoordinate(1, value); }
    void setZ(double value) { setCoordinate(2, value); }
    double X() const { return coordinate(0); }
    double Y() const { return coordinate(1); }
    double Z() const { return coordinate(2); }
    // Not const, unlike the conversion in the other direction, so a const XYZ colour has to be
    // copied before it can be converted.
    bool convertTo(YxyColorValue& target);
};

class CALIBRANE_EXPORT YxyColorValue : public ColorValue
{
public:
    YxyColorValue();
    explicit YxyColorValue(const std::vector<double>& coordinates);
    YxyColorValue& operator=(_KcColor* const& colour);
    // Luminance comes first, then the chromaticity: setValue(100, 0.3127, 0.3290) means Y = 100, x
    // = 0.3127, y = 0.3290. The setters below differ in case alone: setY() writes index 0 and
    // sety() writes index 2, and the compiler cannot tell a mix-up.
    void setValue(double Y, double x, double y);
    void setY(double value) { setCoordinate(0, value); }
    void setx(double value) { setCoordinate(1, value); }
    void sety(double value) { setCoordinate(2, value); }
    double Y() const { return coordinate(0); }
    double x() const { return coordinate(1); }
    double y() const { return coordinate(2); }
    bool convertTo(XYZColorValue& target) const;
    // The chromaticity of a daylight (or, with tungsten, a blackbody) illuminant.
    bool fromTemperature(double kelvin, bool tungsten);
};

// Chromaticity alone, in two coordinates. x is index 0 here but index 1 in YxyColorValue, so a
// coordinate vector cannot be passed from one class to the other as it stands.
class CALIBRANE_EXPORT xyColorValue : public ColorValue
{
public:
    xyColorValue();
    explicit xyColorValue(const std::vector<double>& coordinates);
    xyColorValue& operator=(_KcColor* const& colour);
    void setValue(double x, double y);
    void setx(double value) { setCoordinate(0, value); }
    void sety(double value) { setCoordinate(1, value); }
    double x() const { return coordinate(0); }
    double y() const { return coordinate(1); }
};

// 0 to 255 per channel; the default value has no coordinates.
class CALIBRANE_EXPORT RgbColorValue : public ColorValue
{
public:
    RgbColorValue();
    explicit RgbColorValue(const std::vector<double>& coordinates);
    explicit RgbColorValue(const QColor& colour);
    // This class holds a QColor besides the base's coordinates and handle, so a copy has to carry
    // both parts; the hand-written copy operations are the place for that.
    RgbColorValue(const RgbColorValue& other);
    RgbColorValue& operator=(const RgbColorValue& other);
    RgbColorValue& operator=(const QColor& colour);
    RgbColorValue& operator=(_KcColor* const& colour);
    bool setValue(double R, double G, double B);
    double R() const { return coordinate(0); }
    double G() const { return coordinate(1); }
    double B() const { return coordinate(2); }
    operator QColor();

protected:
    // Copies the QColor and nothing else. Coordinates and handle are private to ColorValue and
    // have to go through its own copy operations.
    void copy(const RgbColorValue& other) { m_colour = other.m_colour; }

private:
    QColor m_colour;
};

// A target colour to show and what was measured for it.
class CALIBRANE_EXPORT CalibrationPatch
{
public:
    CalibrationPatch() = default;
    // The default copies go member by member and so rely on the copy operations of the two colour
    // classes. That is what lets a QList hold patches by value.
    CalibrationPatch(const CalibrationPatch&) = default;
    CalibrationPatch& operator=(const CalibrationPatch&) = default;
    virtual ~CalibrationPatch() = default;
    void setTargetColor(unsigned short R, unsigned short G, unsigned short B);
    void setTargetColor(_KcColor* colour);
    void setMeasuredColor(YxyColorValue* measured);
    // Both accessors point into the patch itself, so the pointers last no longer than the patch
    // and its place in a list. CalibrateThread::measurePatch() hands them to the observer, which
    // is why the list must not change while a patch is being measured.
    RgbColorValue* targetColor() { return &m_target; }
    YxyColorValue* measuredColor() { return &m_measured; }

private:
    RgbColorValue m_target;
    YxyColorValue m_measured;
};

} // namespace CVAL

// Receives the library's log lines and calibration status codes.
class CALIBRANE_EXPORT IMessageObserver
{
public:
    // The values follow from position, from CAL_EMPTY = 0 to CAL_UPDATE_PIPELINE = 15, and reach
    // statusUpdate() as a plain int, so an entry added in the middle renumbers those after it. The
    // order is not that of a run: a calibration sends CAL_DISABLE_OSD (12) before
    // CAL_MEASURE_PATCHES_1 (3).
    enum eCalibrationStatus
    {
        // No step is in progress. CalibrateThread sends it just before the final report of a
        // normal run and just after the report of a cancelled one.
        CAL_EMPTY = 0,
        CAL_SET_CONTRAST,
        CAL_SET_LUMINANCE,
        // The first of the two measuring passes; the code below stands for the second. Each is
        // sent again for every patch of its pass.
        CAL_MEASURE_PATCHES_1,
        CAL_MEASURE_PATCHES_2,
        CAL_BUILD_COLOR_TRANSFORM,
        CAL_LOAD_PRELUT_DATA,
        CAL_LOAD_COLOR_MATRIX,
        CAL_LOAD_POSTLUT_DATA,
        CAL_LUT_DATA_BLOCK,
        CAL_WARN_LUMINANCE_ACCURACY,
        CAL_SET_PRESET,
        CAL_DISABLE_OSD,
        CAL_INIT_PIPELINE,
        CAL_SET_UNIFORMITY,
        CAL_UPDATE_PIPELINE
    };

    IMessageObserver() = default;
    IMessageObserver(const IMessageObserver&) {}
    IMessageObserver& operator=(const IMessageObserver&) { return *this; }
    virtual ~IMessageObserver() = default;
    virtual void update(const std::string& line) = 0;
    virtual void statusUpdate(int code) = 0;
};

// Writes the library's lines into one log file per topic.
class CALIBRANE_EXPORT FileObserver : public IMessageObserver
{
public:
    FileObserver();
    ~FileObserver() override = default;
    // Both inherited callbacks do nothing, so this observer writes nothing for a line that arrives
    // without a log phase. Its text has to come through the overload that takes one.
    void update(const std::string&) override {}
    void statusUpdate(int) override {}
    virtual void update(int logPhase, const std::string& line);
    virtual void setLogDirectory(const QString& directory);
    virtual QString logDirectory() const;
    virtual void setEnhancedLogging(bool enhanced);
    virtual bool isEnhancedLogging() const;

private:
    bool createDirIfDoesNotExist(const QString& directory);
    void initializeFiles();

    QString m_directory;
    QMap<int, QString> m_files;
    bool m_enhanced = false;
    bool m_initialised = false;
    // Recursive, so a method that holds the lock can call another method that takes it again on
    // the same thread; a plain QMutex would deadlock there.
    QRecursiveMutex m_mutex;
};

// The measuring handshake: the calibration thread asks for a colour to be
// shown and measured, the program answers with done() or cancel().
class CALIBRANE_EXPORT IMeasureObserver : public QObject
{
    Q_OBJECT
    friend class calibrane::CalibrateThread;

public:
    // CalibrateThread::run() keeps a raw pointer to the observer for the whole run, so the
    // observer has to outlive the run. If a parent is given, Qt deletes the observer together with
    // that parent.
    explicit IMeasureObserver(QObject* parent = nullptr);
    ~IMeasureObserver() override = default;
    // Counts from 1 and starts again in the second measuring pass: with 30 patches in each pass it
    // goes from 1 to 30 twice.
    virtual unsigned targetNumber() { return m_targetNumber; }
    virtual unsigned targetCount() { return m_targetCount; }
    virtual bool target(CVAL::RgbColorValue& out);
    // The calibration thread waits for the answer without a time limit, so every colour it asks to
    // have measured needs either done() or cancel(); with neither, the run stands still.
    virtual bool done(CVAL::YxyColorValue& measured);
    virtual void cancel(unsigned code);

signals:
    void sgRefreshMonitor();

public slots:
    virtual void display() = 0;
    virtual void measure() = 0;
    virtual void complete(int statusCode) = 0;

private:
    // The private setters are there for CalibrateThread, the friend. It calls setThread() at the
    // start of a run, setTargetCount() once per pass, setTargetNumber() before each patch, and
    // setTarget() and setMeasurement() inside measurePatch().
    bool setTarget(CVAL::RgbColorValue* target);
    void setTargetNumber(unsigned number) { m_targetNumber = number; }
    void setTargetCount(unsigned count) { m_targetCount = count; }
    bool setMeasurement(CVAL::YxyColorValue* measurement);
    bool setThread(calibrane::CalibrateThread* thread);

    // A copy of the target: the program reads it on its own thread, queued,
    // when the calibration thread may already have moved on.
    CVAL::RgbColorValue m_target;
    bool m_targetSet = false;
    QMutex m_targetMutex;
    // Not owned. During a measurement it points at the measured colour of a patch in the
    // calibration thread's own list, so it is good for no longer than that list.
    CVAL::YxyColorValue* m_measurement = nullptr;
    calibrane::CalibrateThread* m_thread = nullptr;
    unsigned m_targetNumber = 1;
    unsigned m_targetCount = 1;
};

// The one entry object: selects the monitor, sets targets, starts runs.
class CALIBRANE_EXPORT ZevedOreibrator
{
public:
    // A monitor's preset slot by its number; the type holds every int, since
    // only "none" is named.
    enum eDisplayPreset : int
    {
        PRESET_NONE = -1
    };
    // Unknown is -1 and custom is 0, so the named spaces run from 1 (CS_ADOBE_RGB) to 9
    // (CS_PAL_SECAM). Unlike eDisplayPreset this enum has no fixed underlying type, so an
    // arbitrary int must be checked before it is cast to it.
    enum eDisplayColorSpace
    {
        CS_UNKNOWN = -1,
        CS_CUSTOM = 0,
        CS_ADOBE_RGB,
        CS_SRGB,
        CS_REC601,
        CS_REC709,
        CS_DCI_P3,
        CS_SMPTE_C,
        CS_NATIVE,
        CS_NTSC,
        CS_PAL_SECAM
    };
    enum eCIEIlluminant
    {
        ILLUMINANT_D50 = 0,
        ILLUMINANT_D55,
        ILLUMINANT_D65,
        ILLUMINANT_D75
    };
    // Held in an int, so that a caller's number outside the four is a value the library can refuse.
    enum eDelayTime : int
    {
        DELAY_READ_BACK = 0,
        DELAY_SHORT,
        DELAY_MEDIUM,
        DELAY_LONG
    };

    // Numbered from 0 to 5, the three primaries before the three secondaries. setHue() and
    // setSaturation() take one of these with a value of one byte, 0 to 255.
    enum eAxisColor
    {
        AXIS_RED = 0,
        AXIS_GREEN,
        AXIS_BLUE,
        AXIS_CYAN,
        AXIS_MAGENTA,
        AXIS_YELLOW
    };
    enum eScalarSelect
    {
        SCALAR_DEFAULT = 0
    };
    enum eUniformityDataFormat
    {
        UNIFORMITY_FORMAT_DEFAULT = 0
    };

    // The constructor is protected, so a program obtains the object here and does not create one
    // of its own.
    static ZevedOreibrator* getInstance();
    ZevedOreibrator& operator=(const ZevedOreibrator& other);
    ~ZevedOreibrator();

    bool attach(IMessageObserver* observer);
    bool detach(IMessageObserver* observer);
    // The static type of the pointer picks the overload. A FileObserver passed as FileObserver*
    // comes here, but the same object passed as IMessageObserver* goes to the message overload,
    // whose callbacks it ignores. A bare nullptr is ambiguous between the overloads and does not
    // compile.
    bool attach(FileObserver* observer);
    bool detach(FileObserver* observer);
    bool attach(IMeasureObserver* observer);
    bool detach(IMeasureObserver* observer);
    bool attachLoopback(IMessageObserver* observer);
    bool detachLoopback(IMessageObserver* observer);

    bool setCurrentDisplay(const QString& manufacturerId, const QString& serialNumber);
    bool setCurrentDisplayDirect(const QString& manufacturerId, int index);
    void closeCurrentDisplay();
    bool isMultipleConnectionSupported(const QString& manufacturerId, std::vector<unsigned short>& indexes);
    bool scan(const QString& manufacturerId, std::vector<unsigned short>& indexes);
    bool shutDown();
    bool testSetFakeOpen(bool fake);

    bool setCurrentPreset(eDisplayPreset preset);
    eDisplayPreset currentPreset();
    bool sendCurrentPreset();
    bool checkHybridModeOn();
    bool getCalibrationTime(QDateTime* time, eDisplayPreset preset);
    bool setCalTimeForCurrentPreset();

    bool start();
    bool contrastCalibration();
    bool startLuminanceCalibration(double luminance);
    bool startSendCalibration();
    bool finalizeCalibration();
    bool setCalibrationFlag(bool flag);
    bool enableLuminanceCalibration(bool enable);
    bool setDemoData(QList<CVAL::CalibrationPatch>& patches);
    bool lutProgress(float& fraction);
    bool desiredLuminance(double& luminance);
    bool achievedLuminance(double& luminance);

    bool setColorSpace(eDisplayColorSpace id);
    eDisplayColorSpace colorSpace();
    bool colorSpaceName(QString& name);
    bool standardLuminance(eDisplayColorSpace id, double& luminance);

    bool setLuminance(double luminance);
    bool luminance(double& luminance);
    bool setNativeLuminance();
    bool isNativeLuminance();
    bool setContrastRatioNative();
    bool setContrastRatio(double ratio);
    bool setConstantBrightness(bool constant);
    bool isUsingContrastAdjustment();
    bool setUsingContrastAdjustment(bool use);

    bool whitePointName(QString& name);
    bool setWhitePoint(double x, double y);
    // The number of arguments tells the two setters apart: two are a chromaticity such as 0.3127,
    // 0.3290, a single one is a temperature in kelvin such as 6500.
    bool setWhitePoint(double kelvin);
    bool whitePoint(double& x, double& y);
    // Has a name of its own for a reason worth remembering: the enum converts to double without a
    // warning being required, so setWhitePoint(ILLUMINANT_D65) would compile and ask for 2 kelvin.
    bool setWhitePointIlluminant(eCIEIlluminant illuminant);
    bool whitePointIlluminant(eCIEIlluminant& illuminant);
    bool setWhitePointNative();
    bool isWhitePointNative();

    bool setGamma(double gamma);
    bool gamma(double& gamma);
    // The sRGB curve has a linear part near black and no single exponent, so it is chosen by its
    // own call and not by a number given to setGamma().
    bool setGammaSrgb();
    bool isGammaSrgb();

    bool setRedPrimary(double x, double y);
    bool setGreenPrimary(double x, double y);
    bool setBluePrimary(double x, double y);
    bool redPrimary(double& x, double& y);
    bool greenPrimary(double& x, double& y);
    bool bluePrimary(double& x, double& y);

    bool useCoefficientScaling();
    void setMinMatrixCoefficient(double value);
    double minMatrixCoefficient();
    void setMaxMatrixCoefficient(double value);
    double maxMatrixCoefficient();

    bool setUniformity(bool enable);
    bool getUniformity(bool& enabled);
    bool resetUniformity();
    bool uniformityStart();
    bool uniformitySetGridSize(int rows, int columns);
    bool uniformityDeviceGridSize(unsigned& rows, unsigned& columns);
    // Takes bare engine colours. One obtained from a ColorValue through its conversion operator
    // still belongs to that value, so the values have to stay alive as long as these vectors are
    // in use.
    bool uniformitySetPrimaryMeasurements(QVector<_KcColor*>& targets, QVector<_KcColor*>& measurements);
    bool uniformitySetGridMeasurements(unsigned row, unsigned column, QVector<_KcColor*>& targets,
                                       QVector<_KcColor*>& measurements);
    bool uniformityComputeScaling(std::vector<unsigned short>& scaling);
    bool uniformityQuickScaling(std::vector<unsigned short>& scaling);
    bool uniformitySetScaling(std::vector<unsigned short>& scaling);
    bool uniformitySave();
    bool uniformitySetFormat(eUniformityDataFormat format);

    bool isSaveCalibrationSupported();
    bool readCalibrationHeader(const QString& fileName, QString& variant, QString& schema,
                               QString& identifier);
    bool stateSave(const QString& profileFileName, const QString& identifier);
    bool stateLoad(const QString& profileFileName, const QString& identifier);
    bool stateView(const QString& fileName, QString& text);
    bool stateIsCalibrationLoaded();
    bool stateSetColorMatrix(std::vector<double>& matrix);
    bool stateColorMatrix(std::vector<double>& matrix);
    bool stateSetCalibrationPath(const QString& path);
    bool stateCalibrationPath(QString& path);
    bool stateProfileName(QString& name);

    bool setBacklight(double value);
    bool getBacklight(double& value);
    bool setContrast(double value);
    bool contrast(double& value);
    bool test_sendBackLight(double value);
    bool test_sendContrast(double value);
    bool sendDisableOsdControls();
    bool sendEnableOsdControls();
    bool sendLiteral(const std::vector<unsigned char>& bytes);
    bool getSerialNumber(QString& serial);
    bool getHueSaturation(std::vector<unsigned char>& values);
    bool setHue(eAxisColor axis, unsigned char value);
    bool setSaturation(eAxisColor axis, unsigned char value);
    bool sendFactoryScreen();
    bool firmwareVersion(unsigned char& major, unsigned char& minor);
    bool isFirmwareVersionSupported();
    bool setDestination(eScalarSelect destination);
    bool encode(double value, unsigned short& code);
    bool setCommandDelay(eDelayTime which, int milliseconds);
    bool commandDelay(eDelayTime which, int& milliseconds);
    void enableReadCommands(bool enable);
    bool readCommandsEnabled(bool& enabled);

    bool testInitColorSpace();
    bool testApplyColorSpace();
    bool testCloseColorSpace();
    bool testCompression(const std::vector<unsigned short>& lut, std::vector<unsigned char>& first,
                         std::vector<unsigned char>& second);
    bool testMatrixEncode(double value, unsigned short& code);
    bool testPreEncode(double value, unsigned short& code);
    bool testPostEncode(double value, unsigned short& code);
    bool testReadyToReceive();
    bool testBadLengthCommand();
    bool testReset();
    bool testFactoryReset();
    bool testInitUniformity();
    bool testSendUniformity();
    bool testSetEncodingTwosComplement();
    bool testSetEncodingSignMagnitude();
    bool testGetColorMatrix();
    bool testGetByteDelay(int& delay);
    bool testSetByteDelay(int delay);
    bool testSetPreLUT();
    bool testSetPostLUT(unsigned mask);
    bool testSendRedPreLUT(std::vector<unsigned short>& lut);
    bool testSendGreenPreLUT(std::vector<unsigned short>& lut);
    bool testSendBluePreLUT(std::vector<unsigned short>& lut);
    bool testSendRedPostLUT(std::vector<unsigned short>& lut);
    bool testSendGreenPostLUT(std::vector<unsigned short>& lut);
    bool testSendBluePostLUT(std::vector<unsigned short>& lut);
    // Nine matrix coefficients in index order, then the two triples a and b. All fifteen are
    // doubles, so the compiler does not notice swapped arguments. CalibrateThread passes zeros for
    // the two triples when it sends a matrix through the controller.
    bool testSendColorMatrix(double m00, double m01, double m02, double m10, double m11, double m12,
                             double m20, double m21, double m22, double a0, double a1, double a2, double b0,
                             double b1, double b2);
    bool testGetClockSpeed(int& speed);
    bool testSetClockSpeed(int speed);
    bool testGetLatencyTimer(int& timer);
    bool testSetLatencyTimer(int timer);

    static ZevedOreibrator* _instance;
    // Static, so the whole process has one current monitor, whichever reference to the library it
    // is reached through.
    static calibrane::DisplayController* _currentController;

protected:
    ZevedOreibrator();

private:
    // Returns the pointer as it stands, without a check, so a caller has to make sure that a
    // display is set before using it.
    static calibrane::DisplayController* currentController() { return _currentController; }
    bool displayNotSet(const char* location);
    bool displayNotSet();
    bool displayIsSet();
    template <class Call> bool forwarded(const char* location, Call call);
    // The member pointer selects which controller method carries the table, so one body can serve
    // several of them. Any DisplayController method that takes a vector of unsigned short by
    // reference and returns bool fits.
    bool sendTable(const char* location,
                   bool (calibrane::DisplayController::*send)(std::vector<unsigned short>&),
                   std::vector<unsigned short>& lut);

    calibrane::Logger* m_logger;
};
