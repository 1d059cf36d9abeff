// The printer patch-set page over its model: which sections each workflow type shows, the slider
// rules, the routing of dropped files, the patch grids, the measured-data warning, the optimization's help
// hint and the extra-ink editor's callout.
#include "printer/patchsets/page/PatchSetScene.h"
#include "printer/patchsets/page/PatchSetView.h"
#include "support/CmykPatches.h"
#include "support/GermanProgram.h"
#include "support/SimulatedCmykQueue.h"
#include "support/TemporaryHome.h"

#include "assets/WorkspaceUtilities.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/patchsets/PatchSetModel.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartInfo.h"
#include "services/PalvixSettings.h"
#include "shell/WorkflowTypeResets.h"
#include "widgets/ColorChartView.h"
#include "widgets/ColorSample.h"
#include "widgets/DropAreaWidget.h"
#include "widgets/GlintStyleSliderWidget.h"
#include "widgets/KcGlossyButton.h"
#include "widgets/KcShrinkWidget.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/PageHint.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

using namespace KcCT;
using T = eWorkflowType;

namespace {

// Counts the dialogs the page runs and cancels each, or accepts a file dialog with a planned path.
class DialogCounter : public ModalAnswerer
{
public:
    // Registers the counter for as long as it lives, so a test declares it before the step whose
    // dialogs it wants counted. The destructor installs nothing in its place rather than an
    // earlier answerer, so two counters must not overlap.
    DialogCounter() { install(this); }
    ~DialogCounter() override { install(nullptr); }
    // Answers in place of the dialog's own loop: the callable passed as second argument is never
    // called, so a test does not block on a dialog waiting for a user. The count rises before the
    // answer is chosen, so accepted and cancelled dialogs both count.
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        ++dialogs;
        // A file dialog is accepted only when a path is planned. With answerPath empty it is
        // cancelled like the rest, which is what the cancelled image dialog test relies on.
        if (auto* files = qobject_cast<QFileDialog*>(dialog); files && !answerPath.isEmpty()) {
            files->selectFile(answerPath);
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }
    int dialogs = 0;
    QString answerPath;
};

// A hint lent to the page that counts how often it was brought and sent away.
class RecordingHint : public QWidget, public PageHint
{
public:
    // The hint is its own widget, so the page's reparenting and resizing can be read straight from
    // this object.
    QWidget* hintWidget() override { return this; }
    bool showsAtStartup() const override { return atStartup; }
    void fadeInHint() override { ++fadeIns; }
    void fadeOutHint() override { ++fadeOuts; }
    // Has to be set before makePage, because the page may bring the hint as soon as it is first
    // shown.
    bool atStartup = true;
    int fadeIns = 0;
    int fadeOuts = 0;
};

// The base set of switches. makePage replaces compact and edition, and the data-save test turns
// remotePrinting on, so a value changed here reaches the tests only where they do not override it.
PatchSetView::Switches productSwitches()
{
    PatchSetView::Switches switches;
    switches.edition = true;
    switches.compact = true;
    switches.remotePrinting = false;
    switches.minimumImageColors = 8;
    return switches;
}

} // namespace

// Fixture shared by the tests. QtTest calls init before and cleanup after each test function and
// each data row, so every row gets its own chart; the model and the page are made inside the test,
// mostly by makePage, which lets a test prepare the chart or the hint first. The workflow type is
// set through a static call and not reset by cleanup, so a test that builds a page sets its own
// type beforehand.
class TestPatchSetPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sectionsFollowTheWorkflowType_data();
    void sectionsFollowTheWorkflowType();
    void rowsComeBackAfterTheOptimization();
    void patchCountBelowTheThresholdClearsTheCore_data();
    void patchCountBelowTheThresholdClearsTheCore();
    void darkLightWeightingIsShiftedAndTruncated_data();
    void darkLightWeightingIsShiftedAndTruncated();
    void inkLimitRangeFollowsTheColourSpace_data();
    void inkLimitRangeFollowsTheColourSpace();
    void droppedFilesAreRoutedByExtension();
    void aFileOfAnotherKindIsRefusedAndNotCopied();
    void aDroppedFileUrlLoadsThePatchSet();
    void gridsPlaceThePatches_data();
    void gridsPlaceThePatches();
    void columnStripStopsAtAPatchWithoutTarget();
    void measuredDataWarningComesOnceInTwentySeconds();
    void optimizationStepsNeedEightPatches_data();
    void optimizationStepsNeedEightPatches();
    void typedPatchCountMovesTheSliderAndClearsTheMinimumNote();
    void typedPatchCountOutsideTheRangeIsSaid_data();
    void typedPatchCountOutsideTheRangeIsSaid();
    void longSourceProfileNamesAreShownWhole();
    void theSourcePrinterIsReadInTheProgramsLanguage();
    void choosingTheProfileKeepsThePatchCountInPlace();
    void cancelledImageDialogKeepsTheImageColours();
    void emptyColourDropKeepsTheSpotColours();
    void helpHintComesByItselfOnlyOnce_data();
    void helpHintComesByItselfOnlyOnce();
    void helpButtonBringsTheHintWhilePendingOrWithThePane();
    void extraInkButtonsMoveTheEditorsCallout();
    void homeLetsGoOfTheDrawnPatchesAndTheImage();
    void refusedImageSaysWhy();
    void dataSaveWorkflowOffersNoSessionButtonsWithoutWork();

