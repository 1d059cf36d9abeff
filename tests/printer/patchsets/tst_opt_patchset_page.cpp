// The product's patch-set page with the simulated dial instrument: connected, calibrated and turned to
// the substrate, each spot reading adds a spot patch up to twenty; the saved session needs eight
// patches.
#include "printer/patchsets/page/OptPatchSetView.h"
#include "support/CmykPatches.h"
#include "support/TemporaryHome.h"

#include "CorvaneSim.h"
#include "assets/ListSelectionDialog.h"
#include "assets/LoadSaveSession.h"
#include "colour/CmykColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "devices/DeviceCenter.h"
#include "engine/TestChartWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/patchsets/PatchSetModel.h"
#include "printer/tavikpages/TavikChartPageSet.h"
#include "records/charts/TestChartInfo.h"
#include "services/PalvixSettings.h"
#include "widgets/MiddleElidedComboBox.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/ModelFactory.h"
#include "workflow/TavikPrinterProfileWorkflowModel.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace KcCT;
using CorvaneSim::World;
using T = eWorkflowType;

namespace {

// A printed row of spot colours the dial is put on.
CorvaneSim::PrintedSheet spotSheet(int count)
{
    // The share runs from 0 to (count - 1) / count, so a sheet of 21 patches goes from cyan 0 and
    // yellow 1 to cyan 20/21 (about 0.95) and yellow 1/21 (about 0.05). No two patches are alike.
    // The cast to double matters: integer division would give 0 for each i.
    CorvaneSim::PrinterModel printer;
    QVector<CorvaneSim::PrintedSheet::Patch> row;
    for (int i = 0; i < count; ++i)
        row << printer.cmyk(i / double(count), 0.5, 1.0 - i / double(count), 0);
    // The sheet holds this single row, so a patch is addressed as row 0 and its index as the
    // column.
    return CorvaneSim::PrintedSheet::fromSpectra({{row}});
}

// Answers the session dialogs: the save dialog takes the planned path, the session list its first row.
class SessionDialogs : public ModalAnswerer
{
public:
    // The answerer is registered for the object's lifetime. The destructor clears the registration
    // instead of putting an earlier one back, so two answerers must not overlap in scope.
    explicit SessionDialogs(const QString& path) : m_path(path) { install(this); }
    ~SessionDialogs() override { install(nullptr); }
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        // Counted before the type is known, so a dialog that ends up rejected still shows in the
        // count.
        ++dialogs;
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            files->selectFile(m_path);
            return QDialog::Accepted;
        }
        if (auto* list = qobject_cast<ListSelectionDialog*>(dialog)) {
            list->list()->setCurrentRow(0);
            return QDialog::Accepted;
        }
        // An unexpected dialog is cancelled at once, so the test goes on to its checks instead of
        // waiting for a user.
        return QDialog::Rejected;
    }
    int dialogs = 0;

private:
    QString m_path;
};

} // namespace

// Qt Test runs the slots in the order they are declared here, not in the order of their
// definitions. Page, model and chart are built once and shared, so whatever a test leaves behind
// is what the next one starts with.
class TestOptPatchSetPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dialReadingsBecomeSpotPatchesUpToTwenty();
    void sessionNeedsEightPatches();
    void longProfileNameReadsWhole();
    void dataSaveWorkflowOffersTheSessionButtons();

private:
    // Searches the whole widget tree below the page by object name. A wrong name or a type that
    // doesn't match gives nullptr, so renaming a widget in the page means changing the name here
    // too.
    template <class W> W* find(const char* name) const { return m_page->findChild<W*>(QLatin1String(name)); }
    // The page on top of the spot stack tells the state of the instrument dialogue; the tests
    // compare this pointer with pages found by name.
    QWidget* spotPage() const { return find<QStackedWidget>("_spotStackWidget")->currentWidget(); }

    TemporaryHome m_home;
    TestChartWrapper m_wrapper;
    std::unique_ptr<ModelFactory> m_factory;
    std::unique_ptr<TavikChartPageSet> m_charts;
    WorkflowModel* m_workflow = nullptr;
    // Fetched from the factory, as m_chartModel is from the chart page set; the test never deletes
    // either of them.
    TestChartInfo* m_chart = nullptr;
    std::unique_ptr<PatchSetModel> m_model;
    TestChartModel* m_chartModel = nullptr;
    std::unique_ptr<OptPatchSetView> m_page;
};

