/*
 * Checks the settings stores against their files: the workspace and service INI files, the
 * platform store, the display device worked out from them, and the reporting of saves that fail.
 * init() runs before each test and each data row and drops the WorkflowSettings instance together
 * with its file, while PalvixSettings and DeviceSettings live on from test to test. Many tests let
 * the instance write, delete it, and read or edit the file through a QSettings of their own before
 * asking for a new instance. The failure tests block a file in different ways and count the boxes
 * that a recording answerer receives.
 */
#include "ServicesTestEnvironment.h"

#include "os/KnownFolders.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/DeviceSettings.h"
#include "services/PalvixSettings.h"
#include "services/Settings.h"
#include "services/SettingsSaveCheck.h"
#include "services/WorkflowSettings.h"
#include "services/WorkflowState.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSettings>
#include <QThread>
#include <QtTest>

#include <memory>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {

// A 64 KiB file system on `folder`, seen by this process alone (its own mount namespace), so that
// nothing of it is left behind whatever becomes of the test. Needs the right to mount: `error` says
// why there is none.
class SmallFileSystem
{
public:
    // The steps depend on their order: unshare() gives the calling thread its own mount namespace,
    // the recursive MS_PRIVATE stops mounts from spreading back to the parent namespace, and only
    // then is the tmpfs mounted. The thread stays in that namespace after this object is gone, and
    // files in the folder have to be used from this same thread.
    explicit SmallFileSystem(const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k") != 0) {
            // The || chain stops at the first call that fails, so errno is the reason of that
            // call.
            error = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        mounted = true;
    }
    ~SmallFileSystem()
    {
        // MNT_DETACH takes the mount out of the tree even while a file on it is still open, where
        // a plain unmount would fail as busy.
        if (mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }

    // Writes a file until the file system is full.
    bool fill(const QString& path) const
    {
        QFile filler(path);
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'f');
        // flush() pushes each block through QFile's buffer; without it write() could succeed with
        // the data still in memory. At most 16 blocks of 4096 bytes fit into 64 KiB. Running out
        // of room is the expected end of the loop, so the result only says whether the file could
        // be opened.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        return true;
    }

    bool mounted = false;
    QString error;

private:
    QByteArray m_folder;
};

// A settings format of "key=value" lines whose writer refuses while s_refuseWrites is set, leaving the
// file as it was, as a full disk does.
bool s_refuseWrites = false;

// Splits at the first '=' only: "a=b=c" gives the key "a" and the value "b=c". Lines without '='
// are skipped, such as the empty one after the last line break. Values come back as strings,
// whatever type was stored.
bool readLines(QIODevice& device, QSettings::SettingsMap& map)
{
    for (const QString& line : QString::fromUtf8(device.readAll()).split('\n')) {
        if (line.contains('='))
            map.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return true;
}

// Returning false is how a custom writer tells QSettings that the save failed.
bool writeLines(QIODevice& device, const QSettings::SettingsMap& map)
{
    if (s_refuseWrites)
        return false;
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        device.write(entry.key().toUtf8() + '=' + entry.value().toString().toUtf8() + '\n');
    return true;
}

QSettings::Format linesFormat()
{
    // The static keeps it to one registration: each call of registerFormat() takes up another of
    // Qt's limited custom formats, and two stores on one file should share the same format.
    static const QSettings::Format format = QSettings::registerFormat("lines", readLines, writeLines);
    return format;
}

// Records, beside each box, the thread that asked it: a box asked off the GUI thread is never seen.
class ThreadNotingAnswerer : public os::RecordingMessageBoxAnswerer
{
public:
    // The thread is noted before the base class handles the request, so a box already visible in
    // requests() has its thread in threads(). The inner block frees the lock before the base class
    // runs.
    QMessageBox::StandardButton answer(const os::MessageBoxRequest& request) override
    {
        {
            const QMutexLocker lock(&m_threadsLock);
            m_threads.append(QThread::currentThread());
        }
        return os::RecordingMessageBoxAnswerer::answer(request);
    }

    // Returns a copy taken under the lock, as a worker may be appending at the same moment.
    QList<QThread*> threads() const
    {
        const QMutexLocker lock(&m_threadsLock);
        return m_threads;
    }

private:
    mutable QMutex m_threadsLock;
    QList<QThread*> m_threads;
};

} // namespace

