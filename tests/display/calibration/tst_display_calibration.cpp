// Video-card tables, profile installation and restore, EIZO monitor
// control, the quit handling, the blocked-displays list and the display
// technology tables, against the in-memory video card and simulated
// monitors.
#include "display/calibration/CalibrationFixtures.h"
#include "display/calibration/DDCBlockedDisplays.h"
#include "display/calibration/DisplayProfileUtil.h"
#include "display/calibration/DisplayTechnologyInfo.h"
#include "display/calibration/DisplayTechnologyTables.h"
#include "display/calibration/EizoUtil.h"
#include "display/calibration/LutsErrorView.h"
#include "display/calibration/LutsPlot.h"
#include "display/calibration/QuitDisplayHandler.h"
#include "display/calibration/RestoreDisplayProfile.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "support/TemporaryHome.h"

#include "CorvaneSim.h"
#include "assets/FileUtilities.h"
#include "os/DisplayList.h"
#include "os/DisplayProfiles.h"
#include "os/GammaTables.h"
#include "services/Customization.h"
#include "vorq_EizoIF.h"
#include "vorq_GenericCalibrator.h"
#include "workflow/WorkflowModel.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <qwt_plot_curve.h>

#include <cmath>

namespace {

using calibrationtest::asRamp;
using calibrationtest::buildProfile;
using calibrationtest::foreignProfile;
using calibrationtest::ramp;

// The program's side of an automatic adjustment: each measurement the
// library asks for reads the white shown on display 0 of the simulated
// world; a refusing calibrator stops the run at its first measurement.
class WorldCalibrator : public CGenericCalibrator
{
public:
    // Without an argument the calibrator measures normally, which is what shownWhite relies on;
    // the "measurement refused" row passes true instead.
    explicit WorldCalibrator(bool refuse = false) : m_refuse(refuse) {}

    // Fills the caller's three doubles with Y, x, y in that order. The integer argument is ignored
    // because the reading comes from display 0 in every case.
    bool measureColor(double* yxy, int) override
    {
        // Counted before the refusal is decided, so a refused reading shows in the count too. A
        // count of 0 therefore means that the library did not ask at all, which eizoAdjustment
        // uses.
        ++measurements;
        if (m_refuse)
            return false;
        const CorvaneSim::Xyz xyz = CorvaneSim::World::instance().measureScreenAt(0, QPoint(), false).xyz;
        // Chromaticity divides by X + Y + Z, so the screen has to give some light. The tests that
        // measure set a white screen source first.
        const double sum = xyz.x + xyz.y + xyz.z;
        yxy[0] = xyz.y;
        yxy[1] = xyz.x / sum;
        yxy[2] = xyz.y / sum;
        return true;
    }
    // These steps succeed without doing anything, so measureColor is the one callback here that
    // can stop a run.
    bool beginSession(int) override { return true; }
    bool prepareDisplay() override { return true; }
    bool prepareInstrument() override { return true; }
    bool selectDisplay(int) override { return true; }
    bool setPatchColour(int) override { return true; }
    bool reportProgress(int) override { return true; }
    bool reportStep(int, int) override { return true; }
    bool askUser(int) override { return true; }
    int timeoutSeconds() override { return 10; }

    int measurements = 0;

private:
    bool m_refuse;
};

// Y, x, y of the white display 0 of the world shows now.
std::array<double, 3> shownWhite()
{
    // A fresh calibrator that does not refuse takes the reading. It works in the refusing row as
    // well, and it leaves the measurement count of the calibrator under test alone.
    WorldCalibrator calibrator;
    std::array<double, 3> yxy{};
    calibrator.measureColor(yxy.data(), 0);
    return yxy;
}

} // namespace

