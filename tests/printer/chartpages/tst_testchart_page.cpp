// The advanced test chart page over its model: the instrument it follows, the patch-size notice, the
// strip-reader gating of print and barcode, the unit and paper controls, and printing.
#include "printer/chartpages/TestChartView.h"
#include "support/CmykPatches.h"
#include "support/GermanProgram.h"
#include "support/SimulatedCmykQueue.h"
#include "support/TemporaryHome.h"

#include "CorvaneSim.h"
#include "colour/CmykColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "devices/DeviceCenter.h"
#include "devices/MeasurementDevice.h"
#include "engine/TestChartWrapper.h"
#include "os/PrintDialogs.h"
#include "os/PrinterList.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/chartpages/TestChartViewRules.h"
#include "printer/printing/CPrintCMYKImage.h"
#include "printer/printing/TestChartPrint.h"
#include "records/charts/TestChartInfo.h"
#include "services/TintorraCustomization.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/GlintStyleSliderWidget.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace KcCT;
using CorvaneSim::World;
using T = eWorkflowType;

namespace {

// Answers the patch-size notice with "Do not show again." ticked, and counts it.
class NoticeAnswerer : public ModalAnswerer
{
public:
    // Registers itself for as long as it lives. The destructor installs null and not an earlier
    // answerer, so two of these must not overlap.
    NoticeAnswerer() { install(this); }
    ~NoticeAnswerer() override { install(nullptr); }
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        auto* notice = qobject_cast<ConfirmationMessage*>(dialog);
        // Any other dialog is turned down and left out of the count, so titles holds patch-size
        // notices alone.
        if (!notice)
            return QDialog::Rejected;
        titles << notice->text();
        // Ticked before the click, because Ok is what finishes the notice and the choice has to be
        // there by then.
        notice->doNotShowAgainBox()->setChecked(true);
        notice->button(QMessageBox::Ok)->click();
        return QMessageBox::Ok;
    }
    // Holds the message texts, not window titles; its size is the number of notices raised.
    QStringList titles;
};

// This product has no chart table; an edition that drives one.
class TableEdition : public TintorraCustomization
{
public:
    bool supportsTablix() const override { return true; }
};

// Drives a spectrophotometer and a strip reader together, so that the two can compete for one
// chart.
class ReaderAndSpectrophotometerEdition : public TintorraCustomization
{
public:
    bool supportsOculan() const override { return true; }
    bool supportsNqScandor() const override { return true; }
};

} // namespace

// Each case works on a fresh chart, and makePage() puts a model and a visible page over it. The
// simulated world, the Customization instance and the workflow type are shared by the whole
// process, so a case that plugs in units or installs an edition has to undo that itself.
class TestTestChartPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secondGenerationTableSwitchesTheChartAndWarnsOnce();
    void stripReaderChartsGatePrinting_data();
    void stripReaderChartsGatePrinting();
    void tightMarginsSwitchTheBarcodeOff();
    void unitChangeRefillsThePaperList();
    void customPaperShowsTheSizeRows();
    void printSendsEveryPageAsOneJob();
    void tooFewPatchesCannotBePrinted();
    void refreshFollowsTheRuleTables_data();
    void refreshFollowsTheRuleTables();
    void combosFollowTheFillTable_data();
    void combosFollowTheFillTable();
    void renderedPageOnlyWhileShown();
    void theChosenPrinterIsReadInTheProgramsLanguage();
    void theInstrumentsOnlineLayTheChartOut();

private:
    void makePage(T type, int patches);
    // Gives null when the page has no child of that class and object name. Callers use the result
    // directly, so the names must match those of the page exactly.
    template <class W> W* find(const char* name) const { return m_page->findChild<W*>(QLatin1String(name)); }

    TemporaryHome m_home;
    TestChartWrapper m_wrapper;
    // These three are owned here by plain pointers: init() makes the chart, makePage() the other
    // two, and cleanup() deletes them all.
    TestChartInfo* m_chart = nullptr;
    TestChartModel* m_model = nullptr;
    TestChartView* m_page = nullptr;
};

void TestTestChartPage::initTestCase()
{
    // A failure in this function makes Qt Test skip all the cases.
    QVERIFY(m_home.isValid());
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    World::instance().setTimeScale(0);
    World::instance().reset(7);
    // Called for its effect alone, before any case plugs in a unit.
    CorvaneDevice::DeviceCenter::distributedCenter();
}

