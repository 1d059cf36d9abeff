/*
 * Drives the two-chart printing page through its widgets and slots and checks what arrives in the
 * chart record, the patch and chart models, the stored settings and the print job. Scripted print
 * queues, answerers for message boxes, file dialogs and print dialogs, and a plain-file store for
 * workflows stand in for the machine and the user. Each test builds a page on fresh models, acts
 * on it, then compares widget texts, model values and recorded signals. Settings, workflow type
 * and step, the injected queues and the dialog hooks are process-wide, so the fixture resets the
 * first three before each test, and tests that replace a hook put it back.
 */
#include "printer/tavikpages/TavikTestChartView.h"
#include "support/MeasuredFirstChart.h"
#include "support/PatientWait.h"
#include "support/SimulatedCmykQueue.h"

#include "assets/FileUtilities.h"
#include "assets/ListSelectionDialog.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "icc/ReferencePrinter.h"
#include "os/PrintDialogs.h"
#include "os/PrinterList.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/patchsets/TavikPatchSetModel.h"
#include "printer/printing/CPrintCMYKImage.h"
#include "printer/printing/SaveTestChart.h"
#include "printer/printing/TestChartPrint.h"
#include "records/charts/TestChartInfo.h"
#include "services/PalvixSettings.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/ProductImages.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowFileModels.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace KcCT;

namespace {

const QString kRgbQueue = QStringLiteral("OfficeRGB");
const QString kCmykQueue = QStringLiteral("ProofCMYK");
const QString kClientQueue = QStringLiteral("ClientPrinter");

// The print queues of the machine: a CMYK PostScript proofer, an RGB office
// printer and the client printer, known by its driver.
QVector<os::PrinterList::Printer> scriptedQueues()
{
    // One flag sets both the CMYK and the PostScript property, so a scripted queue is either both
    // or neither.
    const auto queue = [](const QString& name, const QString& driver, bool cmyk) {
        os::PrinterList::Printer printer;
        printer.printerName = name;
        printer.driverName = driver;
        printer.isCMYK = cmyk;
        printer.isPostScript = cmyk;
        return printer;
    };
    // The order counts: tests expect the CMYK queue at index 1, and a chart without a printer
    // takes the first entry, the RGB queue.
    return {queue(kRgbQueue, QStringLiteral("Office Inkjet"), false),
            queue(kCmykQueue, QStringLiteral("Proof PS"), true),
            queue(kClientQueue, QStringLiteral("Quillon Q700"), false)};
}

// Answers the session dialogs: the save dialog takes the planned path, the
// session list is accepted at its first row.
class SessionDialogs : public ModalAnswerer
{
public:
    // Registers this object as the answerer for modal dialogs until its destructor clears the
    // registration again. A local instance therefore covers just the test that declares it.
    SessionDialogs() { install(this); }
    ~SessionDialogs() override { install(nullptr); }
    // Path the file dialog will "choose". Left empty, the dialog counts as cancelled.
    QString plannedFile;
    int fileDialogs = 0;

    // The callback handed in is never called; the result comes straight from here, so a test does
    // not block on a user.
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            ++fileDialogs;
            files->selectFile(plannedFile);
            return plannedFile.isEmpty() ? QDialog::Rejected : QDialog::Accepted;
        }
        // Row 0 is made current before accepting, because the caller reads the choice from the
        // list itself. With one saved session that row is the session.
        if (auto* list = qobject_cast<ListSelectionDialog*>(dialog)) {
            list->list()->setCurrentRow(0);
            return QDialog::Accepted;
        }
        // A dialog no test planned for is treated as cancelled.
        return QDialog::Rejected;
    }
};

// Workflow files of the two-chart workflows, written as a plain file holding
// the step they were saved with.
class StepRecordingFiles : public TavikWorkflowFiles
{
public:
    // Step names in the order of the saves. The object lives for the whole run, so init() empties
    // this list before each test.
    QStringList savedSteps;
    QString droppedFile;

    bool saveWorkflow(const QString& filePath, const WorkflowAttributes& attributes) override
    {
        // Recorded before the file is opened, so a save that then fails still shows up in the
        // list.
        savedSteps << attributes.value(WorkflowModel::kWorkflowStep);
        QFile file(filePath);
        // A save succeeds when at least one byte was written. An empty step name writes 0 bytes
        // and so reports failure, as does a write error, which returns -1.
        return file.open(QIODevice::WriteOnly) &&
               file.write(attributes.value(WorkflowModel::kWorkflowStep).toUtf8()) > 0;
    }
    bool dropWorkflow(const QString& filePath, WorkflowAttributes& attributes) override
    {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        droppedFile = filePath;
        // The type is taken from the workflow running now, not from the file, which holds nothing
        // but the step name. Loading therefore restores the step, while the type stays the current
        // one.
        attributes.insert(WorkflowModel::kWorkflowType,
                          WorkflowModel::typeName(WorkflowModel::workflowType()));
        attributes.insert(WorkflowModel::kWorkflowStep, QString::fromUtf8(file.readAll()));
        return true;
    }
    // Answers CMYK whatever printer or chart is in use, so a test must not read the chart's real
    // colour space from here.
    TestChartColorSpace chartColorSpace() const override { return ColorSpaceCMYK; }
    void setSessionFile(const QString&) override {}
};

