// A chart page the suite saved, its patch map and a scenario listing both: the world lays the sheet
// under the dial, so a column scan reads the printer model of the patches' device values; a bad
// sheet entry gives its reason and changes nothing.
#include "CorvaneSim.h"
#include "colour/ColorValue.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/CxfFactory.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "records/charts/TestChartInfo.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>

using CorvaneSim::DialUnit;
using CorvaneSim::World;

namespace {

constexpr int kCmykVariable = 14;
constexpr int kOwnInstrument = 11;

// The spectra of one measurement set, in the order the instrument delivered them.
QVector<QVector<double>> spectra(KcDeviceCommandResponseRef response)
{
    QVector<QVector<double>> list;
    // The set is a copy that this function must release. It may be null, which the loop condition
    // tests, and the list then stays empty.
    KcMeasurementSetRef set = KcDeviceCommandResponseCopyMeasurementSet(response);
    for (long i = 0; set && i < KcMeasurementSetGetCount(set); ++i) {
        QVector<double> values(36, 0.0);
        // Takes the colour at index 0 of the measurement as 36 values, which the dial test reads
        // as 380 to 730 nm in steps of 10.
        KcMeasurementColorGetDoubleValues(
            KcMeasurementGetColorAtIndex(KcMeasurementSetGetMeasurementAtIndex(set, i), 0), values.data(),
            36);
        list << values;
    }
    KcRelease(set);
    return list;
}

// The context is the address of the caller's response pointer. Each response replaces the one
// before it, which is released, and the new one is retained so that it outlives this call. The
// caller ends up owning one reference, or still holds null if nothing came.
void onResponse(void* context, KcDeviceCommandResponseRef response)
{
    auto* last = static_cast<KcDeviceCommandResponseRef*>(context);
    if (*last)
        KcRelease(*last);
    *last = static_cast<KcDeviceCommandResponseRef>(KcRetain(response));
}

// The last response of one scanning pass: its code (-1 for none) and its spectra.
int scan(const std::function<void()>& pass, QVector<QVector<double>>& readings)
{
    KcDeviceCommandResponseRef last = nullptr;
    KcDeviceCenterRef center = KcDeviceCenterGetDistributedCenter();
    // The address of last serves both as context and as the observer's identity, so the unregister
    // call below must name the same pair of center and address.
    KcDeviceCenterRegisterCommandResponseObserver(center, &last, nullptr, &onResponse, true);
    pass();
    // Settling comes before the observer is removed, so that responses the pass sets off later
    // still arrive. With no response at all, readings keeps what the caller had in it.
    World::instance().settle();
    KcDeviceCenterUnregisterCommandResponseObserver(center, &last, nullptr);
    if (!last)
        return -1;
    // The spectra are copied into Qt vectors and the code is read before the release that balances
    // the retain in onResponse.
    readings = spectra(last);
    const int code = KcDeviceCommandResponseGetCode(last);
    KcRelease(last);
    return code;
}

} // namespace

// The chart, its page image and its patch map are made once in initTestCase and then read by the
// tests, so a test must not change m_chart, m_places, chart.tif or chart.csv. The simulated world
// is a singleton, reset before each test function and each data row. m_scenarios numbers the
// scenario files so that no two share a name.
class TestScenarioSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void theDialScansTheSavedChart();
    void theSpectrophotometerAndTheTableTakeIt();
    void badSheetsChangeNothing_data();
    void badSheetsChangeNothing();
    void theSeedRepeatsThePrint();
    void theMapsOrderLeavesThePrint();
    void theToolMapsASavedChartFile_data();
    void theToolMapsASavedChartFile();
    void theToolRefusesAFileWithoutAChart();

private:
    QString writeScenario(const QByteArray& sheet);
    void writeFile(const QString& name, const QByteArray& text);
    QTemporaryDir m_dir;
    TestChartWrapper m_wrapper;
    TestChartInfo m_chart;
    QVector<TestChartWrapper::PatchPlace> m_places;
    int m_scenarios = 0;
};

