/*
 * Feeds made-up patches to the patch viewer widget and checks what it then shows: labels, hidden
 * sections, combo boxes, the curve plot and the chromaticity diagram. The fixture keeps one chart
 * and one lighting model for the whole run, while init builds a new viewer before each test, so
 * switches and axis ranges do not carry over. The tests reach the viewer's parts by object name
 * through the widget tree. The last two tests put the widgets on screen, because layout and size
 * take effect there.
 */
#include "AnalysisFixtures.h"

#include "analysis/PatchViewerWidget.h"
#include "colour/XYZColorValue.h"
#include "lightingpage/LightingParametersModel.h"
#include "profilepages/ChromaticityWidget.h"
#include "profilepages/SpectralCurvePlot.h"
#include "records/charts/PlusNColorInfo.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <qwt_scale_div.h>

using namespace KcCT;

// The program's style sheets, compiled into the widgets library.
static void initStyleSheets()
{
    // Stands in a function of its own outside the unnamed namespace, since Qt does not allow
    // Q_INIT_RESOURCE inside a namespace.
    Q_INIT_RESOURCE(tintorra_style);
}

namespace {

// Gives the patch the same reflectance in all 36 bands for each listed condition. A flat spectrum
// makes results predictable by hand, as density and chromaticity then hardly depend on the
// weighting.
Patch flatPatch(const QVector<double>& cmyk, double reflectance, const QList<int>& conditions = {2})
{
    Patch patch = fixtures::cmykPatch(cmyk);
    for (int condition : conditions)
        patch.addMeasurement(condition, new SpectralColorValue(QVector<double>(36, reflectance), 1));
    return patch;
}

} // namespace

class TestAnalysisViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void oneConditionShowsItsColumnsOnly();
    void labOnlyHidesSpectralSections();
    void flatSpectraDensities_data();
    void flatSpectraDensities();
    void typeTwoDensityRows();
    void minusPaperOnThePaperIsZero();
    void extraInkRows();
    void labelsOfTheLastPatchAreBlanked();
    void tenDegreeObserverChangesLab();
    void curveAxisFollowsTheLargestValueDrawn();
    void chromaticityMarksTheFirstCondition();
    void viewerBesideTheDetailTable();
    void plotFillsItsSection();

private:
    // The name must exist in the viewer: findChild returns null for an unknown one, and the result
    // is used at once.
    QString text(const char* name) const { return m_viewer->findChild<QLabel*>(name)->text(); }
    // Asks isHidden and not isVisible, because most tests never show the viewer. Its children
    // would then count as invisible even where their section is switched on.
    bool shown(const char* name) const { return !m_viewer->findChild<QWidget*>(name)->isHidden(); }

    QTemporaryDir m_home;
    TestChartInfo m_chart;
    LightingInfo m_light;
    // Takes the address of m_light, so it is declared after it. The viewer comes last and is
    // therefore destroyed first, while the chart and the lighting model it was given still exist.
    LightingParametersModel m_lighting{nullptr, &m_light};
    std::unique_ptr<PatchViewerWidget> m_viewer;
};

void TestAnalysisViewer::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Points the home and configuration folders at a temporary directory, so that settings of the
    // user neither influence the run nor get changed by it.
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
    WorkflowModel::setWorkflowType(eWorkflowType::DataAnalysis, ColorSpaceCMYK);
    // The first patch is the paper, measured under all three conditions, so it can be subtracted
    // from any of them. The cyan solid has condition 2 only.
    m_chart.setCorePatches({flatPatch({0, 0, 0, 0}, 0.9, {0, 1, 2}), flatPatch({100, 0, 0, 0}, 0.1)});
}

void TestAnalysisViewer::init()
{
    // Also runs before each data row, not just once per test function.
    m_viewer = std::make_unique<PatchViewerWidget>(nullptr, m_lighting, &m_chart, 0);
}