// A picture of the page in the program's look for the documentation, when a folder is named for it.
void keepPicture(QWidget* page, const char* name)
{
    // Without the variable nothing is grabbed and the style sheet stays untouched, so a normal run
    // measures the plain widgets.
    const QString folder = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QFile style(QStringLiteral(":/stylesheet_Tintorra.qss"));
    if (style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    // Lets the restyled widgets lay themselves out and repaint before the picture is taken.
    QApplication::processEvents();
    page->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
    // The style sheet belongs to the whole application; left in place it would change widget sizes
    // in the tests that follow.
    qApp->setStyleSheet(QString());
}

// Despite its name, returns the steps whose mark was taken away: it keeps the calls whose second
// argument is false, in the order they were emitted. Calls (8, false), (3, true), (42, false) give
// {8, 42}.
QList<int> greenMarks(const QSignalSpy& spy)
{
    QList<int> steps;
    for (const QList<QVariant>& call : spy) {
        if (!call.at(1).toBool())
            steps << toInt(call.at(0).value<eWorkflowStep>());
    }
    return steps;
}

} // namespace

// Holds the fixture on two lifetimes. The printer list, chart wrapper, workflow model and workflow
// files serve the whole run; the chart record and its two models are made new for each test and
// each data row.
class TestTavikChartPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this before every test function and every data row, and cleanup() after each. A
    // slot ending in _data is not a test itself but supplies the rows of the test it is named
    // after.
    void init();
    void cleanup();
    void printerListsFollowTheMode();
    void printerDecidesColourSpaceAndChartSize_data();
    void printerDecidesColourSpaceAndChartSize();
    void choosingTheSamePrinterAgain();
    void defaultChartSizeIsFoundByItsExactName();
    void paperAndUnitCombos();
    void previewPagesStepThrough();
    void aSimulatedQueueIsKeptByItsOwnName_data();
    void aSimulatedQueueIsKeptByItsOwnName();
    void showingDuringAWorkflowSwitchStartsAfresh();
    void secondChartFollowsTheModelState();
    void remoteEntriesComeAndGo();
    void sessionIsSavedWithTheNextStepAndLoadedBack();
    void returnInPaperDescriptionIsSwallowed();
    void printingMarksTheStepOnlyWithPages();
    void savingOffersTheChartsName_data();
    void savingOffersTheChartsName();

private:
    std::unique_ptr<TavikTestChartView> makePage(eWorkflowStep step, bool clientPrinter = false);
    // Finds the combo by its object name and returns null when there is none, so the object names
    // in the page's form are part of what these tests rely on.
    QComboBox* combo(QWidget* page, const char* name) { return page->findChild<QComboBox*>(name); }
    void choosePrinter(TavikTestChartView* page, const QString& name);

    // Declared first and so destroyed last: the temporary folder is removed only after the other
    // members are gone.
    QTemporaryDir m_home;
    std::unique_ptr<PrinterListUtil> m_printers;
    std::unique_ptr<TestChartWrapper> m_wrapper;
    std::unique_ptr<TestChartInfo> m_chart;
    // Both models are built on raw pointers to the wrapper and the chart, so these must outlive
    // them.
    std::unique_ptr<TestChartModel> m_chartModel;
    std::unique_ptr<TavikPatchSetModel> m_patchSetModel;
    std::unique_ptr<WorkflowModel> m_workflow;
    StepRecordingFiles m_files;
};

void TestTavikChartPage::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before the settings are first asked for, so that home and XDG paths lead into the
    // temporary folder and a run leaves the user's own settings and sessions alone.
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(name, m_home.path().toUtf8());
    // A temporary folder of the test's own, so that the print jobs' folders can be counted.
    QVERIFY(QDir().mkpath(m_home.path() + QStringLiteral("/tmp")));
    // On Unix QDir::temp() follows this variable. The folder has to exist already, hence the
    // mkpath before it.
    qputenv("TMPDIR", (m_home.path() + QStringLiteral("/tmp")).toUtf8());
    QCoreApplication::setApplicationName(QStringLiteral("Appname"));
    ProductImages::registerResources();
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // Injected before the list helper is made, so its first look finds the scripted queues and not
    // those of the machine running the test.
    os::PrinterList::injectPrinters(scriptedQueues());
    m_printers = std::make_unique<PrinterListUtil>();
    m_wrapper = std::make_unique<TestChartWrapper>();
    m_workflow = std::make_unique<WorkflowModel>(nullptr, nullptr, nullptr);
    // From here on, workflow saves and loads end in m_files, where the tests read the recorded
    // steps and paths.
    m_workflow->setTavikWorkflowModel(&m_files);
}

// Brings the state that survives a test back to a known start: no remote printing, no remembered
// printer, no saved sessions, and an RGB workflow at its first step. Without it the outcome would
// depend on which tests ran before.
void TestTavikChartPage::init()
{
    PalvixSettings* settings = PalvixSettings::instance();
    settings->setRemotePrintingEnabled(false);
    settings->setRemotePrinterName(QString());
    settings->setLocalPrinterName(QString());
    settings->setSaveImagePath(m_home.path() + QStringLiteral("/images"));
    // "Load Saved Session" depends on files in this folder. The remote printing test expects the
    // button disabled, which holds only while no earlier session is left.
    QDir(ListSelectionDialog::sessionFolderPath()).removeRecursively();
    WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, ColorSpaceRGB);
    WorkflowModel::setWorkflowStep(eWorkflowStep::EasyModePrinterSelect);
    // The chart comes before the models, which take its address.
    m_chart = std::make_unique<TestChartInfo>();
    m_chartModel = std::make_unique<TestChartModel>(m_wrapper.get(), CxfWrapper::instance(), m_chart.get());
    m_patchSetModel =
        std::make_unique<TavikPatchSetModel>(m_wrapper.get(), CxfWrapper::instance(), m_chart.get());
    m_files.savedSteps.clear();
}

// The models go before the chart they point to. Pages are locals of the test functions, so they
// are already destroyed when this runs.
void TestTavikChartPage::cleanup()
{
    m_patchSetModel.reset();
    m_chartModel.reset();
    m_chart.reset();
}

