// The uniformity steps as pages: the Select step's grid choice and display, the Measurement step
// after a failed run, and the Results step's choice of file and its kept tolerances.
#include "UniformityFixtures.h"
#include "support/DisplayRunSetup.h"
#include "support/SpectrophotometerDisplayInstrument.h"

#include "display/pages/DisplayMeasurePatchesUtility.h"
#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/uniformity/core/DisplayUniformityPageModel.h"
#include "display/uniformity/core/DisplayUniformityResult3DView.h"
#include "display/uniformity/core/DisplayUniformityResultsModel.h"
#include "display/uniformity/fullscreen/DisplayUniformityPageView.h"
#include "display/uniformity/fullscreen/LumettoDisplayUniformityPageView.h"
#include "display/uniformity/fullscreen/OculanDisplayUniformityPageView.h"
#include "display/uniformity/fullscreen/TintorraDisplayUniformityPageView.h"
#include "display/uniformity/fullscreen/UniformityPageSource.h"
#include "display/uniformity/steps/DisplayUniformityMeasurementModel.h"
#include "display/uniformity/steps/DisplayUniformityMeasurementView.h"
#include "display/uniformity/steps/DisplayUniformityResultsView.h"
#include "display/uniformity/steps/DisplayUniformitySelectModel.h"
#include "display/uniformity/steps/DisplayUniformitySelectView.h"
#include "display/uniformity/steps/UniformityFileList.h"
#include "display/uniformity/steps/UniformityPages.h"

#include "CorvaneDevice.h"
#include "CorvaneSim.h"
#include "assets/WorkspaceUtilities.h"
#include "cxf/Cxf3UniformityFile.h"
#include "devices/OculanGen2DeviceController.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/DeviceSettings.h"
#include "services/TintorraCustomization.h"
#include "widgets/GlintStyleSliderWidget.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/ReflectionContainerWidget.h"
#include "workflow/WorkFlow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>

using UniformityFixtures::measureGrid;

namespace {

// A saved, measured 3 x 3 set of the display, renamed to the given date and time.
QString saveSet(const QString& display, const QString& stamp, double centre)
{
    // The record is a local one, so saving a set leaves the cells in m_setup.uniformity as they
    // are. Grid type and initGrid both come before measureGrid, which fills the nine cells that
    // initGrid lays out.
    DisplayUniformityInfo record;
    record.setDisplayName(display);
    record.setGridType(1);
    record.initGrid(1);
    QVector<double> luminance(9, 100.0);
    // Index 4 is the middle of nine cells (1 * 3 + 1). The other eight stay at 100, so a centre of
    // 150 later reads as a spread of 50.
    luminance[4] = centre;
    measureGrid(record, luminance);
    const QString folder = WorkspaceUtilities::uniformityMeasurementFileName(3);
    std::unique_ptr<Cxf3UniformityFile> file(createUniformityFile(3));
    // An empty name tells the caller that the set was not written; the callers check for it before
    // they rely on the folder's contents.
    if (!file->saveAssetFile(record, folder))
        return QString();
    // The set is first saved under the name the file layer gives it, then renamed so that the test
    // decides its date. QFile::rename does not replace an existing file, so a display and stamp
    // pair can be used once per folder.
    const QString name = folder + QStringLiteral("uni_%1_%2.duxf").arg(cleanAssetTag(display), stamp);
    QFile::rename(file->assetFileName(), name);
    return name;
}

// An edition that offers the colorimeter beside the dial instruments.
class ColorimeterEdition : public TintorraCustomization
{
public:
    bool supportsVistrel3() const override { return true; }
};

// An edition in the plain style, which offers the u'v' tolerance of the results page.
class PlainStyleEdition : public TintorraCustomization
{
public:
    bool isPlainStyleEdition() const override { return true; }
};

// A factory entry and the step page made over it.
using Make = QObject* (DisplayModelFactory::*)();
using Page = QWidget* (*)(DisplayModelFactory*, QWidget*);

// An instrument family's full-screen page with the picture it draws on the cell to measure in reach.
template <class Family> class PositionedPage : public Family
{
public:
    using DisplayUniformityPageView::positionImage;
    using Family::Family;
};

// Answers the placement box with OK and keeps its text.
class PlacementAnswer : public ModalAnswerer
{
public:
    // The answerer is in force for this object's lifetime. The destructor installs nullptr rather
    // than an earlier answerer, so two of these must not be nested.
    PlacementAnswer() { ModalAnswerer::install(this); }
    ~PlacementAnswer() override { ModalAnswerer::install(nullptr); }
    // The dialog is never run: the callback that would run it is left unnamed and OK is returned
    // at once, so a test does not block on a modal box. A dialog that is not a message box gets OK
    // too, but leaves no entry in the lists.
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            texts << box->text();
            // A box of its own on top of the page, at the screen point it was given.
            windows << (box->isWindow() && (box->windowFlags() & Qt::WindowStaysOnTopHint) &&
                        box->pos() == QPoint(700, 0));
        }
        return QMessageBox::Ok;
    }
    // Grows in step with the list of flags below, one entry in both per message box. A test that
    // clears one must clear the other, or their sizes no longer match.
    QStringList texts;
    // True for a box that was a top-level window, had the stay-on-top hint and stood at the
    // expected point. One false entry means that a box missed at least one of the three.
    QList<bool> windows;
};

