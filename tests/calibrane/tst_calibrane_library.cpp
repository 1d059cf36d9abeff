// The library's values, logger, observers, colour spaces, files and facade.
#include "CalibraneTestKit.h"
#include "CalibrationState.h"
#include "CalibrationText.h"
#include "DisplayColorSpace.h"
#include "Logger.h"
#include "SimDisplayController.h"
#include "UniformityGrid.h"
#include "support/OutOfRoom.h"

#include "KcColor.h"

#include <QtTest>

using namespace calibrane;

// Qt Test calls the private slots in declaration order. It runs initTestCase once, then init
// before each test and before each data row, and takes the rows of a test from the slot of the
// same name ending in _data. A new test is therefore picked up by being declared as a private
// slot.
class TestCalibraneLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void colourConversions_data();
    void colourConversions();
    void colourValueEdges();
    void loggerFormats();
    void statusNames();
    void observerThreadLinesArriveOnce();
    void fileObserverWritesPerTopic();
    void colourSpaces();
    void stateGuards();
    void scramblingKeepsEveryByte();
    void calibrationFilesRoundTrip();
    void saveOutOfRoomKeepsTheOldFile_data();
    void saveOutOfRoomKeepsTheOldFile();
    void damagedOrForeignFilesLoadNothing();
    void headerCheck_data();
    void headerCheck();
    void facadeWithoutDisplay();
    void measureObserverHandshakeGuards();
    void uniformityGridPositions();
    void uniformityScalingBringsCellsToTheDarkest();
    void uniformityGridLoads();

private:
    // Hears what the library logs for the whole run. Tests look up messages here, so the wording
    // and the number of log lines are part of what they check.
    MessageRecorder m_log;
    // Shared by the tests that write files. They keep apart by using their own subfolders or file
    // names, and the folder is removed when the test object goes.
    QTemporaryDir m_dir;
};

void TestCalibraneLibrary::initTestCase()
{
    // Attaching through the facade reaches the same logger as Logger::instance(), which is why
    // later tests can log through the one and read the lines here.
    ZevedOreibrator::getInstance()->attach(&m_log);
    QVERIFY(m_dir.isValid());
}

void TestCalibraneLibrary::init()
{
    // Some tests compare the complete list of lines or statuses, so anything left from the test
    // before would make them fail.
    m_log.lines.clear();
    m_log.statuses.clear();
}

void TestCalibraneLibrary::colourConversions_data()
{
    QTest::addColumn<double>("X");
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("Z");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // CIE 15:2004 D65 white (X 95.047, Y 100, Z 108.883) and its chromaticity.
    QTest::newRow("D65") << 95.047 << 100.0 << 108.883 << 0.31273 << 0.32902;
    // Worked from xy: X = 0.3127 / 0.329 * 50 = 47.5228 and Z = (1 - 0.3127 - 0.329) / 0.329 * 50
    // = 54.4529. The row shows that chromaticity does not depend on the luminance.
    QTest::newRow("D65 at 50, xy 0.3127 0.329") << 47.5228 << 50.0 << 54.4529 << 0.3127 << 0.329;
}

void TestCalibraneLibrary::colourConversions()
{
    QFETCH(double, X);
    QFETCH(double, Y);
    QFETCH(double, Z);
    QFETCH(double, x);
    QFETCH(double, y);
    CVAL::XYZColorValue xyz;
    xyz.setValue(X, Y, Z);
    CVAL::YxyColorValue yxy;
    QVERIFY(xyz.convertTo(yxy));
    QCOMPARE(yxy.Y(), Y);
    // The expected x and y are rounded to five decimals. For D65, 95.047 / 303.93 is 0.312727
    // against 0.31273 in the table, well inside the tolerance.
    QVERIFY(std::fabs(yxy.x() - x) < 5e-5 && std::fabs(yxy.y() - y) < 5e-5);
    CVAL::YxyColorValue given;
    given.setValue(Y, x, y);
    CVAL::XYZColorValue back;
    QVERIFY(given.convertTo(back));
    // The way back starts from the rounded x and y, so it needs a wider tolerance: 0.31273 /
    // 0.32902 * 100 gives X = 95.0489 instead of 95.047.
    QVERIFY(std::fabs(back.X() - X) < 0.02 && std::fabs(back.Z() - Z) < 0.02);
}