// Builds a page ready for use but not shown; the caller owns it. The printer list is set before it
// is filled. Filling can itself choose a printer: a chart without one gets the first entry, so a
// page from here normally starts on the RGB queue and not on an empty choice.
std::unique_ptr<TavikTestChartView> TestTavikChartPage::makePage(eWorkflowStep step, bool clientPrinter)
{
    auto page = std::make_unique<TavikTestChartView>(m_patchSetModel.get(), m_chartModel.get(), toInt(step),
                                                     clientPrinter);
    page->setPrinterList(m_printers.get());
    page->fillPrinterList();
    page->fillUnits();
    return page;
}

void TestTavikChartPage::choosePrinter(TavikTestChartView* page, const QString& name)
{
    QComboBox* printers = combo(page, "cbPrinter");
    // Emits the combo's signal directly instead of selecting an entry, so the page reacts even
    // when the same name is chosen twice. The combo's current entry is not moved by this. A failed
    // check here ends only this helper; the calling test goes on.
    QVERIFY(QMetaObject::invokeMethod(printers, "activated", Q_ARG(QString, name)));
}

void TestTavikChartPage::printerListsFollowTheMode()
{
    const auto page = makePage(eWorkflowStep::EasyModePrinterSelect);
    QComboBox* printers = combo(page.get(), "cbPrinter");
    QCOMPARE(printers->count(), 3);
    QCOMPARE(printers->itemText(1), kCmykQueue);
    // A chart without a printer takes the first listed one.
    QCOMPARE(m_chartModel->printerName(), kRgbQueue);

    // The first page left the RGB queue on the chart. Cleared, the client page has to make its own
    // choice.
    m_chartModel->setPrinterName(QString());
    const auto client = makePage(eWorkflowStep::EasyModePrinterSelect, true);
    QCOMPARE(combo(client.get(), "cbPrinter")->count(), 1);
    QCOMPARE(combo(client.get(), "cbPrinter")->itemText(0), kClientQueue);

    os::PrinterList::injectPrinters({});
    // A helper of its own, because the shared one may still hold the three scripted queues.
    PrinterListUtil none;
    TavikTestChartView empty(m_patchSetModel.get(), m_chartModel.get(),
                             toInt(eWorkflowStep::EasyModePrinterSelect), false);
    empty.setPrinterList(&none);
    // Attached before the fill, since the mark is emitted while the list is being filled.
    QSignalSpy marks(&empty, &TavikTestChartView::sgWorkflowStepSetGreen);
    empty.fillPrinterList();
    QCOMPARE(empty.findChild<QLabel*>("lblPrinterName")->text(), QStringLiteral("No printers found"));
    QVERIFY(empty.findChild<QComboBox*>("cbPrinter")->isHidden());
    QCOMPARE(greenMarks(marks), QList<int>{toInt(eWorkflowStep::SecondChartPrint)});
    // The injection is process-wide and the later tests count on these three queues.
    os::PrinterList::injectPrinters(scriptedQueues());
}

void TestTavikChartPage::printerDecidesColourSpaceAndChartSize_data()
{
    // Colour space 1 stands for CMYK and 0 for RGB. The expected default charts have 100 patches
    // for CMYK and 50 for RGB; remote entries take the colour space they are named after.
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<int>("patches");
    QTest::newRow("CMYK PostScript queue") << kCmykQueue << 1 << 100;
    QTest::newRow("RGB queue") << kRgbQueue << 0 << 50;
    QTest::newRow("client printer") << kClientQueue << 0 << 50;
    QTest::newRow("remote CMYK") << TavikTestChartView::remotePrinterEntry("CMYK") << 1 << 100;
    QTest::newRow("remote RGB") << TavikTestChartView::remotePrinterEntry("RGB") << 0 << 50;
}

// Whatever the printer, the later steps are marked not done in their order,
// and a CMYK printer after an RGB one (or the reverse) builds the other chart.
void TestTavikChartPage::printerDecidesColourSpaceAndChartSize()
{
    QFETCH(QString, printer);
    QFETCH(int, colorSpace);
    QFETCH(int, patches);
    const auto page = makePage(eWorkflowStep::EasyModePrinterSelect);
    // Starts from the opposite colour space so that the choice under test is a real change. For
    // the row "remote RGB" (0) the CMYK queue is chosen first, and the chart must then go from 100
    // patches to 50.
    choosePrinter(page.get(), colorSpace == 1 ? kRgbQueue : kCmykQueue);
    // Both spies are made after the first choice, so they hold the signals of the second one
    // alone.
    QSignalSpy marks(page.get(), &TavikTestChartView::sgWorkflowStepSetGreen);
    QSignalSpy renamed(page.get(), &TavikTestChartView::sgPrinterNameChanged);

    choosePrinter(page.get(), printer);

    // The colour space is kept in several places, by the workflow, the page and the chart record,
    // and all have to agree after one choice.
    QCOMPARE(int(WorkflowModel::colorSpace()), colorSpace);
    QCOMPARE(page->chartColorSpace(), colorSpace);
    QCOMPARE(m_chart->colorSpace(), colorSpace);
    QCOMPARE(m_chart->patchCount(), patches);
    QCOMPARE(m_chartModel->printerName(), printer);
    // Lists compare element by element, so the order of the marks is checked as well as the steps.
    // One extra or repeated mark would also fail.
    QCOMPARE(greenMarks(marks), (QList<int>{8, 42, 41, 14}));
    QVERIFY(renamed.count() >= 1);
}