class TestDisplayCalibration : public QObject
{
    Q_OBJECT

private slots:
    // Sets up what the tests share: two simulated displays, with indices 0 and 1, and three
    // profiles. ours.icc has a video-card table but no tables for a monitor's own use, monitor.icc
    // has those too, and foreign.icc stands for another program's profile with a linear table.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_work.isValid());
        os::DisplayRecord display;
        display.id = 0;
        display.name = "DP-1";
        display.geometry = QRect(0, 0, 1920, 1080);
        // Copied from the first display and then given its own id, name and position. It starts at
        // x = 1920, where the first one ends, so the two do not overlap.
        os::DisplayRecord second = display;
        second.id = 1;
        second.name = "DP-2";
        second.geometry = QRect(1920, 0, 1920, 1080);
        os::DisplayList::setSimulatedDisplays({display, second});
        QVERIFY(buildProfile(m_work.filePath("ours.icc"), false));
        QVERIFY(buildProfile(m_work.filePath("monitor.icc"), true));
        QVERIFY(foreignProfile(m_work.filePath("foreign.icc")));
    }

    // Qt Test runs this before each test function and again before each data row. Tables loaded or
    // monitors attached by one row therefore do not reach the next, and a test that needs an EIZO
    // monitor has to attach it itself.
    void init()
    {
        os::GammaTables::reset();
        vorqsim::setEizoDisplays({});
    }

    void videoCardTables();
    void extractedTables();
    void installation_data();
    void installation();
    void restore_data();
    void restore();
    void eizoRecords();
    void eizoInternalTables();
    void eizoAdjustment_data();
    void eizoAdjustment();
    void eizoTablesReachTheInstruments();
    void quit_data();
    void quit();
    void foreignCalibrationKept_data();
    void foreignCalibrationKept();
    void blockedDisplays_data();
    void blockedDisplays();
    void technologyTables();
    void tablePlot();
    void installErrorDialog();

private:
    TemporaryHome m_home;
    QTemporaryDir m_work;
};

void TestDisplayCalibration::videoCardTables()
{
    // A full table holds 3 x 256 = 768 entries, so 767 is one too few. The empty history on the
    // next line shows that the table was refused before anything reached the video card.
    QVERIFY(!DisplayProfileUtil::setLuts(0, ramp(2.0).mid(0, 767)));
    QVERIFY(os::GammaTables::history().isEmpty());
    QVERIFY(DisplayProfileUtil::setLuts(0, ramp(2.0)));
    QCOMPARE(os::GammaTables::current(0), asRamp(ramp(2.0)));
    // Loading linear tables after the 2.0 ramp proves that they replace the earlier table, as the
    // identity ramp could otherwise have been there from the start.
    QVERIFY(DisplayProfileUtil::setLinearLuts(0));
    QCOMPARE(os::GammaTables::current(0), os::GammaRamp::identity(256));
    // Just displays 0 and 1 exist, so index 5 has no video card behind it and the call must report
    // failure.
    QVERIFY(!DisplayProfileUtil::setLinearLuts(5));
}

void TestDisplayCalibration::extractedTables()
{
    // The vector starts with content so that the check after the failed read can tell "left alone"
    // from "cleared".
    QVector<quint16> table = {1, 2, 3};
    QVERIFY(!DisplayProfileUtil::extractLutData(m_work.filePath("missing.icc"), table));
    QCOMPARE(table, QVector<quint16>({1, 2, 3}));
    QVERIFY(DisplayProfileUtil::extractLutData(m_work.filePath("foreign.icc"), table));
    QCOMPARE(table, ramp(1.0));
    // A profile may carry a video-card table and still have no tables for the monitor itself.
    // ours.icc is refused here although installation() shows its video-card table being loaded.
    QVERIFY(!DisplayProfileUtil::extractDisplayLuts(m_work.filePath("ours.icc"), table));
    QVERIFY(DisplayProfileUtil::extractDisplayLuts(m_work.filePath("monitor.icc"), table));
    QCOMPARE(table.size(), 768);
    // Index 255 is the last entry of the first 256. It lies below full scale, so these tables are
    // not simply the linear ramp that foreign.icc left in the vector a few lines earlier.
    QVERIFY(table[255] < 65535);
}

// "installed" is the return value and "tableLoaded" tells whether the video card changed. They
// differ on purpose: an empty path counts as success with nothing done, and another program's
// profile is installed while its table is left out.
void TestDisplayCalibration::installation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("tableLoaded");
    QTest::addColumn<QString>("error");
    QTest::newRow("nothing to install") << QString() << true << false << QString();
    QTest::newRow("missing file") << "missing.icc" << false << false
                                  << "Error trying to install profile %1. File does not exist.";
    QTest::newRow("our profile") << "ours.icc" << true << true << QString();
    QTest::newRow("another program's profile") << "foreign.icc" << true << false << QString();
}