void TestScenarioSheets::initTestCase()
{
    // Both variables are set before the first call into World, so that data and settings looked up
    // through them land in the temporary directory and not in the user's home.
    qputenv("XDG_DATA_HOME", m_dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    World::instance().setTimeScale(0);
    m_chart.setColorSpace(1);
    m_chart.setTestChartType(kCmykVariable);
    m_chart.setInkLimit(300);
    QVERIFY(m_wrapper.generatePatchSet(kCmykVariable, 50, 100, m_chart) > 0);
    m_chart.setMeasurementDevice(kOwnInstrument);
    // Layout follows the choice of instrument. The tests below count on its result: 100 patches,
    // all on page 1.
    QCOMPARE(m_wrapper.layoutChart(m_chart), 100);
    QCOMPARE(m_wrapper.numberOfPages(), 1);
    QCOMPARE(m_wrapper.saveBitmapFiles(m_dir.filePath(QStringLiteral("chart")), 0), 1);
    QVERIFY(m_wrapper.savePatchMap(m_dir.filePath(QStringLiteral("chart.csv"))));
    // The places run parallel to the chart's patches: place k says where patch k of
    // currentPatches() lies. The dial test pairs them by that index.
    m_places = m_wrapper.patchPlaces();
    QCOMPARE(m_places.size(), 100);
}

void TestScenarioSheets::init()
{
    World::instance().reset(4);
}

void TestScenarioSheets::writeFile(const QString& name, const QByteArray& text)
{
    // WriteOnly truncates, so a rewritten map.csv holds just the text of the current data row. The
    // file is closed when the function returns, before anyone reads it.
    QFile file(m_dir.filePath(name));
    // QVERIFY leaves the function with a bare return when it fails, so this helper has to return
    // void.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QString TestScenarioSheets::writeScenario(const QByteArray& sheet)
{
    // Puts the given text in as the single sheet entry, index 0, beside two units: 0 has the dial
    // and 1 is the Vistrel3. The bad-sheet rows refer to these indexes. The files a sheet names
    // without a directory lie next to the scenario in m_dir.
    const QString name = QStringLiteral("scenario%1.json").arg(++m_scenarios);
    writeFile(name, R"({"units": [{"model": "Tintorra", "calibrated": true, "dial": "Substrate"},
                                  {"model": "Vistrel3"}],
                        "sheets": [)" +
                        sheet + "]}");
    QFile::setPermissions(m_dir.filePath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return m_dir.filePath(name);
}

void TestScenarioSheets::theDialScansTheSavedChart()
{
    const QString path = writeScenario(R"({"pages": ["chart.tif"], "patchMap": "chart.csv",
        "printer": {"kind": "cmyk", "seed": 3, "brightener": 0.08}, "under": [{"unit": 0, "page": 1}]})");
    QString error;
    QVERIFY2(World::instance().loadScenario(path, &error), qPrintable(error));
    World::instance().settle();
    // Keeps the first dial unit found; once dial is set, the later units are passed over.
    DialUnit* dial = nullptr;
    for (CorvaneSim::Unit* unit : World::instance().units())
        dial = dial ? dial : dynamic_cast<DialUnit*>(unit);
    QVERIFY(dial);

    QVector<QVector<double>> readings;
    QCOMPARE(scan([dial] { dial->scanColumn(1, QStringLiteral("down")); }, readings), 0);

    // The patches of the second column, top first, printed from their device values.
    CorvaneSim::PrinterModel printer;
    // Must repeat the brightener of the scenario above, or the expected spectra would come from a
    // different printer model.
    printer.brightener = 0.08;
    QVector<QVector<double>> expected;
    // Going row by row puts the expected spectra in the order of a downward scan, however m_places
    // is sorted. Pages count from 1 but rows and columns from 0, so column 1 is the second. A row
    // with no patch in this column adds nothing.
    for (int row = 0; row < m_wrapper.numberPatchRows(); ++row) {
        for (int k = 0; k < m_places.size(); ++k) {
            if (m_places[k].page != 1 || m_places[k].column != 1 || m_places[k].row != row)
                continue;
            KcCT::ColorValue* target = nullptr;
            QVERIFY(m_chart.currentPatches()[k].firstTargetColor(target));
            const QVector<double>& v = target->coordinates();
            // Device values are percentages and the model takes fractions, so 70 becomes 0.7.
            expected << printer.cmyk(v[0] / 100, v[1] / 100, v[2] / 100, v[3] / 100);
        }
    }
    QVERIFY(expected.size() > 1);
    QCOMPARE(readings.size(), expected.size());
    // Compares every fifth band, 0 to 35, which is 380, 430 and so on up to 730 nm. The readings
    // went through the saved page image while the expected spectra come straight from the device
    // values, so they are matched to within 0.01.
    for (int i = 0; i < readings.size(); ++i)
        for (int band = 0; band < 36; band += 5)
            QVERIFY2(std::abs(readings[i][band] - expected[i][band]) < 0.01,
                     qPrintable(QStringLiteral("patch %1 at %2 nm: %3, not %4")
                                    .arg(i)
                                    .arg(380 + 10 * band)
                                    .arg(readings[i][band])
                                    .arg(expected[i][band])));
}

void TestScenarioSheets::theSpectrophotometerAndTheTableTakeIt()
{
    // Needs its own scenario because writeScenario fixes the units. Offset and angle go with the
    // table alone; a dial given an offset is refused, as a row of the bad sheets shows.
    const QString name = QStringLiteral("scenario-others.json");
    writeFile(name, R"({"units": [{"model": "Oculan", "calibrated": true}, {"model": "Tablix"}],
        "sheets": [{"pages": ["chart.tif"], "patchMap": "chart.csv",
                    "under": [{"unit": 0}, {"unit": 1, "offset": [30, 40], "angle": 0}]}]})");
    QFile::setPermissions(m_dir.filePath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString error;
    QVERIFY2(World::instance().loadScenario(m_dir.filePath(name), &error), qPrintable(error));
    World::instance().settle();
    CorvaneSim::OculanUnit* oculan = nullptr;
    CorvaneSim::TablixUnit* table = nullptr;
    for (CorvaneSim::Unit* unit : World::instance().units()) {
        oculan = oculan ? oculan : dynamic_cast<CorvaneSim::OculanUnit*>(unit);
        table = table ? table : dynamic_cast<CorvaneSim::TablixUnit*>(unit);
    }
    QVERIFY(oculan && table);
    // The table lays the patches out as the map does, from the offset.
    const QRectF first = m_places.first().rect;
    // The centre is the offset plus half the patch size: a patch 10 mm wide and 8 mm high would be
    // centred at (35, 44).
    QCOMPARE(table->patchCentre(0, 0), QPointF(30, 40) + QPointF(first.width(), first.height()) / 2);

    // The scanning mode has to be in place before the row is scanned, hence the settling. scan
    // registers its observer afterwards, so the answer to this command is not taken for a reading.
    KcRelease(KcDeviceSendSetModeCommand(oculan->device(), kKcDeviceModeScanningReflectance));
    World::instance().settle();
    QVector<QVector<double>> readings;
    QCOMPARE(scan([oculan] { oculan->scanRow(0, QStringLiteral("forward")); }, readings), 0);
    int columns = 0;
    // The comparison counts as 1 or 0, so this adds up the patches in the top row of page 1, which
    // is what a scan of row 0 should deliver.
    for (const TestChartWrapper::PatchPlace& place : m_places)
        columns += place.page == 1 && place.row == 0;
    QVERIFY(columns > 1);
    QCOMPARE(readings.size(), columns);
}

void TestScenarioSheets::badSheetsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QByteArray>("map");
    QTest::addColumn<QString>("reason");
    // The map, the under entry and the sheet built from these pieces are valid, so that each row
    // below brings in a single error and the reason can be pinned to it.
    const QByteArray header = "page,row,column,x_mm,y_mm,w_mm,h_mm\n";
    const QByteArray good = header + "1,0,0,20,20,10,10\n";
    auto sheet = [](const QByteArray& rest) {
        return R"({"pages": ["chart.tif"], "patchMap": "map.csv", )" + rest + "}";
    };
    const QByteArray under = R"("under": [{"unit": 0}])";
    QTest::newRow("missing page") << QByteArray(R"({"pages": ["gone.tif"], "patchMap": "map.csv", )" + under +
                                                "}")
                                  << good << "gone.tif: not a readable TIFF page";
    QTest::newRow("missing patch map")
        << QByteArray(R"({"pages": ["chart.tif"], "patchMap": "none.csv", )" + under + "}") << good
        << "none.csv";
    QTest::newRow("bad map row") << sheet(under) << header + "1,0,0,20,20,10,10\n1,0,x,20,30,10,10\n"
                                 << "line 3: page (from 1)";
    QTest::newRow("map without header") << sheet(under) << QByteArray("1,0,0,20,20,10,10\n") << "line 1";
    // Both rows name page 1, row 0, column 0 at different positions, 20 and 30 mm across: a patch
    // is a duplicate by its indexes, not by its place.
    QTest::newRow("patch twice") << sheet(under) << good + "1,0,0,30,20,10,10\n"
                                 << "listed twice";
    QTest::newRow("patch off the page") << sheet(under) << header + "1,0,0,900,20,10,10\n"
                                        << "off the page";
    // The sheet has one page image, so a map entry for page 2 has nothing to be read from.
    QTest::newRow("page of no image") << sheet(under) << header + "2,0,0,20,20,10,10\n"
                                      << "lists page 2";
    QTest::newRow("rgb printer") << sheet(R"("printer": {"kind": "rgb"}, )" + under) << good
                                 << "does not suit a printer";
    QTest::newRow("unknown printer key")
        << sheet(R"("printer": {"ink": 3}, )" + under) << good << "unknown key";
    QTest::newRow("negative seed") << sheet(R"("printer": {"seed": -1}, )" + under) << good << "printer:";
    // The scenario has units 0 and 1, so 5 is out of range.
    QTest::newRow("no such unit") << sheet(R"("under": [{"unit": 5}])") << good << "index of one";
    QTest::newRow("colorimeter") << sheet(R"("under": [{"unit": 1}])") << good << "Vistrel3 takes no sheet";
    QTest::newRow("page beyond the sheet")
        << sheet(R"("under": [{"unit": 0, "page": 2}])") << good << "a page of the sheet";
    QTest::newRow("offset on a dial")
        << sheet(R"("under": [{"unit": 0, "offset": [1, 2]}])") << good << "only on a table";
    QTest::newRow("no pages") << QByteArray(R"({"pages": [], "patchMap": "map.csv", )" + under + "}") << good
                              << "\"pages\"";
}