void TestCalibraneLibrary::colourValueEdges()
{
    CVAL::RgbColorValue rgb;
    // A colour that was given no value reads as the marker NOT_A_COORDINATE, so it can't be
    // mistaken for black.
    QCOMPARE(rgb.R(), CVAL::ColorValue::NOT_A_COORDINATE);
    QVERIFY(rgb.setValue(10, 20, 30));
    QCOMPARE(rgb.B(), 30.0);
    // A value built on an empty vector has no place to keep x. Setting it must do nothing, and
    // reading it gives -10000 rather than reaching outside the vector.
    CVAL::xyColorValue empty{std::vector<double>{}};
    empty.setx(0.3);
    QCOMPARE(empty.x(), -10000.0);

    // One direction divides by y and the other by X+Y+Z. Both must refuse a zero divisor by
    // returning false and logging the cause.
    CVAL::YxyColorValue zero;
    CVAL::XYZColorValue xyz;
    QVERIFY(!zero.convertTo(xyz));
    QVERIFY(m_log.contains("Cannot convert Yxy to XYZ when y == 0."));
    QVERIFY(!xyz.convertTo(zero));
    QVERIFY(m_log.contains("Cannot convert XYZ to Yxy when X+Y+Z == 0."));

    // An engine XYZ colour does not become a Yxy value.
    xyz.setValue(1, 2, 3);
    _KcColor* handle = xyz;
    QVERIFY(handle);
    CVAL::YxyColorValue target;
    target.setValue(5, 0.3, 0.3);
    target = handle;
    QVERIFY(m_log.contains("Attempt to assign color from colorspace 0 to colorspace 4."));
    // The refused assignment leaves the old value in place, so Y is still the 5 set before it.
    QCOMPARE(target.Y(), 5.0);
    CVAL::XYZColorValue copy(xyz);
    CVAL::XYZColorValue assigned;
    // The same handle is accepted here because the colour spaces agree, and Z arrives as 3.
    assigned = handle;
    QCOMPARE(assigned.Z(), 3.0);

    CVAL::YxyColorValue d65;
    // 6504 K is the correlated colour temperature of D65, so the result has to land close to its
    // chromaticity of 0.3127, 0.3290.
    QVERIFY(d65.fromTemperature(6504, false));
    QVERIFY(std::fabs(d65.x() - 0.3127) < 0.002 && std::fabs(d65.y() - 0.3290) < 0.002);
}

void TestCalibraneLibrary::loggerFormats()
{
    Logger* logger = Logger::instance();
    logger->error("/some/dir/Foo.cpp:42", "x");
    logger->message("H", ByteVector_t{10, 255});
    // The directory is cut from the source location and its line number stays. A byte list gives
    // its heading and then one indexed line for each byte, padded to two hex digits, so 10 shows
    // as 0x0a.
    QCOMPARE(m_log.lines, (QStringList{"ERROR Foo.cpp:42 : x", "", "H", "[0] = 0x0a", "[1] = 0xff"}));

    // Attached after the first two messages, so its files hold just the messages of topic 5 that
    // follow.
    FileObserver files;
    files.setLogDirectory(m_dir.filePath("fmt"));
    logger->attach(&files);
    logger->message(5, "H", DoubleVector_t{1.5}, DoubleVector_t{2}, DoubleVector_t{3});
    // The three channels must have equal lengths. With 2, 1 and 1 values a mismatch line is
    // written in place of the heading and rows.
    logger->message(5, "H", DoubleVector_t{1, 2}, DoubleVector_t{2}, DoubleVector_t{3});
    logger->matrixMessage(5, DoubleVector_t{1, 0, 0, 0, 1, 0, 0, 0, 1});
    // The observer is a local while the logger is a singleton that outlives it, so it must be
    // detached before this function returns.
    logger->detach(&files);
    QFile uniformity(files.logDirectory() + "Uniformity.log");
    QVERIFY(uniformity.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(uniformity.readAll()).split('\n');
    QCOMPARE(lines.mid(0, 3), (QStringList{"H", "[0]:\t R G B = 1.5000 \t 2.0000 \t 3.0000 ",
                                           "Size mismatch in DoubleVector: r=2, g=1, b=1"}));
    // Index 3 is left out of both comparisons. The matrix block starts at index 4, with its title
    // ahead of the first row of the identity matrix.
    QCOMPARE(lines.mid(4, 2), (QStringList{"3x3 color matrix ---------------------------------",
                                           "\t1.0000 \t 0.0000 \t 0.0000 "}));
}

void TestCalibraneLibrary::statusNames()
{
    FileObserver files;
    files.setLogDirectory(m_dir.filePath("status"));
    Logger::instance()->attach(&files);
    Logger::instance()->statusMessage(11);
    Logger::instance()->statusMessage(42);
    Logger::instance()->detach(&files);
    // The recorder receives the bare codes in order and no text. Turning a code into words is done
    // by the file observer, which has a name for 11 and falls back to UNKNOWN for 42.
    QCOMPARE(m_log.statuses, (QVector<int>{11, 42}));
    QVERIFY(m_log.lines.isEmpty());
    QFile log(files.logDirectory() + "Default.log");
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(QString::fromUtf8(log.readAll()),
             QString("Status code IMessageObserver::CAL_SET_PRESET.\nStatus code 42 UNKNOWN.\n"));
}

// A line logged on the calibration thread travels to the logger's thread and is delivered there,
// once: the plain observers and the default file each hear it a single time, and so does a status.
void TestCalibraneLibrary::observerThreadLinesArriveOnce()
{
    // Stands in for the calibration thread. It logs one text line and then one status, and the
    // wait below relies on that order.
    class LoggingThread : public ObserverThread
    {
    protected:
        void run() override
        {
            Logger::instance()->message("from the thread");
            Logger::instance()->statusMessage(11);
        }
    };
    LoggingThread thread;
    FileObserver files;
    files.setLogDirectory(m_dir.filePath("thread"));
    Logger* logger = Logger::instance();
    logger->attach(&files);
    // Attached before the thread starts, so that its first line already finds the connection to
    // the logger.
    QVERIFY(logger->attachObserverThread(&thread));
    thread.start();
    // The end of run() is not yet delivery: the lines still have to be handed over to this thread.
    QVERIFY(thread.wait(10000));
    // Keeps the event loop turning so that the handed over messages can arrive. The status was
    // logged last, so the text line is expected to be there as well once it shows up.
    QTRY_COMPARE(m_log.statuses, QVector<int>{11});
    QVERIFY(logger->detachObserverThread(&thread));
    logger->detach(&files);
    // The count matters here, not mere presence: a line heard both directly and through the thread
    // connection would give 2.
    QCOMPARE(m_log.count("from the thread"), 1);
    QFile log(files.logDirectory() + "Default.log");
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(QString::fromUtf8(log.readAll()),
             QString("from the thread\nStatus code IMessageObserver::CAL_SET_PRESET.\n"));
}

void TestCalibraneLibrary::fileObserverWritesPerTopic()
{
    const QString dir = m_dir.filePath("topics");
    QDir().mkpath(dir);
    // A log from an earlier session already lies in the folder. The comparison below proves that
    // it is started afresh and not appended to.
    QFile old(dir + "/Default.log");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("older text\n");
    old.close();

    FileObserver files;
    files.setLogDirectory(dir + "/");
    QCOMPARE(files.logDirectory(), QDir::toNativeSeparators(dir));
    files.update(6, "one");
    files.update(6, "two");
    // Topic 7 has no place in the default file, unlike topic 6, whose two lines arrive there in
    // order.
    files.update(7, "dropped");
    QFile log(dir + "/Default.log");
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(QString::fromUtf8(log.readAll()), QString("one\ntwo\n"));
    // Seven files are present although just topic 6 had its lines checked, so a topic's file can
    // exist without text from that topic.
    QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 7);

    FileObserver enhanced;
    enhanced.setLogDirectory(dir);
    // Enhanced logging moves the files into a subfolder named after the time, five groups of two
    // digits. Two sessions with the same base folder then don't overwrite each other unless their
    // stamps are equal.
    enhanced.setEnhancedLogging(true);
    enhanced.update(2, "engine");
    QVERIFY(QRegularExpression(R"(/\d\d-\d\d-\d\d-\d\d-\d\d/$)").match(enhanced.logDirectory()).hasMatch());
    QVERIFY(QFile::exists(enhanced.logDirectory() + "QuarzelData.log"));
}

