// What the workflows of the product's selector do in the running program, started as a user starts
// it: a single click opens a workflow, starting one writes no ERROR line, no engine warning and makes
// no call that reaches nothing, and the colour printer's, the display's and the first pages' answers
// to a user who prints without a printer, saves a session or presses Next with nothing done, and the
// optimization page as a product-made profile is picked on it.
#include "PageWalkTestSupport.h"
#include "ProgramTestRun.h"
#include "assets/ListSelectionDialog.h"
#include "clientprinter/SpotColorEditorMeasurementView.h"
#include "devices/CalibrationStandardNames.h"
#include "devices/DisplaySelector.h"
#include "display/optionspages/DisplayProfileOptionsView.h"
#include "display/pages/DeviceDisplayMeasurementBase.h"
#include "display/profile/DisplayIccProfileModel.h"
#include "display/uniformity/steps/DisplayUniformityMeasurementModel.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "records/charts/TestChartInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/WorkflowSettings.h"
#include "shell/MainFrame.h"
#include "support/FograPatches.h"
#include "support/PrinterProfileBuilds.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowButton.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsEffect>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Answers the session dialogs in place of the user: the save dialog takes the planned path, the
// session list its first row.
class SessionDialogs : public ModalAnswerer
{
public:
    explicit SessionDialogs(const QString& path) : m_path(path) { install(this); }
    ~SessionDialogs() override { install(nullptr); }
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            files->selectFile(m_path);
            return QDialog::Accepted;
        }
        if (auto* list = qobject_cast<ListSelectionDialog*>(dialog)) {
            list->list()->setCurrentRow(0);
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }

private:
    QString m_path;
};

QStringList s_warnings;

// The texts of the boxes asked since the first `from` ones.
QStringList boxesSince(int from)
{
    QStringList texts;
    for (const os::MessageBoxRequest& box : askedBoxes().requests().mid(from))
        texts << box.text;
    return texts;
}
QtMessageHandler s_previousHandler = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The engine's warnings carry its category in the text kept, so that a test can tell them apart.
    if (type == QtWarningMsg)
        s_warnings << (qstrcmp(context.category, "quarzel") == 0 ? QStringLiteral("quarzel: ") + text : text);
    if (s_previousHandler)
        s_previousHandler(type, context, text);
}

// A CMYK printer profile at path built as the product builds it of a chart read by its own instrument,
// the chart with its printer and paper and the readings in the profile's CxF data; empty when the build
// failed.
QString buildProductProfile(const QString& path)
{
    constexpr int ownInstrument = 11;
    TestChartInfo chart;
    chart.setColorSpace(ColorSpaceCMYK);
    chart.setSelectedMeasurementCondition(KcCT::kIlluminationM2);
    chart.setCorePatches(fograPatches());
    chart.setPrinterName(QStringLiteral("Tavik Printer CMYK"));
    chart.setPaperName(QStringLiteral("Default Paper"));
    chart.setMeasurementDevice(ownInstrument);
    chart.setMeasurementCalibration(eCalibrationStandardKcGA, int(eWorkflowType::PrinterProfilePro));
    ProfileSettingsInfo settings;
    settings.setDefaults(true);
    settings.setColorSpace(ColorSpaceCMYK);
    settings.setInkLimit(330.0);
    settings.setAtoBTableSize(0);
    settings.setBtoATableSize(0);
    settings.setEnableCxfData(true);
    LightingInfo light;
    constexpr int d50 = 1;
    light = KcCT::ViewingIlluminant(d50);
    return chart.corePatches().isEmpty() ? QString() : buildPrinterProfile(&chart, &settings, &light, path);
}

} // namespace

class TestPageWorkflows : public PageWalk
{
    Q_OBJECT
public:
    using PageWalk::PageWalk;

private slots:
    void initTestCase();
    void aSingleClickOpensTheWorkflow_data();
    void aSingleClickOpensTheWorkflow();
    void workflowStartLogsNoError_data();
    void workflowStartLogsNoError();
    void printWithoutPrinterSaysSo();
    void nextWithNothingDoneSaysWhatIsMissing_data();
    void nextWithNothingDoneSaysWhatIsMissing();
    void chosenDisplayReachesTheProfileAndUniformity();
    void sessionSavesThePagesAndLoadsBack();
    void remoteCmykPrinterLogsNoRefusal();
    void manyEntriesWithAResizeBeforeEach();
    void pickingAProductProfileMovesNothing_data();
    void pickingAProductProfileMovesNothing();

private:
    // The step bar's mark on the printer step of the two-chart workflows.
    bool printerStepDone() const;
    QWidget* colourPrinterFirstPage();
    QStringList errorLines() const;
};

