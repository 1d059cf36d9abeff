// The advanced calibration editor's workflow with a display controller that records the monitor
// commands: the firmware check, a preset's values read back, and a full write of hue and saturation
// per axis with its pauses on a clock of the test's own; the display chosen and a stored calibration
// file read in; the editor's page connecting to the monitor, loading a preset and sending each slider
// step.
#include "clientprinter/ScreenshotSupport.h"
#include "display/controller/BaseDisplayController.h"
#include "display/editor/AdvancedEditorView.h"
#include "display/editor/AdvancedEditorWorkflow.h"
#include "display/measurement/MultipleDisplaySelectorWidget.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/WorkflowFactory.h"
#include "support/OneDisplayProvider.h"
#include "widgets/GlintStyleSliderWidget.h"
#include "workflow/WorkflowEnvironment.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

namespace {

// Plays the monitor: a call that goes through note() adds one line of text to commands, in call
// order, so a test can compare the whole exchange as a list of strings. The answers come from the
// public fields, which a test sets beforehand. init() of the test class resets commands, answers
// and failAt, but not version, stored, profile or connects, so a value put in one of these four is
// still there in the next test.
class RecordingController : public BaseDisplayController
{
public:
    explicit RecordingController(DisplayProfileOptionsInfo* options)
        : BaseDisplayController(options, "Tintorra")
    {
    }

    bool initialize() override { return true; }
    void startCalibration() override {}
    // Fills both numbers even when it returns false, so the caller has to check the result before
    // using them. Nothing is recorded, which keeps the version check out of the command lists the
    // tests compare.
    bool firmwareVersion(int& major, int& minor) override
    {
        major = version.first;
        minor = version.second;
        return answers;
    }
    bool setHue(int axis, float value) override
    {
        // A whole float prints without a decimal point: axis 1 with 64.0F gives "hue 1 64".
        return note(QStringLiteral("hue %1 %2").arg(axis).arg(value));
    }
    bool setSaturation(int axis, float value) override
    {
        return note(QStringLiteral("saturation %1 %2").arg(axis).arg(value));
    }
    bool sendCalibrationPreset() override { return note(QStringLiteral("preset")); }
    bool getHueSaturation(std::vector<unsigned char>& gains) override
    {
        // The values are copied out before note() decides the result, so a failed read still
        // leaves new values in the caller's vector. presetReadsItsValues() uses this to show that
        // the editor does not take them over.
        gains = stored;
        return note(QStringLiteral("read"));
    }
    bool enableOsdControls() override { return note(QStringLiteral("menus on")); }
    bool setCalibrationPath(const QString& path) override { return note(QStringLiteral("path ") + path); }
    bool loadCalibration(const QString& name) override { return note(QStringLiteral("load ") + name); }
    // Asked on the page's connection thread.
    bool connectDisplay(int& status) override
    {
        // The status is 0 on success and 1 on failure. commands is not touched here, so the
        // connection thread does not change the list the test reads.
        status = connects ? 0 : 1;
        return connects;
    }
    bool calibrationProfileName(QString& name) override
    {
        name = profile;
        // note() stands first in the condition, so the question is recorded even when the profile
        // is empty and the answer is false.
        return note(QStringLiteral("profile")) && !profile.isEmpty();
    }

    bool note(const QString& command)
    {
        commands << command;
        // failAt is the number of entries that may succeed, counted from the start of the list.
        // With failAt 4, entries one to four return true and the fifth, when size() is 5, returns
        // false, though it is in the list by then. A failAt of -1 turns this off, and answers set
        // to false fails every entry.
        return answers && !(failAt >= 0 && commands.size() > failAt);
    }

    QStringList commands;
    QPair<int, int> version{1, 2};
    // Hue for axes 0 to 5 comes first, then saturation for the same axes, so the saturation of
    // axis 5 is at index 11.
    std::vector<unsigned char> stored = std::vector<unsigned char>(12, 50);
    bool answers = true;
    int failAt = -1;
    QString profile;
    bool connects = true;
};

} // namespace

class TestAdvancedEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void firmwareVersion_data();
    void firmwareVersion();
    void presetReadsItsValues();
    void fullWriteGoesAxisByAxis();
    void failedCommandEndsTheWrite();
    void editingDoneGivesTheMenusBack();
    void selectedDisplayServesTheEditor();
    void calibrationFileIsReadIn_data();
    void calibrationFileIsReadIn();
    void pageLoadsAPresetAndSendsEachStep();
    void pageRefusesOldFirmware();
    void pageOffersRetryAfterAFailedConnection();

private:
    // The editor's page shown with the editor workflow current and a display chosen.
    std::unique_ptr<AdvancedEditorView> shownPage();