void TestDisplayCalibration::installation()
{
    QFETCH(QString, file);
    QFETCH(bool, installed);
    QFETCH(bool, tableLoaded);
    QFETCH(QString, error);
    const QString path = file.isEmpty() ? QString() : m_work.filePath(file);
    // A known 1.5 ramp goes in first. Any other table on display 1 afterwards must come from the
    // installation.
    QVERIFY(DisplayProfileUtil::setLuts(1, ramp(1.5)));
    // Starting with leftover text shows that the call clears the error when it succeeds, so
    // callers may reuse one string for several calls.
    QString errorText = "stale";
    QCOMPARE(DisplayProfileUtil::installDisplayProfile(path, 1, errorText), installed);
    // The empty case is kept apart because QString::arg warns when the text has no %1 to replace.
    QCOMPARE(errorText, error.isEmpty() ? QString() : error.arg(path));
    QCOMPARE(os::GammaTables::current(1) != asRamp(ramp(1.5)), tableLoaded);
    if (installed && !path.isEmpty()) {
        // Installing copies the profile into the icc folder of the temporary home under the same
        // file name. The display is then recorded with that copy and not with the source path.
        const QString copy = m_home.path() + "/icc/" + file;
        QVERIFY(QFileInfo(copy).isFile());
        QCOMPARE(os::DisplayProfiles::profilePath(1), copy);
    }
}

// The expected text shows how two failures are reported: the message about the tables comes first
// and the installation's message is appended straight after the display number, giving "display:
// 1Empty profile name".
void TestDisplayCalibration::restore_data()
{
    QTest::addColumn<bool>("eizo");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("error");
    QTest::newRow("non-EIZO display, good profile") << false << "ours.icc" << true << QString();
    QTest::newRow("non-EIZO display, no profile")
        << false << QString() << false << "Empty profile name. Unable to install and activate";
    QTest::newRow("EIZO without saved settings, no profile")
        << true << QString() << false
        << "Failed to restore the new display LUTs for display: 1Empty profile name. Unable to install and "
           "activate";
    // A failed restore is not forgotten because the installation worked.
    QTest::newRow("EIZO without saved settings, good profile")
        << true << "ours.icc" << false << "Failed to restore the new display LUTs for display: 1";
}

void TestDisplayCalibration::restore()
{
    QFETCH(bool, eizo);
    QFETCH(QString, file);
    QFETCH(bool, result);
    QFETCH(QString, error);
    // The list has one entry, yet the call below is for display 1 and still takes the EIZO path
    // when that entry is true. eizoRecords checks the same with index 5. No test here calls
    // saveSettings for display 1, so the EIZO rows find nothing to restore.
    vorqsim::setEizoDisplays({eizo});
    QString errorText;
    const QString path = file.isEmpty() ? QString() : m_work.filePath(file);
    QCOMPARE(restoreOriginalDisplayProfile(path, 1, false, errorText), result);
    QCOMPARE(errorText, error);
}

void TestDisplayCalibration::eizoRecords()
{
    EizoUtil* eizo = EizoUtil::getInstance();
    // With no EIZO monitor attached, saving and restoring both report success. A caller can
    // therefore run them for an ordinary display without taking the answer for an error.
    QVERIFY(!eizo->isEizoDisplay(0));
    QVERIFY(eizo->saveSettings(0, true));
    QVERIFY(eizo->restoreSettings(0, true));

    vorqsim::setEizoDisplays({true});
    QVERIFY(eizo->isEizoDisplay(5));
    // The current state is read and then altered, so the fields not named here, such as the table,
    // keep the simulated monitor's own values.
    vorqsim::MonitorState calibrated = vorqsim::monitorState(0);
    calibrated.brightness = 31;
    calibrated.gains = {97, 100, 88};
    vorqsim::setMonitorState(0, calibrated);
    QVERIFY(eizo->saveSettings(0, false));
    // The second argument selects the record. Settings were saved under false, so asking for the
    // record kept under true must fail even though the display is the same.
    QVERIFY(!eizo->restoreSettings(0, true));

    // Brightness goes from 31 to 70 and one table entry changes, while the gains stay as they
    // were. The restore has to bring back the first two and must not disturb the gains.
    vorqsim::MonitorState changed = calibrated;
    changed.brightness = 70;
    changed.table[10] = 1;
    vorqsim::setMonitorState(0, changed);
    QVERIFY(eizo->restoreSettings(0, false));
    QCOMPARE(vorqsim::monitorState(0).brightness, 31);
    QCOMPARE(vorqsim::monitorState(0).gains, calibrated.gains);
    QCOMPARE(vorqsim::monitorState(0).table, calibrated.table);

    // A record tampered with, or of another monitor, is refused.
    Cvorq_EizoIF_base* library = Cvorq_EizoIF_win::getInstance();
    Kc_EIZO_SETTINGS record{};
    QVERIFY(library->SaveSettings(0, &record));
    // Flipping a single bit is enough for the record to be refused. Applying the same XOR a second
    // time puts the byte back, so the next refusal is due to the monitor index and not to the
    // damage.
    record.bytes[40] ^= 1;
    QVERIFY(!library->RestoreSettings(0, &record));
    record.bytes[40] ^= 1;
    QVERIFY(!library->RestoreSettings(1, &record));
    // The whole record is still accepted for its own monitor after two refusals, so a refused
    // restore leaves both the record and the library usable.
    QVERIFY(library->RestoreSettings(0, &record));
}