void TestPageWorkflows::initTestCase()
{
    s_previousHandler = qInstallMessageHandler(keepWarnings);
}

bool TestPageWorkflows::printerStepDone() const
{
    for (WorkflowButton* button : m_window->workflowView()->stepList()) {
        if (button->workflowStep() == eWorkflowStep::EasyModePrinterSelect)
            return button->isGreen();
    }
    return false;
}

void TestPageWorkflows::aSingleClickOpensTheWorkflow_data()
{
    QTest::addColumn<QString>("workflow");
    for (const char* workflow : kWorkflows)
        QTest::newRow(workflow + 9) << QString::fromLatin1(workflow);
}

// The pointer comes onto a selector button and clicks it once, as a user does: the workflow opens.
void TestPageWorkflows::aSingleClickOpensTheWorkflow()
{
    QFETCH(QString, workflow);
    m_window->onHomeButtonClicked();
    QCoreApplication::processEvents();
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
    auto* button = m_window->findChild<QAbstractButton*>(workflow);
    QVERIFY(button);
    // The selector slides back in from the side.
    QTRY_VERIFY2(button->isVisible(), qPrintable(hiddenAncestor(button)));
    const QPoint centre = button->rect().center();
    QTest::mouseMove(button, centre);
    QTest::qWait(20);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_VERIFY(WorkflowModel::workflowStep() != eWorkflowStep::LandingsPage);
    m_workflow.clear();
}

QStringList TestPageWorkflows::errorLines() const
{
    QStringList lines;
    const QDir folder(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) +
                      QStringLiteral("/Corvane/Tintorra/Logger"));
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")})) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"))) {
            if (line.contains(QLatin1String("ERROR")))
                lines << name + QStringLiteral(": ") + line;
        }
    }
    return lines;
}

void TestPageWorkflows::workflowStartLogsNoError_data()
{
    QTest::addColumn<QString>("workflow");
    for (const char* workflow : kWorkflows)
        QTest::newRow(workflow + 9) << QString::fromLatin1(workflow);
}

void TestPageWorkflows::workflowStartLogsNoError()
{
    QFETCH(QString, workflow);
    const QStringList before = errorLines();
    s_warnings.clear();
    m_workflow.clear();
    openWorkflow(workflow);
    for (eWorkflowStep step : steps())
        openStep(step);
    QStringList fresh = errorLines();
    for (const QString& line : before)
        fresh.removeOne(line);
    for (const QString& warning : qAsConst(s_warnings)) {
        if (warning.contains(QLatin1String("QMetaObject::invokeMethod")) ||
            warning.contains(QLatin1String("No such slot")) ||
            warning.contains(QLatin1String("No such signal")) ||
            warning.startsWith(QLatin1String("quarzel: ")))
            fresh << warning;
    }
    QVERIFY2(fresh.isEmpty(), qPrintable(fresh.join('\n').left(3000)));
}

// The colour printer workflow's first page, the workflow entered afresh.
QWidget* TestPageWorkflows::colourPrinterFirstPage()
{
    m_workflow.clear();
    openWorkflow(QStringLiteral("_TintorraColorPrinterCalibrationButton"));
    openStep(eWorkflowStep::EasyModePrinterSelect);
    return m_window->currentPage();
}

// The display chosen on the settings page names the display profile and is the one the uniformity
// step measures; both go through the window's wiring table.
void TestPageWorkflows::chosenDisplayReachesTheProfileAndUniformity()
{
    openWorkflow(QStringLiteral("_TintorraDisplayProfilingButton"));
    openStep(eWorkflowStep::DisplayProfileOptions);
    auto* page =
        qobject_cast<DisplayProfileOptionsView*>(m_window->wiringObject("DisplayProfileOptionsView"));
    auto* profile = qobject_cast<DisplayIccProfileModel*>(m_window->wiringObject("DisplayIccProfileModel"));
    auto* uniformity = qobject_cast<DisplayUniformityMeasurementModel*>(
        m_window->wiringObject("DisplayUniformityMeasurementModel"));
    QVERIFY(page);
    QVERIFY(profile);
    QVERIFY(uniformity);
    QVERIFY(!DisplaySelector::getInstance()->displays().isEmpty());
    const DisplayInfo display = DisplaySelector::getInstance()->displays().first();
    page->on_multiDisplayWidget_displaySelected(display);
    // The default name carries the display's name and the time of the choice.
    QVERIFY2(profile->profileName().startsWith(display.displayName + QLatin1Char('_')),
             qPrintable(profile->profileName()));
    QCOMPARE(uniformity->record()->displayName(), display.displayName);
}