void TestAnalysisViewer::oneConditionShowsItsColumnsOnly()
{
    m_viewer->showPatch(flatPatch({10, 20, 30, 40}, 0.5, {1}));
    // Condition 1 is neither the first nor the default one, so a viewer that assumed 0 or 2 would
    // fail here.
    QCOMPARE(m_viewer->availableConditions(), QList<int>{1});
    QCOMPARE(m_viewer->sectionState(PatchViewerWidget::kSampleVisualization), 1);
    QVERIFY(shown("_widgetLabM1") && shown("_widgetDensityM1") && shown("_widgetVisualSampleM1"));
    QVERIFY(!shown("_widgetLabM0") && !shown("_widgetLabM2") && !shown("_widgetXxzM2"));
    QCOMPARE(text("_labelM1L"), QStringLiteral("L:"));
}

void TestAnalysisViewer::labOnlyHidesSpectralSections()
{
    // With no condition given, the Lab value lands under condition 2, as the M2 labels below show.
    m_viewer->showPatch(fixtures::labPatch({10, 20, 30, 40}, 50, 0, 0));
    QCOMPARE(m_viewer->sectionState(PatchViewerWidget::kCieLab), 1);
    QCOMPARE(m_viewer->sectionState(PatchViewerWidget::kCieXyz), 1);
    QCOMPARE(m_viewer->sectionState(PatchViewerWidget::kReflectance), 0);
    QCOMPARE(m_viewer->sectionState(PatchViewerWidget::kDensity), 0);
    QVERIFY(!shown("_spectralWidget") && !shown("_densityWidget"));
    auto* illuminants = m_viewer->findChild<QComboBox*>("_cbCieIlluminants");
    // A Lab value alone has no spectrum that could be weighted with another illuminant, so the
    // choice is locked at its first entry.
    QVERIFY(!illuminants->isEnabled());
    QCOMPARE(illuminants->currentIndex(), 0);
    // The choices are the lighting model's standard illuminants in id order.
    QCOMPARE(illuminants->count(), m_lighting.standardIlluminants().size());
    QCOMPARE(illuminants->itemText(0), QStringLiteral("CIE Illuminant D50"));
    // The item data carries the illuminant's id, which need not match its place in the list: entry
    // 1 holds id 3.
    QCOMPARE(illuminants->itemData(1).toInt(), 3);
    QCOMPARE(text("_labelM2L_val"), QStringLiteral("50.00"));
    // L* 50 is Y = ((50 + 16) / 116)^3 = 18.419 % of the white (CIE 15).
    QCOMPARE(text("_labelM2Y_val"), QStringLiteral("18.419"));
}

void TestAnalysisViewer::flatSpectraDensities_data()
{
    QTest::addColumn<double>("reflectance");
    QTest::addColumn<QString>("density");
    // Density is the negative decimal logarithm of the reflectance, so 1, 0.1 and 0.01 give 0, 1
    // and 2.
    QTest::newRow("R = 1") << 1.0 << QStringLiteral("0.00");
    QTest::newRow("R = 0.1") << 0.1 << QStringLiteral("1.00");
    QTest::newRow("R = 0.01") << 0.01 << QStringLiteral("2.00");
}

void TestAnalysisViewer::flatSpectraDensities()
{
    QFETCH(double, reflectance);
    m_viewer->showPatch(flatPatch({10, 20, 30, 40}, reflectance));
    // With a flat spectrum the filter weights cancel out, so the visual, red, green and blue
    // densities must all be the same number.
    for (const char* name :
         {"_labelM2VISUAL_val", "_labelM2RED_val", "_labelM2GREEN_val", "_labelM2BLUE_val"})
        QTEST(text(name), "density");
    QCOMPARE(text("_labelM2VISUAL"), QStringLiteral("Visual:"));
}