void TestDisplayCalibration::eizoInternalTables()
{
    QString error;
    EizoUtil* eizo = EizoUtil::getInstance();
    // monitor.icc has the tables that are needed, so the missing EIZO monitor is what makes this
    // call fail. That is reported as a missing library reference.
    QVERIFY(!eizo->setInternalLutsFromProfile(0, m_work.filePath("monitor.icc"), error));
    QCOMPARE(error, QString("Failed to get reference to the EIZO library"));

    vorqsim::setEizoDisplays({true});
    const vorqsim::MonitorState before = vorqsim::monitorState(0);
    QVERIFY(!eizo->setInternalLutsFromProfile(0, m_work.filePath("ours.icc"), error));
    QCOMPARE(
        error,
        QString("Failed to extract the Display LUTs from the profile %1").arg(m_work.filePath("ours.icc")));
    // The profile is checked before the monitor is touched: after the failed extraction the staged
    // tables are the same as before the call.
    QCOMPARE(vorqsim::monitorState(0).staged, before.staged);

    QVERIFY(eizo->setInternalLutsFromProfile(0, m_work.filePath("monitor.icc"), error));
    // The string still held the previous failure's text, so success has to clear it.
    QVERIFY(error.isEmpty());
    QVector<quint16> expected;
    QVERIFY(DisplayProfileUtil::extractDisplayLuts(m_work.filePath("monitor.icc"), expected));
    // This is the table in use and not the staged one, so the call must have committed what it
    // set. The local copy makes begin() and end() belong to the same object.
    const auto table = vorqsim::monitorState(0).table;
    QCOMPARE(QVector<quint16>(table.begin(), table.end()), expected);
}

// A target of -1, -1 asks for the monitor's native white, so luminance alone is adjusted. "result"
// and "bits" are separate because a run can succeed and still carry a bit, as the too bright
// target does.
void TestDisplayCalibration::eizoAdjustment_data()
{
    QTest::addColumn<double>("luminance");
    QTest::addColumn<double>("whiteX");
    QTest::addColumn<double>("whiteY");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<bool>("result");
    QTest::addColumn<uint>("bits");
    QTest::newRow("D65 at 120 cd/m2") << 120.0 << 0.3127 << 0.3290 << false << true << 0u;
    QTest::newRow("native white at 100 cd/m2") << 100.0 << -1.0 << -1.0 << false << true << 0u;
    // Beyond the backlight: the brightest the monitor gives, and the bit.
    QTest::newRow("too bright a target")
        << 1000.0 << 0.3127 << 0.3290 << false << true << uint(EIZOIF_MAX_LUMINANCE_TOO_LOW);
    QTest::newRow("measurement refused") << 120.0 << 0.3127 << 0.3290 << true << false << uint(EIZOIF_FAIL);
}

