// Saving chart pages as images: the page names of several pages, the over-write question, the
// remembered folder, and the control wedges' compiled-in charts.
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/charts/ChartEnvironment.h"
#include "printer/charts/TestChartInfo.h"
#include "printer/printing/SaveTestChart.h"
#include "services/PalvixSettings.h"
#include "support/TemporaryHome.h"

#include <QtTest>

namespace {

class WorkflowEnvironment : public ChartEnvironment
{
public:
    int workflowType() const override { return 6; }
    bool isSimpleEdition() const override { return false; }
};

constexpr int kCmykVariable = 14;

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
    void formatsAndPageNames();

private:
    QString path(const QString& name) const { return m_folder->filePath(name); }
    // Answers the save dialog with the planned paths in turn and records the start paths.
    void answerDialogWith(const QStringList& answers);

    TemporaryHome m_home;
    WorkflowEnvironment m_environment;
    TestChartWrapper m_wrapper;
    TestChartInfo m_chart;
    QScopedPointer<QTemporaryDir> m_folder;
    QStringList m_startPaths;
};

void TestSaveTestChart::initTestCase()
{
    ChartEnvironment::setCurrent(&m_environment);
    m_chart.setColorSpace(1);
    m_chart.setTestChartType(kCmykVariable);
    m_chart.setMeasurementDevice(1);
    m_chart.setPaperFormat(1);
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    // The smallest chart of three pages.
    for (int patches = 100; patches <= 2000 && model.pageCount() != 3; patches += 25) {
        QCOMPARE(m_wrapper.generatePatchSet(kCmykVariable, 50, patches, m_chart), patches);
        QVERIFY(!model.pagePixmap(1, 100, 140).isNull());
    }
    QCOMPARE(model.pageCount(), 3);
}

void TestSaveTestChart::init()
{
    m_folder.reset(new QTemporaryDir);
    QVERIFY(m_folder->isValid());
    m_startPaths.clear();
    PalvixSettings::instance()->setSaveImagePath(QStringLiteral("/nowhere"));
}

void TestSaveTestChart::cleanup()
{
    SaveTestChart::setSaveDialog({});
}

void TestSaveTestChart::answerDialogWith(const QStringList& answers)
{
    auto remaining = std::make_shared<QStringList>(answers);
    SaveTestChart::setSaveDialog(
        [this, remaining](const QString& caption, const QString& start, const QString&) {
            m_startPaths.append(start);
            if (caption != QLatin1String("Save test chart image as") || remaining->isEmpty())
                return QString();
            return remaining->takeFirst();
        });
}

void TestSaveTestChart::everyPageIsSavedInEachFormat_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("TIFF") << QStringLiteral("tif") << QByteArray("II*");
    QTest::newRow("PDF") << QStringLiteral("pdf") << QByteArray("%PDF");
    QTest::newRow("EPS") << QStringLiteral("eps") << QByteArray("%!PS");
}

void TestSaveTestChart::everyPageIsSavedInEachFormat()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, magic);
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    QVERIFY(!model.pagePixmap(1, 100, 140).isNull());
    answerDialogWith({path(QStringLiteral("chart.") + suffix)});
    os::RecordingMessageBoxAnswerer boxes;
    SaveTestChart saver(&model);
    saver.saveWithDialog(QStringLiteral("CMYK: 3/3"));

    QCOMPARE(m_startPaths, QStringList{QStringLiteral("/nowhere/CMYK_ 3_3")});
    QVERIFY(boxes.requests().isEmpty());
    for (int page = 1; page <= 3; ++page) {
        const QString file = path(QStringLiteral("chart_%1_3.").arg(page) + suffix);
        QVERIFY2(head(file, magic.size()) == magic, qPrintable(file));
    }
    QVERIFY(!QFile::exists(path(QStringLiteral("chart.") + suffix)));
    QCOMPARE(PalvixSettings::instance()->saveImagePath(), m_folder->path());
}

