// The print QA pages: the wedge choice and its patch grid, the wedge chart page's instruments and
// save button, and the reference page's loading, refusals and faint unmatched patches.
#include "CorvaneSim.h"
#include "assets/AssetsModel.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/SpectralColorValue.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/printing/SaveTestChart.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "printer/qa/views/ControlWedgeView.h"
#include "printer/qa/views/PatchWedgeView.h"
#include "printer/qa/views/ReferenceQASettingsView.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/ControlWedgeTables.h"
#include "records/qa/PrinterQAInfo.h"
#include "support/FixedChartEnvironment.h"
#include "support/KeepStandard.h"
#include "support/PressWedge.h"
#include "support/TemporaryHome.h"
#include "support/WindowPicture.h"
#include "ui_TestChartForm.h"
#include "widgets/ColorChart.h"
#include "widgets/ColorSample.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/ProductImages.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace KcCT;

namespace {

// Chooses the planned file in the open dialog.
class ChooseFile : public ModalAnswerer
{
public:
    // Constructing the object already installs it as the one that answers dialogs, so a test needs
    // nothing but a local variable. The destructor installs nullptr rather than an earlier
    // answerer, so two of these must not be nested.
    explicit ChooseFile(const QString& path) : m_path(path) { install(this); }
    ~ChooseFile() override { install(nullptr); }
    // The dialog is never executed: the function passed in is ignored, the file is marked as
    // selected and the caller at once sees an accepted dialog. A dialog that is not a QFileDialog
    // is accepted too, with nothing chosen in it.
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        if (auto* files = qobject_cast<QFileDialog*>(dialog))
            files->selectFile(m_path);
        return QDialog::Accepted;
    }

private:
    QString m_path;
};

} // namespace

// Qt Test runs initTestCase() once and init() before each test function and each of its data rows,
// so a row starts with new records, new models and no recorded boxes. The tests build their pages
// over those models, call the pages' slots directly, and read the outcome from signals, the shared
// chart info, the QA record and the recorded message boxes.
class TestPrinterQAPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void wedgeGrid_data();
    void wedgeGrid();
    void choosingTheCurrentWedgeAgainChangesNothing();
    void aModelWithoutAWedgeFallsBackToTheFirst();
    void wedgeChartInstruments_data();
    void wedgeChartInstruments();
    void wedgeChartIgnoresInstrumentsTheWedgeDoesNotOffer();
    void emptyReferenceFolderWarnsOnShow();
    void refusedReferences_data();
    void refusedReferences();
    void refusalsLieOverThePagesWindow_data();
    void refusalsLieOverThePagesWindow();
    void acceptedReferenceDrawsItsPatches();
    void testMethodFollowsTheWedge_data();
    void testMethodFollowsTheWedge();
    void mediaWedgeFromChoiceToAdoptedReference();
    void importAsksBeforeReplacingAReference_data();
    void importAsksBeforeReplacingAReference();
    void importRefusesAFileOfAnotherKind_data();
    void importRefusesAFileOfAnotherKind();

private:
    // A reference of the wedge's own colours, measured, written as a measurement file; `foreign`
    // adds a colour that the wedge does not hold, `drop` leaves that many wedge colours out.
    QString writeReference(int type, const QString& name, int drop = 0, bool foreign = false);
    QStringList boxTexts() const;

    // One home folder serves the whole run. Files a test writes here are still present for later
    // tests and rows, except the reference folder, which init() empties.
    TemporaryHome m_home;
    FixedChartEnvironment m_environment;
    KeepStandard m_question;
    // Unlike the models below, which init() rebuilds, this wrapper is shared by all the tests.
    TestChartWrapper m_wrapper;
    std::unique_ptr<os::RecordingMessageBoxAnswerer> m_boxes;
    std::unique_ptr<TestChartInfo> m_shared;
    std::unique_ptr<PrinterQAInfo> m_record;
    std::unique_ptr<ReferenceQASettingsModel> m_model;
    std::unique_ptr<TestChartModel> m_chartModel;
};

