#include "CgatsTestSupport.h"
#include "support/TemporaryHome.h"

#include "cgats/CGATSLoadQuestions.h"
#include "cgats/IDEAllianceOptionsDialog.h"
#include "cgats/IDEAllianceOptionsInfo.h"
#include "cgats/TabDelimitedFile.h"
#include "cgats/TabDelimitedFileDialog.h"
#include "cgats/XMLIDEAllianceFile.h"
#include "cgats/XMLQuorletFile.h"
#include "logging/Logger.h"
#include "records/qa/PrinterQAInfo.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowModel.h"

#include <QComboBox>
#include <QDialog>
#include <QDomDocument>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace KcCT;
using namespace CgatsTest;

namespace {

class DialogAnswer : public ModalAnswerer
{
public:
    explicit DialogAnswer(int answer) : m_answer(answer) {}
    int runModal(QDialog* dialog, const std::function<int()>& show) override
    {
        Q_UNUSED(dialog)
        Q_UNUSED(show)
        ++shown;
        return m_answer;
    }
    int shown = 0;

private:
    int m_answer;
};

QString fixture(const char* name)
{
    return QStringLiteral(TINTORRA_FIXTURES "/cgats/") + QLatin1String(name);
}

Patch wedgePatch(const QVector<double>& cmyk, const QVector<double>& lab)
{
    Patch patch;
    patch.addTargetColor(CmykColorValue(cmyk));
    patch.addMeasurement(kIlluminationM0, new LabColorValue(lab, 1, 0));
    return patch;
}

QDomElement firstElement(const QByteArray& xml, const QString& tag, int index = 0)
{
    QDomDocument document;
    document.setContent(xml);
    return document.elementsByTagName(tag).at(index).toElement();
}

QString g_nextName;

QString scriptedName(QWidget*, const QString&, const QString&)
{
    return g_nextName;
}

} // namespace

class TestColourTextFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabDelimitedBlocks_data();
    void tabDelimitedBlocks();
    void tabDelimitedWrite();
    void tabDelimitedSaveChoices();
    void chartDescription_data();
    void chartDescription();
    void chartDescriptionFailures_data();
    void chartDescriptionFailures();
    void chartDescriptionInkLimit_data();
    void chartDescriptionInkLimit();
    void qualityReport();
    void qualityReportNames_data();
    void qualityReportNames();
    void qualityReportWithoutMatch();
    void reportOptionNameLists();
    void reportOptionChosenName();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    TemporaryHome m_home;
    QTemporaryDir m_dir;
};

void TestColourTextFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestColourTextFiles::tabDelimitedBlocks_data()
{
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("lab");
    QTest::addColumn<bool>("spectrum");
    QTest::newRow("inks") << 4 << 0 << false << false;
    QTest::newRow("inks and L*a*b*") << 7 << 0 << true << false;
    QTest::newRow("inks and spectrum") << 40 << 0 << false << true;
    QTest::newRow("all three") << 43 << 0 << true << true;
    QTest::newRow("five fields") << 5 << 2 << false << false;
}

void TestColourTextFiles::tabDelimitedBlocks()
{
    QFETCH(int, fields);
    QFETCH(int, status);
    QFETCH(bool, lab);
    QFETCH(bool, spectrum);
    QByteArray text;
    for (int line = 0; line < 10; ++line) {
        for (int i = 0; i < fields; ++i)
            text += (i == 1 && line == 0 ? QByteArray("abc") : QByteArray::number(0.5 + line + i)) + '\t';
        text += '\r'; // lines end in CR alone
    }
    const QString file = path(QStringLiteral("tab.txt"));
    QVERIFY(writeText(file, text));
    TestChartInfo chart;
    chart.setColorSpace(1);
    QCOMPARE(TabDelimitedFile::load(file, chart, false), status);
    if (status != 0)
        return;
    const PatchList_t& patches = chart.currentPatches();
    QCOMPARE(patches.size(), 10);
    QCOMPARE(chart.numberPatchColumns(), 4);
    QCOMPARE(chart.numberPatchRows(), 3);
    QCOMPARE(patches.at(9).location().row(), 2);
    QCOMPARE(patches.at(9).location().column(), 1);
    ColorValue* target = nullptr;
    QVERIFY(patches.at(0).firstTargetColor(target));
    QCOMPARE(target->coordinates(), (QVector<double>{0.5, 0.0, 2.5, 3.5})); // a letter field reads as 0
    MeasuredColorValue* measurement = nullptr;
    const bool measured = patches.at(3).measuredColor(chart.selectedMeasurementCondition(), measurement);
    QCOMPARE(measured, lab || spectrum);
    ColorValue* value = nullptr;
    if (lab) {
        QVERIFY(measurement->getColorValue(kKcColorSpaceLab, value));
        QCOMPARE(value->coordinates().at(0), 7.5);
    }
    if (spectrum)
        QVERIFY(measurement->getColorValue(kKcColorSpaceSpectral, value));
}

