/*
 * Checks the QA report in two forms: as HTML that QADataReportWriter writes into a string, and as
 * files saved through QAReportFile::save(), which takes a callback that sets up its writer. init()
 * rebuilds the compared patches, the workflow, the selected conditions and the shared
 * QAReportSources before each test and data row, and cleanup() empties the sources and resets the
 * locale, so a test may change these. The criteria and the temporary home folder are made once and
 * last as long as the test object. Tests of failing saves compare the earlier file's bytes and the
 * folder listing afterwards.
 */
#include "AnalysisFixtures.h"
#include "support/OutOfRoom.h"

#include "analysis/QADataReportWriter.h"
#include "analysis/QAReportFile.h"
#include "analysis/QAReportSources.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "records/qa/DeltaETolerance.h"
#include "records/qa/StandardCriteria.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

using namespace KcCT;

namespace {

// The report's date cell changes with the clock.
QString withoutDate(QString html)
{
    // The replacement depends on this exact layout. If the report's date format changes, the clock
    // stays in the text and the golden comparison fails.
    return html.replace(QRegularExpression(QStringLiteral("\\d+/\\d\\d/\\d{4} --- \\d\\d:\\d\\d [AP]M")),
                        QStringLiteral("DATE"));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one. Callers compare with content
    // that is not empty, so a missing file still fails their checks.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAnalysisReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printerQAReportMatchesGolden();
    void commaLocaleChangesOnlyNumbers();
    void dataAnalysisReportOfAnEmptyTable();
    void missingPageSourcesReadUnknown();
    void failedRowKeepsEarlierReport();
    void pdfIsLandscapeAndLeavesNoHtml();
    void tornPdfKeepsEarlierReport_data();
    void tornPdfKeepsEarlierReport();
    void reportGetsItsFormatsSuffix_data();
    void displayReportGivesRelativeXyz();
    void reportGetsItsFormatsSuffix();

private:
    QString report(bool qa = true);
    bool savePdf(const QString& path, QString& error);
    QAbstractItemModel* table() const { return m_table->model(); }

    QTemporaryDir m_home;
    std::unique_ptr<fixtures::DetailTable> m_table;
    StandardCriteria m_criteria;
};

void TestAnalysisReports::initTestCase()
{
    QVERIFY(m_home.isValid());
    // HOME and the configuration folder move into the temporary folder before the first test,
    // which keeps the settings of whoever runs the tests out of the results.
    // failedRowKeepsEarlierReport() lists the plain files of this same folder and expects only its
    // own, so no other test should leave one here.
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // These results are set by hand, not worked out from the patches in init(): there the
    // unprinted pair differs by sqrt(0.5² + 0.3² + 0.2²) = 0.62, while the paper value here is
    // 0.4. The maximum of 5.61 exceeds its limit of 5.0, which agrees with the text "Failed." in
    // report().
    auto* all = new DeltaETolerance(QStringLiteral("Average ∆E, all patches"), 3.0);
    all->setValue(1.534);
    auto* paper = new DeltaETolerance(QStringLiteral("Paper ∆E"), 0.0);
    paper->setValue(0.4);
    auto* maximum = new DeltaETolerance(QStringLiteral("Maximum ∆E, all patches"), 5.0);
    maximum->setValue(5.61);
    m_criteria.addTolerance(8, maximum);
    m_criteria.addTolerance(2, paper);
    m_criteria.addTolerance(1, all);
}

void TestAnalysisReports::init()
{
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    QLocale::setDefault(QLocale::c());
    m_table = std::make_unique<fixtures::DetailTable>();
    // Both lists hold the same device values in the same order. 71.76 is the one fractional device
    // value, and the golden test relies on it to tell cutting from rounding.
    const PatchList_t reference{fixtures::labPatch({0, 0, 0, 0}, 95, 0, -2),
                                fixtures::labPatch({100, 0, 0, 0}, 55, -37, -50),
                                fixtures::labPatch({71.76, 0, 100, 0}, 50.123, -2.5, 3)};
    const PatchList_t measured{fixtures::labPatch({0, 0, 0, 0}, 94.5, 0.3, -1.8),
                               fixtures::labPatch({100, 0, 0, 0}, 54, -36, -47),
                               fixtures::labPatch({71.76, 0, 100, 0}, 51, -2, 1.5)};
    QVERIFY(m_table->build(reference, measured));
    m_table->control.showDeltaE(kDeltaE76, true, &m_table->analysis);
    m_table->analysis.setSelectedMeasurementCondition(kDataSetA, kIlluminationM2);
    m_table->analysis.setSelectedMeasurementCondition(kDataSetB, kIlluminationM2);
    QAReportSources& sources = QAReportSources::instance();
    sources = QAReportSources();
    sources.controlWedgeName = [] { return QStringLiteral("Ugra/Fogra Media Wedge CMYK V3"); };
    sources.referenceFileName = [] { return QStringLiteral("/refs/Ref <1> & Co.mxf"); };
}

void TestAnalysisReports::cleanup()
{
    QAReportSources::instance() = QAReportSources();
    QLocale::setDefault(QLocale::c());
}

// Builds the report in memory from the current table, locale and sources, so a test changes those
// first and then calls this. The result text is passed in, not derived from the criteria.
QString TestAnalysisReports::report(bool qa)
{
    QString html;
    QTextStream stream(&html);
    QADataReportWriter writer(&stream);
    writer.setTitle(QStringLiteral("Verification Print"));
    writer.setDeltaEMapper(m_table->model()->getDeltaE(kDeltaE76));
    writer.setAnalysisModel(&m_table->analysis);
    writer.setColorMode(QADataReportWriter::colorModeForDeviceKind(1));
    if (qa) {
        writer.setCriteria(&m_criteria);
        writer.setResultText(QStringLiteral("Failed."));
        writer.setQAReport(true);
    }
    writer.write(table());
    // The stream may still hold text; without the flush the end of the report could be missing
    // from html.
    stream.flush();
    return withoutDate(html);
}

void TestAnalysisReports::printerQAReportMatchesGolden()
{
    const QString html = report();
    QFile golden(QFINDTESTDATA("data/qa-report-cmyk.html"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    // The texts are compared whole, so the golden file must read DATE where withoutDate() puts it,
    // and a change in wording, spacing or number format means renewing the file.
    QCOMPARE(html, QString::fromUtf8(golden.readAll()));
    // A file name is text, never markup; a wedge name keeps only its part after the last "/".
    QVERIFY(html.contains(QStringLiteral("Ref &lt;1&gt; &amp; Co.mxf")));
    QVERIFY(!html.contains(QStringLiteral("<1>")));
    QVERIFY(html.contains(QStringLiteral("&ensp;Fogra Media Wedge CMYK V3</td>")));
    // CMYK values are cut, not rounded: 71.76 reads 71.
    QVERIFY(html.contains(QStringLiteral("&ensp;71&emsp;&emsp;0&emsp;&emsp;100&emsp;&emsp;0</td>")));
}

void TestAnalysisReports::commaLocaleChangesOnlyNumbers()
{
    const QString point = report();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString comma = report();
    // Equal length makes index i valid in both texts and lets the loop compare place by place. A
    // difference passes only as a point that became a comma.
    QCOMPARE(comma.size(), point.size());
    int changed = 0;
    for (int i = 0; i < point.size(); ++i) {
        if (point.at(i) == comma.at(i))
            continue;
        QCOMPARE(point.at(i), QLatin1Char('.'));
        QCOMPARE(comma.at(i), QLatin1Char(','));
        ++changed;
    }
    // Without this the test would also pass if the writer ignored the locale and nothing changed.
    // The criterion value 1.534 reads 1,53, and the point in the file name stays.
    QVERIFY(changed > 20);
    QVERIFY(comma.contains(QStringLiteral("&ensp;  1,53</td>")));
    QVERIFY(comma.contains(QStringLiteral("Co.mxf")));
}

void TestAnalysisReports::dataAnalysisReportOfAnEmptyTable()
{
    WorkflowModel::setWorkflowType(eWorkflowType::DataAnalysis, ColorSpaceCMYK);
    DataAnalysisModel compare(nullptr, nullptr, nullptr);
    compare.setDataSetAName(QStringLiteral("/data/press A.mxf"));
    compare.setDataSetBName(QStringLiteral("/data/press B.mxf"));
    // The lambda refers to a local, so it may be called only until this function returns;
    // cleanup() then drops it.
    QAReportSources::instance().compareModel = [&compare] { return &compare; };
    QStandardItemModel empty(0, 3);
    QString html;
    QTextStream stream(&html);
    QADataReportWriter writer(&stream);
    writer.setColorMode(2);
    // No title, delta E mapper, analysis model or criteria are set: for a table without rows the
    // writer has to manage without them and still close the document.
    writer.write(&empty);
    stream.flush();
    QVERIFY(html.endsWith(QStringLiteral("</table>\n</body>\n</html>\n")));
    QVERIFY(!html.contains(QStringLiteral("th class='sum'")));
    QVERIFY(html.contains(QStringLiteral("bold; border-style: none; border-color: white;'>&ensp;</td>")));
    QVERIFY(html.contains(QStringLiteral("&ensp;Data set 1</td><td class='left' style='width: 66%; "
                                         "font-size: 9pt;' colspan='2'>&ensp;press A.mxf</td>")));
    QVERIFY(html.contains(QStringLiteral("&ensp;2°</td>")));
    QVERIFY(html.contains(QStringLiteral("&ensp;D50</td>")));
    // Without device values only the measured columns are named.
    QVERIFY(
        html.contains(QStringLiteral("<tr><th></th><th>Index</th><th>L* a* b*</th><th>L* a* b*</th><th></th>"
                                     "</tr>\n</table>")));
}

void TestAnalysisReports::missingPageSourcesReadUnknown()
{
    QAReportSources::instance() = QAReportSources();
    const QString html = report();
    QCOMPARE(html.count(QStringLiteral("&ensp;[Unknown]</td>")), 2);
}

void TestAnalysisReports::failedRowKeepsEarlierReport()
{
    const QString path = m_home.filePath(QStringLiteral("earlier.html"));
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier report");
    }
    // Set B was measured in another condition than the one now chosen for it.
    m_table->analysis.setSelectedMeasurementCondition(kDataSetB, kIlluminationM1);
    QString error;
    QVERIFY(!QAReportFile::save(
        path, false, table(), [this](QADataReportWriter& w) { w.setAnalysisModel(&m_table->analysis); },
        error));
    QCOMPARE(error, QStringLiteral("QADataReportWriter::addDataTableRecords(): measuredColor() failed [1]."));
    QCOMPARE(readAll(path), QByteArray("earlier report"));
    // Shows that no half-written file was left beside the earlier report. The configuration folder
    // is a directory and does not count.
    QCOMPARE(QDir(m_home.path()).entryList(QDir::Files), QStringList{QStringLiteral("earlier.html")});
}

void TestAnalysisReports::pdfIsLandscapeAndLeavesNoHtml()
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("QA report.pdf"));
    QString error;
    QVERIFY2(QAReportFile::save(
                 chosen, true, table(),
                 [this](QADataReportWriter& w) {
                     w.setAnalysisModel(&m_table->analysis);
                     w.setPdfOutput(1);
                 },
                 error),
             qPrintable(error));
    // The HTML that the PDF is printed from must not stay beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("QA report.pdf")});
    const QByteArray pdf = readAll(chosen);
    QVERIFY(pdf.startsWith("%PDF"));
    // Landscape: the page is wider than high.
    const int box = pdf.indexOf("/MediaBox [0 0 ");
    QVERIFY(box >= 0);
    // 15 is the length of the text searched for, so the slice starts at the width. From "842 595]"
    // the cuts at the bracket and the space leave 842 and 595, and 842 > 595 passes.
    const QList<QByteArray> size = pdf.mid(box + 15, 40).split(']').first().split(' ');
    QCOMPARE(size.size(), 2);
    QVERIFY(size.at(0).toDouble() > size.at(1).toDouble());
    if (QStandardPaths::findExecutable(QStringLiteral("gs")).isEmpty())
        QSKIP("Ghostscript is not installed");
    QProcess gs;
    // The nullpage device interprets the pages without writing any output, so damage in the PDF
    // shows as an exit code or as text on standard error.
    gs.start(QStringLiteral("gs"),
             {QStringLiteral("-q"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
              QStringLiteral("-sDEVICE=nullpage"), chosen});
    QVERIFY(gs.waitForFinished(30000));
    QCOMPARE(gs.exitCode(), 0);
    QVERIFY(gs.readAllStandardError().isEmpty());
}

// Returns the result instead of checking it, because tornPdfKeepsEarlierReport() needs one save
// that works and one that fails, both with the same settings.
bool TestAnalysisReports::savePdf(const QString& path, QString& error)
{
    return QAReportFile::save(
        path, true, table(),
        [this](QADataReportWriter& w) {
            w.setAnalysisModel(&m_table->analysis);
            w.setPdfOutput(1);
        },
        error);
}

void TestAnalysisReports::tornPdfKeepsEarlierReport_data()
{
    support::OutOfRoom::addRows();
}

// A PDF printed while its temporary folder runs out of room (a small disk of its own, or a limit on
// the size of the files written) is cut short without a trailer: the save fails and the earlier
// report stays as it was.
void TestAnalysisReports::tornPdfKeepsEarlierReport()
{
    QFETCH(int, kind);
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("QA report.pdf"));
    QString error;
    // This first save supplies both the content that must survive and the size that the room is
    // measured against.
    QVERIFY2(savePdf(chosen, error), qPrintable(error));
    const QByteArray earlier = readAll(chosen);
    QVERIFY(earlier.trimmed().endsWith("%%EOF"));
    // The HTML the PDF is printed from fits in the room left, the PDF does not.
    QTemporaryDir htmlFolder;
    const QString htmlPath = htmlFolder.filePath(QStringLiteral("report.html"));
    QVERIFY(QAReportFile::save(
        htmlPath, false, table(), [this](QADataReportWriter& w) { w.setAnalysisModel(&m_table->analysis); },
        error));
    const qint64 html = QFileInfo(htmlPath).size();
    // Keeps a wide gap between the two sizes handed to OutOfRoom: a PDF of 40000 bytes asks for
    // HTML under 20000. With HTML nearly as large as the PDF, the failure could strike before the
    // printing.
    QVERIFY(html < earlier.size() / 2);

