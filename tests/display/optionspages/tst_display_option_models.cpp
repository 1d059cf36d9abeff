/*
 * Drives the option and settings models of the display profile pages against one shared options
 * record, then checks the record, the stored settings, the emitted signals, the files and the log.
 * Each test builds a model on the stack over m_options, changes it by text, number or file, and
 * reads the outcome back. The record, the settings store, the workflow kind and the customization
 * are shared by the whole run, so init() resets most of them before each test and data row, and a
 * test that swaps the customization puts it back itself. Tests that load a file first reset the
 * record, so that a restored value can have come from nowhere but the file.
 */
#include "display/optionspages/DisplayProfileOptionsModel.h"
#include "display/optionspages/DisplayProfileSettingsModel.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayOptionTables.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "support/GermanProgram.h"
#include "support/OutOfRoom.h"
#include "support/TemporaryHome.h"

#include "assets/ProfilesDirectory.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/ReferenceProfiles.h"
#include "colour/YxyColorValue.h"
#include "cxf/AmbientMeasurementFile.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "records/display/measurement/DisplayInfo.h"
#include "records/display/options/DisplayColorSpace.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Stands in for the program's customization while a luminance list is built. An instance lives on
// a test's stack and is installed by address, so setInstance(nullptr) has to run before the test
// can return; otherwise the global pointer would outlive the object.
class SwitchedEdition : public Customization
{
public:
    // The defaults equal the "product" row of luminanceLists_data(), so a test that sets neither
    // switch gets the list with keys 6 and 7 and without the custom entry 9.
    bool easyOnly = true;
    bool hideBright = false;
    bool isEasyModeOnly() const override { return easyOnly; }
    bool hidesBrightLuminancePresets() const override { return hideBright; }
};

// Opens the settings under the names of the current customization. QSettings objects of one
// process with the same names share their values, so a store opened here sees at once what a model
// has written through another object. It can be returned by value, though not copyable, because
// the result is built in place.
QSettings productStore()
{
    return QSettings(Customization::instance()->organizationName(),
                     Customization::instance()->applicationName());
}

// The row of a save below a plain file, beside the rows of a save short of room.
constexpr int kRefusedFolder = -1;