private:
    // Takes the colour space as a plain number so that data tables can carry it. As the rows name
    // them, 0 is RGB, 1 is CMYK, 2 to 5 are CMYK with one to four extra inks, and -1 is none.
    void makePage(T type, int colorSpace, bool compact = true);
    // The optimization's source profile, with a printer and title long enough to need a second line.
    void chooseLongNamedProfile()
    {
        // The printer's name takes the real way, from the chart through onUpdateView to
        // lblPrinter, while the title is written onto its label by hand afterwards. The wait at
        // the end lets the page catch up before the caller measures anything.
        m_chart->setOptimizeProfile(ReferenceProfiles::cmykProfilePath());
        m_chart->setPrinterName(QStringLiteral("Simulated printer (CMYK PostScript)"));
        m_page->onUpdateView();
        find<QLabel>("_patchSetLabel")
            ->setText(
                QStringLiteral("Simulated printer (CMYK PostScript) Glossy Photo Paper 2026-12-28 16 37"));
        QTRY_VERIFY(find<QLabel>("lblPrinter")->text().startsWith(QLatin1String("Simulated")));
    }
    // Looks widgets up by object name below the page. A widget renamed in the page yields null
    // here, so names in the tests must follow the page's.
    QWidget* child(const QString& name) const { return m_page->findChild<QWidget*>(name); }
    // As child, but the type must match too: a widget of the right name and another class is not
    // found and gives null.
    template <class W> W* find(const char* name) const { return m_page->findChild<W*>(QLatin1String(name)); }

    // Declared before the wrapper, so it is constructed first and destroyed last, and the
    // temporary home outlasts the wrapper.
    TemporaryHome m_home;
    // One wrapper serves all tests. The models get only its address, so it has to outlive each of
    // them.
    TestChartWrapper m_wrapper;
    TestChartInfo* m_chart = nullptr;
    PatchSetModel* m_model = nullptr;
    PatchSetView* m_page = nullptr;
    // Left null unless a test wants a hint. Once lent to the page it becomes a child of the page's
    // display widget and is deleted with it, which is why cleanup only forgets the pointer.
    RecordingHint* m_hint = nullptr;
    // Read by the callback each time the page asks, so a test can change it after the page is
    // built.
    bool m_helpPaneShown = false;
};

// Runs once, before the first init. The profile folder must be known before a test asks for
// cmykProfilePath.
void TestPatchSetPage::initTestCase()
{
    QVERIFY(m_home.isValid());
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
}

// Makes only the chart. Model and page come later because some tests fill the chart or create the
// hint before the page exists.
void TestPatchSetPage::init()
{
    m_chart = new TestChartInfo;
}

void TestPatchSetPage::cleanup()
{
    // Torn down against the order of construction: the page was given the model's address and the
    // model the chart's, so each user goes before what it uses. The pointers are cleared because
    // the next test may build no page, and deleting null does nothing while deleting a stale
    // pointer would crash. QtTest runs this after a failed test as well.
    delete m_page;
    m_page = nullptr;
    m_hint = nullptr;
    m_helpPaneShown = false;
    delete m_model;
    m_model = nullptr;
    delete m_chart;
    m_chart = nullptr;
}

// The page as the shell leaves it after the user entered a workflow and came to the step.
void TestPatchSetPage::makePage(T type, int colorSpace, bool compact)
{
    // Set before the model and the page are constructed, so that both come into being under the
    // workflow the test asked for.
    WorkflowModel::setWorkflowType(type, TestChartColorSpace(colorSpace));
    m_model = new PatchSetModel(&m_wrapper, CxfWrapper::instance(), m_chart);
    PatchSetView::Switches switches = productSwitches();
    // One argument drives both switches: compact false also means edition false. The help hint
    // test uses this to choose the edition through makePage's third argument.
    switches.compact = compact;
    switches.edition = compact;
    m_page = new PatchSetView(m_model, nullptr, switches);
    // The hint has to be lent before show, since its appearance at start-up is part of the page's
    // first showing.
    if (m_hint)
        m_page->setHelpHint(m_hint, [this] { return m_helpPaneShown; });
    m_page->resize(1150, 900);
    // Entered after the page exists and before it is shown, so the page is already there to follow
    // the model when the first patches are made.
    m_model->enterWorkflow(true);
    m_page->show();
    // Waits until the window system has exposed the page. The tests that read geometry, focus or
    // real visibility need a window that is truly on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

// The type numbers are eWorkflowType values and are cast in the test: 5 basic, 6 pro, 7
// optimization, 8 obc, 9 linearization, 13 qa. The lists name the telling sections of a row, not
// the complete page, so a widget in neither list is simply not checked.
void TestPatchSetPage::sectionsFollowTheWorkflowType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("compact");
    // The two widgets of the patch generator, shared by the rows in which a number of patches can
    // be chosen.
    const QStringList generator = {"_numberOfPatchesWidget", "_numberPatchesGss"};
    QTest::newRow("pro cmyk") << 6 << 1
                              << (generator + QStringList{"_colorSpaceIndicatorWidget", "_darkLightRatioGss",
                                                          "_inkLimitingWidget", "_linearizationWidget"})
                              << QStringList{"sourceProfileWidget", "_plusNColorWidget",
                                             "_additionalPatchesWidget", "_patchesFromImageWidget",
                                             "_selectorWidget"}
                              << false;
    // Differs from the row above in the extra-ink editor: colour space 3 shows _plusNColorWidget,
    // which plain CMYK hides.
    QTest::newRow("pro cmyk+2") << 6 << 3 << QStringList{"_plusNColorWidget", "_inkLimitingWidget"}
                                << QStringList{"sourceProfileWidget", "_additionalPatchesWidget"} << false;
    QTest::newRow("pro rgb") << 6 << 0 << generator
                             << QStringList{"_darkLightRatioGss", "_inkLimitingWidget",
                                            "_linearizationWidget"}
                             << false;
    QTest::newRow("obc cmyk") << 8 << 1
                              << (generator + QStringList{"_inkLimitingWidget", "_linearizationWidget"})
                              << QStringList{"sourceProfileWidget", "_additionalPatchesWidget"} << false;
    QTest::newRow("optimization") << 7 << 1
                                  << QStringList{"sourceProfileWidget", "_numberOfPatchesWidget",
                                                 "_patchesFromImageWidget", "spotColorLayoutWidget"}
                                  << QStringList{"_colorSpaceIndicatorWidget", "_plusNColorWidget",
                                                 "_additionalPatchesWidget",   "_inkLimitingWidget",
                                                 "_linearizationWidget",       "_selectorWidget",
                                                 "_numberOfPatchesButton",     "_darkLightRatioWidget"}
                                  << true;
    QTest::newRow("linearization") << 9 << 1
                                   << QStringList{"_colorSpaceIndicatorWidget", "_numberOfPatchesWidget",
                                                  "_totalNumberOfStepsLabel"}
                                   << QStringList{"sourceProfileWidget", "_plusNColorWidget",
                                                  "_darkLightRatioGss",  "_additionalPatchesWidget",
                                                  "_inkLimitingWidget",  "_linearizationWidget",
                                                  "_selectorWidget"}
                                   << false;
    QTest::newRow("qa") << 13 << 1 << QStringList{"_colorSpaceIndicatorWidget"}
                        << QStringList{"_inkSetupWidget",          "_numberOfPatchesWidget",
                                       "_additionalPatchesWidget", "_patchesFromImageWidget",
                                       "_inkLimitingWidget",       "_linearizationWidget",
                                       "_selectorWidget"}
                        << false;
    QTest::newRow("basic") << 5 << 1 << generator << QStringList{"sourceProfileWidget", "_selectorWidget"}
                           << false;
}