void TestCalibraneLibrary::colourSpaces()
{
    DisplayColorSpace srgb(2);
    QCOMPARE(srgb.luminance(), 120.0);
    QCOMPARE(srgb.whitePointType(), -1);
    CVAL::xyColorValue white;
    srgb.whitePoint(white);
    QVERIFY(std::fabs(white.x() - 0.3127) < 1e-4 && std::fabs(white.y() - 0.3290) < 1e-4);
    DisplayColorSpace pal(9);
    QCOMPARE(pal.gamma(), 2.8);
    CVAL::xyColorValue green;
    pal.greenPrimary(green);
    QCOMPARE(green.x(), 0.29);
    // An unknown number does not stop the construction. The log line is the sign that something
    // was wrong.
    DisplayColorSpace unknown(10);
    QVERIFY(m_log.contains("Unknown display colorspace 10."));

    // Native luminance and a given luminance exclude each other, and so do the sRGB curve and a
    // plain gamma further down. Setting the second of a pair must clear the first.
    QVERIFY(srgb.setNativeLuminance());
    QVERIFY(srgb.setLuminance(80));
    QVERIFY(!srgb.isNativeLuminance());
    QCOMPARE(srgb.brightness(), 100.0);
    QVERIFY(srgb.setGammaSrgb());
    QVERIFY(srgb.setGamma(2.4));
    QVERIFY(!srgb.isGammaSrgb());
    QString name;
    // These are the coordinates of D65, yet no name is found: a name comes from choosing an
    // illuminant and is not worked out from x and y.
    QVERIFY(srgb.setWhitePoint(white));
    QVERIFY(!srgb.whitePointName(name));
    QVERIFY(srgb.setWhitePointIlluminant(2));
    QVERIFY(srgb.whitePointName(name));
    QCOMPARE(name, QString("D65"));
    // An illuminant name that is not known is refused with false.
    QVERIFY(!srgb.setWhitePointIlluminant(QString("D93")));

    double luminance = 0;
    QVERIFY(ZevedOreibrator::getInstance()->standardLuminance(ZevedOreibrator::CS_DCI_P3, luminance));
    QCOMPARE(luminance, 50.0);
    // A colour space without a standard luminance fails and is logged by its number, here 8.
    QVERIFY(!ZevedOreibrator::getInstance()->standardLuminance(ZevedOreibrator::CS_NTSC, luminance));
    QVERIFY(m_log.contains("Unsupported colorspace 8."));
}

