// The patch-set editor page: typed values outside the colour space's range revert with a word,
// every channel column in view, Delete on the row chosen by its header, Tab past the last
// cell appends a white patch, showing the page again keeps the list being edited, the move buttons
// and the row header follow the rows, a deletion edits the list in place, Clear asks under the arrow
// cursor, the extra-ink editor (its callout, buttons, preview and storing), drops and the proposed
// save name.
#include "printer/patchsets/page/PatchSetEditorView.h"
#include "support/CmykPatches.h"
#include "support/TemporaryHome.h"
#include "ui_PatchSetEditorForm.h"

#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "engine/QuarzelSDKWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/patchsets/PatchSetEditorModel.h"
#include "records/charts/TestChartInfo.h"
#include "widgets/KcGlossyButton.h"
#include "widgets/KcShrinkWidget.h"
#include "widgets/LockLabel.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowModel.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>

using namespace KcCT;

namespace {

// Answers the message boxes as planned and notes the cursor shown while each was asked.
class CursorNotingAnswerer : public os::RecordingMessageBoxAnswerer
{
public:
    // Notes the cursor before the base class gives the planned answer, so the shape is the one in
    // force while the box would be on screen. Without an override cursor Qt returns null, which
    // counts as the arrow.
    QMessageBox::StandardButton answer(const os::MessageBoxRequest& request) override
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        shapes << (cursor ? cursor->shape() : Qt::ArrowCursor);
        return RecordingMessageBoxAnswerer::answer(request);
    }
    // One entry per box, in the order they were asked, so it can be compared with the planned
    // answers by position.
    QList<Qt::CursorShape> shapes;
};

// Cancels every file dialog and keeps the path it proposed.
class FileDialogNoter : public ModalAnswerer
{
public:
    // Installs itself for as long as it lives, so a test only has to keep it in scope. The
    // destructor installs null, not the answerer that was there before, so two of them must not be
    // nested.
    FileDialogNoter() { ModalAnswerer::install(this); }
    ~FileDialogNoter() override { ModalAnswerer::install(nullptr); }
    // Never calls the function it is handed and returns Rejected for any dialog, so no modal loop
    // can block the test. Only a file dialog changes the noted path.
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        // The path is read before the rejection, while the dialog still holds its selection. With
        // nothing selected, value(0) gives an empty string instead of failing on the index.
        if (auto* files = qobject_cast<QFileDialog*>(dialog))
            proposed = files->selectedFiles().value(0);
        return QDialog::Rejected;
    }
    // Holds the proposal of the latest file dialog; a second one overwrites it.
    QString proposed;
};

} // namespace

// Each test works on a fresh model from init() and builds its page itself with makePage(), because
// the colour space differs from test to test. Buttons are mostly driven by invoking the page's
// slots by name, and real clicks are kept for the tests where the click itself matters.
class TestPatchSetEditorPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typedValuesAreChecked_data();
    void typedValuesAreChecked();
    void everyChannelColumnIsInView_data();
    void everyChannelColumnIsInView();
    void deleteTakesTheRowChosenByItsHeader();
    void tabPastTheLastCellAddsAWhitePatch();
    void showingAgainKeepsTheList();
    void extraInkButtonsMoveTheEditorsCallout();
    void moveButtonsFollowTheRow_data();
    void moveButtonsFollowTheRow();
    void deletingEditsTheListInPlace();
    void clearAsksUnderTheArrowCursor();
    void rowHeaderWidensWithTheCount_data();
    void rowHeaderWidensWithTheCount();
    void twoExtraInksOpenOnTheFirst();
    void anotherInkAppliesTheOpenOne();
    void previewCutsLabWhileApplyKeepsIt();
    void dropOutsideTheEditorIsIgnored();
    void saveProposesTheCaption();