void TestPatchSetPage::sectionsFollowTheWorkflowType()
{
    QFETCH(int, type);
    QFETCH(int, colorSpace);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(bool, compact);
    makePage(static_cast<T>(type), colorSpace, compact);
    for (const QString& name : shown) {
        // Existence is checked first, so that a misspelt or renamed widget fails with its name
        // instead of crashing on a null pointer.
        QVERIFY2(child(name), qPrintable(name));
        // isVisibleTo also takes the parents up to the page into account: a section inside a
        // hidden container counts as hidden even though nobody hid the section itself.
        QVERIFY2(child(name)->isVisibleTo(m_page), qPrintable(name + " hidden"));
    }
    for (const QString& name : hidden)
        QVERIFY2(!child(name)->isVisibleTo(m_page), qPrintable(name + " shown"));
    // The same label serves both kinds of count, so its wording is compared for linearization,
    // which counts steps, and for pro, which counts patches. The other types are not compared.
    if (type == 9)
        QCOMPARE(find<QLabel>("_numberOfPatchesLabel")->text(),
                 QStringLiteral("Number of steps per channel:"));
    else if (type == 6)
        QCOMPARE(find<QLabel>("_numberOfPatchesLabel")->text(),
                 QStringLiteral("Number of generated patches:"));
}

// The optimization hides the generator's rows and headings each time it shows; the page is shared, so an
// advanced profiling entered after it finds them all again.
void TestPatchSetPage::rowsComeBackAfterTheOptimization()
{
    makePage(T::PrinterProfileOptimization, 1, false);
    // Establishes that the optimization really hid a row. Without it the checks after the change
    // would also pass on a page that never hides anything.
    QVERIFY(!child("_scramblePatchesWidget")->isVisibleTo(m_page));
    // The type changes while the page is hidden, as when a user leaves and enters another
    // workflow. The page is told of the change before it is shown again, so both the change and
    // the showing have a part in restoring the rows.
    m_page->hide();
    WorkflowModel::setWorkflowType(T::PrinterProfilePro, ColorSpaceCMYK);
    m_page->onWorkFlowTypeChanged();
    m_page->show();
    for (const char* name : {"_scramblePatchesWidget", "_darkLightRatioWidget", "_inkLimitingWidget_2",
                             "_linearizationBtnWidget", "_inkSetupWidget", "_colorSpaceIndicatorWidget",
                             "_numberOfPatchesWidget_2", "_inkLimitingWidget", "_linearizationWidget"})
        QVERIFY2(child(name)->isVisibleTo(m_page), name);
    // The reverse direction: the optimization's own section must not stay behind in the profiling
    // workflow.
    QVERIFY(!child("sourceProfileWidget")->isVisibleTo(m_page));
}

// Each pair stands on either side of a limit, which is 50 for patches and 28 for linearization
// steps. The limit itself is still accepted.
void TestPatchSetPage::patchCountBelowTheThresholdClearsTheCore_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("49 patches") << 6 << 49.0f << true;
    QTest::newRow("50 patches") << 6 << 50.0f << false;
    QTest::newRow("27 steps") << 9 << 27.0f << true;
    QTest::newRow("28 steps") << 9 << 28.0f << false;
}

void TestPatchSetPage::patchCountBelowTheThresholdClearsTheCore()
{
    QFETCH(int, type);
    QFETCH(float, value);
    QFETCH(bool, cleared);
    makePage(static_cast<T>(type), 1);
    // Entering the workflow has already produced core patches. The check matters because an empty
    // core at this point would make the cleared rows pass without anything being cleared.
    QVERIFY(m_model->corePatchCount() > 0);
    QSignalSpy chosen(m_page, &PatchSetView::sgPatchCountChosen);
    // Emitted directly on the slider, so the value reaches the page whatever range the widget
    // itself would allow.
    emit find<GlintStyleSliderWidget>("_numberPatchesGss")->dataChanged(value);
    // Linearization keeps its count in the chart as steps, the other types in the model as
    // requested patches. Below the limit the stored number becomes 0 rather than the value sent:
    // 49 gives 0, 50 gives 50.
    const int asked = type == 9 ? m_chart->numLinearSteps() : m_model->requestedPatchCount();
    QCOMPARE(asked, cleared ? 0 : int(value));
    QCOMPARE(m_model->corePatchCount() == 0, cleared);
    // The profile page forgets a name it proposed for the previous set.
    QCOMPARE(chosen.count(), 1);
}

