// The profile page view on the offscreen platform, driven with a fake build:
// create, the worker's finish and the options page, the overwrite question,
// and the gamut list whose slots keep their colours across add and delete.
#include "FakeProfilePage.h"

#include "colour/LabColorValue.h"
#include "engine/Profile.h"
#include "profilepages/EditProfileList.h"
#include "profilepages/GamutDescription.h"
#include "profilepages/IccProfileView.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "support/SectionArrow.h"
#include "widgets/ProductImages.h"
#include "widgets/ScriptedAnswerer.h"
#include "widgets/TempHome.h"
#include "workflow/WorkflowModel.h"

#include "os/RecordingMessageBoxAnswerer.h"

#include "widgets/KcShrinkWidget.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// The factory set in initTestCase stores its newest build here, and createAndFinish ends that
// build by hand. It is null until a page first starts a build, so use it only after
// onCreateAndSaveProfile has returned true.
FakeBuild* lastBuild = nullptr;

// The directory and "/Profiles/" are joined at compile time, so TINTORRA_BIN_DIR must be a string
// literal, not a variable.
QString referenceProfile(const char* name)
{
    return QStringLiteral(TINTORRA_BIN_DIR "/Profiles/") + QLatin1String(name);
}

// A page that loads comparison profiles as the real pages do.
class ComparingView : public IccProfileView
{
public:
    using IccProfileView::form;
    using IccProfileView::IccProfileView;

    // The override never opens the file itself. It hands addGamut the path with a single default
    // patch, so the gamut tests depend on slots and colours and not on what a profile contains.
    bool loadProfileFromFile(const QString& path, bool clearFirst) override
    {
        KcCT::PatchList_t patches;
        patches.append(KcCT::Patch());
        return addGamut(patches, true, path, clearFirst);
    }
};

// One page with its model, built afresh by each test. The constructor's lambda captures this, so a
// Page must stay where it was built and must not be copied or moved.
struct Page
{
    Page() : view(&model)
    {
        model.name = QStringLiteral("Press");
        // This stands in for the owner that passes the model's finish signal on to the view. The
        // message text is dropped here, which is why errorTexts calls profileCreationErrorText
        // directly. With the view as context object, the connection ends when the view is
        // destroyed.
        QObject::connect(&model, &IccProfileModel::sgProfileCreationFinish, &view,
                         [this](bool result, const QString&, int status) {
                             view.onProfileCreationFinish(result, status);
                         });
        // The view has to be shown, because isVisible() on a child is true only when its ancestors
        // are shown too, and many checks rest on it.
        view.resize(1076, 788);
        view.show();
    }
    const IccProfileForm& ui() const { return view.form(); }

    // The model is declared before the view because the view is built from its address. Members
    // are destroyed in reverse order, so the view also goes first and never outlives its model.
    FakeProfileModel model;
    ComparingView view;
};

} // namespace

class TestProfileView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void formTree();
    void createAndFinish_data();
    void createAndFinish();
    void overwriteDeclined();
    void missingName();
    void returnKeyIsKept();
    void longNameShowsFromItsStart();
    void nameFieldKeepsToItsRow();
    void actionButtonsHoldTheirTexts_data();
    void actionButtonsHoldTheirTexts();
    void gamutSlotsKeepTheirColours();
    void gamutListRefusals();
    void errorTexts_data();
    void errorTexts();
};

void TestProfileView::initTestCase()
{
    ProductImages::registerResources();
    // The factory is static and ignores both arguments, so each model in these tests gets a
    // FakeBuild. The assignment's value is the return value, which records and hands out the same
    // object.
    IccProfileModel::setProfileBuildFactory([](int, int) { return lastBuild = new FakeBuild; });
}

// Runs before each test and each data row. A Press.icm left in the system folder by one row would
// raise the overwrite question in the next, where createAndFinish expects no message box at all.
void TestProfileView::init()
{
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(9));
    // With this setting on, the folder emptied below is the one in which the tests plant and look
    // for Press.icm.
    WorkflowSettings::instance()->setSaveToSystemFolder(true);
    QDir(Profile::systemColorDirectory()).removeRecursively();
    // removeRecursively takes the directory itself away too. Without making it again,
    // overwriteDeclined could not create its file there.
    QDir().mkpath(Profile::systemColorDirectory());
}