void TestCalibraneLibrary::stateGuards()
{
    CalibrationState state;
    QCOMPARE(state.contrast(), 0);
    // Both ends of the range 0 to 100 are allowed. The next line shows that half a step above is
    // not.
    QVERIFY(state.setContrast(100) && state.setContrast(0));
    QVERIFY(!state.setContrast(100.5));
    QVERIFY(m_log.contains("Contrast setting 100.5 is out-of-range."));
    std::vector<double> matrix;
    // A 3x3 matrix needs nine coefficients. A fresh state holds none, so reading fails just as
    // storing eight does, and the message tells the size found.
    QVERIFY(!state.colorMatrix(matrix));
    QVERIFY(m_log.contains("Color matrix size error: expected 9, got 0."));
    QVERIFY(!state.setColorMatrix(std::vector<double>(8, 1.0)));
    QVERIFY(m_log.contains("Color matrix size error: expected 9, got 8."));
    state.setCalibrationPath("  /cal/ ");
    QCOMPARE(state.calibrationPath(), QString("/cal/"));
    state.setColorSpace(2);
    // An unknown number does not keep the earlier colour space: the state is left with none, and
    // colorSpace() returns null.
    state.setColorSpace(10);
    QVERIFY(!state.colorSpace());

    SimDisplayController controller(BRIDGE_DIR);
    // The check below takes the first line of the log, so nothing from the steps above may remain.
    m_log.lines.clear();
    double gamma = 0;
    QVERIFY(!controller.gamma(gamma));
    QCOMPARE(controller.whitePointIlluminant(), -1);
    // The source line number is taken out of the logged message itself, so the check survives
    // edits to DisplayControllerState.cpp. The expected count is 1 even though two getters were
    // called, so the second must not repeat this line.
    QCOMPARE(m_log.count("ERROR DisplayControllerState.cpp:" +
                         m_log.lines.value(0).section(':', 1, 1).section(' ', 0, 0) +
                         " : Display color space must set first."),
             1);
    // A run can't start while the controller has no colour space to aim at.
    QVERIFY(!controller.start());
    QVERIFY(controller.setColorSpace(ZevedOreibrator::CS_SRGB));
    // The contrast is stored as a whole number by cutting off the fraction: 57.9 becomes 57, not
    // 58.
    QVERIFY(controller.stateSetContrast(57.9));
    double contrast = 0;
    QVERIFY(controller.stateContrast(contrast));
    QCOMPARE(contrast, 57.0);
    QVERIFY(!controller.stateSave("", "id"));
    QVERIFY(m_log.contains("Profile filename is empty."));
}

void TestCalibraneLibrary::scramblingKeepsEveryByte()
{
    QByteArray all;
    for (int i = 0; i < 256; ++i) {
        all.append(static_cast<char>(i));
    }
    // Doubling the 256 byte values puts each of them at two positions, 256 apart, so a mistake
    // that depends on position has a chance to show too.
    all += all;
    const QByteArray scrambled = CalibrationText::scrambled(all);
    QVERIFY(scrambled != all);
    QCOMPARE(CalibrationText::unscrambled(scrambled), all);
    // Contains characters that take two and three bytes in UTF-8. Both calls change the text in
    // place, so the original is kept for comparison.
    QString text = QString::fromUtf8("<Calibration name=\"Büro ✓\"/>");
    const QString original = text;
    QVERIFY(DisplayController::scrambleCalibrationText(text));
    QVERIFY(!text.contains("Calibration"));
    QVERIFY(DisplayController::unscrambleCalibrationText(text));
    QCOMPARE(text, original);
}

namespace {

// Builds a table of 1024 entries that climbs by step and wraps at 65536. With step 65, entry 1008
// is 65520 and entry 1009 is 65585 - 65536 = 49.
Lut_t ramp(int step)
{
    Lut_t lut(1024);
    for (int i = 0; i < 1024; ++i) {
        lut[std::size_t(i)] = static_cast<unsigned short>((i * step) % 65536);
    }
    return lut;
}

} // namespace