// The slider runs from -50 to 50 and the ratio from 0 to 100, so 50 is added. The last row fixes
// the order: -0.5 + 50 = 49.5, truncated to 49. Rounding, or truncating before the shift, would
// give 50.
void TestPatchSetPage::darkLightWeightingIsShiftedAndTruncated_data()
{
    QTest::addColumn<float>("slider");
    QTest::addColumn<int>("ratio");
    QTest::newRow("-50") << -50.0f << 0;
    QTest::newRow("0") << 0.0f << 50;
    QTest::newRow("50") << 50.0f << 100;
    QTest::newRow("-0.5") << -0.5f << 49;
}

void TestPatchSetPage::darkLightWeightingIsShiftedAndTruncated()
{
    QFETCH(float, slider);
    QFETCH(int, ratio);
    makePage(T::PrinterProfilePro, 1);
    emit find<GlintStyleSliderWidget>("_darkLightRatioGss")->dataChanged(slider);
    QCOMPARE(m_model->darkLightRatio(), ratio);
}

// With CMYK the upper limit is 100 for each ink: 4 inks give 400, 5 give 500 and 8 give 800. RGB
// has 300, and without a colour space the limit is 200.
void TestPatchSetPage::inkLimitRangeFollowsTheColourSpace_data()
{
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<float>("upper");
    QTest::newRow("rgb") << 0 << 300.0f;
    QTest::newRow("cmyk") << 1 << 400.0f;
    QTest::newRow("cmyk+1") << 2 << 500.0f;
    QTest::newRow("cmyk+4") << 5 << 800.0f;
    QTest::newRow("none") << -1 << 200.0f;
}

void TestPatchSetPage::inkLimitRangeFollowsTheColourSpace()
{
    QFETCH(int, colorSpace);
    QFETCH(float, upper);
    makePage(T::PrinterProfilePro, colorSpace);
    // The lower limit is the same in each colour space; only the upper one moves.
    QCOMPARE(find<GlintStyleSliderWidget>("_inkLimitingGss")->lowerLimit(), 120.0f);
    QCOMPARE(find<GlintStyleSliderWidget>("_inkLimitingGss")->upperLimit(), upper);
}

// Patch sets (.pxf, .txt) and profiles (.icc, .icm) are taken in any letter case; other files, CxF
// included, are passed over, and an empty entry ends the list.
void TestPatchSetPage::droppedFilesAreRoutedByExtension()
{
    makePage(T::PrinterProfilePro, 1);
    os::RecordingMessageBoxAnswerer boxes;
    const QString missing = m_home.filePath(QStringLiteral("missing"));
    // None of these files exists, so a box of refusal is the trace that a file was handed to the
    // patch set loader. The .PXF and the .txt give one each, the .cxf and .tif none, and the last
    // .pxf stands behind the empty entry and is not reached. That makes two; going on past the
    // empty entry would make three.
    QStringList files = {missing + ".PXF", missing + ".cxf", missing + ".txt",
                         missing + ".tif", QString(),        missing + ".pxf"};
    m_page->onFilesDropped(files);
    QStringList texts;
    for (const os::MessageBoxRequest& box : boxes.requests())
        texts << box.text;
    const QString refused = QStringLiteral("Cannot load patch set file\n\n");
    // Anchored at the start of the text, so that a box raised for another reason is not counted as
    // a refused patch set.
    QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^Cannot load patch set file\n\n"))).size(), 2);
    const int before = boxes.requests().size();
    // A missing profile also raises one box, but with another opening text. That tells the profile
    // loader from the patch set loader, and the capitals show that letter case is ignored.
    m_page->onLoadInPatchSetPage(missing + ".ICM");
    QCOMPARE(boxes.requests().size(), before + 1);
    QVERIFY(!boxes.requests().last().text.startsWith(refused));
    // The refusal says why.
    m_page->onLoadInPatchSetPage(missing + ".txt");
    QVERIFY2(
        boxes.requests().last().text.startsWith(refused + QStringLiteral("missing.txt cannot be read: ")),
        qPrintable(boxes.requests().last().text));
}

// A file that holds no patch set is refused with its reason and copied nowhere in the workspace.
void TestPatchSetPage::aFileOfAnotherKindIsRefusedAndNotCopied()
{
    makePage(T::PrinterProfilePro, 1);
    os::RecordingMessageBoxAnswerer boxes;
    const QString notes = m_home.filePath(QStringLiteral("outside/notes.txt"));
    // The file lies in a folder of its own, apart from the workspace, so that a copy in the patch
    // set folder could be told from the original.
    QVERIFY(QDir().mkpath(QFileInfo(notes).path()));
    {
        // The inner block closes the file at its end. Only then is the text certain to be written
        // out when the page reads it.
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("shopping list\n");
    }
    // The extension is one the page takes, so the file passes the routing and is refused for its
    // content alone.
    m_page->onLoadInPatchSetPage(notes);
    QVERIFY(!boxes.requests().isEmpty());
    QCOMPARE(boxes.requests().last().text,
             QStringLiteral("Cannot load patch set file\n\nnotes.txt holds no patches this page can take."));
    QVERIFY(!QFileInfo::exists(WorkspaceUtilities::patchSetsPath(1) + QStringLiteral("notes.txt")));
}

// A file URL keeps the path's leading slash on this system.
void TestPatchSetPage::aDroppedFileUrlLoadsThePatchSet()
{
    makePage(T::PrinterProfilePro, 1);
    // The patches are saved through the model and then removed from the chart, so the 60 found at
    // the end can only have come from the dropped file.
    m_chart->setCorePatches(cmykPatches(60));
    const QString path = m_home.filePath(QStringLiteral("sixty.pxf"));
    QVERIFY(m_model->savePatchSet(path, QStringLiteral("Patch set files (*.pxf)")));
    m_chart->clearCorePatches();
    os::RecordingMessageBoxAnswerer boxes;
    QStringList files = {
        QUrl::fromLocalFile(path).toString().replace(QStringLiteral("file://"), QStringLiteral("FILE://"))};
    m_page->onFilesDropped(files);
    QCOMPARE(m_chart->coreCount(), 60);
    QCOMPARE(find<QLabel>("_patchSetLabel")->text(), m_chart->title());
}