using PositionPicture = QImage (*)(DisplayUniformityPageModel*, DisplayMeasureTestPatchesModel*);

// One instance per instrument family gives plain functions of the same type, so a data row can
// hold the family as an ordinary function pointer.
template <class Family>
QImage positionPicture(DisplayUniformityPageModel* model, DisplayMeasureTestPatchesModel* testPatches)
{
    PositionedPage<Family> page(model, testPatches, "Tintorra");
    // Returned by value because the page dies at the end of this function. The copied QImage keeps
    // its own hold on the pixels, where the pointer would dangle.
    return *page.positionImage();
}

} // namespace

// QTest keeps the table's cells as QVariant, so these pointer types must be declared to the
// meta-type system. The macro has to stand at global scope, ahead of the first addColumn or QFETCH
// that uses the type.
Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(PositionPicture)

class TestUniformitySteps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order declared here, on one object, and m_setup.uniformity
    // carries its display name, grid and cells from one test to the next. The unreadable-set test,
    // for example, sets no display name and works with the "Display 1" left by the test before it.
    // Check such dependencies before moving a slot.
    void initTestCase();
    void factoryHandsOutTheRealModels_data();
    void factoryHandsOutTheRealModels();
    void everyInstrumentsPageSharesTheFactorysPageModel();
    void selectStepChoosesDisplayAndGrid();
    void failedRunStartsTheCellsAfresh();
    void resultsTakeTheNewestSetOfExactlyThisDisplay();
    void unreadableNewestSetIsReported();
    void uvToleranceIsOfferedInThePlainStyleOnly_data();
    void uvToleranceIsOfferedInThePlainStyleOnly();
    void everyFamilysPageMarksTheCellWithTheOrangeRing_data();
    void everyFamilysPageMarksTheCellWithTheOrangeRing();
    void measuredCellTextHasRoomForItsWidestLine();
    void colorimeterPageWaitsForTheInstrumentsPosition_data();
    void colorimeterPageWaitsForTheInstrumentsPosition();
    void dialPageFollowsThePlacementCheck_data();
    void resultsPageKeepsItsTrendPageInStep();
    void dialPageFollowsThePlacementCheck();
    void acceleratedChoiceHoldsWhenTheModeChanges_data();
    void acceleratedChoiceHoldsWhenTheModeChanges();

private:
    DisplayRunSetup m_setup;
    // One recorder serves the whole class. A test therefore either counts the requests before its
    // own step or, like the failed-run test, expects that no box has come up since the start.
    os::RecordingMessageBoxAnswerer m_answerer;
};

void TestUniformitySteps::initTestCase()
{
    DisplayRunSetup::prepareProgram();
    WorkflowModel::setWorkflowType(eWorkflowType(11), TestChartColorSpace(0));
    WorkFlow::switchTo(eWorkflowType(11));
    // The factory receives plain addresses of m_setup's records, so the models and pages built
    // here must not be used once those records are gone.
    m_setup.models = std::make_unique<DisplayModelFactory>(m_setup.options, &m_setup.measurements,
                                                           &m_setup.qaReference, &m_setup.uniformity);
    m_setup.pages = std::make_unique<DisplayPageSet>(m_setup.models.get());
    // Done once here, before the first test asks the factory for a model or a step page.
    UniformityPages::registerModels();
}