    support::OutOfRoom room(support::OutOfRoom::Kind(kind), html, earlier.size());
    if (!room.unavailable().isEmpty())
        QSKIP(qPrintable(room.unavailable()));
    // qgetenv() gives an empty array both for an unset and for an empty variable, so this flag is
    // needed to restore the right one.
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(room.folder()));
    room.impose();
    // Emptied so that the check for a message below speaks of this save alone.
    error.clear();
    // The result is kept and checked later: a failing check here would return before lift() and
    // leave the limit and TMPDIR in force for the tests that follow.
    const bool saved = savePdf(chosen, error);
    room.lift();
    if (hadTmp)
        qputenv("TMPDIR", tmp);
    else
        qunsetenv("TMPDIR");
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(chosen), earlier);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("QA report.pdf")});
}

void TestAnalysisReports::reportGetsItsFormatsSuffix_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("written");
    QTest::newRow("html, no suffix") << "qa-report" << false << "qa-report.html";
    QTest::newRow("pdf, no suffix") << "qa-report" << true << "qa-report.pdf";
    QTest::newRow("html kept") << "report.html" << false << "report.html";
    QTest::newRow("htm kept") << "report.HTM" << false << "report.HTM";
    QTest::newRow("pdf kept") << "report.pdf" << true << "report.pdf";
    QTest::newRow("html to pdf") << "report.html" << true << "report.pdf";
    QTest::newRow("pdf to html") << "report.pdf" << false << "report.html";
    QTest::newRow("other suffix kept as name") << "report.v2" << false << "report.v2.html";
}

