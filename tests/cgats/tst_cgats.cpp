/*
 * Exercises reading and writing of CGATS chart files in both directions. Reader tests put text
 * into a temporary folder, load it through a sniffed or named reader class and compare patches,
 * header fields and status codes with known values. Writer tests save a synthetic chart and check
 * the file line by line, with lcms2's parser or by loading it back. The slots share that folder,
 * where data rows overwrite each other's files, and one scripted answerer for load questions,
 * which is registered before the first test and reset after each. Dialogs are answered by a
 * ModalAnswerer installed around the call that opens them.
 */
#include "CgatsTestSupport.h"
#include "support/TemporaryHome.h"

#include "cgats/CGATSFile.h"
#include "cgats/CGATSIT8CIELabFile.h"
#include "cgats/CGATSLoadQuestions.h"
#include "cgats/CGATSOptionsDialog.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSPalvixCIELabFile.h"
#include "cgats/CGATSPalvixSpectralFile.h"
#include "cgats/CGATSVJXCIELabFile.h"
#include "cgats/CGATSVersion.h"
#include "cgats/CGATSWrapper.h"
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/XYZColorValue.h"
#include "os/KnownFolders.h"
#include "records/charts/PlusNColor.h"
#include "widgets/ModalAnswerer.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <random>

using namespace KcCT;
using namespace CgatsTest;

namespace {

// An absolute path outside the temporary folder; the test that reads it skips itself where the
// file is absent.
const char* const kFogra39 = "/usr/share/color/icc/FOGRA39L.ti3";

// A small CMYK + L*a*b* + XYZ file in the program's own grammar; rows and keywords as given.
QByteArray labFile(const QByteArray& keywords, const QByteArray& format, const QList<QByteArray>& rows,
                   int sets = -1)
{
    // The field count comes from splitting the format at single blanks, so a doubled or trailing
    // blank in it would raise the number. A negative sets writes the true row count; another value
    // is written as given, which lets a test declare a wrong count.
    QByteArray text = "CGATS.17\n" + keywords + "NUMBER_OF_FIELDS\t" +
                      QByteArray::number(format.split(' ').size()) + "\nBEGIN_DATA_FORMAT\n" + format +
                      "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" +
                      QByteArray::number(sets < 0 ? rows.size() : sets) + "\nBEGIN_DATA\n";
    // Rows go in verbatim and are not checked against the format, so a caller can pass rows that
    // do not fit it.
    for (const QByteArray& row : rows)
        text += row + '\n';
    return text + "END_DATA\n";
}

// Nine names, matching the nine values in each row of kRows. Tests refer to them by position:
// LAB_A is field 8 when counted from 1.
const QByteArray kFormat = "SAMPLE_ID SAMPLE_NAME CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A LAB_B";
// malformedInput_data cuts the file at the texts "2 B1" and "-50.00", and tolerantReader expects C
// = 100 and L* = 55 in the second row, so a change here has to be carried over there.
const QList<QByteArray> kRows = {"1 A1 0 0 0 0 95.00 0.00 -2.00", "2 B1 100 0 0 0 55.00 -37.00 -50.00"};

// Looks at the patch's first measurement alone. Without a measurement, or without L*a*b* in it,
// the result is false and the three outputs keep their old values. The colour value is borrowed
// from the patch and not deleted here.
bool labOf(const Patch& patch, double& L, double& a, double& b)
{
    if (patch.measurements().isEmpty())
        return false;
    ColorValue* value = nullptr;
    if (!patch.measurements().first()->getColorValue(kKcColorSpaceLab, value))
        return false;
    L = value->coordinates().at(0);
    a = value->coordinates().at(1);
    b = value->coordinates().at(2);
    return true;
}

// Answers the two load questions without a dialog, and counts them.
class ScriptedQuestions : public CGATSLoadQuestions
{
public:
    // Answers condition 1, so a file that names no measurement condition loads as M1.
    int askMeasurementCondition() override
    {
        ++conditionQuestions;
        return 1;
    }
    // Leaves target as the caller passed it. The return value decides the load: true lets it go
    // on, false makes it end with status 1.
    bool askCalibrationStandard(int& target, int source, bool spectral) override
    {
        Q_UNUSED(target)
        Q_UNUSED(source)
        Q_UNUSED(spectral)
        ++standardQuestions;
        return acceptStandard;
    }
    // Both counts run up over all loads of one test, so comparisons with them are totals and not
    // counts per load.
    int conditionQuestions = 0;
    int standardQuestions = 0;
    bool acceptStandard = true;
};

// Gives a fixed dialog result without calling show, so the dialog is not displayed and the test
// does not wait for input.
class DialogAnswer : public ModalAnswerer
{
public:
    explicit DialogAnswer(int answer) : m_answer(answer) {}
    int runModal(QDialog* dialog, const std::function<int()>& show) override
    {
        Q_UNUSED(show)
        shown = dialog;
        return m_answer;
    }
    // Stays null until a dialog is asked for, which is how a test can tell that one was. The
    // dialog is not owned here.
    QDialog* shown = nullptr;

private:
    int m_answer;
};

} // namespace

// QtTest runs the private slots as tests in the order of their declaration; a slot ending in _data
// fills the table that its namesake is run through once per row. initTestCase runs before the
// first of them and cleanup after each test, data rows included.
class TestCgats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void realCharacterizationData();
    void writersRoundTrip_data();
    void writersRoundTrip();
    void ownSpectralHeaderLines();
    void instrumentationNamesTheInstrument_data();
    void instrumentationNamesTheInstrument();
    void extraInksSurviveRoundTrip();
    void tolerantReader_data();
    void tolerantReader();
    void sampleNameSpellings_data();
    void sampleNameSpellings();
    void malformedInput_data();
    void malformedInput();
    void mutatedFilesNeverCrash();
    void scaleDecidedForWholeBlock();
    void layouts_data();
    void layouts();
    void sideBySidePagesByName();
    void carriageReturnFileLoadsThroughCopy();
    void sniffing_data();
    void sniffing();
    void locationCodes_data();
    void locationCodes();
    void conditionFileNames_data();
    void conditionFileNames();
    void headerKeywords();
    void colorimetricHeaderLines_data();
    void colorimetricHeaderLines();
    void questionsAndStandards();
    void referenceReaders_data();
    void referenceReaders();
    void stripReaderHeader();
    void failedSaveKeepsFile();
    void optionsStoredAndDefaults();
    void optionsDialogCancelKeepsChart();
    void targetColorsFromAProfile();
    void profileChosenFromTheSystemFolder();

private:
    // Joins the name to the temporary folder; it neither creates nor checks the file.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // A member, so it is in place before the first slot runs and lasts until the test object is
    // destroyed.
    TemporaryHome m_home;
    // Removes the folder and its contents when the test object goes away.
    QTemporaryDir m_dir;
    // Its address is registered in initTestCase, so it has to outlive the loads and may be reset
    // only in place.
    ScriptedQuestions m_questions;
};

void TestCgats::initTestCase()
{
    // A failure here makes QtTest skip the tests, none of which could write its files.
    QVERIFY(m_dir.isValid());
    CGATSLoadQuestions::setCurrent(&m_questions);
}

void TestCgats::cleanup()
{
    // Assigning a new value keeps the object's address, so the registered pointer stays good while
    // both counts return to 0 and acceptStandard to true. Without this, a test that declines the
    // standard would change the result of later loads.
    m_questions = ScriptedQuestions();
}

void TestCgats::realCharacterizationData()
{
    if (!QFileInfo::exists(QLatin1String(kFogra39)))
        QSKIP("The icc-profiles-free characterization data is not installed.");
    // Opening a file for reading sniffs its dialect and stores the version found in options.
    CGATSOptionsInfo options;
    std::unique_ptr<CGATSFile> file(openCgatsFileForReading(QLatin1String(kFogra39), options));
    QVERIFY(file);
    CGATSHeaderInfo header;
    PatchList_t patches;
    QCOMPARE(file->loadPatches(QLatin1String(kFogra39), header, patches), 0);
    QCOMPARE(patches.size(), 1617);
    // The same colour space number that fillChart sets for its CMYK charts.
    QCOMPARE(header.colorSpace, 1);
    QVERIFY(header.hasXYZ && header.hasLab && header.hasSampleId);
    // Published values of the data set: patch 1 is the paper, patch 1617 C100 M100 K10.
    double L = 0, a = 0, b = 0;
    QVERIFY(labOf(patches.first(), L, a, b));
    QCOMPARE(L, 95.00);
    // QCOMPARE allows doubles a relative difference, which shrinks to nothing at zero: this passes
    // for exactly 0 and not for a tiny rounding error.
    QCOMPARE(a, 0.00);
    QCOMPARE(b, -2.00);
    ColorValue* xyz = nullptr;
    // XYZ is looked up in the same measurement as L*a*b*: the two colour values of one row belong
    // to one measurement.
    QVERIFY(patches.first().measurements().first()->getColorValue(kKcColorSpaceXYZ, xyz));
    QCOMPARE(xyz->coordinates().at(1), 87.62);
    QVERIFY(labOf(patches.last(), L, a, b));
    QCOMPARE(L, 22.64);
    QCOMPARE(a, 20.48);
    QCOMPARE(b, -42.96);
    ColorValue* target = nullptr;
    QVERIFY(patches.last().firstTargetColor(target));
    // Coordinates are in the order C, M, Y, K, so the 10 for black comes last.
    QCOMPARE(target->coordinates(), (QVector<double>{100, 100, 0, 10}));
    QCOMPARE(patches.last().location().sampleId(), 1617);
}