void TestTavikChartPage::choosingTheSamePrinterAgain()
{
    const auto page = makePage(eWorkflowStep::EasyModePrinterSelect);
    choosePrinter(page.get(), kCmykQueue);
    // The two signals tell two effects apart: the first counts fresh starts of the patch set, the
    // second rebuilt patches. A choice may cause the second without the first.
    QSignalSpy reinitialised(m_patchSetModel.get(), &PatchSetModel::sgWorkFlowTypeChanged);
    QSignalSpy regenerated(m_patchSetModel.get(), &PatchSetModel::sgUpdateColorPatchesView);
    QSignalSpy marks(page.get(), &TavikTestChartView::sgWorkflowStepSetGreen);
    choosePrinter(page.get(), kCmykQueue);
    QCOMPARE(reinitialised.count(), 0);
    QCOMPARE(regenerated.count(), 0);
    // Choosing again takes back the marks of the later steps even though the chart itself was left
    // alone.
    QCOMPARE(greenMarks(marks), (QList<int>{8, 42, 41, 14}));

    // The same RGB printer sets the chart size once more, which builds the patches again.
    choosePrinter(page.get(), kRgbQueue);
    // The change from CMYK to RGB just before has emitted signals of its own; they must not count
    // towards the repeated choice.
    reinitialised.clear();
    regenerated.clear();
    choosePrinter(page.get(), kRgbQueue);
    QCOMPARE(reinitialised.count(), 0);
    QVERIFY(regenerated.count() >= 1);
    QCOMPARE(m_chart->patchCount(), 50);

    // Re-choosing a remote entry always starts the chart afresh.
    choosePrinter(page.get(), TavikTestChartView::remotePrinterEntry("CMYK"));
    reinitialised.clear();
    choosePrinter(page.get(), TavikTestChartView::remotePrinterEntry("CMYK"));
    QCOMPARE(reinitialised.count(), 1);
    QCOMPARE(m_chartModel->printerName(), TavikTestChartView::remotePrinterEntry("CMYK"));
}

// The default chart size is selected by its name as the size list spells it, case included; a list
// without that name is left with nothing selected, and the chart takes the size all the same.
void TestTavikChartPage::defaultChartSizeIsFoundByItsExactName()
{
    const auto page = makePage(eWorkflowStep::EasyModePrinterSelect);
    QComboBox* sizes = combo(page.get(), "cbTestChartSize");
    sizes->clear();
    // Two spellings differing only in case, the wrong one first: a search that ignored case would
    // stop at index 0 instead of 1.
    sizes->addItems({QStringLiteral("MEDIUM (DEFAULT)"), QStringLiteral("Medium (default)")});
    QVERIFY(QMetaObject::invokeMethod(page.get(), "onDefaultChart", Q_ARG(int, 2)));
    QCOMPARE(sizes->currentIndex(), 1);
    QCOMPARE(m_chartModel->tavikChart(), 2);

    sizes->clear();
    sizes->addItems({QStringLiteral("Small"), QStringLiteral("medium (default)")});
    QVERIFY(QMetaObject::invokeMethod(page.get(), "onDefaultChart", Q_ARG(int, 2)));
    // -1 is Qt's value for no selection. The chart size below is still 2, so the chart does not
    // depend on the entry being found.
    QCOMPARE(sizes->currentIndex(), -1);
    QCOMPARE(m_chartModel->tavikChart(), 2);
}

void TestTavikChartPage::paperAndUnitCombos()
{
    // Unit and paper are put on the chart before the page is made, because the combos are filled
    // from it.
    m_chart->setDimensionUnit(0);
    m_chart->setPaperFormat(24);
    const auto page = makePage(eWorkflowStep::EasyModePrinterSelect);
    QComboBox* units = combo(page.get(), "cbUnit");
    QComboBox* papers = combo(page.get(), "cbPaperSize");
    QCOMPARE(units->count(), 2);
    QCOMPARE(units->currentText(), QStringLiteral("in"));
    QCOMPARE(papers->count(), 12);
    QCOMPARE(papers->currentData().toInt(), 24);
    for (int i = 0; i < papers->count(); ++i)
        QVERIFY(!papers->itemText(i).contains("Custom Paper Size"));

    // Letter is not in the metric list: the first metric paper is taken.
    QVERIFY(QMetaObject::invokeMethod(units, "activated", Q_ARG(int, 1)));
    // The second entry of the unit list stores unit 2, so a list index must not be used as the
    // stored unit.
    QCOMPARE(m_chartModel->dimensionUnit(), 2);
    QCOMPARE(papers->count(), 9);
    // The paper's number comes from the entry's data, not its position. Here entry 0 carries 1,
    // and further down activating entry 1 stores format 2.
    QCOMPARE(papers->currentData().toInt(), 1);
    QCOMPARE(m_chartModel->paperFormat(), 1);

    QSignalSpy regenerated(m_patchSetModel.get(), &PatchSetModel::sgUpdateColorPatchesView);
    QVERIFY(QMetaObject::invokeMethod(papers, "activated", Q_ARG(int, 1)));
    QCOMPARE(m_chartModel->paperFormat(), 2);
    QVERIFY(regenerated.count() >= 1);
    // A4 is kept across a switch to inches and back only where the list has it.
    QVERIFY(QMetaObject::invokeMethod(units, "activated", Q_ARG(int, 0)));
    // Back in inches the page arrives at paper 12, not at 24 from the start: the paper used before
    // the first switch is not remembered.
    QCOMPARE(papers->currentData().toInt(), 12);
}

