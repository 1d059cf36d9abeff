// The printer and paper name lists of the measuring page: the preferences' lists, the chart's names
// and types, and the combo boxes and minus buttons that show them.
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/TavikMeasurementView.h"
#include "records/charts/TestChartInfo.h"
#include "services/WorkflowSettings.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkFlow.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

// Qt Test runs init and cleanup around every data row, so each row starts with empty stored lists
// and a fresh chart, model and view. The cases change the settings, the chart or the model and
// then compare what the combo boxes, the model and the chart report.
class TestMeasurePagesPrinterPaper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void printerNames_data();
    void printerNames();
    void emptyEntries();
    void namesTravelWithTheChart();
    void typesByName_data();
    void typesByName();
    void hiddenChoicesLeaveTheChartsNames_data();
    void hiddenChoicesLeaveTheChartsNames();

private:
    TemporaryHome m_home;
    // The model is given a raw pointer to the chart and the view one to the model. Declared in
    // this order, they are also destroyed users first.
    std::unique_ptr<TestChartInfo> m_chart;
    std::unique_ptr<MeasurementModel> m_model;
    std::unique_ptr<TavikMeasurementView> m_view;
};

void TestMeasurePagesPrinterPaper::init()
{
    // The settings are one shared instance that outlives a case, so names stored by an earlier row
    // are cleared before the view is built.
    WorkflowSettings::instance()->setPrinterNames({});
    WorkflowSettings::instance()->setPaperNames({});
    m_chart = std::make_unique<TestChartInfo>();
    // The cases here work on names and types alone, so the model gets no chart wrapper.
    m_model = std::make_unique<MeasurementModel>(nullptr, m_chart.get());
    m_view = std::make_unique<TavikMeasurementView>(m_model.get());
    // printerNames depends on this connection: after adding or removing a name through the model
    // it reads the combo box without refreshing it.
    m_view->connectModel();
}

void TestMeasurePagesPrinterPaper::cleanup()
{
    // Users go before what they point to: the view, then the model, then the chart.
    m_view.reset();
    m_model.reset();
    m_chart.reset();
}

// An empty "added" or "removed" skips that step. "shown" is the resulting list and "chosen" the
// name that both the box and the chart must end with.
void TestMeasurePagesPrinterPaper::printerNames_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("chartName");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("first use") << QStringList() << ""
                               << ""
                               << "" << QStringList() << "";
    // A name known just to the chart is put into the list, so a chart from elsewhere still shows
    // its printer.
    QTest::newRow("chart names a printer") << QStringList() << "Proofer"
                                           << ""
                                           << "" << QStringList{"Proofer"} << "Proofer";
    QTest::newRow("chart takes the first name") << QStringList{"A", "B"} << ""
                                                << ""
                                                << "" << QStringList{"A", "B"} << "A";
    // Adding does not look for duplicates: A, B plus A gives three entries.
    QTest::newRow("added twice") << QStringList{"A", "B"} << "A"
                                 << "A"
                                 << "" << QStringList{"A", "B", "A"} << "A";
    // Removing the last name also clears the chart's name and disables the minus button.
    QTest::newRow("only name removed") << QStringList{"A"} << "A"
                                       << ""
                                       << "A" << QStringList() << "";
    // Removal sends the choice back to the first name even when another name was removed: the
    // chart holds C, B goes, A and C remain, and A is chosen although C is still listed.
    QTest::newRow("another name removed") << QStringList{"A", "B", "C"} << "C"
                                          << ""
                                          << "B" << QStringList{"A", "C"} << "A";
}

void TestMeasurePagesPrinterPaper::printerNames()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, chartName);
    QFETCH(QString, added);
    QFETCH(QString, removed);
    QFETCH(QStringList, shown);
    QFETCH(QString, chosen);
    WorkflowSettings::instance()->setPrinterNames(stored);
    m_chart->setPrinterName(chartName);
    // The settings and the chart's name have to be in place first, because this call builds the
    // list and settles the chart's name from them.
    m_view->onUpdatePrinterComboBox();
    if (!added.isEmpty())
        m_model->addPrinterName(added);
    if (!removed.isEmpty())
        m_model->removePrinterName(removed);
    QComboBox* box = m_view->form().cbPrinter;
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    QCOMPARE(items, shown);
    QCOMPARE(box->currentText(), chosen);
    // The chart must follow the box: for stored A, B and an unnamed chart, filling the list alone
    // already names the chart A.
    QCOMPARE(m_model->printerName(), chosen);
    QCOMPARE(m_view->form().btnPrinterMinus->isEnabled(), !shown.isEmpty());
}