void TestUniformitySteps::factoryHandsOutTheRealModels_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<Page>("page");
    QTest::addColumn<QByteArray>("className");
    // The explicit Make, Page and QByteArray give the cells exactly the column types. The class
    // name shows why: a bare string literal would be stored as a QString, and QTest would reject
    // it for a QByteArray column.
    QTest::newRow("select") << Make(&DisplayModelFactory::createDisplayUniformitySelectModel)
                            << Page(&UniformityPages::makeSelectPage)
                            << QByteArray("DisplayUniformitySelectModel");
    QTest::newRow("measurement") << Make(&DisplayModelFactory::createDisplayUniformityMeasurementModel)
                                 << Page(&UniformityPages::makeMeasurementPage)
                                 << QByteArray("DisplayUniformityMeasurementModel");
    QTest::newRow("results") << Make(&DisplayModelFactory::createDisplayUniformityResultsModel)
                             << Page(&UniformityPages::makeResultsPage)
                             << QByteArray("DisplayUniformityResultsModel");
}

// Each entry makes a new model of its own class for the caller, and the step page keeps the one the
// factory made for it.
void TestUniformitySteps::factoryHandsOutTheRealModels()
{
    QFETCH(Make, make);
    QFETCH(Page, page);
    QFETCH(QByteArray, className);
    DisplayModelFactory& factory = *m_setup.models;
    // The test has to delete the model itself, as the factory hands it over without a parent; the
    // parent check below holds the factory to that.
    const std::unique_ptr<QObject> model((factory.*make)());
    QVERIFY(model);
    QCOMPARE(QByteArray(model->metaObject()->className()), className);
    QVERIFY(!model->parent());
    // The first model is still alive here, so a different address proves a second object. Had the
    // first been deleted, its address could have been used again.
    const std::unique_ptr<QObject> second((factory.*make)());
    QVERIFY(second.get() != model.get());
    const std::unique_ptr<QWidget> step(page(&factory, nullptr));
    QVERIFY(step);
    // Looks at direct children only: a model parented deeper in the page would not be found. The
    // class is matched by name through the meta-object, so one check serves all three rows.
    const QObjectList kept = step->children();
    QVERIFY(std::any_of(kept.begin(), kept.end(),
                        [&className](const QObject* child) { return child->inherits(className); }));
}

// The full-screen page model is made once, kept by the factory, and every instrument's page of
// the measuring sequence works over that one model, so a run's cells reach the same record.
void TestUniformitySteps::everyInstrumentsPageSharesTheFactorysPageModel()
{
    DisplayModelFactory& factory = *m_setup.models;
    QObject* model = factory.getDisplayUniformityPageModel();
    QVERIFY(qobject_cast<DisplayUniformityPageModel*>(model));
    // Asking a second time must give the same pointer. A factory that made a new model per call
    // would split the run's cells between records.
    QCOMPARE(factory.getDisplayUniformityPageModel(), model);
    QVERIFY(!model->parent());
    UniformityPageSource* source = m_setup.pages->uniformityPages();
    QCOMPARE(source->model(), model);
    for (int kind : {int(DeviceSettings::TintorraKind), int(DeviceSettings::VistrelKind)}) {
        DisplayUniformityPageView* page = source->page(kind, "Tintorra");
        QVERIFY(page);
        QCOMPARE(static_cast<QObject*>(page->model()), model);
        // The source keeps one page per kind: the second request returns the page the first one
        // made.
        QCOMPARE(source->page(kind, "Tintorra"), page);
    }
}

