// The measuring page host and the page base: the view chosen by the chart's instrument, the view's
// signals relayed exactly once however often the views are swapped, the chart index per workflow,
// the page built before any workflow exists, and what this product's page shows and hides.
#include "cgats/CGATSLoadQuestions.h"
#include "devices/DeviceController.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementViewRegistry.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/measurepages/SelectMeasurementConditionDialog.h"
#include "printer/measurepages/TavikMeasurementView.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QGraphicsPixmapItem>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Reports step 8 whatever workflow type a test sets, so chart code that asks its environment for
// the step gets a fixed answer without a running workflow.
class StepEnvironment : public ChartEnvironment
{
public:
    int workflowStep() const override { return 8; }
};

// Fills column by column, five rows deep, all on page 1: patch 7 lands on row 2, column 1. Twenty
// patches give rows 0 to 4 and columns 0 to 3, which is the 5 by 4 layout init() sets on the
// chart. Another count needs other numbers there.
QList<KcCT::Patch> somePatches(int count)
{
    QList<KcCT::Patch> patches;
    for (int i = 0; i < count; ++i) {
        KcCT::Patch patch;
        patch.location().setPage(1);
        patch.location().setRow(i % 5);
        patch.location().setColumn(i / 5);
        patches.append(patch);
    }
    return patches;
}

} // namespace

// One fixture object serves the whole run. Qt Test calls init() before each test and each data
// row, so chart, model and host start fresh, while the environment and the static settings from
// initTestCase() stay in force.
class TestMeasurePagesHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void viewByInstrument_data();
    void viewByInstrument();
    void relaysOnceAfterSwaps();
    void chartIndexByWorkflow_data();
    void chartIndexByWorkflow();
    void pageBeforeAnyWorkflow();
    void productShowRules();
    void onePageChart();
    void hidingLetsTheInstrumentGo();
    void importsAskForTheCondition();
    void formAloneAndUnderThePage();

private:
    TemporaryHome m_home;
    // The forwarded file requests may warn; their boxes are answered.
    os::RecordingMessageBoxAnswerer m_answerer;
    // The current environment is a bare pointer to this member, so cleanupTestCase() takes it back
    // before the fixture is destroyed.
    StepEnvironment m_environment;
    // Members are destroyed in reverse order: the host goes first, then the model it was given,
    // then the chart the model was given. Keep these three in this order.
    std::unique_ptr<TestChartInfo> m_chart;
    std::unique_ptr<MeasurementModel> m_model;
    std::unique_ptr<MeasurementWidgetForm> m_host;
};

void TestMeasurePagesHost::initTestCase()
{
    // The forwarded import finds its file dialog cancelled.
    MeasurementViewBase::setOpenFileChooser(
        [](QWidget*, const QString&, const QString&, const QString&, QString*) { return QString(); });
    ChartEnvironment::setCurrent(&m_environment);
    // With no glide time the marker is placed at once instead of being animated on the event loop.
    PatchGridScene::setMarkerGlideMilliseconds(0);
}

void TestMeasurePagesHost::cleanupTestCase()
{
    ChartEnvironment::setCurrent(nullptr);
}

void TestMeasurePagesHost::init()
{
    // The host and model were built on raw pointers, so both must go before the next lines replace
    // the chart; assigning the new chart deletes the old one.
    m_host.reset();
    m_model.reset();
    m_chart = std::make_unique<TestChartInfo>();
    m_chart->setCorePatches(somePatches(20));
    m_chart->setNumberPatchRows(5);
    m_chart->setNumberPatchColumns(4);
    m_chart->setNumberPatchPages(1);
    // No generator: the chart keeps the layout the test gives it.
    m_model = std::make_unique<MeasurementModel>(nullptr, m_chart.get());
    // The workflow type is static and outlives a test. Setting it here undoes what
    // chartIndexByWorkflow() leaves behind, and it is in place before the host is built.
    WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, TestChartColorSpace(1));
    m_host = std::make_unique<MeasurementWidgetForm>(m_model.get());
}