private:
    // Takes the number of a TestChartColorSpace: in these tests 0 is RGB, 1 is CMYK, and 2 to 5
    // are CMYK with one to four extra inks.
    void makePage(int colorSpace);
    QTableWidget* table() const { return m_page->form()->tableWidget; }
    Ui::PatchSetEditorForm& form() const { return *m_page->form(); }
    // Goes through the page's own slot so that table, model and signals move together as for a
    // user. A failed QVERIFY only leaves this helper, so the calling test runs on and its later
    // comparisons fail too.
    void addPatches(int count)
    {
        for (int i = 0; i < count; ++i)
            QVERIFY(QMetaObject::invokeMethod(m_page.get(), "on__btnAddPatch_clicked"));
    }
    // The channel counts from 0 while the table's channel columns count from 1, so column 3 of the
    // table is channel 2 here. The result -1 stands for a patch without a target colour and can't
    // be confused with a valid ink or RGB value. The row must exist, as at() doesn't check it in
    // release builds.
    double value(int row, int channel) const
    {
        ColorValue* target = nullptr;
        return m_model->patches().at(row).firstTargetColor(target) && target
                   ? target->coordinates().at(channel)
                   : -1.0;
    }

    TemporaryHome m_home;
    std::unique_ptr<PatchSetEditorModel> m_model;
    // Declared after the model, so it is also destroyed before it; the page works on the raw model
    // pointer it was given.
    std::unique_ptr<PatchSetEditorView> m_page;
};

void TestPatchSetEditorPage::initTestCase()
{
    QVERIFY(m_home.isValid());
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
}

void TestPatchSetEditorPage::init()
{
    m_model = std::make_unique<PatchSetEditorModel>(CxfWrapper::instance());
}

void TestPatchSetEditorPage::cleanup()
{
    // The page goes first because it still points at the model.
    m_page.reset();
    m_model.reset();
}