// This machine has no print queue: the colour printer's chart is still laid out and previewed, and
// Print says in one box that no printer is set up and how the chart can be saved instead.
void TestPageWorkflows::printWithoutPrinterSaysSo()
{
    QWidget* page = colourPrinterFirstPage();
    auto* generated = page->findChild<QWidget*>(QStringLiteral("chartGeneratedPage"));
    QVERIFY(generated && generated->isVisible());
    bool previewed = false;
    for (QLabel* label : generated->findChildren<QLabel*>())
        previewed = previewed || (label->pixmap() && !label->pixmap()->isNull());
    QVERIFY(previewed);
    auto* print = page->findChild<QPushButton*>(QStringLiteral("_btnPrint"));
    QVERIFY(print && print->isVisible());
    const int before = askedBoxes().requests().size();
    print->click();
    const QStringList asked = boxesSince(before);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().startsWith(QStringLiteral("No printer is set up")), qPrintable(asked.first()));
    QVERIFY(!printerStepDone());
    QVERIFY(asked.first().contains(QStringLiteral("Create Session")));
}

void TestPageWorkflows::nextWithNothingDoneSaysWhatIsMissing_data()
{
    QTest::addColumn<QString>("workflow");
    QTest::addColumn<int>("nexts");
    QTest::addColumn<eWorkflowStep>("reached");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("B/W print, no chart printed")
        << QStringLiteral("_TintorraBWPrinterCalibrationButton") << 1 << eWorkflowStep::Measurement
        << QStringList{QStringLiteral("The test chart has not been printed."),
                       QStringLiteral("Print the first test chart on the Printer page.")};
    QTest::newRow("B/W print, no chart measured")
        << QStringLiteral("_TintorraBWPrinterCalibrationButton") << 2 << eWorkflowStep::SecondChartPrint
        << QStringList{QStringLiteral("Data not available to generate the second chart.\nPlease measure the "
                                      "first test chart")};
    QTest::newRow("scanner, no image")
        << QStringLiteral("_TintorraScannerCalibrationButton") << 1 << eWorkflowStep::ScannerReference
        << QStringList{QStringLiteral("Target not loaded"),
                       QStringLiteral("You must first load a scanned target "
                                      "image on the Load Target page.")};
    QTest::newRow("profile optimization, no profile and 0 patches")
        << QStringLiteral("_TintorraOptimizePrinterCalibrationButton") << 1 << eWorkflowStep::TestChart
        << QStringList{QStringLiteral("A minimum of 8 patches are required for optimization."),
                       QStringLiteral("Choose the profile to optimize and the number of patches on the Patch "
                                      "Set page.")};
}

// A new user presses Next on a workflow's first page without doing anything there: the step bar lets
// them on, and the page they reach says on its face what is missing and where it is made; no box
// interrupts them.
void TestPageWorkflows::nextWithNothingDoneSaysWhatIsMissing()
{
    QFETCH(QString, workflow);
    QFETCH(int, nexts);
    QFETCH(eWorkflowStep, reached);
    QFETCH(QStringList, texts);
    m_workflow.clear();
    openWorkflow(workflow);
    auto* next = m_window->findChild<QAbstractButton*>(QStringLiteral("_nextButton"));
    QVERIFY(next);
    const int boxes = askedBoxes().requests().size();
    for (int i = 0; i < nexts; ++i) {
        QVERIFY(next->isVisible());
        next->click();
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_window->currentPageStep(), reached);
    QVERIFY2(boxesSince(boxes).isEmpty(), qPrintable(boxesSince(boxes).join('\n')));
    QStringList shown;
    for (const QLabel* label : m_window->currentPage()->findChildren<QLabel*>()) {
        if (label->isVisible())
            shown << plainText(label);
    }
    const QString page = shown.join('\n');
    for (const QString& text : texts)
        QVERIFY2(page.contains(text), qPrintable(QStringLiteral("'%1' not in:\n%2").arg(text, page)));
    m_workflow.clear();
}

