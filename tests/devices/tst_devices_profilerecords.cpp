// The device profile records: the groups and value types the tray program
// shares, defaults for devices without a group, and the reminder switch.
#include "devices/DeviceProfileRecordManager.h"
#include "devices/DeviceProfileRecordWriter.h"
#include "logging/Logger.h"
#include "records/display/measurement/DisplayInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "services/TintorraCustomization.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The product as one that offers no re-profiling reminder, over the same store.
class NoReminderCustomization : public TintorraCustomization
{
public:
    // Only this answer differs from TintorraCustomization. The organization and application names
    // are inherited, so a manager built on this product reads the same settings that openStore()
    // writes.
    bool offersReminderSettings() const override { return false; }
};

// Each call makes a separate QSettings, owned by the caller, on the file named by the current
// Customization instance.
std::unique_ptr<QSettings> openStore()
{
    const Customization* c = Customization::instance();
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, c->organizationName(),
                                       c->applicationName());
}

// The trailing slash lets a display name, and then a key, be appended directly:
// "Devices/Displays/" + "Studio" gives the group of that display.
const QString kDisplays = QStringLiteral("Devices/Displays/");

// A display group as the display pages and the tray leave it.
void storeStudioDisplay()
{
    auto store = openStore();
    // The seven values below are all that the store holds after this helper, and defaultRecord()
    // counts them, so a key added here changes that count too. Brightness, contrast and gains are
    // the opposite of the record's defaults, so a default record cannot pass for one that was
    // read.
    store->beginGroup(kDisplays + "Studio");
    store->setValue("CalibrationMatrix", "Generic Type 6");
    store->setValue("Brightness", false);
    store->setValue("Contrast", false);
    store->setValue("RGBGains", true);
    store->setValue("Reminder", 14);
    store->setValue("AmbientMonitoringMode", 2);
    store->setValue("PerformAmbientLightPeriod", 3);
    store->endGroup();
    store->sync();
}

// Returns no lines when the log cannot be opened, so a check that looks for a message then fails
// instead of passing.
QStringList displayLogLines()
{
    QFile file(loggerForFile(Customization::displayLogFileName())->filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Sets the name alone; the other fields keep what DisplayInfo gives them by default.
DisplayInfo connectedDisplay(const QString& name)
{
    DisplayInfo display;
    display.displayName = name;
    return display;
}

} // namespace

class TestDeviceProfileRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void storedRecord_data();
    void storedRecord();
    void defaultRecord_data();
    void defaultRecord();
    void reminderValuesNeedTheSwitch();
    void writtenValuesKeepTheirTypes();
    void connectedDisplays();
    void profileFileNames();
    void writerDateTimes();

private:
    // The directory is deleted with the test object, and the files written under it go too.
    QTemporaryDir m_home;
};

void TestDeviceProfileRecords::initTestCase()
{
    QVERIFY(m_home.isValid());
    // These must be set before the first openStore(). On Unix, QSettings takes its user directory
    // from XDG_CONFIG_HOME, and init() clears the store it opens, which would otherwise be the
    // settings of whoever runs the test.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toLocal8Bit());
}

void TestDeviceProfileRecords::init()
{
    auto store = openStore();
    // Qt Test calls init() before each data row as well as before each plain test, so no row sees
    // groups left by the one before it.
    store->clear();
    store->sync();
}

void TestDeviceProfileRecords::storedRecord_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::newRow("display") << 0;
    // Type 2 is expected to find the group stored under Displays, yet the record must carry the
    // type that was asked for, not 0.
    QTest::newRow("projector shares the display groups") << 2;
}

