// Scenario files: a valid one sets up the world through the normal delivery path; anything invalid,
// foreign or writable by others changes nothing.
#include "CorvaneSim.h"
#include "EventRecorder.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using CorvaneSim::World;

// Writes JSON scenarios into a temporary home, loads them into the one simulated world and looks
// at what became of it. init() resets that world before each test function and data row, so a row
// sees no units left by the one before. A load is followed by settle() before the world is
// checked, since units come in through the normal delivery path.
class TestCorvaneScenario : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void validScenarioSetsUpTheWorld();
    void invalidScenariosChangeNothing_data();
    void invalidScenariosChangeNothing();

private:
    QString write(const QByteArray& json,
                  QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTemporaryDir m_home;
    // Counts the files written, so each gets its own name: scenario1.json, then scenario2.json.
    int m_files = 0;
};

void TestCorvaneScenario::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    World::instance().setTimeScale(0);
}

void TestCorvaneScenario::init()
{
    World::instance().reset(9);
}

QString TestCorvaneScenario::write(const QByteArray& json, QFileDevice::Permissions permissions)
{
    QString path = m_home.filePath(QStringLiteral("scenario%1.json").arg(++m_files));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(json);
    file.close();
    // Set after the file exists because the umask filters the mode of a newly made file; it could
    // strip the very group or world write bits that two rows depend on.
    file.setPermissions(permissions);
    return path;
}

void TestCorvaneScenario::validScenarioSetsUpTheWorld()
{
    QString path = write(R"({
        "timeScale": 0,
        "room": {"illuminance": 500, "cct": 6504},
        "displays": [{"id": 0, "white": [0.3457, 0.3585], "luminance": 120, "gamma": 2.2}],
        "units": [{"model": "ColorTavik", "serial": "777", "calibrated": true, "dial": "Ambient",
                   "faults": [{"command": "Measure", "code": 28}]}]
    })");
    QString error;
    QVERIFY2(World::instance().loadScenario(path, &error), qPrintable(error));
    World::instance().settle();
    KcDeviceRef device =
        KcDeviceCenterGetDeviceByName(KcDeviceCenterGetDistributedCenter(), kKcDeviceIdentifierColorTavik);
    QVERIFY(device);
    QCOMPARE(KcStringGetCString(KcDeviceGetSerialNumber(device)), "777");
    QCOMPARE(KcStringGetCString(KcDeviceGetMode(device)), "SingleAmbientLight");
    // A reset display has 160, as the other test checks, so 120 must come from the file.
    QCOMPARE(World::instance().display(0).whiteLuminance(), 120.0);
    QCOMPARE(World::instance().room().illuminance(), 500.0);

    EventRecorder recorder("ColorTavik");
    // Both commands are queued before settling. The fault in the file is used up by the first,
    // hence code 28 and then 0.
    KcRelease(KcDeviceSendMeasureCommand(device));
    KcRelease(KcDeviceSendMeasureCommand(device));
    World::instance().settle();
    QCOMPARE(recorder.lines, QStringList({"response Measure code 28", "response Measure code 0"}));
}

void TestCorvaneScenario::invalidScenariosChangeNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("permissions");
    // Text the error must contain. A null QString is contained in any text, so those rows ask just
    // for a non-empty error.
    QTest::addColumn<QString>("named");
    const int own = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray unit = R"({"units": [{"model": "Tintorra"}]})";
    QTest::newRow("not JSON") << QByteArray("units: Tintorra") << own << QString();
    QTest::newRow("not an object") << QByteArray("[1, 2]") << own << QString();
    QTest::newRow("unknown key") << QByteArray(R"({"units": [], "script": "rm -rf"})") << own << QString();
    QTest::newRow("unit without model") << QByteArray(R"({"units": [{"serial": "1"}]})") << own << QString();
    QTest::newRow("unknown dial position")
        << QByteArray(R"({"units": [{"model": "Tintorra", "dial": "Up"}]})") << own << QString();
    // 0.7 + 0.5 = 1.2, and x + y can't exceed 1 for a colour. The unit entry is in order, so the
    // row also shows that no part of a rejected file is applied.
    QTest::newRow("bad chromaticity")
        << QByteArray(R"({"displays": [{"id": 0, "white": [0.7, 0.5]}], "units": [{"model": "Tintorra"}]})")
        << own << QString();
    QTest::newRow("negative time scale")
        << QByteArray(R"({"timeScale": -1, "units": [{"model": "Tintorra"}]})") << own << QString();
    QTest::newRow("time scale of 3e9")
        << QByteArray(R"({"timeScale": 3e9, "units": [{"model": "Tintorra"}]})") << own
        << QStringLiteral("timeScale: a number of at most 1000");
    QTest::newRow("writable by others")
        << unit << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::WriteOther)
        << QString();
    QTest::newRow("writable by the group")
        << unit << int(QFileDevice::ReadOwner | QFileDevice::WriteGroup) << QString();
    // A parser that keeps the last of two equal keys would see an empty unit list here and find
    // nothing wrong.
    QTest::newRow("repeated key") << QByteArray(R"({"units": [{"model": "Tintorra"}], "units": []})") << own
                                  << QStringLiteral("\"units\"");
    QTest::newRow("repeated key of a unit")
        << QByteArray(R"({"units": [{"model": "Tintorra", "serial": "1", "serial": ["2"]}]})") << own
        << QStringLiteral("\"serial\"");
}

void TestCorvaneScenario::invalidScenariosChangeNothing()
{
    QFETCH(QByteArray, json);
    QFETCH(int, permissions);
    QFETCH(QString, named);
    QString path = write(json, QFileDevice::Permissions(permissions));
    QString error;
    QVERIFY(!World::instance().loadScenario(path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(named), qPrintable(error));
    // Without settling, a unit still on its way in would go unnoticed by the next check.
    World::instance().settle();
    QVERIFY(World::instance().units().empty());
    QCOMPARE(World::instance().display(0).whiteLuminance(), 160.0);
}

QTEST_MAIN(TestCorvaneScenario)
#include "tst_corvane_scenario.moc"