// The numbers fit a square of 10000 units divided into floor(sqrt(count)) + 1 columns. Ten
// patches: 3 + 1 = 4 columns of 2500, and the last, index 9, falls in row 2, column 1, at (2500,
// 5000). Four hundred: 21 columns of 476 by integer division, and index 399 = 19 * 21 falls in row
// 19, column 0.
void TestPatchSetPage::gridsPlaceThePatches_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QPointF>("last");
    QTest::newRow("one") << 1 << 5000 << QPointF(0, 0);
    QTest::newRow("three") << 3 << 5000 << QPointF(0, 5000);
    QTest::newRow("ten") << 10 << 2500 << QPointF(2500, 5000);
    QTest::newRow("four hundred") << 400 << 476 << QPointF(0, 19 * 476);
}

void TestPatchSetPage::gridsPlaceThePatches()
{
    QFETCH(int, count);
    QFETCH(int, cell);
    QFETCH(QPointF, last);
    makePage(T::PrinterProfilePro, 1);
    m_chart->setCorePatches(cmykPatches(count));
    m_page->drawGroup(m_page->generatedView(), PatchCollection::Core);
    // Ascending order lists the items from the bottom of the stack, which for items of equal
    // height is the order they were added in. The last entry is therefore the last patch drawn;
    // the default order would turn the list round.
    const QList<QGraphicsItem*> items = m_page->generatedView()->scene()->items(Qt::AscendingOrder);
    QCOMPARE(items.size(), count);
    QCOMPARE(items.last()->pos(), last);
    // The sample's outline adds its pen around the cell.
    QVERIFY(qAbs(items.first()->boundingRect().width() - cell) <= 10);
    // Drawing a group that has become empty must still clear the scene, or the former patches
    // would stay on view.
    m_chart->clearCorePatches();
    m_page->drawGroup(m_page->generatedView(), PatchCollection::Core);
    QVERIFY(m_page->generatedView()->scene()->items().isEmpty());
}

void TestPatchSetPage::columnStripStopsAtAPatchWithoutTarget()
{
    // Needs no page: the scene is driven directly by a model without a wrapper. Chart, model and
    // scene are declared so that each is destroyed before the one it points to.
    TestChartInfo chart;
    PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
    PatchSetScene scene;
    scene.setModel(&model);
    PatchList_t patches = cmykPatches(5);
    chart.setImagePatches(patches);
    // The 2 is the number of patches in a column. Five patches fill two columns and begin a third,
    // so index 4 stands at the top of column 2, and x = 6000 means a step of 3000 a column.
    scene.drawPatchesByColumn(PatchCollection::Image, 2);
    QList<QGraphicsItem*> items = scene.items(Qt::AscendingOrder);
    QCOMPARE(items.size(), 5);
    QCOMPARE(items.last()->pos(), QPointF(6000, 0));
    // A default Patch has no target. Drawing stops at it instead of skipping it: indexes 0 to 2
    // are drawn, and index 4 is left out although it is valid.
    patches[3] = Patch();
    chart.setImagePatches(patches);
    scene.drawPatchesByColumn(PatchCollection::Image, 2);
    QCOMPARE(scene.items().size(), 3);
    // Unlike drawGroup, the strip leaves the scene as it was when its group is empty, so the three
    // samples of the previous call remain.
    chart.clearImagePatches();
    scene.drawPatchesByColumn(PatchCollection::Image, 2);
    QCOMPARE(scene.items().size(), 3);
}

void TestPatchSetPage::measuredDataWarningComesOnceInTwentySeconds()
{
    // Stands before the page is shown, because the warning is a dialog and has to find its
    // answerer in place.
    DialogCounter dialogs;
    PatchList_t patches = cmykPatches(60);
    // A single measurement on each patch makes the set count as measured. It has to be in the
    // chart before the first show, which is why this test builds the page itself instead of
    // calling makePage.
    for (Patch& patch : patches)
        patch.addMeasurement(0, new LabColorValue(50, 0, 0));
    m_chart->setCorePatches(patches);
    WorkflowModel::setWorkflowType(T::PrinterProfilePro, ColorSpaceCMYK);
    m_model = new PatchSetModel(&m_wrapper, CxfWrapper::instance(), m_chart);
    m_page = new PatchSetView(m_model, nullptr, productSwitches());
    m_page->show();
    // Showing the page only marks the warning as due. The dialog follows from the event loop,
    // hence the waiting comparison on the next line.
    QVERIFY(m_page->measuredWarningPending());
    QTRY_COMPARE(dialogs.dialogs, 1);
    QVERIFY(m_page->measuredWarningGuarded());
    m_page->hide();
    m_page->show();
    // Gives a second warning time to appear. Without the pause the count would be compared before
    // a delayed dialog could run, and the test would pass for the wrong reason.
    QTest::qWait(150);
    QCOMPARE(dialogs.dialogs, 1);
    // Ends the guard at once instead of waiting twenty seconds. The slot is called by its name, so
    // renaming it in the page breaks this test at run time and not at compile time.
    QMetaObject::invokeMethod(m_page, "repeatTimeout");
    m_page->hide();
    m_page->show();
    QTRY_COMPARE(dialogs.dialogs, 2);
}

void TestPatchSetPage::optimizationStepsNeedEightPatches_data()
{
    QTest::addColumn<int>("patches");
    QTest::addColumn<bool>("green");
    QTest::newRow("seven") << 7 << false;
    QTest::newRow("eight") << 8 << true;
}