class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void freshWorkspaceWritesStartValues_data();
    void freshWorkspaceWritesStartValues();
    void secondStartKeepsEditedValues();
    void serviceSettingsStartValues();

    void testChartAndMeasurementsByType_data();
    void testChartAndMeasurementsByType();
    void optimisationMeasurementsFallBackToChart();
    void nameListsDropEmptyEntriesExceptPaper();
    void textTruthValues_data();
    void textTruthValues();
    void sixNumbers_data();
    void sixNumbers();
    void needToClearCalibrationHonoursAutomationFolder();
    void readDefaultsWhileAbsent();

    void nodeKeys_data();
    void nodeKeys();
    void platformStoreStartValuesAndSaveImagePath();

    void displayDeviceName_data();
    void displayDeviceName();
    void displayDeviceKind_data();
    void displayDeviceKind();
    void editionAnswersItsOwnInstrument();
    void unsavedSettingsAreReportedOnce_data();
    void unsavedSettingsAreReportedOnce();
    void aRefusedSaveAfterAGoodOneIsReported();
    void aSaveToAFullDiskIsReported();
    void aFailureOffTheGuiThreadIsShownOnIt();

private:
    QString workflowFile() const { return os::KnownFolders::workspaceRoot() + "KcNqG2WorkflowSettings.ini"; }

    std::unique_ptr<ServicesTestEnvironment> m_env;
    // Read by the sources set in initTestCase(). Only nodeKeys() changes these two and nothing
    // puts them back, so the tests after it run with the values of its last row, 20 and 2.
    int m_workflowType = -1;
    int m_colorSpace = -1;
};

void tst_Settings::initTestCase()
{
    // The environment comes first, before any settings object is made, because the stores open
    // their files at the paths in force at that moment.
    m_env = std::make_unique<ServicesTestEnvironment>();
    // The lambdas read the members at each call, so a test changes the workflow type or colour
    // space simply by assigning to them.
    WorkflowState::setSelectedTypeSource([this] { return m_workflowType; });
    WorkflowState::setColorSpaceSource([this] { return m_colorSpace; });
}

// The instance goes before the file: one that is still alive could write its values back after the
// file was removed. QFile::remove() fails harmlessly when there is no file.
void tst_Settings::init()
{
    WorkflowSettings::deleteInstance();
    QFile::remove(workflowFile());
}

void tst_Settings::freshWorkspaceWritesStartValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // These are the keys as they stand on disk, including the spelling "Optmization" in one of
    // them. Correcting it here would look up a key that is not in the file.
    for (const char* key :
         {"LastProfileCreationTestChart", "LastProfileCreationMeasurements", "LastUsedProfileConfiguration",
          "LastProfileOptmizationTestChart", "LastProfileOptimizationMeasurements", "LastOBCTestChart",
          "LastOBCMeasurements", "LastLinearizationTestChart", "LastLinearizationMeasurements"}) {
        QTest::newRow(key) << key << "Default";
    }
    QTest::newRow("ProjectorWhitePointLightness") << "ProjectorWhitePointLightness"
                                                  << "60";
    QTest::newRow("ProjectorAlignmentMaxDeltaE") << "ProjectorAlignmentMaxDeltaE"
                                                 << "3";
    QTest::newRow("UseEasyMode") << "UseEasyMode"
                                 << "true";
    QTest::newRow("NeedToClearCalibration") << "NeedToClearCalibration"
                                            << "true";
    QTest::newRow("MeasurementTolerance") << "MeasurementTolerance"
                                          << "1.5";
    QTest::newRow("MeasurementRGBTolerance") << "MeasurementRGBTolerance"
                                             << "0.6";
}