void TestDeviceProfileRecords::storedRecord()
{
    QFETCH(int, deviceType);
    storeStudioDisplay();
    DeviceProfileRecordManager manager(*Customization::instance());

    const DeviceProfileRecord record = manager.record(deviceType, "Studio");

    QCOMPARE(record.deviceType, deviceType);
    QCOMPARE(record.name, QStringLiteral("Studio"));
    QCOMPARE(record.calibrationMatrix, QStringLiteral("Generic Type 6"));
    QVERIFY(!record.brightness);
    QVERIFY(!record.contrast);
    QVERIFY(record.rgbGains);
    QCOMPARE(record.reminder, 14);
    QCOMPARE(record.ambientMonitoringMode, 2);
    QCOMPARE(record.ambientLightPeriod, 3);
    // Both lookups must agree on the whole record, not just on the fields compared above.
    QCOMPARE(manager.profileRecord(deviceType, "Studio"), record);
}

void TestDeviceProfileRecords::defaultRecord_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("logged");
    QTest::newRow("unknown display") << 0 << "Nobody" << QString();
    QTest::newRow("names match with their case") << 0 << "studio" << QString();
    // "Studio" exists under Displays alone, so type 1 with the same name must not fall back to it.
    QTest::newRow("printers have their own groups") << 1 << "Studio" << QString();
    QTest::newRow("unsupported device type") << 5 << "Studio"
                                             << "Unsupported device type: 5";
}

void TestDeviceProfileRecords::defaultRecord()
{
    QFETCH(int, deviceType);
    QFETCH(QString, name);
    QFETCH(QString, logged);
    storeStudioDisplay();
    DeviceProfileRecordManager manager(*Customization::instance());

    const DeviceProfileRecord record = manager.record(deviceType, name);

    // A failed lookup gives back neither the type nor the name it was asked for: -1 and an empty
    // name mark the record as not found.
    QCOMPARE(record, DeviceProfileRecord());
    QCOMPARE(record.deviceType, -1);
    QVERIFY(record.name.isEmpty());
    QVERIFY(record.brightness);
    QVERIFY(record.contrast);
    QVERIFY(!record.rgbGains);
    // Looking up a missing group must not create it. Anything the manager still held is written
    // out first, then the store must have just the seven keys of storeStudioDisplay().
    manager.sync();
    auto store = openStore();
    QCOMPARE(store->allKeys().size(), 7);
    // Only the row with type 5 expects a message; for the others nothing is checked in the log.
    if (!logged.isEmpty()) {
        QVERIFY(!displayLogLines().filter(logged).isEmpty());
    }
    // The groups were all closed again: a later lookup still finds the display.
    QCOMPARE(manager.record(0, "Studio").calibrationMatrix, QStringLiteral("Generic Type 6"));
}

void TestDeviceProfileRecords::reminderValuesNeedTheSwitch()
{
    storeStudioDisplay();
    NoReminderCustomization product;
    DeviceProfileRecordManager manager(product);

    const DeviceProfileRecord record = manager.record(0, "Studio");

    QCOMPARE(record.name, QStringLiteral("Studio"));
    QCOMPARE(record.calibrationMatrix, QStringLiteral("Generic Type 6"));
    // The store holds 14, 2 and 3 for these. They read as 0 because the product offers no
    // reminder, while the matrix above still comes through.
    QCOMPARE(record.reminder, 0);
    QCOMPARE(record.ambientMonitoringMode, 0);
    QCOMPARE(record.ambientLightPeriod, 0);
}

void TestDeviceProfileRecords::writtenValuesKeepTheirTypes()
{
    DeviceProfileRecordManager manager(*Customization::instance());
    DisplayProfileOptionsInfo options;
    options.setDisplayName("Studio");
    options.setCalibrationMatrix("Generic Type 15");
    options.setBrightnessControl(false);
    options.setContrastControl(true);
    options.setRgbGainControl(true);
    // The display name inside the options picks the group, the same one that the two calls below
    // name in their last argument.
    manager.writeDisplaySettings(options);
    manager.setDisplayValue("Reminder", 21, "Studio");
    manager.setDisplayValue("ProfileFilename", "Studio.icc", "Studio");
    // The file is read as plain text further down, so pending values have to be on disk by then.
    manager.sync();

    const DeviceProfileRecord record = manager.record(0, "Studio");
    QCOMPARE(record.calibrationMatrix, QStringLiteral("Generic Type 15"));
    QVERIFY(!record.brightness);
    QVERIFY(record.contrast);
    QVERIFY(record.rgbGains);
    QCOMPARE(record.reminder, 21);

    // The tray program reads the file, so the stored spelling matters.
    QFile file(openStore()->fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains("[Devices]"));
    // In the INI format the first part of a key becomes the section and the rest is joined with
    // backslashes: Devices/Displays/Studio/Brightness turns into Displays\Studio\Brightness under
    // [Devices]. A bool or an int is spelled plainly, as false or 21.
    QVERIFY(text.contains("Displays\\Studio\\Brightness=false"));
    QVERIFY(text.contains("Displays\\Studio\\RGBGains=true"));
    QVERIFY(text.contains("Displays\\Studio\\Reminder=21"));
    QVERIFY(text.contains("Displays\\Studio\\ProfileFilename=Studio.icc"));
}