// The version number picks the dialect: 0 to 2 are the program's own, 3 and 4 the older ones. The
// decimal comma is tried with version 2.
void TestCgats::writersRoundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("spectral");
    QTest::addColumn<bool>("lab");
    QTest::addColumn<bool>("comma");
    QTest::newRow("own spectral") << 0 << true << false << false;
    QTest::newRow("own CIELab") << 1 << false << true << false;
    QTest::newRow("own custom, every field, decimal comma") << 2 << true << true << true;
    QTest::newRow("older spectral") << 3 << true << false << false;
    QTest::newRow("older CIELab") << 4 << false << true << false;
}

void TestCgats::writersRoundTrip()
{
    QFETCH(int, version);
    QFETCH(bool, spectral);
    QFETCH(bool, lab);
    QFETCH(bool, comma);
    TestChartInfo chart;
    // 30 patches on 28 columns give a full first row and a second row with two patches, so the
    // round trip also covers an incomplete last row and columns beyond Z.
    fillChart(chart, 30, 28, 1, spectral, lab);
    CGATSOptionsInfo options;
    options.SelectedCGATSVersion = version;
    options.SelectedMeasurementCondition = 1;
    // Turns the four colorimetric outputs on together for version 2 and off for the other
    // dialects.
    options.WriteXYZ = options.WritexyY = options.WriteLab = options.WriteLch = version == 2;
    options.UsePeriodSeparator = !comma;
    const QString base = path(QStringLiteral("round%1.txt").arg(version));
    std::unique_ptr<CGATSFile> writer(openCgatsFileForWriting(base, options));
    QVERIFY(writer);
    // The condition decides the name of the file: for condition 1, round0.txt is written as
    // round0_M1.txt, and the base name itself is not what gets read below.
    QVERIFY(writer->saveMeasurementCondition(base, chart, 1));
    const QString written = path(QStringLiteral("round%1_M1.txt").arg(version));
    QVERIFY(QFileInfo::exists(written));
    // A parser independent of the program's reader has to find the same 30 sets, so a mistake
    // shared by writer and reader would still show.
    QCOMPARE(lcmsSetCount(written), 30);
    // With a decimal comma the fields are not numbers to lcms2, so its values are compared for
    // files with a period only.
    if (!comma) {
        // lcms2's reader takes the values as written.
        QCOMPARE(lcmsValue(written, 3, "CMYK_C"), 75.0);
        // Row 3 holds patch 3, whose cyan is (3 % 5) * 25 = 75 and whose yellow is 20.5. The bands
        // run from 380 nm in steps of 10 nm, so 500 nm is index (500 - 380) / 10 = 12.
        QCOMPARE(lcmsValue(written, 3, "CMYK_Y"), 20.5);
        if (version == 0)
            QVERIFY(qAbs(lcmsValue(written, 3, "SPECTRAL_NM500") - spectrum(3).at(12)) < 1e-4);
    }
    if (version <= 2) {
        // The own dialects write each number in as few characters as its
        // precision needs: no padding.
        const QByteArray data = dataBlock(readText(written));
        // A blank right after a tab or a line break would be the left padding of a number.
        QVERIFY(!data.contains("\t ") && !data.contains("\n "));
    }

    // The reader gets fresh options and not the writer's, so it has to cope with the decimal comma
    // from what is in the file.
    CGATSOptionsInfo readOptions;
    std::unique_ptr<CGATSFile> reader(openCgatsFileForReading(written, readOptions));
    QVERIFY(reader);
    TestChartInfo loaded;
    CGATSHeaderInfo header;
    QCOMPARE(reader->load(written, loaded, &header), 0);
    QCOMPARE(header.measurementCondition, 1);
    QCOMPARE(header.serialNumber, 4711);
    QCOMPARE(loaded.measurementDeviceSerialNumber(), 4711);
    const PatchList_t patches = loaded.corePatches();
    QCOMPARE(patches.size(), 30);
    // Index 27 is the last place of the first row. Index 29 wraps: 29 / 28 = row 1 and 29 % 28 =
    // column 1.
    QCOMPARE(patches.at(27).location().column(), 27);
    QCOMPARE(patches.at(29).location().row(), 1);
    QCOMPARE(patches.at(29).location().column(), 1);
    ColorValue* target = nullptr;
    QVERIFY(patches.at(3).firstTargetColor(target));
    // Black is 5 because fillChart gives 0 to the first patch alone.
    QCOMPARE(target->coordinates(), (QVector<double>{75, 10, 20.5, 5}));
    MeasuredColorValue* measurement = nullptr;
    QVERIFY(patches.at(3).measuredColor(1, measurement));
    ColorValue* value = nullptr;
    // spectrum() rounds to four decimals, as the files do, so a difference of 0.0001 would already
    // be a changed digit.
    if (spectral) {
        QVERIFY(measurement->getColorValue(kKcColorSpaceSpectral, value));
        for (int i = 0; i < 36; ++i)
            QVERIFY(qAbs(value->coordinates().at(i) - spectrum(3).at(i)) < 1e-4);
    }
    // When the chart also has spectra, the written L*a*b* may come from those and not from the
    // stored values, so the exact comparison is kept to charts without them. For patch 3 the
    // stored values are 50 + 3 = 53 and -20.25 + 3 = -17.25.
    if (lab && !spectral) {
        QVERIFY(measurement->getColorValue(kKcColorSpaceLab, value));
        QCOMPARE(value->coordinates(), (QVector<double>{53.0, -17.25, 30.5}));
    }
    // Writing what was read gives the same rows: locations, ids and values survive.
    loaded.setMeasurementDeviceSerialNumber(4711);
    const QString again = path(QStringLiteral("again%1.txt").arg(version));
    std::unique_ptr<CGATSFile> rewriter(openCgatsFileForWriting(again, options));
    QVERIFY(rewriter->saveMeasurementCondition(again, loaded, 1));
    // Compares from BEGIN_DATA onwards. The headers cannot be equal, since they carry the file's
    // own name and a creation time.
    QCOMPARE(dataBlock(readText(path(QStringLiteral("again%1_M1.txt").arg(version)))),
             dataBlock(readText(written)));
}

// Pins the header by line index, so a line added to or removed from the writer's output moves the
// indices that follow it.
void TestCgats::ownSpectralHeaderLines()
{
    TestChartInfo chart;
    fillChart(chart, 2, 2, 1, true, false);
    // Standard 1 is the one written as KcGA further down, and the one readCalibrationStandard
    // returns for that name.
    chart.setMeasurementCalibration(1, 0);
    CGATSPalvixSpectralFile writer;
    QVERIFY(writer.saveMeasurementCondition(path(QStringLiteral("chart.txt")), chart, 1));
    const QList<QByteArray> lines = readText(path(QStringLiteral("chart_M1.txt"))).split('\n');
    QCOMPARE(lines.at(0), QByteArray("CGATS.17"));
    QCOMPARE(lines.at(1), QByteArray());
    QCOMPARE(lines.at(2), QByteArray("ORIGINATOR\t\"Palvix - Corvane, Inc.\""));
    QVERIFY(lines.at(3).startsWith("INSTRUMENTATION\t\""));
    // 4711 is the serial number that fillChart gives the chart.
    QVERIFY(lines.at(3).endsWith(" ; Serial number 4711\""));
    // The descriptor takes the base name the caller gave, without the _M1 that the file name gets.
    QCOMPARE(lines.at(4), QByteArray("DESCRIPTOR\t\"chart\""));
    // Condition and filter share one quoted value, with a tab between them inside the quotes.
    QCOMPARE(lines.at(5), QByteArray("MEASUREMENT_SOURCE\t\"MeasurementCondition=M1\tFilter=D50\""));
    QCOMPARE(lines.at(6), QByteArray("KEYWORD\t\"DEVCALSTD\""));
    QCOMPARE(lines.at(7), QByteArray("DEVCALSTD\t\"KcGA\""));
    QVERIFY(lines.at(8).startsWith("CREATED\t\t\""));
    // 42 fields are the sample id and name, 4 inks and 36 spectral bands.
    QCOMPARE(lines.at(10), QByteArray("NUMBER_OF_FIELDS\t42"));
    QVERIFY(
        lines.at(12).startsWith("SAMPLE_ID\tSAMPLE_NAME\tCMYK_C\tCMYK_M\tCMYK_Y\tCMYK_K\tSPECTRAL_NM380\t"));
    // The last of 36 bands is 380 + 35 * 10 = 730 nm. The tab after it belongs to the format: the
    // name line ends in a separator.
    QVERIFY(lines.at(12).endsWith("SPECTRAL_NM730\t"));
    QCOMPARE(lines.at(15), QByteArray("NUMBER_OF_SETS\t2"));
    // Whole numbers are written without decimals, 10 and not 10.0, while 20.5 keeps the digit it
    // needs.
    QVERIFY(lines.at(17).startsWith("1\tA1\t0\t10\t20.5\t0\t"));
    // The file ends in a line break, so splitting gives an empty last element and END_DATA is the
    // one before it.
    QCOMPARE(lines.last(), QByteArray());
    QCOMPARE(lines.at(lines.size() - 2), QByteArray("END_DATA"));
}