void TestProfileView::formTree()
{
    Page page;
    const IccProfileForm& ui = page.ui();
    QCOMPARE(ui.cbAmbientMonitorMode->count(), 2);
    QCOMPARE(ui.cbAmbientMonitorMode->itemText(0), QStringLiteral("Off"));
    QVERIFY(ui.cbAmbientMonitorMode->itemText(1).isEmpty());
    QCOMPARE(ui.cbMonitorInterval->currentText(), QStringLiteral("60 minutes"));
    QCOMPARE(ui.labelProfileName->minimumWidth(), 150);
    QCOMPARE(ui.label_13->text(), QStringLiteral("Frequency of ambient\n checks:"));
    // U+0394 is the Greek capital delta. Comparing by code point keeps the check independent of
    // this source file's encoding.
    QVERIFY(ui.label_15->text().contains(QChar(0x0394)));
    QVERIFY(ui.resultsButton->isChecked() && ui.afterButton->isChecked() && !ui.beforeButton->isChecked());
    QCOMPARE(ui.profileViewStackedWidget->currentWidget(), ui.profileNotGenPage);
    QCOMPARE(ui.viewStackedWidget->currentWidget(), ui.gamutPage);
    QCOMPARE(ui.createProfileButton->text(), QStringLiteral("Save Profile"));
    // Every object the view connects to by name exists under that name.
    for (const char* name :
         {"profileNameButton", "styleSelectionCb", "_enableCxfChk", "versionComboBox", "userLevelCheckBox",
          "systemLevelCheckBox", "cbHotFolder", "btnHotFolferPlus", "cbProfileReminder",
          "ambientMonitoringButton", "_openEditGamutListButton", "_cyanButton", "compareProfileButton",
          "btnRestoreImage", "gamutWidget", "lutsWidget", "chromaticityWidget"}) {
        // findChild searches the whole tree below the view, so nesting does not matter. The name
        // doubles as the failure message and tells which object is absent.
        QVERIFY2(page.view.findChild<QWidget*>(QLatin1String(name)), name);
    }
    // The sections start open and close on a click; an open section's arrow points down, a folded
    // one's to the right, as on the printer profile settings page.
    QVERIFY(ui.profileVersionWidget->isVisible());
    QVERIFY(SectionArrow::pointsDown(ui.profileVersionButton->icon()));
    ui.profileVersionButton->click();
    QVERIFY(!ui.profileVersionWidget->isVisible());
    QVERIFY(SectionArrow::pointsRight(ui.profileVersionButton->icon()));
}

// The result flag alone does not decide the outcome. Status 53 arrives with result true and yet
// nothing counts as saved, while 79 also arrives with true and is saved, but without enabling the
// iterative workflow.
void TestProfileView::createAndFinish_data()
{
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("iterative");
    QTest::newRow("created") << true << 0 << true << true;
    QTest::newRow("stored with warning") << true << 79 << true << false;
    QTest::newRow("stopped by the user") << true << 53 << false << false;
    QTest::newRow("gamut not supported") << false << 128 << false << false;
}

void TestProfileView::createAndFinish()
{
    QFETCH(bool, result);
    QFETCH(int, status);
    QFETCH(bool, saved);
    QFETCH(bool, iterative);
    os::RecordingMessageBoxAnswerer answers;
    Page page;
    // Both spies exist before onResetView, so they also record what the reset emits. The first
    // timer signal must therefore be the start of the build, while the outcome is read from the
    // last signal of each spy.
    QSignalSpy iterativeSpy(&page.view, &IccProfileView::sgEnableIterativeWorkflow);
    QSignalSpy timer(&page.view, &IccProfileView::sgRunProgressTimer);
    page.view.onResetView();
    QVERIFY(page.ui().createProfileButton->isEnabled());
    QVERIFY(page.view.onCreateAndSaveProfile());
    QCOMPARE(page.ui().profileViewStackedWidget->currentWidget(), page.ui().profileGenPage);
    QVERIFY(page.ui().cancelProfileButton->isVisible());
    QVERIFY(!page.ui().createProfileButton->isVisible());
    QCOMPARE(timer.first().at(0).toBool(), true);
    QVERIFY(page.model.isCreatingProfile());
    // A build under way counts as saved, so leaving the workflow does not ask for a second one.
    QVERIFY(page.view.isProfileSaved());

    // Ends the build as the worker would, with an empty byte array standing for a failed run. The
    // finish reaches the view through Page's connection, and the checks below follow without any
    // waiting, so the whole chain has to run within this call.
    lastBuild->finish(page.model.tempProfilePath(), result ? QByteArray("profile") : QByteArray(), result,
                      status);
    QCOMPARE(iterativeSpy.last().at(0).toBool(), iterative);
    QCOMPARE(timer.last().at(0).toBool(), false);
    if (saved) {
        QCOMPARE(page.ui().profileViewStackedWidget->currentWidget(), page.ui().optionsPage);
        QCOMPARE(page.ui().viewStackedWidget->currentWidget(), page.ui().profileSavedPage);
        QVERIFY(!page.ui().createProfileButton->isEnabled());
        QVERIFY(page.ui().compareProfileButton->isEnabled());
    } else {
        // A stopped or failed build returns to the starting page, with the create button visible
        // and enabled for another try and no Press.icm in the system folder.
        QCOMPARE(page.ui().profileViewStackedWidget->currentWidget(), page.ui().profileNotGenPage);
        QVERIFY(page.ui().createProfileButton->isVisible() && page.ui().createProfileButton->isEnabled());
        QVERIFY(!QFileInfo::exists(Profile::systemColorDirectory() + QStringLiteral("Press.icm")));
    }
    QVERIFY(!page.ui().cancelProfileButton->isVisible());
    // Holds for the failing row as well: onProfileCreationFinish by itself must not open a message
    // box.
    QVERIFY(answers.requests().isEmpty());
    QCOMPARE(page.view.isProfileSaved(), saved);
    // A change of workflow type drops the saved state. This tells something new only for the saved
    // rows, since the others are already unsaved.
    page.view.onWorkFlowTypeChanged();
    QVERIFY(!page.view.isProfileSaved());
}