void tst_Settings::freshWorkspaceWritesStartValues()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    WorkflowSettings::instance();
    WorkflowSettings::deleteInstance();

    QSettings file(workflowFile(), QSettings::IniFormat);
    // The nine "Default" rows and the six others make up the 15 keys. A new start value needs both
    // a row and a higher number here.
    QCOMPARE(file.allKeys().size(), 15);
    QCOMPARE(file.value(key).toString(), value);
}

void tst_Settings::secondStartKeepsEditedValues()
{
    WorkflowSettings::instance();
    WorkflowSettings::deleteInstance();
    {
        QSettings file(workflowFile(), QSettings::IniFormat);
        file.setValue("UseEasyMode", false);
        file.setValue("LastOBCTestChart", "My chart");
        file.setValue("MeasurementTolerance", 2.25);
        // A key missing from a file that already exists still has to answer its start value, here
        // 3, while the edited keys keep theirs.
        file.remove("ProjectorAlignmentMaxDeltaE");
    }

    WorkflowSettings* settings = WorkflowSettings::instance();
    QCOMPARE(settings->useEasyMode(), false);
    // Type 8 reads LastOBCTestChart, the key edited above.
    QCOMPARE(settings->lastTestChart(8), QString("My chart"));
    QCOMPARE(settings->measurementTolerance(), 2.25);
    QCOMPARE(settings->projectorAlignmentMaxDeltaE(), 3);
}

void tst_Settings::serviceSettingsStartValues()
{
    const QString path = os::KnownFolders::workspaceRoot() + "KcNqG2Service.ini";
    // The platform of an earlier run does not matter: without the file the start values are
    // written afresh.
    QFile::remove(path);
    {
        // The block ends the life of the object before the file is opened below. The second block
        // does the same for the edit of AdminTcpPort, which has to be written before `again` reads
        // it.
        Settings settings;
        QCOMPARE(settings.filePath(), path);
    }
    {
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.allKeys().size(), 8);
        QCOMPARE(file.value("AdminUdpPort").toInt(), 45454);
        QCOMPARE(file.value("TrayTcpPort").toInt(), 9013);
        QCOMPARE(file.value("ControlPanelExePath").toString(),
                 QString("..\\..\\Quenlit\\debug\\Quenlit.exe"));
        file.setValue("AdminTcpPort", 7000);
    }
    Settings again;
    QCOMPARE(again.adminTcpPort(), 7000);
    QCOMPARE(again.serviceUdpPort(), 45455);
    QVERIFY(again.popupProfilingReminder());
}

void tst_Settings::testChartAndMeasurementsByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("chartKey");
    QTest::addColumn<QString>("measurementsKey");
    QTest::addColumn<bool>("readsChart");
    QTest::addColumn<bool>("readsMeasurements");
    QTest::newRow("pro") << 6 << "LastProfileCreationTestChart"
                         << "LastProfileCreationMeasurements" << true << true;
    QTest::newRow("optimisation") << 7 << "LastProfileOptmizationTestChart"
                                  << "LastProfileOptimizationMeasurements" << true << true;
    QTest::newRow("obc") << 8 << "LastOBCTestChart"
                         << "LastOBCMeasurements" << true << true;
    QTest::newRow("linearisation") << 9 << "LastLinearizationTestChart"
                                   << "LastLinearizationMeasurements" << true << true;
    // Type 5 is uneven: its setters write to the creation keys, but its getters do not read them.
    // After "chart.txt" and "measured.txt" are stored, the chart still answers "Default" and the
    // measurements an empty string.
    QTest::newRow("easy writes creation keys") << 5 << "LastProfileCreationTestChart"
                                               << "LastProfileCreationMeasurements" << false << false;
}