// Numbers 1 and 5 are also what instrumentType returns for these two names, so a file written with
// them can be read back to the same instrument.
void TestCgats::instrumentationNamesTheInstrument_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("no instrument") << -1 << QByteArray("unknown");
    QTest::newRow("second-generation spectrophotometer") << 1 << QByteArray("Oculan 2");
    QTest::newRow("strip reader") << 5 << QByteArray("NqScandor");
}

// The header names the chart's instrument as the program's instrument table names it.
void TestCgats::instrumentationNamesTheInstrument()
{
    QFETCH(int, device);
    QFETCH(QByteArray, name);
    TestChartInfo chart;
    fillChart(chart, 2, 2, 1, true, false);
    chart.setMeasurementDevice(device);
    // Replaces the 4711 from fillChart, so the expected line can only match if the chart's current
    // number is used.
    chart.setMeasurementDeviceSerialNumber(12);
    CGATSPalvixSpectralFile writer;
    QVERIFY(writer.saveMeasurementCondition(path(QStringLiteral("named.txt")), chart, 1));
    const QList<QByteArray> lines = readText(path(QStringLiteral("named_M1.txt"))).split('\n');
    QCOMPARE(lines.at(3), "INSTRUMENTATION\t\"" + name + " ; Serial number 12\"");
}

void TestCgats::extraInksSurviveRoundTrip()
{
    TestChartInfo chart;
    Patch patch;
    ColorValue* target = ColorValue::create(kKcColorSpaceCMYKPlus2);
    // Colour space CMYK plus two takes six coordinates: the four process inks first, then the two
    // extra inks.
    QVERIFY(target->setCoordinates({10, 20, 30, 40, 50, 60}));
    patch.addTargetColor(target);
    // Measured under condition 0, which is why the save below names condition 0 and the file ends
    // in _M0.
    patch.addMeasurement(0, new LabColorValue(50, 10, 20, 1, 0));
    chart.setCorePatches({patch});
    chart.setColorSpace(3);
    // Extra inks are numbered from 1, and the same number appears in the keyword PLUS_1_COLOR.
    chart.setExtraInkColor(1, PlusNColor(1, QStringLiteral("Deep Orange"), 60, 50, 70));
    chart.setExtraInkColor(2, PlusNColor(2, QStringLiteral("Green"), 55, -60, 30));
    CGATSPalvixCIELabFile writer;
    QVERIFY(writer.saveMeasurementCondition(path(QStringLiteral("inks.txt")), chart, 0));
    const QString file = path(QStringLiteral("inks_M0.txt"));
    const QByteArray text = readText(file);
    QVERIFY(text.contains("\"\nPLUS_1_COLOR\t\"Deep Orange|"));
    QVERIFY(text.contains("\nPLUS_2_COLOR\t\"Green|"));
    // 14 fields are the sample id and name, six ink columns, three XYZ and three L*a*b* values.
    QVERIFY(text.contains("\"\n\n\nNUMBER_OF_FIELDS\t14\n"));
    // The XYZ of L*a*b* 50, 10, 20 for the D50 white 0.9642, 1, 0.8249, on a scale of 0 to 1. With
    // fy = (50 + 16) / 116 = 0.56897, Y is fy cubed = 0.18419; X is 0.9642 * (fy + 10 / 500) cubed
    // = 0.19699; Z is 0.8249 * (fy - 20 / 200) cubed = 0.08508.
    QVERIFY(text.contains("\t0.19699\t0.18419\t0.08508\t"));
    QVERIFY(text.contains("6CLR_1\t6CLR_2\t6CLR_3\t6CLR_4\t6CLR_5\t6CLR_6\t"));
    QCOMPARE(lcmsSetCount(file), 1);
    // The file comes from the CIELab writer but is loaded by the spectral class: reading goes by
    // the fields in the file, not by the class's own output format.
    CGATSPalvixSpectralFile reader;
    TestChartInfo loaded;
    QCOMPARE(reader.load(file, loaded, nullptr), 0);
    QCOMPARE(loaded.colorSpace(), 3);
    QCOMPARE(loaded.extraInkColor(1).name(), QStringLiteral("Deep Orange"));
    QCOMPARE(loaded.extraInkColor(2).channel(), 2);
}

// Layouts that differ from what the writers produce but still have to load. lastL is the L* of the
// last row, which shows that reading got to the end and took the right column.
void TestCgats::tolerantReader_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("patches");
    QTest::addColumn<double>("lastL");
    QTest::newRow("LF") << labFile("", kFormat, kRows) << 2 << 55.0;
    QByteArray crlf = labFile("", kFormat, kRows);
    QTest::newRow("CR LF") << crlf.replace("\n", "\r\n") << 2 << 55.0;
    // The replacements rely on the exact text that labFile writes, such as the tab after
    // NUMBER_OF_SETS; if that changes, they match nothing and the row tests an ordinary file.
    QTest::newRow("quoted keyword values, comments, blank lines")
        << labFile("# measured at noon\n\nDESCRIPTOR \"x\"\nMEASUREMENT_SOURCE \"Filter=D50\"\n", kFormat,
                   kRows)
               .replace("NUMBER_OF_SETS\t2", "NUMBER_OF_SETS \"2\"")
               .replace("BEGIN_DATA\n1", "BEGIN_DATA\n# first row\n\n1")
        << 2 << 55.0;
    // Columns are found by name, not by position, and a column the reader has no use for is passed
    // over.
    QTest::newRow("columns in another order, extra columns")
        << labFile("", "LAB_B LAB_A LAB_L CMYK_K CMYK_Y CMYK_M CMYK_C SAMPLE_ID STDEV_DE",
                   {"-2 0 95 0 0 0 0 1 0.1", "-50 -37 55 0 0 0 100 2 0.2"})
        << 2 << 55.0;
    // Without NUMBER_OF_SETS the rows up to END_DATA make up the count, here three, and the field
    // names are gathered over both lines until END_DATA_FORMAT.
    QTest::newRow("names spread over several format lines, no NUMBER_OF_SETS")
        << QByteArray("CTI3\nBEGIN_DATA_FORMAT\nSAMPLE_ID CMYK_C CMYK_M\nCMYK_Y CMYK_K LAB_L LAB_A LAB_B\n"
                      "END_DATA_FORMAT\nBEGIN_DATA\n1 0 0 0 0 95 0 -2\n2 100 0 0 0 55 -37 -50\n"
                      "3 0 100 0 0 48 74 -3\nEND_DATA\n")
        << 3 << 48.0;
    // A quoted name is one value. Split at its blank, the row would have ten values for nine
    // fields.
    QTest::newRow("quoted sample name with blanks")
        << labFile("", kFormat,
                   {"1 \"paper white\" 0 0 0 0 95 0 -2", "2 \"cyan solid\" 100 0 0 0 55 -37 -50"})
        << 2 << 55.0;
}

void TestCgats::tolerantReader()
{
    QFETCH(QByteArray, text);
    QFETCH(int, patches);
    QFETCH(double, lastL);
    const QString file = path(QStringLiteral("tolerant.txt"));
    QVERIFY(writeText(file, text));
    CGATSPalvixSpectralFile reader;
    CGATSHeaderInfo header;
    PatchList_t list;
    QCOMPARE(reader.loadPatches(file, header, list), 0);
    QCOMPARE(list.size(), patches);
    double L = 0, a = 0, b = 0;
    QVERIFY(labOf(list.last(), L, a, b));
    QCOMPARE(L, lastL);
    ColorValue* target = nullptr;
    QVERIFY(list.at(1).firstTargetColor(target));
    // The second row has full cyan in each of the data sets, also where CMYK_C is the seventh
    // column.
    QCOMPARE(target->coordinates().at(0), 100.0);
}

void TestCgats::sampleNameSpellings_data()
{
    QTest::addColumn<QByteArray>("field");
    // Spellings of one field that have to be taken for the sample name.
    for (const char* field : {"SAMPLE_NAME", "SampleName", "SAMPLE_LOC", "SAMPLE-LOC", "SAMPLE_N"})
        QTest::newRow(field) << QByteArray(field);
}