void TestUniformitySteps::selectStepChoosesDisplayAndGrid()
{
    // The model works on the shared record, so the display and grid chosen here are still set when
    // the later tests run.
    DisplayUniformitySelectModel model(&m_setup.uniformity);
    DisplayUniformitySelectView view(&model);
    QSignalSpy green(&view, &DisplayUniformitySelectView::sgWorkflowStepSetGreen);
    view.show();
    auto* grid = view.findChild<QComboBox*>(QStringLiteral("cbGridType"));
    // A fresh record has no grid chosen yet, though it holds a 3 x 3 set: the list shows the grid the
    // preview draws, and the record takes it.
    QCOMPARE(grid->count(), 1);
    QCOMPARE(grid->currentIndex(), 0);
    QCOMPARE(grid->currentText(), QStringLiteral("3x3 Grid"));
    QCOMPARE(m_setup.uniformity.gridType(), 1);
    // The preview draws one scene item per cell, 3 x 3 = 9. An extra item such as a frame or a
    // caption would break this count.
    QCOMPARE(view.findChild<QGraphicsView*>()->scene()->items().size(), 9);
    QCOMPARE(m_setup.uniformity.cells().size(), 9);
    // The list index is not the grid type: entry 0 gives type 1, as the next line checks.
    QMetaObject::invokeMethod(&view, "on_cbGridType_activated", Q_ARG(int, 0));
    QCOMPARE(m_setup.uniformity.gridType(), 1);
    // A cell holds three greys, the same three readings per cell that the dial run takes.
    QCOMPARE(m_setup.uniformity.cells().first().size(), 3);
    DisplayInfo display;
    display.displayName = QStringLiteral("Display 1");
    display.displayId = 0;
    view.on_multipleDisplayWidget_displaySelected(display);
    QCOMPARE(m_setup.uniformity.displayName(), display.displayName);
    // The last signal is compared, not the count, because the view may already have reported while
    // it was shown and the grid was set.
    QCOMPARE(green.last(), (QVariantList{QVariant::fromValue(eWorkflowStep::DisplayUniformity), true}));
}

void TestUniformitySteps::failedRunStartsTheCellsAfresh()
{
    // Every cell is filled first, so that hasCompleteMeasurements() turning false below can only
    // come from the failed run clearing them.
    measureGrid(m_setup.uniformity, QVector<double>(9, 100.0));
    DisplayUniformityMeasurementModel model(&m_setup.uniformity);
    DisplayUniformityMeasurementView view(&model, m_setup.pages->sequence());
    QSignalSpy green(&view, &DisplayUniformityMeasurementView::sgWorkflowStepSetGreen);
    // Counted beforehand because the folder may already hold sets of this display. The claim is
    // that a failed run adds no file, not that there is none.
    const int files = UniformityFileList::files(WorkspaceUtilities::uniformityMeasurementFileName(3),
                                                m_setup.uniformity.displayName())
                          .size();
    view.onMeasurementsDone(false);
    QVERIFY(!m_setup.uniformity.hasCompleteMeasurements());
    // The cells are emptied but keep their shape: three greys are still laid out, ready for the
    // next run.
    QCOMPARE(m_setup.uniformity.cells().first().size(), 3);
    QCOMPARE(green.last().at(1).toBool(), false);
    QCOMPARE(UniformityFileList::files(WorkspaceUtilities::uniformityMeasurementFileName(3),
                                       m_setup.uniformity.displayName())
                 .size(),
             files);
    QVERIFY(m_answerer.requests().isEmpty());
}