void TestProfileView::overwriteDeclined()
{
    // Opening for writing creates an empty Press.icm, and the temporary QFile closes it at the end
    // of the statement. The name matches the one Page gives its model, which is what provokes the
    // question.
    QFile(Profile::systemColorDirectory() + QStringLiteral("Press.icm")).open(QIODevice::WriteOnly);
    os::RecordingMessageBoxAnswerer answers;
    // The answer is planned ahead because the question is asked and answered inside
    // onCreateAndSaveProfile, before that call returns.
    answers.planAnswer(QMessageBox::No);
    Page page;
    page.view.onResetView();
    QVERIFY(!page.view.onCreateAndSaveProfile());
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests().first().text, QStringLiteral("<Press> already exists.\nOverwite?"));
    QCOMPARE(answers.requests().first().defaultButton, QMessageBox::No);
    QVERIFY(!page.model.isCreatingProfile());
    QCOMPARE(page.ui().profileViewStackedWidget->currentWidget(), page.ui().profileNotGenPage);
    QCOMPARE(page.ui().profileNameLineEdit->selectedText(), QStringLiteral("Press"));
    // Selected for a new name, the name still shows from its start.
    QCOMPARE(page.ui().profileNameLineEdit->cursorPosition(), 0);

    // The same page tries again with the file still there. Declining must leave the view able to
    // start a build once the user agrees.
    answers.planAnswer(QMessageBox::Yes);
    QVERIFY(page.view.onCreateAndSaveProfile());
    QVERIFY(page.model.isCreatingProfile());
}

void TestProfileView::missingName()
{
    os::RecordingMessageBoxAnswerer answers;
    Page page;
    // Page's constructor has already set "Press", so the name is cleared afterwards, but before
    // onResetView, which copies the model's name into the field.
    page.model.name.clear();
    page.view.onResetView();
    QVERIFY(!page.view.onCreateAndSaveProfile());
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests().first().text, QStringLiteral("Profile file name is missing."));
    QVERIFY(!page.model.isCreatingProfile());
}

void TestProfileView::returnKeyIsKept()
{
    Page page;
    QSignalSpy pressed(page.ui().profileNameLineEdit, &QLineEdit::returnPressed);
    QTest::keyClick(page.ui().profileNameLineEdit, Qt::Key_Return);
    // QLineEdit emits returnPressed while it handles the key, so a count of zero right after
    // keyClick shows that the key never took effect in the field.
    QCOMPARE(pressed.size(), 0);
}

// A proposed name wider than the field: the user sees its start, where the printer's name is.
void TestProfileView::longNameShowsFromItsStart()
{
    Page page;
    page.model.name = QStringLiteral("Simulated printer CMYK PostScript Glossy Photo Paper 2026-12-28");
    page.view.onResetView();
    QLineEdit* field = page.ui().profileNameLineEdit;
    QCOMPARE(field->text(), page.model.name);
    // setText leaves a QLineEdit's cursor at the end, which scrolls a long text to its tail.
    // Position 0 is what keeps the beginning in sight.
    QCOMPARE(field->cursorPosition(), 0);
}