void TestCgats::sampleNameSpellings()
{
    QFETCH(QByteArray, field);
    const QString file = path(QStringLiteral("names.txt"));
    // QByteArray::replace changes its object in place, so it works on a copy of the shared
    // constant.
    QVERIFY(writeText(file, labFile("", QByteArray(kFormat).replace("SAMPLE_NAME", field), kRows)));
    CGATSPalvixSpectralFile reader;
    CGATSHeaderInfo header;
    PatchList_t list;
    QCOMPARE(reader.loadPatches(file, header, list), 0);
    QVERIFY(header.hasSampleName);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(1).location().sampleName(), QStringLiteral("B1"));
    // In this dialect the letter of a sample name is the column and the number the row, so B1 is
    // column 1, counted from 0.
    QCOMPARE(list.at(1).location().column(), 1);
}

// Each row pairs a broken file with a part of the error message it has to cause, so that a file
// refused for a different reason fails the test.
void TestCgats::malformedInput_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QByteArray good = labFile("", kFormat, kRows);
    // Cuts the file before its second row: one row is left where two are declared, and END_DATA is
    // gone as well.
    QTest::newRow("truncated file") << good.left(good.indexOf("2 B1"))
                                    << QStringLiteral("ends after 1 of its 2");
    // The cut falls inside the second row, before its ninth value, which leaves eight.
    QTest::newRow("truncated row") << good.left(good.indexOf("-50.00"))
                                   << QStringLiteral("row 2 has 8 values");
    QTest::newRow("NUMBER_OF_SETS larger")
        << labFile("", kFormat, kRows, 3) << QStringLiteral("NUMBER_OF_SETS is 3");
    QTest::newRow("NUMBER_OF_SETS smaller")
        << labFile("", kFormat, kRows, 1) << QStringLiteral("NUMBER_OF_SETS is 1");
    // Fields are counted from 1 in the message: LAB_A is the eighth name of kFormat.
    QTest::newRow("not a number") << labFile("", kFormat, {"1 A1 0 0 0 0 95.00 zero -2.00"})
                                  << QStringLiteral("field 8: \"zero\" is not a number");
    // 1 << 20 is 1048576 digits in one value, far beyond the range of a double, so the value has
    // to be refused without trouble from the line's length.
    QTest::newRow("a line of 1 MB") << labFile("", kFormat,
                                               {"1 A1 0 0 0 0 95.00 0 " + QByteArray(1 << 20, '7')})
                                    << QStringLiteral("is not a number");
    // Seven names and seven values agree with each other, so the incomplete L*a*b* triple is the
    // one thing wrong.
    QTest::newRow("missing field") << labFile("", "SAMPLE_ID CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A",
                                              {"1 0 0 0 0 9 9"})
                                   << QStringLiteral("lacks the field LAB_B");
    QTest::newRow("NUMBER_OF_FIELDS disagrees")
        << labFile("", kFormat, kRows).replace("NUMBER_OF_FIELDS\t9", "NUMBER_OF_FIELDS\t8")
        << QStringLiteral("NUMBER_OF_FIELDS is 8");
    // Repeatable bytes without a random generator. 7919 is odd, so any 256 steps in a row give
    // each byte value once, zero bytes and line breaks included.
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919 + 13) % 256);
    QTest::newRow("binary garbage") << garbage << QStringLiteral("no data format");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("empty");
}

void TestCgats::malformedInput()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const QString file = path(QStringLiteral("bad.txt"));
    QVERIFY(writeText(file, text));
    CGATSOptionsInfo options;
    // Goes through sniffing, as a load in the program may. Text that matches no dialect still gets
    // a reader, so the error comes from load and not from a null pointer.
    std::unique_ptr<CGATSFile> reader(openCgatsFileForReading(file, options));
    QVERIFY(reader);
    TestChartInfo chart;
    // A marker: a failed load has to leave the caller's chart as it was.
    chart.setTitle(QStringLiteral("untouched"));
    // Status 2 is the answer to each of these inputs, so the message is what tells them apart.
    QCOMPARE(reader->load(file, chart, nullptr), 2);
    QVERIFY2(reader->lastError().contains(message, Qt::CaseInsensitive), qPrintable(reader->lastError()));
    QCOMPARE(chart.title(), QStringLiteral("untouched"));
}

void TestCgats::mutatedFilesNeverCrash()
{
    // Holds an instrument line, a strip layout, names, inks, L*a*b* and XYZ, so that edits can
    // reach the parsing of each.
    const QByteArray seed = labFile("INSTRUMENTATION \"x ; Serial number 3\"\nScandor_INFO NumberOfRows=1\n",
                                    kFormat + " XYZ_X XYZ_Y XYZ_Z", {"1 A1 0 0 0 0 95 0 -2 80 84 70"});
    // A fixed seed makes a failing round come back on the next run.
    std::mt19937 random(20261226u);
    const QString file = path(QStringLiteral("mutated.txt"));
    for (int round = 0; round < 400; ++round) {
        QByteArray text = seed;
        const int edits = 1 + int(random() % 8);
        // The check for empty text protects the modulo in the next line: an edit can remove the
        // last byte while further edits are due, and dividing by a size of 0 is undefined.
        for (int e = 0; e < edits && !text.isEmpty(); ++e) {
            const int at = int(random() % uint(text.size()));
            switch (random() % 4) {
            case 0:
                text[at] = char(random() % 256);
                break;
            case 1:
                text.insert(at, QByteArray(int(random() % 40), char(random() % 256)));
                break;
            case 2:
                // A length beyond the end is allowed; QByteArray removes what there is.
                text.remove(at, int(random() % 30));
                break;
            default:
                // With at = 0 the text becomes empty, which ends the edits and loads an empty
                // file.
                text.truncate(at);
            }
        }
        QVERIFY(writeText(file, text));
        CGATSOptionsInfo options;
        std::unique_ptr<CGATSFile> reader(openCgatsFileForReading(file, options));
        QVERIFY(reader);
        TestChartInfo chart;
        PatchList_t patches;
        const int status = reader->load(file, chart, nullptr);
        // Damaged input may load or fail, so the test asks only for a status from the known range
        // of 0 to 4. Getting here without a crash is the main result.
        QVERIFY(status >= 0 && status <= 4);
        // Uses the same reader again, after a load that may have stopped halfway.
        QVERIFY(reader->loadReference(file, patches) >= 0);
    }
}

void TestCgats::scaleDecidedForWholeBlock()
{
    const QString file = path(QStringLiteral("scale.txt"));
    // The first row alone would look like XYZ on a scale of 0 to 1; the second cannot be. One
    // scale has to hold for both.
    QVERIFY(writeText(file, labFile("MEASUREMENT_SOURCE \"Filter=no\"\n", "SAMPLE_ID XYZ_X XYZ_Y XYZ_Z",
                                    {"1 0.2 0.3 0.25", "2 20 30 25"})));
    CGATSPalvixSpectralFile reader;
    CGATSHeaderInfo header;
    PatchList_t list;
    QCOMPARE(reader.loadPatches(file, header, list), 0);
    QVERIFY(reader.xyzInPercent());
    for (int i = 0; i < 2; ++i) {
        ColorValue* xyz = nullptr;
        QVERIFY(list.at(i).measurements().first()->getColorValue(kKcColorSpaceXYZ, xyz));
        // Once the block is in percent, the first row's Y stays 0.3. Scaled row by row, it would
        // become 30 and equal the second row.
        const double expected = i == 0 ? 0.3 : 30.0;
        QVERIFY2(qAbs(xyz->coordinates().at(1) - expected) < 1e-12,
                 qPrintable(QString::number(xyz->coordinates().at(1))));
        // The row's XYZ and the L*a*b* made from it stay together in one measurement.
        ColorValue* lab = nullptr;
        QVERIFY(list.at(i).measurements().first()->getColorValue(kKcColorSpaceLab, lab));
        // CIE 1976: L* = 116 (Y/Yn)^(1/3) - 16, 61.654 for Y = 30.
        if (i == 1)
            QVERIFY(qAbs(lab->coordinates().at(0) - 61.654) < 0.01);
        // The derived L*a*b* joins the existing measurement; a second measurement for it would
        // make this 2.
        QCOMPARE(list.at(i).measurements().size(), 1);
    }
}