void tst_Settings::testChartAndMeasurementsByType()
{
    QFETCH(int, type);
    QFETCH(QString, chartKey);
    QFETCH(QString, measurementsKey);
    QFETCH(bool, readsChart);
    QFETCH(bool, readsMeasurements);
    WorkflowSettings* settings = WorkflowSettings::instance();

    settings->setLastTestChart(type, "chart.txt");
    settings->setLastMeasurements(type, "measured.txt");
    // Deleting the instance ends its hold on the values, so the file is checked first and then a
    // new instance has to find them again.
    WorkflowSettings::deleteInstance();
    QSettings file(workflowFile(), QSettings::IniFormat);
    QCOMPARE(file.value(chartKey).toString(), QString("chart.txt"));
    QCOMPARE(file.value(measurementsKey).toString(), QString("measured.txt"));

    settings = WorkflowSettings::instance();
    QCOMPARE(settings->lastTestChart(type), readsChart ? QString("chart.txt") : QString("Default"));
    QCOMPARE(settings->lastMeasurements(type), readsMeasurements ? QString("measured.txt") : QString());
}

void tst_Settings::optimisationMeasurementsFallBackToChart()
{
    WorkflowSettings* settings = WorkflowSettings::instance();
    settings->setLastTestChart(7, "optimise.tif");
    // A fresh file holds "Default" under the type 7 measurements key, so "Default" counts as not
    // set here and the chart name is returned in its place. A name of its own takes over as soon
    // as it is stored.
    QCOMPARE(settings->lastMeasurements(7), QString("optimise.tif"));
    settings->setLastMeasurements(7, "own.txt");
    QCOMPARE(settings->lastMeasurements(7), QString("own.txt"));
}

void tst_Settings::nameListsDropEmptyEntriesExceptPaper()
{
    WorkflowSettings* settings = WorkflowSettings::instance();
    // Printer and substrate names shrink from four entries to two, while paper names come back
    // with all four, empty ones in their places.
    const QStringList stored = {"First", "", "Second", ""};
    settings->setPrinterNames(stored);
    settings->setPaperNames(stored);
    settings->setSubstrateNames(stored);
    QCOMPARE(settings->printerNames(), QStringList({"First", "Second"}));
    QCOMPARE(settings->substrateNames(), QStringList({"First", "Second"}));
    QCOMPARE(settings->paperNames(), stored);
}

// Only the exact text "true" counts. QVariant::toBool() would also accept "True" and "1", so
// reading these keys that way would break two rows.
void tst_Settings::textTruthValues_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("fastMode");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("capitalised") << "True" << false;
    QTest::newRow("number") << "1" << false;
    QTest::newRow("false") << "false" << false;
}

void tst_Settings::textTruthValues()
{
    QFETCH(QString, stored);
    QFETCH(bool, fastMode);
    WorkflowSettings::instance();
    WorkflowSettings::deleteInstance();
    {
        QSettings file(workflowFile(), QSettings::IniFormat);
        file.setValue("FastModeOn", stored);
        file.setValue("PerformCalibration", stored);
    }
    WorkflowSettings* settings = WorkflowSettings::instance();
    QCOMPARE(settings->fastModeOn(), fastMode);
    QCOMPARE(settings->performCalibration(), fastMode);
}

// The text has to give exactly six parts. A part that is no number still counts and reads as 0, so
// "x 0.33 ..." succeeds with 0 in front, while five numbers fail.
void tst_Settings::sixNumbers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::newRow("six") << "0.64 0.33 0.3 0.6 0.15 0.06" << true << 0.64 << 0.06;
    QTest::newRow("five") << "0.64 0.33 0.3 0.6 0.15" << false << -1.0 << -1.0;
    QTest::newRow("double space") << "0.64  0.33" << false << -1.0 << -1.0;
    QTest::newRow("not a number reads 0") << "x 0.33 0.3 0.6 0.15 0.06" << true << 0.0 << 0.06;
    QTest::newRow("absent") << "" << false << -1.0 << -1.0;
}

void tst_Settings::sixNumbers()
{
    QFETCH(QString, stored);
    QFETCH(bool, ok);
    QFETCH(double, first);
    QFETCH(double, last);
    WorkflowSettings* settings = WorkflowSettings::instance();
    // An empty text stands for a missing key: nothing is written and the fresh instance is asked
    // directly. Otherwise the instance is dropped first, the temporary QSettings writes at the end
    // of its statement, and a new instance reads the result.
    if (!stored.isEmpty()) {
        WorkflowSettings::deleteInstance();
        QSettings(workflowFile(), QSettings::IniFormat).setValue("LastRGBPrimary_uv", stored);
        settings = WorkflowSettings::instance();
    }
    // The -1 values show that a failed read leaves the outputs untouched.
    double v[6] = {-1, -1, -1, -1, -1, -1};
    QCOMPARE(settings->lastRGBPrimaryUv(v[0], v[1], v[2], v[3], v[4], v[5]), ok);
    QCOMPARE(v[0], first);
    QCOMPARE(v[5], last);
}