void TestSaveTestChart::overWritingIsAskedFirst()
{
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    QVERIFY(!model.pagePixmap(1, 100, 140).isNull());
    QFile existing(path(QStringLiteral("chart_2_3.tif")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    const QString chosen = path(QStringLiteral("chart.tif"));
    answerDialogWith({chosen, chosen});
    os::RecordingMessageBoxAnswerer boxes;
    boxes.planAnswer(QMessageBox::No);
    boxes.planAnswer(QMessageBox::Yes);
    SaveTestChart saver(&model);
    saver.saveWithDialog(QString());

    const QList<os::MessageBoxRequest> asked = boxes.requests();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).text, chosen + QStringLiteral(" already exists; over-write?"));
    // After No the dialog opens again on the chosen name.
    QCOMPARE(m_startPaths, (QStringList{QStringLiteral("/nowhere/My test chart image"), chosen}));
    QCOMPARE(head(path(QStringLiteral("chart_2_3.tif")), 3), QByteArray("II*"));
}

void TestSaveTestChart::aDeclinedNameIsOfferedAgain()
{
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    QVERIFY(!model.pagePixmap(1, 100, 140).isNull());
    QFile existing(path(QStringLiteral("chart_3_3.pdf")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    answerDialogWith({path(QStringLiteral("chart.pdf"))});
    os::RecordingMessageBoxAnswerer boxes;
    boxes.planAnswer(QMessageBox::No);
    SaveTestChart saver(&model);
    saver.saveWithDialog(QStringLiteral("chart"));
    // Declined, then cancelled: nothing is written and the folder is not remembered.
    QCOMPARE(boxes.requests().size(), 1);
    QCOMPARE(m_startPaths.size(), 2);
    QVERIFY(!QFile::exists(path(QStringLiteral("chart_1_3.pdf"))));
    QCOMPARE(QFileInfo(path(QStringLiteral("chart_3_3.pdf"))).size(), 0);
    QCOMPARE(PalvixSettings::instance()->saveImagePath(), QStringLiteral("/nowhere"));
}

void TestSaveTestChart::aFailedSaveKeepsTheFolder()
{
    TestChartWrapper wrapper;
    TestChartInfo empty;
    empty.setColorSpace(1);
    TestChartModel model(&wrapper, CxfWrapper::instance(), &empty);
    const QString chosen = path(QStringLiteral("chart.tif"));
    answerDialogWith({chosen});
    os::RecordingMessageBoxAnswerer boxes;
    SaveTestChart saver(&model);
    saver.saveWithDialog(QString());
    QCOMPARE(boxes.requests().size(), 1);
    QCOMPARE(boxes.requests().at(0).text, QStringLiteral("Unable to save images to %1.").arg(chosen));
    QCOMPARE(boxes.requests().at(0).caption, QStringLiteral("Error"));
    QCOMPARE(PalvixSettings::instance()->saveImagePath(), QStringLiteral("/nowhere"));
}

void TestSaveTestChart::formatsAndPageNames()
{
    QCOMPARE(SaveTestChart::formatOfFile(QStringLiteral("a.tif")), 0);
    QCOMPARE(SaveTestChart::formatOfFile(QStringLiteral("a.pdf")), 1);
    QCOMPARE(SaveTestChart::formatOfFile(QStringLiteral("a.eps")), 2);
    // The suffix matches exactly: an upper-case one is TIFF.
    QCOMPARE(SaveTestChart::formatOfFile(QStringLiteral("a.PDF")), 0);
    QCOMPARE(SaveTestChart::formatOfFile(QStringLiteral("a")), 0);
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    QVERIFY(!model.pagePixmap(1, 100, 140).isNull());
    SaveTestChart saver(&model);
    QCOMPARE(saver.pageFileNames(QStringLiteral("/x/chart.v2.tif")),
             (QStringList{QStringLiteral("/x/chart.v2_1_3.tif"), QStringLiteral("/x/chart.v2_2_3.tif"),
                          QStringLiteral("/x/chart.v2_3_3.tif")}));
    QVERIFY(saver.fileFilter().split(QLatin1Char('\n')).contains(QStringLiteral("Adobe PDF Files (*.pdf)")));
}

QTEST_MAIN(TestSaveTestChart)
#include "tst_save_test_chart.moc"