// The kind is what the chart says; shownKind is the registry entry expected for it. They differ in
// two rows: -1 is shown by view 1, and 4 shares view 2. For kind 9 no view is expected, so its
// shownKind is not compared.
void TestMeasurePagesHost::viewByInstrument_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("hasView");
    QTest::addColumn<int>("shownKind");
    QTest::newRow("ColorTavik") << 10 << true << 10;
    QTest::newRow("own instrument") << 11 << true << 11;
    QTest::newRow("spectrophotometer") << 0 << true << 0;
    QTest::newRow("second-generation spectrophotometer") << 1 << true << 1;
    // A chart made for no instrument is read as for the second-generation spectrophotometer.
    QTest::newRow("no instrument") << -1 << true << 1;
    QTest::newRow("Vistrel") << 9 << false << 9;
    QTest::newRow("strip reader") << 5 << true << 5;
    QTest::newRow("chart table") << 2 << true << 2;
    QTest::newRow("chart table in compatibility mode") << 4 << true << 2;
}

void TestMeasurePagesHost::viewByInstrument()
{
    QFETCH(int, kind);
    QFETCH(bool, hasView);
    QFETCH(int, shownKind);
    // Starting from instrument 11 puts a view in place first. A null view for kind 9 then proves
    // that the update removed it, not that none was ever chosen.
    m_chart->setMeasurementDevice(11);
    m_host->show();
    QVERIFY(m_host->currentView());
    m_chart->setMeasurementDevice(kind);
    m_host->onUpdateDeviceView();
    QCOMPARE(m_host->currentView() != nullptr, hasView);
    if (hasView)
        QCOMPARE(m_host->currentView(), m_host->registry()->view(shownKind));
    QVERIFY(m_host->registry()->view(10) != m_host->registry()->view(11));
    // Without a view every request is dropped quietly.
    m_host->onUpdateView();
    // These requests have no result to compare; for kind 9 the test passes by getting through them
    // with no current view.
    m_host->onLoadInMeasurementPage(QStringLiteral("chart.ICM"));
    m_host->onImportButtonPressed(eWorkflowStep::Measurement);
}

// Views are kept and reused, so a connection added at each swap would pile up. Kind 10 is shown at
// the start and twice more in the loop: without disconnecting, one emit could arrive three times.
void TestMeasurePagesHost::relaysOnceAfterSwaps()
{
    m_chart->setMeasurementDevice(10);
    m_host->show();
    MeasurementViewBase* first = m_host->currentView();
    for (int kind : {11, 10, 11, 10}) {
        m_chart->setMeasurementDevice(kind);
        m_host->onUpdateDeviceView();
    }
    // The same object comes back after four swaps, which also means the pointer taken before the
    // loop may still be used to emit below.
    QCOMPARE(m_host->currentView(), first);
    QVERIFY(!m_host->registry()->view(11)->isVisible());
    // The spies are attached after the swaps, so they count just the signals emitted by hand
    // below.
    QSignalSpy green(m_host.get(), &MeasurementWidgetForm::sgWorkflowStepSetGreen);
    QSignalSpy glow(m_host.get(), &MeasurementWidgetForm::sgGlowNext);
    emit first->sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
    emit static_cast<TavikMeasurementView*>(first)->sgGlowNext(true);
    QCOMPARE(green.size(), 1);
    QCOMPARE(glow.size(), 1);
    // The view swapped out is no longer heard.
    emit m_host->registry()->view(11)->sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
    QCOMPARE(green.size(), 1);
}

// Types 25 and 26 pass the chosen chart number through to the view. Type 6 has a single chart, so
// asking for chart 2 still gives index 0.
void TestMeasurePagesHost::chartIndexByWorkflow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("index");
    QTest::newRow("dial profile, first chart") << 25 << 1 << 1;
    QTest::newRow("dial profile, second chart") << 25 << 2 << 2;
    QTest::newRow("black and white, second chart") << 26 << 2 << 2;
    QTest::newRow("one-chart workflow") << 6 << 2 << 0;
}

