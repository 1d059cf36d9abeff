// Saving chart pages as images: the page names of several pages, the over-write question, the
// remembered folder, and the control wedges' compiled-in charts.
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "os/PrintWatch.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/printing/CTiffImage.h"
#include "printer/printing/ControlWedgeSaveTestChart.h"
#include "printer/printing/SaveTestChart.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "services/PalvixSettings.h"
#include "support/FixedChartEnvironment.h"
#include "support/ModalDialogAnswer.h"
#include "support/TemporaryHome.h"

#include <QtTest>

namespace {

// The same value goes to the chart's type and to generatePatchSet, so both describe one kind of
// chart.
constexpr int kCmykVariable = 14;

// A file that cannot be opened gives an empty array and a short file gives what it has, so a
// comparison with non-empty magic bytes fails for a page that was not written.
QByteArray head(const QString& path, int size)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

} // namespace

class TestSaveTestChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyPageIsSavedInEachFormat_data();
    void everyPageIsSavedInEachFormat();
    void overWritingIsAskedFirst();
    void aDeclinedNameIsOfferedAgain();
    void aFailedSaveKeepsTheFolder();
    void theSaveDialogLiesOverThePage();
    void formatsAndPageNames();
    void wedgeChartsHoldTheirTablesPatches();
    void wedgeChartsKeepTheirOwnFormat_data();
    void wedgeChartsKeepTheirOwnFormat();
    void aWedgePageNotWrittenFailsTheSave_data();
    void aWedgePageNotWrittenFailsTheSave();
    void wedgeFilters_data();
    void wedgeFilters();

private:
    // The name is joined to the current test's folder, so this may only be called once init() has
    // made one; in initTestCase() m_folder is still null.
    QString path(const QString& name) const { return m_folder->filePath(name); }
    // Answers the save dialog with the planned paths in turn and records the start paths.
    void answerDialogWith(const QStringList& answers);

    // Declared first, so it is in place before the other members are built and is destroyed after
    // them.
    TemporaryHome m_home;
    FixedChartEnvironment m_environment;
    // Holds the three-page patch set that initTestCase() generates. The tests build their own
    // models over it and do not generate patches again, so the page count stays the same from test
    // to test.
    TestChartWrapper m_wrapper;
    TestChartInfo m_chart;
    // Replaced before each test function and each data row; the old QTemporaryDir removes its
    // folder when it goes, so files of one row cannot trigger the over-write question in the next.
    QScopedPointer<QTemporaryDir> m_folder;
    // One entry for each time the planned dialog was opened, cancelled or not, so its size also
    // counts the openings.
    QStringList m_startPaths;
};

void TestSaveTestChart::initTestCase()
{
    // Set before the chart and the model are used. The environment is a member, not a local,
    // because it has to stay alive for the tests that follow.
    ChartEnvironment::setCurrent(&m_environment);
    m_chart.setColorSpace(1);
    m_chart.setTestChartType(kCmykVariable);
    m_chart.setMeasurementDevice(1);
    m_chart.setPaperFormat(1);
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    // The smallest chart of three pages.
    for (int patches = 100; patches <= 2000 && model.pageCount() != 3; patches += 25) {
        // Tries 100, 125, 150 patches and so on, up to 2000. The return value must equal the
        // number asked for, so a set of another size stops the search at once.
        QCOMPARE(m_wrapper.generatePatchSet(kCmykVariable, 50, patches, m_chart), patches);
        // A page is drawn after each new patch set and before the loop condition reads pageCount()
        // again.
        QVERIFY(!model.pagePixmap(1, 100, 140).isNull());
    }
    // If no size up to 2000 gives three pages, the loop simply ends and this check fails. QtTest
    // then runs none of the tests, whose expected names such as chart_1_3 depend on the count of
    // three.
    QCOMPARE(model.pageCount(), 3);
}