void TestPatchSetPage::optimizationStepsNeedEightPatches()
{
    QFETCH(int, patches);
    QFETCH(bool, green);
    makePage(T::PrinterProfileOptimization, 1);
    // The profile is given in both rows, so that the number of patches is the only thing that
    // differs between them.
    m_chart->setOptimizeProfile(ReferenceProfiles::cmykProfilePath());
    m_chart->setCorePatches(cmykPatches(patches));
    QSignalSpy steps(m_page, &PatchSetView::sgWorkflowStepSetGreen);
    m_page->onUpdateView();
    // Starts as the opposite of the expected value, so the test fails if the page sends no signal
    // for this step. The loop goes through all calls and keeps the last one, which is the state
    // the shell would be left with.
    bool patchSetGreen = !green;
    for (const QList<QVariant>& call : steps) {
        if (call.at(0).value<eWorkflowStep>() == eWorkflowStep::PatchSet)
            patchSetGreen = call.at(1).toBool();
    }
    QCOMPARE(patchSetGreen, green);
    // The contented state is a single space and not an empty string, so comparisons must use
    // exactly that.
    QCOMPARE(find<QLabel>("minimumPatchesRequiredLabel")->text(),
             green ? QStringLiteral(" ")
                   : QStringLiteral("A minimum of 8 patches are required for optimization."));
}

// The user types the number of patches into the field beside the slider and presses Enter.
void TestPatchSetPage::typedPatchCountMovesTheSliderAndClearsTheMinimumNote()
{
    makePage(T::PrinterProfileOptimization, 1);
    m_chart->setOptimizeProfile(ReferenceProfiles::cmykProfilePath());
    // The update lets the page take in the chosen profile. The field is typed into only after it
    // is found enabled, since a disabled one would swallow the keys.
    m_page->onUpdateView();
    auto* count = find<GlintStyleSliderWidget>("_numberPatchesGss");
    QVERIFY(count->isEnabled());
    auto* field = count->findChild<QLineEdit*>();
    field->setFocus();
    // Selecting the old number makes the typed one replace it. Otherwise the digits would be added
    // to what the field already shows.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("50"));
    QTest::keyClick(field, Qt::Key_Return);
    // The slider beside the field, the model and the note must all follow the one entry, so each
    // is compared separately.
    QTRY_COMPARE(count->findChild<QSlider*>()->value(), 50);
    QCOMPARE(m_model->patchCount(), 50);
    QCOMPARE(find<QLabel>("minimumPatchesRequiredLabel")->text(), QStringLiteral(" "));
}

// A typed count the chart cannot take is held to its limit, and the note beside the field says so
// until the workflow is left.
void TestPatchSetPage::typedPatchCountOutsideTheRangeIsSaid_data()
{
    // The limits depend on the colour space: RGB begins at 729, so 100 is raised to it, and CMYK
    // ends at 6000, so 7000 is lowered to it. A count within the range is kept and leaves the note
    // empty.
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("note");
    QTest::newRow("rgb below the least")
        << 0 << "100" << 729 << "729 is the least this chart takes: 100 was raised to it.";
    QTest::newRow("cmyk within") << 1 << "2000" << 2000 << "";
    QTest::newRow("cmyk above the most")
        << 1 << "7000" << 6000 << "6000 is the most this chart takes: 7000 was lowered to it.";
}

void TestPatchSetPage::typedPatchCountOutsideTheRangeIsSaid()
{
    QFETCH(int, colorSpace);
    QFETCH(QString, typed);
    QFETCH(int, count);
    QFETCH(QString, note);
    makePage(T::PrinterProfileOBC, colorSpace);
    auto* slider = find<GlintStyleSliderWidget>("_numberPatchesGss");
    auto* field = slider->findChild<QLineEdit*>();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    // Waits for the held count, not the typed one: after 7000 the model must settle at 6000.
    QTRY_COMPARE(m_model->patchCount(), count);
    QLabel* shown = find<QLabel>("_patchCountNote");
    QVERIFY(shown);
    QCOMPARE(shown->text(), note);
    // An empty note must also be hidden, so text and visibility are checked together, both here
    // and after the release.
    QCOMPARE(shown->isVisibleTo(m_page), !note.isEmpty());
    // Home lets go of the run: the workflow that shows the page next says nothing of this count.
    m_page->releasePatches();
    QCOMPARE(shown->text(), QString());
    QVERIFY(!shown->isVisibleTo(m_page));
}

// The optimization's source profile names its printer and gives the page its title; long names of both
// are shown whole, on a second line where one is not enough.
void TestPatchSetPage::longSourceProfileNamesAreShownWhole()
{
    makePage(T::PrinterProfileOptimization, 1);
    chooseLongNamedProfile();
    for (const char* name : {"_patchSetLabel", "lblPrinter"}) {
        QLabel* label = find<QLabel>(name);
        // A label that wraps needs enough height for its text at its present width, and one that
        // does not wrap needs enough width. The check is repeated for a while because the layout
        // settles only after the names have changed.
        QTRY_VERIFY2(label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                       : label->fontMetrics().horizontalAdvance(label->text()) <=
                                             label->contentsRect().width(),
                     name);
        // A label can be wide enough for its text and still run out of the window, so its right
        // edge must lie within the page too.
        QVERIFY2(label->mapTo(m_page, label->rect().topRight()).x() < m_page->width(), name);
    }
}

// The source profile's printer is kept by the queue's own name and read in the program's language.
void TestPatchSetPage::theSourcePrinterIsReadInTheProgramsLanguage()
{
    const SimulatedCmykQueue simulated;
    GermanProgram inGerman;
    // The language is installed before the page is made, so that the page is built in German from
    // the start.
    QVERIFY(inGerman.install());
    makePage(T::PrinterProfileOptimization, 1);
    m_chart->setOptimizeProfile(ReferenceProfiles::cmykProfilePath());
    m_chart->setPrinterName(simulated.name);
    m_page->onUpdateView();
    QTRY_COMPARE(find<QLabel>("lblPrinter")->text(), simulated.germanName);
    // Only the label is translated. The chart must keep the queue's own name, since a translated
    // one would no longer match the queue.
    QCOMPARE(m_chart->printerName(), simulated.name);
}

