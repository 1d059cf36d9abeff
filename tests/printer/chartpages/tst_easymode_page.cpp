// The basic-mode printer page: the printer decides the chart's colour space, the chart size gives 400,
// 800 or 1600 patches, and only the standard papers are offered.
#include "printer/chartpages/EasyModePrinterSelectView.h"
#include "support/GermanProgram.h"
#include "support/SimulatedCmykQueue.h"
#include "support/TemporaryHome.h"

#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "os/PrinterList.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/patchsets/PatchSetModel.h"
#include "records/charts/TestChartInfo.h"
#include "workflow/WorkflowModel.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

using T = eWorkflowType;

// Each test builds its own page with makePage() from a made-up list of printers, works the page's
// boxes and then reads the result from the models and from WorkflowModel, whose state is shared by
// the whole program. QtTest calls cleanup() after every test and every data row, so no page
// outlives its row.
class TestEasyModePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void printerDecidesTheColourSpace_data();
    void printerDecidesTheColourSpace();
    void aSimulatedQueueIsTakenByItsOwnName();
    void chartSizeGivesThePatchCount_data();
    void chartSizeGivesThePatchCount();
    void chartKeepsTheShownSizeWhenShownAgain();
    void onlyStandardPapersAreOffered();

private:
    void makePage(const QVector<os::PrinterList::Printer>& printers);
    // Looks a child widget up by type and object name. The result is null when either does not
    // match, so renaming a widget in the page breaks the tests that use its name.
    template <class W> W* find(const char* name) const { return m_page->findChild<W*>(QLatin1String(name)); }

    TemporaryHome m_home;
    TestChartWrapper m_wrapper;
    // Members are destroyed in reverse order of declaration. The page is built on raw pointers to
    // the models, and the models on a raw pointer to the chart, so the page has to stay last and
    // the chart first.
    std::unique_ptr<TestChartInfo> m_chart;
    std::unique_ptr<PatchSetModel> m_patchSets;
    std::unique_ptr<TestChartModel> m_model;
    std::unique_ptr<PrinterListUtil> m_printers;
    std::unique_ptr<EasyModePrinterSelectView> m_page;
};

void TestEasyModePage::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The macro must expand to a string literal, because the compiler joins it with "/Profiles".
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
}

// The page goes first and the chart last, since each holds raw pointers to what is released after
// it. The printer list object stays until makePage() replaces it, by which time the old page is
// gone. Injecting an empty list takes this test's printers away from the next one.
void TestEasyModePage::cleanup()
{
    m_page.reset();
    m_model.reset();
    m_patchSets.reset();
    m_chart.reset();
    os::PrinterList::injectPrinters({});
}

// The printers are injected before PrinterListUtil is created, so they are there from its start.
// The workflow always begins in RGB: if a test finds CMYK afterwards, the page must have set it.
void TestEasyModePage::makePage(const QVector<os::PrinterList::Printer>& printers)
{
    os::PrinterList::injectPrinters(printers);
    m_printers = std::make_unique<PrinterListUtil>();
    WorkflowModel::setWorkflowType(T::PrinterProfileEasy, ColorSpaceRGB);
    m_chart = std::make_unique<TestChartInfo>();
    m_patchSets = std::make_unique<PatchSetModel>(&m_wrapper, CxfWrapper::instance(), m_chart.get());
    m_model = std::make_unique<TestChartModel>(&m_wrapper, CxfWrapper::instance(), m_chart.get());
    m_page = std::make_unique<EasyModePrinterSelectView>(m_patchSets.get(), m_model.get(), nullptr);
    m_page->setPrinterList(m_printers.get());
    m_page->resize(1150, 900);
    m_page->show();
    // On failure QVERIFY returns from makePage() alone; the calling test goes on with the page
    // built so far.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestEasyModePage::printerDecidesTheColourSpace_data()
{
    QTest::addColumn<bool>("cmyk");
    QTest::addColumn<bool>("none");
    QTest::newRow("cmyk queue") << true << false;
    QTest::newRow("rgb printer") << false << false;
    // With no printer the colour space stays RGB, the same answer as for an RGB printer.
    QTest::newRow("no printer") << false << true;
}

void TestEasyModePage::printerDecidesTheColourSpace()
{
    QFETCH(bool, cmyk);
    QFETCH(bool, none);
    os::PrinterList::Printer printer;
    printer.printerName = QStringLiteral("Office");
    printer.driverName = QStringLiteral("Office");
    printer.isCMYK = cmyk;
    printer.isPostScript = cmyk;
    makePage(none ? QVector<os::PrinterList::Printer>{} : QVector<os::PrinterList::Printer>{printer});
    const int expected = cmyk ? ColorSpaceCMYK : ColorSpaceRGB;
    QCOMPARE(m_page->chartColorSpace(), expected);
    QCOMPARE(int(WorkflowModel::colorSpace()), expected);
    // Without a printer the model's name is empty, while the box shows a placeholder text. The
    // placeholder must not reach the model as a printer name.
    QCOMPARE(m_model->printerName(), none ? QString() : printer.printerName);
    QCOMPARE(find<QComboBox>("_printerComboBox")->currentText(),
             none ? QStringLiteral("No Printer connected") : printer.printerName);
}

// A simulated queue is listed in the program's language and taken by its own name, which does not
// change with the language.
void TestEasyModePage::aSimulatedQueueIsTakenByItsOwnName()
{
    const SimulatedCmykQueue simulated;
    GermanProgram inGerman;
    // The language has to be in place before makePage() fills the boxes, or the search for the
    // German name would find nothing.
    QVERIFY(inGerman.install());
    // No printers are injected, so the entry found below can't come from a made-up list.
    makePage({});
    auto* printers = find<QComboBox>("_printerComboBox");
    const int german = printers->findText(simulated.germanName);
    QVERIFY(german >= 0);
    printers->setCurrentIndex(german);
    // Qt sends activated() when a user picks an entry, not when setCurrentIndex() is called, so
    // the test sends it itself.
    emit printers->activated(printers->itemText(german));
    QCOMPARE(m_model->printerName(), simulated.name);
}

void TestEasyModePage::chartSizeGivesThePatchCount_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("patches");
    QTest::newRow("small") << 0 << 400;
    QTest::newRow("medium") << 1 << 800;
    QTest::newRow("large") << 2 << 1600;
}