void TestMeasurePagesHost::chartIndexByWorkflow()
{
    QFETCH(int, type);
    QFETCH(int, chart);
    QFETCH(int, index);
    m_chart->setMeasurementDevice(11);
    // The type is changed before the index is set and the host shown, and the result is read from
    // the view, not from the host.
    WorkflowModel::setWorkflowType(eWorkflowType(type), TestChartColorSpace(1));
    m_host->setChartIndex(chart);
    m_host->show();
    QCOMPARE(m_host->currentView()->chartIndex(), index);
}

// The page is built before the program has any workflow; the condition is reset on the chart alone.
void TestMeasurePagesHost::pageBeforeAnyWorkflow()
{
    // A precondition for the whole run: no earlier test may have created a workflow, or this one
    // would not exercise the early case.
    QVERIFY(!WorkFlow::hasInstance());
    // Set to 2 first, so that the -1 read below must come from building the view.
    m_chart->setSelectedMeasurementCondition(2);
    TavikMeasurementView view(m_model.get());
    QCOMPARE(m_chart->selectedMeasurementCondition(), -1);
    QCOMPARE(view.chartIndex(), 0);
    // The link to the model follows visibility: showing the view connects it, hiding it
    // disconnects it.
    view.show();
    QVERIFY(view.isModelConnected());
    view.hide();
    QVERIFY(!view.isModelConnected());
}

void TestMeasurePagesHost::productShowRules()
{
    m_chart->setMeasurementDevice(11);
    // A widget counts as visible only when its parents are shown too. Without this call the checks
    // for hidden controls would pass for nothing; the visible message label below shows that the
    // page is really up.
    m_host->show();
    Ui::MeasurementForm& form = m_host->currentView()->form();
    for (QWidget* hidden :
         {static_cast<QWidget*>(form.spotMode), static_cast<QWidget*>(form.barcodeCheckBox),
          static_cast<QWidget*>(form._paperPrinterWidget), static_cast<QWidget*>(form.calibrateButton),
          static_cast<QWidget*>(form.measureButton), static_cast<QWidget*>(form.btnMeasurementConditions),
          static_cast<QWidget*>(form.btnStraleCalibration)})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    QVERIFY(form._extraMessageLabel->isVisible());
    QCOMPARE(
        form._extraMessageLabel->text(),
        QStringLiteral(
            "Please allow the test chart to dry before scanning.\nTen minutes is the recommended time."));
    QCOMPARE(form._measurementTitleLabel->text(), QStringLiteral("Measure test chart patches"));
}

void TestMeasurePagesHost::onePageChart()
{
    m_chart->setMeasurementDevice(11);
    m_host->show();
    MeasurementViewBase* view = m_host->currentView();
    view->onUpdateView();
    Ui::MeasurementForm& form = view->form();
    QCOMPARE(form._pageLabel->text(), QStringLiteral("Page 1/1"));
    QVERIFY(!form._pageBackButton->isEnabled());
    QVERIFY(!form._pageForwardButton->isEnabled());
    // The product's plain page keeps its instruction as its headline while the chart is read; it never
    // names a measurement the user did not name.
    QCOMPARE(form._measurementTitleLabel->text(), QStringLiteral("Measure test chart patches"));
    // A chart title is given and the view updated again, to show that the title does not replace
    // the headline.
    m_chart->setTitle(QStringLiteral("Chart 400 Patches"));
    view->onUpdateView();
    QCOMPARE(form._measurementTitleLabel->text(), QStringLiteral("Measure test chart patches"));
    // The chart's 20 patches are on the grid, the markers beside them.
    int patches = 0;
    // Patches are recognised by their 150 by 100 bounds, and pixmap items are left out even at
    // that size. Each match adds one, so the sum must equal the 20 patches from init().
    for (QGraphicsItem* item : view->scene()->items())
        patches +=
            item->boundingRect().size() == QSizeF(150, 100) && !dynamic_cast<QGraphicsPixmapItem*>(item);
    QCOMPARE(patches, 20);
}