void TestCgats::layouts_data()
{
    QTest::addColumn<QByteArray>("keywords");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QList<QByteArray>>("rows");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("ids");
    // The sample ids do not follow the order of the rows, which shows whether a layout sorts by id
    // or keeps the file's order. There are no names to take a place from.
    const QList<QByteArray> unnamed = {"3 0 0 0 0",  "1 10 0 0 0", "2 20 0 0 0",
                                       "4 30 0 0 0", "5 40 0 0 0", "6 50 0 0 0"};
    const QByteArray idsOnly = "SAMPLE_ID CMYK_C CMYK_M CMYK_Y CMYK_K";
    // With a row length given, the patches are sorted: the file's 3, 1, 2 comes out as 1, 2, 3.
    QTest::newRow("row length: ordered by sample id")
        << QByteArray("VELMROWLENGTH 2\n") << idsOnly << unnamed << 0 << 1 << QList<int>{1, 2, 3, 4, 5, 6};
    // One strip of 2 x 2 has room for four patches. Six need a second page, so the page count
    // rises above the declared 1, and the file's order is kept.
    QTest::newRow("strips growing to the patches")
        << QByteArray("NumberOfStrips 1\nScandor_INFO NumberOfRows=2 NumberOfColumns=2\n") << idsOnly
        << unnamed << 0 << 2 << QList<int>{3, 1, 2, 4, 5, 6};
    // Status 3 is a layout failure after the page count is known: the two pages are still checked,
    // the patch order is not.
    QTest::newRow("strip chart that does not fit")
        << QByteArray("NumberOfStrips 2\nScandor_INFO NumberOfRows=2 NumberOfColumns=2\n")
        << QByteArray("SAMPLE_ID SAMPLE_NAME CMYK_C CMYK_M CMYK_Y CMYK_K")
        << QList<QByteArray>{"1 A1 0 0 0 0", "2 A2 0 0 0 0", "3 B1 0 0 0 0",
                             "4 B2 0 0 0 0", "5 C1 0 0 0 0", "6 C2 0 0 0 0"}
        << 3 << 2 << QList<int>();
}

void TestCgats::layouts()
{
    QFETCH(QByteArray, keywords);
    QFETCH(QByteArray, format);
    QFETCH(QList<QByteArray>, rows);
    QFETCH(int, status);
    QFETCH(int, pages);
    QFETCH(QList<int>, ids);
    const QString file = path(QStringLiteral("layout.txt"));
    QVERIFY(writeText(file, labFile(keywords, format, rows)));
    CGATSPalvixSpectralFile reader;
    TestChartInfo chart;
    QCOMPARE(reader.load(file, chart, nullptr), status);
    // Checked before the return below, so it also covers the layout that fails.
    QCOMPARE(chart.numberPatchPages(), pages);
    if (status != 0)
        return;
    QList<int> order;
    for (const Patch& patch : chart.corePatches()) {
        order << patch.location().sampleId();
        const PatchLocation& l = patch.location();
        // Pages count from 1, rows and columns from 0, so the upper limit is included for pages
        // and excluded for the other two.
        QVERIFY(l.page() >= 1 && l.page() <= chart.numberPatchPages());
        QVERIFY(l.row() >= 0 && l.row() < chart.numberPatchRows());
        QVERIFY(l.column() >= 0 && l.column() < chart.numberPatchColumns());
    }
    QCOMPARE(order, ids);
}

// A chart of two pages laid side by side (two rows, four columns A to D) whose patches are located by
// their sample names: columns A and B are page 1, C and D page 2, each page two columns wide.
void TestCgats::sideBySidePagesByName()
{
    QList<QByteArray> rows;
    int id = 0;
    for (int row = 1; row <= 2; ++row)
        for (const char column : {'A', 'B', 'C', 'D'}) {
            // Ids run along the rows, 1 to 4 for A1 to D1 and 5 to 8 for A2 to D2, so the file
            // mixes both pages within each row.
            ++id;
            rows << QByteArray::number(id) + ' ' + column + QByteArray::number(row) + ' ' +
                        QByteArray::number(10 * id) + " 0 0 0";
        }
    const QString file = path(QStringLiteral("side-by-side.txt"));
    QVERIFY(writeText(
        file, labFile("NumberOfStrips 2\n", "SAMPLE_ID SAMPLE_NAME CMYK_C CMYK_M CMYK_Y CMYK_K", rows)));
    CGATSPalvixSpectralFile reader;
    TestChartInfo chart;
    QCOMPARE(reader.load(file, chart, nullptr), 0);
    QCOMPARE(chart.numberPatchPages(), 2);
    QCOMPARE(chart.numberPatchRows(), 2);
    QCOMPARE(chart.numberPatchColumns(), 2);
    QStringList places;
    for (const Patch& patch : chart.corePatches()) {
        const PatchLocation& l = patch.location();
        // Written as page, column letter within the page and row from 1. C1 is the third column of
        // the whole chart and becomes the first of page 2, so it is listed as 2:A1.
        places << QStringLiteral("%1:%2%3").arg(l.page()).arg(QChar('A' + l.column())).arg(l.row() + 1);
    }
    QCOMPARE(places, (QStringList{"1:A1", "1:B1", "2:A1", "2:B1", "1:A2", "1:B2", "2:A2", "2:B2"}));
}

void TestCgats::carriageReturnFileLoadsThroughCopy()
{
    QByteArray text = labFile("MEASUREMENT_SOURCE \"Filter=no\"\n", kFormat, kRows);
    const QString file = path(QStringLiteral("mac.txt"));
    // Leaves the file with bare carriage returns as line ends; replace changes text itself.
    QVERIFY(writeText(file, text.replace('\n', '\r')));
    CGATSPalvixSpectralFile direct;
    TestChartInfo chart;
    // Status 4 marks a file with these line ends. The reader refuses it, and the wrapper turns it
    // into a load through a converted copy.
    QCOMPARE(direct.load(file, chart, nullptr), 4);
    CGATSWrapper wrapper;
    QCOMPARE(wrapper.load(file, chart), 0);
    QCOMPARE(chart.corePatches().size(), 2);
    // The title comes from the file the user named and not from the converted copy.
    QCOMPARE(chart.title(), QStringLiteral("mac"));

    const QString bytes = path(QStringLiteral("bytes.txt"));
    QVERIFY(writeText(bytes, QByteArray("A\r\rB\r")));
    // The target folder does not exist, so no copy can be written there, and readText gives an
    // empty array for a path it cannot open.
    QCOMPARE(readText(upgradeCgatsLineEndings(bytes, m_dir.filePath(QString()) + QStringLiteral("copy"))),
             QByteArray());
    QDir(m_dir.path()).mkdir(QStringLiteral("copy"));
    // Now the folder exists. The doubled carriage return becomes a single line break, and the one
    // at the end is dropped.
    QCOMPARE(readText(upgradeCgatsLineEndings(bytes, path(QStringLiteral("copy")))), QByteArray("A\nB"));
}

// version is the result of looking through the text, -1 for no match; firstLine is the result of
// the separate check of the first line, which is 0 unless that line is the row length keyword.
void TestCgats::sniffing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("firstLine");
    // The IT8 name in a later line does not outweigh the CGATS.17 at the start.
    QTest::newRow("own") << QByteArray("CGATS.17\nBEGIN_DATA_FORMAT\nIT8.7/2\n") << 0 << 0;
    // Here the two checks differ: the row length stands in the second line, so the full sniff says
    // 3 and the first-line check 0.
    QTest::newRow("older, second line") << QByteArray("CGATS.17\nVELMROWLENGTH 5\nBEGIN_DATA\n") << 3 << 0;
    QTest::newRow("older, first line") << QByteArray("VELMROWLENGTH\t5\n") << 3 << 3;
    QTest::newRow("ISO 12642 marker") << QByteArray("DESCRIPTOR \"IS12642 layout\"\n") << 3 << 0;
    QTest::newRow("IT8") << QByteArray("IT8.7/2\nBEGIN_DATA_FORMAT\n") << 5 << 0;
    QTest::newRow("VJX") << QByteArray("VJX target\n") << 6 << 0;
    // The VJX marker is matched with its case, so this text counts as unknown.
    QTest::newRow("vjx in lower case") << QByteArray("vjx target\n") << -1 << 0;
    QTest::newRow("empty") << QByteArray() << -1 << 0;
}

void TestCgats::sniffing()
{
    QFETCH(QByteArray, text);
    QFETCH(int, version);
    QFETCH(int, firstLine);
    // The buffer reads straight from text and does not copy it, so text has to stay alive and
    // unchanged while it is used.
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(sniffCgatsVersion(buffer), version);
    const QString file = path(QStringLiteral("sniff.txt"));
    QVERIFY(writeText(file, text));
    QCOMPARE(CGATSWrapper::sniffFirstLine(file), firstLine);
    CGATSOptionsInfo options;
    std::unique_ptr<CGATSFile> reader(openCgatsFileForReading(file, options));
    // An unknown file falls back to version 2, and a reader is made for it all the same.
    QCOMPARE(options.SelectedCGATSVersion, version < 0 ? 2 : version);
    QVERIFY(reader);
}