// A warm native white at 160 cd/m2, adjusted by the monitor's own brightness
// and gains through measurements of the simulated world.
void TestDisplayCalibration::eizoAdjustment()
{
    QFETCH(double, luminance);
    QFETCH(double, whiteX);
    QFETCH(double, whiteY);
    QFETCH(bool, refuse);
    QFETCH(bool, result);
    QFETCH(uint, bits);
    CorvaneSim::World& world = CorvaneSim::World::instance();
    world.reset(5);
    // The simulated screens show white at whatever point is asked for, so each reading gives the
    // monitor's white and depends on its brightness and gains alone.
    world.setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    world.display(0).setWhite(QPointF(0.3300, 0.3450), 160.0);
    vorqsim::setEizoDisplays({true});
    Cvorq_EizoIF_base* library = Cvorq_EizoIF_win::getInstance();
    WorldCalibrator calibrator(refuse);
    // Calling before EizoIF_Init must fail, and the error holds two bits at once: the general
    // failure and the reason for it.
    QVERIFY(!library->PreCalibrate(&calibrator, 0, luminance, whiteX, whiteY));
    QCOMPARE(library->GetError(), eEIZOIF_ERROR(EIZOIF_FAIL | EIZOIF_NOT_INITIALISED));
    QVERIFY(library->EizoIF_Init());
    // Monitor 1 is refused even after initialisation. The count of 0 covers this call and the one
    // before it: both were turned down before the instrument was used.
    QVERIFY(!library->PreCalibrate(&calibrator, 1, luminance, whiteX, whiteY));
    QCOMPARE(calibrator.measurements, 0);

    QCOMPARE(library->PreCalibrate(&calibrator, 0, luminance, whiteX, whiteY), result);
    // The bits have to match exactly, so those left by the two refused calls must be gone by now.
    // A plain success reports 0.
    QCOMPARE(uint(library->GetError()), bits);
    // The library is shut down before the light and the monitor's state are read, so the
    // adjustment has to outlast the library session.
    library->EizoIF_CleanUp();
    const std::array<double, 3> white = shownWhite();
    const vorqsim::MonitorState state = vorqsim::monitorState(0);
    // A run stopped at its first measurement must leave brightness at 50 and the gains at 100,
    // with no half-finished adjustment on the monitor.
    if (refuse) {
        QCOMPARE(state.brightness, 50);
        QCOMPARE(state.gains, (std::array<int, 3>{100, 100, 100}));
    } else if (bits == EIZOIF_MAX_LUMINANCE_TOO_LOW) {
        // 1000 cd/m2 cannot be reached, so the run ends at the top of the brightness range and the
        // luminance itself is not compared with the target.
        QCOMPARE(state.brightness, 100);
    } else {
        // The luminance may be off by less than 2 percent, for example less than 2.4 cd/m2 at a
        // target of 120.
        QVERIFY2(std::abs(white[0] - luminance) < 0.02 * luminance, qPrintable(QString::number(white[0])));
    }
    // This also covers the too bright target: its result is true, so the white point must be met
    // to within 0.003 in x and y even though the luminance falls short.
    if (result && whiteX > 0.0) {
        QVERIFY2(std::abs(white[1] - whiteX) < 0.003 && std::abs(white[2] - whiteY) < 0.003,
                 qPrintable(QStringLiteral("%1, %2").arg(white[1]).arg(white[2])));
    }
    // For the native white the gains must stay at 100, which leaves brightness as the control that
    // reaches 100 cd/m2.
    if (whiteX < 0.0)
        QCOMPARE(state.gains, (std::array<int, 3>{100, 100, 100}));
    vorqsim::setEizoDisplays({});
}

// The monitor's own table stands between the video card and the panel:
// half drive in it shows as the panel's tone curve at half drive, and the
// display's own light is back once the monitor is gone.
void TestDisplayCalibration::eizoTablesReachTheInstruments()
{
    CorvaneSim::World& world = CorvaneSim::World::instance();
    world.reset(5);
    world.setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    // Taken before an EIZO monitor is attached, this is the reference for the comparisons below.
    // They are relative to it, so the test does not depend on the display's actual luminance.
    const double native = shownWhite()[0];
    vorqsim::setEizoDisplays({true});
    // Attaching the monitor must not change the light by itself, or the effect of the table could
    // not be told apart from it.
    QVERIFY(std::abs(shownWhite()[0] - native) < 0.01 * native);
    std::array<unsigned short, 256> half{};
    for (int i = 0; i < 256; ++i)
        half[std::size_t(i)] = static_cast<unsigned short>(i * 257 / 2);
    Cvorq_EizoIF_base* library = Cvorq_EizoIF_win::getInstance();
    QVERIFY(library->SetInternalLUTs(0, half.data(), half.data(), half.data()));
    // Setting the tables merely stages them. The light stays the same until CommitSettings puts
    // them to use.
    QVERIFY(std::abs(shownWhite()[0] - native) < 0.01 * native);
    QVERIFY(library->CommitSettings(0));
    // The sRGB curve at half drive: (0.555 / 1.055) to the power 2.4 is about 0.214. The white
    // should therefore fall to roughly 21 percent of its native luminance, not to 50.
    const double srgbHalf = std::pow((0.5 + 0.055) / 1.055, 2.4);
    QVERIFY2(std::abs(shownWhite()[0] - srgbHalf * native) < 0.04 * srgbHalf * native,
             qPrintable(QStringLiteral("%1 of %2").arg(shownWhite()[0]).arg(native)));
    vorqsim::setEizoDisplays({});
    QVERIFY(std::abs(shownWhite()[0] - native) < 0.01 * native);
}