void TestUniformitySteps::resultsTakeTheNewestSetOfExactlyThisDisplay()
{
    m_setup.uniformity.setDisplayName(QStringLiteral("Display 1"));
    // The set with the newest stamp is written first. Taking the last file written would give the
    // centre 110 and fail, so the choice must follow the date in the name.
    QVERIFY(!saveSet(QStringLiteral("Display 1"), QStringLiteral("20261227_101500"), 150.0).isEmpty());
    QVERIFY(!saveSet(QStringLiteral("Display 1"), QStringLiteral("20261226_235900"), 110.0).isEmpty());
    // This name begins with "Display 1" and has the latest date of the three. If files were
    // matched by prefix, the page would count 3 files and load the centre 190 instead of 150.
    QVERIFY(!saveSet(QStringLiteral("Display 10"), QStringLiteral("20261228_080000"), 190.0).isEmpty());
    {
        DisplayUniformityResultsModel model(&m_setup.uniformity);
        DisplayUniformityResultsView view(&model);
        // The tolerances are read before the page is shown, so these are the values the view
        // starts with and not ones a loaded set brought in.
        QCOMPARE(view.findChild<GlintStyleSliderWidget*>(QStringLiteral("_deltaLThresholdSlider"))->value(),
                 75.0f);
        QCOMPARE(view.findChild<GlintStyleSliderWidget*>(QStringLiteral("_deltaTThresholdSlider"))->value(),
                 250.0f);
        QCOMPARE(view.uvTolerance(), 0.01);
        view.show();
        QCOMPARE(view.measurementFiles().size(), 2);
        double centre = 0.0;
        // Cell 4 is the centre and 0 picks its first grey level. The return value is checked
        // first, since a cell without a reading would leave the 0.0 in place.
        QVERIFY(model.luminance(4, 0, centre));
        QCOMPARE(centre, 150.0);
        // The 3-D view's surface follows the set just loaded: the centre 50 above its neighbours.
        const UniformitySurface& surface = view.findChild<DisplayUniformityResult3DView*>()->surface();
        QCOMPARE(surface.centre(0), 150.0);
        // The centre's 150 less the 100 of the cells around it.
        QCOMPARE(surface.spread(0), 50.0);
    }
    const Customization* customization = Customization::instance();
    // Read after the inner block has ended, so the view is gone and what is found here is what
    // outlasts the page. The test never moved this slider, yet its starting value is kept.
    QSettings settings(customization->organizationName(), customization->applicationName());
    QCOMPARE(settings.value(QStringLiteral("UniformityThresholdDeltaT")).toDouble(), 250.0);
}

void TestUniformitySteps::unreadableNewestSetIsReported()
{
    // The stamp is later than those of the sets saved by the test before, so this file is the
    // newest for the display and the page must try it first.
    const QString newest = WorkspaceUtilities::uniformityMeasurementFileName(3) +
                           QStringLiteral("uni_Display 1_20261231_235959.duxf");
    QFile file(newest);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a uniformity set");
    // Closing writes out the buffered text, so the page finds the whole content on disk when it
    // reads the file.
    file.close();
    DisplayUniformityResultsModel model(&m_setup.uniformity);
    DisplayUniformityResultsView view(&model);
    QSignalSpy green(&view, &DisplayUniformityResultsView::sgWorkflowStepSetGreen);
    // Taken after the view is built and just before it is shown, because it is the showing that
    // loads the newest set.
    const int asked = m_answerer.requests().size();
    view.show();
    // The file layer tells what it could not read; the page says that nothing was loaded.
    QVERIFY(m_answerer.requests().size() > asked);
    // The page's own message has to come last, after whatever the file layer reported.
    QCOMPARE(m_answerer.requests().last().text, QStringLiteral("Unable to load the measurements."));
    // The step reported as not done is the measurement step, not the results step: without
    // readable readings the user has to measure again.
    QCOMPARE(green.last(),
             (QVariantList{QVariant::fromValue(eWorkflowStep::DisplayUniformityMeasurement), false}));
}

void TestUniformitySteps::uvToleranceIsOfferedInThePlainStyleOnly_data()
{
    QTest::addColumn<bool>("plain");
    QTest::newRow("product style") << false;
    QTest::newRow("plain style") << true;
}

void TestUniformitySteps::uvToleranceIsOfferedInThePlainStyleOnly()
{
    QFETCH(bool, plain);
    Customization* edition = Customization::instance();
    // The edition lives on the stack while Customization holds a pointer to it, so it is declared
    // outside the block that uses it and the former edition is put back before the function
    // returns.
    PlainStyleEdition plainStyle;
    if (plain)
        Customization::setInstance(&plainStyle);
    {
        DisplayUniformityResultsModel model(&m_setup.uniformity);
        DisplayUniformityResultsView view(&model);
        // The page is never shown, so isVisible() would be false for every child. isHidden() tells
        // whether the page hid the widget itself, which is the difference between the two rows.
        QCOMPARE(!view.findChild<QWidget*>(QStringLiteral("_deltaUVThresholdSlider"))->isHidden(), plain);
        QCOMPARE(!view.findChild<QWidget*>(QStringLiteral("label_3"))->isHidden(), plain);
        // Hidden in both rows: the edition's style has no say over this button.
        QVERIFY(view.findChild<QWidget*>(QStringLiteral("_dataGrid3DButton"))->isHidden());
    }
    Customization::setInstance(edition);
}