void TestAnalysisViewer::typeTwoDensityRows()
{
    auto* standards = m_viewer->findChild<QComboBox*>("_cbDensityStandards");
    m_viewer->showPatch(flatPatch({10, 20, 30, 40}, 0.1));
    // Calls the slot directly with the text, which leaves the combo box's own selection as it was.
    // The way back below therefore passes the text of entry 0.
    m_viewer->on__cbDensityStandards_activated(QStringLiteral("Type 2"));
    QCOMPARE(text("_labelM2VISUAL"), QStringLiteral("Type 2:"));
    QCOMPARE(text("_labelM2VISUAL_val"), QStringLiteral("1.00"));
    // Type 2 has a single density, shown in the first row. The other rows have to be emptied, or
    // they would keep the values of the previous standard.
    QVERIFY(text("_labelM2RED").isEmpty() && text("_labelM2BLUE_val").isEmpty());
    m_viewer->on__cbDensityStandards_activated(standards->itemText(0));
    // The red row is labelled C because the red filter measures the density of cyan ink.
    QCOMPARE(text("_labelM2RED"), QStringLiteral("C:"));
    QCOMPARE(text("_labelM2RED_val"), QStringLiteral("1.00"));
}

void TestAnalysisViewer::minusPaperOnThePaperIsZero()
{
    const Patch paper = m_chart.currentPatches().first();
    m_viewer->showPatch(paper);
    auto* minus = m_viewer->findChild<QCheckBox*>("_checkBoxMinusPaper");
    QVERIFY(minus->isEnabled());
    minus->setChecked(true);
    // The paper less itself is 0 under each condition. The names mix the three conditions, so a
    // viewer that subtracted one condition's paper from another's labels would be tested too.
    for (const char* name :
         {"_labelM0VISUAL_val", "_labelM1RED_val", "_labelM2GREEN_val", "_labelM2BLUE_val"})
        QCOMPARE(text(name), QStringLiteral("0.00"));
    // The solid cyan minus the paper of the same condition.
    m_viewer->showPatch(m_chart.currentPatches().at(1));
    // The cyan has density 1.00 and the paper -log10(0.9) = 0.046, which leaves about 0.95.
    QVERIFY(text("_labelM2RED_val").toDouble() > 0.9);
    // A chart without patches leaves no paper of an earlier chart to subtract.
    TestChartInfo noPaper;
    PatchViewerWidget viewer(nullptr, m_lighting, &noPaper, 0);
    // Showing a patch with no ink first must not turn it into the reference: the paper comes from
    // the chart, and this chart has none.
    viewer.showPatch(paper);
    viewer.showPatch(flatPatch({100, 0, 0, 0}, 0.1));
    QVERIFY(!viewer.findChild<QCheckBox*>("_checkBoxMinusPaper")->isEnabled());
}

void TestAnalysisViewer::extraInkRows()
{
    TestChartInfo chart;
    auto* inks = new PlusNColorInfo;
    // Extra ink 1 is the fifth ink of the patch and extra ink 2 the sixth. The second has an empty
    // name, so its label falls back to the number, "6:".
    inks->setColor(1, PlusNColor(1, QStringLiteral("Orange"), 65, 50, 70));
    inks->setColor(2, PlusNColor(2, QString(), 50, -60, 40));
    chart.setExtraInkColorInfo(inks, true);
    PatchViewerWidget viewer(nullptr, m_lighting, &chart, 0);
    Patch patch;
    ColorValue* six = ColorValue::create(14);
    // Six coordinates are accepted by a value of this kind, and the button's text "6 Color"
    // follows from it.
    QVERIFY(six->setCoordinates({10, 20, 30, 40, 50, 60}));
    patch.addTargetColor(six);
    patch.addMeasurement(2, new LabColorValue(50, 0, 0));
    viewer.showPatch(patch);
    QCOMPARE(viewer.findChild<QPushButton*>("_targetButton")->text(), QStringLiteral("6 Color"));
    QCOMPARE(viewer.findChild<QLabel*>("_label5Color")->text(), QStringLiteral("Orange:"));
    QCOMPARE(viewer.findChild<QLabel*>("_label6Color")->text(), QStringLiteral("6:"));
    QCOMPARE(viewer.findChild<QLabel*>("_label6Color_val")->text(), QStringLiteral("60.00"));
    // The viewer has a row for a seventh ink as well, which stays blank for a six-ink patch.
    QVERIFY(viewer.findChild<QLabel*>("_label7Color")->text().isEmpty());
}