void TestPrinterQAPages::initTestCase()
{
    // The pages' icons and the style sheet their pictures are taken under; the patches are shown
    // through the program's reference profiles, as beside the program.
    ProductImages::registerResources();
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // The environment, and the question below, are handed over by address, so both are members
    // that last as long as the test object and not locals of this function.
    ChartEnvironment::setCurrent(&m_environment);
    WorkFlow::switchTo(eWorkflowType::PrinterQA);
    WorkFlow::getInstance()->setMeasurementConditionFlag(0, false);
    CxfWrapper::setCalibrationQuestion(&m_question);
}

void TestPrinterQAPages::init()
{
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    // The last answerer goes first: each restores the one before it.
    m_boxes.reset();
    // A new answerer starts with no requests, which is why tests can compare the absolute number
    // of boxes.
    m_boxes = std::make_unique<os::RecordingMessageBoxAnswerer>();
    m_shared = std::make_unique<TestChartInfo>();
    m_shared->setColorSpace(1);
    m_record = std::make_unique<PrinterQAInfo>();
    m_model = std::make_unique<ReferenceQASettingsModel>(m_shared.get(), m_record.get());
    m_chartModel = std::make_unique<TestChartModel>(&m_wrapper, CxfWrapper::instance(), m_shared.get());
    // References saved by an earlier test or row would otherwise fill the page's list. The
    // empty-folder warning and the question before replacing a file both depend on exactly which
    // references are there.
    QDir(WorkspaceUtilities::referenceMeasurementsPath(1)).removeRecursively();
}

QString TestPrinterQAPages::writeReference(int type, const QString& name, int drop, bool foreign)
{
    TestChartInfo printed;
    printed.setColorSpace(1);
    // This name travels through the file: acceptedReferenceDrawsItsPatches() expects it back in
    // the page's printer label.
    printed.setPrinterName(QStringLiteral("Press 1"));
    // Colours are left out from the front of the list. For the media wedge, a drop of 2 leaves 70
    // of the 72 patches; a drop of 0 keeps the whole wedge.
    PatchList_t patches = ControlWedgeCatalogue::wedgePatches(type).mid(drop);
    // The extra colour is appended before the loop below, so it gets a measurement like the
    // others. With nothing dropped, the media wedge's file then holds 73 patches.
    if (foreign) {
        Patch odd;
        odd.setTargetColor(CmykColorValue(QVector<double>{13.3, 7.7, 3.3, 1.1}));
        patches.append(odd);
    }
    // Lightness falls by 0.5 per patch, so no two patches have the same reading. The first is (90,
    // 0, 0) and the last of 72, at i = 71, is (54.5, 1, -1). The values are invented and do not
    // follow from the target colours.
    for (int i = 0; i < patches.size(); ++i)
        patches[i].addMeasurement(kIlluminationM1, new LabColorValue(90 - i * 0.5, i % 7, -(i % 5)));
    printed.setCorePatches(patches);
    // QVERIFY cannot be used in a function that returns a value, so the path goes back unchecked
    // and tests that depend on the file verify that it is not empty.
    return PressWedge::saveReference(printed, name);
}

QStringList TestPrinterQAPages::boxTexts() const
{
    QStringList texts;
    for (const os::MessageBoxRequest& request : m_boxes->requests())
        texts << request.text;
    return texts;
}

// The expected rows follow from a grid 10000 units wide. A cell of 1250 gives 8 columns, so 54
// patches need 7 rows; 1111 gives 9 columns and 72 patches fill 8 rows; 243 gives 41 columns and
// 40 rows for 1617; 555 gives 18 columns and 17 rows for 300.
void TestPrinterQAPages::wedgeGrid_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("patches");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("rows");
    QTest::newRow("54 patches") << 0 << 54 << 1250 << 7;
    QTest::newRow("media wedge") << 8 << 72 << 1111 << 8;
    QTest::newRow("1617 patches") << 4 << 1617 << 243 << 40;
    QTest::newRow("300 patches") << 5 << 300 << 555 << 17;
}