void TestEasyModePage::chartSizeGivesThePatchCount()
{
    QFETCH(int, index);
    QFETCH(int, patches);
    makePage({});
    // Unlike the printer box, the size box acts on the change of index alone, with no activated()
    // sent by hand.
    find<QComboBox>("_testChartSizeComboBox")->setCurrentIndex(index);
    QCOMPARE(EasyModePrinterSelectView::patchesForSize(index), patches);
    QCOMPARE(m_patchSets->requestedPatchCount(), patches);
    // The requested number and the chart are checked apart: the request must match the size
    // exactly, while for the chart it is enough here that patches were made.
    QVERIFY(m_chart->coreCount() > 0);
}

// The page shown again in a later workflow, entered while the landing page was left on the other colour
// space: the chart is set back to the printer's colour space and still holds the size the page shows.
void TestEasyModePage::chartKeepsTheShownSizeWhenShownAgain()
{
    os::PrinterList::Printer printer;
    printer.printerName = QStringLiteral("Office");
    printer.driverName = QStringLiteral("Office");
    makePage({printer});
    auto* sizes = find<QComboBox>("_testChartSizeComboBox");
    sizes->setCurrentIndex(0);
    QCOMPARE(m_patchSets->requestedPatchCount(), 400);
    // The page has to be hidden first, because show() on a visible widget does nothing and the
    // page would not notice the new workflow.
    m_page->hide();
    WorkflowModel::setWorkflowType(T::PrinterProfileEasy, ColorSpaceCMYK);
    m_page->show();
    // The printer was not marked as CMYK, so showing the page has to turn the CMYK set just above
    // back into RGB.
    QCOMPARE(int(WorkflowModel::colorSpace()), int(ColorSpaceRGB));
    QCOMPARE(sizes->currentIndex(), 0);
    QCOMPARE(m_patchSets->requestedPatchCount(), 400);
}

void TestEasyModePage::onlyStandardPapersAreOffered()
{
    makePage({});
    auto* papers = find<QComboBox>("_paperComboBox");
    // An empty box would pass the loop below without a single check.
    QVERIFY(papers->count() > 0);
    for (int i = 0; i < papers->count(); ++i)
        QVERIFY(!papers->itemText(i).contains(QLatin1String("Custom Paper Size")));
    QVERIFY(find<QWidget>("_easyModePrinterSelectWidget")->isVisibleTo(m_page.get()));
    QVERIFY(!find<QWidget>("paperFormatComboBox")->isVisibleTo(m_page.get()));
    QCOMPARE(find<QLabel>("_deviceLabel")->text(), QStringLiteral("No instrument detected"));
}

QTEST_MAIN(TestEasyModePage)
#include "tst_easymode_page.moc"