void TestCalibraneLibrary::calibrationFilesRoundTrip()
{
    SimDisplayController saving(BRIDGE_DIR);
    saving.state()->setCalibrationPath(m_dir.path());
    QVERIFY(saving.setColorSpace(ZevedOreibrator::CS_CUSTOM));
    QVERIFY(saving.setRedPrimary(0.66, 0.33));
    QVERIFY(saving.setWhitePointIlluminant(ZevedOreibrator::ILLUMINANT_D55));
    QVERIFY(saving.setGamma(2.4));
    QVERIFY(saving.setLuminance(95.5));
    QVERIFY(saving.stateSetBrightness(41));
    QVERIFY(saving.stateSetContrast(63));
    std::vector<double> matrix{0.91, 0.04, 0.05, -0.01, 0.98, 0.03, 0.0, 0.02, 0.97};
    QVERIFY(saving.stateSetColorMatrix(matrix));
    for (int which = 0; which < 6; ++which) {
        // Each table gets its own step, from 60 to 65, so two tables swapped in the file would be
        // noticed on loading.
        Lut_t lut = ramp(which + 60);
        QVERIFY(saving.stateSetLut(which, lut));
    }
    // The name comes with blanks and a directory. The file still goes into the calibration folder,
    // under the trimmed last part of the name with .xml added.
    QVERIFY(saving.stateSave("  /profiles/Office.icc ", "DISPLAY-7"));
    const QString path = QDir(m_dir.path()).filePath("Office.icc.xml");
    QVERIFY(QFile::exists(path));

    QString variant, schema, identifier;
    // The header can be read by itself, without loading the calibration. It carries the display
    // identifier that loading checks.
    QVERIFY(saving.readCalibrationHeader(path, variant, schema, identifier));
    QCOMPARE(QStringList({variant, schema, identifier}),
             QStringList({"calibration_qavrin", "1.0", "DISPLAY-7"}));

    // A second controller starts without any of the values set above, so what it reports below
    // must have come from the file.
    SimDisplayController loading(BRIDGE_DIR);
    loading.state()->setCalibrationPath(m_dir.path());
    QVERIFY(loading.stateLoad("/profiles/Office.icc", "DISPLAY-7"));
    QCOMPARE(loading.colorSpace(), ZevedOreibrator::CS_CUSTOM);
    CVAL::xyColorValue red;
    QVERIFY(loading.redPrimary(red));
    QCOMPARE(red.x(), 0.66);
    QString name;
    QVERIFY(loading.whitePointName(name));
    QCOMPARE(name, QString("D55"));
    double value = 0;
    QVERIFY(loading.gamma(value));
    QCOMPARE(value, 2.4);
    QVERIFY(loading.luminance(value));
    QCOMPARE(value, 95.5);
    QVERIFY(loading.stateBrightness(value));
    QCOMPARE(value, 41.0);
    QVERIFY(loading.stateContrast(value));
    QCOMPARE(value, 63.0);
    std::vector<double> loaded;
    QVERIFY(loading.stateColorMatrix(loaded));
    // Vectors of doubles are compared exactly, so the coefficients must be written with enough
    // digits to read back unchanged.
    QCOMPARE(loaded, matrix);
    for (int which = 0; which < 6; ++which) {
        Lut_t lut;
        QVERIFY(loading.stateLut(which, lut));
        QCOMPARE(lut, ramp(which + 60));
    }
    // The profile name keeps its directory and loses just the blanks, unlike the name of the file.
    QCOMPARE(loading.state()->profileName(), QString("/profiles/Office.icc"));

    QString text;
    QVERIFY(loading.stateView(path, text));
    QVERIFY(text.contains("<Calibration>") && text.contains("<ColorMatrix"));
}

void TestCalibraneLibrary::saveOutOfRoomKeepsTheOldFile_data()
{
    support::OutOfRoom::addRows();
}

// A calibration that does not fit leaves the one saved before it whole and says why.
void TestCalibraneLibrary::saveOutOfRoomKeepsTheOldFile()
{
    QFETCH(int, kind);
    SimDisplayController saving(BRIDGE_DIR);
    saving.state()->setCalibrationPath(m_dir.path());
    QVERIFY(saving.setColorSpace(ZevedOreibrator::CS_SRGB));
    QVERIFY(saving.stateSave("Earlier.icc", "DISPLAY-1"));
    // The earlier file was saved without tables. Filling all six makes the next save much larger,
    // so there is a size at which the old file fits and the new one does not.
    for (int which = 0; which < 6; ++which) {
        Lut_t lut = ramp(which + 30);
        QVERIFY(saving.stateSetLut(which, lut));
    }
    // A trial save in the ordinary folder, made to learn how many bytes the refused save will
    // need.
    QVERIFY(saving.stateSave("Sized.icc", "DISPLAY-1"));
    QFile earlier(QDir(m_dir.path()).filePath("Earlier.icc.xml"));
    const qint64 newBytes = QFileInfo(QDir(m_dir.path()).filePath("Sized.icc.xml")).size();
    support::OutOfRoom room(support::OutOfRoom::Kind(kind), earlier.size(), newBytes);
    // Some machines can't provide this kind of shortage. The row is then skipped with the reason
    // and does not fail.
    if (!room.unavailable().isEmpty()) {
        QSKIP(qPrintable(room.unavailable()));
    }
    const QString target = room.filePath("Office.icc.xml");
    // Places the older calibration under the name about to be saved, so that there is something to
    // lose.
    QVERIFY(earlier.copy(target));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    const QByteArray old = earlier.readAll();
    saving.state()->setCalibrationPath(room.folder());
    room.impose();
    // The result is kept in a variable and checked after lift(). A failing QVERIFY returns at once
    // and would leave the shortage in force.
    const bool saved = saving.stateSave("Office.icc", "DISPLAY-1");
    room.lift();
    QVERIFY(!saved);
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), old);
    QVERIFY(m_log.contains(QString("Could not write calibration file '%1': %2").arg(target, room.reason())));
}