// Reads the whole log from the path the logger itself reports. A log that cannot be opened reads
// as empty text. Since the log grows through the run, a test that must look at its own lines takes
// the length before its step and cuts the later text there.
QString displayLogText()
{
    QFile file(loggerForFile(Customization::displayLogFileName())->filePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Keeps order and repeats, so separators, which share the key -1, stay visible in a comparison
// with an expected list.
QList<int> keys(const QList<LuminanceItem>& items)
{
    QList<int> out;
    for (const LuminanceItem& item : items) {
        out << item.key;
    }
    return out;
}

// Builds an emissive measurement with a single Yxy value, as a device would deliver it. The lux
// value stays -1 unless the caller gives one; keptMeasurements() passes 250 and finds it again as
// the record's ambient value.
KcCT::MeasuredColorValue yxyMeasurement(double Y, double x, double y, double lux = -1.0)
{
    KcCT::MeasuredColorValue measured(KcCT::kIlluminationEmissive, nullptr);
    measured.addColorValue(new KcCT::YxyColorValue(Y, x, y));
    measured.setLux(lux);
    return measured;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, calls init() before each test
// function and each data row, and pairs a test with the slot of the same name ending in _data. A
// failing QVERIFY or QCOMPARE returns from the slot at once, so anything global must be put back
// before the checks that follow it.
class TestDisplayOptionModels : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests; a failure here keeps the tests from running. The two ambient
    // folders are made up front because storedAmbientMeasurements() writes straight into them.
    // TINTORRA_BIN_DIR has to be a string literal, as it is joined with the literal next to it at
    // compile time.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QDir().mkpath(WorkspaceUtilities::ambientMeasurementsPath());
        QDir().mkpath(WorkspaceUtilities::colorimeterAmbientMeasurementsPath());
        KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    }

    // Gives every data row the same start: no remembered choices, no last luminance type, the
    // plain display workflow and a record with defaults. Without the cleared store, a test that
    // expects a key to be absent could find one left by an earlier row. Hot folders are not reset
    // here, so the test that sets them clears them itself.
    void init()
    {
        productStore().clear();
        WorkflowSettings::instance()->setLastLuminanceTypeSelected(-1);
        WorkflowModel::setWorkflowType(eWorkflowType::DisplayProfile, TestChartColorSpace(0));
        m_options.setDefaults(1);
    }

    void luminanceLists_data()
    {
        // Expected keys in list order, with -1 for a separator and 8 for the native entry. Hiding
        // the bright presets drops 6 and 7 (160 and 250 cd/m²), and leaving easy-only mode appends
        // the custom entry 9 after the last separator.
        QTest::addColumn<bool>("easyOnly");
        QTest::addColumn<bool>("hideBright");
        QTest::addColumn<QList<int>>("presets");
        QTest::newRow("product") << true << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, -1, 8, -1};
        QTest::newRow("bright hidden") << true << true << QList<int>{0, 1, 2, 3, 4, 5, -1, 8, -1};
        QTest::newRow("custom offered") << false << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, -1, 8, -1, 9};
    }

    void luminanceLists()
    {
        QFETCH(bool, easyOnly);
        QFETCH(bool, hideBright);
        QFETCH(QList<int>, presets);
        // All lists are built while the edition is installed and compared only after it is taken
        // out again. A comparison in between could fail, return, and leave the customization
        // pointing at a destroyed object.
        SwitchedEdition edition;
        edition.easyOnly = easyOnly;
        edition.hideBright = hideBright;
        Customization::setInstance(&edition);
        const QList<LuminanceItem> items = luminancePresetItems();
        LuminanceSourceTypes types;
        const QList<int> white = keys(types.whiteLuminanceItems(true, true, false));
        const QList<int> easy = keys(types.whiteLuminanceItems(true, false, true));
        Customization::setInstance(nullptr);
        QCOMPARE(keys(items), presets);
        // The two leading spaces belong to the text, so a comparison with a trimmed string would
        // fail.
        QCOMPARE(items.first().text, QStringLiteral("  60 cd/m\u00B2"));
        // Both white luminance lists start with the plain presets. The first call adds 10, 11 and
        // a closing separator, the second only 11. The parentheses keep the commas of the brace
        // list from being read as separate macro arguments.
        QCOMPARE(white, presets + (QList<int>{10, 11, -1}));
        QCOMPARE(easy, presets + QList<int>{11});
    }

    void brightPresetSaysItsCondition_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << false << QStringLiteral("160 cd/m\u00B2 (ISO 3664 condition P2)");
        QTest::newRow("German") << true << QStringLiteral("160 cd/m\u00B2 (ISO 3664, P2)");
    }

    // The list reads in the program's language to its last word.
    void brightPresetSaysItsCondition()
    {
        QFETCH(bool, german);
        QFETCH(QString, text);
        // Declared before the list is built, because the texts are made at the moment of the call.
        // Later tests match English texts, so the translation must not outlast this function.
        GermanProgram translations;
        if (german)
            QVERIFY(translations.install());
        SwitchedEdition edition;
        Customization::setInstance(&edition);
        const QList<LuminanceItem> items = luminancePresetItems();
        Customization::setInstance(nullptr);
        // Looks the preset up by its key 6, not by position, since the position depends on which
        // presets and separators the edition lists. The check for end() has to come before the
        // iterator is used.
        const auto bright =
            std::find_if(items.begin(), items.end(), [](const LuminanceItem& item) { return item.key == 6; });
        QVERIFY(bright != items.end());
        QCOMPARE(bright->text, text);
    }

    void presetLuminances_data()
    {
        // Both the native entry and the separator have no fixed luminance and give -1.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("luminance");
        QTest::newRow("60") << 0 << 60;
        QTest::newRow("120") << 4 << 120;
        QTest::newRow("250") << 7 << 250;
        QTest::newRow("native") << 8 << -1;
        QTest::newRow("separator") << -1 << -1;
    }

    // Maps key to luminance and back, for example 4 to 120 to 4. The way back is tried only for
    // positive values, because -1 belongs to more than one key. 110 lies between presets and must
    // give -1, not the nearest key.
    void presetLuminances()
    {
        QFETCH(int, key);
        QFETCH(int, luminance);
        QCOMPARE(luminanceForPresetIndex(key), luminance);
        if (luminance > 0) {
            QCOMPARE(presetIndexForLuminance(luminance), key);
        }
        QCOMPARE(presetIndexForLuminance(110), -1);
    }

    // The map lists its keys in ascending order, so the comparison also proves that there are no
    // gaps from 0 to 5. A text that is not in the map gives 0, which is itself a valid key; a
    // caller cannot tell the two apart from the result.
    void blackPointTextsMapBackByText()
    {
        const QMap<int, QString> names = blackPointNames();
        QCOMPARE(names.keys(), (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(keyOfName(names, QStringLiteral("Measured Black Point")), 5);
        QCOMPARE(keyOfName(names, QStringLiteral("No such point")), 0);
    }

    // Each choice is stored in the record and remembered under the key of the workflow kind.
    void profileSettingsRemembered_data()
    {
        QTest::addColumn<int>("workflow");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("display") << 1 << QStringLiteral("Display");
        QTest::newRow("projector") << 2 << QStringLiteral("Projector");
        // An empty prefix marks a kind whose choices go into the record but are not remembered in
        // the store.
        QTest::newRow("easy display") << 3 << QString();
    }

    void profileSettingsRemembered()
    {
        QFETCH(int, workflow);
        QFETCH(QString, prefix);
        WorkflowModel::setWorkflowType(eWorkflowType(workflow), TestChartColorSpace(0));
        // The setters take the text shown to the user and store its index: "CIECAT02" becomes 1,
        // "Version 2" becomes 0 and "Table based" becomes 0. The same numbers, not the texts, are
        // then expected in the store.
        DisplayProfileSettingsModel model(&m_options);
        model.setChromaticAdaptation(QStringLiteral("CIECAT02"));
        model.setProfileVersion(QStringLiteral("Version 2"));
        model.setProfileType(QStringLiteral("Table based"));
        model.setUseDefaults(false);
        QCOMPARE(m_options.chromaticAdaptation(), 1);
        QCOMPARE(m_options.profileVersion(), 0);
        QCOMPARE(m_options.profileType(), 0);
        QSettings store = productStore();
        // One line covers both cases. With the prefix "Display" the key must exist; with the empty
        // prefix the bare name "ChromaticAdaptation" must not.
        QCOMPARE(store.contains(prefix + QStringLiteral("ChromaticAdaptation")), !prefix.isEmpty());
        if (!prefix.isEmpty()) {
            QCOMPARE(store.value(prefix + QStringLiteral("ChromaticAdaptation")).toInt(), 1);
            QCOMPARE(store.value(prefix + QStringLiteral("ProfileVersion")).toInt(), 0);
            QCOMPARE(store.value(prefix + QStringLiteral("ProfileType")).toInt(), 0);
            QCOMPARE(store.value(prefix + QStringLiteral("UseDefaults")).toBool(), false);
        }
        // A text that names no profile type leaves the record at 0, the index it held before.
        model.setProfileType(QStringLiteral("Unknown type"));
        QCOMPARE(m_options.profileType(), 0);
    }

    // The reset is stored under the key of the display or projector kind, easy or not, so that the
    // next profile of that kind starts from the defaults.
    void profileSettingsResetWritesKindKeys_data()
    {
        // Here the easy kinds share the prefix of their full kind, unlike in
        // profileSettingsRemembered(), where the easy display kind writes nothing. The third
        // column names the prefix that must stay untouched.
        QTest::addColumn<int>("workflow");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("other");
        QTest::newRow("display") << int(eWorkflowType::DisplayProfile) << QStringLiteral("Display")
                                 << QStringLiteral("Projector");
        QTest::newRow("easy display") << int(eWorkflowType::DisplayProfileEasy) << QStringLiteral("Display")
                                      << QStringLiteral("Projector");
        QTest::newRow("projector") << int(eWorkflowType::ProjectorProfile) << QStringLiteral("Projector")
                                   << QStringLiteral("Display");
        QTest::newRow("easy projector") << int(eWorkflowType::ProjectorProfileEasy)
                                        << QStringLiteral("Projector") << QStringLiteral("Display");
    }

    void profileSettingsResetWritesKindKeys()
    {
        QFETCH(int, workflow);
        QFETCH(QString, prefix);
        QFETCH(QString, other);
        WorkflowModel::setWorkflowType(eWorkflowType(workflow), TestChartColorSpace(0));
        DisplayProfileSettingsModel model(&m_options);
        // Set on the record directly and not through the model, whose setters would write to the
        // store themselves. As init() has emptied the store, keys found later can only come from
        // resetToDefaults(). The values differ from the defaults, so a reset that did nothing
        // would show: type 0 has to become 1.
        m_options.setChromaticAdaptation(AdaptationSharp);
        m_options.setProfileVersion(0);
        m_options.setProfileType(0);
        QSignalSpy update(&model, &DisplayProfileSettingsModel::sgUpdateView);
        model.resetToDefaults();
        QCOMPARE(update.count(), 1);
        QCOMPARE(m_options.chromaticAdaptation(), int(AdaptationBradford));
        QCOMPARE(m_options.profileType(), 1);
        const QSettings store = productStore();
        QCOMPARE(store.value(prefix + QStringLiteral("ChromaticAdaptation")).toInt(),
                 int(AdaptationBradford));
        QCOMPARE(store.value(prefix + QStringLiteral("ProfileVersion")).toInt(), 1);
        QCOMPARE(store.value(prefix + QStringLiteral("ProfileType")).toInt(), 1);
        // A key of the other kind would mean that a reset for displays also changed what the next
        // projector profile starts from, or the reverse.
        QVERIFY(!store.contains(other + QStringLiteral("ProfileType")));
    }

    void profileSettingsFileRoundTrip()
    {
        // Saves three choices, wipes the store and the record, and loads them back. The check for
        // type 1 before loading proves that the wipe worked, so the later 2, 0 and 0 for "Sharp",
        // "Version 2" and "Table based" must have been read from the file.
        DisplayProfileSettingsModel model(&m_options);
        model.setChromaticAdaptation(QStringLiteral("Sharp"));
        model.setProfileVersion(QStringLiteral("Version 2"));
        model.setProfileType(QStringLiteral("Table based"));
        const QString path = QDir(m_home.path()).filePath(QStringLiteral("choice.dpsf"));
        QVERIFY(model.saveProfileSettings(path));
        productStore().clear();
        m_options.setDefaults(1);
        QCOMPARE(m_options.profileType(), 1);
        QSignalSpy animate(&model, &DisplayProfileSettingsModel::sgAnimateUpdate);
        QVERIFY(model.loadProfileSettings(path));
        QCOMPARE(animate.count(), 1);
        QCOMPARE(m_options.chromaticAdaptation(), 2);
        QCOMPARE(m_options.profileVersion(), 0);
        QCOMPARE(m_options.profileType(), 0);
        // A missing file fails before the model announces any animated update, so the signal count
        // stays at 1 from the load that succeeded.
        QVERIFY(!model.loadProfileSettings(path + QStringLiteral(".missing")));
        QCOMPARE(animate.count(), 1);
    }

    void profileSettingsSaveSaysWhy_data()
    {
        // The file is smaller than a page of a small disk, so only a limit on the file's size cuts it short.
        QTest::addColumn<int>("kind");
        QTest::newRow("file size limit") << int(support::OutOfRoom::FileSizeLimit);
        QTest::newRow("folder that cannot be made") << kRefusedFolder;
    }

    // A save that fails logs, besides the line of the step that failed, the system's reason.
    void profileSettingsSaveSaysWhy()
    {
        // Produces one failing save per row and collects three things for it: the path, the log
        // line of the failed step and the system's own reason. The checks at the end are then the
        // same for both rows.
        QFETCH(int, kind);
        DisplayProfileSettingsModel model(&m_options);
        const QDir home(m_home.path());
        QString path;
        QString reason;
        QString line;
        std::unique_ptr<support::OutOfRoom> room;
        // The marker is compared before the value is cast to OutOfRoom::Kind, so it never reaches
        // that class. A path below the plain file "refusing" cannot be created. A direct write to
        // the same path fails in the same way and supplies the expected reason, so the test does
        // not depend on the system's wording.
        if (kind == kRefusedFolder) {
            const QString blocker = home.filePath(QStringLiteral("refusing"));
            QVERIFY(os::CheckedFileWriter::writeFile(blocker, QByteArrayLiteral("x")));
            path = blocker + QStringLiteral("/settings.dpsf");
            QVERIFY(!os::CheckedFileWriter::writeFile(path, QByteArrayLiteral("x"), &reason));
            line = QStringLiteral("Could not save file, error opening file. filename: %1");
        } else {
            // A first save without any limit gives the size of a complete settings file, which the
            // limit is then built from. Skipping happens before impose(), so a system that cannot
            // set the limit is left unchanged.
            const QString whole = home.filePath(QStringLiteral("whole.dpsf"));
            QVERIFY(model.saveProfileSettings(whole));
            room = std::make_unique<support::OutOfRoom>(support::OutOfRoom::Kind(kind), 0,
                                                        QFileInfo(whole).size());
            if (!room->unavailable().isEmpty())
                QSKIP(qPrintable(room->unavailable()));
            path = room->filePath(QStringLiteral("settings.dpsf"));
            reason = room->reason();
            line = QStringLiteral("Could not save file, error writing file. filename: %1");
            room->impose();
        }
        // The log is read before and after the save, and only the text added in between counts. An
        // earlier test may already have logged the same reason.
        const QString before = displayLogText();
        const bool saved = model.saveProfileSettings(path);
        // The result is kept in a variable and the limit lifted before the first check, so that a
        // failing check does not return with the limit still in force while the log is read.
        if (room)
            room->lift();
        QVERIFY(!saved);
        const QString logged = displayLogText().mid(before.size());
        QVERIFY2(logged.contains(line.arg(path)), qPrintable(logged));
        // An empty reason is ruled out first, because every text contains the empty string and the
        // second half would then prove nothing.
        QVERIFY2(!reason.isEmpty() && logged.contains(reason), qPrintable(logged));
    }

    // A settings step that cannot be saved or read tells the display log why, and leaves the record as
    // it was.
    void profileSettingsFileFailures()
    {
        // Goes through four failures in a row with the same model and the same two spies. The
        // signal counts must still be 0 at the end of the steps they cover, so a single stray
        // signal from any earlier step is noticed as well.
        DisplayProfileSettingsModel model(&m_options);
        QSignalSpy animate(&model, &DisplayProfileSettingsModel::sgAnimateUpdate);
        QSignalSpy update(&model, &DisplayProfileSettingsModel::sgUpdateView);
        const QDir home(m_home.path());

        // A profile type the engine does not know: no parameters, nothing to write.
        m_options.setProfileType(5);
        const QString unsaved = home.filePath(QStringLiteral("unsaved.dpsf"));
        QVERIFY(!model.saveProfileSettings(unsaved));
        QVERIFY(!QFileInfo::exists(unsaved));
        QVERIFY(displayLogText().contains(
            QStringLiteral("Could not save file, work space data is empty. filename: %1").arg(unsaved)));
        // Back to a known type, so that the next save gets as far as opening its file instead of
        // stopping at the empty data again. The last check of the test expects this same 1.
        m_options.setProfileType(1);

        // A folder that cannot be made: below a plain file.
        const QString blocker = home.filePath(QStringLiteral("blocker"));
        QVERIFY(os::CheckedFileWriter::writeFile(blocker, QByteArrayLiteral("x")));
        const QString unwritable = blocker + QStringLiteral("/settings.dpsf");
        QVERIFY(!model.saveProfileSettings(unwritable));
        const QString line =
            QStringLiteral("Could not save file, error opening file. filename: %1").arg(unwritable);
        QVERIFY(displayLogText().contains(line));
        // The line about the failed open must not be followed by a line that starts with "error".
        QVERIFY2(!displayLogText().contains(line + QStringLiteral("\nerror")), qPrintable(displayLogText()));

        // A path that exists but is no readable file.
        const QString folder = home.filePath(QStringLiteral("folder.dpsf"));
        // A folder with the name of a settings file passes a test for existence but cannot be read
        // as a file. Unlike a missing file it must leave a line in the log, and like a missing
        // file it must not trigger the animated update.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!model.loadProfileSettings(folder));
        QVERIFY(displayLogText().contains(
            QStringLiteral("Failed to read profile configuration file - %1").arg(folder)));
        QCOMPARE(animate.count(), 0);

        // A profile without the program's embedded data.
        const QString profile = QStringLiteral(TINTORRA_BIN_DIR "/Profiles/XYZ-Profile.icc");
        QVERIFY(QFileInfo::exists(profile));
        // Having no embedded settings is an ordinary case for a profile, so the call returns false
        // without naming the profile in the log. Only text logged after this point is searched.
        const QString before = displayLogText();
        QVERIFY(!model.loadProfileSettingsFromIcc(profile));
        QVERIFY(!displayLogText().mid(before.size()).contains(profile));
        QCOMPARE(update.count(), 0);
        QCOMPARE(m_options.profileType(), 1);
    }

    void profileSettingsFileValues_data()
    {
        // Each row holds a whole attribute as it stands in the file, name and quoted value, so it
        // can replace the written one as it is. Qt Test stores a plain C string as a QString,
        // which matches the column type.
        QTest::addColumn<QString>("attribute");
        // The engine takes only the versions 2 and 4 and the four listed adaptation methods, so a file with
        // another value is refused whole; so is one the reader cannot read at all.
        QTest::newRow("version 3") << "ProfileVersion=\"3\"";
        QTest::newRow("unlisted adaptation") << "ChromaticAdaptation=\"1\"";
        QTest::newRow("version beyond the reader") << "ProfileVersion=\"9\"";
    }

    void profileSettingsFileValues()
    {
        QFETCH(QString, attribute);
        // Saves a valid file, changes one attribute in its text, gives the record other values and
        // then loads the edited file.
        DisplayProfileSettingsModel model(&m_options);
        model.setChromaticAdaptation(QStringLiteral("Sharp"));
        model.setProfileType(QStringLiteral("Table based"));
        const QString path = QDir(m_home.path()).filePath(QStringLiteral("edited.dpsf"));
        QVERIFY(model.saveProfileSettings(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        // Takes the part before the equals sign, for instance "ProfileVersion" from
        // ProfileVersion="3". The pattern then matches that name with any quoted value. The check
        // that it occurs matters: without a match the file would stay valid, and the load would
        // succeed for that reason.
        const QString name = attribute.section('=', 0, 0);
        const QRegularExpression written(name + QStringLiteral("=\"[^\"]*\""));
        QVERIFY(text.contains(written));
        text.replace(written, attribute);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();

        // These values differ from those in the file: Bradford against "Sharp", matrix based
        // against table based. If the load applied the good attributes before it met the bad one,
        // the checks below would see a mixed record.
        model.setChromaticAdaptation(QStringLiteral("Bradford (default)"));
        model.setProfileVersion(QStringLiteral("Version 2"));
        model.setProfileType(QStringLiteral("Matrix based (default)"));
        QSignalSpy animate(&model, &DisplayProfileSettingsModel::sgAnimateUpdate);
        QSignalSpy update(&model, &DisplayProfileSettingsModel::sgUpdateView);
        // Refused after the file was read: the step has animated, and all three settings stay.
        QVERIFY(!model.loadProfileSettings(path));
        QCOMPARE(animate.count(), 1);
        QCOMPARE(update.count(), 0);
        QCOMPARE(m_options.profileVersion(), 0);
        QCOMPARE(m_options.chromaticAdaptation(), 0);
        QCOMPARE(m_options.profileType(), 1);
    }

    void blackLuminance_data()
    {
        // The ratio is the luminance divided by the black level, cut to a whole number: 120 / 0.5
        // = 240 and 100 / 0.3 = 333.3, stored as 333. A black level of 0 has no ratio and gives
        // -1.
        QTest::addColumn<double>("luminance");
        QTest::addColumn<double>("black");
        QTest::addColumn<int>("ratio");
        QTest::newRow("0.5 of 120") << 120.0 << 0.5 << 240;
        QTest::newRow("0.3 of 100") << 100.0 << 0.3 << 333;
        QTest::newRow("zero refused") << 100.0 << 0.0 << -1;
    }

    void blackLuminance()
    {
        QFETCH(double, luminance);
        QFETCH(double, black);
        QFETCH(int, ratio);
        // The ratio is worked out from the luminance the record holds at the time of the call, so
        // the luminance is set first. A refused black level leaves the ratio type at native as
        // well, which keeps type and value in agreement.
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        m_options.setLuminance(luminance);
        model.setCustomBlackLuminance(black);
        QCOMPARE(m_options.contrastRatio(), ratio);
        QCOMPARE(m_options.contrastRatioType(),
                 ratio > 0 ? int(ContrastCustomBlackPoint) : int(ContrastNative));
    }

    void keptMeasurements()
    {
        // Has to exist before the model raises a message box, as it collects the requests that are
        // counted below.
        os::RecordingMessageBoxAnswerer boxes;
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        QSignalSpy combo(&model, &DisplayProfileOptionsModel::sgUpdateLuminanceComboBox);
        // A reading of 0.7 is turned down with a message and the record keeps its 120, yet the
        // call returns true and the combo box is told to update once. The return value therefore
        // does not say that the luminance was taken over.
        QVERIFY(model.keepLuminanceMeasurement(yxyMeasurement(0.7, 0.31, 0.33)));
        QCOMPARE(combo.count(), 1);
        QCOMPARE(boxes.requests().size(), 1);
        QCOMPARE(boxes.requests().first().text, QStringLiteral("Invalid luminance measurement."));
        QCOMPARE(m_options.luminance(), 120.0);

        // The fraction is dropped, not rounded: 97.6 is stored as 97. The lux value given with the
        // measurement goes into the record's ambient value.
        QVERIFY(model.keepLuminanceMeasurement(yxyMeasurement(97.6, 0.31, 0.33, 250.0)));
        QCOMPARE(m_options.luminanceSourceType(), int(LuminanceMeasuredSource));
        QCOMPARE(m_options.luminance(), 97.0);
        QCOMPARE(m_options.ambient(), 250.0);

        // A white point with x = 0 is refused outright, in contrast to the low luminance above,
        // which still returned true.
        QVERIFY(!model.keepWhitePointMeasurement(yxyMeasurement(100, 0.0, 0.33)));
        QVERIFY(model.keepWhitePointMeasurement(yxyMeasurement(101.5, 0.3457, 0.3585)));
        QCOMPARE(m_options.whitePointType(), int(WhitePointMeasuredSource));
        QCOMPARE(m_options.whitePointValues(), (QList<double>{101.5, 0.3457, 0.3585}));
        // Uses the white point measured just before, so the order of these steps matters. Its Y
        // value 101.5 is taken over with its fraction, unlike a luminance measurement, which is
        // cut to a whole number.
        model.applySameAsWhiteLuminance();
        QCOMPARE(m_options.luminanceSourceType(), int(LuminanceWithAmbient));
        QCOMPARE(m_options.luminance(), 101.5);
    }

    void colourSpaceDefaults_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("whiteType");
        QTest::addColumn<int>("gammaType");
        QTest::newRow("sRGB") << 1 << int(WhitePointCieIlluminant) << int(GammaSrgb);
        QTest::newRow("PAL/SECAM") << 10 << int(WhitePointCieIlluminant) << int(GammaStandard);
        // Space 6 is the one row that leaves the white point as the user chose it; the other two
        // replace it with an illuminant.
        QTest::newRow("native keeps white") << 6 << int(WhitePointDaylightTemperature) << int(GammaStandard);
    }

    void colourSpaceDefaults()
    {
        QFETCH(int, space);
        QFETCH(int, whiteType);
        QFETCH(int, gammaType);
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        // Chosen before the colour space, so the record starts with a daylight temperature. Only
        // then does the white type tell whether the colour space replaced the white point or kept
        // it.
        model.setWhitePointTemperature(5500);
        model.setColorSpace(space);
        QCOMPARE(m_options.whitePointType(), whiteType);
        QCOMPARE(m_options.gammaType(), gammaType);
        if (space == 1) {
            // The default gamma is a float widened to double, about 2.20000005. That is too far
            // from the double 2.2 for QCOMPARE, so the expected value is widened in the same way.
            QCOMPARE(m_options.gamma(), double(2.2f));
        }
        if (space == 10) {
            QCOMPARE(m_options.illuminantIndex(), 2);
            QCOMPARE(m_options.greenPrimary(), qMakePair(0.29, 0.60));
        }
    }

    void gammaRememberedPerKind_data()
    {
        // The easy display kind remembers its gamma value under the key of the display kind but
        // not the gamma type; the empty type key stands for that.
        QTest::addColumn<int>("workflow");
        QTest::addColumn<QString>("valueKey");
        QTest::addColumn<QString>("typeKey");
        QTest::newRow("display") << 1 << QStringLiteral("DisplayGammaValue")
                                 << QStringLiteral("DisplayGammaType");
        QTest::newRow("easy display") << 3 << QStringLiteral("DisplayGammaValue") << QString();
        QTest::newRow("projector") << 2 << QStringLiteral("ProjectorGammaValue")
                                   << QStringLiteral("ProjectorGammaType");
    }

    void gammaRememberedPerKind()
    {
        QFETCH(int, workflow);
        QFETCH(QString, valueKey);
        QFETCH(QString, typeKey);
        WorkflowModel::setWorkflowType(eWorkflowType(workflow), TestChartColorSpace(0));
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        model.setGamma(2.4);
        model.setGammaType(QStringLiteral("Custom"));
        QSettings store = productStore();
        QCOMPARE(store.value(valueKey).toDouble(), 2.4);
        QCOMPARE(m_options.gammaType(), int(GammaCustomCurve));
        // Counts every stored key that contains "GammaType", whatever its prefix. One key is
        // allowed for the full kinds and none for the easy one, so a type stored under the wrong
        // kind beside the right one is caught too.
        QCOMPARE(store.allKeys().filter(QStringLiteral("GammaType")).size(), typeKey.isEmpty() ? 0 : 1);
    }

    // Targets other than the defaults survive a settings file and reach the engine's parameters.
    void optionFileRoundTrip()
    {
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        model.setWhitePointIlluminant(0);
        model.setCustomLuminance(100);
        model.setGammaType(QStringLiteral("sRGB"));
        model.setIccPcsBlackPoint();
        const QString path = QDir(m_home.path()).filePath(QStringLiteral("targets.dpxf"));
        QVERIFY(model.save(path));
        // Puts the defaults back before loading, so the illuminant, the luminance of 100, the sRGB
        // curve and the ratio of 287 can only return from the file.
        m_options.setDefaults(1);
        QSignalSpy view(&model, &DisplayProfileOptionsModel::sgUpdateView);
        QVERIFY(model.load(path));
        QCOMPARE(view.count(), 1);
        QCOMPARE(m_options.whitePointType(), int(WhitePointCieIlluminant));
        QCOMPARE(m_options.illuminantIndex(), 0);
        QCOMPARE(m_options.luminance(), 100.0);
        QCOMPARE(m_options.gammaType(), int(GammaSrgb));
        QCOMPARE(m_options.contrastRatio(), 287);
        // The pointer is tested before use. The loaded gamma type must also have reached the
        // colour space object, not just the number in the record.
        QVERIFY(m_options.displayColorSpace() && m_options.displayColorSpace()->isSrgbGamma());
        // Created after the successful load, so it counts signals of the failing load alone and 0
        // is the right number.
        QSignalSpy animate(&model, &DisplayProfileOptionsModel::sgAnimateUpdate);
        QVERIFY(!model.load(path + QStringLiteral(".missing")));
        QCOMPARE(animate.count(), 0);
    }

    void storedAmbientMeasurements()
    {
        // Stores two measurements with the same file name, one per folder, with different x
        // values: 0.3457 and 0.3127. This shows which folder wins when a name exists in both.
        const QString spectro = WorkspaceUtilities::ambientMeasurementsPath();
        const QString colorimeter = WorkspaceUtilities::colorimeterAmbientMeasurementsPath();
        QVERIFY(saveAmbientMeasurementToCxfFile(yxyMeasurement(80, 0.3457, 0.3585),
                                                QDir(spectro).filePath("Booth.cxf")));
        QVERIFY(saveAmbientMeasurementToCxfFile(yxyMeasurement(60, 0.3127, 0.3290),
                                                QDir(colorimeter).filePath("Booth.cxf")));
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        QVERIFY(model.ambientMeasurementNames().contains(QStringLiteral("Booth")));
        QSignalSpy white(&model, &DisplayProfileOptionsModel::sgWhitePointMeasured);
        // The folder in this path does not exist here and the ending is in capitals. The model
        // finds the measurement by its base name and takes the one in the first folder, whose full
        // path it then stores in the record.
        model.setWhitePointFromFile(QStringLiteral("/elsewhere/Booth.CXF"));
        QCOMPARE(white.count(), 1);
        QCOMPARE(m_options.whitePointType(), int(WhitePointStoredMeasurement));
        QCOMPARE(m_options.measuredWhiteName(), QDir(spectro).filePath("Booth.cxf"));
        // A small tolerance is allowed because the value has been through a file.
        QVERIFY(qAbs(m_options.whitePointValues().at(1) - 0.3457) < 1e-4);
        // Removed because the ambient folders serve the whole run and init() does not empty them.
        QFile::remove(QDir(spectro).filePath("Booth.cxf"));
        QFile::remove(QDir(colorimeter).filePath("Booth.cxf"));
    }

    // A loaded option file names its white measurement by a path of another computer: it is put back
    // into this computer's ambient folder under its cleaned name, and never over a file there.
    void loadedAmbientFileRestoredSafely()
    {
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        m_options.setWhitePointType(WhitePointStoredMeasurement);
        m_options.setWhiteYxy({90, 0.3457, 0.3585});
        // The folder part and the asterisk must both disappear from this name, which leaves
        // "Lamp.cxf" in the ambient folder. The record is set directly, so the name is written to
        // the option file exactly as given.
        m_options.setMeasuredWhiteName(QStringLiteral("../../outside/Lamp*.cxf"));
        const QString path = QDir(m_home.path()).filePath(QStringLiteral("ambient.dpxf"));
        QVERIFY(model.save(path));
        const QString restored = QDir(WorkspaceUtilities::ambientMeasurementsPath()).filePath("Lamp.cxf");
        QVERIFY(model.load(path));
        QCOMPARE(m_options.measuredWhiteName(), restored);
        QVERIFY(QFileInfo::exists(restored));
        // No folder may appear beside the home folder, where a name used with its leading dots
        // could have led.
        QVERIFY(!QFileInfo::exists(QDir(m_home.path()).filePath("../outside")));

        // The restored file is overwritten with other content and the option file loaded a second
        // time. If loading wrote over an existing file, "kept" would be gone.
        QFile file(restored);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
        file.close();
        QVERIFY(model.load(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
        file.close();
        QFile::remove(restored);
    }

    void selectingADisplay()
    {
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        QSignalSpy named(&model, &DisplayProfileOptionsModel::sgDisplayNameChanged);
        DisplayInfo studio;
        studio.displayName = QStringLiteral("Studio");
        // One more than the index in the record, so the display is sure to count as a different
        // one whatever index the record holds at the start.
        studio.displayId = m_options.displayIndex() + 1;
        studio.serialNumber = QStringLiteral("S-42");
        studio.manufacturerId = QStringLiteral("MAN");
        studio.appleDisplay = true;
        studio.technologyType = QStringLiteral("Wide Gamut LED");
        QVERIFY(model.selectDisplay(studio));
        QCOMPARE(named.count(), 1);
        QCOMPARE(named.first().first().toString(), QStringLiteral("Studio"));
        QCOMPARE(m_options.displayName(), QStringLiteral("Studio"));
        QCOMPARE(m_options.displayIndex(), studio.displayId);
        QCOMPARE(m_options.serialNumber(), QStringLiteral("S-42"));
        QCOMPARE(m_options.manufacturerId(), QStringLiteral("MAN"));
        QVERIFY(m_options.isAppleDisplay());
        // The same display again, reported without its technology: not a change, and the known
        // technology stays.
        studio.technologyType.clear();
        // The return value tells whether the display changed, not whether a signal was sent: the
        // name signal goes out again, which makes two. The empty technology text does not clear
        // the calibration matrix set by the first call.
        QVERIFY(!model.selectDisplay(studio));
        QCOMPARE(named.count(), 2);
        QCOMPARE(m_options.calibrationMatrix(), QStringLiteral("Wide Gamut LED"));
    }

    // Printer profiles of a hot folder are offered as contrast references, display profiles are not;
    // the list is scanned once per workflow start.
    void contrastProfilesScannedOncePerStart()
    {
        QTemporaryDir hot;
        QVERIFY(hot.isValid());
        ProfilesDirectory* profiles = ProfilesDirectory::getInstance();
        QVERIFY(QFile::copy(profiles->cmykProfilePath(), hot.filePath(QStringLiteral("Press.icc"))));
        QVERIFY(QFile::copy(profiles->srgbProfilePath(), hot.filePath(QStringLiteral("Screen.icc"))));
        // The list starts with the translated "None" entry, which stands beside the real folder
        // and names no folder to scan.
        WorkflowSettings::instance()->setHotFolders({tr("None"), hot.path()});
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        // The map is keyed by the base name in lower case, "press" for "Press.icc". "Screen.icc"
        // holds the sRGB profile and is missing as intended.
        QCOMPARE(model.contrastProfiles().keys(), QStringList{QStringLiteral("press")});
        // The new file is in the folder but not in the list, since the first call has already
        // scanned. Starting the workflow again makes the next call scan afresh, and then both
        // names appear, in the sorted order of the map.
        QVERIFY(QFile::copy(profiles->cmykProfilePath(), hot.filePath(QStringLiteral("Later.icc"))));
        QCOMPARE(model.contrastProfiles().size(), 1);
        model.initiateWorkflow(true);
        QCOMPARE(model.contrastProfiles().keys(),
                 (QStringList{QStringLiteral("later"), QStringLiteral("press")}));
        // The value keeps the file's real spelling, which the lower-case key has lost and which is
        // needed to open the file where names are case-sensitive.
        QCOMPARE(model.contrastProfiles().value(QStringLiteral("press")).fileName(),
                 QStringLiteral("Press.icc"));
        // The settings object outlives this test while the temporary folder does not, so the list
        // must not go on naming it.
        WorkflowSettings::instance()->setHotFolders({});
    }

    void customPrimariesCarryTheRecordsPoints_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<bool>("custom");
        QTest::newRow("custom xy") << 7 << true;
        QTest::newRow("custom u'v'") << 8 << true;
        QTest::newRow("Rec. 709") << 3 << false;
    }

    void customPrimariesCarryTheRecordsPoints()
    {
        QFETCH(int, space);
        QFETCH(bool, custom);
        DisplayProfileOptionsModel model(&m_options, &m_measurements);
        // The space is chosen before the primaries are set, because choosing one can write
        // primaries of its own, as PAL/SECAM does in colourSpaceDefaults().
        model.setColorSpace(space);
        m_options.setRedPrimary(0.66, 0.32);
        m_options.setGreenPrimary(0.2, 0.7);
        m_options.setBluePrimary(0.14, 0.05);
        const RGBPrimaries primaries = model.customPrimaries();
        QCOMPARE(primaries.type(), space);
        // The points start at -1, a value none of the primaries has. For a fixed space such as
        // Rec. 709 the call returns false and must leave them so; for the custom spaces it fills
        // them with the record's points, with the same numbers for xy and u'v'.
        QPointF red(-1, -1), green(-1, -1), blue(-1, -1);
        QCOMPARE(primaries.primaries(red, green, blue), custom);
        QCOMPARE(red, custom ? QPointF(0.66, 0.32) : QPointF(-1, -1));
        QCOMPARE(blue, custom ? QPointF(0.14, 0.05) : QPointF(-1, -1));
    }

private:
    // Declared first, so it is built before the record and the measurements and destroyed after
    // them.
    TemporaryHome m_home;
    // Shared by all tests and handed to the models by address. The models are local to a test, so
    // none of them outlives the record.
    DisplayProfileOptionsInfo m_options;
    DisplayMeasurementInfo m_measurements;
};

// Supplies main() with an application object and runs the class above. The class is defined in a
// source file and not in a header, so the generated moc code has to be included below it.
QTEST_MAIN(TestDisplayOptionModels)
#include "tst_display_option_models.moc"