void TestScenarioSheets::badSheetsChangeNothing()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, map);
    QFETCH(QString, reason);
    writeFile(QStringLiteral("map.csv"), map);
    QString error;
    QVERIFY(!World::instance().loadScenario(writeScenario(sheet), &error));
    // The prefix shows that the failure was put down to the sheet entry, and the reason that it
    // was the intended one and not some other error in the scenario.
    QVERIFY2(error.startsWith(QStringLiteral("sheet 0: ")) && error.contains(reason), qPrintable(error));
    World::instance().settle();
    // The units listed in the scenario are valid, yet none may exist: a bad sheet stops the whole
    // load, not just its own entry.
    QVERIFY(World::instance().units().empty());
}

void TestScenarioSheets::theSeedRepeatsThePrint()
{
    QString error;
    const auto map = CorvaneSim::PatchMapFile::read(m_dir.filePath(QStringLiteral("chart.csv")), error);
    QVERIFY2(map, qPrintable(error));
    QCOMPARE(map->size(), 100);
    CorvaneSim::PrinterModel printer;
    // The seed can only show in the print if there is noise for it to drive.
    printer.noise = 0.02;
    auto print = [&](unsigned seed) {
        printer.seed = seed;
        const auto sheet = CorvaneSim::PrintedSheet::fromPages({m_dir.filePath(QStringLiteral("chart.tif"))},
                                                               *map, printer, error);
        // The map counts pages from 1 but patch() from 0, so this is the top left patch of page 1.
        // A failed print gives an empty vector.
        return sheet ? *sheet->patch(0, 0, 0) : QVector<double>();
    };
    const QVector<double> first = print(7);
    // Without this check two failed prints, both empty, would pass as equal below.
    QVERIFY2(!first.isEmpty(), qPrintable(error));
    QCOMPARE(print(7), first);
    QVERIFY(print(8) != first);
}