void TestColourTextFiles::tabDelimitedWrite()
{
    TestChartInfo chart;
    Patch patch;
    patch.addTargetColor(CmykColorValue(QVector<double>{100, 0, 0, 0}));
    patch.addMeasurement(0, new LabColorValue(50.5, -20, 30, 1, 0));
    chart.setCorePatches({patch});
    chart.setSelectedMeasurementCondition(0);
    TabDelimitedInfo info;
    info.lab = true;
    const QString file = path(QStringLiteral("write.txt"));
    QVERIFY(TabDelimitedFile::write(file, chart, info));
    const QByteArray line("  100.00\t    0.00\t    0.00\t    0.00\t   50.50\t  -20.00\t   30.00\t\n");
    QCOMPARE(readText(file), line);
    // A block the patches lack fails the write and keeps the file as it was.
    info.spectrum = true;
    QVERIFY(!TabDelimitedFile::write(file, chart, info));
    QCOMPARE(readText(file), line);
}

void TestColourTextFiles::tabDelimitedSaveChoices()
{
    TestChartInfo inksOnly;
    Patch patch;
    patch.addTargetColor(CmykColorValue(QVector<double>{10, 20, 30, 40}));
    inksOnly.setCorePatches({patch});
    DialogAnswer cancel(QDialog::Rejected);
    ModalAnswerer::install(&cancel);
    TabDelimitedInfo info;
    info.inkColorSpace = 1;
    TabDelimitedFileDialog plain(inksOnly, info, nullptr);
    const QString file = path(QStringLiteral("choices.txt"));
    QVERIFY(plain.saveFile(file));
    QCOMPARE(cancel.shown, 0);
    QCOMPARE(readText(file), QByteArray("   10.00\t   20.00\t   30.00\t   40.00\t\n"));

    TestChartInfo measured;
    fillChart(measured, 2, 2, 0, true, false);
    measured.setSelectedMeasurementCondition(0);
    TabDelimitedFileDialog asking(measured, info, nullptr);
    const QString cancelled = path(QStringLiteral("cancelled.txt"));
    QVERIFY(asking.saveFile(cancelled));
    ModalAnswerer::install(nullptr);
    QCOMPARE(cancel.shown, 1);
    QVERIFY(!QFileInfo::exists(cancelled));
}

void TestColourTextFiles::chartDescription_data()
{
    QTest::addColumn<QByteArray>("priority");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QVector<int>>("perColumn");
    QTest::addColumn<QVector<int>>("measuringOrder");
    // The strip reader's chart, bar and marker widths (mm) follow the number of columns.
    QTest::addColumn<float>("chartWidth");
    QTest::addColumn<float>("barWidth");
    QTest::addColumn<float>("markerDistance");
    // Row priority with two empty places: the page is filled column by column, columns 0 and 1 hold
    // five patches, 2 and 3 four; the patches come in measuring order, row by row.
    QTest::newRow("row priority, two empty places")
        << QByteArray("Row") << 5 << QVector<int>{5, 5, 4, 4}
        << QVector<int>{1, 6, 11, 15, 2, 7, 12, 16, 3, 8, 13, 17, 4, 9, 14, 18, 5, 10} << 38.0f << 28.0f
        << 33.0f;
    // Column priority: the page's 4 columns are the chart's rows, each filled from its last column
    // to column 0, and the last row's two empty places are its first two: measuring that row starts
    // at column 2, which only the second ordering pass finds.
    QTest::newRow("column priority, two empty places")
        << QByteArray("Column") << 4 << QVector<int>{3, 3, 4, 4, 4}
        << QVector<int>{5, 4, 3, 2, 1, 10, 9, 8, 7, 6, 15, 14, 13, 12, 11, 18, 17, 16} << 45.0f << 35.0f
        << 40.0f;
}