void TestTestChartPage::init()
{
    m_chart = new TestChartInfo;
}

void TestTestChartPage::cleanup()
{
    // The page works on the model and the model on the chart, so they go in the reverse of the
    // order they were made. Resetting the pointers keeps a later cleanup() from deleting twice
    // when a case ends before makePage().
    delete m_page;
    m_page = nullptr;
    delete m_model;
    m_model = nullptr;
    delete m_chart;
    m_chart = nullptr;
}

// Builds the page as the program would meet it: workflow and patches first, then the model, its
// layout and the visible window. What the page should find when it opens must be set before this
// call; what is set afterwards reaches it through signals or a call of onUpdateView.
void TestTestChartPage::makePage(T type, int patches)
{
    WorkflowModel::setWorkflowType(type, ColorSpaceCMYK);
    m_chart->setColorSpace(ColorSpaceCMYK);
    m_chart->setCorePatches(cmykPatches(patches));
    m_model = new TestChartModel(&m_wrapper, CxfWrapper::instance(), m_chart);
    // The layout is made from the patches, so it has to follow setCorePatches() and come before
    // the page reads the model.
    m_model->relayoutChart();
    m_page = new TestChartView(m_model, nullptr);
    m_page->resize(1150, 900);
    m_page->show();
    // Waits for the window system, because some cases depend on what the page does once it is
    // really on screen. A failed check here returns from this helper only.
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

// The chart follows the table that comes online; patches too narrow for its dual scan are widened, and
// the notice says so once, then keeps the user's "Do not show again.".
void TestTestChartPage::secondGenerationTableSwitchesTheChartAndWarnsOnce()
{
    // In place before the page exists, so that no notice can open a modal dialog that nobody
    // answers.
    NoticeAnswerer notices;
    TableEdition edition;
    // The edition is a local object, so the former instance is kept and put back before this
    // function ends; otherwise the global pointer would outlive what it points to.
    Customization* product = Customization::instance();
    Customization::setInstance(&edition);
    makePage(T::PrinterProfilePro, 200);
    m_chart->setMeasurementMode(2);
    m_model->setPatchWidth(2.0);
    // The cast relies on the name just plugged in: plug() returns the general unit type, and
    // setRevision() is called on the table's own.
    auto* unit = static_cast<CorvaneSim::TablixUnit*>(World::instance().plug(QStringLiteral("Tablix")));
    // Set before settle(), so that the page meets the unit as a second-generation table and the
    // model ends on eTablix2 instead of eTablix.
    unit->setRevision(QStringLiteral("E"));
    World::instance().settle();
    // The report of the unit arrives through the event loop, so this check is retried for a while;
    // the ones after it can then be made at once.
    QTRY_COMPARE(m_model->measurementDevice(), int(eTablix2));
    QCOMPARE(m_page->currentDevice(), int(eTablix2));
    QVERIFY(m_page->connectedDevices().contains(eTablix2));
    QCOMPARE(notices.titles.size(), 1);
    QVERIFY(notices.titles.first().endsWith(
        QLatin1String("will adjusted the patch size of your test chart to meet the device requirements.")));
    // The width must reach the minimum plus the allowance, not just the minimum. The 0.001 takes
    // up floating-point rounding.
    QVERIFY(m_model->patchWidth() >= m_model->minPatchWidth() + m_model->patchWidthAllowance() - 0.001);
    // Makes the patches too narrow a second time. The count has to stay at one, because the first
    // answer ticked the box.
    m_model->setPatchWidth(2.0);
    // The page lives in this thread, so the slot called by name has finished when invokeMethod
    // returns and its result can be checked straight away.
    QMetaObject::invokeMethod(m_page, "onUpdateView");
    QCOMPARE(notices.titles.size(), 1);
    unit->unplug();
    World::instance().settle();
    QTRY_VERIFY(!m_page->connectedDevices().contains(eTablix2));
    m_page->hide();
    Customization::setInstance(product);
}

void TestTestChartPage::stripReaderChartsGatePrinting_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("printable");
    // A chart with a barcode has to be saved before it may be printed; until then the page shows
    // the hint and disables the button.
    QTest::newRow("unsaved barcode chart") << 6 << false << true << false;
    QTest::newRow("saved barcode chart") << 6 << true << false << true;
    // The barcode is switched on and the chart is unsaved here too, yet the workflow alone lifts
    // the restriction.
    QTest::newRow("basic mode") << 5 << false << false << true;
}