void TestPrinterQAPages::wedgeGrid()
{
    QFETCH(int, type);
    QFETCH(int, patches);
    QFETCH(int, cell);
    QFETCH(int, rows);
    PatchWedgeView page(m_model.get(), m_chartModel.get());
    page.fillControlWedgeComboBox();
    // The spies are created after the list is filled, so the counts below hold only what the
    // choice itself emits.
    QSignalSpy steps(&page, &PatchWedgeView::sgWorkflowStepSetGreen);
    QSignalSpy meta(&page, &PatchWedgeView::sgUpdateMetaInfo);
    auto* combo = page.findChild<QComboBox*>(QStringLiteral("_controlWedgeComboBox"));
    // The list position is looked up by the wedge's name, because the slot takes a position in the
    // box while the model and the tables work with the wedge type.
    const int index = combo->findText(ControlWedgeTables::controlWedgeNames().value(type));
    page.on__controlWedgeComboBox_activated(index);
    QCOMPARE(page.currentWedgeType(), type);
    QCOMPARE(m_model->getControlWedgeType(), type);
    QCOMPARE(m_model->wedgeChartInfo().currentPatches().size(), patches);
    QCOMPARE(meta.last().at(0).toString(), QString::number(patches));
    QCOMPARE(page.scene()->items().size(), patches);
    // The largest x and the largest y are collected separately, whatever order the scene returns
    // its items in. They give the left edge of the last column and the top edge of the last row.
    QPointF last;
    for (QGraphicsItem* item : page.scene()->items())
        last = QPointF(std::max(last.x(), item->pos().x()), std::max(last.y(), item->pos().y()));
    QVERIFY(last.x() + cell <= 10000.0);
    // The division turns the top of the last row into a row number counted from 0. For the media
    // wedge, a top edge of 7777 with cells of 1111 gives 7, and so 8 rows.
    QCOMPARE(int(last.y()) / cell + 1, rows);
    QVERIFY(m_shared->controlWedgeSelected());
    QCOMPARE(m_shared->title(), ControlWedgeTables::controlWedgeNames().value(type));
    // The chosen wedge marks its own step done, and its layout ready to print.
    QCOMPARE(steps.count(), 4);
    QCOMPARE(steps.at(0).at(0).value<eWorkflowStep>(), eWorkflowStep::PatchSet);
    QVERIFY(steps.at(0).at(1).toBool());
    QCOMPARE(steps.at(1).at(0).value<eWorkflowStep>(), eWorkflowStep::TestChart);
    QVERIFY(steps.at(1).at(1).toBool());
    // The order of the signals matters here: the two steps that are done come first, and the last
    // signal must take a step back. The third is only counted.
    QVERIFY(!steps.at(3).at(1).toBool());
    // The override cursor is null only when each cursor that was set has been restored, so this
    // catches a path that leaves the waiting cursor on.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TestPrinterQAPages::choosingTheCurrentWedgeAgainChangesNothing()
{
    PatchWedgeView page(m_model.get(), m_chartModel.get());
    page.fillControlWedgeComboBox();
    auto* combo = page.findChild<QComboBox*>(QStringLiteral("_controlWedgeComboBox"));
    const int index = combo->findText(ControlWedgeTables::controlWedgeNames().value(8));
    page.on__controlWedgeComboBox_activated(index);
    // The spies start after the first choice, so any signal they record comes from choosing the
    // same entry a second time.
    QSignalSpy steps(&page, &PatchWedgeView::sgWorkflowStepSetGreen);
    QSignalSpy resets(m_model.get(), &ReferenceQASettingsModel::sgResetReferenceChart);
    page.on__controlWedgeComboBox_activated(index);
    QCOMPARE(steps.count(), 0);
    QCOMPARE(resets.count(), 0);
    // An index of no entry only clears the chosen-wedge mark.
    page.selectControlWedge(14, false);
    QVERIFY(!m_shared->controlWedgeSelected());
    QCOMPARE(steps.count(), 1);
    QCOMPARE(steps.last().at(0).value<eWorkflowStep>(), eWorkflowStep::PatchSet);
    QVERIFY(!steps.last().at(1).toBool());
    // The chosen mark and the wedge type are separate state: clearing the mark leaves the model on
    // the media wedge.
    QCOMPARE(m_model->getControlWedgeType(), 8);
}

void TestPrinterQAPages::aModelWithoutAWedgeFallsBackToTheFirst()
{
    PatchWedgeView page(m_model.get(), m_chartModel.get());
    page.fillControlWedgeComboBox();
    // A type of -1 stands for no wedge. It is set after the list is filled, so the fallback to
    // type 0 with its 54 patches has to come from onUpdateView().
    m_model->setControlWedgeType(-1, false);
    page.onUpdateView();
    QCOMPARE(m_model->getControlWedgeType(), 0);
    QCOMPARE(page.scene()->items().size(), 54);
}

void TestPrinterQAPages::wedgeChartInstruments_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("instruments");
    QTest::addColumn<bool>("enabled");
    const QStringList strip{QStringLiteral("NqScandor 2 XL"), QStringLiteral("NqScandor 2"),
                            QStringLiteral("NqScandor XL"), QStringLiteral("NqScandor")};
    // The names are compared as a whole list, so their order in the box is part of what is
    // expected.
    QTest::newRow("strip reader wedge") << 3 << strip << true;
    // The same instruments are listed here, but the box is locked. This is also the row for which
    // the page-back button must be visible.
    QTest::newRow("two-page strip reader wedge") << 14 << strip << false;
    QTest::newRow("control strip") << 11 << QStringList{QStringLiteral("Oculan"), QStringLiteral("Oculan 2")}
                                   << true;
    QTest::newRow("media wedge") << 8
                                 << QStringList{QStringLiteral("Oculan"), QStringLiteral("Oculan 2"),
                                                QStringLiteral("Tablix"), QStringLiteral("Tablix 2"),
                                                QStringLiteral("Tablix (Compatibility Mode)")}
                                 << true;
}