void TestSaveTestChart::init()
{
    m_folder.reset(new QTemporaryDir);
    QVERIFY(m_folder->isValid());
    m_startPaths.clear();
    // A folder that no test saves into: if it is still set afterwards, the save did not remember
    // its folder, and if it has changed, the save did.
    PalvixSettings::instance()->setSaveImagePath(QStringLiteral("/nowhere"));
}

void TestSaveTestChart::cleanup()
{
    // The planned dialog is static state of SaveTestChart and its function captures this test
    // object. QtTest calls cleanup() after a failed test too, so no plan leaks into the next one;
    // theSaveDialogLiesOverThePage() plans none and relies on that.
    SaveTestChart::setSaveDialog({});
}

void TestSaveTestChart::answerDialogWith(const QStringList& answers)
{
    // The list must outlive this function, and copies of the callable must all take from one
    // queue. A list captured by value could not be shortened in a lambda that is not mutable.
    auto remaining = std::make_shared<QStringList>(answers);
    SaveTestChart::setSaveDialog(
        [this, remaining](const QString& caption, const QString& start, const QString&) {
            // Recorded before the answer is chosen, so an opening that ends in a cancel is counted
            // as well.
            m_startPaths.append(start);
            // An unexpected caption or a used-up list gives an empty path, which the saver takes
            // as a cancel. A test that plans one answer therefore cancels the second dialog.
            if (caption != QLatin1String("Save test chart image as") || remaining->isEmpty())
                return QString();
            return remaining->takeFirst();
        });
}

void TestSaveTestChart::everyPageIsSavedInEachFormat_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("magic");
    // II marks little-endian byte order and the asterisk is 42, the number of the TIFF format. The
    // zero byte after it ends the literal, so only three bytes are compared.
    QTest::newRow("TIFF") << QStringLiteral("tif") << QByteArray("II*");
    QTest::newRow("PDF") << QStringLiteral("pdf") << QByteArray("%PDF");
    QTest::newRow("EPS") << QStringLiteral("eps") << QByteArray("%!PS");
}

void TestSaveTestChart::everyPageIsSavedInEachFormat()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, magic);
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    // The model is new, so one page is drawn before it goes to the saver. The tests that expect
    // page names with a count of three all do this first.
    QVERIFY(!model.pagePixmap(1, 100, 140).isNull());
    // One chosen name stands for all three pages: chart.tif leads to chart_1_3.tif, chart_2_3.tif
    // and chart_3_3.tif.
    answerDialogWith({path(QStringLiteral("chart.") + suffix)});
    // A link planted under a name a page might be written through is never followed.
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    // The link's target lies in a second temporary folder and holds four known bytes, so any write
    // that went through the link can be seen there.
    QFile kept(victim);
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("keep");
    kept.close();
    QVERIFY(QFile::link(victim, path(QStringLiteral("chart_1_3.") + suffix + QStringLiteral(".part"))));
    os::RecordingMessageBoxAnswerer boxes;
    QStringList heard;
    // The listener assigns rather than appends, so three names in heard mean that a single
    // notification listed all the pages. It refers to a local variable and has to be removed
    // before this function ends.
    os::PrintWatch::setListener([&heard](const os::PrintWatch::Output& saved) { heard = saved.pageFiles; });
    SaveTestChart saver(&model);
    saver.saveWithDialog(QStringLiteral("CMYK: 3/3"));
    os::PrintWatch::setListener({});

    // The proposed name joins the remembered folder and the title. The colon and the slash, which
    // would not do in a file name, each become an underscore, while the blank stays: "CMYK: 3/3"
    // gives "CMYK_ 3_3".
    QCOMPARE(m_startPaths, QStringList{QStringLiteral("/nowhere/CMYK_ 3_3")});
    QCOMPARE(heard.size(), 3);
    // None of the page files existed before, so neither the over-write question nor an error may
    // appear.
    QVERIFY(boxes.requests().isEmpty());
    for (int page = 1; page <= 3; ++page) {
        const QString file = path(QStringLiteral("chart_%1_3.").arg(page) + suffix);
        QVERIFY2(head(file, magic.size()) == magic, qPrintable(file));
    }
    // Five bytes are asked for although "keep" has four, so bytes added after the old content
    // would be noticed too.
    QCOMPARE(head(victim, 5), QByteArray("keep"));
    // The name as chosen is only a pattern here; with several pages no file of that exact name is
    // written.
    QVERIFY(!QFile::exists(path(QStringLiteral("chart.") + suffix)));
    // What is remembered is the folder of the chosen file, not the file's own path.
    QCOMPARE(PalvixSettings::instance()->saveImagePath(), m_folder->path());
}