void TestTestChartPage::stripReaderChartsGatePrinting()
{
    QFETCH(int, type);
    QFETCH(bool, saved);
    QFETCH(bool, warning);
    QFETCH(bool, printable);
    makePage(static_cast<T>(type), 200);
    m_model->setMeasurementDevice(eNqScandor);
    m_model->setBarCodeEnabled(true);
    // Saved after the barcode is switched on, so that the stored chart is the one on the page.
    if (saved)
        QVERIFY(
            m_model->saveTestChart(m_home.filePath(QStringLiteral("strip.txf")), QStringLiteral("*.txf")));
    QMetaObject::invokeMethod(m_page, "onUpdateView");
    // The rows sit in the device panel, which the user may keep collapsed.
    QCOMPARE(!find<QLabel>("lblSaveSettings")->isHidden(), warning);
    // The barcode row depends on the workflow, not on saving: both rows of type 6 show it and the
    // one of type 5 does not.
    QCOMPARE(!find<QWidget>("enableBarcodeWidget")->isHidden(), type != 5);
    QCOMPARE(find<QPushButton>("_btnPrint")->isEnabled(), printable);
}

void TestTestChartPage::tightMarginsSwitchTheBarcodeOff()
{
    makePage(T::PrinterProfilePro, 200);
    m_model->setMeasurementDevice(eNqScandor);
    m_model->setBarCodeEnabled(true);
    auto* tight = find<QCheckBox>("dscaTightMarginsEnabledCheckBox");
    tight->setChecked(true);
    // setChecked() does not emit released(), which belongs to a press by the user, so the slot is
    // called by hand after the box has its new state.
    QMetaObject::invokeMethod(m_page, "on_dscaTightMarginsEnabledCheckBox_released");
    QMetaObject::invokeMethod(m_page, "onUpdateView");
    // The barcode was on before, so the margins have switched it off in the model; the box is also
    // disabled, which keeps the user from turning it on again.
    QVERIFY(!m_model->barCodeEnabled());
    QVERIFY(!find<QCheckBox>("dscaBarCodeEnabledCheckBox")->isEnabled());
}

void TestTestChartPage::unitChangeRefillsThePaperList()
{
    makePage(T::PrinterProfilePro, 200);
    m_model->setMeasurementDevice(eTablix);
    // Unit 2 is millimetres and 0 is inches, so the case starts from the other unit and the switch
    // really changes something.
    m_model->setDimensionUnit(2);
    auto* units = find<QComboBox>("paperDimensionUnitsComboBox");
    // Passes the text that the combo box would send with its signal; the slot picks the unit by
    // that text and not by an index.
    QMetaObject::invokeMethod(m_page, "on_paperDimensionUnitsComboBox_activated",
                              Q_ARG(QString, QStringLiteral("in")));
    QCOMPARE(m_model->dimensionUnit(), 0);
    QCOMPARE(find<QLabel>("_unitLabelTop")->text(), QStringLiteral("in"));
    // Inches need finer steps than millimetres, so the margin sliders go to three decimals with
    // the unit.
    QCOMPARE(find<GlintStyleSliderWidget>("_topMarginSlider")->numDecimal(), 3);
    QCOMPARE(units->currentText(), QStringLiteral("in"));
    auto* paper = find<QComboBox>("paperFormatComboBox");
    // More than one entry shows that real formats were listed besides the custom one at the top.
    QVERIFY(paper->count() > 1);
    QVERIFY(paper->itemText(0).endsWith(QLatin1String(" in")));
}

void TestTestChartPage::customPaperShowsTheSizeRows()
{
    makePage(T::PrinterProfilePro, 200);
    auto* paper = find<QComboBox>("paperFormatComboBox");
    // Entry 0 is the custom size. Its label has two spaces between name and measures, as in
    // "Custom Paper Size  8.2 x 11.6 in".
    const QString custom = paper->itemText(0);
    QVERIFY(custom.contains(QLatin1String("  ")));
    QMetaObject::invokeMethod(m_page, "on_paperFormatComboBox_activated", Q_ARG(QString, custom));
    QCOMPARE(m_model->paperFormat(), 0);
    // The size sliders and the orientation buttons exclude each other: a custom size gives its own
    // width and height, while a listed format can only be turned.
    QVERIFY(!find<QWidget>("_paperWidthSlider")->isHidden());
    QVERIFY(find<QWidget>("_portraitButton")->isHidden());
    // Going back to a listed format must reverse both, which shows that the rows are switched each
    // time and not just once.
    QMetaObject::invokeMethod(m_page, "on_paperFormatComboBox_activated", Q_ARG(QString, paper->itemText(1)));
    QVERIFY(find<QWidget>("_paperWidthSlider")->isHidden());
    QVERIFY(!find<QWidget>("_portraitButton")->isHidden());
}