void TestPatchSetEditorPage::makePage(int colorSpace)
{
    // The workflow and colour space are global state and are set before the page is built and
    // shown, so that nothing left by an earlier test decides which columns it has.
    WorkflowModel::setWorkflowType(eWorkflowType::PatchSetEditor, TestChartColorSpace(colorSpace));
    m_page = std::make_unique<PatchSetEditorView>(m_model.get(), nullptr);
    m_page->resize(1150, 755);
    m_page->show();
    // Layout and visibility checks need a window that is really exposed, since sizes before that
    // aren't final.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

// The column is the table's, with 1 for the first channel, so "cmyk yellow 250" uses column 3. The
// rows sit on both sides of the limits: 101 and -1 for ink percentages, and 255 against 255.5 for
// RGB. 55.5 shows that fractions are accepted.
void TestPatchSetEditorPage::typedValuesAreChecked_data()
{
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("channel");
    QTest::newRow("cmyk 101") << 1 << 1 << "101" << false << "Cyan";
    QTest::newRow("cmyk -1") << 1 << 1 << "-1" << false << "Cyan";
    QTest::newRow("cmyk letters") << 1 << 1 << "abc" << false << "Cyan";
    QTest::newRow("cmyk yellow 250") << 1 << 3 << "250" << false << "Yellow";
    QTest::newRow("cmyk 55.5") << 1 << 1 << "55.5" << true << "Cyan";
    QTest::newRow("rgb 255") << 0 << 1 << "255" << true << "Red";
    QTest::newRow("rgb 255.5") << 0 << 1 << "255.5" << false << "Red";
}

// A refused value is put back and the user is told which channel takes what.
void TestPatchSetEditorPage::typedValuesAreChecked()
{
    QFETCH(int, colorSpace);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(QString, channel);
    makePage(colorSpace);
    QMetaObject::invokeMethod(m_page.get(), "on__btnAddPatch_clicked");
    QCOMPARE(m_model->patches().size(), 1);
    // Kept from the new patch itself, so the test doesn't depend on which value a fresh patch
    // starts with.
    const double before = value(0, column - 1);
    // Must exist before the edit, because the message box is asked for while setText() is still
    // running.
    os::RecordingMessageBoxAnswerer answers;
    // Changing the item's text makes the table report a changed cell, the same way as a finished
    // edit by hand, so the check has already run when this returns.
    table()->item(0, column)->setText(typed);
    QCOMPARE(value(0, column - 1), taken ? typed.toDouble() : before);
    // Model and cell are both compared: a refusal that only restored the model would leave "101"
    // standing in the table.
    QCOMPARE(table()->item(0, column)->text().toDouble(), taken ? typed.toDouble() : before);
    QCOMPARE(answers.requests().size(), taken ? 0 : 1);
    if (!taken) {
        const QString text = answers.requests().first().text;
        QVERIFY2(text.contains(channel) && text.contains(typed), qPrintable(text));
        QCOMPARE(answers.requests().first().icon, QMessageBox::Warning);
    }
}

// Every channel column lies inside the table in the room the page has beside the asset tree and
// the step list of the default window, and in a page of the window's whole size.
void TestPatchSetEditorPage::everyChannelColumnIsInView_data()
{
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<int>("width");
    QTest::newRow("rgb") << 0 << 760;
    QTest::newRow("cmyk") << 1 << 760;
    QTest::newRow("cmyk whole window") << 1 << 1150;
    QTest::newRow("cmyk+4") << 5 << 1150;
}

void TestPatchSetEditorPage::everyChannelColumnIsInView()
{
    QFETCH(int, colorSpace);
    QFETCH(int, width);
    makePage(colorSpace);
    // makePage() always opens at 1150 wide, so the narrower rows test a page that has been shrunk,
    // not one that was opened small.
    m_page->resize(width, 755);
    addPatches(1);
    QTRY_COMPARE(m_page->width(), width);
    QHeaderView* header = table()->horizontalHeader();
    // Positions are relative to the viewport, so a table scrolled sideways would give different
    // edges; the sum is the first pixel past the column.
    const auto rightEdge = [header](int column) {
        return header->sectionViewportPosition(column) + header->sectionSize(column);
    };
    const int last = table()->columnCount() - 1;
    // Retried, because the header may only share out the new width once the resize has been
    // processed by the event loop.
    QTRY_VERIFY2(rightEdge(last) <= table()->viewport()->width(),
                 qPrintable(QStringLiteral("%1 ends at %2 of %3")
                                .arg(header->model()->headerData(last, Qt::Horizontal).toString())
                                .arg(rightEdge(last))
                                .arg(table()->viewport()->width())));
    // With the last column inside the viewport, it is enough that no other channel column reaches
    // further right.
    for (int column = 1; column < last; ++column)
        QVERIFY(rightEdge(column) <= rightEdge(last));
}

// Delete removes the row whose header the user clicked, whatever cell was current before.
void TestPatchSetEditorPage::deleteTakesTheRowChosenByItsHeader()
{
    makePage(1);
    addPatches(4);
    // Gives the rows cyan 10, 20, 30 and 40, so the values left afterwards tell which row went.
    for (int row = 0; row < 4; ++row)
        table()->item(row, 1)->setText(QString::number(10 * (row + 1)));
    // Leaves row 1 current on purpose. If Delete followed this old cell, 20 would vanish instead
    // of 40.
    table()->setCurrentCell(1, 2);
    QHeaderView* rows = table()->verticalHeader();
    // The click goes to the header's viewport, which receives its mouse events, at the middle of
    // section 3, well away from the edges where a press could start a resize.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      QPoint(rows->width() / 2, rows->sectionViewportPosition(3) + rows->sectionSize(3) / 2));
    QTest::mouseClick(form()._btnDeletePatch, Qt::LeftButton);
    QCOMPARE(m_model->patches().size(), 3);
    QCOMPARE(value(0, 0), 10.0);
    QCOMPARE(value(1, 0), 20.0);
    QCOMPARE(value(2, 0), 30.0);
    QCOMPARE(table()->rowCount(), 3);
}

void TestPatchSetEditorPage::tabPastTheLastCellAddsAWhitePatch()
{
    makePage(1);
    QMetaObject::invokeMethod(m_page.get(), "on__btnAddPatch_clicked");
    // Column 4 is black, the last of the four CMYK channels, so Tab has no further cell to move
    // to.
    table()->setCurrentCell(0, 4);
    QTest::keyClick(table(), Qt::Key_Tab);
    QCOMPARE(m_model->patches().size(), 2);
    // White means no ink in CMYK, so all four channels must be 0.
    for (int channel = 0; channel < 4; ++channel)
        QCOMPARE(value(1, channel), 0.0);
    QCOMPARE(table()->rowCount(), 2);
}

// A set just loaded, or one being typed, stays when the page is shown again in the same colour space.
void TestPatchSetEditorPage::showingAgainKeepsTheList()
{
    makePage(1);
    // Puts the patches straight into the model, as loading would; onUpdateView() then brings the
    // table in line before the page is hidden.
    m_model->setPatches(cmykPatches(5));
    m_page->onUpdateView();
    m_page->hide();
    m_page->show();
    QCOMPARE(m_model->patches().size(), 5);
    QCOMPARE(table()->rowCount(), 5);
    // The counterpart: with the colour space changed, CMYK patches no longer fit the page, so
    // showing it again has to empty the list.
    WorkflowModel::setWorkflowType(eWorkflowType::PatchSetEditor, ColorSpaceRGB);
    m_page->hide();
    m_page->show();
    QCOMPARE(m_model->patches().size(), 0);
}

void TestPatchSetEditorPage::extraInkButtonsMoveTheEditorsCallout()
{
    makePage(1);
    // The colour-space choice reaches the page through its slot, as the model's change does.
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onColorSpaceChanged", Q_ARG(int, 5)));
    // The inner widget is found by its object name from the form, so renaming it there makes this
    // null.
    auto* editor = m_page->findChild<KcShrinkWidget*>(QStringLiteral("_plusNColorWidget"));
    QVERIFY(editor->showsBackgroundImage());
    QCOMPARE(editor->backgroundImage(), QStringLiteral(":/1.png"));
    // Colour space 5 has four extra inks on _5Button to _8Button. _8Button is the fourth, so the
    // callout moves from 1.png to 4.png.
    QTest::mouseClick(m_page->findChild<KcGlossyButton*>(QStringLiteral("_8Button")), Qt::LeftButton);
    QCOMPARE(editor->backgroundImage(), QStringLiteral(":/4.png"));
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onColorSpaceChanged", Q_ARG(int, 1)));
    QVERIFY(!editor->showsBackgroundImage());
}

void TestPatchSetEditorPage::moveButtonsFollowTheRow_data()
{
    QTest::addColumn<int>("patches");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::newRow("first of three") << 3 << 0 << false << true;
    QTest::newRow("middle of three") << 3 << 1 << true << true;
    QTest::newRow("last of three") << 3 << 2 << true << false;
    // A single patch is first and last at once, so neither direction is open.
    QTest::newRow("single") << 1 << 0 << false << false;
}

void TestPatchSetEditorPage::moveButtonsFollowTheRow()
{
    QFETCH(int, patches);
    QFETCH(int, row);
    QFETCH(bool, up);
    QFETCH(bool, down);
    makePage(1);
    addPatches(patches);
    table()->setCurrentCell(row, 2);
    QCOMPARE(form()._btnMoveUp->isEnabled(), up);
    QCOMPARE(form()._btnMoveDown->isEnabled(), down);
}

// Removing a row takes it out of the list where it lives; the chart is not written again, and the
// last one gone disables the shell's Save.
void TestPatchSetEditorPage::deletingEditsTheListInPlace()
{
    makePage(1);
    addPatches(2);
    // Marks the second patch, so that 40 in row 0 after the deletion shows it moved up.
    table()->item(1, 1)->setText(QStringLiteral("40"));
    // The spies are created after the patches are added, so only the deletions and the later
    // addition are counted.
    QSignalSpy written(&m_model->testChartInfo(), &TestChartInfo::sgTestChartUpdated);
    QSignalSpy save(m_page.get(), &PatchSetEditorView::sgEnableSaveButton);
    QSignalSpy count(m_page.get(), &PatchSetEditorView::sgUpdateMetaInfo);
    table()->setCurrentCell(0, 1);
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "on__btnDeletePatch_clicked"));
    QCOMPARE(m_model->patches().size(), 1);
    QCOMPARE(value(0, 0), 40.0);
    QCOMPARE(written.count(), 0);
    // One patch is still left, so the page has nothing to say about Save yet.
    QCOMPARE(save.count(), 0);
    QCOMPARE(count.last().first().toString(), QStringLiteral("1"));
    // Chosen again, so the second deletion doesn't rely on which cell the table made current after
    // the first.
    table()->setCurrentCell(0, 1);
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "on__btnDeletePatch_clicked"));
    QVERIFY(m_model->patches().isEmpty());
    QCOMPARE(table()->rowCount(), 0);
    QCOMPARE(save.count(), 1);
    QCOMPARE(save.last().first().toBool(), false);
    // The way back: the first patch in an empty list turns Save on again.
    addPatches(1);
    QCOMPARE(save.last().first().toBool(), true);
}