private:
    // Declared before m_controller, which is given a pointer to it: members are destroyed in
    // reverse order, so the options outlive the controller.
    DisplayProfileOptionsInfo m_options;
    std::unique_ptr<RecordingController> m_controller;
    OneDisplayProvider m_display;
    // Used by the tests that drive the workflow directly. The page works with the current
    // workflow, which shownPage() sets up separately.
    std::unique_ptr<AdvancedEditorWorkflow> m_editor;
    QList<int> m_pauses;
};

void TestAdvancedEditor::initTestCase()
{
    loadProgramStyleForScreenshots();
    m_controller = std::make_unique<RecordingController>(&m_options);
    m_display.controller = m_controller.get();
    Customization::instance()->setDisplayControllerProvider(&m_display);
}

void TestAdvancedEditor::cleanupTestCase()
{
    // The provider is then taken out of the Customization singleton, which would otherwise keep a
    // pointer to a member of this test object.
    m_editor.reset();
    Customization::instance()->setDisplayControllerProvider(nullptr);
}

void TestAdvancedEditor::init()
{
    m_controller->commands.clear();
    m_controller->answers = true;
    m_controller->failAt = -1;
    m_pauses.clear();
    // Emptied first because the assignment alone would construct the new workflow while the old
    // one still existed.
    m_editor.reset();
    m_editor = std::make_unique<AdvancedEditorWorkflow>(eWorkflowType(31));
    // The callback returns at once, so a full write with twelve pauses of 500 ms does not take six
    // seconds. It keeps the length in m_pauses and puts an entry into commands, which shows where
    // each pause falls. Those entries count towards failAt too.
    m_editor->setPause([this](int milliseconds) {
        m_pauses << milliseconds;
        m_controller->note(QStringLiteral("pause"));
    });
}

void TestAdvancedEditor::firmwareVersion_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("supported");
    // 1.2 is the lowest version accepted. 2.0 passes although its minor number is below 2, so the
    // minor number matters only within major version 1. The last row repeats 2.0 with a failed
    // call, so there the refusal comes from the return value.
    QTest::newRow("0.9") << 0 << 9 << true << false;
    QTest::newRow("1.1") << 1 << 1 << true << false;
    QTest::newRow("1.2") << 1 << 2 << true << true;
    QTest::newRow("2.0") << 2 << 0 << true << true;
    QTest::newRow("no answer") << 2 << 0 << false << false;
}

void TestAdvancedEditor::firmwareVersion()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, answers);
    QFETCH(bool, supported);
    m_controller->version = {major, minor};
    m_controller->answers = answers;
    // Starts as the opposite of the expected value, so a slot that leaves its argument untouched
    // fails the comparison.
    bool answer = !supported;
    m_editor->onGetFeatureSupport(answer);
    QCOMPARE(answer, supported);
}

void TestAdvancedEditor::presetReadsItsValues()
{
    m_controller->stored = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    m_editor->onSelectPreset(2);
    QCOMPARE(DisplayProfileOptionsInfo::calibrationPreset(), 2);
    std::vector<unsigned char> gains;
    m_editor->onGetHueSaturation(gains);
    QCOMPARE(gains, m_controller->stored);
    // A preset whose values cannot be read keeps the earlier ones.
    const std::vector<unsigned char> earlier = gains;
    m_controller->stored.assign(12, 99);
    // The next entry, "preset", still succeeds and the one after it, "read", fails. With two
    // entries in the list failAt becomes 3, and the fourth entry is the first to fail.
    m_controller->failAt = m_controller->commands.size() + 1;
    m_editor->onSelectPreset(3);
    m_editor->onGetHueSaturation(gains);
    QCOMPARE(gains, earlier);
}

void TestAdvancedEditor::fullWriteGoesAxisByAxis()
{
    // The tens tell hue from saturation and the units give the axis, so a mixed-up index shows in
    // the recorded text.
    std::vector<unsigned char> gains = {10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25};
    m_editor->onSetHueSaturation(gains);
    QStringList expected;
    for (int axis = 0; axis < 6; ++axis) {
        // Axis 2 gives "hue 2 12", "pause", "saturation 2 22", "pause". Six axes make 24 entries,
        // with a pause after the last command as well.
        expected << QStringLiteral("hue %1 %2").arg(axis).arg(10 + axis) << QStringLiteral("pause")
                 << QStringLiteral("saturation %1 %2").arg(axis).arg(20 + axis) << QStringLiteral("pause");
    }
    QCOMPARE(m_controller->commands, expected);
    QCOMPARE(m_pauses, QVector<int>(12, 500).toList());
}

