// The patch-set editor page: typed values outside the colour space's range revert, Tab past the last
// cell appends a white patch, showing the page again keeps the list being edited, and the extra-ink
// editor's callout points at the ink being edited.
#include "printer/patchsets/page/PatchSetEditorView.h"
#include "support/CmykPatches.h"
#include "support/TemporaryHome.h"

#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "printer/charts/TestChartInfo.h"
#include "printer/patchsets/PatchSetEditorModel.h"
#include "widgets/KcGlossyButton.h"
#include "widgets/KcShrinkWidget.h"
#include "workflow/WorkflowModel.h"

#include <QTableWidget>
#include <QtTest>

using namespace KcCT;

class TestPatchSetEditorPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typedValuesAreChecked_data();
    void typedValuesAreChecked();
    void tabPastTheLastCellAddsAWhitePatch();
    void showingAgainKeepsTheList();
    void extraInkButtonsMoveTheEditorsCallout();

private:
    void makePage(int colorSpace);
    QTableWidget* table() const { return m_page->findChild<QTableWidget*>(QStringLiteral("tableWidget")); }
    double value(int row, int channel) const
    {
        ColorValue* target = nullptr;
        return m_model->patches().at(row).firstTargetColor(target) && target
                   ? target->coordinates().at(channel)
                   : -1.0;
    }

    TemporaryHome m_home;
    std::unique_ptr<PatchSetEditorModel> m_model;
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
    m_page.reset();
    m_model.reset();
}

void TestPatchSetEditorPage::makePage(int colorSpace)
{
    WorkflowModel::setWorkflowType(eWorkflowType::PatchSetEditor, TestChartColorSpace(colorSpace));
    m_page = std::make_unique<PatchSetEditorView>(m_model.get(), nullptr);
    m_page->resize(1150, 755);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestPatchSetEditorPage::typedValuesAreChecked_data()
{
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("cmyk 101") << 1 << "101" << false;
    QTest::newRow("cmyk -1") << 1 << "-1" << false;
    QTest::newRow("cmyk letters") << 1 << "abc" << false;
    QTest::newRow("cmyk 55.5") << 1 << "55.5" << true;
    QTest::newRow("rgb 255") << 0 << "255" << true;
    QTest::newRow("rgb 255.5") << 0 << "255.5" << false;
}

void TestPatchSetEditorPage::typedValuesAreChecked()
{
    QFETCH(int, colorSpace);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    makePage(colorSpace);
    QMetaObject::invokeMethod(m_page.get(), "on__btnAddPatch_clicked");
    QCOMPARE(m_model->patches().size(), 1);
    const double before = value(0, 0);
    table()->item(0, 1)->setText(typed);
    QCOMPARE(value(0, 0), taken ? typed.toDouble() : before);
    QCOMPARE(table()->item(0, 1)->text().toDouble(), taken ? typed.toDouble() : before);
}

void TestPatchSetEditorPage::tabPastTheLastCellAddsAWhitePatch()
{
    makePage(1);
    QMetaObject::invokeMethod(m_page.get(), "on__btnAddPatch_clicked");
    table()->setCurrentCell(0, 4);
    QTest::keyClick(table(), Qt::Key_Tab);
    QCOMPARE(m_model->patches().size(), 2);
    for (int channel = 0; channel < 4; ++channel)
        QCOMPARE(value(1, channel), 0.0);
    QCOMPARE(table()->rowCount(), 2);
}

// A set just loaded, or one being typed, stays when the page is shown again in the same colour space.
void TestPatchSetEditorPage::showingAgainKeepsTheList()
{
    makePage(1);
    m_model->setPatches(cmykPatches(5));
    m_page->onUpdateView();
    m_page->hide();
    m_page->show();
    QCOMPARE(m_model->patches().size(), 5);
    QCOMPARE(table()->rowCount(), 5);
    WorkflowModel::setWorkflowType(eWorkflowType::PatchSetEditor, ColorSpaceRGB);
    m_page->hide();
    m_page->show();
    QCOMPARE(m_model->patches().size(), 0);
}

QTEST_MAIN(TestPatchSetEditorPage)
#include "tst_patchset_editor_page.moc"

void TestPatchSetEditorPage::extraInkButtonsMoveTheEditorsCallout()
{
    makePage(1);
    // The colour-space choice reaches the page through its slot, as the model's change does.
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onColorSpaceChanged", Q_ARG(int, 5)));
    auto* editor = m_page->findChild<KcShrinkWidget*>(QStringLiteral("_plusNColorWidget"));
    QVERIFY(editor->showsBackgroundImage());
    QCOMPARE(editor->backgroundImage(), QStringLiteral(":/1.png"));
    QTest::mouseClick(m_page->findChild<KcGlossyButton*>(QStringLiteral("_8Button")), Qt::LeftButton);
    QCOMPARE(editor->backgroundImage(), QStringLiteral(":/4.png"));
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onColorSpaceChanged", Q_ARG(int, 1)));
    QVERIFY(!editor->showsBackgroundImage());
}