void TestPatchSetEditorPage::clearAsksUnderTheArrowCursor()
{
    makePage(1);
    addPatches(2);
    CursorNotingAnswerer answers;
    answers.planAnswer(QMessageBox::Cancel);
    answers.planAnswer(QMessageBox::Ok);
    // The first box is asked with a wait cursor in force. It must appear under an arrow, and the
    // wait cursor must be back once the slot returns.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "on__btnClearPatches_clicked"));
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    // Cancel leaves both patches; the second call gets the planned Ok and empties the list.
    QCOMPARE(m_model->patches().size(), 2);
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "on__btnClearPatches_clicked"));
    QCOMPARE(answers.shapes, QList<Qt::CursorShape>({Qt::ArrowCursor, Qt::ArrowCursor}));
    QVERIFY(m_model->patches().isEmpty());
    QCOMPARE(table()->rowCount(), 0);
}

void TestPatchSetEditorPage::rowHeaderWidensWithTheCount_data()
{
    // The header gains 4 pixels per further digit: 30 up to 99, 34 from 100 to 999, 38 from 1000.
    QTest::addColumn<int>("patches");
    QTest::addColumn<int>("width");
    QTest::newRow("99") << 99 << 30;
    QTest::newRow("100") << 100 << 34;
    QTest::newRow("999") << 999 << 34;
    QTest::newRow("1000") << 1000 << 38;
}