void TestCgats::locationCodes_data()
{
    QTest::addColumn<int>("dialect");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("own A1") << 0 << "A1" << true << 0 << 0;
    // The leading number is a block of 26 columns: 2A5 is column 26 + 0 = 26 and row 5 - 1 = 4. In
    // the same way 2Z12 is column 26 + 25 = 51 and row 11.
    QTest::newRow("own 2A5") << 0 << "2A5" << true << 4 << 26;
    QTest::newRow("own 2Z12") << 0 << "2Z12" << true << 11 << 51;
    QTest::newRow("own a1") << 0 << "a1" << false << -1 << -1;
    QTest::newRow("own A") << 0 << "A" << false << -1 << -1;
    // A block number that fits an int, but whose product with 26 columns does not; it has to be
    // refused before that multiplication.
    QTest::newRow("own block beyond any chart") << 0 << "2147483647A1" << false << -1 << -1;
    QTest::newRow("older row beyond any chart") << 3 << "A2147483647" << false << -1 << -1;
    QTest::newRow("older 2A5") << 3 << "2A5" << true << 4 << 26;
    QTest::newRow("older 1A5") << 3 << "1A5" << true << 4 << 0;
    QTest::newRow("older a1") << 3 << "a1" << false << -1 << -1;
    // This dialect turns the meaning round: the letter is the row and the number the column, so
    // B12 is row 1, column 11.
    QTest::newRow("VJX B12") << 6 << "B12" << true << 1 << 11;
    QTest::newRow("VJX 12B") << 6 << "12B" << false << -1 << -1;
}

void TestCgats::locationCodes()
{
    QFETCH(int, dialect);
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QFETCH(int, row);
    QFETCH(int, column);
    CGATSOptionsInfo options;
    options.SelectedCGATSVersion = dialect;
    // Makes the parser from the version alone; no file is opened.
    std::unique_ptr<CGATSFile> file(createCgatsFileForVersion(options));
    PatchLocation location;
    QCOMPARE(file->parseSampleName(7, code, location), valid);
    // The -1 values in the table are placeholders, so row and column are not compared for a
    // refused code.
    if (!valid)
        return;
    QCOMPARE(location.row(), row);
    QCOMPARE(location.column(), column);
    // For the letter-as-column dialects, locationCode is the way back. It leaves out the number of
    // the first block, so 1A5 returns as A5. Dialect 6 is left out because its letters name rows.
    if (dialect != 6)
        QCOMPARE(CGATSFile::locationCode(column, row, 60),
                 code.startsWith(QLatin1String("1A")) ? code.mid(1) : code);
}

void TestCgats::conditionFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("condition");
    QTest::addColumn<QString>("file");
    QTest::newRow("txt, M1") << "chart.txt" << 1 << "chart_M1.txt";
    QTest::newRow("own extension, M1") << "chart.cgats" << 1 << "chart_M1.cgats";
    // A name without an extension gets .txt after the suffix.
    QTest::newRow("no extension, M2") << "report" << 2 << "report_M2.txt";
    // The suffix goes before the last dot, so earlier dots stay part of the name.
    QTest::newRow("two dots, M0") << "my.chart.txt" << 0 << "my.chart_M0.txt";
    // Condition 3 has no suffix: the file keeps exactly the name it was given.
    QTest::newRow("custom condition") << "chart.txt" << 3 << "chart.txt";
}

void TestCgats::conditionFileNames()
{
    QFETCH(QString, name);
    QFETCH(int, condition);
    QFETCH(QString, file);
    QCOMPARE(CGATSFile::conditionFilePath(path(name), condition), QFileInfo(path(file)).absoluteFilePath());
}

void TestCgats::headerKeywords()
{
    const QStringList lines = {QStringLiteral("INSTRUMENTATION \"Pexal Scandor ; Serial number 12\""),
                               QStringLiteral("MEASUREMENT_SOURCE \"Illumination=D50\""),
                               QStringLiteral("FILTER \"UVcut\""),
                               QStringLiteral("DEVCALSTD \"kcdi\""),
                               QStringLiteral("PLUS_1_COLOR Orange=1"),
                               QStringLiteral("99")};
    // This name and NqScandor in the next check share a word but give different instruments, 0 and
    // 5, so matching that word alone is not enough.
    QCOMPARE(CGATSFile::instrumentType(lines), 0);
    QCOMPARE(CGATSFile::instrumentType({QStringLiteral("INSTRUMENTATION NqScandor")}), 5);
    QCOMPARE(CGATSFile::instrumentType({QStringLiteral("INSTRUMENTATION \"Oculan 2\"")}), 1);
    // The number inside the instrument line wins over the bare 99 in the last line.
    QCOMPARE(CGATSFile::serialNumber(lines), 12);
    // Without an instrument line, a line holding just a number, quoted or not, serves as the
    // serial number.
    QCOMPARE(CGATSFile::serialNumber({QStringLiteral("DESCRIPTOR x"), QStringLiteral("\"321\"")}), 321);
    // The FILTER line gives condition 2 when it stands alone, as the next check shows, but
    // together with this MEASUREMENT_SOURCE line the condition stays undecided.
    QCOMPARE(CGATSFile::measurementCondition(lines), -1);
    QCOMPARE(CGATSFile::measurementCondition({QStringLiteral("FILTER \"UVcut\"")}), 2);
    QCOMPARE(CGATSFile::measurementCondition({QStringLiteral("MEASUREMENT_SOURCE \"x\tFilter=D50\"")}), 1);
    // The name is matched without regard to case. An unknown name and a missing keyword both give
    // 0.
    QCOMPARE(CGATSFile::readCalibrationStandard(lines), 3);
    QCOMPARE(CGATSFile::readCalibrationStandard({QStringLiteral("DEVCALSTD \"unknown\"")}), 0);
    QCOMPARE(CGATSFile::readCalibrationStandard({}), 0);
    // Blanks inside the quotes are trimmed before the name is compared.
    QCOMPARE(CGATSFile::readCalibrationStandard({QStringLiteral("DEVCALSTD \" KcGA \"")}), 1);
    QCOMPARE(CGATSFile::readCalibrationStandard({QStringLiteral("DEVCALSTD\t\"NIST traceable\"")}), 4);
    // The value is what follows the keyword, with its leading blank kept.
    QCOMPARE(CGATSFile::extraInkValue(lines, QStringLiteral("PLUS_1_COLOR")), QStringLiteral(" Orange=1"));
    QCOMPARE(CGATSFile::intKeywordValue({QStringLiteral("NUMBER_OF_SETS \"12\"")},
                                        QStringLiteral("NUMBER_OF_SETS")),
             12);
}

void TestCgats::colorimetricHeaderLines_data()
{
    QTest::addColumn<bool>("lab");
    QTest::addColumn<bool>("lch");
    QTest::addColumn<bool>("spectrum");
    QTest::addColumn<bool>("colorimetric");
    QTest::newRow("L*a*b*") << true << false << false << true;
    QTest::newRow("LCh") << false << true << false << true;
    QTest::newRow("L*a*b* and LCh") << true << true << false << true;
    QTest::newRow("spectral") << false << false << true << false;
}

// Colour values computed from spectra name the illuminant and observer they were weighted
// with; spectra alone name none.
void TestCgats::colorimetricHeaderLines()
{
    QFETCH(bool, lab);
    QFETCH(bool, lch);
    QFETCH(bool, spectrum);
    QFETCH(bool, colorimetric);
    TestChartInfo chart;
    // The chart holds both spectra and L*a*b*, so the options alone decide which values are
    // written.
    fillChart(chart, 2, 2, 1, true, true);
    CGATSOptionsInfo options;
    options.SelectedCGATSVersion = 2;
    // Illuminant 3 is the D65 and observer 1 the 10 degrees of the expected lines.
    options.SelectedCieIlluminant = 3;
    options.SelectedCieObserver = 1;
    options.WriteLab = lab;
    options.WriteLch = lch;
    options.WriteSpectrum = spectrum;
    const QString base = path(QStringLiteral("header.txt"));
    std::unique_ptr<CGATSFile> writer(openCgatsFileForWriting(base, options));
    QVERIFY(writer);
    QVERIFY(writer->saveMeasurementCondition(base, chart, 1));
    const QByteArray text = readText(path(QStringLiteral("header_M1.txt")));
    // Cut off before the field list, so that nothing from the names or the data can satisfy the
    // searches.
    const QByteArray header = text.left(text.indexOf("NUMBER_OF_FIELDS"));
    const QList<QByteArray> lines = {"ILLUMINATION_NAME\t\"D65\"\n", "OBSERVER_ANGLE\t\"10\"\n",
                                     "WEIGHTING_FUNCTION\t\"ILLUMINANT,\tD65\"\n",
                                     "WEIGHTING_FUNCTION\t\"OBSERVER,\t10 degree\"\n"};
    // Tests both directions: a colorimetric file needs each line, a purely spectral one must have
    // none of them.
    for (const QByteArray& line : lines)
        QVERIFY2(header.contains(line) == colorimetric, line.constData());
    // With L*a*b* and LCh both chosen, the lines still appear once and are not repeated per kind
    // of value.
    QCOMPARE(header.count("ILLUMINATION_NAME"), colorimetric ? 1 : 0);
    QCOMPARE(header.count("WEIGHTING_FUNCTION"), colorimetric ? 2 : 0);
}