void TestAnalysisViewer::labelsOfTheLastPatchAreBlanked()
{
    m_viewer->showPatch(flatPatch({10, 20, 30, 40}, 0.1, {0, 2}));
    QCOMPARE(text("_labelM0VISUAL_val"), QStringLiteral("1.00"));
    // A Lab-only patch has no density: its labels must not show the last patch's values.
    m_viewer->showPatch(fixtures::labPatch({10, 20, 30, 40}, 50, 0, 0, 0));
    // The second patch has its Lab value under condition 0, the last argument. Condition 2, filled
    // by the first patch, must therefore fall back to a dash as well.
    QCOMPARE(text("_labelM0VISUAL_val"), QStringLiteral("-"));
    QCOMPARE(text("_labelM2L_val"), QStringLiteral("-"));
}

void TestAnalysisViewer::tenDegreeObserverChangesLab()
{
    // Needs a coloured spectrum: a flat one stays neutral under either observer, so its a* would
    // not move and the test would show nothing.
    m_viewer->showPatch(fixtures::spectralPatch({0, 50, 50, 0}, fixtures::redSpectrum()));
    const QString before = text("_labelM2a_val");
    const QString density = text("_labelM2RED_val");
    m_viewer->on__cbCieObservers_activated(1);
    QCOMPARE(m_viewer->observer(), 1);
    QVERIFY(text("_labelM2a_val") != before);
    // Density is weighted with filter curves and not with an observer, so it must stay exactly as
    // it was.
    QCOMPARE(text("_labelM2RED_val"), density);
}

// The axis starts at 1, grows with the largest reflectance drawn and never shrinks between patches.
void TestAnalysisViewer::curveAxisFollowsTheLargestValueDrawn()
{
    const auto top = [](const PatchViewerWidget& viewer) {
        return viewer.findChild<SpectralCurvePlot*>("_spectralCurvePlot")
            ->axisScaleDiv(QwtPlot::yLeft)
            .upperBound();
    };
    m_viewer->showPatch(flatPatch({10, 20, 30, 40}, 0.5));
    QCOMPARE(top(*m_viewer), 1.0);
    m_viewer->showPatch(flatPatch({10, 20, 30, 40}, 1.3, {0, 2}));
    // 1.3 lies above the starting range of 1, so the axis has to grow. The patch of 0.2 that
    // follows leaves it there, which keeps curves comparable from patch to patch.
    QCOMPARE(top(*m_viewer), 1.3);
    m_viewer->showPatch(flatPatch({10, 20, 30, 40}, 0.2));
    QCOMPARE(top(*m_viewer), 1.3);
    // The range belongs to the single viewer: a new one starts at 1 again, and a Lab-only patch
    // adds no curve that could move it.
    PatchViewerWidget fresh(nullptr, m_lighting, &m_chart, 0);
    fresh.showPatch(fixtures::labPatch({10, 20, 30, 40}, 50, 0, 0));
    QCOMPARE(top(fresh), 1.0);
}

// A flat reflectance under D50 and the 2-degree observer has D50's chromaticity, x 0.3457, y 0.3585
// (CIE 15); the point is that of the first condition measured.
void TestAnalysisViewer::chromaticityMarksTheFirstCondition()
{
    auto* diagram = m_viewer->findChild<ChromaticityWidget*>("_chromaticityWidget");
    m_viewer->showPatch(flatPatch({10, 20, 30, 40}, 0.5, {1}));
    // The level of 0.5 scales X, Y and Z alike and cancels out of x = X / (X + Y + Z), which
    // leaves 0.3457, shown as 0.346. The patch has condition 1 alone, so that is the first one
    // measured.
    QVERIFY2(diagram->whitePointText().contains(QStringLiteral("x: 0.346")),
             qPrintable(diagram->whitePointText()));
}