void TestColourTextFiles::chartDescription()
{
    QFETCH(QByteArray, priority);
    QFETCH(int, rows);
    QFETCH(QVector<int>, perColumn);
    QFETCH(QVector<int>, measuringOrder);
    QFETCH(float, chartWidth);
    QFETCH(float, barWidth);
    QFETCH(float, markerDistance);
    const QString file = path(QStringLiteral("chart.xml"));
    QVERIFY(writeText(
        file,
        readText(fixture("chart-rows.xml")).replace("Priority=\"Row\"", "Priority=\"" + priority + "\"")));
    TestChartInfo start;
    XMLQuorletFile reader(start, loggerForFile(Customization::mainLogFileName()));
    WorkflowModel::setWorkflowType(eWorkflowType::MeasureReferenceChart, ColorSpaceRGB);
    QVERIFY(reader.load(file));
    // The workflow takes the chart's colour space, so the chart's files land at its level.
    QCOMPARE(WorkflowModel::colorSpace(), ColorSpaceCMYK);
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::MeasureReferenceChart);
    TestChartInfo chart = reader.testChartInfo();
    QCOMPARE(chart.title(), QStringLiteral("Press check"));
    QCOMPARE(chart.colorSpace(), 1);
    QCOMPARE(chart.inkLimit(), 350);
    QCOMPARE(chart.paperOrientation(), 0);
    QCOMPARE(chart.patchSizeWidthValue(), 7.0);
    QCOMPARE(chart.numberPatchRows(), rows);
    QCOMPARE(chart.numberPatchColumns(), perColumn.size());
    const PatchList_t patches = chart.corePatches();
    QCOMPARE(patches.size(), 18);
    QVector<int> counted(perColumn.size(), 0);
    QVector<int> order;
    for (const Patch& p : patches) {
        ++counted[p.location().column()];
        order << p.location().sampleId();
    }
    QCOMPARE(counted, perColumn);
    QCOMPARE(order, measuringOrder);
    // Each patch sits where the measuring order meets it: row by row, from column 0.
    for (int i = 1; i < patches.size(); ++i) {
        const PatchLocation& before = patches.at(i - 1).location();
        const PatchLocation& here = patches.at(i).location();
        QVERIFY(here.row() > before.row() ||
                (here.row() == before.row() && here.column() == before.column() + 1));
    }
    ScandorTestChartInfo layout;
    QVERIFY(reader.stripReaderLayout(layout));
    QCOMPARE(layout.ChartSizeX, chartWidth);
    QCOMPARE(layout.BarSizeX, barWidth);
    QCOMPARE(layout.DistanceBarToFirstLine, 8.0f);
    QCOMPARE(layout.MarkerDistance, markerDistance);
    QCOMPARE(layout.MarkerPatchDistance, 6.0f);
}

void TestColourTextFiles::chartDescriptionFailures_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("colour space") << QByteArray("colorSpace=\"CMYK\"") << QByteArray("colorSpace=\"Lab\"");
    QTest::newRow("two blanks") << QByteArray("\"50 0 0 0\"") << QByteArray("\"50  0 0 0\"");
    QTest::newRow("too few values") << QByteArray("\"50 0 0 0\"") << QByteArray("\"50 0 0\"");
    QTest::newRow("fewer patches") << QByteArray("totalPatches=\"18\"") << QByteArray("totalPatches=\"19\"");
    QTest::newRow("not XML") << QByteArray("</root>") << QByteArray("<root>");
    QTest::newRow("no pages") << QByteArray("<pages>") << QByteArray("<pagesX>");
}

void TestColourTextFiles::chartDescriptionFailures()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    const QString file = path(QStringLiteral("broken.xml"));
    QVERIFY(writeText(
        file, readText(fixture("chart-rows.xml")).replace(from, to).replace("</pagesX>", "</pagesY>")));
    TestChartInfo start;
    start.setTitle(QStringLiteral("kept"));
    XMLQuorletFile reader(start, loggerForFile(Customization::mainLogFileName()));
    QVERIFY(!reader.load(file));
    QCOMPARE(reader.testChartInfo().title(), QStringLiteral("kept"));
}

void TestColourTextFiles::chartDescriptionInkLimit_data()
{
    QTest::addColumn<QByteArray>("limit");
    QTest::addColumn<int>("expected");
    const int unset = TestChartInfo().inkLimit();
    QTest::newRow("within the chart's") << QByteArray("350") << 350;
    QTest::newRow("beyond the chart's") << QByteArray("450") << unset;
    // These once went into int unchecked.
    QTest::newRow("1e300") << QByteArray("1e300") << unset;
    QTest::newRow("-1e300") << QByteArray("-1e300") << unset;
    QTest::newRow("3e9") << QByteArray("3e9") << unset;
    QTest::newRow("nan") << QByteArray("nan") << unset;
}