void TestPatchSetEditorPage::rowHeaderWidensWithTheCount()
{
    QFETCH(int, patches);
    QFETCH(int, width);
    makePage(1);
    // Loads all but one patch and adds the last through the page, so the width is crossed by an
    // addition: for 100, 99 are loaded and the hundredth widens the header from 30 to 34. It also
    // spares the test a thousand button calls.
    m_model->setPatches(cmykPatches(patches - 1));
    m_page->onUpdateView();
    addPatches(1);
    QCOMPARE(m_model->patches().size(), patches);
    QCOMPARE(table()->verticalHeader()->width(), width);
}

void TestPatchSetEditorPage::twoExtraInksOpenOnTheFirst()
{
    makePage(1);
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onColorSpaceChanged", Q_ARG(int, 3)));
    // The buttons belong to extra inks 1 to 4 in this order; with two inks only the first two may
    // be seen.
    const QList<KcGlossyButton*> buttons = {form()._5Button, form()._6Button, form()._7Button,
                                            form()._8Button};
    QVERIFY(buttons.at(0)->isVisible() && buttons.at(1)->isVisible());
    QVERIFY(!buttons.at(2)->isVisible() && !buttons.at(3)->isVisible());
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("1"));
    QCOMPARE(buttons.at(1)->text(), QStringLiteral("2"));
    for (LockLabel* label : {form().lblC, form().lblM, form().lblY, form().lblK})
        QVERIFY(label->isLocked());
    QVERIFY(form()._plusNColorWidget->isVisible());
    QCOMPARE(form()._plusNColorNameLineEdit->text(), m_model->extraInkColor(1).name());
    // Seven columns are the leading one, four for CMYK and two for the extra inks.
    QCOMPARE(table()->columnCount(), 7);
}