// Every page of the chart goes to the PostScript queue in one job; the model then holds the print as
// this run's to read.
void TestTestChartPage::printSendsEveryPageAsOneJob()
{
    os::PrinterList::Printer queue;
    queue.printerName = QStringLiteral("Proof PS");
    queue.driverName = QStringLiteral("Proof PS");
    queue.isCMYK = true;
    queue.isPostScript = true;
    // Injected before the page is made, so that the queue is known from the start.
    os::PrinterList::injectPrinters({queue});
    makePage(T::PrinterProfilePro, 1617);
    m_model->setPrinterName(queue.printerName);
    // Guards the premise of the case: with a single page, the count of pages in the job would
    // prove nothing.
    QVERIFY(m_model->pageCount() >= 2);
    const QString job = m_home.filePath(QStringLiteral("job.ps"));
    // Has the job written to a file as well, which is read back below.
    m_page->chartPrinter()->cmykImage()->setSpoolCopy(job, true);
    // Accepts whatever print dialog comes up. Without this, click() would wait in a modal dialog
    // for a user.
    os::PrintDialogs::setAnswerer([](os::PrintDialogs::Kind, QPrinter&) { return true; });
    QSignalSpy glow(m_page, &TestChartView::sgGlowNext);
    QSignalSpy done(m_page, &TestChartView::sgWorkflowStepSetGreen);
    // Printing is what sets this flag, so it must be clear before the click for the last check to
    // mean anything.
    QVERIFY(!m_model->chartPrinted());
    // click() runs the connected slot directly, and the checks below expect the job to be complete
    // when it returns.
    find<QPushButton>("_btnPrint")->click();
    // Both process-wide hooks are taken back before the first check on the result, because a
    // failed check leaves the function at once.
    os::PrintDialogs::setAnswerer({});
    os::PrinterList::injectPrinters({});
    QCOMPARE(glow.size(), 1);
    // The chart on paper is the "Test Chart" step done.
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).value<eWorkflowStep>(), eWorkflowStep::TestChart);
    QCOMPARE(done.first().at(1).toBool(), true);
    QFile spooled(job);
    QVERIFY(spooled.open(QIODevice::ReadOnly));
    const QByteArray text = spooled.readAll();
    QVERIFY(text.startsWith("%!PS-Adobe-3.0"));
    // Each page opens with a "%%Page: " line. The colon and space matter: a "%%Pages: 2" line in
    // the header does not contain that text and is not counted.
    QCOMPARE(text.count("%%Page: "), m_model->pageCount());
    QVERIFY(m_model->chartPrinted());
}

void TestTestChartPage::tooFewPatchesCannotBePrinted()
{
    // Seven is one below the smallest number of patches that can be printed; the eight set below
    // is exactly the limit.
    makePage(T::PrinterProfilePro, 7);
    QVERIFY(!find<QPushButton>("_btnPrint")->isEnabled());
    m_chart->setCorePatches(cmykPatches(8));
    // The new patches were given to the chart directly, so the page is told to look at them again.
    QMetaObject::invokeMethod(m_page, "onUpdateView");
    QVERIFY(find<QPushButton>("_btnPrint")->isEnabled());
}

