// The base product's basic printer profiling, its chart page inside the main window: the printer the user
// picks there decides the chart's colour space, and the profile the workflow builds is of the same space,
// whatever colour space the workflow was entered with. Entered from the basic selector, the workflow's
// models stop redrawing the patches until the page is shown.
#include "support/KeepStandard.h"
#include "support/MainWindowTestSetup.h"
#include "support/PrinterMainWindow.h"
#include "support/TemporaryHome.h"

#include "os/PrinterList.h"
#include "printer/chartpages/EasyModePrinterSelectView.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/patchsets/PatchSetModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

namespace {

// Notes, as the page is about to show, whether its models were still suspended.
class ShowWatcher : public QObject
{
public:
    ShowWatcher(EasyModePrinterSelectView* page) : m_page(page) { page->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_page && event->type() == QEvent::Show) {
            auto* patchSets = m_page->findChild<PatchSetModel*>(QStringLiteral("EasyModePatchSetModel"));
            suspendedAtShow << (m_page->model()->updatesSuspended() && patchSets &&
                                patchSets->easyModeStart());
        }
        return false;
    }
    QList<bool> suspendedAtShow;

private:
    EasyModePrinterSelectView* m_page;
};

bool clickVisible(QWidget* window, const QString& name)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>(name)) {
        if (button->isVisible() && button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();
            return true;
        }
    }
    return false;
}

} // namespace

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
    void chartKeepsItsSizeWhateverTheOrder_data();
    void chartKeepsItsSizeWhateverTheOrder();
    void selectorSuspendsUntilThePageIsShown();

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

void TestMainFramePrinterEasy::chartKeepsItsSizeWhateverTheOrder_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("patches");
    // Each choice a printer's name or a size's index.
    QTest::newRow("small, then an RGB printer") << QStringList{"0", "Proofer RGB"} << 400;
    QTest::newRow("large, then an RGB printer") << QStringList{"2", "Proofer RGB"} << 1600;
    QTest::newRow("small, then a CMYK printer") << QStringList{"Proofer RGB", "0", "Proofer CMYK"} << 400;
    QTest::newRow("an RGB printer, then small") << QStringList{"Proofer RGB", "0"} << 400;
    QTest::newRow("a CMYK printer, large, then small")
        << QStringList{"Proofer RGB", "Proofer CMYK", "2", "0"} << 400;
}

// The printer picked after the chart's size makes the chart afresh in the printer's colour space, of the
// size the page still shows: its title, printed on it and proposed for the profile, counts those
// patches. The page's headline stays the page's title, never the title of a chart made before.
void TestMainFramePrinterEasy::chartKeepsItsSizeWhateverTheOrder()
{
    QFETCH(QStringList, choices);
    QFETCH(int, patches);
    MainFrame& window = *m_parts.window;
    window.selectWorkflowType(eWorkflowType::PrinterProfileEasy, ColorSpaceCMYK);
    auto* page = qobject_cast<EasyModePrinterSelectView*>(window.currentPage());
    QVERIFY(page);
    auto* printers = page->findChild<QComboBox*>(QStringLiteral("_printerComboBox"));
    auto* sizes = page->findChild<QComboBox*>(QStringLiteral("_testChartSizeComboBox"));
    auto* headline = page->findChild<QLabel*>(QStringLiteral("_testChartLabel"));
    QVERIFY(printers && sizes && headline);
    for (const QString& choice : choices) {
        bool isSize = false;
        const int size = choice.toInt(&isSize);
        if (isSize) {
            sizes->setCurrentIndex(size);
            continue;
        }
        printers->setCurrentIndex(printers->findText(choice));
        QVERIFY(QMetaObject::invokeMethod(printers, "activated", Q_ARG(QString, choice)));
    }
    auto* chart =
        qobject_cast<TestChartInfo*>(m_parts.factory->record(ModelFactory::Record::ChartDefinition));
    auto* settings =
        qobject_cast<ProfileSettingsInfo*>(m_parts.factory->record(ModelFactory::Record::ProfileSettings));
    QVERIFY(chart && settings);
    QCOMPARE(chart->patchCount(), patches);
    const QString title = QStringLiteral("Chart %1 Patches").arg(patches);
    QCOMPARE(chart->title(), title);
    QVERIFY2(settings->getProfileFilename().startsWith(title), qPrintable(settings->getProfileFilename()));
    QCOMPARE(headline->text(), page->pageTitle(eWorkflowStep::TestChart));
    window.onHomeButtonClicked();
}

void TestMainFramePrinterEasy::selectorSuspendsUntilThePageIsShown()
{
    MainFrame& window = *m_parts.window;
    // The page is made when the workflow is first entered; the watch starts on the way back in.
    window.selectWorkflowType(eWorkflowType::PrinterProfileEasy, ColorSpaceCMYK);
    auto* page = qobject_cast<EasyModePrinterSelectView*>(window.currentPage());
    QVERIFY(page);
    window.onHomeButtonClicked();
    QCoreApplication::processEvents();
    ShowWatcher watcher(page);
    window.show();
    QVERIFY(clickVisible(&window, QStringLiteral("_easyModeButton")));
    QVERIFY(clickVisible(&window, QStringLiteral("_printerProfilingButton")));
    QTRY_COMPARE(qobject_cast<EasyModePrinterSelectView*>(window.currentPage()), page);
    QCOMPARE(watcher.suspendedAtShow, QList<bool>{true});
    // Shown, the page lifts the suspension of both models.
    auto* patchSets = page->findChild<PatchSetModel*>(QStringLiteral("EasyModePatchSetModel"));
    QVERIFY(patchSets);
    QVERIFY(!patchSets->easyModeStart());
    QVERIFY(!page->model()->updatesSuspended());
    window.onHomeButtonClicked();
}

QTEST_MAIN(TestMainFramePrinterEasy)
#include "tst_mainframe_printer_easy.moc"