// The viewer beside the detail table, as the data analysis page holds them; with a folder named in
// TINTORRA_SCREENSHOTS a picture of both in the program's look is kept there for the documentation.
void TestAnalysisViewer::viewerBesideTheDetailTable()
{
    QWidget window;
    window.resize(1180, 820);
    auto* layout = new QHBoxLayout(&window);
    fixtures::DetailTable table;
    PatchList_t a;
    PatchList_t b;
    for (int i = 0; i < 24; ++i) {
        // Cyan repeats every 4 patches, magenta steps after each 4 and yellow repeats every 5.
        // Patch 5, shown in the viewer further down, is 33, 50, 0, 0.
        const QVector<double> cmyk{double(i % 4) * 33, double(i / 4 % 3) * 50, double(i % 5) * 25, 0};
        // The factor falls from 1.0 to 0.31 over the 24 patches, and set B stays 0.02 below set A,
        // so the difference columns have something to show.
        a.append(fixtures::spectralPatch(cmyk, fixtures::redSpectrum(1.0 - i * 0.03)));
        b.append(fixtures::spectralPatch(cmyk, fixtures::redSpectrum(0.98 - i * 0.03)));
    }
    QVERIFY(table.build(a, b));
    table.control.showDeltaE(kDeltaE2000, true, &table.analysis);
    table.control.showDeltaH(true, &table.analysis);
    table.control.setDeviceColorMode(1);
    table.control.showDeviceColor(true);
    table.control.showLab(true);
    layout->addWidget(&table.control, 3);
    layout->addWidget(m_viewer.get(), 2);
    m_viewer->showPatch(a.at(5));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Counts the columns after the five display switches above; adding or dropping one of them
    // changes this number.
    QCOMPARE(table.model()->columnCount(), 11);
    const QString folder = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    // Without the variable the test ends with the column check and writes no file. With it, a
    // style sheet that cannot be opened or a picture that cannot be saved fails the test.
    if (!folder.isEmpty()) {
        initStyleSheets();
        QFile style(QStringLiteral(":/stylesheet_Tintorra.qss"));
        QVERIFY(style.open(QIODevice::ReadOnly));
        window.setStyleSheet(QString::fromUtf8(style.readAll()) +
                             QStringLiteral("QTreeView#_measurementDetailControl { background-color: black; "
                                            "color: rgb(220, 220, 220); }"));
        // Lets the event loop run so that the new style is laid out and painted before the picture
        // is taken.
        QTest::qWait(200);
        QVERIFY(window.grab().save(folder + QStringLiteral("/patch-viewer-detail-table.png")));
    }
    layout->removeWidget(&table.control);
    layout->removeWidget(m_viewer.get());
    // The layout made the window the parent of both widgets, and a widget deletes its children.
    // Detaching them leaves the viewer to m_viewer, which would otherwise delete it a second time.
    table.control.setParent(nullptr);
    m_viewer->setParent(nullptr);
}

// The curve plot takes its section's size less 40 pixels of width, shown, resized and with the sections
// above it folded.
void TestAnalysisViewer::plotFillsItsSection()
{
    m_viewer->showPatch(flatPatch({10, 20, 30, 40}, 0.5));
    m_viewer->resize(520, 1400);
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer.get()));
    auto* plot = m_viewer->findChild<QWidget*>("_spectralCurvePlot");
    auto* section = m_viewer->findChild<QWidget*>("_spectralWidget");
    // Reads both sizes anew on each call, so the same check serves after every change of layout.
    const auto fits = [&] { return plot->size() == QSize(section->width() - 40, section->height()); };
    // Polls instead of checking once, because the resize reaches the plot through events that are
    // still pending after the window appears.
    QTRY_VERIFY(fits());
    m_viewer->resize(760, 1400);
    // Waits for the width by itself first, as a failure then prints both numbers; the full check
    // with the height follows.
    QTRY_COMPARE(section->width() - 40, plot->width());
    QVERIFY(fits());
    // Folding this section gives its space to the ones below, so the plot has to follow a change
    // that did not come from resizing the viewer.
    m_viewer->findChild<QPushButton*>("_sampleVisualizationButton")->click();
    QTRY_VERIFY(fits());
}

QTEST_MAIN(TestAnalysisViewer)
#include "tst_analysis_viewer.moc"