// Each row sets the chart's facts and names what the refresh must show, hide, enable and disable.
void TestTestChartPage::refreshFollowsTheRuleTables_data()
{
    // The values of each row must follow in this order and with these exact types, as Qt Test
    // checks them against the columns.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<bool>("barcode");
    QTest::addColumn<bool>("tightMargins");
    QTest::addColumn<int>("patches");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    // The rows that only a strip reader needs; cases for other instruments expect all three
    // hidden.
    const QStringList strip = {"enableBarcodeWidget", "enableTightMarginsWidget", "headerLengthGss"};
    const QStringList print = {"_btnPrint", "_btnSaveAs"};
    // Hidden and disabled are separate rules: the save button is hidden here and still expected to
    // be enabled.
    QTest::newRow("table 2 shows the modes")
        << 6 << int(eTablix2) << 1 << false << false << 200 << QStringList{"MModeWidget", "_btnPrint"}
        << (strip + QStringList{"lblSaveSettings", "_btnSaveAs"}) << print << QStringList{};
    // An empty list checks nothing, so this row says what is hidden and leaves the enabled state
    // open.
    QTest::newRow("table 2 in print QA")
        << 13 << int(eTablix2) << 1 << false << false << 200 << QStringList{}
        << QStringList{"MModeWidget", "_btnPrint"} << QStringList{} << QStringList{};
    // Print and save are both blocked until the settings are saved, but the barcode box stays
    // usable, so the user can also get out by switching the barcode off.
    QTest::newRow("strip reader, unsaved barcode")
        << 6 << int(eNqScandor2Xl) << 1 << true << false << 200
        << (strip + QStringList{"barcodeWarningIcon", "lblSaveSettings"}) << QStringList{"MModeWidget"}
        << QStringList{"dscaBarCodeEnabledCheckBox"} << print;
    // The same instrument without a barcode needs no saving, so the hint goes and both buttons
    // work, while the barcode box is locked.
    QTest::newRow("strip reader, tight margins")
        << 6 << int(eNqScandor) << 1 << false << true << 200 << strip << QStringList{"lblSaveSettings"}
        << print << QStringList{"dscaBarCodeEnabledCheckBox"};
    // The barcode is on, as in the blocked row above, but this workflow hides the strip reader
    // rows and blocks nothing.
    QTest::newRow("strip reader in basic mode")
        << 5 << int(eNqScandor) << 1 << true << false << 200 << QStringList{}
        << (strip + QStringList{"lblSaveSettings"}) << print << QStringList{};
    QTest::newRow("rgb chart") << 6 << int(eOculan2) << 0 << false << false << 200 << QStringList{"_btnPrint"}
                               << (strip + QStringList{"MModeWidget", "_btnSaveAs"}) << print
                               << QStringList{};
    // The printer takes RGB or CMYK alone: a chart with extra inks goes to a press as its images.
    QTest::newRow("extra inks are saved as images")
        << 6 << int(eOculan2) << 3 << false << false << 200 << QStringList{"_btnSaveAs"}
        << QStringList{"_btnPrint"} << print << QStringList{};
    QTest::newRow("four extra inks in print QA")
        << 13 << int(eOculan2) << 5 << false << false << 200 << QStringList{}
        << QStringList{"_btnPrint", "_btnSaveAs"} << QStringList{} << QStringList{};
    // Too few patches disable the print button without hiding it, unlike a chart that the workflow
    // or its inks keep from the printer.
    QTest::newRow("seven patches") << 6 << int(eTablix) << 1 << false << false << 7
                                   << QStringList{"_btnPrint"} << QStringList{} << QStringList{} << print;
}

void TestTestChartPage::refreshFollowsTheRuleTables()
{
    QFETCH(int, type);
    QFETCH(int, device);
    QFETCH(int, colorSpace);
    QFETCH(bool, barcode);
    QFETCH(bool, tightMargins);
    QFETCH(int, patches);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    makePage(static_cast<T>(type), patches);
    // makePage() has just set the workflow to CMYK, so the colour space of the row must be set
    // after it or it would be overwritten.
    WorkflowModel::setWorkflowType(static_cast<T>(type), TestChartColorSpace(colorSpace));
    m_model->setMeasurementDevice(device);
    // Tight margins switch the barcode off, so they come first.
    m_model->setTightMarginsEnabled(tightMargins);
    m_model->setBarCodeEnabled(barcode);
    QMetaObject::invokeMethod(m_page, "onUpdateView");
    // Shown means not hidden by the page: the rows sit in panels the user may keep collapsed.
    for (const QString& name : shown)
        QVERIFY2(!find<QWidget>(qPrintable(name))->isHidden(), qPrintable(name + " hidden"));
    // isHidden() looks at the widget's own flag, so each name must be hidden itself; being inside
    // a collapsed panel does not count.
    for (const QString& name : hidden)
        QVERIFY2(find<QWidget>(qPrintable(name))->isHidden(), qPrintable(name + " shown"));
    // Unlike isHidden(), isEnabled() also turns false when a parent is disabled, so this covers
    // the panels around the widget too.
    for (const QString& name : enabled)
        QVERIFY2(find<QWidget>(qPrintable(name))->isEnabled(), qPrintable(name + " disabled"));
    for (const QString& name : disabled)
        QVERIFY2(!find<QWidget>(qPrintable(name))->isEnabled(), qPrintable(name + " enabled"));
}

