// The base product's basic printer profiling, its chart page inside the main window: the printer the user
// picks there decides the chart's colour space, and the profile the workflow builds is of the same space,
// whatever colour space the workflow was entered with.
#include "support/KeepStandard.h"
#include "support/MainWindowTestSetup.h"
#include "support/PrinterMainWindow.h"
#include "support/TemporaryHome.h"

#include "os/PrinterList.h"
#include "printer/chartpages/EasyModePrinterSelectView.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "printer/charts/TestChartInfo.h"
#include "printer/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

#include <QComboBox>
#include <QtTest>

class TestMainFramePrinterEasy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void printerDecidesTheProfileColourSpace_data();
    void printerDecidesTheProfileColourSpace();
    void chartSizeNamesTheChartAndTheProfile_data();
    void chartSizeNamesTheChartAndTheProfile();

private:
    TemporaryHome m_home;
    KeepStandard m_keepStandard;
    PrinterMainWindow m_parts;
};

void TestMainFramePrinterEasy::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The basic printer profiling is the base product's.
    QVERIFY(Customization::chooseProduct(Customization::Product::Base));
    prepareMainWindowTest(&m_keepStandard);
    QVector<os::PrinterList::Printer> printers = cmykPostScriptQueue(QStringLiteral("Proofer CMYK"));
    os::PrinterList::Printer rgb;
    rgb.printerName = QStringLiteral("Proofer RGB");
    printers.append(rgb);
    os::PrinterList::injectPrinters(printers);
    PrinterListUtil::getInstance()->forget();
    m_parts.open();
    QVERIFY2(m_parts.window->failedWirings().isEmpty(),
             qPrintable(m_parts.window->failedWirings().join('\n')));
}

void TestMainFramePrinterEasy::cleanupTestCase()
{
    m_parts.close();
    os::PrinterList::clearInjectedPrinters();
    PrinterListUtil::getInstance()->forget();
}

void TestMainFramePrinterEasy::printerDecidesTheProfileColourSpace_data()
{
    QTest::addColumn<int>("entered");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("profiled");
    QTest::newRow("RGB printer, entered as CMYK")
        << int(ColorSpaceCMYK) << QStringLiteral("Proofer RGB") << int(ColorSpaceRGB);
    QTest::newRow("CMYK printer, entered as RGB")
        << int(ColorSpaceRGB) << QStringLiteral("Proofer CMYK") << int(ColorSpaceCMYK);
}

// The user picks the printer in the page's list.
void TestMainFramePrinterEasy::printerDecidesTheProfileColourSpace()
{
    QFETCH(int, entered);
    QFETCH(QString, printer);
    QFETCH(int, profiled);
    MainFrame& window = *m_parts.window;
    window.selectWorkflowType(eWorkflowType::PrinterProfileEasy, static_cast<TestChartColorSpace>(entered));
    auto* page = qobject_cast<EasyModePrinterSelectView*>(window.currentPage());
    QVERIFY(page);
    auto* printers = page->findChild<QComboBox*>(QStringLiteral("_printerComboBox"));
    QVERIFY(printers && printers->findText(printer) >= 0);
    printers->setCurrentIndex(printers->findText(printer));
    QVERIFY(QMetaObject::invokeMethod(printers, "activated", Q_ARG(QString, printer)));
    QCOMPARE(page->chartColorSpace(), profiled);
    QCOMPARE(int(WorkflowModel::colorSpace()), profiled);
    auto* settings =
        qobject_cast<ProfileSettingsInfo*>(m_parts.factory->record(ModelFactory::Record::ProfileSettings));
    QVERIFY(settings);
    QCOMPARE(settings->getColorSpace(), profiled);
    window.onHomeButtonClicked();
}

void TestMainFramePrinterEasy::chartSizeNamesTheChartAndTheProfile_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("small") << 0;
    QTest::newRow("large") << 2;
    QTest::newRow("medium") << 1;
}

// The chart's title, printed on the chart, and the profile's default name, taken from that title,
// both count the patches of the size just chosen, not those of the chart before it.
void TestMainFramePrinterEasy::chartSizeNamesTheChartAndTheProfile()
{
    QFETCH(int, size);
    MainFrame& window = *m_parts.window;
    window.selectWorkflowType(eWorkflowType::PrinterProfileEasy, ColorSpaceCMYK);
    auto* page = qobject_cast<EasyModePrinterSelectView*>(window.currentPage());
    QVERIFY(page);
    auto* sizes = page->findChild<QComboBox*>(QStringLiteral("_testChartSizeComboBox"));
    QVERIFY(sizes && size < sizes->count());
    sizes->setCurrentIndex(size);
    auto* chart =
        qobject_cast<TestChartInfo*>(m_parts.factory->record(ModelFactory::Record::ChartDefinition));
    auto* settings =
        qobject_cast<ProfileSettingsInfo*>(m_parts.factory->record(ModelFactory::Record::ProfileSettings));
    QVERIFY(chart && settings);
    QVERIFY(chart->patchCount() > 0);
    const QString title = QStringLiteral("Chart %1 Patches").arg(chart->patchCount());
    QCOMPARE(chart->title(), title);
    QVERIFY2(settings->getProfileFilename().startsWith(title), qPrintable(settings->getProfileFilename()));
    window.onHomeButtonClicked();
}

QTEST_MAIN(TestMainFramePrinterEasy)
#include "tst_mainframe_printer_easy.moc"