void TestTavikChartPage::previewPagesStepThrough()
{
    const auto page = makePage(eWorkflowStep::EasyModePrinterSelect);
    choosePrinter(page.get(), kCmykQueue);
    // This size is chosen because its chart needs more than one page, which the check on the page
    // count below confirms.
    m_patchSetModel->selectChartSize(3);
    page->resize(1146, 748);
    page->show();
    // Some platforms never report a window as exposed, so being visible is accepted too.
    QVERIFY(QTest::qWaitForWindowExposed(page.get()) || page->isVisible());
    const int pages = m_chartModel->pageCount();
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    auto* label = page->findChild<QLabel*>("_pageLabel");
    auto* back = page->findChild<QPushButton*>("pageBackButton");
    auto* forward = page->findChild<QPushButton*>("pageForwardButton");
    QCOMPARE(label->text(), QStringLiteral("Page 1 of %1").arg(pages));
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());
    // Clicks one page at a time up to the last. With 3 pages the label reads "Page 2 of 3", then
    // "Page 3 of 3", after which the forward button must be disabled.
    for (int expected = 2; expected <= pages; ++expected) {
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(label->text(), QStringLiteral("Page %1 of %2").arg(expected).arg(pages));
    }
    QVERIFY(!forward->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Page %1 of %2").arg(pages - 1).arg(pages));
    QVERIFY(!page->findChild<QLabel*>("lblTestChart")->text().contains("second"));

    // A hidden page leaves model signals alone.
    page->hide();
    // Changes the page in the model while the view is hidden. The label keeps its old text until
    // the page is shown again and reads the model's state afresh.
    m_chartModel->setCurrentPage(1);
    QCOMPARE(label->text(), QStringLiteral("Page %1 of %2").arg(pages - 1).arg(pages));
    page->show();
    QCOMPARE(label->text(), QStringLiteral("Page 1 of %1").arg(pages));
}

// The main window shows the first-chart page while it switches workflows: the
// page then empties the session and fills its lists once, leaving only Print.
// The simulated queue is kept by its own name and read in the program's language: chosen while the
// program speaks English, it is the queue selected once it speaks German, and its whole German name
// is read in the list of a page as wide as a 1024-pixel screen. Settings of older versions kept the
// English name the list showed; it selects the same queue.
void TestTavikChartPage::aSimulatedQueueIsKeptByItsOwnName_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("chosen in English") << true;
    QTest::newRow("kept by an older version") << false;
}

void TestTavikChartPage::aSimulatedQueueIsKeptByItsOwnName()
{
    QFETCH(bool, chosen);
    const SimulatedCmykQueue simulated;
    const QString queue = simulated.name;
    // The helper keeps the list it has read, so it is dropped here to let the simulated queue in.
    // The guard drops it once more on every way out, a failed check included, since other tests
    // expect exactly three queues.
    m_printers->forget();
    const auto forgetQueue = qScopeGuard([this] { m_printers->forget(); });
    // Both rows have to end with the same stored name: one by choosing on an English page, the
    // other by writing the setting directly.
    if (chosen) {
        const auto english = makePage(eWorkflowStep::EasyModePrinterSelect);
        choosePrinter(english.get(), queue);
    } else {
        PalvixSettings::instance()->setLocalPrinterName(queue);
    }
    QCOMPARE(PalvixSettings::instance()->localPrinterName(), queue);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("Tintorra_de"), QStringLiteral(TINTORRA_BIN_DIR "/Translations")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Declared after the translator, so it runs first and the translator is uninstalled before it
    // is destroyed.
    const auto removeTranslator =
        qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // With no printer on the chart, the page can find the queue only through the stored setting.
    m_chartModel->setPrinterName(QString());
    TavikTestChartView page(m_patchSetModel.get(), m_chartModel.get(),
                            toInt(eWorkflowStep::EasyModePrinterSelect), false);
    page.setPrinterList(m_printers.get());
    bool switching = true;
    // The page asks this hook on being shown whether a workflow switch is under way. The lambda
    // refers to a local variable, so the hook is cleared before the function can go on to its
    // checks and return early.
    WorkflowEnvironment::instance().workflowTypeChanging = [&switching] { return switching; };
    page.resize(1024, 700);
    page.show();
    switching = false;
    WorkflowEnvironment::instance().workflowTypeChanging = nullptr;
    QComboBox* printers = combo(&page, "cbPrinter");
    QCOMPARE(printers->currentText(), simulated.germanName);
    // The list shows the translated text while the entry's data keeps the queue's own name. Code
    // that stores or compares printers has to use the data.
    QCOMPARE(printers->currentData().toString(), queue);
    QCOMPARE(m_chartModel->printerName(), queue);
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The layout may need several rounds of events to settle, so the width is polled instead of
    // being read once.
    QTRY_VERIFY2(
        printers->width() >= printers->sizeHint().width(),
        qPrintable(QStringLiteral("%1 < %2").arg(printers->width()).arg(printers->sizeHint().width())));
    // Strictly wider than the text alone, because the combo's frame and arrow need room as well.
    QVERIFY(printers->width() > printers->fontMetrics().horizontalAdvance(printers->currentText()));
}

void TestTavikChartPage::showingDuringAWorkflowSwitchStartsAfresh()
{
    // The stored queue is deliberately not the first in the list, so finding it selected proves
    // that the setting was used and not the default.
    PalvixSettings::instance()->setLocalPrinterName(kCmykQueue);
    // Built directly and not with makePage(), which would fill the lists. Here showing the page
    // has to do that.
    TavikTestChartView page(m_patchSetModel.get(), m_chartModel.get(),
                            toInt(eWorkflowStep::EasyModePrinterSelect), false);
    page.setPrinterList(m_printers.get());
    m_chartModel->setSessionName(QStringLiteral("old session"));
    bool switching = true;
    WorkflowEnvironment::instance().workflowTypeChanging = [&switching] { return switching; };
    page.resize(1146, 748);
    page.show();
    switching = false;
    WorkflowEnvironment::instance().workflowTypeChanging = nullptr;
    // The chart started afresh on the stored printer belongs to no session.
    QCOMPARE(m_chartModel->sessionName(), QStringLiteral("none"));
    // Three entries, not six: the lists were filled once during the switch.
    QCOMPARE(combo(&page, "cbPrinter")->count(), 3);
    QCOMPARE(combo(&page, "cbPrinter")->currentText(), kCmykQueue);
    QCOMPARE(combo(&page, "cbUnit")->count(), 2);
    QCOMPARE(m_chart->patchCount(), 100);
    QVERIFY(page.findChild<QPushButton*>("_btnSaveTestChart")->isHidden());
    QVERIFY(page.findChild<QPushButton*>("btnSaveRemotePrintingSession")->isHidden());
    QVERIFY(page.findChild<QPushButton*>("btnCreateWorkflow")->isHidden());
    QVERIFY(page.findChild<QLabel*>("_pageLabel")->text().startsWith(QStringLiteral("Page 1 of ")));
    keepPicture(&page, "tavik-chart-page.png");
}