void TestPrinterQAPages::wedgeChartInstruments()
{
    QFETCH(int, type);
    QFETCH(QStringList, instruments);
    QFETCH(bool, enabled);
    // The type and the chosen mark are set directly, so this test does not depend on the wedge
    // page having made the choice.
    m_model->setControlWedgeType(type, false);
    m_shared->setControlWedgeSelected(true);
    ControlWedgeView page(m_chartModel.get(), m_model.get());
    page.resize(1000, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QComboBox* combo = page.form()->deviceTypeComboBox;
    QStringList listed;
    for (int i = 0; i < combo->count(); ++i)
        listed << combo->itemText(i);
    QCOMPARE(listed, instruments);
    QCOMPARE(combo->isEnabled(), enabled);
    // A child widget counts as visible only while its window is shown too, so this check and the
    // one on the back button need the page on the screen first.
    QVERIFY(page.form()->_btnSaveAs->isVisible());
    QVERIFY(!page.form()->paperFormatComboBox->isEnabled());
    QCOMPARE(page.form()->pageBackButton->isVisible(), type == 14);
    // The wedge's own picture stands for the chart.
    QVERIFY(page.chartImageLabel()->pixmap() && !page.chartImageLabel()->pixmap()->isNull());
}

void TestPrinterQAPages::wedgeChartIgnoresInstrumentsTheWedgeDoesNotOffer()
{
    m_model->setControlWedgeType(11, false);
    ControlWedgeView page(m_chartModel.get(), m_model.get());
    page.resize(1000, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The control strip, type 11, offers only the two Oculan instruments, and 0 is the Oculan.
    const int device = m_chartModel->measurementDevice();
    // Without an instrument connected the wedge's own instrument stays.
    QCOMPARE(device, 0);
    QVERIFY(page.connectedDevices().isEmpty());
}

void TestPrinterQAPages::emptyReferenceFolderWarnsOnShow()
{
    AssetsModel assets;
    ReferenceQASettingsView page(m_model.get(), &assets);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The folder is empty because init() removed it, and showing the page is enough to raise the
    // warning.
    QCOMPARE(boxTexts(), QStringList{QStringLiteral("No Reference measurements available")});
    // A name that is not in the folder is passed over without a further box, so the count stays at
    // 1.
    page.onReferenceChartNameChanged(QStringLiteral("gone.mxf"));
    QCOMPARE(boxTexts().size(), 1);
}

void TestPrinterQAPages::refusedReferences_data()
{
    // An empty content tells the tests to generate a real reference that lacks `drop` wedge
    // colours; any other content is written to the file as it stands.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("drop");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a measurement file") << QStringLiteral("notes.txt") << QStringLiteral("text") << 0
                                            << QStringLiteral("Invalid measurement file");
    // The name ends like a measurement file, so this row needs the contents to be examined, yet it
    // expects the same message as a file with the wrong ending.
    QTest::newRow("no version") << QStringLiteral("broken.mxf") << QStringLiteral("<nothing/>") << 0
                                << QStringLiteral("Invalid measurement file");
    QTest::newRow("wedge colours missing")
        << QStringLiteral("short.mxf") << QString() << 2
        << QStringLiteral(
               "The selected reference file does not include all colors found in the selected control "
               "wedge.");
}

void TestPrinterQAPages::refusedReferences()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(int, drop);
    QFETCH(QString, message);
    m_model->setControlWedgeType(8, false);
    QString path;
    if (content.isEmpty()) {
        path = writeReference(8, name, drop);
    } else {
        path = QDir(m_home.path()).filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }
    QVERIFY(!path.isEmpty());
    AssetsModel assets;
    ReferenceQASettingsView page(m_model.get(), &assets);
    QSignalSpy steps(&page, &ReferenceQASettingsView::sgWorkflowStepSetGreen);
    QSignalSpy selected(&page, &ReferenceQASettingsView::sgReferenceFileSelected);
    // The answer has to be planned before the drop, since a box is answered while the call is
    // still running.
    m_boxes->planAnswer(QMessageBox::No);
    page.onMeasurementDropped(path);
    // The message only has to be among the boxes, because a refusal may raise more than one. All
    // the texts are printed if it is missing.
    QVERIFY2(boxTexts().contains(message), qPrintable(boxTexts().join('|')));
    QCOMPARE(selected.count(), 0);
    QVERIFY(!steps.isEmpty());
    QVERIFY(!steps.last().at(1).toBool());
    // A refusal must leave no trace: neither the page nor the record may hold the name of the
    // refused file.
    QVERIFY(page.currentFileName().isEmpty());
    QVERIFY(m_record->referenceFileName().isEmpty());
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TestPrinterQAPages::refusalsLieOverThePagesWindow_data()
{
    refusedReferences_data();
}

// A refused reference is told over the window that shows the page, also when another window (the
// instruments' panel beside it) was the one touched last.
void TestPrinterQAPages::refusalsLieOverThePagesWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(int, drop);
    QFETCH(QString, message);
    m_model->setControlWedgeType(8, false);
    QString path = QDir(m_home.path()).filePath(name);
    if (content.isEmpty()) {
        path = writeReference(8, name, drop);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }
    AssetsModel assets;
    QWidget window;
    window.resize(1150, 755);
    // The window owns the page and deletes it. It is declared after the assets model, so the page
    // is gone before the model it was given.
    auto* page = new ReferenceQASettingsView(m_model.get(), &assets, &window);
    page->resize(window.size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget panel;
    panel.show();
    QApplication::setActiveWindow(&panel);
    // The window system may report the activation later, so the test waits for it. Dropping
    // earlier could leave the page's own window active, and the check of the parent would then
    // prove nothing.
    QTRY_COMPARE(QApplication::activeWindow(), &panel);
    // Showing the page may already have raised the empty-folder warning, as the rows with their
    // own content put no file among the references. Only boxes beyond this count belong to the
    // drop.
    const int before = m_boxes->requests().size();
    m_boxes->planAnswer(QMessageBox::No);
    page->onMeasurementDropped(path);
    QVERIFY(m_boxes->requests().size() > before);
    QCOMPARE(m_boxes->requests().last().text, message);
    // The box must belong to the top-level window that holds the page, not to the page itself and
    // not to the active panel.
    QCOMPARE(m_boxes->requests().last().parent, &window);
}

void TestPrinterQAPages::acceptedReferenceDrawsItsPatches()
{
    m_model->setControlWedgeType(8, false);
    // The capital ending checks that the kind of file is recognised whatever its case, and the
    // last argument adds the one colour the wedge lacks.
    const QString path = writeReference(8, QStringLiteral("Press.MXF"), 0, true);
    QVERIFY(!path.isEmpty());
    AssetsModel assets;
    ReferenceQASettingsView page(m_model.get(), &assets);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy steps(&page, &ReferenceQASettingsView::sgWorkflowStepSetGreen);
    QSignalSpy selected(&page, &ReferenceQASettingsView::sgReferenceFileSelected);
    page.onMeasurementDropped(path);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().at(0).toString(), QStringLiteral("Press.MXF"));
    QVERIFY(steps.last().at(1).toBool());
    QCOMPARE(m_record->referenceFileName(), QStringLiteral("Press.MXF"));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblPrinterInformation"))->text(),
             QStringLiteral("Press 1"));
    // The foreign colour is drawn faint, the wedge's own at full strength.
    const QList<QGraphicsItem*> items = page.scene()->items();
    // The scene shows the patches of the reference and not those of the wedge: 72 that match and
    // the foreign one.
    QCOMPARE(items.size(), 73);
    int faint = 0;
    for (QGraphicsItem* item : items)
        faint += item->opacity() < 0.5 ? 1 : 0;
    QCOMPARE(faint, 1);
    QCOMPARE(page.findChild<QComboBox*>(QStringLiteral("_referenceMeasurementComboBox"))->currentText(),
             QStringLiteral("Press.MXF"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TestPrinterQAPages::testMethodFollowsTheWedge_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("method");
    QTest::newRow("2009 wedge") << 0 << QStringLiteral("IDEAlliance");
    QTest::newRow("control strip") << 12 << QStringLiteral("Japan Color Control Strip");
    QTest::newRow("proof wedge") << 13 << QStringLiteral("Japan Color Proof Equip/Operation Coated");
    QTest::newRow("media wedge") << 8 << QStringLiteral("ISO 12647-7");
    // Without a wedge the page names the same method as for the media wedge.
    QTest::newRow("none") << -1 << QStringLiteral("ISO 12647-7");
}

void TestPrinterQAPages::testMethodFollowsTheWedge()
{
    QFETCH(int, type);
    QFETCH(QString, method);
    m_model->setControlWedgeType(type, false);
    // A reference in the folder keeps the empty-folder warning away when the page is shown. Each
    // row uses this same file of wedge type 0, so the label can only follow the type set in the
    // model.
    writeReference(0, QStringLiteral("any.mxf"));
    AssetsModel assets;
    ReferenceQASettingsView page(m_model.get(), &assets);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblAnalysisCriteria"))->text(), method);
}

void TestPrinterQAPages::mediaWedgeFromChoiceToAdoptedReference()
{
    // The wedge page picks the media wedge.
    PatchWedgeView wedgePage(m_model.get(), m_chartModel.get());
    wedgePage.fillControlWedgeComboBox();
    auto* combo = wedgePage.findChild<QComboBox*>(QStringLiteral("_controlWedgeComboBox"));
    wedgePage.on__controlWedgeComboBox_activated(
        combo->findText(ControlWedgeTables::controlWedgeNames().value(8)));
    QCOMPARE(m_model->wedgeChartInfo().currentPatches().size(), 72);
    wedgePage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wedgePage));
    keepWindowPicture(&wedgePage, "qa-wedge-page.png");

    // Its chart page offers its instruments and saves its ready-made chart.
    ControlWedgeView chartPage(m_chartModel.get(), m_model.get());
    chartPage.resize(1000, 700);
    chartPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chartPage));
    QCOMPARE(chartPage.form()->deviceTypeComboBox->count(), 5);
    QVERIFY(chartPage.form()->_btnSaveAs->isEnabled());
    const QString saved = QDir(m_home.path()).filePath(QStringLiteral("media wedge.tif"));
    // The replacement returns the path at once, so no dialog opens. It is taken back right after
    // the click so that it does not answer a later save.
    SaveTestChart::setSaveDialog([saved](const QString&, const QString&, const QString&) { return saved; });
    chartPage.form()->_btnSaveAs->click();
    SaveTestChart::setSaveDialog({});
    // The size of a missing file is 0, so this one check covers both a file that was never written
    // and an empty one.
    QVERIFY(QFileInfo(saved).size() > 0);
    keepWindowPicture(&chartPage, "qa-wedge-chart-page.png");

    // The printed wedge, measured, is recognised and arrives at the model.
    CorvaneSim::PrinterModel press;
    PatchList_t measured = ControlWedgeCatalogue::wedgePatches(8);
    for (Patch& patch : measured) {
        ColorValue* target = nullptr;
        QVERIFY(patch.firstTargetColor(target));
        const QVector<double>& c = target->coordinates();
        // The target's coordinates are percentages while the simulated press takes fractions, so
        // an ink of 50 goes in as 0.5. The spectrum the press returns becomes the patch's reading.
        patch.addMeasurement(
            kIlluminationM1,
            new SpectralColorValue(press.cmyk(c[0] / 100, c[1] / 100, c[2] / 100, c[3] / 100), 1));
    }
    QCOMPARE(ControlWedgeCatalogue::detectControlWedge(measured, 0), 8);
    // The slot is called directly with the detected type, so the readings reach the record without
    // a measuring page or model.
    m_model->onControlWedgeMeasurementDropped(8, measured);

    // A reference of the press is adopted and handed to the verification.
    const QString reference = writeReference(8, QStringLiteral("press.mxf"));
    AssetsModel assets;
    ReferenceQASettingsView referencePage(m_model.get(), &assets);
    // The spy listens to the model and not to the page, as the model passes the adopted reference
    // on.
    QSignalSpy verification(m_model.get(), &ReferenceQASettingsModel::sgQAReferenceFileSelected);
    referencePage.onMeasurementDropped(reference);
    QCOMPARE(verification.count(), 1);
    QCOMPARE(m_record->referenceFileName(), QStringLiteral("press.mxf"));
    QCOMPARE(m_record->controlWedgePatches().size(), 72);
    // The recorder has been running since init(), so this covers the whole path: the wedge choice,
    // saving the chart and adopting the reference all went through without a box.
    QVERIFY(boxTexts().isEmpty());
    referencePage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&referencePage));
    keepWindowPicture(&referencePage, "qa-reference-page.png");
}