// deleted.icc is never created, so its rows show the order of choice: the new profile, then the
// previous one, then none. "installed" is the file name expected on record, and an empty one means
// that no profile is recorded.
void TestDisplayCalibration::quit_data()
{
    QTest::addColumn<int>("workflowType");
    QTest::addColumn<QString>("newProfile");
    QTest::addColumn<QString>("beforeProfile");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("startingTableBack");
    QTest::newRow("new profile") << 1 << "ours.icc"
                                 << "foreign.icc"
                                 << "ours.icc" << false;
    // The previous profile is another program's. Its own table is not loaded, so the table from
    // before the run has to come back along with it.
    QTest::newRow("new profile deleted") << 2 << "deleted.icc"
                                         << "foreign.icc"
                                         << "foreign.icc" << true;
    QTest::newRow("no profile") << 3 << "deleted.icc"
                                << "deleted.icc" << QString() << true;
    // A workflow type above 4 is left alone. Nothing is installed although ours.icc exists, and
    // the linear tables stay on the video card.
    QTest::newRow("printer workflow") << 5 << "ours.icc"
                                      << "foreign.icc" << QString() << false;
}

// A run began with a table another tool loaded and measured with linear
// tables; at quit the display gets its profile, and its own table back
// where no profile of ours replaces it.
void TestDisplayCalibration::quit()
{
    QFETCH(int, workflowType);
    QFETCH(QString, newProfile);
    QFETCH(QString, beforeProfile);
    QFETCH(QString, installed);
    QFETCH(bool, startingTableBack);
    // The rows share one home and one set of settings. Without this removal the profile recorded
    // by an earlier row would still be found in the rows that expect none.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
              QCoreApplication::applicationName())
        .remove("InstalledDisplayProfiles");
    // The reset gives the 1.2 ramp as the display's starting table, and the linear tables loaded
    // next cover it as during a measurement. The two calls must stay in this order for there to be
    // something to bring back.
    os::GammaTables::reset({{0, asRamp(ramp(1.2))}});
    QVERIFY(DisplayProfileUtil::setLinearLuts(0));

    WorkflowModel::setWorkflowType(eWorkflowType(workflowType), ColorSpaceRGB);
    DisplayProfileOptionsInfo options;
    options.setDisplayIndex(0);
    options.setPendingProfilePath(m_work.filePath(newProfile));
    options.setPreviousProfilePath(m_work.filePath(beforeProfile));
    // The handler is given a pointer to the options, which are declared before it and so outlive
    // it.
    QuitDisplayHandler handler(&options);
    QSignalSpy released(&handler, &QuitDisplayHandler::sgReleaseKeepAwake);
    handler.aboutToQuit();
    QCOMPARE(released.count(), workflowType <= 4 ? 1 : 0);
    const QString recorded = os::DisplayProfiles::profilePath(0);
    QCOMPARE(QFileInfo(recorded).fileName(), installed);
    QCOMPARE(os::GammaTables::current(0) == asRamp(ramp(1.2)), startingTableBack);
    // Together with the check above this tells three outcomes apart. In the "new profile" row both
    // comparisons are false: neither the starting table nor the linear one is left, because the
    // profile's table was loaded.
    QCOMPARE(os::GammaTables::current(0) == os::GammaRamp::identity(256), workflowType > 4);
}