// The macro needs just the class declaration, so test bodies may follow it in the file.
QTEST_MAIN(TestUniformitySteps)
void TestUniformitySteps::everyFamilysPageMarksTheCellWithTheOrangeRing_data()
{
    QTest::addColumn<PositionPicture>("picture");
    QTest::newRow("dial instrument") << &positionPicture<TintorraDisplayUniformityPageView>;
    QTest::newRow("colorimeter") << &positionPicture<LumettoDisplayUniformityPageView>;
    QTest::newRow("spectrophotometer") << &positionPicture<OculanDisplayUniformityPageView>;
}

// The instructions send the user to the orange ring on the cell to measure, whatever the instrument.
void TestUniformitySteps::everyFamilysPageMarksTheCellWithTheOrangeRing()
{
    QFETCH(PositionPicture, picture);
    DisplayUniformityPageModel model(&m_setup.uniformity, &m_setup.measurements);
    DisplayMeasureTestPatchesModel testPatches(m_setup.options, &m_setup.measurements);
    const QImage ring(
        QStringLiteral(TINTORRA_SOURCE_DIR "/src/display/uniformity/fullscreen/position-ring.svg"));
    // Two null images compare equal, so a ring that failed to load has to be caught here and not
    // left to the comparison.
    QVERIFY(!ring.isNull());
    // QImage compares contents, so each family may hold its own copy of the picture, but it must
    // match the ring in size and pixels.
    QCOMPARE(picture(&model, &testPatches), ring);
}

// A measured cell on the full-screen grid is drawn in the width its text asks for: that is the width of
// its white level's line, the brightest, not of the dark grey read last ("120 cd/m2" was cut to
// "120 cd/m" there).
void TestUniformitySteps::measuredCellTextHasRoomForItsWidestLine()
{
    DisplayUniformityInfo record;
    record.setGridType(1);
    record.initGrid(1);
    measureGrid(record, QVector<double>(9, 120.0));
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 24));
    int width = 0;
    // The width comes back through the last argument, measured with the metrics passed in. The
    // check below must use the same metrics, or the two widths would not be comparable.
    const QString text = DisplayUniformityPageView::cellText(record.cells().first(), metrics, width);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral("Luminance:   120 cd/m2")), qPrintable(text));
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
}

void TestUniformitySteps::colorimeterPageWaitsForTheInstrumentsPosition_data()
{
    QTest::addColumn<bool>("colorimeter");
    QTest::addColumn<bool>("nextEnabled");
    // No colorimeter answers for its position here, so neither page can go on: only a colorimeter
    // has a position that the check can confirm.
    QTest::newRow("colorimeter page") << true << false;
    QTest::newRow("dial page") << false << false;
}

void TestUniformitySteps::colorimeterPageWaitsForTheInstrumentsPosition()
{
    QFETCH(bool, colorimeter);
    QFETCH(bool, nextEnabled);
    m_setup.uniformity.setGridType(1);
    DisplayUniformityPageModel model(&m_setup.uniformity, &m_setup.measurements);
    DisplayMeasureTestPatchesModel testPatches(m_setup.options, &m_setup.measurements);
    // Held through the base class because the family depends on the row; showing, checking and
    // hiding are then the same calls for both.
    std::unique_ptr<DisplayUniformityPageView> page;
    if (colorimeter)
        page = std::make_unique<LumettoDisplayUniformityPageView>(&model, &testPatches, "Vistrel3");
    else
        page = std::make_unique<TintorraDisplayUniformityPageView>(&model, &testPatches, "Tintorra");
    page->showPage(NextPage);
    QCOMPARE(page->indicatorWindow()->nextButton()->isEnabled(), nextEnabled);
    // Its panel names the task with the banner every full-screen page shows.
    const QImage banner =
        DisplayMeasurePatchesUtility::instance()->makeStatusPixmap("Uniformity Page").toImage();
    const QList<QLabel*> labels = page->indicatorWindow()->findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [&banner](const QLabel* label) {
        // A label without a picture returns a null pixmap pointer, hence the test before it is
        // followed. The pictures are compared as images because QPixmap has no comparison of its
        // own.
        return label->pixmap() && label->pixmap()->toImage() == banner;
    }));
    page->hidePage();
}

