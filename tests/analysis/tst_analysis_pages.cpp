/*
 * Drives DataSetView pages for set A and set B without a user. A model built from null pointers
 * feeds the page, and signal spies, scene items and labels found by object name show the result.
 * Patches are put into the model's set, after which a test emits the model's update signal itself.
 * The file dialog is replaced by a lambda that counts its calls. The title test also shows the
 * page under the application style sheet and measures how its headline wraps.
 */
#include "AnalysisFixtures.h"

#include "support/PictureStyle.h"

#include "analysis/DataSetView.h"
#include "widgets/ColorChart.h"
#include "widgets/ColorSample.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QGraphicsItem>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace KcCT;

class TestAnalysisPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importAsksOnlyOnItsOwnStep_data();
    void importAsksOnlyOnItsOwnStep();
    void filterOffersWhatLoads();
    void previewGrid_data();
    void previewGrid();
    void measuredOnlySetsShowTheirMeasurements();
    void clearedSetKeepsItsName();
    void titleKeepsItsLineInTheProductStyle_data();
    void titleKeepsItsLineInTheProductStyle();
};

void TestAnalysisPages::initTestCase()
{
    // Runs once, before the first test. The workflow is set both in WorkFlow and in WorkflowModel
    // and is not put back here, so a test added to this class starts in data analysis with CMYK.
    WorkFlow::switchTo(eWorkflowType::DataAnalysis);
    WorkflowModel::setWorkflowType(eWorkflowType::DataAnalysis, ColorSpaceCMYK);
}

void TestAnalysisPages::importAsksOnlyOnItsOwnStep_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("emitted");
    // Set 1 belongs to step 36 and set 2 to step 37; on the other step the chooser must not even
    // open. An empty answer is a cancelled dialog: asked once, emitted not at all.
    QTest::newRow("A on 36") << 1 << 36 << QStringLiteral("/data/a.mxf") << 1 << 1;
    QTest::newRow("A on 37") << 1 << 37 << QStringLiteral("/data/a.mxf") << 0 << 0;
    QTest::newRow("B on 37") << 2 << 37 << QStringLiteral("/data/b.txt") << 1 << 1;
    QTest::newRow("B on 36") << 2 << 36 << QStringLiteral("/data/b.txt") << 0 << 0;
    QTest::newRow("cancelled") << 1 << 36 << QString() << 1 << 0;
}

void TestAnalysisPages::importAsksOnlyOnItsOwnStep()
{
    QFETCH(int, set);
    QFETCH(int, step);
    QFETCH(QString, answer);
    int asked = 0;
    const auto before =
        DataSetView::setFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
            ++asked;
            return answer;
        });
    DataAnalysisModel model(nullptr, nullptr, nullptr);
    DataSetView page(&model, DataSetType(set));
    QSignalSpy a(&page, &DataSetView::sgLoadInDataSetAPage);
    QSignalSpy b(&page, &DataSetView::sgLoadInDataSetBPage);
    page.onImportButtonPressed(eWorkflowStep(step));
    // The previous chooser goes back before the first check, because a failing QTEST returns at
    // once and would leave a lambda installed that refers to dead locals.
    DataSetView::setFileChooser(before);
    QTEST(asked, "asked");
    QTEST(int(a.count() + b.count()), "emitted");
    if (!a.isEmpty() || !b.isEmpty())
        QCOMPARE((set == 1 ? a : b).first().first().toString(), answer);
}

void TestAnalysisPages::filterOffersWhatLoads()
{
    const QString filter = DataSetView::measurementFileFilter();
    for (const char* kind : {"*.mxf", "*.txt", "*.icc", "*.icm", "*.cmxf", "*.rmxf"})
        QVERIFY(filter.contains(QLatin1String(kind)));
    // The leading "*." keeps this from matching inside "*.cmxf" or "*.rmxf".
    QVERIFY(!filter.contains(QLatin1String("*.cxf")));
}

void TestAnalysisPages::previewGrid_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("cell");
    // The expected numbers fit the whole part of the square root for the columns and 10000 /
    // (columns + 1), cut, for the cell: 5 patches give 2 and 10000 / 3 = 3333, 100 give 10 and
    // 10000 / 11 = 909.
    QTest::newRow("1") << 1 << 1 << 5000;
    QTest::newRow("5") << 5 << 2 << 3333;
    QTest::newRow("100") << 100 << 10 << 909;
}