void TestOptPatchSetPage::initTestCase()
{
    QVERIFY(m_home.isValid());
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    World::instance().setTimeScale(0);
    World::instance().reset(18);
    CorvaneDevice::DeviceCenter::distributedCenter();
    // The program's chart records and the session files of the optimization workflow.
    MeasurementModel::registerMaker();
    // The makers are registered before the factory is built and asked for its records.
    TavikChartPageSet::registerModels();
    m_factory = std::make_unique<ModelFactory>(&m_wrapper, CxfWrapper::instance());
    m_charts = std::make_unique<TavikChartPageSet>(m_factory.get());
    m_workflow = new WorkflowModel(nullptr, nullptr, nullptr, this);
    m_workflow->setTavikWorkflowModel(m_charts->makeSessionModel(this));
    // The workflow and its colour space are set before the chart record is fetched and the page is
    // built.
    WorkFlow::switchTo(T::PrinterProfileOptimization);
    WorkflowModel::setWorkflowType(T::PrinterProfileOptimization, ColorSpaceCMYK);
    // The cast gives nullptr if the record is of another type. The check then ends the set-up, and
    // Qt Test runs none of the tests.
    m_chart = qobject_cast<TestChartInfo*>(m_factory->record(ModelFactory::Record::ChartDefinition));
    QVERIFY(m_chart);
    m_chart->setColorSpace(ColorSpaceCMYK);
    // The model works on the same chart object that m_chart points to, so tests can change the
    // chart directly and then act through the page.
    m_model = std::make_unique<PatchSetModel>(&m_wrapper, CxfWrapper::instance(), m_chart);
    m_chartModel = m_charts->chartModel();
    PatchSetView::Switches product;
    product.edition = true;
    product.compact = true;
    product.minimumImageColors = 8;
    m_page = std::make_unique<OptPatchSetView>(m_model.get(), m_chartModel, nullptr, product);
    m_page->resize(1150, 755);
    m_model->enterWorkflow(true);
    m_page->show();
    // Later checks on visibility and widths need a window that is really shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // The optimized profile chosen in the source-profile list.
    const QString profile = ReferenceProfiles::cmykProfilePath();
    m_chart->setOptimizeProfile(profile);
    // The entry shows the bare file name but carries the full path as its data, the same path the
    // chart was just given. Updating the view must then select it: an index above 0 is neither "no
    // selection" (-1) nor the first row.
    find<QComboBox>("cbSourceProfiles")->addItem(QFileInfo(profile).fileName(), profile);
    m_page->onUpdateView();
    QVERIFY(find<QComboBox>("cbSourceProfiles")->currentIndex() > 0);
}

void TestOptPatchSetPage::cleanupTestCase()
{
    // Torn down in reverse order of construction, because the page was given pointers to both
    // models. The measurement model is deleted by hand while the factory still exists to hand it
    // out.
    m_page.reset();
    m_model.reset();
    m_charts.reset();
    delete m_factory->measurementModel();
    m_factory.reset();
}