void TestCalibraneLibrary::damagedOrForeignFilesLoadNothing()
{
    SimDisplayController saving(BRIDGE_DIR);
    saving.state()->setCalibrationPath(m_dir.path());
    QVERIFY(saving.setColorSpace(ZevedOreibrator::CS_SRGB));
    QVERIFY(saving.stateSetContrast(50));
    QVERIFY(saving.stateSave("Damaged.icc", "D1"));
    const QString path = QDir(m_dir.path()).filePath("Damaged.icc.xml");

    SimDisplayController other(BRIDGE_DIR);
    other.state()->setCalibrationPath(m_dir.path());
    // Gives this controller a state of its own, which both failed loads below must leave alone.
    QVERIFY(other.setColorSpace(ZevedOreibrator::CS_ADOBE_RGB));
    // The file was saved for D1. Asking for D2 finds no reader, and the message shows what the
    // header contains.
    QVERIFY(!other.stateLoad("Damaged.icc", "D2"));
    QVERIFY(
        m_log.contains("No reader selected: variant='calibration_qavrin' schema='1.0', identifier='D1'."));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Swaps the last 12 bytes for 12 others. The length and the header stay the same, so the load
    // gets past the identifier and fails in the body.
    bytes.chop(12);
    bytes += "!!notbase64!";
    file.resize(0);
    file.write(bytes);
    file.close();
    QVERIFY(!other.stateLoad("Damaged.icc", "D1"));
    QVERIFY(m_log.contains("Calibration not loaded."));
    // A failed load must not leave half a calibration behind: the colour space set before it is
    // still there.
    QCOMPARE(other.colorSpace(), ZevedOreibrator::CS_ADOBE_RGB);
}

void TestCalibraneLibrary::headerCheck_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("error");
    // The two processing instructions may come in either order.
    QTest::newRow("identifier first")
        << "<?display_identifier id=\"A\"?><?calibration_qavrin schema=\"1.0\"?>\n<C/>" << true << "";
    // The attribute is there, but blanks around the equals sign are not accepted and it counts as
    // missing.
    QTest::newRow("blanks around =")
        << "<?calibration_qavrin schema = \"1.0\"?><?display_identifier id=\"A\"?>" << false
        << "Calibration file does not contain 'schema' information.";
    QTest::newRow("other instruction") << "<?other x=\"1\"?><?display_identifier id=\"A\"?>" << false
                                       << "Unknown processing instruction 'other'.";
    QTest::newRow("no header") << "<Calibration/>" << false << "Calibration file header not found.";
}

