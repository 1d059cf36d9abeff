// The display-technology list, the calibration-matrix selectors and the
// technology type that the engine's display list takes from them.
#include "devices/DeviceMatrixSelector.h"
#include "devices/DeviceProfileRecord.h"
#include "devices/DeviceProfileRecordManager.h"
#include "devices/MatrixXMLParser.h"
#include "devices/RGPhosphorMatrixSelector.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/Logger.h"
#include "os/DisplayList.h"
#include "os/KnownFolders.h"
#include "services/Customization.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Each entry feeds a case below: A181 sits one level deeper, B200 carries an InternalKey next to
// its Type, C300 appears twice, one entry has no Key, D400 has no Type, and EE10 and ee10 differ
// only in case. Changing an entry means changing the rows of listLookup_data and selectors_data,
// and displayListTechnologyType, which writes the same text to the workspace root.
const char* const kList = R"(<?xml version="1.0" encoding="UTF-8"?>
<DisplayList>
  <Vendor><Display Key="A181" Type="18"/></Vendor>
  <Display Key="B200" Type="3" InternalKey="Custom Panel"/>
  <Display Key="C300" Type="4"/>
  <Display Key="C300" Type="5"/>
  <Display Type="7"/>
  <Display Key="D400"/>
  <Display Key="EE10" Type="10"/>
  <Display Key="ee10" Type="11"/>
</DisplayList>
)";

// Replaces whatever the file held. True only if the file opened and the whole text was accepted;
// the file is closed on return, so a parser created next reads the full text.
bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Reads the whole log anew on each call, so lines from earlier tests are included. A log that
// can't be opened gives an empty list, and logged() is then false. Entries are split at CR LF
// only, so a bare line feed inside a message doesn't divide it.
QStringList displayLogLines()
{
    QFile file(loggerForFile(Customization::displayLogFileName())->filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// A case-sensitive substring match against every line logged so far, not just those of the running
// test; the text sought must therefore be specific to the case.
bool logged(const QString& text)
{
    return !displayLogLines().filter(text).isEmpty();
}

// An empty matrix stands for a display with nothing stored, the case in which the selector has to
// turn to the list.
DeviceProfileRecord recordWithMatrix(const QString& matrix)
{
    DeviceProfileRecord record;
    record.calibrationMatrix = matrix;
    return record;
}

// The connector name counts from one, so id 0 becomes DP-1 with crtc 1. The model is what the
// display list test uses as the display's name, both for the stored record and in the log line;
// the product code is what gets looked up, as hexadecimal text.
os::DisplayRecord simulatedDisplay(int id, const QString& model, int productCode)
{
    os::DisplayRecord display;
    display.id = id;
    display.name = QStringLiteral("DP-%1").arg(id + 1);
    display.model = model;
    display.productCode = productCode;
    display.crtc = quint64(id + 1);
    display.refreshRate = 60.0;
    return display;
}

} // namespace

// The lookups are tested from the inside out: first the parser alone, on good, missing, broken and
// shipped lists, then the selectors on top of it, and last the engine's display list, which goes
// through a selector. That last test changes process-wide state (selector maker, stored record,
// workspace list), and Qt Test runs the slots in the order declared here, so it comes after the
// others.
class TestMatrixSelector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listLookup_data();
    void listLookup();
    void missingList();
    void brokenListKeepsEarlierEntries();
    void shippedList();
    void selectors_data();
    void selectors();
    void displayListTechnologyType();

private:
    QString path(const char* name) const { return m_home.filePath(QLatin1String(name)); }

    QTemporaryDir m_home;
    // Created in initTestCase, once its file is written, and shared by listLookup and selectors,
    // which only query it.
    std::unique_ptr<MatrixXMLParser> m_list;
};

// The environment is redirected before any test asks for a log, a record or a workspace folder, so
// whatever is located through these variables lands in the temporary folder.
void TestMatrixSelector::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toLocal8Bit());
    QVERIFY(writeFile(path("list.xml"), kList));
    m_list = std::make_unique<MatrixXMLParser>(path("list.xml"));
}

void TestMatrixSelector::listLookup_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("listed at any depth") << "A181"
                                         << "Generic Type 18";
    QTest::newRow("letter case ignored") << "a181"
                                         << "Generic Type 18";
    QTest::newRow("internal key names the matrix") << "B200"
                                                   << "Custom Panel";
    // C300 is listed with Type 4 and then Type 5; with identical spelling the second replaces the
    // first.
    QTest::newRow("later entry of a key wins") << "C300"
                                               << "Generic Type 5";
    QTest::newRow("entry without type skipped") << "D400"
                                                << "Generic Type 9";
    // Ee10 matches neither spelling exactly. Here the result comes from EE10 with Type 10, not
    // from the later ee10 with Type 11.
    QTest::newRow("first of keys differing in case") << "Ee10"
                                                     << "Generic Type 10";
    QTest::newRow("unlisted") << "ZZ99"
                              << "Generic Type 9";
    // The list has an entry with Type 7 and no Key. It must not be reachable through an empty key,
    // so the default 9 is expected rather than 7.
    QTest::newRow("empty key") << ""
                               << "Generic Type 9";
}