void TestTavikChartPage::secondChartFollowsTheModelState()
{
    // No printer is chosen in this test, so workflow, step and chart are set to CMYK by hand and
    // have to match.
    WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, ColorSpaceCMYK);
    WorkflowModel::setWorkflowStep(eWorkflowStep::SecondChartPrint);
    m_chart->setColorSpace(1);
    const auto page = makePage(eWorkflowStep::SecondChartPrint);
    // Connected before the page is shown, as the request for the second chart follows shortly
    // after showing.
    QSignalSpy asked(m_patchSetModel.get(), &TavikPatchSetModel::sgWorkflowStepSetGreen);
    page->show();
    auto* label = page->findChild<QLabel*>("_pageLabel");
    auto* stack = page->findChild<QStackedWidget*>("stackedWidget");
    auto* cancel = page->findChild<QPushButton*>("btnCancelChartGen");
    auto* print = page->findChild<QPushButton*>("_btnPrint");
    QCOMPARE(label->text(), QStringLiteral("No test chart available"));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("chartNotGeneratedPage"));
    QVERIFY(!print->isEnabled());
    QCOMPARE(page->findChild<QLabel*>("lblTestChart")->text(),
             QStringLiteral("Print second profiling test chart"));

    // A moment after showing, the page asks for the second chart; the first chart is not measured yet.
    QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kPatientWaitMs);
    QCOMPARE(asked.first().at(0).value<eWorkflowStep>(), eWorkflowStep::SecondChartPrint);
    QCOMPARE(asked.first().at(1).toBool(), false);
    // The state is -1 without a second chart, 0 while it is being calculated and 1 once it is
    // there. Label, stacked page and buttons follow it, and so does the reason forwardRefusal()
    // gives.
    QCOMPARE(m_patchSetModel->secondChartState(), -1);

    // The second chart is calculated from the measured first one. Until these patches are set, the
    // page's request leads to no chart.
    m_chart->setCorePatches(measuredFirstChart());
    QSignalSpy finished(m_patchSetModel.get(), &TavikPatchSetModel::sgSecondChartThreadFinished);
    QVERIFY(page->forwardRefusal().startsWith(QStringLiteral("There is no second test chart")));
    QVERIFY(QMetaObject::invokeMethod(page.get(), "onShowSecondChart"));
    QCOMPARE(m_patchSetModel->secondChartState(), 0);
    QCOMPARE(label->text(), QStringLiteral("Calculating..."));
    // Next does not lead to the measuring page while the chart it would measure is being generated.
    QVERIFY(page->forwardRefusal().contains(QStringLiteral("still being generated")));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("chartGeneratingPage"));
    QVERIFY(cancel->isEnabled());
    QVERIFY(!page->findChild<QPushButton*>("pageBackButton")->isEnabled());
    QVERIFY(!page->findChild<QPushButton*>("pageForwardButton")->isEnabled());

    QVERIFY(QMetaObject::invokeMethod(cancel, "clicked"));
    // Cancelling returns to the state without a chart, and the request that follows must be able
    // to start a new calculation.
    QCOMPARE(m_patchSetModel->secondChartState(), -1);
    QCOMPARE(label->text(), QStringLiteral("No test chart available"));
    QVERIFY(!cancel->isEnabled());

    QVERIFY(QMetaObject::invokeMethod(page.get(), "onShowSecondChart"));
    QCOMPARE(label->text(), QStringLiteral("Calculating..."));
    // wait() runs the event loop, which lets the end of the calculation be delivered here. The 60
    // seconds are an upper limit, not a delay.
    QVERIFY(finished.wait(60000));
    QCOMPARE(m_patchSetModel->secondChartState(), 1);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("chartGeneratedPage"));
    QVERIFY(label->text().startsWith(QStringLiteral("Page 1 of ")));
    QVERIFY(print->isEnabled());
    QCOMPARE(page->forwardRefusal(), QStringLiteral("Print the second test chart before measuring it."));

    // Printed, the chart may be measured.
    m_chartModel->setPrinterName(kCmykQueue);
    // Created before the click so that the copy of the job can be set on the very printer object
    // the button then uses. The answerer below accepts the print dialog in the user's place.
    page->createChartPrinter();
    page->chartPrinter()->cmykImage()->setSpoolCopy(m_home.path() + QStringLiteral("/second.ps"), true);
    os::PrintDialogs::setAnswerer([](os::PrintDialogs::Kind, QPrinter&) { return true; });
    QTest::mouseClick(print, Qt::LeftButton);
    os::PrintDialogs::setAnswerer({});
    // An empty refusal means that the way forward is open.
    QCOMPARE(page->forwardRefusal(), QString());
}