// Each row gives the facts a combo box is filled from, the entries it must lead with and the one it
// must select.
void TestTestChartPage::combosFollowTheFillTable_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pageDevice");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QStringList>("leading");
    QTest::addColumn<QString>("current");
    const QString devices = QStringLiteral("deviceTypeComboBox");
    const QString papers = QStringLiteral("paperFormatComboBox");
    const QString units = QStringLiteral("paperDimensionUnitsComboBox");
    // The sizes go in as numbers and are printed in their shortest form: 210.4 gives "210.4", with
    // no zeros added.
    const QString custom = QStringLiteral("Custom Paper Size  %1 x %2 %3");
    QTest::newRow("instruments of profiling")
        << devices << 6 << int(eTablix2) << 2 << 2
        << QStringList{"Oculan", "Oculan 2", "Tablix", "Tablix 2", "Tablix (Compatibility Mode)"}
        << QStringLiteral("Tablix 2");
    // This workflow takes second-generation instruments only, so the list is shorter than the one
    // above.
    QTest::newRow("instruments of OBC") << devices << 8 << int(eOculan2) << 2 << 2
                                        << QStringList{"Oculan 2", "Tablix 2"} << QStringLiteral("Oculan 2");
    // The instrument of the page is missing from this list, so the box falls back to its first
    // entry instead of showing none.
    QTest::newRow("instrument not listed")
        << devices << 8 << int(eOculan) << 2 << 2 << QStringList{"Oculan 2"} << QStringLiteral("Oculan 2");
    // Format 2 is A4. It is found by its format further down the list, and the custom entry above
    // it still shows the current measures.
    QTest::newRow("A4 in millimetres")
        << papers << 6 << -1 << 2 << 2
        << QStringList{custom.arg(210.4).arg(297.1).arg("mm"), "Paper Size A5  148 x 210 mm"}
        << QStringLiteral("Paper Size A4  210 x 297 mm");
    QTest::newRow("custom size in inches")
        << papers << 6 << -1 << 0 << 0
        << QStringList{custom.arg(8.2).arg(11.6).arg("in"), "Paper Size Photo  4 x 6 in"}
        << custom.arg(8.2).arg(11.6).arg("in");
    // Format 2 again, but in inches it is not selected, and the box falls back to the custom entry
    // with the current size.
    QTest::newRow("metric paper in inches")
        << papers << 6 << -1 << 0 << 2 << QStringList{custom.arg(8.2).arg(11.6).arg("in")}
        << custom.arg(8.2).arg(11.6).arg("in");
    QTest::newRow("millimetres") << units << 6 << -1 << 2 << 2 << QStringList{"in", "mm"}
                                 << QStringLiteral("mm");
    // Unit 1 has no label, so an empty entry is put before the two known ones and selected; the
    // box then does not claim a unit the chart does not have.
    QTest::newRow("unit without a name comes first")
        << units << 6 << -1 << 1 << 2 << QStringList{"", "in", "mm"} << QString();
}

void TestTestChartPage::combosFollowTheFillTable()
{
    QFETCH(QString, combo);
    QFETCH(int, type);
    QFETCH(int, pageDevice);
    QFETCH(int, unit);
    QFETCH(int, paper);
    QFETCH(QStringList, leading);
    QFETCH(QString, current);
    // fill() finds the box by its object name in whatever widget it is given, so a bare parent
    // will do and the table is tested without a page, model or chart.
    QWidget page;
    auto* box = new QComboBox(&page);
    box->setObjectName(combo);
    TestChartViewRules::Facts facts;
    facts.workflowType = type;
    facts.pageDevice = pageDevice;
    facts.unit = unit;
    facts.paperFormat = paper;
    // Sizes are shown truncated to a tenth, whatever the unit.
    facts.paperWidth = unit == 0 ? 8.27 : 210.49;
    // With 11.69 the label has to read 11.6, where rounding would give 11.7; likewise 8.27 reads
    // 8.2 and not 8.3.
    facts.paperHeight = unit == 0 ? 11.69 : 297.15;
    TestChartViewRules::fill(page, facts, combo);
    // Only the leading entries are compared, so formats added at the end do not break a row; the
    // count is checked first to keep the loop within the list.
    QVERIFY(box->count() >= leading.size());
    for (int i = 0; i < leading.size(); ++i)
        QCOMPARE(box->itemText(i), leading.at(i));
    QCOMPARE(box->currentText(), current);
}