// "restored" says whether the profile was put back successfully. The starting table is kept away
// in a single case: the profile is ours and the restore worked.
void TestDisplayCalibration::foreignCalibrationKept_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("startingTableBack");
    QTest::newRow("own profile restored") << "ours.icc" << true << false;
    QTest::newRow("own profile not restored") << "ours.icc" << false << true;
    QTest::newRow("profile of another program") << "foreign.icc" << true << true;
    QTest::newRow("no profile") << QString() << false << true;
}

// The end of a measuring run: another tool's table comes back unless the
// display got a profile of ours again, whose table then stays.
void TestDisplayCalibration::foreignCalibrationKept()
{
    QFETCH(QString, profile);
    QFETCH(bool, restored);
    QFETCH(bool, startingTableBack);
    os::GammaTables::reset({{0, asRamp(ramp(1.2))}});
    // The 2.0 ramp stands for the table in place when the run ends. The call loads no table from
    // the profile, so the display must end with either this ramp or the starting 1.2.
    QVERIFY(DisplayProfileUtil::setLuts(0, ramp(2.0)));
    DisplayProfileUtil::keepForeignCalibration(profile.isEmpty() ? QString() : m_work.filePath(profile),
                                               restored);
    QCOMPARE(os::GammaTables::current(0), asRamp(ramp(startingTableBack ? 1.2 : 2.0)));
}

// The first two rows differ in null against empty: QByteArray() means that no file is written,
// QByteArray("") writes a file of zero bytes. The others show that a whole line must equal the
// name, with case and trailing blanks counting. A final line break adds no empty line, as the last
// row shows.
void TestDisplayCalibration::blockedDisplays_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("no file") << QByteArray() << "DELL U2720Q" << false;
    QTest::newRow("empty file") << QByteArray("") << "DELL U2720Q" << false;
    QTest::newRow("listed") << QByteArray("LG 27UK850\nDELL U2720Q\n") << "DELL U2720Q" << true;
    QTest::newRow("other case") << QByteArray("dell u2720q\n") << "DELL U2720Q" << false;
    QTest::newRow("trailing blank") << QByteArray("DELL U2720Q \n") << "DELL U2720Q" << false;
    QTest::newRow("empty name, empty line") << QByteArray("A\n\nB\n") << QString() << true;
    QTest::newRow("empty name, no empty line") << QByteArray("A\nB\n") << QString() << false;
}

void TestDisplayCalibration::blockedDisplays()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(bool, blocked);
    const QString root = FileUtilities::instance()->workspaceRootPath();
    QDir().mkpath(root);
    const QString path = root + QDir::separator() + "DDC-BlockedDisplays.txt";
    // The rows use the same path, so the list of the previous row is removed first. Otherwise "no
    // file" could still find one.
    QFile::remove(path);
    // The test is for null and not for empty, as isEmpty() would also skip the row that needs an
    // empty file.
    if (!file.isNull()) {
        // The file object lives in this block only. Leaving the block closes the file and flushes
        // it, so isBlocked reads the full content.
        QFile list(path);
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(file);
    }
    QCOMPARE(DDCBlockedDisplays::isBlocked(name), blocked);
}