void TestTavikChartPage::remoteEntriesComeAndGo()
{
    const auto page = makePage(eWorkflowStep::EasyModePrinterSelect);
    QComboBox* printers = combo(page.get(), "cbPrinter");
    auto* remote = page->findChild<QCheckBox*>("_chkRemotePrintingWorkflow");
    // Stored after the page was made: the page itself stands on the RGB queue, and this name is
    // what unticking the box has to return to.
    PalvixSettings::instance()->setLocalPrinterName(kCmykQueue);

    remote->setChecked(true);
    QVERIFY(PalvixSettings::instance()->remotePrintingEnabled());
    // Three local queues plus the two remote entries, CMYK and RGB.
    QCOMPARE(printers->count(), 5);
    QCOMPARE(printers->currentText(), TavikTestChartView::remotePrinterEntry("RGB"));
    QCOMPARE(int(WorkflowModel::colorSpace()), 0);
    QCOMPARE(PalvixSettings::instance()->remotePrinterName(), TavikTestChartView::remotePrinterEntry("RGB"));
    QVERIFY(m_chartModel->hasActiveSession());
    QVERIFY(!page->findChild<QPushButton*>("btnLoadSavedSession")->isEnabled());

    remote->setChecked(false);
    remote->setChecked(true);
    // Switching off and on again must not add the remote entries a second time: 5, not 7.
    QCOMPARE(printers->count(), 5);

    remote->setChecked(false);
    QCOMPARE(printers->count(), 3);
    // The local printer comes back from the settings, and the workflow's colour space follows it
    // from 0 to 1.
    QCOMPARE(printers->currentText(), kCmykQueue);
    QCOMPARE(int(WorkflowModel::colorSpace()), 1);
    QVERIFY(!m_chartModel->hasActiveSession());
}

// "Create Session" asks for a file; the session is written with the
// measuring step that follows the saved chart, and the page's step stays.
void TestTavikChartPage::sessionIsSavedWithTheNextStepAndLoadedBack()
{
    // Must exist before the first click, or the save dialog would really open.
    SessionDialogs dialogs;
    PalvixSettings::instance()->setRemotePrintingEnabled(true);
    const auto page = makePage(eWorkflowStep::EasyModePrinterSelect);
    page->findChild<QCheckBox*>("_chkRemotePrintingWorkflow")->setChecked(true);
    choosePrinter(page.get(), TavikTestChartView::remotePrinterEntry("CMYK"));
    dialogs.plannedFile = m_home.path() + QStringLiteral("/images/Shop.tif");

    QTest::mouseClick(page->findChild<QPushButton*>("btnCreateWorkflow"), Qt::LeftButton);
    QCOMPARE(dialogs.fileDialogs, 1);
    QCOMPARE(m_files.savedSteps, QStringList{WorkflowModel::stepName(eWorkflowStep::Measurement)});
    // The file carries the measuring step while the running workflow stays on printing. The next
    // step is for whoever loads the session, not for this page.
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::EasyModePrinterSelect);
    QCOMPARE(m_chartModel->sessionName(), dialogs.plannedFile);
    QCOMPARE(page->findChild<QLabel*>("lblActiveSession")->text(), QStringLiteral("Shop"));
    // Page images take the chosen name with a page number added. The session file lies elsewhere,
    // in the session folder, under the base name "Shop" with a prefix of its own.
    QVERIFY(QFile::exists(m_home.path() + QStringLiteral("/images/Shop 1.tif")));
    QVERIFY(QFile::exists(ListSelectionDialog::sessionFolderPath() + QStringLiteral("_COLOR_Shop.tppwxf")));

    // With an active session "Save Session" saves without asking for a file.
    os::RecordingMessageBoxAnswerer answers;
    // Saving an active session raises a message box, which is answered with Yes in advance.
    answers.planAnswer(QMessageBox::Yes);
    QVERIFY(QMetaObject::invokeMethod(page.get(), "on_btnSaveRemotePrintingSession_clicked"));
    QCOMPARE(dialogs.fileDialogs, 1);
    QCOMPARE(m_files.savedSteps.size(), 2);

    // From the second-chart page the session continues with measuring the second chart.
    WorkflowModel::setWorkflowStep(eWorkflowStep::SecondChartPrint);
    const auto second = makePage(eWorkflowStep::SecondChartPrint);
    QVERIFY(QMetaObject::invokeMethod(second.get(), "on_btnSaveRemotePrintingSession_clicked"));
    QCOMPARE(m_files.savedSteps.last(), WorkflowModel::stepName(eWorkflowStep::SecondChartMeasurement));
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::SecondChartPrint);

    // Step and session name are put back so that the load below has to restore the session itself
    // and cannot pass on what the saves left behind.
    WorkflowModel::setWorkflowStep(eWorkflowStep::EasyModePrinterSelect);
    m_chartModel->setSessionName(QString());
    // "Load Saved Session" is offered as soon as a session was saved, and again when the workflow is
    // switched on again.
    auto* remote = page->findChild<QCheckBox*>("_chkRemotePrintingWorkflow");
    auto* load = page->findChild<QPushButton*>("btnLoadSavedSession");
    QVERIFY(load->isEnabled());
    remote->setChecked(false);
    remote->setChecked(true);
    QVERIFY(load->isEnabled());
    QTest::mouseClick(load, Qt::LeftButton);
    QCOMPARE(m_files.droppedFile,
             ListSelectionDialog::sessionFolderPath() + QStringLiteral("_COLOR_Shop.tppwxf"));
    // The name set by loading is that of a numbered page image, so it differs from the plain
    // "Shop.tif" the session had when it was created.
    QCOMPARE(m_chartModel->sessionName(), m_home.path() + QStringLiteral("/images/Shop 2.tif"));
}