void TestOptPatchSetPage::dialReadingsBecomeSpotPatchesUpToTwenty()
{
    QCOMPARE(spotPage(), find<QWidget>("_noDevicePage"));
    // The static cast isn't checked at run time; it relies on this name plugging in a dial unit.
    auto* dial = static_cast<CorvaneSim::DialUnit*>(World::instance().plug(QStringLiteral("Tintorra")));
    World::instance().settle();
    // The page may change only after further events, so the comparison is retried until it holds
    // or times out.
    QTRY_COMPARE(spotPage(), find<QWidget>("_tavikCalibration"));
    // The order is fixed: the dial has to stand on the white tile when the calibrate button is
    // clicked, and on the substrate before the page asks for spot readings.
    dial->turnDial(QStringLiteral("WhiteTile"));
    World::instance().settle();
    find<QPushButton>("_btnCalibrate")->click();
    World::instance().settle();
    dial->turnDial(QStringLiteral("Substrate"));
    World::instance().settle();
    QTRY_COMPARE(spotPage(), find<QWidget>("_instructionsPage"));

    // Twenty patches to be accepted and one more, at column 20, to be refused.
    const CorvaneSim::PrintedSheet sheet = spotSheet(21);
    dial->placeOnSheet(sheet, 0);
    os::RecordingMessageBoxAnswerer boxes;
    // Waiting for the count inside the loop keeps one reading from overtaking the next: column 0
    // must give 1 patch, column 19 must give 20.
    for (int column = 0; column < 20; ++column) {
        dial->spot(0, column);
        dial->pressButton();
        World::instance().settle();
        QTRY_COMPARE(m_model->spotPatchCount(), column + 1);
    }
    QCOMPARE(spotPage(), find<QWidget>("_spotDropDisplay"));
    // isHidden() asks about the button itself, not whether its parents are on screen.
    QVERIFY(!find<QPushButton>("_removeSpotBtn")->isHidden());
    // No message so far, which proves that the single one expected below comes from the
    // twenty-first reading.
    QVERIFY(boxes.requests().isEmpty());
    dial->spot(0, 20);
    dial->pressButton();
    World::instance().settle();
    QTRY_COMPARE(boxes.requests().size(), 1);
    QCOMPARE(boxes.requests().first().text,
             QStringLiteral("Sorry. %1 supports only up to 20 spot color measurements.")
                 .arg(QCoreApplication::applicationName()));
    QCOMPARE(m_model->spotPatchCount(), 20);

    // One click removes all twenty patches. The dial is still connected and calibrated, so the
    // page returns to the instructions, not to calibration.
    find<QPushButton>("_removeSpotBtn")->click();
    QCOMPARE(m_model->spotPatchCount(), 0);
    QCOMPARE(spotPage(), find<QWidget>("_instructionsPage"));
    dial->unplug();
    World::instance().settle();
    QTRY_COMPARE(spotPage(), find<QWidget>("_noDevicePage"));
}

void TestOptPatchSetPage::sessionNeedsEightPatches()
{
    SessionDialogs dialogs(m_home.filePath(QStringLiteral("Optimize session")));
    os::RecordingMessageBoxAnswerer boxes;
    // Seven is the largest count that must still be refused. The chart is laid out again after
    // each change of patches, before the page's slot is called.
    m_chart->setCorePatches(cmykPatches(7));
    m_chartModel->relayoutChart();
    // The slot is called by name through the meta-object. Page and test share a thread, so it has
    // finished when the call returns.
    QMetaObject::invokeMethod(m_page.get(), "on_btnCreateSession_clicked");
    QCOMPARE(boxes.captions(), QStringList{QStringLiteral("Unable to save session")});
    // The refusal comes before the save dialog is ever opened.
    QCOMPARE(dialogs.dialogs, 0);

    m_chart->setCorePatches(cmykPatches(8));
    m_chartModel->relayoutChart();
    // Set beforehand so that the comparison below shows that saving leaves the workflow step where
    // it was.
    WorkflowModel::setWorkflowStep(eWorkflowStep::PatchSet);
    QMetaObject::invokeMethod(m_page.get(), "on_btnCreateSession_clicked");
    QCOMPARE(dialogs.dialogs, 1);
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::PatchSet);
    const QString saved = m_chart->sessionFilePath();
    QVERIFY2(!saved.isEmpty(), qPrintable(boxes.captions().join('|')));
    QVERIFY(LoadSaveSession::hasSessions(LoadSaveSession::sessionNamePrefix()));
    QCOMPARE(find<QLabel>("lblActiveSession")->text(), LoadSaveSession::sessionDisplayName(saved));

    // Loading it gives the chart its saved pages again.
    m_chart->setSessionFilePath(QString());
    // The path was cleared first, so a filled one can only come from loading. The answerer picks
    // the first row of the session list, and the chart ends up with the path derived from the
    // saved one.
    QMetaObject::invokeMethod(m_page.get(), "on_btnLoadSavedSession_clicked");
    QCOMPARE(m_chart->sessionFilePath(), LoadSaveSession::chartImagePath(saved));
}

