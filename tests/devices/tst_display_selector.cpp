// The process-wide display record: the list and the current display, and the technology type of
// each display with its device record.
#include "devices/DisplaySelector.h"
#include "support/TemporaryHome.h"

#include "devices/DeviceProfileRecord.h"
#include "devices/DeviceProfileRecordManager.h"

#include <QtTest>

namespace {

DisplayInfo display(const QString& name, int id, const QString& technology)
{
    DisplayInfo info;
    info.displayName = name;
    info.displayId = id;
    info.technologyType = technology;
    return info;
}

} // namespace

// Both tests work on the one DisplaySelector of the process, so what a test sets stays for the
// next. startsEmpty has to remain the first slot: technologyTypes leaves three displays and a
// current index of 7 behind.
class TestDisplaySelector : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void technologyTypes_data();
    void technologyTypes();

private:
    TemporaryHome m_home;
};

void TestDisplaySelector::startsEmpty()
{
    DisplaySelector* selector = DisplaySelector::getInstance();
    QCOMPARE(selector, DisplaySelector::getInstance());
    QVERIFY(selector->displays().isEmpty());
    // With no displays, -1 means that none is current, and the current matrix is then an empty
    // string rather than an error.
    QCOMPARE(selector->currentIndex(), -1);
    QCOMPARE(selector->currentCalibrationMatrix(), QString());
}

// The second column is the type expected afterwards for the display at index 1, and stored is what
// its device record should hold. A rejected call must leave both alone: the type stays Generic
// Type 9 and the record stays empty.
void TestDisplaySelector::technologyTypes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("stored");
    QTest::newRow("key for the second display") << 1 << "WLED PFS Phosphor"
                                                << "WLED PFS Phosphor"
                                                << "WLED PFS Phosphor";
    QTest::newRow("an empty key changes nothing") << 1 << ""
                                                  << "Generic Type 9"
                                                  << "";
    // Three displays are set, so the valid indexes are 0 to 2.
    QTest::newRow("an index beyond the list changes nothing") << 5 << "RGB LED"
                                                              << "Generic Type 9"
                                                              << "";
    QTest::newRow("a negative index changes nothing") << -1 << "RGB LED"
                                                      << "Generic Type 9"
                                                      << "";
}

void TestDisplaySelector::technologyTypes()
{
    QFETCH(int, index);
    QFETCH(QString, key);
    QFETCH(QString, second);
    QFETCH(QString, stored);
    DisplaySelector* selector = DisplaySelector::getInstance();
    // The row's tag makes the name unique. Records are kept by name, so with a shared name the
    // matrix stored by the first row would turn up in the later rows, which expect an empty one.
    const QString name = QStringLiteral("Panel %1").arg(QTest::currentDataTag());
    selector->setDisplays({display(QStringLiteral("Main"), 0, QStringLiteral("CCFL")),
                           display(name, 1, QStringLiteral("Generic Type 9")),
                           display(QStringLiteral("Side"), 2, QStringLiteral("CCFL"))});
    selector->setCalibrationMatrix(index, key);
    QCOMPARE(selector->calibrationMatrix(1), second);
    // The neighbour must keep its type, whichever index was given.
    QCOMPARE(selector->calibrationMatrix(0), QStringLiteral("CCFL"));
    // An accepted key goes to the device record as well as to the list in memory.
    QCOMPARE(DeviceProfileRecordManager::instance()->record(0, name).calibrationMatrix, stored);
    // The current index is stored as given, even past the list; there is then no current type.
    selector->setCurrentIndex(1);
    QCOMPARE(selector->currentCalibrationMatrix(), second);
    selector->setCurrentIndex(7);
    QCOMPARE(selector->currentIndex(), 7);
    QCOMPARE(selector->currentCalibrationMatrix(), QString());
}

QTEST_MAIN(TestDisplaySelector)
#include "tst_display_selector.moc"