void TestPrinterQAPages::importAsksBeforeReplacingAReference_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("keep the one there") << false;
    QTest::newRow("replace it") << true;
}

void TestPrinterQAPages::importAsksBeforeReplacingAReference()
{
    QFETCH(bool, replace);
    m_model->setControlWedgeType(8, false);
    const QString there = writeReference(8, QStringLiteral("press.mxf"));
    // The bytes are read inside a function called on the spot, so the file is closed again before
    // the import may replace it.
    const QByteArray before = [&] {
        QFile file(there);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The same name from elsewhere, holding a colour the old one lacks.
    QDir(m_home.path()).mkpath(QStringLiteral("outside"));
    const QString outside = QDir(m_home.path()).filePath(QStringLiteral("outside/press.mxf"));
    // The home folder outlives the first row, and QFile::copy() does not overwrite, so a file left
    // by that row would make the copy below fail.
    QFile::remove(outside);
    QVERIFY(QFile::copy(writeReference(8, QStringLiteral("other.mxf"), 0, true), outside));
    AssetsModel assets;
    ReferenceQASettingsView page(m_model.get(), &assets);
    QSignalSpy selected(&page, &ReferenceQASettingsView::sgReferenceFileSelected);
    m_boxes->planAnswer(replace ? QMessageBox::Yes : QMessageBox::No);
    ChooseFile choose(outside);
    // An import meant for another step must be ignored. The file dialog is already answered at
    // this point, so a page that reacted would go on to the question about the existing file.
    page.onImportButtonPressed(eWorkflowStep::TestChart);
    QVERIFY(m_boxes->requests().isEmpty());
    page.onImportButtonPressed(eWorkflowStep::PrinterQAReference);
    QCOMPARE(m_boxes->requests().size(), 1);
    QCOMPARE(m_boxes->requests().first().text, QStringLiteral("<press.mxf> already exists.\nOverwite?"));
    QFile file(there);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One comparison serves both rows: after No the bytes must equal the old ones, after Yes they
    // must differ, which the extra colour in the new file ensures.
    QCOMPARE(file.readAll() == before, !replace);
    QCOMPARE(selected.count(), replace ? 1 : 0);
    // The 73 patches show that the new file was read, as the old one holds 72. After No nothing is
    // adopted, not even the reference that was kept.
    QCOMPARE(m_record->referencePatches().size(), replace ? 73 : 0);
}

void TestPrinterQAPages::importRefusesAFileOfAnotherKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a chart PDF") << QStringLiteral("chart.pdf") << QByteArray("%PDF-1.4\n%%EOF\n")
                                 << QStringLiteral(
                                        "chart.pdf is not a measurement file: the reference is the "
                                        "measurement file (.mxf) of the approved print's control "
                                        "wedge.");
    // The ending is right, but the contents carry no version. The expected text is only the
    // beginning of the message, since the test compares with startsWith().
    QTest::newRow("an unreadable measurement file")
        << QStringLiteral("unreadable.mxf") << QByteArray("<nothing/>")
        << QStringLiteral("Error reading CxF version information: ");
}