// "Data Save Workflow" saves the colour printer's chart without a printer: the session file and the
// chart's TIFF pages land in the workspace's Sessions folder, the session becomes the active one, and
// loading it brings the same chart back.
void TestPageWorkflows::sessionSavesThePagesAndLoadsBack()
{
    QWidget* page = colourPrinterFirstPage();
    auto* dataSave = page->findChild<QCheckBox*>(QStringLiteral("_chkRemotePrintingWorkflow"));
    QVERIFY(dataSave);
    dataSave->setChecked(true);
    const QString folder = ListSelectionDialog::sessionFolderPath();
    QVERIFY(!folder.isEmpty());
    SessionDialogs dialogs(folder + QStringLiteral("Proof Run.tif"));
    const int boxesBefore = askedBoxes().requests().size();
    QVERIFY(!printerStepDone());
    page->findChild<QPushButton*>(QStringLiteral("btnCreateWorkflow"))->click();
    QVERIFY(printerStepDone());
    QCOMPARE(boxesSince(boxesBefore),
             QStringList{QStringLiteral("Your session and test chart have been saved.")});
    const QStringList pages = QDir(folder).entryList({QStringLiteral("Proof Run 1*.tif")}, QDir::Files);
    QVERIFY2(!pages.isEmpty(), qPrintable(QDir(folder).entryList().join(',')));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("_COLOR_Proof Run") +
                              ListSelectionDialog::sessionFileExtension()));
    // The session shows by its name; the whole path it was saved under, which would run past the
    // window's edge, is the label's tool tip.
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblActiveSession"))->text(),
             QStringLiteral("Proof Run"));
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblActiveSession"))->toolTip(),
             folder + QStringLiteral("Proof Run.tif"));
    QVERIFY(!QDir(QStringLiteral("Tintorra TIFFs")).exists());

    auto* chart = page->findChild<QLabel*>(QStringLiteral("_pageLabel"));
    const QString shownPages = chart->text();
    const int loadBoxes = askedBoxes().requests().size();
    QSignalSpy loaded(m_window->workflowModel(), &WorkflowModel::sgWorkflowLoaded);
    page->findChild<QPushButton*>(QStringLiteral("btnLoadSavedSession"))->click();
    QCOMPARE(loaded.count(), 1);
    QVERIFY2(boxesSince(loadBoxes).isEmpty(), qPrintable(boxesSince(loadBoxes).join('\n')));
    QCOMPARE(loaded.first().first().toBool(), true);
    QCoreApplication::processEvents();
    QCOMPARE(chart->text(), shownPages);
    dataSave->setChecked(false);
}

// Ticking Data Save Workflow adds the remote entries to the printer list and chooses one; choosing the
// CMYK one then lays out and previews its chart, without a refusal of the engine or an ERROR line.
void TestPageWorkflows::remoteCmykPrinterLogsNoRefusal()
{
    QWidget* page = colourPrinterFirstPage();
    auto* dataSave = page->findChild<QCheckBox*>(QStringLiteral("_chkRemotePrintingWorkflow"));
    auto* printers = page->findChild<QComboBox*>(QStringLiteral("cbPrinter"));
    QVERIFY(dataSave && printers);
    const QStringList before = errorLines();
    s_warnings.clear();
    dataSave->setChecked(true);
    const QString entry = QStringLiteral("Remote Printer (CMYK)");
    const int index = printers->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    printers->setCurrentIndex(index);
    emit printers->activated(entry);
    QCoreApplication::processEvents();
    QStringList fresh = errorLines();
    for (const QString& line : before)
        fresh.removeOne(line);
    for (const QString& warning : qAsConst(s_warnings)) {
        if (warning.startsWith(QLatin1String("quarzel: ")))
            fresh << warning;
    }
    dataSave->setChecked(false);
    QVERIFY2(fresh.isEmpty(), qPrintable(fresh.join('\n').left(3000)));
}