void TestDisplayCalibration::technologyTables()
{
    QCOMPARE(displayTechnologyNames().size(), 23);
    QCOMPARE(displayTechnologyNames().value(20), QString("Projector (RGBW Filter Wheel"));
    // 0 means that the name is not a generic one. Types 1 to 22 are found by number, while index
    // 23 answers to "__Generic CMF__" and not to "Generic Type 23". The comparison is
    // case-sensitive.
    QCOMPARE(genericCmfIndex("Generic Type 1"), 1);
    QCOMPARE(genericCmfIndex("Generic Type 22"), 22);
    QCOMPARE(genericCmfIndex("Generic Type 23"), 0);
    QCOMPARE(genericCmfIndex("__Generic CMF__"), 23);
    QCOMPARE(genericCmfIndex("generic type 3"), 0);
    // The four methods must survive the trip to the engine's numbering and back. The two
    // numberings differ, as method 1 becomes 5, and -1 marks a value without a counterpart in
    // either direction.
    for (int method = 0; method < 4; ++method) {
        QCOMPARE(chromaticAdaptationFromEngine(chromaticAdaptationToEngine(method)), method);
    }
    QCOMPARE(chromaticAdaptationToEngine(1), 5);
    QCOMPARE(chromaticAdaptationToEngine(4), -1);
    QCOMPARE(chromaticAdaptationFromEngine(1), -1);
    QCOMPARE(chromaticAdaptationNames().value(3), QString("CMCCAT2000"));
    QCOMPARE(perceptualTypeNames().value(1), QString("Colorful"));

    // A generic matrix names its technology, as the table has it; another
    // keeps the name the descriptor had.
    DisplayTechnologyInfo info({}, {}, {}, {}, {});
    info.setMatrixName("Generic Type 20");
    QCOMPARE(info.genericType(), 20);
    QCOMPARE(info.name(), QString("Projector (RGBW Filter Wheel"));
    info.setMatrixName("Vendor Panel Matrix");
    QCOMPARE(info.genericType(), 0);
    QCOMPARE(info.name(), QString("Projector (RGBW Filter Wheel"));
    const DisplayTechnologyInfo copy = info;
    QCOMPARE(copy.matrixName(), QString("Vendor Panel Matrix"));
    const QList<DisplayTechnologyInfo> list = {DisplayTechnologyInfo({}, {}, {}, {}, "Generic Type 3"), copy,
                                               DisplayTechnologyInfo({}, {}, {}, {}, "panel two")};
    // The constructor takes the type from the matrix name but leaves the display name empty. The
    // name is looked up when setMatrixName is called, as happened for info above.
    QCOMPARE(list[0].name(), QString());
    QCOMPARE(list[0].genericType(), 3);
    // The search ignores case and accepts part of a name. "PANEL" fits both "Vendor Panel Matrix"
    // and "panel two", and the first match wins; -1 means that none fits.
    QCOMPARE(DisplayTechnologyInfo::indexOfMatrix(list, "PANEL"), 1);
    QCOMPARE(DisplayTechnologyInfo::indexOfMatrix(list, "CRT"), -1);
}

void TestDisplayCalibration::tablePlot()
{
    LutsPlot plot;
    plot.setupPlot();
    QCOMPARE(plot.objectName(), QString("_LutsPlot"));
    plot.resize(600, 249);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    // The plot makes itself square on its shorter side, so 600 x 249 becomes 249 x 249.
    // QTRY_COMPARE keeps processing events while it waits, as the correction need not be finished
    // when resize() returns.
    QTRY_COMPARE(plot.size(), QSize(249, 249));
    QCOMPARE(plot.axisStepSize(QwtPlot::xBottom), 64.0);
    plot.resize(400, 300);
    QTRY_COMPARE(plot.size(), QSize(300, 300));
    // The larger plot has room for twice as many divisions: the step is 64 at 249 pixels and 32 at
    // 300.
    QCOMPARE(plot.axisStepSize(QwtPlot::xBottom), 32.0);
    std::vector<double> x(256);
    std::vector<double> y(256);
    for (int i = 0; i < 256; ++i) {
        x[std::size_t(i)] = i;
        y[std::size_t(i)] = 255.0 * std::pow(i / 255.0, 0.9);
    }
    plot.setRedCurve(x.data(), y.data(), 256);
    // A length of 0 must give an empty curve even though the pointers lead to 256 values.
    plot.setGreenCurve(x.data(), y.data(), 0);
    const QwtPlotItemList curves = plot.itemList(QwtPlotItem::Rtti_PlotCurve);
    // Three curves are present although the blue one was never set, so setupPlot must have
    // attached them. The list is filtered by curve type, which makes the casts below valid, and
    // red comes before green.
    QCOMPARE(curves.size(), 3);
    QCOMPARE(static_cast<QwtPlotCurve*>(curves[0])->dataSize(), size_t(256));
    QCOMPARE(static_cast<QwtPlotCurve*>(curves[1])->dataSize(), size_t(0));
}

void TestDisplayCalibration::installErrorDialog()
{
    LutsErrorView dialog(nullptr, "First line\nSecond line");
    // The label and the button box are found by object name, so renaming them in the dialog breaks
    // this test.
    auto* message = dialog.findChild<QLabel*>("lblMsg");
    QVERIFY(message);
    QCOMPARE(message->text(), QString("First line\nSecond line"));
    QVERIFY(message->wordWrap());
    QCOMPARE(dialog.windowTitle(), Customization::instance()->applicationName());
    dialog.show();
    auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    // A real click on Ok has to go through the dialog's own connections. It must both hide the
    // dialog and leave Accepted as the result.
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestDisplayCalibration)
#include "tst_display_calibration.moc"