void TestSaveTestChart::overWritingIsAskedFirst()
{
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    QVERIFY(!model.pagePixmap(1, 100, 140).isNull());
    // Only the second page exists, and chart.tif itself does not. The question must still come, so
    // the check has to look at the numbered page names and not just at the chosen one.
    QFile existing(path(QStringLiteral("chart_2_3.tif")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    const QString chosen = path(QStringLiteral("chart.tif"));
    // The same name is given twice: the first choice is declined and the second accepted.
    answerDialogWith({chosen, chosen});
    os::RecordingMessageBoxAnswerer boxes;
    // The answers are used in the order they are planned, No for the first question and Yes for
    // the second.
    boxes.planAnswer(QMessageBox::No);
    boxes.planAnswer(QMessageBox::Yes);
    SaveTestChart saver(&model);
    // An empty title makes the dialog start on "My test chart image" in the remembered folder.
    saver.saveWithDialog(QString());

    const QList<os::MessageBoxRequest> asked = boxes.requests();
    QCOMPARE(asked.size(), 2);
    // The question names the file the user chose, although the file in the way is chart_2_3.tif.
    QCOMPARE(asked.at(0).text, chosen + QStringLiteral(" already exists; over-write?"));
    // After No the dialog opens again on the chosen name.
    QCOMPARE(m_startPaths, (QStringList{QStringLiteral("/nowhere/My test chart image"), chosen}));
    // The bytes "old" have given way to a TIFF header, so Yes really replaced the page.
    QCOMPARE(head(path(QStringLiteral("chart_2_3.tif")), 3), QByteArray("II*"));
}

void TestSaveTestChart::aDeclinedNameIsOfferedAgain()
{
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    QVERIFY(!model.pagePixmap(1, 100, 140).isNull());
    QFile existing(path(QStringLiteral("chart_3_3.pdf")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    // The file is left empty, so a size of zero at the end shows that nobody wrote to it.
    existing.close();
    // One answer only: after the No the dialog opens a second time, finds the list used up and is
    // cancelled.
    answerDialogWith({path(QStringLiteral("chart.pdf"))});
    os::RecordingMessageBoxAnswerer boxes;
    boxes.planAnswer(QMessageBox::No);
    SaveTestChart saver(&model);
    saver.saveWithDialog(QStringLiteral("chart"));
    // Declined, then cancelled: nothing is written and the folder is not remembered.
    QCOMPARE(boxes.requests().size(), 1);
    // The second opening is the one that followed the declined name.
    QCOMPARE(m_startPaths.size(), 2);
    // The over-write question covers all the pages before the first is written; otherwise page 1
    // would already be here when the answer for page 3 is No.
    QVERIFY(!QFile::exists(path(QStringLiteral("chart_1_3.pdf"))));
    QCOMPARE(QFileInfo(path(QStringLiteral("chart_3_3.pdf"))).size(), 0);
    QCOMPARE(PalvixSettings::instance()->saveImagePath(), QStringLiteral("/nowhere"));
}

void TestSaveTestChart::aFailedSaveKeepsTheFolder()
{
    // A wrapper of its own, for which no patch set has been generated, gives the save nothing to
    // write; the shared m_wrapper would succeed.
    TestChartWrapper wrapper;
    TestChartInfo empty;
    empty.setColorSpace(1);
    TestChartModel model(&wrapper, CxfWrapper::instance(), &empty);
    const QString chosen = path(QStringLiteral("chart.tif"));
    answerDialogWith({chosen});
    os::RecordingMessageBoxAnswerer boxes;
    SaveTestChart saver(&model);
    saver.saveWithDialog(QString());
    // Exactly one box, the error: a save that fails does not also ask about over-writing.
    QCOMPARE(boxes.requests().size(), 1);
    QCOMPARE(boxes.requests().at(0).text, QStringLiteral("Unable to save images to %1.").arg(chosen));
    QCOMPARE(boxes.requests().at(0).caption, QStringLiteral("Error"));
    QCOMPARE(PalvixSettings::instance()->saveImagePath(), QStringLiteral("/nowhere"));
}

// The platform's dialog belongs to the page that saves, so it cannot open behind the main window.
void TestSaveTestChart::theSaveDialogLiesOverThePage()
{
    QWidget page;
    page.show();
    // The page must be on screen before the dialog is opened over it.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    SaveTestChart saver(&model, &page);
    QWidget* owner = nullptr;
    bool asked = false;
    // Planned before the save, because saveWithDialog() does not return while its modal dialog is
    // open. The lambda may refer to the locals, since it has done its work by the time that call
    // returns.
    answerModalDialog([&](QDialog* dialog) {
        asked = true;
        owner = dialog->parentWidget();
        dialog->reject();
    });
    // A rejected dialog makes the call return false.
    QVERIFY(!saver.saveWithDialog(QStringLiteral("chart.tif")));
    // Checked before the owner: if no dialog had opened, owner would still be null and the
    // comparison below would mislead about the cause.
    QVERIFY(asked);
    QCOMPARE(owner, &page);
}

void TestSaveTestChart::formatsAndPageNames()
{
    // The numbers are the format argument of saveImages(): 0 is TIFF, 1 is PDF and 2 is EPS.
    QCOMPARE(SaveTestChart::formatOfFile(QStringLiteral("a.tif")), 0);
    QCOMPARE(SaveTestChart::formatOfFile(QStringLiteral("a.pdf")), 1);
    QCOMPARE(SaveTestChart::formatOfFile(QStringLiteral("a.eps")), 2);
    // The suffix matches exactly: an upper-case one is TIFF.
    QCOMPARE(SaveTestChart::formatOfFile(QStringLiteral("a.PDF")), 0);
    // A name without a suffix falls back to TIFF as well.
    QCOMPARE(SaveTestChart::formatOfFile(QStringLiteral("a")), 0);
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    QVERIFY(!model.pagePixmap(1, 100, 140).isNull());
    SaveTestChart saver(&model);
    // Only the last dot starts the suffix. The page numbers go in before it, so "chart.v2.tif"
    // becomes "chart.v2_1_3.tif" and the earlier dot stays part of the name.
    QCOMPARE(saver.pageFileNames(QStringLiteral("/x/chart.v2.tif")),
             (QStringList{QStringLiteral("/x/chart.v2_1_3.tif"), QStringLiteral("/x/chart.v2_2_3.tif"),
                          QStringLiteral("/x/chart.v2_3_3.tif")}));
    // The filters stand in one string with line breaks between them, so the string is split and
    // one whole entry is looked for.
    QVERIFY(saver.fileFilter().split(QLatin1Char('\n')).contains(QStringLiteral("Adobe PDF Files (*.pdf)")));
}

void TestSaveTestChart::wedgeChartsHoldTheirTablesPatches()
{
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    // The saver gets the wedge type through a function and not as a value; here it is fixed to
    // wedge 1, the same number that the catalogue is asked for below.
    ControlWedgeSaveTestChart saver(&model, [] { return 1; });
    const QString file = path(QStringLiteral("wedge.tif"));
    QVERIFY(saver.saveImages(file, 0));

    // Each row becomes four ink bytes, scaled from percent: 40 gives 102 and 100 gives 255.
    // Rounding matters, because 2.55 has no exact binary form and cutting off could lose one step.
    QSet<QByteArray> table;
    for (const QVector<double>& row : ControlWedgeCatalogue::cmykTable(1)) {
        QByteArray ink;
        for (double value : row)
            ink.append(char(qRound(value * 2.55)));
        table.insert(ink);
    }
    // Counted on the table and not on the set, where rows with equal inks fall together.
    QCOMPARE(ControlWedgeCatalogue::cmykTable(1).size(), 84);
    CTiffImage image;
    // Has to be set before open(), which otherwise refuses an LZW file as unsupported.
    image.setAllowLzw(true);
    QCOMPARE(image.open(file.toUtf8().constData()), int(CTiffImage::Success));
    // CMYK also means four bytes a pixel, which the x * 4 below depends on.
    QCOMPARE(image.colorSpace(), CTiffImage::signature("CMYK"));
    // Every colour that fills an area is a patch of the table, or paper and black print.
    QSet<QByteArray> areas;
    QByteArray previous;
    // Counts equal neighbouring pixels. An ink becomes an area at its 30th pixel in a row, so thin
    // lines, letters and blended edges stay out. Testing for exactly 30 inserts once per run: a
    // patch 200 pixels wide is added at pixel 30 and not again.
    int run = 0;
    // Compressed rows are read in order; every fourth is looked at.
    for (qint32 y = 0; y < qint32(image.height()); ++y) {
        const unsigned char* row = image.rowPointer(y);
        QVERIFY(row);
        if (y % 4 != 0)
            continue;
        for (quint32 x = 0; x < image.width(); ++x) {
            const QByteArray ink(reinterpret_cast<const char*>(row + x * 4), 4);
            run = ink == previous ? run + 1 : 1;
            previous = ink;
            if (run == 30)
                areas.insert(ink);
        }
    }
    for (const QByteArray& ink : areas)
        QVERIFY2(table.contains(ink) || (ink.at(0) == 0 && ink.at(1) == 0 && ink.at(2) == 0),
                 ink.toHex().constData());
    for (const QByteArray& ink : table)
        QVERIFY2(areas.contains(ink), ink.toHex().constData());
}

void TestSaveTestChart::wedgeChartsKeepTheirOwnFormat_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("format");
    // The files that must exist afterwards. An empty list means that the save has to be refused.
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QByteArray>("magic");
    // The wedge decides the format, not the request: w.eps is asked for, a PDF is written, and its
    // suffix is corrected to w.pdf.
    QTest::newRow("PDF asked as EPS")
        << 10 << QStringLiteral("w.eps") << 2 << QStringList{QStringLiteral("w.pdf")} << QByteArray("%PDF");
    QTest::newRow("one PDF for every format")
        << 0 << QStringLiteral("w.tif") << 0 << QStringList{QStringLiteral("w.pdf")} << QByteArray("%PDF");
    QTest::newRow("EPS") << 9 << QStringLiteral("w.eps") << 2 << QStringList{QStringLiteral("w.eps")}
                         << QByteArray("%!PS");
    // This wedge numbers its pages with a blank and no count, "jc 1.tif", unlike the "_1_3" names
    // of ordinary charts.
    QTest::newRow("two pages") << 14 << QStringLiteral("jc.tif") << 0
                               << QStringList{QStringLiteral("jc 1.tif"), QStringLiteral("jc 2.tif")}
                               << QByteArray("II*");
    // This type takes the page names of an ordinary chart, with the count of the shared three-page
    // model. The first and the last page stand for the set.
    QTest::newRow("laid out like a chart")
        << 13 << QStringLiteral("q.tif") << 0
        << QStringList{QStringLiteral("q_1_3.tif"), QStringLiteral("q_3_3.tif")} << QByteArray("II*");
    QTest::newRow("no EPS of this wedge")
        << 3 << QStringLiteral("w.eps") << 2 << QStringList() << QByteArray();
    QTest::newRow("TIFF") << 4 << QStringLiteral("w.tif") << 0 << QStringList{QStringLiteral("w.tif")}
                          << QByteArray("II*");
    // A type without a chart fails the save instead of falling back to another wedge.
    QTest::newRow("unknown wedge") << 6 << QStringLiteral("w.tif") << 0 << QStringList() << QByteArray();
}

void TestSaveTestChart::wedgeChartsKeepTheirOwnFormat()
{
    QFETCH(int, type);
    QFETCH(QString, chosen);
    QFETCH(int, format);
    QFETCH(QStringList, written);
    QFETCH(QByteArray, magic);
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    QVERIFY(!model.pagePixmap(1, 100, 140).isNull());
    ControlWedgeSaveTestChart saver(&model, [type] { return type; });
    // The expected result follows from the list, so a row cannot ask for files and for a refusal
    // at the same time.
    QCOMPARE(saver.saveImages(path(chosen), format), !written.isEmpty());
    for (const QString& name : written)
        QVERIFY2(head(path(name), magic.size()) == magic, qPrintable(name));
    // If the wedge changed the suffix, numbered its pages or refused, nothing may be left under
    // the chosen name: after "PDF asked as EPS" there is w.pdf but no w.eps.
    if (written.isEmpty() || written.first() != chosen)
        QVERIFY(!QFile::exists(path(chosen)));
}

// A page that cannot be written, the first or a later one, fails the whole save, so the user is told.
void TestSaveTestChart::aWedgePageNotWrittenFailsTheSave_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("blocked");
    // The page written before the one that failed, if any.
    QTest::addColumn<QString>("written");
    // The saver does not create the folder "missing", so the only page has nowhere to go.
    QTest::newRow("one page into a missing folder")
        << 4 << QStringLiteral("missing/w.tif") << QString() << QString();
    // Page 1 is written before page 2 fails, and it stays on disk although the save as a whole
    // reports failure.
    QTest::newRow("second of two pages")
        << 14 << QStringLiteral("jc.tif") << QStringLiteral("jc 2.tif") << QStringLiteral("jc 1.tif");
}

void TestSaveTestChart::aWedgePageNotWrittenFailsTheSave()
{
    QFETCH(int, type);
    QFETCH(QString, chosen);
    QFETCH(QString, blocked);
    QFETCH(QString, written);
    // A folder under the page's name takes no file.
    if (!blocked.isEmpty())
        QVERIFY(QDir(m_folder->path()).mkdir(blocked));
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    ControlWedgeSaveTestChart saver(&model, [type] { return type; });
    // The result must be false even when an earlier page succeeded, so the outcome of each page
    // counts and not just that of the first.
    QVERIFY(!saver.saveImages(path(chosen), 0));
    if (!written.isEmpty())
        QVERIFY(QFile::exists(path(written)));
}

void TestSaveTestChart::wedgeFilters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("filters");
    QTest::newRow("0") << 0 << QStringLiteral("Adobe PDF Files (*.pdf)");
    // The order of the filters belongs to the wedge: EPS comes first here, while wedge 8 starts
    // with TIFF.
    QTest::newRow("1") << 1
                       << QStringLiteral("EPS Files (*.eps)\nTIFF Files (*.tif)\nAdobe PDF Files (*.pdf)");
    QTest::newRow("8") << 8 << QStringLiteral("TIFF Files (*.tif)\nEPS Files (*.eps)");
    QTest::newRow("14") << 14 << QStringLiteral("TIFF Files (*.tif)");
    // Type 7 stands for the types without a filter list of their own.
    QTest::newRow("other") << 7 << QStringLiteral("EPS Files (*.eps)");
}

void TestSaveTestChart::wedgeFilters()
{
    QFETCH(int, type);
    QFETCH(QString, filters);
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    ControlWedgeSaveTestChart saver(&model, [type] { return type; });
    // The whole string is compared, so the order and the line breaks count too.
    QCOMPARE(saver.fileFilter(), filters);
}

// A full application is needed, because the tests draw pixmaps and show a widget.
QTEST_MAIN(TestSaveTestChart)
#include "tst_save_test_chart.moc"