// Home hides the chart page: the picture of the finished workflow's chart goes with it, and the page
// renders the chart it then holds when it is shown again.
void TestTestChartPage::renderedPageOnlyWhileShown()
{
    makePage(T::PrinterProfilePro, 200);
    // A label without a picture may give a null pointer or an empty pixmap, and both count as
    // nothing shown.
    const auto shown = [this] {
        const QPixmap* picture = m_page->chartImageLabel()->pixmap();
        return picture && !picture->isNull();
    };
    QTRY_VERIFY(shown());
    m_page->hide();
    // Checked without waiting: the picture must be gone by the time hide() returns, whereas
    // rendering it may take some turns of the event loop.
    QVERIFY(!shown());
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    QTRY_VERIFY(shown());
}

// The printer chosen on the step before is kept by the queue's own name; the page's summary names it in
// the program's language.
void TestTestChartPage::theChosenPrinterIsReadInTheProgramsLanguage()
{
    const SimulatedCmykQueue simulated;
    GermanProgram inGerman;
    // The language has to be in force before makePage(), because the summary label is filled while
    // the page is built.
    QVERIFY(inGerman.install());
    TintorraCustomization edition;
    Customization* product = Customization::instance();
    Customization::setInstance(&edition);
    // Puts the former edition back even when a check fails and returns early. Declared after the
    // edition, it runs before that object is destroyed.
    const auto restoreProduct = qScopeGuard([product] { Customization::setInstance(product); });
    // Stored in the chart before the model is built over it, as it would be after the step before.
    m_chart->setPrinterName(simulated.name);
    makePage(T::PrinterProfileOptimization, 200);
    QCOMPARE(find<QLabel>("_selectedPrinterLabel")->text(), simulated.germanName);
    // The translation is for display alone: the model must keep the name by which the queue is
    // found.
    QCOMPARE(m_model->printerName(), simulated.name);
}

// Each instrument online when the page is shown reports itself and the last to report lays the chart
// out: a strip reader left plugged in after another workflow takes the chart from the spectrophotometer.
// An instrument plugged in while the page is shown takes the chart from it in turn.
void TestTestChartPage::theInstrumentsOnlineLayTheChartOut()
{
    ReaderAndSpectrophotometerEdition edition;
    Customization* product = Customization::instance();
    Customization::setInstance(&edition);
    // Both units are online before the page exists, and the strip reader is plugged in second, so
    // its report is the last one.
    CorvaneSim::Unit* spectrophotometer = World::instance().plug(QStringLiteral("Oculan"));
    CorvaneSim::Unit* stripReader = World::instance().plug(QStringLiteral("NqScandor"));
    World::instance().settle();
    makePage(T::PrinterProfilePro, 200);
    QTRY_COMPARE(m_model->measurementDevice(), int(eNqScandor));
    // The list keeps the order in which the instruments came, spectrophotometer first, although
    // the strip reader decides the layout.
    QCOMPARE(m_page->connectedDevices(), (QList<int>{eOculan2, eNqScandor}));
    m_page->hide();
    // Unplugged while the page is hidden, so the page has to notice the loss when it is shown
    // again.
    spectrophotometer->unplug();
    World::instance().settle();
    m_page->show();
    QTRY_VERIFY(!m_page->connectedDevices().contains(eOculan2));
    // Losing an instrument that did not lay the chart out must leave the chart as it was.
    QCOMPARE(m_model->measurementDevice(), int(eNqScandor));
    // plug() returns a new unit; the former pointer is not used again after unplug().
    spectrophotometer = World::instance().plug(QStringLiteral("Oculan"));
    World::instance().settle();
    QTRY_COMPARE(m_model->measurementDevice(), int(eOculan2));
    // The page is hidden before the units go, and the edition is restored last, so that nothing
    // plugged in here reaches the next case.
    m_page->hide();
    spectrophotometer->unplug();
    stripReader->unplug();
    World::instance().settle();
    Customization::setInstance(product);
}

// The cases show real widgets, so this runs them under a full QApplication.
QTEST_MAIN(TestTestChartPage)
#include "tst_testchart_page.moc"