// While the automation folder exists, setting the flag to true stores false. The rule sits in the
// setter: at the end the folder exists, yet the getter answers the start value true of a new file.
void tst_Settings::needToClearCalibrationHonoursAutomationFolder()
{
    WorkflowSettings* settings = WorkflowSettings::instance();
    const QString automation = m_env->path() + "/automation";
    WorkflowSettings::setAutomationFolder(automation);

    settings->setNeedToClearCalibration(true);
    QVERIFY(settings->needToClearCalibration());
    QVERIFY(QDir().mkpath(automation));
    settings->setNeedToClearCalibration(true);
    QVERIFY(!settings->needToClearCalibration());
    QVERIFY(QDir(automation).removeRecursively());
    settings->setNeedToClearCalibration(false);
    QVERIFY(!settings->needToClearCalibration());

    // The start value of a new file does not go through the rule.
    QVERIFY(QDir().mkpath(automation));
    WorkflowSettings::deleteInstance();
    QFile::remove(workflowFile());
    QVERIFY(WorkflowSettings::instance()->needToClearCalibration());
    // The automation path stays set after this test, so the folder is removed to keep the rule
    // from acting in later ones.
    QDir(automation).removeRecursively();
}

// These values are not among the 15 written to a new file, so each answer comes from the getter's
// own default. Where a getter takes an argument, that argument is the default: "given" comes back
// as "given".
void tst_Settings::readDefaultsWhileAbsent()
{
    WorkflowSettings* settings = WorkflowSettings::instance();
    QCOMPARE(settings->hotFolders(), QStringList{"None"});
    QCOMPARE(settings->lastHotFolderSelected(), QString("None"));
    QCOMPARE(settings->calibrationPreset(), 1);
    QCOMPARE(settings->lastLuminanceValue(), -1);
    QVERIFY(settings->checkUpdatesAtStartup());
    QVERIFY(!settings->hasDefaultDisplayDeviceName());
    QCOMPARE(settings->defaultDisplayDeviceName("given"), QString("given"));
    QCOMPARE(settings->measurementFilesFilter(), QString("Measurement Files (*.mxf)"));
    QVERIFY(!settings->lastLoadedBAImageTypeCustom());
    QVERIFY(settings->lastLoadedBAImage().isEmpty() && settings->lastLoadedCustomBAImage().isEmpty());
}

// The expected keys are exact, double spaces included: a word left out can leave its space behind,
// as in "Display QA  node", though "Projector QA node" has a single one. The key is what finds the
// stored value, so a change in spacing would lose sight of what was saved under it.
void tst_Settings::nodeKeys_data()
{
    QTest::addColumn<int>("workflowType");
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<int>("nodeKind");
    QTest::addColumn<QString>("key");
    QTest::newRow("pro cmyk settings") << 6 << 1 << 13 << "Pro Profile Settings CMYK node";
    QTest::newRow("display workflow") << 1 << 1 << 39 << "Display Workflow  node";
    QTest::newRow("projector qa no word") << 12 << 0 << 99 << "Projector QA node";
    QTest::newRow("display qa no word") << 10 << 0 << 99 << "Display QA  node";
    // Workflow type 5 adds no word in front, so the key starts with that of the node; colour space
    // 0 gives "RGB".
    QTest::newRow("no workflow word") << 5 << 0 << 8 << "Measurements RGB node";
    QTest::newRow("uniformity adds colour space")
        << 11 << 3 << 30 << "Display Uniformity Uniformity Measurements 6COLOR node";
    QTest::newRow("linearisation has none") << 9 << 1 << 7 << "Linearization Testcharts  node";
    QTest::newRow("unknown colour space") << 6 << -1 << 4 << "Pro ICC Profile  node";
    QTest::newRow("printer links") << 20 << 2 << 57 << "DeviceLink 8ColorPrinterLink  node";
}