void TestAdvancedEditor::failedCommandEndsTheWrite()
{
    std::vector<unsigned char> gains(12, 40);
    // The third command (the green hue) fails: nothing after it is sent, the values are kept.
    m_controller->failAt = 4;
    // Axis 0 uses up the four entries that succeed: hue, pause, saturation, pause. "hue 1 40" is
    // the fifth; it is recorded and then fails, and no pause follows it.
    m_editor->onSetHueSaturation(gains);
    QCOMPARE(m_controller->commands.size(), 5);
    QCOMPARE(m_controller->commands.last(), QStringLiteral("hue 1 40"));
    std::vector<unsigned char> kept;
    m_editor->onGetHueSaturation(kept);
    QCOMPARE(kept, gains);
}

void TestAdvancedEditor::editingDoneGivesTheMenusBack()
{
    m_editor->onEditingDone();
    QCOMPARE(m_controller->commands, QStringList{QStringLiteral("menus on")});
}

void TestAdvancedEditor::selectedDisplayServesTheEditor()
{
    DisplayInfo* selected = nullptr;
    // init() has just made a new workflow, so no display has been chosen and the call must return
    // false.
    QVERIFY(!m_editor->selectedDisplay(selected));
    DisplayInfo display;
    display.displayName = QStringLiteral("Studio");
    display.displayId = 0;
    display.serialNumber = QStringLiteral("S-77");
    display.manufacturerId = QStringLiteral("EIZ");
    display.appleDisplay = true;
    m_editor->onSelectDisplay(display);
    // A second pick has to replace the first, both in the workflow and in the shared options.
    display.displayName = QStringLiteral("Studio 2");
    m_editor->onSelectDisplay(display);
    QVERIFY(m_editor->selectedDisplay(selected));
    QCOMPARE(selected->displayName, QStringLiteral("Studio 2"));
    const DisplayProfileOptionsInfo* options = DisplayProfileOptionsInfo::getInstance();
    QCOMPARE(options->displayName(), QStringLiteral("Studio 2"));
    QCOMPARE(options->displayIndex(), 0);
    QCOMPARE(options->serialNumber(), QStringLiteral("S-77"));
    QCOMPARE(options->manufacturerId(), QStringLiteral("EIZ"));
    QVERIFY(options->isAppleDisplay());
    // Selecting sends nothing to the monitor.
    QVERIFY(m_controller->commands.isEmpty());
}

void TestAdvancedEditor::calibrationFileIsReadIn_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("complains");
    QTest::newRow("with its profile") << "Studio.icc" << false;
    QTest::newRow("without a profile") << "" << true;
}