// A chart's ink limit is taken only when a CMYK chart can have it; the chart loads either way.
void TestColourTextFiles::chartDescriptionInkLimit()
{
    QFETCH(QByteArray, limit);
    QFETCH(int, expected);
    const QString file = path(QStringLiteral("limit.xml"));
    QVERIFY(writeText(
        file, readText(fixture("chart-rows.xml")).replace("InkLimit=\"350\"", "InkLimit=\"" + limit + "\"")));
    TestChartInfo start;
    XMLQuorletFile reader(start, loggerForFile(Customization::mainLogFileName()));
    QVERIFY(reader.load(file));
    QCOMPARE(reader.testChartInfo().inkLimit(), expected);
}

void TestColourTextFiles::qualityReport()
{
    PrinterQAInfo qa;
    qa.setControlWedgePatches(
        {wedgePatch({100, 0, 0, 0}, {50, 3, 4}), wedgePatch({0, 0, 0, 0}, {95, 0, -2})});
    qa.setReferencePatches(
        {wedgePatch({0, 0, 0, 0.05}, {95, 0, -2}), wedgePatch({100, 0, 0, 0}, {50, 0, 0})});
    TestChartInfo chart;
    chart.setMeasurementDevice(42);
    IDEAllianceOptionsInfo options;
    options.CompanyName = QStringLiteral("Printing & Co");
    options.Substrate = QStringLiteral("Gloss 115");
    XMLIDEAllianceFile writer(qa, loggerForFile(Customization::mainLogFileName()));
    const QString file = path(QStringLiteral("report.xml"));
    QVERIFY(writer.saveFile(file, chart, options));
    const QByteArray xml = readText(file);
    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<QualityReport"));
    QVERIFY(xml.contains("\n    <Context>"));
    QCOMPARE(firstElement(xml, QStringLiteral("PrintedBy")).attribute(QStringLiteral("Printer")),
             QStringLiteral("Printing & Co"));
    QCOMPARE(firstElement(xml, QStringLiteral("MeasurementDevice")).attribute(QStringLiteral("Model")),
             QStringLiteral("Unknown"));
    QCOMPARE(firstElement(xml, QStringLiteral("Substrate")).attribute(QStringLiteral("Name")),
             QStringLiteral("Gloss 115"));
    QCOMPARE(firstElement(xml, QStringLiteral("ItemDescription")).text(), QStringLiteral("-"));
    const QDomElement sample = firstElement(xml, QStringLiteral("Sample"));
    const QDomElement reference = firstElement(xml, QStringLiteral("Reference"));
    QCOMPARE(sample.attribute(QStringLiteral("ReferenceId")), reference.attribute(QStringLiteral("Id")));
    QCOMPARE(reference.attribute(QStringLiteral("L")), QStringLiteral("50"));
    // CIE 1976: (50, 0, 0) against (50, 3, 4) is exactly 5.
    QCOMPARE(sample.attribute(QStringLiteral("DeltaE")), QStringLiteral("5"));
    QCOMPARE(sample.attribute(QStringLiteral("Name")), QStringLiteral("Cyan"));
    QCOMPARE(sample.attribute(QStringLiteral("Type")), QStringLiteral("Solid"));
    QCOMPARE(sample.attribute(QStringLiteral("Tint")), QStringLiteral("100"));
    QCOMPARE(firstElement(xml, QStringLiteral("Sample"), 1).attribute(QStringLiteral("Name")),
             QStringLiteral("Substrate"));
    QCOMPARE(firstElement(xml, QStringLiteral("Family"), 1).attribute(QStringLiteral("Score")),
             QStringLiteral("4.68"));
}

void TestColourTextFiles::qualityReportNames_data()
{
    QTest::addColumn<QVector<double>>("cmyk");
    QTest::addColumn<int>("wedge");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("tint");
    QTest::newRow("grey of the 54 wedge") << QVector<double>{50, 40, 40, 0} << 54 << "C50 M40 Y40 K0"
                                          << "G7_HR"
                                          << "0";
    QTest::newRow("same grey, no table") << QVector<double>{50, 40, 40, 0} << 3 << "C50 M40 Y40 K0"
                                         << "Overprint"
                                         << "0";
    QTest::newRow("magenta just solid") << QVector<double>{0, 99.995, 0, 0} << 3 << "Magenta"
                                        << "Solid"
                                        << "100";
    QTest::newRow("yellow tint") << QVector<double>{0, 0, 40.7, 0} << 3 << "Yellow"
                                 << "Tint"
                                 << "40";
    QTest::newRow("hardly black") << QVector<double>{0, 0, 0, 0.005} << 3 << "Substrate"
                                  << "Substrate"
                                  << "0";
    QTest::newRow("fractional overprint") << QVector<double>{12.5, 30, 0, 0} << 3 << "C12.50 M30 Y0 K0"
                                          << "Overprint"
                                          << "0";
}