void TestAnalysisPages::previewGrid()
{
    QFETCH(int, n);
    int columns = 0;
    int cell = 0;
    DataSetView::previewGrid(n, columns, cell);
    QTEST(columns, "columns");
    QTEST(cell, "cell");
    DataAnalysisModel model(nullptr, nullptr, nullptr);
    DataSetView page(&model, kDataSetA);
    QSignalSpy meta(&page, &DataSetView::sgUpdateMetaInfo);
    PatchList_t set;
    for (int i = 0; i < n; ++i)
        set.append(fixtures::labPatch({double(i), 0, 0, 0}, 50, 0, 0));
    model.getDataSetA() = set;
    model.setDataSetAName(QStringLiteral("/data/set.mxf"));
    emit model.sgUpdateDataSetA();
    QCOMPARE(meta.last().first().toString(), QString::number(n));
    // In ascending order, siblings of equal z value come in insertion order, so an index can stand
    // for a patch's place. For n = 5, last is min(4, 2) = 2, expected at x = 6666.
    const QList<QGraphicsItem*> items = page.chartScene()->items(Qt::AscendingOrder);
    QCOMPARE(items.size(), n);
    // Rows hold columns + 1 samples: the last one of a row and the first of the next.
    const int last = qMin(n - 1, columns);
    QCOMPARE(items.at(last)->pos(), QPointF(last * cell, 0));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("_dataSetAFileNameLabel"))->text(),
             QStringLiteral("set.mxf"));
}

void TestAnalysisPages::measuredOnlySetsShowTheirMeasurements()
{
    DataAnalysisModel model(nullptr, nullptr, nullptr);
    DataSetView page(&model, kDataSetB);
    Patch measuredOnly;
    measuredOnly.addMeasurement(kIlluminationM2, new LabColorValue(50, 10, 10));
    model.getDataSetB() = {measuredOnly};
    emit model.sgUpdateDataSetB();
    const QList<QGraphicsItem*> items = page.chartScene()->items();
    QCOMPARE(items.size(), 1);
    QCOMPARE(static_cast<ColorSample*>(items.first())->displayMode(), int(ColorSample::MeasurementOnly));
}

void TestAnalysisPages::clearedSetKeepsItsName()
{
    DataAnalysisModel model(nullptr, nullptr, nullptr);
    DataSetView page(&model, kDataSetA);
    model.getDataSetA() = {fixtures::labPatch({0, 0, 0, 0}, 50, 0, 0)};
    model.setDataSetAName(QStringLiteral("/data/set.mxf"));
    emit model.sgUpdateDataSetA();
    QSignalSpy meta(&page, &DataSetView::sgUpdateMetaInfo);
    // No update signal is emitted by hand here: clearing alone has to make the page report 0
    // patches and empty its scene, while the file name stays until reset().
    model.clearDataSetA();
    QCOMPARE(meta.last().first().toString(), QStringLiteral("0"));
    QVERIFY(page.chartScene()->items().isEmpty());
    auto* name = page.findChild<QLabel*>(QStringLiteral("_dataSetAFileNameLabel"));
    QCOMPARE(name->text(), QStringLiteral("set.mxf"));
    QSignalSpy green(&page, &DataSetView::sgWorkflowStepSetGreen);
    page.reset();
    QVERIFY(name->text().isEmpty());
    QCOMPARE(green.count(), 1);
}

QTEST_MAIN(TestAnalysisPages)
#include "tst_analysis_pages.moc"

void TestAnalysisPages::titleKeepsItsLineInTheProductStyle_data()
{
    QTest::addColumn<int>("set");
    QTest::newRow("set A") << int(kDataSetA);
    QTest::newRow("set B") << int(kDataSetB);
}

// The headline shares its row with a spacer: squeezed to its minimum width it stood a word a line down
// the page.
void TestAnalysisPages::titleKeepsItsLineInTheProductStyle()
{
    QFETCH(int, set);
    QVERIFY(useProductStyle());
    {
        DataAnalysisModel model(nullptr, nullptr, nullptr);
        DataSetView page(&model, DataSetType(set));
        page.resize(1024, 640);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* title = page.findChild<QLabel*>(QStringLiteral("_dataSetTitleLabel"));
        QVERIFY(title);
        const QFontMetrics metrics = title->fontMetrics();
        const auto lines = [&] {
            // Lays the title out at the label's present width with height to spare. Whole-number
            // division drops the rest, so 65 px at a spacing of 20 count as 3 lines.
            const QRect room(0, 0, title->contentsRect().width(), 10000);
            return metrics.boundingRect(room, Qt::TextWordWrap, title->text()).height() /
                   metrics.lineSpacing();
        };
        // Retries while events are processed, since the layout may still settle after the window
        // is exposed; the lambda reads the width anew on each try.
        QTRY_VERIFY2(lines() <= 2,
                     qPrintable(QStringLiteral("%1 lines in %2 px").arg(lines()).arg(title->width())));
    }
    // Page and model ended with the block above, so the page is not restyled when the
    // application's sheet is cleared.
    qApp->setStyleSheet(QString());
}