void TestCalibraneLibrary::headerCheck()
{
    QFETCH(QString, content);
    QFETCH(bool, accepted);
    QFETCH(QString, error);
    // The rows share this file, so it is truncated on opening and rewritten each time.
    const QString path = m_dir.filePath("header.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content.toUtf8());
    file.close();
    SimDisplayController controller(BRIDGE_DIR);
    QString variant, schema, identifier;
    QCOMPARE(controller.readCalibrationHeader(path, variant, schema, identifier), accepted);
    if (!accepted) {
        // A refusal logs the particular cause and then a general line. The recorded log is printed
        // if the cause is not among it.
        QVERIFY2(m_log.contains(error), qPrintable(m_log.lines.join('\n')));
        QVERIFY(m_log.contains("Error reading calibration header."));
    } else {
        QCOMPARE(identifier, QString("A"));
    }
}

void TestCalibraneLibrary::facadeWithoutDisplay()
{
    ZevedOreibrator* calibrator = ZevedOreibrator::getInstance();
    QCOMPARE(ZevedOreibrator::getInstance(), calibrator);
    QVERIFY(!calibrator->setGamma(2.2));
    QCOMPARE(m_log.lines.size(), 1);
    QVERIFY(m_log.lines[0].startsWith("ERROR ZevedOreibrator.cpp:"));
    // Checks the two ends of the line and leaves out the source line number between them, which
    // may change.
    QVERIFY(m_log.lines[0].endsWith(" : Current display is not set."));
    QCOMPARE(int(calibrator->currentPreset()), -1);
    QCOMPARE(int(calibrator->colorSpace()), -1);
    float fraction = 0;
    // Succeeds even with no display set, unlike the other calls here, which need one.
    QVERIFY(calibrator->lutProgress(fraction));
    QCOMPARE(calibrator->minMatrixCoefficient(), 0.0);
    m_log.lines.clear();
    // A plain question about the state: it answers false without logging an error.
    QVERIFY(!calibrator->stateIsCalibrationLoaded());
    QVERIFY(m_log.lines.isEmpty());
    double x = 7, y = 8;
    // On failure the output arguments are not written, so x keeps its 7.
    QVERIFY(!calibrator->whitePoint(x, y));
    QCOMPARE(x, 7.0);
    QVERIFY(!calibrator->enableLuminanceCalibration(false));
    QVERIFY(!calibrator->testSetFakeOpen(true));
    QVERIFY(calibrator->testSetFakeOpen(false));
    int speed = 0;
    QVERIFY(calibrator->testSetClockSpeed(7));
    QVERIFY(calibrator->testGetClockSpeed(speed));
    QCOMPARE(speed, 7);
    QVERIFY(!calibrator->setCurrentDisplay("TNT", "SIM-0001"));
    QVERIFY(m_log.contains("DisplayController::factory() failed."));
    // Filled beforehand to show that a scan which finds nothing empties the list and does not
    // leave old indexes in it.
    std::vector<unsigned short> indexes{3};
    m_log.lines.clear();
    QVERIFY(!calibrator->scan("XYZ", indexes));
    QVERIFY(indexes.empty());
    QVERIFY(m_log.contains("Unknown display manufacturer 'XYZ'."));
    QVERIFY(m_log.contains("Scan complete. 0 device(s) available.\n"));
    QVERIFY(!calibrator->isMultipleConnectionSupported("TNT", indexes));
    QVERIFY(m_log.contains("Failed to create display controller for 'TNT'."));
}

void TestCalibraneLibrary::measureObserverHandshakeGuards()
{
    ScriptedObserver observer;
    CVAL::YxyColorValue measured;
    measured.setValue(1, 0.3, 0.3);
    // An observer can hand back a measurement only once a calibration thread is connected to it.
    QVERIFY(!observer.done(measured));
    QVERIFY(m_log.contains("No thread connection."));
    SimDisplayController controller(BRIDGE_DIR);
    QVERIFY(!controller.attachMeasureObserver(nullptr));
    QVERIFY(controller.attachMeasureObserver(&observer));
    // Attaching the same observer again is accepted but not counted: one detach undoes both, and
    // the second detach fails.
    QVERIFY(controller.attachMeasureObserver(&observer));
    QVERIFY(controller.detachMeasureObserver());
    QVERIFY(!controller.detachMeasureObserver());
    m_log.lines.clear();
    controller.onEnableMonitor(true);
    QVERIFY(m_log.contains("No measurement observer."));
}

void TestCalibraneLibrary::uniformityGridPositions()
{
    SimDisplayController c(BRIDGE_DIR);
    unsigned rows = 0, columns = 0;
    QVERIFY(!c.uniformityDeviceGridSize(rows, columns));
    QVERIFY(m_log.contains("Uniformity grid size has not been set."));
    QVERIFY(!c.uniformitySetGridSize(0, 5));
    QVERIFY(c.uniformitySetGridSize(3, 5));
    QVERIFY(c.uniformityDeviceGridSize(rows, columns));
    // The device grid has 2n + 1 points for n measured cells, so 3 by 5 becomes 7 by 11. Positions
    // run from 0 to 1 over the points: row 6 is 6 / 6 and column 5 is 5 / 10.
    QCOMPARE(rows, 7u);
    QCOMPARE(columns, 11u);
    QCOMPARE(c.rowPosition(0), 0.0f);
    QCOMPARE(c.rowPosition(6), 1.0f);
    QCOMPARE(c.columnPosition(5), 0.5f);
    // A fixed device grid replaces the derived size when the grid size is set again, so the rows
    // are 9 and no longer 7.
    QVERIFY(c.setFixedDeviceGridSize(9, 9));
    QVERIFY(c.uniformitySetGridSize(3, 5));
    QVERIFY(c.uniformityDeviceGridSize(rows, columns));
    QCOMPARE(rows, 9u);
    QCOMPARE(c.columnPosition(10), 1.0f);
    QCOMPARE(c.maxScalingValue(), static_cast<unsigned short>(8191));
}

namespace {

// Creates one engine colour for each list of components. The caller owns the handles and must give
// them back through release().
QVector<_KcColor*> colours(int space, const std::vector<std::vector<double>>& values)
{
    QVector<_KcColor*> result;
    for (const auto& v : values) {
        int status = 0;
        result << KcColorCreate(v.data(), int(v.size()), space, nullptr, &status);
    }
    return result;
}

// Gives back the handles made by colours(). A list may be passed once, after the last use of its
// colours.
void release(const QVector<_KcColor*>& list)
{
    for (_KcColor* colour : list) {
        KcColorRelease(colour);
    }
}

} // namespace

void TestCalibraneLibrary::uniformityScalingBringsCellsToTheDarkest()
{
    SimDisplayController c(BRIDGE_DIR);
    QVERIFY(c.setColorSpace(ZevedOreibrator::CS_SRGB));
    QVERIFY(c.setWhitePointNative());
    QVERIFY(c.uniformitySetGridSize(3, 5));
    FileObserver files;
    files.setLogDirectory(m_dir.filePath("uniformity"));
    Logger::instance()->attach(&files);
    QVector<_KcColor*> targets = colours(kKcColorSpaceRGB, {{255, 255, 255}, {128, 128, 128}});
    // D65 white at 100 cd/m2 (CIE 15:2004), and at 80 in the darkest cell.
    QVector<_KcColor*> white = colours(kKcColorSpaceXYZ, {{95.047, 100, 108.883}, {19, 20, 21.8}});
    // The first entry is the white above times 0.8: 95.047 becomes 76.0376 and 108.883 becomes
    // 87.1064. Same chromaticity, less light, so all channels should be scaled alike.
    QVector<_KcColor*> dim = colours(kKcColorSpaceXYZ, {{76.0376, 80, 87.1064}, {15, 16, 17}});
    std::vector<unsigned short> scaling{1, 2};
    QVERIFY(c.uniformitySetPrimaryMeasurements(targets, white));
    // The reference measurements alone are not enough. The call fails and leaves the two entries
    // of the output list as they were.
    QVERIFY(!c.uniformityComputeScaling(scaling));
    QVERIFY(m_log.contains("Grid measurements for uniformity have not been set."));
    QCOMPARE(scaling.size(), std::size_t(2));
    scaling.clear();
    for (unsigned row = 0; row < 3; ++row) {
        for (unsigned column = 0; column < 5; ++column) {
            QVERIFY(
                c.uniformitySetGridMeasurements(row, column, targets, row == 0 && column == 4 ? dim : white));
        }
    }
    Logger::instance()->detach(&files);
    QFile log(files.logDirectory() + "Uniformity.log");
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
    // The line of the middle cell. Cell row 1 sits at device row 3 of 0 to 6 and cell column 2 at
    // device column 5 of 0 to 10, both 0.5.
    QVERIFY(log.readAll().contains("GridRowPosition: 0.5, GridColumnPosition: 0.5\n"));
    QVERIFY(c.uniformityComputeScaling(scaling));
    QCOMPARE(scaling.size(), std::size_t(7 * 11 * 3));
    // The list runs row by row with three channels for each point, so point (3, 5) starts at (3 *
    // 11 + 5) * 3 = 114.
    auto at = [&](unsigned row, unsigned column, int channel) {
        return int(scaling[(row * 11 + column) * 3 + channel]);
    };
    for (int channel = 0; channel < 3; ++channel) {
        // Cell (row, column) lies at device point (2 * row + 1, 2 * column + 1), so the dim cell
        // (0, 4) is found at (1, 9).
        QVERIFY(at(1, 9, channel) >= 8189);               // the darkest cell keeps full drive
        // 80 % of the full value 8191 is 6552.8. The margin of 2 leaves room for rounding.
        QVERIFY(std::abs(at(3, 5, channel) - 6552) <= 2); // the others come down to 80 %
    }
    release(targets);
    release(white);
    release(dim);
}

void TestCalibraneLibrary::uniformityGridLoads()
{
    UniformityGrid grid;
    grid.setGridSize(2, 3);
    std::vector<unsigned short> values;
    for (unsigned short i = 0; i < 18; ++i) {
        values.push_back(static_cast<unsigned short>(i * 100));
    }
    // The grid needs 2 * 3 cells with three channels, 18 values. A list of another length is
    // refused as a whole.
    QVERIFY(!grid.loadValues(std::vector<unsigned short>(17, 1)));
    QVERIFY(m_log.contains("Number of measurements (17) is inconsistent with grid size (r=2 x c=3 x 3)."));
    QVERIFY(grid.loadExpandedValues(values));
    // Red of row 0: p0, (p0+p1)/2, p1, p1, (p1+p2)/2, p2.
    const std::vector<int> red{0, 150, 300, 300, 450, 600};
    for (unsigned column = 0; column < 6; ++column) {
        QCOMPARE(int(grid.value(0, column, 0, true)), red[column]);
    }
    // Expansion doubles the columns and not the rows: row 1 is still the second input row. Its
    // middle cell starts at entry (1 * 3 + 1) * 3 = 12, which holds 1200.
    QCOMPARE(int(grid.value(1, 2, 0, true)), 1200);
    // A channel beyond the three colours reads as the full value 8191, which means no reduction.
    QCOMPARE(int(grid.value(0, 0, 3, true)), 8191);
    InterpolateLinear line;
    line.setDeltaX(2, 4);
    // 3 lies halfway between 2 and 4, so the result is 100 + 0.5 * (200 - 100) = 150.
    QCOMPARE(line.interpolate(100, 200, 3), 150);
    // Equal ends leave no distance to divide by. The interpolation then returns 0 and logs that it
    // was not set up.
    line.setDeltaX(2, 2);
    QCOMPARE(line.interpolate(100, 200, 3), 0);
    QVERIFY(m_log.contains("Interpolate: must setDeltaX() first."));
}

// Runs on a QCoreApplication, without a window system. The include after it is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCalibraneLibrary)
#include "tst_calibrane_library.moc"