// Going to ink 2 while ink 1 is open keeps what was typed for ink 1.
void TestPatchSetEditorPage::anotherInkAppliesTheOpenOne()
{
    makePage(1);
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onColorSpaceChanged", Q_ARG(int, 3)));
    form()._plusNColorNameLineEdit->setText(QStringLiteral("Orange"));
    form()._LSlider->setData(60.0f);
    // No Apply is pressed before this click, so switching inks alone has to store the name and the
    // L* value.
    QTest::mouseClick(form()._6Button, Qt::LeftButton);
    QCOMPARE(m_model->extraInkColor(1).name(), QStringLiteral("Orange"));
    QCOMPARE(m_model->extraInkColor(1).lab().L(), 60.0);
    QCOMPARE(form()._plusNColorNameLineEdit->text(), m_model->extraInkColor(2).name());
    // Column 5 is the first one after black, so the new name has to reach the table header as well
    // as the model.
    QCOMPARE(table()->horizontalHeaderItem(5)->text(), QStringLiteral("Orange"));
}

void TestPatchSetEditorPage::previewCutsLabWhileApplyKeepsIt()
{
    makePage(1);
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onColorSpaceChanged", Q_ARG(int, 2)));
    form()._LSlider->setData(55.9f);
    form()._ASlider->setData(20.7f);
    form()._BSlider->setData(-10.6f);
    // Called by hand once all three sliders are set, so the preview is drawn from the complete
    // colour.
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "on__LSlider_dataChanged", Q_ARG(float, 55.9f)));
    // The preview cuts towards zero: 55.9, 20.7 and -10.6 become 55, 20 and -10. Rounding would
    // give 56, 21 and -11, and so another colour.
    const QColor cut = QuarzelSDKWrapper::labToQColor(55, 20, -10);
    QCOMPARE(
        form()._colorLabel->styleSheet(),
        QStringLiteral("background-color: rgb(%1, %2, %3);").arg(cut.red()).arg(cut.green()).arg(cut.blue()));
    QTest::mouseClick(form()._applyButton, Qt::LeftButton);
    const LabColorValue stored = m_model->extraInkColor(1).lab();
    // Compared as float, because 55.9f widened to double isn't the double 55.9.
    QCOMPARE(float(stored.L()), 55.9f);
    QCOMPARE(float(stored.a()), 20.7f);
    QCOMPARE(float(stored.b()), -10.6f);
    QVERIFY(!form()._plusNColorWidget->isVisible());
}

// Only the editor takes a dropped patch set; another workflow's drop leaves the list alone.
void TestPatchSetEditorPage::dropOutsideTheEditorIsIgnored()
{
    makePage(1);
    addPatches(2);
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayProfile, ColorSpaceCMYK);
    os::RecordingMessageBoxAnswerer answers;
    QSignalSpy count(m_page.get(), &PatchSetEditorView::sgUpdateMetaInfo);
    // The file doesn't exist, so trying to load it would raise a message. The same path dropped in
    // the editor workflow below raises exactly one, which shows that the silence here comes from
    // the workflow.
    m_page->onPatchSetDropped(m_home.path() + QStringLiteral("/missing.pxf"));
    QCOMPARE(m_model->patches().size(), 2);
    QVERIFY(answers.requests().isEmpty());
    QCOMPARE(count.count(), 0);
    WorkflowModel::setWorkflowType(eWorkflowType::PatchSetEditor, ColorSpaceCMYK);
    m_page->onPatchSetDropped(m_home.path() + QStringLiteral("/missing.pxf"));
    QCOMPARE(answers.requests().size(), 1);
}

void TestPatchSetEditorPage::saveProposesTheCaption()
{
    makePage(1);
    addPatches(1);
    FileDialogNoter dialogs;
    m_page->onSaveButtonPressed(eWorkflowStep::PatchSetEditor);
    const QString caption = form()._titleLabel->text();
    QVERIFY(!caption.isEmpty());
    // Only the file name is compared, since the folder proposed isn't this test's concern.
    QCOMPARE(QFileInfo(dialogs.proposed).fileName(), caption + QStringLiteral(".pxf"));
    // An empty caption would propose just ".pxf", so the page falls back to a fixed name.
    form()._titleLabel->clear();
    m_page->onSaveButtonPressed(eWorkflowStep::PatchSetEditor);
    QCOMPARE(QFileInfo(dialogs.proposed).fileName(), QStringLiteral("My patch set.pxf"));
}

QTEST_MAIN(TestPatchSetEditorPage)
#include "tst_patchset_editor_page.moc"