void TestMeasurePagesHost::hidingLetsTheInstrumentGo()
{
    m_chart->setMeasurementDevice(11);
    m_host->show();
    auto* view = static_cast<TavikMeasurementView*>(m_host->currentView());
    auto* controller = CorvaneDevice::DeviceController::controllerForName("Tintorra");
    QVERIFY(controller);
    // Fetches the listener list anew on each call, so the same check serves before and after
    // hiding.
    const auto listening = [&] {
        const auto all = controller->listeners();
        return std::find(all.begin(), all.end(), view) != all.end();
    };
    // Confirms that the view was registered while shown; otherwise its absence after hiding would
    // prove nothing.
    QVERIFY(listening());
    m_host->hide();
    view->hide();
    QVERIFY(!listening());
    // Hiding also empties the scene, while the page number stays at a valid 1.
    QVERIFY(view->scene()->items().isEmpty());
    QCOMPARE(view->currentPage(), 1);
}

// While the host lives, a file without a condition is asked about with the condition dialog.
void TestMeasurePagesHost::importsAskForTheCondition()
{
    // The question opens a modal dialog and blocks until it is answered. The click must therefore
    // be queued beforehand; the timer fires inside the dialog's own event loop, picks M2 and
    // confirms, which yields 2.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<SelectMeasurementConditionDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->_M2Button->click();
        dialog->_buttonBox->button(QDialogButtonBox::Ok)->click();
    });
    // A wait cursor is set as a long import might have it, to check that no override cursor is
    // left once the question has been asked.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCOMPARE(CGATSLoadQuestions::current()->askMeasurementCondition(), 2);
    QVERIFY(!QApplication::overrideCursor());
    // Destroying the host withdraws its dialog. The next call must return 0 by itself, since no
    // timer is queued to answer a second dialog.
    m_host.reset();
    QCOMPARE(CGATSLoadQuestions::current()->askMeasurementCondition(), 0);
}

// The form alone opens on the chart with every section head checked; the page folds the printer and
// paper sections. Help keys and style tags are part of the form.
void TestMeasurePagesHost::formAloneAndUnderThePage()
{
    QWidget bare;
    Ui::MeasurementForm form;
    form.setupUi(&bare);
    QCOMPARE(bare.objectName(), QStringLiteral("MeasurementForm"));
    QCOMPARE(form.stackedWidget->currentWidget(), form.measurementPage);
    for (QPushButton* head : {form.instrumentButton, form.btnMeasurementConditions, form.averagingButton,
                              form.printerButton, form.paperButton}) {
        QVERIFY2(head->isCheckable() && head->isChecked(), qPrintable(head->objectName()));
        // The style sheet property holds a plain tag here, not style rules, so it is compared as
        // an exact word.
        QCOMPARE(head->styleSheet(), QStringLiteral("expandablebutton"));
    }
    QCOMPARE(form.spotMode->whatsThis(), QStringLiteral("measurementmode"));
    QCOMPARE(form.lblMeasGeo->styleSheet(), QStringLiteral("datalabel"));
    QCOMPARE(form.stackedWidget->count(), 4);

    TavikMeasurementView view(m_model.get());
    QCOMPARE(view.objectName(), QStringLiteral("_measurementViewBase"));
    QVERIFY(!view.form().printerButton->isChecked());
    QVERIFY(!view.form().paperButton->isChecked());
    // The view must be shown before section visibility can be tested. The first click on the
    // section head folds its widget away, the second brings it back.
    view.show();
    view.form().instrumentButton->click();
    QVERIFY(!view.form().measurementInstrumentWidget->isVisible());
    view.form().instrumentButton->click();
    QVERIFY(view.form().measurementInstrumentWidget->isVisible());
}

QTEST_MAIN(TestMeasurePagesHost)
#include "tst_measurepages_host.moc"