void TestUniformitySteps::acceleratedChoiceHoldsWhenTheModeChanges_data()
{
    QTest::addColumn<bool>("accelerated");
    QTest::newRow("accelerated") << true;
    QTest::newRow("adaptive") << false;
}

// The box is the instrument's accelerated mode: switching to emissive measuring keeps the user's choice.
void TestUniformitySteps::acceleratedChoiceHoldsWhenTheModeChanges()
{
    QFETCH(bool, accelerated);
    // Kept in scope for the whole test, so the instrument kind checked on the next line still
    // holds while the view is built and used.
    const SpectrophotometerDisplayInstrument spectrophotometer;
    QCOMPARE(DeviceSettings::instance()->displayDeviceType(), int(DeviceSettings::OculanKind));
    CorvaneSim::Unit* unit = nullptr;
    // The helper fills in unit, which the test needs at the end to unplug the instrument. It is
    // plugged in before the view exists, so the view finds it from the start.
    CorvaneDevice::OculanGen2DeviceController* oculan = DisplayRunSetup::plugSecondGenerationOculan(unit);
    QVERIFY(oculan);
    {
        DisplayUniformityMeasurementModel model(&m_setup.uniformity);
        DisplayUniformityMeasurementView view(&model, m_setup.pages->sequence());
        auto* box = view.findChild<QCheckBox*>(QStringLiteral("chbAcceleratedMode"));
        QVERIFY(box);
        const QPair<bool, bool> mode =
            DisplayRunSetup::acceleratedModeAfterChoice(&view, box, oculan, accelerated);
        // Both values of the pair and the shared fast-mode setting must match the choice. The
        // adaptive row guards against a mode change that simply turns the accelerated mode on.
        QCOMPARE(mode.first, accelerated);
        QCOMPARE(mode.second, accelerated);
        QCOMPARE(DisplayUniformityInfo::fastModeOn(), accelerated);
    }
    // Unplugged after the block has closed, so the view and its model are gone before the
    // instrument disappears.
    unit->unplug();
    DisplayRunSetup::settle();
}

#include "tst_uniformity_steps.moc"

void TestUniformitySteps::dialPageFollowsThePlacementCheck_data()
{
    QTest::addColumn<bool>("colorimeter");
    QTest::addColumn<bool>("diffuserOnLens");
    QTest::addColumn<bool>("placed");
    // With no colorimeter the test plugs in nothing, so the diffuser column has no effect in this
    // row.
    QTest::newRow("no colorimeter") << false << false << false;
    QTest::newRow("colorimeter resting, confirmed") << true << false << true;
    QTest::newRow("colorimeter diffuser on the lens") << true << true << false;
}

// A mode change on the dial instruments' page asks the sensor-position check, showing its box when
// the check needs the user, and enables the indicator window and Next only as the check answers.
void TestUniformitySteps::dialPageFollowsThePlacementCheck()
{
    QFETCH(bool, colorimeter);
    QFETCH(bool, diffuserOnLens);
    QFETCH(bool, placed);
    m_setup.uniformity.setGridType(1);
    DisplayUniformityPageModel model(&m_setup.uniformity, &m_setup.measurements);
    DisplayMeasureTestPatchesModel testPatches(m_setup.options, &m_setup.measurements);
    PositionedPage<TintorraDisplayUniformityPageView> page(&model, &testPatches, "Tintorra");
    // The device image is made once and kept.
    QImage* image = page.positionImage();
    // The same pointer is expected, not just an equal picture: callers share the one image that
    // the page keeps.
    QCOMPARE(page.positionImage(), image);
    Customization* edition = Customization::instance();
    ColorimeterEdition withColorimeter;
    CorvaneSim::LumettoUnit* unit = nullptr;
    // A failed check leaves neither the unit nor the edition to the next row.
    const auto restore = qScopeGuard([&unit, edition] {
        if (unit) {
            unit->unplug();
            DisplayRunSetup::settle();
        }
        Customization::setInstance(edition);
    });
    if (colorimeter) {
        // The edition that supports the colorimeter is in place before the unit is plugged in, so
        // the program already accepts the instrument when it appears.
        Customization::setInstance(&withColorimeter);
        unit = static_cast<CorvaneSim::LumettoUnit*>(
            CorvaneSim::World::instance().plug(QStringLiteral("Vistrel3")));
        DisplayRunSetup::settle();
        // Turned before the page is shown, so the placement check meets the diffuser already in
        // the row's position.
        unit->rotateDiffuser(diffuserOnLens);
        DisplayRunSetup::settle();
    }
    PlacementAnswer answers;
    page.showPage(NextPage);
    // Showing the page may already bring up a box. Both lists are emptied so that the counts below
    // cover the mode change alone.
    answers.texts.clear();
    answers.windows.clear();
    page.deviceControllerDidChangeMode(nullptr, KcStringGetCString(kKcDeviceModeSpotEmission));
    QCOMPARE(page.indicatorWindow()->isEnabled(), placed);
    QCOMPARE(page.indicatorWindow()->nextButton()->isEnabled(), placed);
    // One box in the confirmed row, none in the others: with no colorimeter, or with the diffuser
    // on the lens, the page stays disabled without asking the user.
    QCOMPARE(answers.texts.size(), placed ? 1 : 0);
    QCOMPARE(answers.windows.size(), answers.texts.size());
    // An empty list passes as well, so this line bears on the confirmed row; there it requires the
    // box to be a window of its own, on top and in its place.
    QVERIFY(!answers.windows.contains(false));
    if (placed)
        QVERIFY(answers.texts.first().startsWith(
            QStringLiteral("For best results, please be sure the measurement device is resting flat")));
    page.hidePage();
}