// A user moves between the spot colour editor and the display QA many times, the window resized
// before each entry: every entry of the editor shows its page and then its instrument panel, and the
// profile list keeps the one highlight it was given.
void TestPageWorkflows::manyEntriesWithAResizeBeforeEach()
{
    // A printer profile in a hot folder, so that the editor's profile list is highlighted.
    QTemporaryDir hotFolder;
    QVERIFY(QFile::copy(QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc"),
                        hotFolder.filePath(QStringLiteral("Press.icc"))));
    const QStringList hotFolders = WorkflowSettings::instance()->hotFolders();
    WorkflowSettings::instance()->setHotFolders({hotFolder.path()});
    const QSize sizes[] = {{1024, 640}, {1280, 800}, {1600, 900}, kDefaultWindow};
    QPointer<QGraphicsEffect> shadow;
    for (int entry = 0; entry < 40; ++entry) {
        m_window->resize(sizes[entry % 4]);
        m_workflow.clear();
        if (entry % 2) {
            openWorkflowType(eWorkflowType::DisplayQA, ColorSpaceNone);
            QVERIFY(m_window->currentPage());
            continue;
        }
        openWorkflowType(eWorkflowType::SpotColorEditor, ColorSpaceCMYK);
        auto* page = qobject_cast<SpotColorEditorMeasurementView*>(m_window->currentPage());
        if (!page)
            QSKIP("this product does not offer the spot colour editor");
        QTRY_VERIFY2(page->panel() && page->panel()->isVisible(), qPrintable(QString::number(entry)));
        auto* profiles = page->findChild<QComboBox*>(QStringLiteral("cbSourceProfiles"));
        QVERIFY(profiles);
        QVERIFY(profiles->graphicsEffect());
        if (!shadow)
            shadow = profiles->graphicsEffect();
        QCOMPARE(profiles->graphicsEffect(), shadow.data());
    }
    WorkflowSettings::instance()->setHotFolders(hotFolders);
    m_window->resize(kDefaultWindow);
    m_workflow.clear();
}

void TestPageWorkflows::pickingAProductProfileMovesNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024x640") << QSize(1024, 640);
    QTest::newRow("first window") << kDefaultWindow;
}

// The user picks a profile the product made of a measured chart, under the name it gives by default:
// printer, paper, date and time. Its names fill the page's headline and printer line, and no widget of
// the page moves or changes its size, so the patch count stays under the pointer that picked.
void TestPageWorkflows::pickingAProductProfileMovesNothing()
{
    QFETCH(QSize, size);
    QTemporaryDir hotFolder;
    const QString path = buildProductProfile(
        hotFolder.filePath(QStringLiteral("Tavik Printer CMYK_Default Paper_20261228_1200.icc")));
    QVERIFY(!path.isEmpty());
    const QStringList hotFolders = WorkflowSettings::instance()->hotFolders();
    WorkflowSettings::instance()->setHotFolders({hotFolder.path()});
    const auto restore = qScopeGuard([this, hotFolders] {
        WorkflowSettings::instance()->setHotFolders(hotFolders);
        m_window->resize(kDefaultWindow);
        m_workflow.clear();
    });
    m_workflow.clear();
    m_window->resize(size);
    openWorkflow(QStringLiteral("_TintorraOptimizePrinterCalibrationButton"));
    QVERIFY(settle());
    QWidget* page = m_window->currentPage();
    auto* profiles = page->findChild<QComboBox*>(QStringLiteral("cbSourceProfiles"));
    QVERIFY(profiles && profiles->isVisible());
    const auto shown = [this, page] {
        QHash<QWidget*, QRect> places;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (widget->isVisible())
                places.insert(widget, QRect(widget->mapTo(m_window, QPoint()), widget->size()));
        }
        return places;
    };
    const QHash<QWidget*, QRect> before = shown();
    const int index = profiles->findText(QFileInfo(path).fileName());
    QVERIFY2(index > 0, qPrintable(profiles->itemText(0)));
    profiles->setCurrentIndex(index);
    emit profiles->activated(index);
    QVERIFY(settle());
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblPrinter"))->text(),
             QStringLiteral("Tavik Printer CMYK"));
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("_patchSetLabel"))->text(),
             QFileInfo(path).completeBaseName());
    const QHash<QWidget*, QRect> after = shown();
    QStringList moved;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key()) != it.value())
            moved << QStringLiteral("%1: %2,%3 %4x%5 -> %6,%7 %8x%9")
                         .arg(describe(it.key()))
                         .arg(it.value().x())
                         .arg(it.value().y())
                         .arg(it.value().width())
                         .arg(it.value().height())
                         .arg(after.value(it.key()).x())
                         .arg(after.value(it.key()).y())
                         .arg(after.value(it.key()).width())
                         .arg(after.value(it.key()).height());
    }
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral("\n  "))));
}

int main(int argc, char** argv)
{
    return runTestsInProgram(argc, argv,
                             [](MainFrame* window) { return std::make_unique<TestPageWorkflows>(window); });
}

#include "tst_page_workflows.moc"