void tst_Settings::nodeKeys()
{
    QFETCH(int, workflowType);
    QFETCH(int, colorSpace);
    QFETCH(int, nodeKind);
    QFETCH(QString, key);
    m_workflowType = workflowType;
    m_colorSpace = colorSpace;
    QCOMPARE(PalvixSettings::workflowNodeKey(nodeKind), key);

    PalvixSettings* settings = PalvixSettings::instance();
    // The platform store is not cleared between rows, so this holds only while each row has a key
    // of its own. A second row with the same key would find the node already visible.
    QVERIFY(!settings->workflowNodeVisible(nodeKind));
    settings->setWorkflowNodeVisible(nodeKind, true);
    // Proves that the setter stores under the very key that workflowNodeKey() builds.
    QVERIFY(settings->contains(key));
    QVERIFY(settings->workflowNodeVisible(nodeKind));
}

void tst_Settings::platformStoreStartValuesAndSaveImagePath()
{
    PalvixSettings* settings = PalvixSettings::instance();
    // Makes sure that the store lies in the test environment before anything is written to it.
    QVERIFY(settings->fileName().startsWith(m_env->path() + "/config/Corvane/Tintorra"));
    QCOMPARE(settings->value("Last Device Selection Index").toInt(), 0);
    QCOMPARE(settings->value("Scanner Target Type").toInt(), -1);
    QVERIFY(!settings->contains("UpdateServer"));
    QCOMPARE(settings->selectedDensityType(), QString("Status T"));
    QVERIFY(settings->toolsMenu());

    const QString desktop = os::KnownFolders::desktopPath();
    // The default image path is worked out at each call: without a desktop folder it is the bare
    // name "Tintorra TIFFs", and once the folder exists it lies inside it. A stored path overrides
    // both.
    QDir(desktop).removeRecursively();
    QCOMPARE(settings->saveImagePath(), QString("Tintorra TIFFs"));
    QVERIFY(QDir().mkpath(desktop));
    QCOMPARE(settings->saveImagePath(), desktop + "/Tintorra TIFFs");
    settings->setSaveImagePath("/images");
    QCOMPARE(settings->saveImagePath(), QString("/images"));

    settings->setBrellow35mmTransmissiveReferenceFile("b.txt");
    // The key on disk is worded differently from the setter, so it is spelled out here.
    QCOMPARE(settings->value("Brellow VJX Transmissive 35mm Reference File").toString(), QString("b.txt"));
    QCOMPARE(settings->referix24ReferenceFile("given.txt"), QString("given.txt"));
}

// In the edition the stored name is ignored and the fallback "Tintorra" is returned. Otherwise an
// empty name gives the fallback, exactly "Oculan" becomes the joint name of two models, and other
// names pass unchanged, "Oculan Pro" among them.
void tst_Settings::displayDeviceName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("edition");
    QTest::addColumn<QString>("name");
    QTest::newRow("absent, base") << "Tintorra" << false << "Tintorra";
    QTest::newRow("oculan, base") << "Oculan" << false << "Oculan  |  Oculan 2";
    QTest::newRow("longer oculan, base") << "Oculan Pro" << false << "Oculan Pro";
    QTest::newRow("empty, base") << "" << false << "Tintorra";
    QTest::newRow("unknown, base") << "Mystery" << false << "Mystery";
    QTest::newRow("oculan, edition") << "Oculan" << true << "Tintorra";
    QTest::newRow("vistrel, edition") << "Vistrel" << true << "Tintorra";
}

void tst_Settings::displayDeviceName()
{
    QFETCH(QString, stored);
    QFETCH(bool, edition);
    QFETCH(QString, name);
    QCOMPARE(DeviceSettings::resolveDisplayDeviceName(stored, "Tintorra", edition), name);
}