// A name typed without its suffix is written with the suffix of the chosen format, so the file opens
// in a browser or viewer; only the suffix of the other format is replaced.
void TestAnalysisReports::reportGetsItsFormatsSuffix()
{
    QFETCH(QString, chosen);
    QFETCH(bool, pdf);
    QFETCH(QString, written);
    QTemporaryDir folder;
    QString error;
    QVERIFY2(QAReportFile::save(
                 folder.filePath(chosen), pdf, table(),
                 [this, pdf](QADataReportWriter& w) {
                     w.setAnalysisModel(&m_table->analysis);
                     w.setPdfOutput(pdf ? 1 : 0);
                 },
                 error),
             qPrintable(error));
    // One listing checks two things: the name that save() settled on and, in the row "html to
    // pdf", that no report.html stays behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
}

// A display's patch measured as an emissive spectrum, its luminance in cd/m², with the L*a*b* relative
// to the display's white.
static KcCT::Patch emissivePatch(int index, double L)
{
    KcCT::Patch patch = fixtures::chartPatch(index, true);
    auto* measured = new KcCT::MeasuredColorValue(kIlluminationEmissive, &patch);
    measured->addColorValue(new LabColorValue(L, 0, 0, 1, 0));
    measured->addColorValue(new SpectralColorValue(QVector<double>(36, 0.9), 0));
    patch.addMeasuredColor(measured);
    return patch;
}