// Under the product's style the name field is as tall as the style makes fields; the row below it,
// with the warning that the profile will not be editable, starts under the field, not across it.
void TestProfileView::nameFieldKeepsToItsRow()
{
    // Resources linked in from a static library may not register themselves. Naming them here
    // makes sure the style sheet can be opened below.
    Q_INIT_RESOURCE(tintorra_style);
    QFile style(Customization::instance()->styleSheetResource());
    QVERIFY(style.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromLatin1(style.readAll()));
    {
        // The page lives in an inner block, so it is built under the style sheet and destroyed
        // before the sheet is taken off the application again.
        Page page;
        const IccProfileForm& ui = page.ui();
        if (ui._enableCxfChk->isVisible()) {
            ui._enableCxfChk->click();
            QVERIFY(ui._disableCxfWarningLbl->isVisible());
        }
        // QTRY_VERIFY processes events while it waits, which gives pending layout work a chance to
        // run before positions are read.
        QTRY_VERIFY(ui.profileNameLineEdit->isVisible());
        QWidget* panel = ui._controlWidget;
        // Both rectangles are mapped into the panel's coordinates, since geometry relative to
        // different parents could not be compared. Touching is allowed: a field at y 10 that is 30
        // high covers rows 10 to 39, so a next row at 40 does not intersect it.
        const QRect field(ui.profileNameLineEdit->mapTo(panel, QPoint(0, 0)), ui.profileNameLineEdit->size());
        const QRect below(ui.profileNameWidget->mapTo(panel, QPoint(0, 0)), ui.profileNameWidget->size());
        QVERIFY2(!field.intersects(below), qPrintable(QStringLiteral("field %1,%2 %3 high, next row at %4")
                                                          .arg(field.x())
                                                          .arg(field.y())
                                                          .arg(field.height())
                                                          .arg(below.y())));
    }
    qApp->setStyleSheet(QString());
}

// An empty createText means that the button keeps the text from the form.
void TestProfileView::actionButtonsHoldTheirTexts_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("createText");
    QTest::newRow("side by side") << 1076 << QString();
    QTest::newRow("stacked in a narrow page") << 560 << QString();
    // As a longer language's text: wider than the pane's least width.
    QTest::newRow("a longer text") << 700 << QStringLiteral("Create and save the profile of this printer");
}

// The buttons under the profile's picture sit side by side where the pane is wide enough, else one above
// the other; either way each shows its whole text and none lies over another.
void TestProfileView::actionButtonsHoldTheirTexts()
{
    QFETCH(int, width);
    QFETCH(QString, createText);
    Page page;
    const IccProfileForm& ui = page.ui();
    if (!createText.isEmpty())
        ui.createProfileButton->setText(createText);
    // The check skips hidden buttons, so this one is shown to make it compete for the room.
    ui.compareProfileButton->show();
    page.view.resize(width, 788);
    // Measures the present geometry on each call and returns one line per fault, so an empty list
    // means success. It has to be a function because the layout may settle only after several
    // rounds of events.
    const auto faults = [&ui] {
        QStringList found;
        QList<QRect> taken;
        for (const QPushButton* button :
             ui.widget_5->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!button->isVisible())
                continue;
            const QRect area = button->geometry();
            if (area.width() < button->sizeHint().width() || area.height() < button->sizeHint().height())
                found << QStringLiteral("%1 is %2x%3, it needs %4x%5")
                             .arg(button->objectName())
                             .arg(area.width())
                             .arg(area.height())
                             .arg(button->sizeHint().width())
                             .arg(button->sizeHint().height());
            if (!ui.widget_5->rect().contains(area))
                found << button->objectName() + QStringLiteral(" stands past its row");
            // Each button is compared with those before it, which covers every pair of visible
            // buttons once.
            for (const QRect& other : taken) {
                if (other.intersects(area))
                    found << button->objectName() + QStringLiteral(" lies over another button");
            }
            taken << area;
        }
        return found;
    };
    // Calls faults() again and again for up to ten seconds while events are processed. If faults
    // remain, they become the failure message.
    QTRY_VERIFY2_WITH_TIMEOUT(faults().isEmpty(), qPrintable(faults().join(QStringLiteral("; "))), 10000);
}