// The names of the chosen profile may take two lines; the patch-count field stays where it was, under
// the pointer that chose the profile.
void TestPatchSetPage::choosingTheProfileKeepsThePatchCountInPlace()
{
    makePage(T::PrinterProfileOptimization, 1);
    auto* count = find<GlintStyleSliderWidget>("_numberPatchesGss");
    // Delivers the layout requests waiting for any object at once, so that the position is read
    // from a finished layout. The same is done after the choice, or the two positions could agree
    // only because nothing had been laid out yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QPoint before = count->mapTo(m_page, QPoint());
    chooseLongNamedProfile();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(count->mapTo(m_page, QPoint()), before);
}

void TestPatchSetPage::cancelledImageDialogKeepsTheImageColours()
{
    makePage(T::PrinterProfileOptimization, 1);
    m_chart->setImagePatches(cmykPatches(10));
    // Gives the page a chosen source profile before the button is pressed. The entry is added at
    // the end, so count - 1 selects it.
    find<QComboBox>("cbSourceProfiles")->addItem(QStringLiteral("chosen.icc"), QStringLiteral("/chosen.icc"));
    find<QComboBox>("cbSourceProfiles")->setCurrentIndex(find<QComboBox>("cbSourceProfiles")->count() - 1);
    DialogCounter dialogs;
    find<QPushButton>("_loadImgBtn")->click();
    // Proves that the click did open a dialog. Otherwise the unchanged 10 colours would say
    // nothing about cancelling.
    QCOMPARE(dialogs.dialogs, 1);
    QCOMPARE(m_chart->imageCount(), 10);
}

void TestPatchSetPage::emptyColourDropKeepsTheSpotColours()
{
    makePage(T::PrinterProfileOptimization, 1);
    m_chart->setSpotColors(cmykPatches(4));
    // The optimization does not show this section, so it is enabled by hand before its drop areas
    // are used.
    find<QWidget>("_additionalPatchesWidget")->setEnabled(true);
    KcColorVec_t none;
    // Both drop areas send an empty list. It must be taken as nothing dropped, not as a new, empty
    // set that replaces the four spot colours.
    emit find<DropAreaWidget>("dropAreaWidget")->colorsDropped(none);
    emit find<DropAreaWidget>("_spotDropAreaWidget")->colorsDropped(none);
    QCOMPARE(m_chart->spotCount(), 4);
}

// The grids hold a sample of every patch, and the image view the picture the image colours came from;
// Home's release leaves none of them, and the next workflow draws its own patches when it enters.
void TestPatchSetPage::homeLetsGoOfTheDrawnPatchesAndTheImage()
{
    makePage(T::PrinterProfilePro, 1);
    os::RecordingMessageBoxAnswerer boxes;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 60));
    const QString path = QDir(m_home.path()).filePath(QStringLiteral("colours.png"));
    QVERIFY(picture.save(path));
    m_page->loadImage(path);
    m_chart->setCorePatches(cmykPatches(30));
    m_page->drawGroup(m_page->generatedView(), PatchCollection::Core);
    const QList<QGraphicsView*> views = {m_page->generatedView(), find<QGraphicsView>("_imgImageView")};
    // Both views must hold something before the release, or finding them empty afterwards would
    // prove nothing.
    for (QGraphicsView* view : views)
        QVERIFY2(!view->scene()->items().isEmpty(), qPrintable(view->objectName()));

    // The release finds its objects by name through this function, which knows only the model and
    // the page and answers null for other names. The returned list holds what was refused and must
    // be empty.
    const QStringList refused = WorkflowTypeResets::release([this](const QString& name) -> QObject* {
        if (name == QLatin1String("PatchSetModel"))
            return m_model;
        return name == m_page->objectName() ? m_page : nullptr;
    });
    QCOMPARE(refused, QStringList());
    for (QGraphicsView* view :
         views + QList<QGraphicsView*>{m_page->allView(), find<QGraphicsView>("_imgPatchView"),
                                       find<QGraphicsView>("_spotPatchView")})
        QVERIFY2(view->scene()->items().isEmpty(), qPrintable(view->objectName()));

    // The page stays shown throughout, so the new patches have to appear through entering the
    // workflow alone, without another show.
    WorkflowModel::setWorkflowType(T::PrinterProfilePro, TestChartColorSpace(1));
    m_model->enterWorkflow(true);
    QVERIFY(!m_page->allView()->scene()->items().isEmpty());
}

// A GIF on a screen of 16383 x 16383 chosen under a PNG's name (the fuzz harness's reproducer): neither
// the colours nor the picture decode it, and the box tells the user why.
void TestPatchSetPage::refusedImageSaysWhy()
{
    makePage(T::PrinterProfilePro, 1);
    os::RecordingMessageBoxAnswerer boxes;
    const QString path = QDir(m_home.path()).filePath(QStringLiteral("screen.png"));
    // The copy changes only the name, so the refusal must come from the file's content and not
    // from its extension.
    QVERIFY(QFile::copy(
        QStringLiteral(TINTORRA_FIXTURES "/../fuzz/regressions/fuzz_patch_set_file/gif_screen_16383x16383.gif"),
        path));
    m_page->loadImage(path);
    // Colours and picture both come from the same file, yet the user is to be told once, not once
    // for each.
    QCOMPARE(boxes.requests().size(), 1);
    QCOMPARE(boxes.requests().first().text,
             QStringLiteral("The image screen.png cannot be read: it is not a TIFF, PNG, JPEG or BMP image."));
    QCOMPARE(m_chart->imageCount(), 0);
    // A scene's rectangle grows with its items and does not shrink again by itself, so an empty
    // one shows that no picture was ever placed in it.
    QVERIFY(find<QGraphicsView>("_imgImageView")->scene()->sceneRect().isEmpty());
}