void TestTavikChartPage::returnInPaperDescriptionIsSwallowed()
{
    const auto page = makePage(eWorkflowStep::EasyModePrinterSelect);
    page->show();
    // A chart without pages still counts one.
    QCOMPARE(page->findChild<QLabel*>("_pageLabel")->text(), QStringLiteral("Page 1 of 1"));
    auto* edit = page->findChild<QLineEdit*>("lineEditPaperDescription");
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("Matte"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(m_chartModel->paperDescription(), QStringLiteral("Matte"));
    // Attached after the first Return, so it watches only the second. The line edit would emit
    // this signal by itself if the key reached it; a count of 0 shows that the page takes the key
    // first.
    QSignalSpy returned(edit, &QLineEdit::returnPressed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(returned.count(), 0);
}

// The chart's pages go to the CMYK queue as one job from files of the job's
// own folder, which is gone afterwards; only then is the step done and Next
// glows. A chart without patches says once what failed and what to try, and marks nothing.
void TestTavikChartPage::printingMarksTheStepOnlyWithPages()
{
    os::RecordingMessageBoxAnswerer boxes;
    const auto page = makePage(eWorkflowStep::EasyModePrinterSelect);
    QSignalSpy marks(page.get(), &TavikTestChartView::sgWorkflowStepSetGreen);
    QSignalSpy glow(page.get(), &TavikTestChartView::sgGlowNext);
    auto* print = page->findChild<QPushButton*>("_btnPrint");
    // Nothing but the default printer has been set so far, so the chart has no patches and the
    // click must end in the message box.
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(boxes.requests().size(), 1);
    QVERIFY2(boxes.requests().at(0).text.contains(QStringLiteral("try again")),
             qPrintable(boxes.requests().at(0).text));
    QCOMPARE(marks.count(), 0);
    QCOMPARE(glow.count(), 0);

    choosePrinter(page.get(), kCmykQueue);
    m_patchSetModel->selectChartSize(3);
    page->show();
    const int pages = m_chartModel->pageCount();
    QVERIFY(pages >= 2);
    // Made ahead of the click so that the job's copy goes to a file the test can read.
    page->createChartPrinter();
    const QString job = m_home.path() + QStringLiteral("/job.ps");
    page->chartPrinter()->cmykImage()->setSpoolCopy(job, true);
    int dialogs = 0;
    // Counts the dialogs and accepts each one, since the count is at least 1 after the increment.
    os::PrintDialogs::setAnswerer([&dialogs](os::PrintDialogs::Kind, QPrinter&) { return ++dialogs > 0; });
    // Compared before and after instead of expecting none, so folders already there do not matter.
    const QStringList foldersBefore = QDir::temp().entryList({QStringLiteral("Nqchart-*")}, QDir::Dirs);
    // Choosing the printer has emitted marks too. The glow spy is not cleared, so its count of 1
    // also shows that choosing a printer and a size does not make Next glow.
    marks.clear();
    QTest::mouseClick(print, Qt::LeftButton);
    os::PrintDialogs::setAnswerer({});

    QCOMPARE(dialogs, 1);
    QFile spooled(job);
    QVERIFY(spooled.open(QIODevice::ReadOnly));
    const QByteArray text = spooled.readAll();
    QVERIFY(text.startsWith("%!PS-Adobe-3.0"));
    // The colon and space after "Page" keep the total in "%%Pages:" out of the count, so there is
    // one match for each printed page.
    QCOMPARE(text.count("%%Page: "), pages);
    QVERIFY(text.trimmed().endsWith("%%EOF"));
    QCOMPARE(QDir::temp().entryList({QStringLiteral("Nqchart-*")}, QDir::Dirs), foldersBefore);
    QCOMPARE(glow.count(), 1);
    QVERIFY(glow.first().first().toBool());
    QCOMPARE(marks.count(), 1);
    QCOMPARE(marks.first().at(0).value<eWorkflowStep>(), eWorkflowStep::EasyModePrinterSelect);
    QVERIFY(marks.first().at(1).toBool());
}

void TestTavikChartPage::savingOffersTheChartsName_data()
{
    QTest::addColumn<eWorkflowStep>("step");
    QTest::addColumn<QString>("name");
    QTest::newRow("first chart") << eWorkflowStep::EasyModePrinterSelect << "First Test Chart.tif";
    QTest::newRow("second chart") << eWorkflowStep::SecondChartPrint << "Second Test Chart.tif";
}

// Saving offers the chart's own name and lets Next glow, but leaves the step as it was.
void TestTavikChartPage::savingOffersTheChartsName()
{
    QFETCH(eWorkflowStep, step);
    QFETCH(QString, name);
    const auto page = makePage(step);
    QString offered;
    // Notes the path the dialog would start with and returns an empty one, as a cancelled file
    // dialog does.
    const SaveTestChart::SaveDialog before =
        SaveTestChart::setSaveDialog([&offered](const QString&, const QString& start, const QString&) {
            offered = start;
            return QString();
        });
    QSignalSpy marks(page.get(), &TavikTestChartView::sgWorkflowStepSetGreen);
    QSignalSpy glow(page.get(), &TavikTestChartView::sgGlowNext);
    QVERIFY(QMetaObject::invokeMethod(page.get(), "on__btnSaveTestChart_clicked"));
    // Restored before the checks, because a failing check returns at once and would leave a lambda
    // behind that refers to a dead local variable.
    SaveTestChart::setSaveDialog(before);
    // The slash makes the whole file name count and not just its ending.
    QVERIFY2(offered.endsWith(QLatin1Char('/') + name), qPrintable(offered));
    QCOMPARE(glow.count(), 1);
    QCOMPARE(marks.count(), 0);
}

// Creates the QApplication the widgets need and runs the slots. The class is defined in a source
// file and not a header, so the generated moc code has to be included after it.
QTEST_MAIN(TestTavikChartPage)
#include "tst_tavik_chart_page.moc"