void TestMatrixSelector::listLookup()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QCOMPARE(m_list->displayNameForKey(key), name);
}

void TestMatrixSelector::missingList()
{
    const QString missing = path("absent/displayTechTypes.xml");
    MatrixXMLParser list(missing);
    QCOMPARE(list.displayNameForKey("A181"), QStringLiteral("Generic Type 9"));
    // Exactly one line: the lookup after the failed load must not report the failure again. The
    // path occurs in no other test, so earlier log lines can't add to the count.
    QCOMPARE(displayLogLines().filter(QStringLiteral("Failed to parse xml file %1").arg(missing)).size(), 1);
}

void TestMatrixSelector::brokenListKeepsEarlierEntries()
{
    // The text breaks off inside the second entry. F100 is already complete by then and has to
    // survive the parse error.
    QVERIFY(writeFile(path("broken.xml"), R"(<DisplayList><Display Key="F100" Type="2"/><Display Key=)"));
    MatrixXMLParser list(path("broken.xml"));
    QCOMPARE(list.displayNameForKey("F100"), QStringLiteral("Generic Type 2"));
    QVERIFY(logged("Error parsing xml: "));
}

void TestMatrixSelector::shippedList()
{
    const QString shipped = QStringLiteral(TINTORRA_BIN_DIR "/displayTechTypes.xml");
    QVERIFY(QFile::exists(shipped));
    MatrixXMLParser list(shipped);
    QCOMPARE(list.displayNameForKey("a061"), QStringLiteral("Generic Type 6"));
    QCOMPARE(list.displayNameForKey("A181"), QStringLiteral("Generic Type 18"));
    QVERIFY(!logged(shipped));
}

void TestMatrixSelector::selectors_data()
{
    QTest::addColumn<bool>("rgPhosphor");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    // A181 alone would give Generic Type 18, so a result of 3 can only come from the record.
    QTest::newRow("stored matrix wins over the list") << false << "Generic Type 3"
                                                      << "A181"
                                                      << "Generic Type 3";
    QTest::newRow("listed display") << false << ""
                                    << "b200"
                                    << "Custom Panel";
    QTest::newRow("unknown display") << false << ""
                                     << "ZZ99"
                                     << "Generic Type 9";
    QTest::newRow("RG phosphor, unknown display") << true << ""
                                                  << "ZZ99"
                                                  << "Generic Type 18";
    // Both other sources are filled, Generic Type 3 in the record and Custom Panel in the list,
    // and neither may show through.
    QTest::newRow("RG phosphor, stored matrix") << true << "Generic Type 3"
                                                << "B200"
                                                << "Generic Type 18";
}

void TestMatrixSelector::selectors()
{
    QFETCH(bool, rgPhosphor);
    QFETCH(QString, stored);
    QFETCH(QString, key);
    QFETCH(QString, name);
    // Both kinds are held and called through the base class, as a caller that doesn't know the
    // kind would use them.
    std::unique_ptr<DeviceMatrixSelector> selector(rgPhosphor ? new RGPhosphorMatrixSelector(*m_list)
                                                              : new DeviceMatrixSelector(*m_list));
    QCOMPARE(selector->matrixName(recordWithMatrix(stored), key), name);
    QCOMPARE(selector->technologyType(recordWithMatrix(stored), key), name);
}

void TestMatrixSelector::displayListTechnologyType()
{
    // The list in the workspace root takes the place of the shipped one.
    QVERIFY(QDir().mkpath(os::KnownFolders::workspaceRoot()));
    QVERIFY(writeFile(os::KnownFolders::workspaceRoot() + "displayTechTypes.xml", kList));
    Customization::setDeviceMatrixSelectorMaker([] { return new DeviceMatrixSelector(); });
    // Studio has product code A181, listed as Type 18. The stored value makes its expected result
    // Generic Type 3, which shows that the record is consulted first.
    DeviceProfileRecordManager::instance()->setDisplayValue("CalibrationMatrix", "Generic Type 3", "Studio");
    os::DisplayList::setSimulatedDisplays({simulatedDisplay(0, "Studio", 0xA181),
                                           simulatedDisplay(1, "Desk", 0xB200),
                                           simulatedDisplay(2, "Spare", 0x1234)});

    const QList<DisplayInfo> displays = QuarzelSDKWrapper::instance()->getDisplayList();
    // Cleared before the checks, because a failing QCOMPARE returns at once and would leave the
    // simulated displays in place.
    os::DisplayList::clearSimulatedDisplays();

    // In display order: Studio from its stored record, Desk from the InternalKey of B200, and
    // Spare from the default, as 1234 is not listed.
    const QStringList expected = {"Generic Type 3", "Custom Panel", "Generic Type 9"};
    QCOMPARE(displays.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(displays[i].technologyType, expected[i]);
    }
    QCOMPARE(displays[1].hardwareId, QStringLiteral("B200"));
    QVERIFY(logged("Display technology type (from calibration matrix) for display name: [Desk] "
                   "Technology Type: [Custom Panel]"));
    delete QuarzelSDKWrapper::instance();
}

QTEST_MAIN(TestMatrixSelector)
#include "tst_display_matrixselector.moc"