// The trend page is never shown, yet its numeric button follows the view switch, its curve keeps
// square within the results area and the standard image page holds one blank centred label.
void TestUniformitySteps::resultsPageKeepsItsTrendPageInStep()
{
    DisplayUniformityResultsModel model(&m_setup.uniformity);
    DisplayUniformityResultsView view(&model);
    auto* trendButton = view.findChild<QPushButton*>(QStringLiteral("_trendViewButton"));
    auto* numeric = view.findChild<QPushButton*>(QStringLiteral("_dataGridButton2"));
    QVERIFY(trendButton && numeric);
    QVERIFY(trendButton->isHidden());
    QVERIFY(numeric->isChecked());
    auto* image =
        view.findChild<ReflectionContainerWidget*>(QStringLiteral("_reflectionContainerWidgetImage"));
    auto* blank = qobject_cast<QLabel*>(image->widget());
    QVERIFY(blank);
    QVERIFY(blank->text().isEmpty() && !blank->pixmap());
    QCOMPARE(blank->alignment(), Qt::AlignCenter);

    // The slots are called directly, which leaves the view's own buttons alone and tests just how
    // the numeric button follows.
    view.on__dataGrid3DButton_toggled(true);
    QVERIFY(!numeric->isChecked());
    view.on__dataGridButton_toggled(true);
    QVERIFY(numeric->isChecked());
    view.on__dataGridButton_toggled(false);
    QVERIFY(!numeric->isChecked());
    // Goes back to the numeric view, so the size checks below start from the state the page opened
    // in.
    view.on__dataGridButton_toggled(true);

    view.resize(1100, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* curve =
        view.findChild<ReflectionContainerWidget*>(QStringLiteral("_reflectionContainerWidgetCurve"));
    auto* stack = view.findChild<QWidget*>(QStringLiteral("_stackedWidget"));
    QVERIFY(curve && stack);
    const auto fitted = [&] {
        // The smaller of the content height and the stack's width less 30, never below 0. A height
        // of 500 in a stack 800 wide gives 500; a height of 900 gives 770; a stack 20 wide gives
        // 0, not -10.
        return std::max(0, std::min(curve->contentSize().height(), stack->width() - 30));
    };
    QCOMPARE(curve->maximumWidth(), fitted());
    view.resize(900, 650);
    // The new size reaches the curve through later events, so the comparison is retried. fitted()
    // is worked out afresh at every attempt and follows the layout as it settles.
    QTRY_COMPARE(curve->maximumWidth(), fitted());
    // Equal minimum and maximum pin the width, so the layout can neither stretch nor squeeze the
    // curve out of its square.
    QCOMPARE(curve->minimumWidth(), curve->maximumWidth());
}