// The optimization's patch set page saves and loads sessions: with the data-save workflow on, its
// session buttons are offered.
void TestOptPatchSetPage::dataSaveWorkflowOffersTheSessionButtons()
{
    PalvixSettings::instance()->setRemotePrintingEnabled(true);
    // Runs on every way out, a failed check included, and switches the setting off instead of
    // restoring an earlier value.
    const auto restore = qScopeGuard([] { PalvixSettings::instance()->setRemotePrintingEnabled(false); });
    // The switches are handed over at construction, so this case needs a page of its own; it
    // shares the models with m_page. Being declared after the guard, it is destroyed before the
    // setting changes back.
    PatchSetView::Switches product;
    product.edition = true;
    product.compact = true;
    product.remotePrinting = true;
    OptPatchSetView page(m_model.get(), m_chartModel, nullptr, product);
    page.resize(1150, 755);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (const char* name : {"btnCreateSession", "btnLoadSavedSession"})
        QVERIFY2(page.findChild<QWidget*>(QLatin1String(name))->isVisible(), name);
}

// The test defined below is still part of the run, since the class declares it; it runs before the
// data-save test.
QTEST_MAIN(TestOptPatchSetPage)

// A profile's default name, printer, paper and date, is longer than the profile list's column: the open
// list shows it whole, and the closed box keeps both its ends and leaves out its middle.
void TestOptPatchSetPage::longProfileNameReadsWhole()
{
    auto* box = find<QComboBox>("cbSourceProfiles");
    const int before = box->currentIndex();
    const QString name = QStringLiteral("Tavik Printer CMYK_Default Paper_20261228_1200.icc");
    box->addItem(name, ReferenceProfiles::cmykProfilePath());
    // Also runs after a failed check or the early return. It removes the last entry, so nothing
    // may be added to the box after the long name.
    const auto restore = qScopeGuard([box, before] {
        box->removeItem(box->count() - 1);
        box->setCurrentIndex(before);
    });
    box->setCurrentIndex(box->count() - 1);
    QTRY_VERIFY(box->width() > 0);
    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    // If the list were narrower than the text, the name would be cut there as well.
    QVERIFY(box->view()->viewport()->width() >= box->view()->fontMetrics().horizontalAdvance(name));
    box->hidePopup();
    // The closed box must not gain its room by growing past the edge of its parent.
    QVERIFY(box->geometry().right() <= box->parentWidget()->rect().right());
    // The style reports the width left for text once frame and arrow are taken off; the box's full
    // width would be too generous.
    QStyleOptionComboBox option;
    option.initFrom(box);
    const int field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    const int needed = box->fontMetrics().horizontalAdvance(name);
    // With a wide enough field there is nothing to leave out. A field of 180 pixels for a name of
    // 320, say, goes on to the checks below.
    if (field >= needed)
        return;
    // Too long for the column: the closed box shows both ends of the name within its field.
    auto* elided = qobject_cast<MiddleElidedComboBox*>(box);
    QVERIFY2(elided,
             qPrintable(QStringLiteral("the closed box cuts the name: %1 of %2").arg(field).arg(needed)));
    const QString shown = elided->shownText();
    QVERIFY2(shown.startsWith(QStringLiteral("Tavik")) && shown.endsWith(QStringLiteral("1200.icc")),
             qPrintable(shown));
    // The shortened text has to fit as well, or it would be cut a second time when drawn.
    QVERIFY(box->fontMetrics().horizontalAdvance(shown) <= field);
}

#include "tst_opt_patchset_page.moc"