// The display report's XYZ is on the scale its heading states, the white at Y = 100: L* 95 is
// Y = 100 ((95 + 16) / 116)^3 = 87.618 (CIE 15), never a luminance times 100.
void TestAnalysisReports::displayReportGivesRelativeXyz()
{
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayQA, ColorSpaceRGB);
    // Replaces the table from init() and its analysis with it, so the delta E choice and both
    // conditions have to be set again, now to the emissive condition these patches were measured
    // in.
    m_table = std::make_unique<fixtures::DetailTable>();
    QVERIFY(m_table->build({emissivePatch(0, 95)}, {emissivePatch(0, 94)}));
    m_table->control.showDeltaE(kDeltaE76, true, &m_table->analysis);
    m_table->analysis.setSelectedMeasurementCondition(kDataSetA, kIlluminationEmissive);
    m_table->analysis.setSelectedMeasurementCondition(kDataSetB, kIlluminationEmissive);
    QString html;
    QTextStream stream(&html);
    QADataReportWriter writer(&stream);
    writer.setTitle(QStringLiteral("Verification Display"));
    writer.setDeltaEMapper(m_table->model()->getDeltaE(kDeltaE76));
    writer.setAnalysisModel(&m_table->analysis);
    writer.setColorMode(3);
    writer.write(table());
    stream.flush();
    QVERIFY2(html.contains(QStringLiteral("XYZ (white Y = 100)")), qPrintable(html));
    // The L* 94 of the second set would give 100 (110 / 116)^3 = 85.27, so 87.618 can only belong
    // to the first. The heading was checked just before, so the failure message can start its
    // extract there.
    QVERIFY2(html.contains(QStringLiteral("&emsp;&emsp;87.618&emsp;&emsp;")),
             qPrintable(html.mid(html.indexOf(QStringLiteral("white Y")), 1500)));
}

QTEST_MAIN(TestAnalysisReports)
#include "tst_analysis_reports.moc"