// The page is read a line at a time: a map listing its patches bottom first prints the same sheet.
void TestScenarioSheets::theMapsOrderLeavesThePrint()
{
    QString error;
    const auto map = CorvaneSim::PatchMapFile::read(m_dir.filePath(QStringLiteral("chart.csv")), error);
    QVERIFY2(map, qPrintable(error));
    // Same entries, last one first. Both prints use the same pages and printer, so the order of
    // the map is the one difference between them.
    QVector<CorvaneSim::PatchPlace> reversed(map->rbegin(), map->rend());
    const QStringList pages{m_dir.filePath(QStringLiteral("chart.tif"))};
    const CorvaneSim::PrinterModel printer;
    const auto sheet = CorvaneSim::PrintedSheet::fromPages(pages, *map, printer, error);
    QVERIFY2(sheet, qPrintable(error));
    const auto again = CorvaneSim::PrintedSheet::fromPages(pages, reversed, printer, error);
    QVERIFY2(again, qPrintable(error));
    for (const CorvaneSim::PatchPlace& p : *map) {
        const CorvaneSim::PrintedSheet::Patch* patch = sheet->patch(p.page - 1, p.row, p.column);
        // Both lookups are tested for null before the next line dereferences them.
        QVERIFY(patch && again->patch(p.page - 1, p.row, p.column));
        QCOMPARE(*again->patch(p.page - 1, p.row, p.column), *patch);
    }
    // The chart's patches are not all one colour, so each was read from its own place.
    QVERIFY(*sheet->patch(0, 0, 0) != *sheet->patch(0, 0, 1));
}