void TestAdvancedEditor::calibrationFileIsReadIn()
{
    QFETCH(QString, profile);
    QFETCH(bool, complains);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("studio.cal.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    m_controller->profile = profile;
    const auto complaints = [] {
        QFile log(loggerForFile(Customization::displayLogFileName())->filePath());
        return log.open(QIODevice::ReadOnly) ? log.readAll().count("No associated profile.") : -1;
    };
    // The log may already hold such lines, so the test compares the counts before and after.
    const int before = complaints();
    m_editor->onSelectFile(file.fileName());
    QCOMPARE(complaints() - before, complains ? 1 : 0);
    // The library reads a calibration by its base name from its calibration folder.
    QCOMPARE(m_controller->commands, (QStringList{QStringLiteral("path ") + QFileInfo(file).canonicalPath(),
                                                  QStringLiteral("load studio"), QStringLiteral("profile")}));
}

std::unique_ptr<AdvancedEditorView> TestAdvancedEditor::shownPage()
{
    WorkflowEnvironment::registerWithServices();
    // The maker has to be registered before switchTo() needs a workflow of this type.
    WorkflowFactory::registerMaker(WorkflowFactory::WorkflowClass::Plain,
                                   [](int type) { return new AdvancedEditorWorkflow(eWorkflowType(type)); });
    WorkFlow::switchTo(eWorkflowType(31));
    // init() gave its callback to m_editor, which is a different object, so the current workflow
    // needs its own. This one does not fill m_pauses.
    WorkFlow::currentAs<AdvancedEditorWorkflow>()->setPause(
        [this](int) { m_controller->note(QStringLiteral("pause")); });
    auto page = std::make_unique<AdvancedEditorView>();
    page->show();
    DisplayInfo display;
    display.displayName = QStringLiteral("Studio");
    display.displayId = 0;
    display.serialNumber = QStringLiteral("S-77");
    // Sends the selector's signal in place of a click. The connection it starts finishes later on,
    // so callers wait with the QTRY macros before they check the outcome.
    emit page->findChild<MultipleDisplaySelectorWidget*>(QStringLiteral("displaySelectorWidget2"))
        ->displaySelected(display);
    return page;
}

void TestAdvancedEditor::pageLoadsAPresetAndSendsEachStep()
{
    // All twelve values differ, so a slider reveals which index it reads: 20 is index 1, hue of
    // axis 1, and 95 is index 11, saturation of axis 5.
    m_controller->stored = {10, 20, 30, 40, 50, 60, 65, 70, 75, 80, 85, 95};
    std::unique_ptr<AdvancedEditorView> page = shownPage();
    auto* presets = page->findChild<QComboBox*>(QStringLiteral("cbxCalPreset"));
    auto* stack = page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QTRY_VERIFY(presets->isEnabled());
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("edConnectedDisplay"))->text(),
             QStringLiteral("Studio [ S-77 ]"));
    // One entry is the placeholder at index 0, which leaves three presets or two.
    QCOMPARE(presets->count(), Customization::instance()->offersThreeCalibrationPresets() ? 4 : 3);
    const QList<GlintStyleSliderWidget*> sliders = page->findChildren<GlintStyleSliderWidget*>();
    QCOMPARE(sliders.size(), 12);
    QVERIFY(!sliders.first()->isEnabled());

    m_controller->commands.clear();
    presets->setCurrentIndex(1);
    // QComboBox emits activated() for a user's choice and not for setCurrentIndex(), so the test
    // emits it itself.
    emit presets->activated(1);
    QTRY_COMPARE(stack->currentIndex(), 2);
    QCOMPARE(m_controller->commands, (QStringList{"preset", "read"}));
    auto* hueGreen = page->findChild<GlintStyleSliderWidget*>(QStringLiteral("gssHueGreen"));
    auto* saturationYellow = page->findChild<GlintStyleSliderWidget*>(QStringLiteral("gssSaturationYellow"));
    QCOMPARE(hueGreen->value(), 20.0F);
    QCOMPARE(saturationYellow->value(), 95.0F);
    QVERIFY(hueGreen->isEnabled());
    keepScreenshot(page.get(), "advanced-editor-page.png");

    m_controller->commands.clear();
    emit hueGreen->dataChanged(64.0F);
    emit saturationYellow->dataChanged(12.0F);
    QCOMPARE(m_controller->commands, (QStringList{"hue 1 64", "saturation 5 12"}));

    m_controller->commands.clear();
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnSetDefaultValues")), Qt::LeftButton);
    // The button does a full write, with one pause after each of the twelve commands, whereas the
    // single slider steps above were sent without any.
    QCOMPARE(m_controller->commands.count(QStringLiteral("pause")), 12);
    QCOMPARE(m_controller->commands.first(), QStringLiteral("hue 0 50"));
    QCOMPARE(saturationYellow->value(), 50.0F);

    // The placeholder shows the defaults and leaves the monitor alone.
    m_controller->commands.clear();
    emit presets->activated(0);
    QTRY_VERIFY(!hueGreen->isEnabled());
    QVERIFY(m_controller->commands.isEmpty());

    // Hiding gives the monitor its menus back once and takes the page's requests away.
    page->hide();
    QCOMPARE(m_controller->commands, QStringList{"menus on"});
    emit hueGreen->dataChanged(10.0F);
    QCOMPARE(m_controller->commands, QStringList{"menus on"});
}

void TestAdvancedEditor::pageRefusesOldFirmware()
{
    // connectDisplay() still succeeds here, so it is the version that makes the page refuse.
    m_controller->version = {1, 1};
    std::unique_ptr<AdvancedEditorView> page = shownPage();
    auto* message = page->findChild<QTextEdit*>(QStringLiteral("txtSelectedFileData"));
    QTRY_VERIFY(
        message->toPlainText().contains(QStringLiteral("This display does not support this feature.")));
    QVERIFY(!page->findChild<QComboBox*>(QStringLiteral("cbxCalPreset"))->isEnabled());
    // init() does not restore the version, so it is put back for the tests that follow.
    m_controller->version = {1, 2};
}

void TestAdvancedEditor::pageOffersRetryAfterAFailedConnection()
{
    // Has to be set before shownPage(), which starts the connection that reads it.
    m_controller->connects = false;
    std::unique_ptr<AdvancedEditorView> page = shownPage();
    auto* retry = page->findChild<QPushButton*>(QStringLiteral("btnConnectRetry2"));
    // Once the button's text has changed the failure has been handled, so the next two checks need
    // no waiting.
    QTRY_COMPARE(retry->text(), QStringLiteral("Retry"));
    QVERIFY(page->findChild<QWidget*>(QStringLiteral("connectErrorWidget"))->isVisible());
    QCOMPARE(page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
    m_controller->connects = true;
    QTest::mouseClick(retry, Qt::LeftButton);
    QTRY_VERIFY(page->findChild<QComboBox*>(QStringLiteral("cbxCalPreset"))->isEnabled());
}

QTEST_MAIN(TestAdvancedEditor)
#include "tst_advanced_editor.moc"