void TestDeviceProfileRecords::connectedDisplays()
{
    storeStudioDisplay();
    DeviceProfileRecordManager manager(*Customization::instance());
    // Gives "A" a group of its own, so that connecting "a" below shows whether names are told
    // apart by case.
    manager.setDisplayValue("Reminder", 7, "A");

    manager.updateConnectedDisplays({connectedDisplay("a"), connectedDisplay("Desk")});
    manager.sync();

    auto store = openStore();
    const QVariant desk = store->value(kDisplays + "Desk/DisplayConnected");
    // The type is checked besides the text, since a number 1 would also give "1" through
    // toString().
    QCOMPARE(desk.userType(), int(QMetaType::QString));
    QCOMPARE(desk.toString(), QStringLiteral("1"));
    QCOMPARE(store->value(kDisplays + "a/DisplayConnected").toString(), QStringLiteral("1"));
    // Groups whose display is not in the list are marked "0" and keep their other values, as the
    // Studio matrix below shows. "Desk" had no group and gets one.
    QCOMPARE(store->value(kDisplays + "A/DisplayConnected").toString(), QStringLiteral("0"));
    QCOMPARE(store->value(kDisplays + "Studio/DisplayConnected").toString(), QStringLiteral("0"));
    QCOMPARE(store->value(kDisplays + "Studio/CalibrationMatrix").toString(),
             QStringLiteral("Generic Type 6"));
}

void TestDeviceProfileRecords::profileFileNames()
{
    DeviceProfileRecordManager manager(*Customization::instance());
    manager.setDisplayValue("ProfileFilename", "first.icc", "Alpha");
    manager.setDisplayValue("Reminder", 7, "Beta");
    manager.setDisplayValue("ProfileFilename", "third.icc", "Gamma");

    QCOMPARE(manager.displayNames(), QStringList({"Alpha", "Beta", "Gamma"}));
    // The two lists run in parallel. Beta has no profile, so it holds its place with an empty
    // string and "third.icc" stays at the index of Gamma.
    QCOMPARE(manager.displayProfileFileNames(), QStringList({"first.icc", "", "third.icc"}));
}

void TestDeviceProfileRecords::writerDateTimes()
{
    // release() ends the unique_ptr's ownership, so the settings object is not deleted at the end
    // of this statement while the writer still needs it.
    DeviceProfileRecordWriter writer(openStore().release());
    const QDateTime installed(QDate(2026, 3, 14), QTime(9, 26, 53));
    writer.setDateTime("ProfileCreatedDate", installed);
    writer.setString("Broken", "last Tuesday");

    // The stored text has whole seconds and no zone suffix, so the value chosen above, a local
    // time without milliseconds, comes back equal.
    QCOMPARE(writer.stringValue("ProfileCreatedDate"), QStringLiteral("2026-03-14T09:26:53"));
    QCOMPARE(writer.dateTimeValue("ProfileCreatedDate"), installed);
    // Text that is no date and a key that does not exist give the same null result.
    QVERIFY(writer.dateTimeValue("Broken").isNull());
    QVERIFY(writer.dateTimeValue("Missing").isNull());
}

QTEST_GUILESS_MAIN(TestDeviceProfileRecords)
#include "tst_devices_profilerecords.moc"