// The files the suite writes that hold a chart: a chart file, and a session (a workflow file, its chart
// kept as a measurement file in workflow form, still unmeasured).
void TestScenarioSheets::theToolMapsASavedChartFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("chart file") << QStringLiteral("chart.cxf");
    QTest::newRow("session file") << QStringLiteral("session.tppwxf");
}

void TestScenarioSheets::theToolMapsASavedChartFile()
{
    QFETCH(QString, name);
    const QString chartFile = m_dir.filePath(name);
    if (name.endsWith(QLatin1String(".cxf"))) {
        writeFile(name, CxfWrapper::instance()->serializeTestChartInfoToCxf(m_chart, 2).toUtf8());
    } else {
        // A session as the chart page saves it: the chart in a measurement file in workflow form.
        Cxf3MeasurementFile1_1 session(CxfFactory::colorLog());
        session.setName(QFileInfo(chartFile).completeBaseName());
        session.setFilePath(chartFile);
        QMap<QString, QString> attributes;
        // Works on a copy, so that whatever saveWorkflow does to the chart it is given stays out
        // of m_chart.
        TestChartInfo chart(m_chart);
        QVERIFY(session.saveWorkflow(chart, attributes));
    }
    // The suffix is added to the full name, giving chart.cxf.csv. Replacing the extension instead
    // would give chart.csv and overwrite the reference map compared below.
    const QString toolMap = m_dir.filePath(name + QStringLiteral(".csv"));
    QProcess tool;
    // MKPATCHMAP is a string macro with the path of the tool, which must be defined when this test
    // is built.
    tool.start(QStringLiteral(MKPATCHMAP), {chartFile, toolMap});
    QVERIFY(tool.waitForFinished(60000));
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
    QFile made(toolMap);
    QFile saved(m_dir.filePath(QStringLiteral("chart.csv")));
    QVERIFY(made.open(QIODevice::ReadOnly) && saved.open(QIODevice::ReadOnly));
    // The tool has just the saved file to go by, yet its map must match the one from initTestCase
    // byte for byte, header and number format included.
    QCOMPARE(made.readAll(), saved.readAll());
}

void TestScenarioSheets::theToolRefusesAFileWithoutAChart()
{
    const QString toolMap = m_dir.filePath(QStringLiteral("refused.csv"));
    QProcess tool;
    // The input exists and can be read, but it is a patch map and not a chart, so this tests the
    // refusal of the content, not of a missing file.
    tool.start(QStringLiteral(MKPATCHMAP), {m_dir.filePath(QStringLiteral("chart.csv")), toolMap});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(tool.readAllStandardError().contains("holds no chart"));
    // A refusal must leave no output behind that could be mistaken for a map.
    QVERIFY(!QFile::exists(toolMap));
}

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below.
QTEST_MAIN(TestScenarioSheets)
#include "tst_scenario_sheets.moc"