// "Oculan" is looked for anywhere in the name, in that letter case, so the joint name made by
// resolveDisplayDeviceName() is also kind 0. Unknown names give -1.
void tst_Settings::displayDeviceKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("both oculans") << "Oculan  |  Oculan 2" << 0;
    QTest::newRow("contains oculan") << "My Oculan" << 0;
    QTest::newRow("oculan is case-sensitive") << "oculan" << -1;
    QTest::newRow("vistrel") << "Vistrel" << 12;
    QTest::newRow("tavik") << "ColorTavik" << 10;
    QTest::newRow("tintorra") << "Tintorra" << 11;
    QTest::newRow("unknown") << "Mystery" << -1;
}

void tst_Settings::displayDeviceKind()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(DeviceSettings::classifyDisplayDevice(name), kind);
}

void tst_Settings::editionAnswersItsOwnInstrument()
{
    // A different instrument is stored on purpose: the edition has to answer Tintorra, kind 11,
    // all the same.
    WorkflowSettings::instance()->setDefaultDisplayDeviceName("Vistrel");
    DeviceSettings* settings = DeviceSettings::instance();
    QCOMPARE(settings->defaultDisplayDeviceName(), QString("Tintorra"));
    QCOMPARE(settings->displayDeviceType(), 11);
    QCOMPARE(settings->displayDeviceSdkName(), QByteArray("Tintorra"));
    QVERIFY(settings->hasDefaultDisplayDevice());

    // The spy is attached before the devices connect. In the edition neither of them may be
    // adopted, so no signal is sent and the kind stays 11.
    QSignalSpy changed(settings, &DeviceSettings::sgDefaultDisplayDeviceChanged);
    settings->adoptConnectedDevice("ColorTavik");
    settings->adoptConnectedDevice("Oculan");
    QCOMPARE(changed.count(), 0);
    QCOMPARE(settings->displayDeviceType(), 11);
}

void tst_Settings::unsavedSettingsAreReportedOnce_data()
{
    QTest::addColumn<QString>("store");
    QTest::newRow("workspace settings") << "workflow";
    QTest::newRow("platform store") << "platform";
}

// A settings file that cannot be written (here a folder stands in its place, as a full or read-only
// disk would refuse it) is reported to the user once, however many values are written after.
void tst_Settings::unsavedSettingsAreReportedOnce()
{
    QFETCH(QString, store);
    const bool workflow = store == QLatin1String("workflow");
    const QString file = workflow ? workflowFile() : PalvixSettings::instance()->fileName();
    // The file has to go first, since mkpath() cannot make a folder where a file stands.
    QFile::remove(file);
    QVERIFY(QDir().mkpath(file));
    os::RecordingMessageBoxAnswerer boxes;
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        if (workflow)
            WorkflowSettings::instance()->setLastTestChart(6, name);
        else
            PalvixSettings::instance()->setLastDeviceSelection(name);
    }
    // QTRY_COMPARE runs the event loop while it waits, so a box that is asked for later through an
    // event is counted too.
    QTRY_COMPARE(boxes.requests().size(), 1);
    if (workflow)
        WorkflowSettings::instance()->setLastTestChart(6, QStringLiteral("d"));
    // Gives a wrongly queued second box the chance to appear before the count is taken.
    QCoreApplication::processEvents();
    // The boxes are copied and the folder is removed before the comparisons. A failing QCOMPARE
    // leaves the function at once, and init() could not clear a folder away with QFile::remove(),
    // so the tests after it would fail as well.
    const QList<os::MessageBoxRequest> shown = boxes.requests();
    QVERIFY(QDir(file).removeRecursively());
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, SettingsSaveCheck::message(file));
}