void TestCgats::questionsAndStandards()
{
    const QString lab = path(QStringLiteral("nocondition.txt"));
    // The file names a calibration standard but no measurement condition, so one load raises both
    // questions.
    QVERIFY(writeText(lab, labFile("DEVCALSTD \"KcDI\"\n", kFormat, kRows)));
    CGATSPalvixSpectralFile reader;
    TestChartInfo chart;
    CGATSHeaderInfo header;
    QCOMPARE(reader.load(lab, chart, &header), 0);
    QCOMPARE(m_questions.conditionQuestions, 1);
    QCOMPARE(header.measurementCondition, 1);
    QCOMPARE(m_questions.standardQuestions, 1);
    // The file's own standard KcDI is number 3; after the accepted question the chart carries 1.
    QCOMPARE(chart.measurementCalibration(), 1);

    m_questions.acceptStandard = false;
    CGATSPalvixSpectralFile declined;
    // A declined standard ends the load with status 1. The condition was asked before that, which
    // is why its total goes up to 2.
    QCOMPARE(declined.load(lab, chart, nullptr), 1);
    QCOMPARE(m_questions.conditionQuestions, 2);

    const QString device = path(QStringLiteral("deviceonly.txt"));
    QVERIFY(writeText(device, labFile("", "SAMPLE_ID CMYK_C CMYK_M CMYK_Y CMYK_K", {"1 0 0 0 0"})));
    CGATSPalvixSpectralFile plain;
    // A file of device values alone has no measurement whose condition could be asked for, so the
    // total stays at 2.
    QCOMPARE(plain.load(device, chart, nullptr), 0);
    QCOMPARE(m_questions.conditionQuestions, 2);
}

void TestCgats::referenceReaders_data()
{
    QTest::addColumn<int>("dialect");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("description");
    // Carries a column after L*a*b* that the reader has to pass over, and no CMYK: reference files
    // hold measured values without device values.
    const QByteArray it8Rows =
        "NUMBER_OF_FIELDS 8\nBEGIN_DATA_FORMAT\nSAMPLE_ID XYZ_X XYZ_Y XYZ_Z LAB_L LAB_A LAB_B "
        "STDEV_DE\nEND_DATA_FORMAT\nNUMBER_OF_SETS 2\nBEGIN_DATA\n"
        "A01 11 10 5 38.2 12.5 14.1 0.3\nA02 12 11 6 39.4 20.1 15.8 0.4\nEND_DATA\n";
    QTest::newRow("IT8.7/2 by descriptor")
        << 5 << QByteArray("IT8.7/2\nDESCRIPTOR \"IT8.7/2, batch 5\"\nPROD_DATE \"2011:05\"\n" + it8Rows) << 0
        << 4 << QStringLiteral("2011:05");
    // The descriptor holds both names. The more specific one has to be tried first, or the kind
    // would be that of the general IT8.7/1 rule.
    QTest::newRow("Q60E3 before IT8.7/1 in one part")
        << 5 << QByteArray("IT8.7/1\nDESCRIPTOR \"Q60E3 IT8.7/1\"\n" + it8Rows) << 0 << 8 << QString();
    QTest::newRow("maker rule, lower case")
        << 5 << QByteArray("IT8.7/2\nORIGINATOR \"varnel\"\n" + it8Rows) << 0 << 9 << QString();
    // A reference whose maker matches no rule fails with status 2 and leaves the kind at -1.
    QTest::newRow("unknown maker") << 5 << QByteArray("IT8.7/2\nORIGINATOR \"somebody\"\n" + it8Rows) << 2
                                   << -1 << QString();
    // Declares 7 fields but names 8, which this dialect has to accept although malformedInput
    // expects the own dialect to refuse it. SAMPLE_ID holds the location code here, and there is
    // no NUMBER_OF_SETS.
    const QByteArray vjxRows =
        "NUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME XYZ_X XYZ_Y XYZ_Z LAB_L LAB_A LAB_B\n"
        "END_DATA_FORMAT\nBEGIN_DATA\nA1 x 1 1 1 50 1 2\nB12 y 1 1 1 60 3 4\nEND_DATA\n";
    // The description puts the three date keywords together as month/day/year, whatever their
    // order in the file.
    QTest::newRow("VJX reflective")
        << 6
        << QByteArray("VJX\nMEDIA_TYPE REFLECTION\nDAY 7\nMONTH 5\nYEAR 2011\nPATCHES_ACTIVE 2\n" + vjxRows)
        << 0 << 15 << QStringLiteral("5/7/2011");
    QTest::newRow("VJX 4x5")
        << 6 << QByteArray("VJX\nMEDIA_TYPE TRANSMISSION\nMEDIA_SIZE 4x5\nPATCHES_ACTIVE 2\n" + vjxRows) << 0
        << 16 << QString();
    // This dialect compares the media type as it stands, so the quotes make it unknown.
    QTest::newRow("VJX quoted media")
        << 6 << QByteArray("VJX\nMEDIA_TYPE \"REFLECTION\"\nPATCHES_ACTIVE 2\n" + vjxRows) << 2 << -1
        << QString();
    QTest::newRow("Referix")
        << 3
        << QByteArray("VELMROWLENGTH 2\nORIGINATOR \"Referix24\"\nNUMBER_OF_FIELDS 4\nBEGIN_DATA_FORMAT\n"
                      "SampleID LAB_L LAB_A LAB_B\nEND_DATA_FORMAT\nNUMBER_OF_SETS 2\nBEGIN_DATA\n"
                      "1 38.2 12.5 14.1\n2 39.4 20.1 15.8\nEND_DATA\n")
        << 0 << 2 << QString();
}

void TestCgats::referenceReaders()
{
    QFETCH(int, dialect);
    QFETCH(QByteArray, header);
    QFETCH(int, status);
    QFETCH(int, kind);
    QFETCH(QString, description);
    const QString file = path(QStringLiteral("reference.txt"));
    QVERIFY(writeText(file, header));
    CGATSOptionsInfo options;
    std::unique_ptr<CGATSFile> reader(openCgatsFileForReading(file, options));
    // Confirms that the text was sniffed as the intended dialect; otherwise the results below
    // would say something about a different reader.
    QCOMPARE(options.SelectedCGATSVersion, dialect);
    PatchList_t patches;
    QCOMPARE(reader->loadReference(file, patches), status);
    // Checked before the return, so a failed load is also shown to leave the kind at -1.
    QCOMPARE(reader->referenceKind(), kind);
    if (status != 0)
        return;
    QCOMPARE(reader->referenceDescription(), description);
    QCOMPARE(patches.size(), 2);
    double L = 0, a = 0, b = 0;
    QVERIFY(labOf(patches.at(1), L, a, b));
    // The second row's L* is 39.4 in the IT8 and row length files and 60 in the VJX ones.
    QVERIFY(L == 39.4 || L == 60.0);
    if (dialect == 6) {
        // The second VJX patch is B12: letter B is row 1 and number 12 is column 11.
        QCOMPARE(patches.at(1).location().row(), 1);
        QCOMPARE(patches.at(1).location().column(), 11);
    }
    // The target type is the reference kind less 2, for example 4 gives 2 and 15 gives 13.
    QCOMPARE(cgatsTargetTypeOfReferenceKind(kind), kind - 2);
}

void TestCgats::stripReaderHeader()
{
    CGATSHeaderInfo header;
    const QStringList lines = {
        QStringLiteral("GAPTOPATCHRATIO 0.5"),
        QStringLiteral(
            "Scandor_INFO \"NumberOfRows=14\" \"numberofcolumns=30\"+PatchSizeX=6.5\tRatio=1+2 Type=Strip"),
        QStringLiteral("Scandor_INFO NumberOfRows=3")};
    QVERIFY(header.readGapToPatchRatio(lines));
    QVERIFY(header.readStripLayout(lines));
    // The first layout line wins over the second, which says 3. Its entries may be quoted, joined
    // by a plus sign or a tab, and spelled in any case.
    QCOMPARE(header.scandorChartInfo.NumberOfRows, 14);
    QCOMPARE(header.scandorChartInfo.NumberOfColumns, 30);
    // 6.5 has an exact float representation, so the comparison does not depend on rounding.
    QCOMPARE(header.scandorChartInfo.PatchSizeX, 6.5f);
    QCOMPARE(header.chartType, QStringLiteral("Strip"));
    // The entry names ignore case, but the keyword that starts the line does not.
    QVERIFY(!header.readStripLayout({QStringLiteral("scandor_info NumberOfRows=2")}));
    // The keyword has to open the line; further along it does not count.
    QVERIFY(!header.readGapToPatchRatio({QStringLiteral("X GAPTOPATCHRATIO")}));
}