// Empty printer names are dropped when the list is read; paper names are shown as stored.
void TestMeasurePagesPrinterPaper::emptyEntries()
{
    WorkflowSettings::instance()->setPrinterNames({"", "Proofer", ""});
    WorkflowSettings::instance()->setPaperNames({"", "Matte"});
    // Matte stands second, behind the empty entry, so the current text shows that the box selects
    // by the chart's name and not by position.
    m_chart->setPaperName(QStringLiteral("Matte"));
    m_view->onUpdatePrinterComboBox();
    m_view->onUpdatePaperComboBox();
    QCOMPARE(m_view->form().cbPrinter->count(), 1);
    QCOMPARE(m_view->form().cbPaper->count(), 2);
    QCOMPARE(m_view->form().cbPaper->currentText(), QStringLiteral("Matte"));
}

// The printer and paper the user picks are kept in chart files and survive copies of the chart.
void TestMeasurePagesPrinterPaper::namesTravelWithTheChart()
{
    m_model->addPrinterName(QStringLiteral("Proofer"));
    m_model->addPaperName(QStringLiteral("Baryta"));
    // Adding a name also chooses it for the chart, so both names are already among the attributes
    // without a separate setter call.
    const QMap<QString, QString> attributes = m_chart->attributes();
    QCOMPARE(attributes.value(QStringLiteral("PrinterName")), QStringLiteral("Proofer"));
    QCOMPARE(attributes.value(QStringLiteral("Paper")), QStringLiteral("Baryta"));
    // A new chart filled from the attributes alone stands in for reading a chart file back;
    // nothing else links it to m_chart.
    TestChartInfo read;
    read.readAttributes(attributes, int(eWorkflowType::PrinterProfilePro), 8);
    QCOMPARE(read.paperName(), QStringLiteral("Baryta"));
    const TestChartInfo copy(*m_chart);
    QCOMPARE(copy.paperName(), QStringLiteral("Baryta"));
}

void TestMeasurePagesPrinterPaper::typesByName_data()
{
    QTest::addColumn<QString>("printerType");
    QTest::addColumn<int>("printerIndex");
    QTest::addColumn<QString>("paperType");
    QTest::addColumn<int>("paperIndex");
    QTest::newRow("known") << "Gravure" << 8 << "Newsprint | uncoated" << 11;
    // The two lookups treat an unknown name differently: the printer type becomes -1, the paper
    // type 0.
    QTest::newRow("unknown") << "Letterpress" << -1 << "Vellum" << 0;
}

void TestMeasurePagesPrinterPaper::typesByName()
{
    QFETCH(QString, printerType);
    QFETCH(int, printerIndex);
    QFETCH(QString, paperType);
    QFETCH(int, paperIndex);
    m_model->setPrinterTypeByName(printerType);
    m_model->setPaperTypeByName(paperType);
    QCOMPARE(m_chart->printerType(), printerIndex);
    QCOMPARE(m_chart->paperType(), paperIndex);
    // An index of -1 has no name, so Letterpress reads back as an empty string and not as the text
    // that was passed in.
    QCOMPARE(m_model->printerTypeName(), printerIndex < 0 ? QString() : printerType);
}

void TestMeasurePagesPrinterPaper::hiddenChoicesLeaveTheChartsNames_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("paper");
    QTest::newRow("choices shown: the first stored names") << true << "A"
                                                           << "Matte";
    // The stored lists are the same in both rows; hiding the choices must keep the refresh from
    // giving the chart the names A and Matte.
    QTest::newRow("choices hidden: the chart stays unnamed") << false << ""
                                                             << "";
}

// Refreshing the page fills the printer and paper lists only where the workflow shows them.
void TestMeasurePagesPrinterPaper::hiddenChoicesLeaveTheChartsNames()
{
    QFETCH(bool, shown);
    QFETCH(QString, printer);
    QFETCH(QString, paper);
    WorkflowSettings::instance()->setPrinterNames({"A", "B"});
    WorkflowSettings::instance()->setPaperNames({"Matte"});
    WorkFlow* workflow = WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    QVERIFY(workflow);
    // The flag belongs to the workflow that switchTo has just made current, and must be set before
    // onUpdateView, which acts on it.
    workflow->setShowPrinterInfo(shown);
    m_view->onUpdateView();
    QCOMPARE(m_model->printerName(), printer);
    QCOMPARE(m_model->paperName(), paper);
    // Shown, the box holds A and B; hidden, it stays as empty as init left it.
    QCOMPARE(m_view->form().cbPrinter->count(), shown ? 2 : 0);
    // cleanup destroys the view, model and chart but does not touch the workflow, so the flag is
    // put back here for whatever runs next.
    workflow->setShowPrinterInfo(true);
}

QTEST_MAIN(TestMeasurePagesPrinterPaper)
#include "tst_measurepages_printerpaper.moc"
