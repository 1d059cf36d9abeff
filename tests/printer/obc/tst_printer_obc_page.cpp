// The optical-brightener step's grey chart scenes and page offscreen: the
// geometry of both layouts, the marks of the chosen letters and the clicks
// that choose them, and the page's letters, refusals and file names.
#include "BrightenedPrint.h"
#include "PictureStyle.h"
#include "TemporaryHome.h"
#include "support/PatientWait.h"

#include "colour/CmykColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "printer/measurepages/LabelWithoutPatch.h"
#include "printer/measurepages/PixmapItem.h"
#include "printer/obc/OBCOculanGen2TestChartScene.h"
#include "printer/obc/OBCParametersModel.h"
#include "printer/obc/OBCParametersView.h"
#include "printer/obc/PatchWithLabel.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "services/Customization.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowModel.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The 76 greys of a computed chart: grey targets whose K rises along each column.
KcCT::PatchList_t greyList(int count)
{
    // K is 20 + i, so 76 greys run from 20 to 95 and 40 greys from 20 to 59. No two greys of a
    // list are alike.
    KcCT::PatchList_t greys;
    for (int i = 0; i < count; ++i)
        greys.append(brightenedprint::spectralPatch({0.0, 0.0, 0.0, 20.0 + i}));
    return greys;
}

// Walks all items of the scene, where marks and margin letters lie beside the patches, hence the
// cast. Returns null if no patch has that column and letter; the callers ask for letters A to S
// and columns 0 to 3 of a chart already drawn. The scene owns the result, so it is good only until
// the next clear().
PatchWithLabel* patchAt(QGraphicsScene& scene, int column, const QString& letter)
{
    for (QGraphicsItem* item : scene.items()) {
        auto* patch = dynamic_cast<PatchWithLabel*>(item);
        if (patch && patch->column() == column && patch->label() == letter)
            return patch;
    }
    return nullptr;
}

// Sends the scene a bare left-button release, with no press before it and no view involved.
// sendEvent() delivers at once, so the scene has handled the click when this returns, and the
// event can live on the stack.
void click(QGraphicsScene& scene, const QPointF& at)
{
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setScenePos(at);
    release.setButton(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &release);
}

// Records the file dialogs asked for and cancels them.
class FileDialogs : public ModalAnswerer
{
public:
    // Answers modal dialogs from construction to destruction, so a test creates it before pressing
    // a button that may open one. The destructor installs null, not a previous answerer, so two of
    // these must not overlap.
    FileDialogs() { install(this); }
    ~FileDialogs() override { install(nullptr); }
    // The callback is left unused and every dialog is answered as rejected; only file dialogs
    // leave a trace in the list.
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        // value(0) yields an empty string when nothing is selected, so the list still gains one
        // entry per file dialog.
        if (auto* files = qobject_cast<QFileDialog*>(dialog))
            proposed << files->selectedFiles().value(0);
        return QDialog::Rejected;
    }
    QStringList proposed;
};

} // namespace

class TestPrinterObcPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        usePictureStyle(m_pictures);
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOBC, TestChartColorSpace(1));
        KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    }

    // Each test function and each data row starts with a new chart, OBC record, model and page.
    // The wrapper, the home folder and the workflow type carry over from one to the next.
    void init()
    {
        m_chart = std::make_unique<TestChartInfo>();
        m_chart->setColorSpace(1);
        m_obc = std::make_unique<OBCInfo>();
        m_model = new OBCParametersModel(CxfWrapper::instance(), &m_wrapper, m_chart.get(), m_obc.get());
        m_page = std::make_unique<OBCParametersView>(nullptr, m_model);
        // From here the page owns the model and deletes it with itself; m_model is just a way to
        // reach it.
        m_model->setParent(m_page.get());
    }

    // The basic conditions name the chart's printer and paper, and say "None" for one not chosen yet.
    void basicConditionsNameThePrinterAndPaper_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("paper");
        QTest::newRow("both chosen") << "Proof CMYK"
                                     << "Glossy";
        QTest::newRow("neither chosen") << ""
                                        << "";
    }

    void basicConditionsNameThePrinterAndPaper()
    {
        QFETCH(QString, printer);
        QFETCH(QString, paper);
        m_chart->setPrinterName(printer);
        m_chart->setPaperName(paper);
        // The names reach the chart after the page was built, so the labels have to pick them up
        // later, at the latest when the page is shown.
        m_page->show();
        QCOMPARE(m_page->findChild<QLabel*>("_lblPrinterName")->text(),
                 printer.isEmpty() ? QStringLiteral("None") : printer);
        QCOMPARE(m_page->findChild<QLabel*>("_lblPaperName")->text(),
                 paper.isEmpty() ? QStringLiteral("None") : paper);
    }

    void sceneGeometry_data()
    {
        QTest::addColumn<bool>("margins");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("columnWidth");
        // Four columns share the width with three gaps of 3: 25 is 2 * 8 + 9, giving 575 / 4 =
        // 143, and 129 is 2 * 60 + 9, giving 471 / 4 = 117. The integer division leaves the
        // remainder at the right edge.
        QTest::newRow("letters in the patches") << false << 8 << (600 - 25) / 4;
        QTest::newRow("letters in the margins") << true << 60 << (600 - 129) / 4;
    }

    void sceneGeometry()
    {
        QFETCH(bool, margins);
        QFETCH(int, left);
        QFETCH(int, columnWidth);
        std::unique_ptr<OBCTestChartScene> scene(margins ? new OBCOculanGen2TestChartScene(nullptr)
                                                         : new OBCTestChartScene(nullptr));
        scene->setSceneRect(0, 0, 600, 800);
        scene->drawChart(greyList(40), 5);
        // 740 / 19 gives 38, so row A starts at y = 30 and row S at 30 + 18 * 38 = 714, ending at
        // 752.
        const int rowHeight = (800 - 60) / 19;
        int patches = 0;
        int labels = 0;
        for (QGraphicsItem* item : scene->items()) {
            labels += dynamic_cast<LabelWithoutPatch*>(item) ? 1 : 0;
            auto* patch = dynamic_cast<PatchWithLabel*>(item);
            if (!patch)
                continue;
            ++patches;
            // The letter gives the row, A being 0 and S being 18. With 40 greys, columns 0 and 1
            // are full (38) and column 2 holds just A and B: its B has index 2 * 19 + 1 = 39 and
            // is listed, its C has index 40 and is not.
            const int row = patch->label().at(0).unicode() - 'A';
            QCOMPARE(patch->pos(), QPointF(left + patch->column() * (columnWidth + 3), 30 + row * rowHeight));
            QCOMPARE(patch->boundingRect(), QRectF(0, 0, columnWidth, rowHeight));
            QCOMPARE(patch->showsLabel(), !margins);
            // The list holds the first 40 greys, column after column; the rest are grey.
            const bool listed = 19 * patch->column() + row < 40;
            QCOMPARE(patch->color() == QColor(Qt::gray), !listed);
        }
        QCOMPARE(patches, 76);
        // 38 is two labels for each of the 19 rows.
        QCOMPARE(labels, margins ? 38 : 0);
        // A state other than the three draws no message and no marks.
        QVERIFY(!scene->selector(0));
    }

    void letterMarks()
    {
        OBCTestChartScene scene(nullptr);
        scene.setSceneRect(0, 0, 600, 800);
        scene.drawChart(greyList(76), 1);
        // selectLetter() tells whether the column now has a chosen letter: true for "C", false for
        // "-", which also hides the mark and empties the stored letter.
        QVERIFY(scene.selectLetter(QStringLiteral("C"), 1));
        QVERIFY(scene.selector(1)->isVisible());
        QCOMPARE(scene.selector(1)->pos(), patchAt(scene, 1, QStringLiteral("C"))->scenePos());
        QVERIFY(!scene.selectLetter(QStringLiteral("-"), 1));
        QVERIFY(!scene.selector(1)->isVisible());
        QVERIFY(scene.selectedLetter(1).isEmpty());

        QSignalSpy clicked(&scene, &OBCTestChartScene::sgGrayPatchLetterClicked);
        PatchWithLabel* first = patchAt(scene, 2, QStringLiteral("E"));
        // The offset of 5 lands inside the patch, which is 143 by 38 here.
        click(scene, first->scenePos() + QPointF(5, 5));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().at(0).toString(), QStringLiteral("E"));
        QCOMPARE(clicked.first().at(1).toInt(), 2);
        QCOMPARE(scene.selector(2)->pos(), first->scenePos()); // shown at once
        PatchWithLabel* second = patchAt(scene, 2, QStringLiteral("K"));
        click(scene, second->scenePos() + QPointF(5, 5));
        // The first mark of a column appears in place, but a later one starts from the old patch.
        // This check must follow the click directly, before the event loop can move the mark.
        QCOMPARE(scene.selector(2)->pos(), first->scenePos()); // slides there
        QTRY_COMPARE_WITH_TIMEOUT(scene.selector(2)->pos(), second->scenePos(), kPatientWaitMs);
        // (1, 1) lies left of the first column (x = 8) and above the first row (y = 30), so the
        // count stays at the two clicks on E and K.
        click(scene, QPointF(1, 1)); // the background
        QCOMPARE(clicked.size(), 2);

        // Chosen letters are marked again after a redraw in state 1, and forgotten under a message.
        const QPointF chosen = second->scenePos();
        // clear() deletes the patches, so the pointers first and second must not be used from here
        // on; the position was copied beforehand.
        scene.clear();
        scene.drawChart(greyList(76), 1);
        QCOMPARE(scene.selector(2)->pos(), chosen);
        scene.clear();
        scene.drawChart(greyList(76), -1);
        scene.clear();
        scene.drawChart(greyList(76), 1);
        QVERIFY(!scene.selector(2)->isVisible());
    }

    void lettersMarkTheStep()
    {
        m_chart->setTitle(QStringLiteral("Brightened paper"));
        m_chart->setCorePatches(brightenedprint::gridPatches());
        // The greys are computed directly on the wrapper, without the model's worker, so there is
        // no signal to wait for and the model has to be told to update afterwards.
        QVERIFY(m_wrapper.generateOBCGrayValues(*m_chart, *m_obc));
        m_model->updateAfterWorkflowLoad();
        m_page->resize(1000, 560);
        m_page->show();
        auto* n8 = m_page->findChild<QComboBox*>(QStringLiteral("_N8ComboBox"));
        // The entry "-" and the 19 letters A to S.
        QCOMPARE(n8->count(), 20);
        QCOMPARE(n8->itemText(0), QStringLiteral("-"));
        QCOMPARE(n8->itemText(19), QStringLiteral("S"));
        QVERIFY(n8->isEnabled());
        QSignalSpy green(m_page.get(), &OBCParametersView::sgWorkflowStepSetGreen);
        // The slot is called by its name with the combo index, and the box itself is not touched.
        // Index 4 is stored as 3 and marks D, the fourth letter, in column 0; index 0 takes the
        // choice back.
        QMetaObject::invokeMethod(m_page.get(), "on__N8ComboBox_activated", Q_ARG(int, 4));
        QCOMPARE(m_obc->n8Index(), 3);
        // N8 alone is enough to turn the step green, and clearing it turns the green off again.
        QCOMPARE(green.last().at(1).toBool(), true);
        QCOMPARE(m_page->chartScene()->selectedLetter(0), QStringLiteral("D"));
        QMetaObject::invokeMethod(m_page.get(), "on__N8ComboBox_activated", Q_ARG(int, 0));
        QCOMPARE(green.last().at(1).toBool(), false);
        QVERIFY(!m_page->chartScene()->selector(0)->isVisible());

        // Another layout keeps the letters and marks them again.
        QMetaObject::invokeMethod(m_page.get(), "on__N65ComboBox_activated", Q_ARG(int, 7));
        // Changing the type replaces the scene, so chartScene() is asked anew each time instead of
        // being kept in a variable. Index 7 chosen for N65 before the change is still G in column
        // 1 of the new scene.
        QMetaObject::invokeMethod(m_page.get(), "on__grayChartTypeComboBox_activated", Q_ARG(int, 1));
        QVERIFY(qobject_cast<OBCOculanGen2TestChartScene*>(m_page->chartScene()));
        QCOMPARE(m_page->chartScene()->selectedLetter(1), QStringLiteral("G"));
        QCOMPARE(m_model->n65ComboIndex(), 7);
        // Runs only when the environment names a folder for pictures, and checks nothing.
        if (!m_pictures.isEmpty()) {
            QMetaObject::invokeMethod(m_page.get(), "on__N8ComboBox_activated", Q_ARG(int, 9));
            QMetaObject::invokeMethod(m_page.get(), "on__N5ComboBox_activated", Q_ARG(int, 11));
            QMetaObject::invokeMethod(m_page.get(), "on__N35ComboBox_activated", Q_ARG(int, 8));
            // Marks may still be sliding to their patches; the wait lets them arrive before the
            // page is grabbed.
            QTest::qWait(700);
            m_page->grab().save(m_pictures + QStringLiteral("/obc-step.png"));
        }
    }

    void otherStepsAndWorkflowsDoNothing()
    {
        FileDialogs dialogs;
        QSignalSpy green(m_page.get(), &OBCParametersView::sgWorkflowStepSetGreen);
        QMetaObject::invokeMethod(m_page.get(), "onImportButtonPressed",
                                  Q_ARG(eWorkflowStep, eWorkflowStep::Measurement));
        QMetaObject::invokeMethod(m_page.get(), "onSaveButtonPressed",
                                  Q_ARG(eWorkflowStep, eWorkflowStep::TestChart));
        // The workflow type is global, so it is put back before the checks: a failing QVERIFY
        // leaves the function at once and would otherwise hand the wrong workflow to the tests
        // that follow.
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
        m_page->onMeasurementDropped(m_home.path() + QStringLiteral("/x.oxf"));
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOBC, TestChartColorSpace(1));
        QVERIFY(dialogs.proposed.isEmpty());
        QVERIFY(green.isEmpty());
    }

    // Without a chart title the dialogs propose the default names; a cancel changes nothing.
    void defaultFileNames()
    {
        FileDialogs dialogs;
        m_page->findChild<QLabel*>(QStringLiteral("_obcParametersLabel"))->clear();
        QMetaObject::invokeMethod(m_page.get(), "onSaveButtonPressed",
                                  Q_ARG(eWorkflowStep, eWorkflowStep::OBC));
        m_obc->setGrayPatches(greyList(76));
        // Draws the chart on the same wrapper the model was given, so that there is a grey chart
        // to save when the button is pressed.
        QVERIFY(!m_wrapper.generateOBCChartImage(*m_obc, 300, 400).isNull());
        QMetaObject::invokeMethod(m_page.get(), "on__btnSaveAs_clicked");
        // The entries follow the order of the two presses: the parameters file first, then the
        // chart image.
        QCOMPARE(dialogs.proposed.size(), 2);
        QVERIFY(dialogs.proposed[0].endsWith(QStringLiteral("/My OBC parameters.oxf")));
        QVERIFY(dialogs.proposed[1].endsWith(QStringLiteral("/Default gray chart.tif")));
    }

private:
    TemporaryHome m_home;
    const QString m_pictures = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    TestChartWrapper m_wrapper;
    std::unique_ptr<TestChartInfo> m_chart;
    std::unique_ptr<OBCInfo> m_obc;
    OBCParametersModel* m_model = nullptr;
    // Declared last and so destroyed first, taking the model with it while the wrapper, chart and
    // OBC record the model points to are still alive.
    std::unique_ptr<OBCParametersView> m_page;
};

QTEST_MAIN(TestPrinterObcPage)
#include "tst_printer_obc_page.moc"