// A file of another kind is refused with its reason and copied nowhere: neither into the references
// nor anywhere else in the workspace.
void TestPrinterQAPages::importRefusesAFileOfAnotherKind()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    m_model->setControlWedgeType(8, false);
    QDir(m_home.path()).mkpath(QStringLiteral("outside"));
    const QString outside = QDir(m_home.path()).filePath(QStringLiteral("outside/") + name);
    {
        // The inner block closes the file, so its content is on the disk before the import reads
        // it.
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    AssetsModel assets;
    ReferenceQASettingsView page(m_model.get(), &assets);
    QSignalSpy selected(&page, &ReferenceQASettingsView::sgReferenceFileSelected);
    ChooseFile choose(outside);
    page.onImportButtonPressed(eWorkflowStep::PrinterQAReference);
    // The page is never shown, so the empty-folder warning cannot add a box here. If no box came
    // up, the test ends at this line and does not ask an empty list for its first text.
    QCOMPARE(boxTexts().size(), 1);
    QVERIFY2(boxTexts().first().startsWith(reason), qPrintable(boxTexts().first()));
    QCOMPARE(selected.count(), 0);
    // The search covers the whole home folder and so also finds the source file, which must be the
    // only match. The names in the data rows must therefore not be used by other tests, whose
    // files stay in this folder.
    QDirIterator files(m_home.path(), {name}, QDir::Files, QDirIterator::Subdirectories);
    QStringList copies;
    while (files.hasNext())
        copies << files.next();
    QCOMPARE(copies, QStringList{outside});
}

// The macro creates the application object before the test object, which the widgets need. The
// class is declared in a source file, so its generated meta-object code has to be included after
// it.
QTEST_MAIN(TestPrinterQAPages)
#include "tst_printer_qa_pages.moc"