void TestProfileView::gamutSlotsKeepTheirColours()
{
    Page page;
    EditProfileList* list = page.view.gamutListDialog();
    // The first three files fill slots 0 to 2. The fourth is held back to refill the slot that the
    // deletion frees.
    const QStringList files = {referenceProfile("sRGB-Profile.icc"), referenceProfile("CMYK-Profile.icc"),
                               referenceProfile("Corvane_LinearProfile.icc"),
                               referenceProfile("CMYK_1-Profile.icc")};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(page.view.loadProfileFromFile(files.at(i), false));
    }
    QCOMPARE(page.view.gamutList().size(), 3);
    QCOMPARE(list->table()->rowCount(), 3);
    QVERIFY(page.view.gamutToggleButton(2)->isEnabled());
    QVERIFY(!page.view.gamutToggleButton(3)->isEnabled());

    list->table()->setCurrentCell(1, 1);
    QMetaObject::invokeMethod(list, "on__btnDeleteGamut_clicked");
    QVERIFY(list->isSlotFree(1));
    QVERIFY(!page.view.gamutToggleButton(1)->isEnabled());
    QCOMPARE(page.view.gamutList().size(), 2);
    // The list closes up after the deletion while the slots do not: index 1 now holds the gamut
    // from slot 2, and it must still have colour 2.
    QCOMPARE(page.view.gamutList().at(1)->fillColor(), GamutDescription::fillColors().at(2));

    QVERIFY(page.view.loadProfileFromFile(files.at(3), false));
    const QList<GamutDescription*>& gamuts = page.view.gamutList();
    QCOMPARE(gamuts.size(), 3);
    // The new gamut takes the freed slot 1 and also goes to index 1, not to the end. Index and
    // slot agree again, so a single loop can check all three colours.
    for (int slot = 0; slot < 3; ++slot) {
        QCOMPARE(gamuts.at(slot)->fillColor(), GamutDescription::fillColors().at(slot));
        QCOMPARE(gamuts.at(slot)->edgeColor(), GamutDescription::edgeColors().at(slot));
    }
    QCOMPARE(gamuts.at(1)->path(), files.at(3));
    QCOMPARE(list->slotOfRow(1), 1);

    // The slot's toggle button and the row's check box show and hide it.
    page.view.gamutToggleButton(2)->setChecked(false);
    QVERIFY(!gamuts.at(2)->isVisible());
    QVERIFY(!list->showBox(2)->isChecked());
    list->showBox(2)->click();
    QVERIFY(gamuts.at(2)->isVisible());
    QVERIFY(page.view.gamutToggleButton(2)->isChecked());
}

void TestProfileView::gamutListRefusals()
{
    os::RecordingMessageBoxAnswerer answers;
    ScriptedAnswerer dialogs;
    QString chosen = referenceProfile("sRGB-Profile.icc");
    // Runs for each dialog that opens and picks the file a user would pick. QVERIFY here returns
    // only from the lambda, not from the test.
    dialogs.onDialog = [&chosen](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        files->selectFile(chosen);
        dialog->setResult(QDialog::Accepted);
    };
    Page page;
    EditProfileList* list = page.view.gamutListDialog();
    // Nothing is selected in a fresh list, so the delete is refused with a message.
    QMetaObject::invokeMethod(list, "on__btnDeleteGamut_clicked");
    QCOMPARE(answers.requests().last().text, QStringLiteral("Select a profile to delete."));

    // The same file is added four times on purpose: duplicates are accepted and each takes a place
    // of its own. The request count stays at 1, the earlier delete message, so none of the four
    // adds was refused.
    for (int i = 0; i < 4; ++i) {
        QMetaObject::invokeMethod(list, "on__btnAddGamut_clicked");
    }
    QCOMPARE(page.view.gamutList().size(), 4);
    QCOMPARE(answers.requests().size(), 1);
    QMetaObject::invokeMethod(list, "on__btnAddGamut_clicked");
    QCOMPARE(answers.requests().last().text,
             QStringLiteral("4 profiles are allowed to load. Delete profiles before loading."));
    QCOMPARE(page.view.gamutList().size(), 4);

    // The base page loads nothing.
    FakeProfileModel model;
    IccProfileView base(&model);
    QMetaObject::invokeMethod(base.gamutListDialog(), "on__btnAddGamut_clicked");
    QCOMPARE(answers.requests().last().text, QStringLiteral("Cannot load this profile."));
}

void TestProfileView::errorTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    // For 127 and 131 a fixed text replaces the engine's message, whereas 12 has none and lets the
    // engine's text through. The test passes "engine text" each time, so the first two rows also
    // prove the replacement.
    QTest::newRow("127") << 127 << QStringLiteral("There is too much variation between identical patches.");
    QTest::newRow("131") << 131
                         << QStringLiteral(
                                "The test chart's white patch is darker than the target's black patch.");
    QTest::newRow("other") << 12 << QStringLiteral("engine text");
}

void TestProfileView::errorTexts()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    os::RecordingMessageBoxAnswerer answers;
    Page page;
    page.view.profileCreationErrorText(QStringLiteral("engine text"), status);
    QCOMPARE(answers.requests().last().text, QStringLiteral("Error creating profile.\n\n") + text);
}

TINTORRA_TEST_MAIN_WITH_TEMP_HOME(TestProfileView)
#include "tst_profile_view.moc"