void TestCgats::failedSaveKeepsFile()
{
    // Saving keep.txt under condition 1 targets this name, so the file stands exactly where the
    // writer would put its output.
    const QString file = path(QStringLiteral("keep_M1.txt"));
    QVERIFY(writeText(file, "old content"));
    TestChartInfo chart;
    // The patches have a measurement object without colour values in it, which is a different case
    // from the chart without patches below.
    fillChart(chart, 3, 3, 1, false, false);
    CGATSPalvixCIELabFile writer;
    // Nothing to write L*a*b* from: the save fails and the old file stays whole.
    QVERIFY(!writer.saveMeasurementCondition(path(QStringLiteral("keep.txt")), chart, 1));
    QCOMPARE(readText(file), QByteArray("old content"));
    TestChartInfo empty;
    QVERIFY(!writer.saveMeasurementCondition(path(QStringLiteral("keep.txt")), empty, 1));
    QCOMPARE(readText(file), QByteArray("old content"));
}

void TestCgats::optionsStoredAndDefaults()
{
    CGATSOptionsInfo loaded;
    CGATSWrapper::loadOptions(loaded);
    // Nothing has been stored at this point, so these are the defaults: version 2 with spectra and
    // a decimal period.
    QCOMPARE(loaded.SelectedCGATSVersion, 2);
    QVERIFY(loaded.WriteSpectrum && loaded.UsePeriodSeparator && !loaded.WriteLab);
    CGATSOptionsInfo chosen;
    chosen.WriteLab = true;
    chosen.UsePeriodSeparator = false;
    chosen.SelectedMeasurementCondition = 2;
    chosen.SelectedCieIlluminant = 3;
    CGATSWrapper::storeOptions(chosen);
    // A new object, so the chosen values can only come from the store.
    CGATSOptionsInfo again;
    CGATSWrapper::loadOptions(again);
    QVERIFY(again.WriteLab && !again.UsePeriodSeparator);
    QCOMPARE(again.SelectedMeasurementCondition, 2);
    // The illuminant is not carried over: 3 was chosen, but loading gives 1.
    QCOMPARE(again.SelectedCieIlluminant, 1);
}

void TestCgats::optionsDialogCancelKeepsChart()
{
    TestChartInfo chart;
    // The chart has L*a*b* under condition 2 and no spectra, which limits what the dialog can
    // offer.
    fillChart(chart, 2, 2, 2, false, true);
    CGATSOptionsInfo options;
    options.SelectedMeasurementCondition = 2;
    options.WriteLab = true;
    CGATSOptionsDialog dialog(chart, options, nullptr);
    QCOMPARE(dialog.options().SelectedCGATSVersion, 2);
    QCOMPARE(dialog.options().SelectedMeasurementCondition, 2);
    QVERIFY(dialog.options().WriteLab);
    // The spectrum is on by default, but the dialog turns it off for a chart that has none.
    QVERIFY(!dialog.options().WriteSpectrum);
    // Found by its object name, so renaming the widget in the dialog breaks this lookup.
    auto* lab = dialog.findChild<QCheckBox*>(QStringLiteral("_LabCheckBox"));
    QVERIFY(lab && lab->isEnabled());
    lab->setChecked(false);
    // options() follows the widgets at once; the dialog need not be accepted first.
    QVERIFY(!dialog.options().WriteLab);

    // The custom save shows the dialog; cancelled, it writes nothing and keeps the chart.
    DialogAnswer cancel(QDialog::Rejected);
    ModalAnswerer::install(&cancel);
    CGATSWrapper wrapper;
    const QString file = path(QStringLiteral("custom.txt"));
    // True although nothing was written: a cancelled dialog is not reported as a failed save.
    QVERIFY(wrapper.saveWithFilter(file, chart, QStringLiteral("Palvix CGATS Custom (*.txt)")));
    // The answerer is a local object, so it is taken out again before it goes out of scope.
    ModalAnswerer::install(nullptr);
    QVERIFY(cancel.shown);
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(chart.colorSpace(), 1);
    // The filter text chooses the dialect. This save needs no answer from a dialog and writes to
    // exactly the given name, without a condition suffix.
    QVERIFY(wrapper.saveWithFilter(file, chart, QStringLiteral("Tessaly5 CGATS CIELab (*.txt)")));
    // The chart has two columns and one row; the number after the keyword is the 1.
    QVERIFY(readText(file).startsWith("VELMROWLENGTH\t1\n"));
    QCOMPARE(lcmsSetCount(file), 2);

    // The keys are dialect versions. Without spectra, the spectral dialects 0 and 3 are left out.
    QCOMPARE(cgatsSaveFilters(true, false).keys(), (QList<int>{1, 2, 4}));
    QCOMPARE(cgatsSaveFilters(true, true).keys(), (QList<int>{0, 1, 2, 3, 4}));
}

// Device targets come from the measured L*a*b* through the chosen profile: D50
// white and the D50-adapted L*a*b* of sRGB red land on 255/255/255 and
// 255/0/0. A patch without a reflective measurement changes no patch at all.
void TestCgats::targetColorsFromAProfile()
{
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    const QString srgb = m_dir.filePath(QStringLiteral("srgb.icc"));
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    // lcms2 takes the file name as 8-bit characters, so it has to be encoded the way the file
    // system expects.
    QVERIFY(cmsSaveProfileToFile(profile, QFile::encodeName(srgb).constData()));
    cmsCloseProfile(profile);
    // The patches start without target colours, so an RGB target found later was made by
    // generateTargets.
    PatchList_t patches{Patch(), Patch()};
    patches[0].addMeasurement(2, new LabColorValue(100.0, 0.0, 0.0));
    patches[1].addMeasurement(2, new LabColorValue(54.29, 80.80, 69.89));
    // Starts at a value that success does not give, so the 0 for RGB below must have been set by
    // the call.
    int colorSpace = -1;
    QVERIFY(CGATSOptionsDialog::generateTargets(patches, srgb, colorSpace));
    QCOMPARE(colorSpace, 0);
    const QList<QVector<double>> expected{{255, 255, 255}, {255, 0, 0}};
    for (int i = 0; i < patches.size(); ++i) {
        ColorValue* rgb = nullptr;
        QVERIFY(patches[i].targetColor(kKcColorSpaceRGB, rgb));
        for (int c = 0; c < 3; ++c)
            QVERIFY2(
                qAbs(rgb->coordinates().at(c) - expected[i].at(c)) <= 2.0,
                qPrintable(
                    QStringLiteral("patch %1 channel %2: %3").arg(i).arg(c).arg(rgb->coordinates().at(c))));
    }

    PatchList_t unmeasured{Patch(), Patch()};
    unmeasured[0].addMeasurement(2, new LabColorValue(50.0, 0.0, 0.0));
    // The first patch could be converted, but the second has no measurement. The call has to find
    // that out before it changes any patch.
    QVERIFY(!CGATSOptionsDialog::generateTargets(unmeasured, srgb, colorSpace));
    ColorValue* none = nullptr;
    QVERIFY(!unmeasured[0].targetColor(kKcColorSpaceRGB, none));

    QVERIFY(!CGATSOptionsDialog::generateTargets(patches, m_dir.filePath(QStringLiteral("missing.icc")),
                                                 colorSpace));
    // The first call had set 0; after the failures the colour space is back at -1, so a caller
    // cannot mistake an old result for a new one.
    QCOMPARE(colorSpace, -1);
}

// Records where the profile question starts, and cancels it.
class ProfileQuestion : public ModalAnswerer
{
public:
    // Reads the start folder from the dialog object itself, without showing it. A dialog that is
    // not a file dialog leaves folder as it was.
    int runModal(QDialog* dialog, const std::function<int()>& show) override
    {
        Q_UNUSED(show)
        if (auto* files = qobject_cast<QFileDialog*>(dialog))
            folder = files->directory().absolutePath();
        return QDialog::Rejected;
    }
    // Stays empty when no file dialog was asked for, which then fails the comparison with the
    // profile folder.
    QString folder;
};

void TestCgats::profileChosenFromTheSystemFolder()
{
    TestChartInfo chart;
    fillChart(chart, 2, 2, 2, false, true);
    CGATSOptionsDialog dialog(chart, CGATSOptionsInfo(), nullptr);
    ProfileQuestion question;
    ModalAnswerer::install(&question);
    auto* generate = dialog.findChild<QPushButton*>(QStringLiteral("_generateTargetColorsButton"));
    QVERIFY(generate);
    // click() calls the connected slot before it returns, so the question has been asked and
    // answered when the answerer is taken out in the next line.
    generate->click();
    ModalAnswerer::install(nullptr);
    // Both sides pass through QDir, so a different spelling of the same path, such as a trailing
    // slash, does not count as a difference.
    QCOMPARE(question.folder, QDir(os::KnownFolders::colorProfileFolder()).absolutePath());
}

// Supplies main() with an application object, which the widgets in the dialog tests need. The moc
// output is included here because the test class, with its Q_OBJECT, is declared in a source file
// and not in a header.
QTEST_MAIN(TestCgats)
#include "tst_cgats.moc"