void TestColourTextFiles::qualityReportNames()
{
    QFETCH(QVector<double>, cmyk);
    QFETCH(int, wedge);
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, tint);
    PatchList_t patches;
    for (int i = 0; i < wedge; ++i)
        patches.append(wedgePatch(i == 0 ? cmyk : QVector<double>{100, 100, 100, double(i)}, {50, 0, 0}));
    PrinterQAInfo qa;
    qa.setControlWedgePatches(patches);
    qa.setReferencePatches(patches);
    XMLIDEAllianceFile writer(qa, nullptr);
    const QString file = path(QStringLiteral("names.xml"));
    QVERIFY(writer.saveFile(file, TestChartInfo(), IDEAllianceOptionsInfo()));
    const QDomElement sample = firstElement(readText(file), QStringLiteral("Sample"));
    QCOMPARE(sample.attribute(QStringLiteral("Name")), name);
    QCOMPARE(sample.attribute(QStringLiteral("Type")), type);
    QCOMPARE(sample.attribute(QStringLiteral("Tint")), tint);
}

void TestColourTextFiles::qualityReportWithoutMatch()
{
    PrinterQAInfo qa;
    qa.setControlWedgePatches({wedgePatch({100, 0, 0, 0}, {50, 3, 4})});
    qa.setReferencePatches({wedgePatch({99.8, 0, 0, 0}, {50, 0, 0})});
    XMLIDEAllianceFile writer(qa, nullptr);
    const QString file = path(QStringLiteral("nomatch.xml"));
    QVERIFY(writeText(file, "earlier report"));
    QVERIFY(!writer.saveFile(file, TestChartInfo(), IDEAllianceOptionsInfo()));
    QCOMPARE(readText(file), QByteArray("earlier report"));
}

void TestColourTextFiles::reportOptionNameLists()
{
    WorkflowSettings::instance()->setCompanyNames(
        {QStringLiteral("North"), QString(), QStringLiteral("South")});
    IDEAllianceOptionsInfo options;
    options.Client = QStringLiteral("Walk-in");
    IDEAllianceOptionsDialog dialog(options, nullptr);
    dialog.show();
    auto* company = dialog.findChild<QComboBox*>(QStringLiteral("cbCompany"));
    auto* client = dialog.findChild<QComboBox*>(QStringLiteral("cbClient"));
    QCOMPARE(company->count(), 2);
    QCOMPARE(dialog.options().CompanyName, QStringLiteral("North"));
    QCOMPARE(client->currentText(), QStringLiteral("Walk-in"));
    QVERIFY(WorkflowSettings::instance()->clientNames().isEmpty());
    QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("btnLocationMinus"))->isEnabled());

    IDEAllianceOptionsDialog::setNamePrompt(scriptedName);
    g_nextName = QStringLiteral("North");
    dialog.findChild<QPushButton*>(QStringLiteral("btnCompanyPlus"))->click();
    QCOMPARE(WorkflowSettings::instance()->companyNames(),
             (QStringList{QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("North")}));
    dialog.findChild<QPushButton*>(QStringLiteral("btnCompanyMinus"))->click();
    QCOMPARE(WorkflowSettings::instance()->companyNames(),
             (QStringList{QStringLiteral("South"), QStringLiteral("North")}));
    QCOMPARE(dialog.options().CompanyName, QStringLiteral("South"));
    dialog.findChild<QPushButton*>(QStringLiteral("btnClientMinus"))->click();
    QCOMPARE(dialog.options().Client, QString());
    QCOMPARE(client->count(), 0);
    IDEAllianceOptionsDialog::setNamePrompt(nullptr);
    QVERIFY(!dialog.options().PrintedOn.isEmpty());
}

// The report names what the user picked in a list, not the list's first name.
void TestColourTextFiles::reportOptionChosenName()
{
    WorkflowSettings::instance()->setSubstrateNames({QStringLiteral("Gloss"), QStringLiteral("Matte")});
    IDEAllianceOptionsDialog dialog(IDEAllianceOptionsInfo(), nullptr);
    dialog.show();
    auto* substrate = dialog.findChild<QComboBox*>(QStringLiteral("cbSubstrate"));
    QCOMPARE(dialog.options().Substrate, QStringLiteral("Gloss"));
    substrate->setFocus();
    QTest::keyClick(substrate, Qt::Key_Down);
    QCOMPARE(substrate->currentText(), QStringLiteral("Matte"));
    QCOMPARE(dialog.options().Substrate, QStringLiteral("Matte"));
}

QTEST_MAIN(TestColourTextFiles)
#include "tst_colourtextfiles.moc"