// On the profiling road's patch set page nothing saves or loads a session: the data-save workflow's
// box is offered, the session buttons are not.
void TestPatchSetPage::dataSaveWorkflowOffersNoSessionButtonsWithoutWork()
{
    PalvixSettings::instance()->setRemotePrintingEnabled(true);
    // The setting belongs to a shared instance and would carry over into later tests. The guard
    // also resets it when a check fails, because a failed QVERIFY returns from the function.
    const auto restore = qScopeGuard([] { PalvixSettings::instance()->setRemotePrintingEnabled(false); });
    WorkflowModel::setWorkflowType(T::PrinterProfilePro, TestChartColorSpace(1));
    m_model = new PatchSetModel(&m_wrapper, CxfWrapper::instance(), m_chart);
    PatchSetView::Switches switches = productSwitches();
    // makePage leaves this switch off, so the page is built here by the same steps with the switch
    // on.
    switches.remotePrinting = true;
    m_page = new PatchSetView(m_model, nullptr, switches);
    m_page->resize(1150, 900);
    m_model->enterWorkflow(true);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    QVERIFY(find<QCheckBox>("_chkRemotePrintingWorkflow")->isChecked());
    QVERIFY(child("_chkRemotePrintingWorkflow")->isVisible());
    QVERIFY(!child("btnCreateSession")->isVisible());
    QVERIFY(!child("btnLoadSavedSession")->isVisible());
}

// Supplies main and runs the slots in the order the class declares them, not in the order of their
// definitions, so the tests defined below take part as usual.
QTEST_MAIN(TestPatchSetPage)
#include "tst_patchset_page.moc"

void TestPatchSetPage::helpHintComesByItselfOnlyOnce_data()
{
    // The edition column goes to makePage as its compact argument, which sets both switches. One
    // fade-in is expected only for the optimization, without the edition and with a hint that
    // agrees to show at start-up.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("edition");
    QTest::addColumn<bool>("atStartup");
    QTest::addColumn<int>("fadeIns");
    QTest::newRow("optimization") << int(T::PrinterProfileOptimization) << false << true << 1;
    QTest::newRow("declined at start-up") << int(T::PrinterProfileOptimization) << false << false << 0;
    QTest::newRow("edition: the window's help brings it")
        << int(T::PrinterProfileOptimization) << true << true << 0;
    QTest::newRow("profiling") << int(T::PrinterProfilePro) << false << true << 0;
}

void TestPatchSetPage::helpHintComesByItselfOnlyOnce()
{
    QFETCH(int, type);
    QFETCH(bool, edition);
    QFETCH(bool, atStartup);
    QFETCH(int, fadeIns);
    m_hint = new RecordingHint;
    m_hint->atStartup = atStartup;
    makePage(static_cast<T>(type), 1, edition);
    QCOMPARE(m_hint->fadeIns, fadeIns);
    // The hint stays pending exactly when it has not come by itself, which leaves it for the help
    // button to bring.
    QCOMPARE(m_page->helpHintPending(), fadeIns == 0);
    QWidget* display = child(QStringLiteral("_displayWidget"));
    QCOMPARE(m_hint->parentWidget(), display);
    // The page lays the hint over the whole display area, from its corner and at its full size.
    QCOMPARE(m_hint->geometry(), QRect(QPoint(0, 0), display->size()));
    // A second showing must not bring the hint again, nor make up for one that stayed away the
    // first time.
    m_page->hide();
    m_page->show();
    QCOMPARE(m_hint->fadeIns, fadeIns);
}

void TestPatchSetPage::helpButtonBringsTheHintWhilePendingOrWithThePane()
{
    m_hint = new RecordingHint;
    // Built with the default switches, so the edition is on and the hint does not come by itself.
    // It is still pending at the first click, which brings it.
    makePage(T::PrinterProfileOptimization, 1);
    QCOMPARE(m_hint->fadeIns, 0);
    m_page->onHelpButtonClicked();
    QCOMPARE(m_hint->fadeIns, 1);
    QVERIFY(!m_page->helpHintPending());
    // Taken as a starting point, because the page may already have sent the hint away before this
    // click. Now that nothing is pending and the help pane is closed, the click must send it away
    // once more.
    const int fadeOuts = m_hint->fadeOuts;
    m_page->onHelpButtonClicked();
    QCOMPARE(m_hint->fadeIns, 1);
    QCOMPARE(m_hint->fadeOuts, fadeOuts + 1);
    // With the pane open the button brings the hint even though it is no longer pending.
    m_helpPaneShown = true;
    m_page->onHelpButtonClicked();
    QCOMPARE(m_hint->fadeIns, 2);
    // Outside the optimization the button must not bring the hint, even while the pane is still
    // reported as open.
    WorkflowModel::setWorkflowType(T::PrinterProfilePro, TestChartColorSpace(1));
    m_page->onHelpButtonClicked();
    QCOMPARE(m_hint->fadeIns, 2);
}

void TestPatchSetPage::extraInkButtonsMoveTheEditorsCallout()
{
    // The later checks compare only resource names, which would match even if the pictures were
    // absent. A null pixmap reveals a missing resource first.
    for (int channel = 1; channel <= 4; ++channel)
        QVERIFY(!QPixmap(QStringLiteral(":/%1.png").arg(channel)).isNull());
    // Colour space 5 has four extra inks, so the editor is shown with its callout at the first of
    // them.
    makePage(T::PrinterProfilePro, 5, false);
    auto* editor = find<KcShrinkWidget>("_plusNColorWidget");
    QVERIFY(editor->showsBackgroundImage());
    QCOMPARE(editor->backgroundImage(), QStringLiteral(":/1.png"));
    // The button for channel 7 belongs to the third ink after the four of CMYK, 7 - 4 = 3, so the
    // callout changes to :/3.png.
    QTest::mouseClick(find<KcGlossyButton>("_7Button"), Qt::LeftButton);
    QCOMPARE(editor->backgroundImage(), QStringLiteral(":/3.png"));
    // Plain CMYK has no extra ink to point at, so the callout must go as well.
    m_page->setupForColorSpace(1);
    QVERIFY(!editor->showsBackgroundImage());
}