// A store whose file takes no more writes right after a good save (as a full disk refuses them) is
// reported as unsaved, though its file is new and writable; once writes are taken again the save holds.
void tst_Settings::aRefusedSaveAfterAGoodOneIsReported()
{
    QTemporaryDir folder;
    QSettings store(folder.filePath("store.lines"), linesFormat());
    store.setValue("first", 1);
    QVERIFY(SettingsSaveCheck::save(store));

    os::RecordingMessageBoxAnswerer boxes;
    s_refuseWrites = true;
    store.setValue("second", "Proof");
    const bool saved = SettingsSaveCheck::save(store);
    // The flag is shared by all stores of this format, so it is cleared before the check: a
    // failing QVERIFY returns at once and would leave writes refused.
    s_refuseWrites = false;
    QVERIFY(!saved);
    // No waiting is needed: called on the GUI thread, save() has asked its box by the time it
    // returns.
    QCOMPARE(boxes.requests().size(), 1);
    // "second" was not lost with the refused save. The store still holds it, and this save writes
    // it without a new setValue().
    QVERIFY(SettingsSaveCheck::save(store));
    QCOMPARE(boxes.requests().size(), 1);
    QSettings reread(folder.filePath("store.lines"), linesFormat());
    QCOMPARE(reread.value("second").toString(), QString("Proof"));
}

// A save that fails on a full disk right after a good one is reported, and one that holds again once
// there is room is not, although the store keeps its first error.
void tst_Settings::aSaveToAFullDiskIsReported()
{
    QTemporaryDir folder;
    // The order of declaration matters: on leaving, the store closes first, then the disk is
    // unmounted, and last the temporary folder is deleted.
    const SmallFileSystem disk(folder.path());
    if (!disk.mounted)
        QSKIP(qPrintable("A full disk is made as a small tmpfs, which needs the right to mount: " +
                         disk.error));
    QSettings store(folder.filePath("store.conf"), QSettings::IniFormat);
    store.setValue("first", 1);
    QVERIFY(SettingsSaveCheck::save(store));
    QVERIFY(disk.fill(folder.filePath("filler")));

    os::RecordingMessageBoxAnswerer boxes;
    // 8192 characters need at least two blocks of 4096 bytes, and the filler has left no room for
    // them.
    store.setValue("second", QString(8192, 'x'));
    QVERIFY(!SettingsSaveCheck::save(store));
    QCOMPARE(boxes.requests().size(), 1);
    QCOMPARE(boxes.requests().first().text, SettingsSaveCheck::message(store.fileName()));

    QVERIFY(QFile::remove(folder.filePath("filler")));
    // QSettings::status() keeps its first error, so this save can only be judged good by something
    // other than that status.
    QVERIFY(SettingsSaveCheck::save(store));
    QSettings reread(folder.filePath("store.conf"), QSettings::IniFormat);
    // The full length shows that the value was not cut short.
    QCOMPARE(reread.value("second").toString().size(), 8192);
}

// A store living in a worker's thread that cannot be saved is reported in a box on the GUI thread,
// where a box can be shown; the same file failing again later is only logged.
void tst_Settings::aFailureOffTheGuiThreadIsShownOnIt()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("worker.conf");
    QVERIFY(QDir().mkpath(file));
    ThreadNotingAnswerer boxes;
    // Capturing `file` by reference is sound because the worker is waited for before the string
    // goes out of scope.
    std::unique_ptr<QThread> worker(QThread::create([&file] {
        QSettings store(file, QSettings::IniFormat);
        store.setValue("first", 1);
        SettingsSaveCheck::save(store);
    }));
    worker->start();
    // The GUI thread is blocked here and runs no events, so save() in the worker must not wait for
    // its box to be answered; if it did, both would stand still until the 120 seconds were up. The
    // box is asked for once QTRY_COMPARE runs the event loop.
    QVERIFY(worker->wait(120000));
    QTRY_COMPARE(boxes.requests().size(), 1);
    QCOMPARE(boxes.threads().first(), QCoreApplication::instance()->thread());
    QCOMPARE(boxes.requests().first().text, SettingsSaveCheck::message(file));

    QSettings again(file, QSettings::IniFormat);
    again.setValue("second", 2);
    // The failure is still returned to the caller; only the second box for the same file is held
    // back.
    QVERIFY(!SettingsSaveCheck::save(again));
    QCoreApplication::processEvents();
    QCOMPARE(boxes.requests().size(), 1);
}

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
