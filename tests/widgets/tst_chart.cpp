/*
 * Renders single colour samples into an image and drives the chart view with simulated mouse, key
 * and resize events, comparing the outcome with expected values. The painting tests build a patch,
 * wrap it in a sample, draw it over mid grey and turn probed pixels into words such as target or
 * measured, which the data tables hold as expectations. The interaction tests wait for a shown
 * window before they send events, and the click tests recognise the patch by the index its builder
 * gives it. A function ending in _data fills the table for the test of the same name, which runs
 * once per row.
 */
#include "widgets/ColorChart.h"
#include "widgets/ColorChartView.h"
#include "widgets/ColorSample.h"

#include "colour/LabColorValue.h"
#include "colour/Patch.h"
#include "colour/ReferenceProfiles.h"

#include <QGraphicsRectItem>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The probes sit at a quarter and three quarters of the square's diagonal, so in a split sample
// they fall in opposite halves, well away from the outline.
const int kSide = 100;
const QPoint kUpperLeft(25, 25);
const QPoint kLowerRight(75, 75);
const QPoint kCorner(0, 0);

// The target has a strongly positive a* (70, red) and the measurement a strongly negative one
// (-60, green), so a probed pixel tells which of them was painted. The click tests expect index 7
// back.
KcCT::Patch patchWith(bool target, bool measurement)
{
    KcCT::Patch patch;
    patch.setIndex(7);
    if (target)
        patch.addTargetColor(KcCT::LabColorValue(50, 70, 50));
    if (measurement)
        patch.addMeasurement(0, new KcCT::LabColorValue(60, -60, 40));
    return patch;
}

// Paints one sample at the origin of a scene onto grey and returns the picture.
QImage paintSample(ColorSample* sample)
{
    // The scene takes ownership of the sample and deletes it when this function returns, so a
    // caller must pass one from the heap and not touch it afterwards.
    ColorChart chart;
    chart.addItem(sample);
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    // Source and target rectangles are equal, so one scene unit is one pixel and a probe at (25,
    // 25) reads that very point of the sample.
    chart.render(&painter, QRectF(0, 0, kSide, kSide), QRectF(0, 0, kSide, kSide));
    return image;
}

// The margin of 60 leaves room for shifts in the colour conversion: red 200 over green 90 counts,
// red 140 over green 90 does not.
bool isReddish(QColor c)
{
    return c.red() > c.green() + 60;
}

bool isGreenish(QColor c)
{
    return c.green() > c.red() + 60;
}

// A colour that fits none of the four words comes back as its hex name, so a failed comparison
// shows the actual pixel.
QString describe(QColor c)
{
    if (c == Qt::white)
        return "white";
    if (c == QColor(128, 128, 128))
        return "background";
    if (isReddish(c))
        return "target";
    if (isGreenish(c))
        return "measured";
    return c.name();
}

// A window with the main window's patch-viewer slot, to see what a double click asks of it.
class ViewerWindow : public QWidget
{
    Q_OBJECT

public slots:
    // Keeping a list rather than the last index lets the test check the number of calls as well as
    // the argument.
    void onShowPatchViewerDialog(int index) { shown << index; }

public:
    QList<int> shown;
};

} // namespace

class TestChart : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test. The macro must expand to a string literal,
    // because it is joined to the folder name at compile time.
    void initTestCase() { KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles")); }

    void sampleShowsColoursByMode_data()
    {
        QTest::addColumn<bool>("target");
        QTest::addColumn<bool>("measurement");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("upperLeft");
        QTest::addColumn<QString>("lowerRight");

        // In mode 0 a lone target fills both halves, while a lone measurement keeps to the lower
        // right and leaves the target's half white.
        QTest::newRow("nothing to show: white") << false << false << 0 << "white"
                                                << "white";
        QTest::newRow("mode 0, target only") << true << false << 0 << "target"
                                             << "target";
        QTest::newRow("mode 0, both: split") << true << true << 0 << "target"
                                             << "measured";
        QTest::newRow("mode 0, measurement only: white over measured") << false << true << 0 << "white"
                                                                       << "measured";
        QTest::newRow("mode 1 ignores the measurement") << true << true << 1 << "target"
                                                        << "target";
        QTest::newRow("mode 2 shows the measurement") << true << true << 2 << "measured"
                                                      << "measured";
        QTest::newRow("mode 2 falls back to the target") << true << false << 2 << "target"
                                                         << "target";
        QTest::newRow("unknown mode: white") << true << true << 5 << "white"
                                             << "white";
    }

    void sampleShowsColoursByMode()
    {
        QFETCH(bool, target);
        QFETCH(bool, measurement);
        QFETCH(int, mode);
        auto* sample = new ColorSample(patchWith(target, measurement), kSide);
        sample->setPenWidth(0);
        sample->setDisplayMode(mode);
        const QImage image = paintSample(sample);
        QTEST(describe(image.pixelColor(kUpperLeft)), "upperLeft");
        QTEST(describe(image.pixelColor(kLowerRight)), "lowerRight");
    }

    void sampleShapeAndPen_data()
    {
        QTest::addColumn<bool>("rounded");
        QTest::addColumn<QString>("corner");

        QTest::newRow("rounded by default leaves the corner out") << true << "background";
        QTest::newRow("plain square fills the corner") << false << "white";
    }

    void sampleShapeAndPen()
    {
        QFETCH(bool, rounded);
        auto* sample = new ColorSample(patchWith(false, false), kSide);
        sample->setPenWidth(0);
        // The outline is as white as the empty patch's fill, so the corner pixel depends on the
        // shape alone.
        sample->setPenColor(Qt::white);
        sample->setRounded(rounded);
        QTEST(describe(paintSample(sample).pixelColor(kCorner)), "corner");
    }

    void penWidthIsTruncatedAndMarginFixed()
    {
        // This sample joins no scene and so has no other owner, which is why it can live on the
        // stack.
        ColorSample sample(patchWith(false, false), kSide);
        sample.setPenWidth(2.7);
        QCOMPARE(sample.pen().width(), 2);
        // A margin of 5 on both sides makes 100 + 10 = 110, and the same rectangle is expected
        // below for a pen of 30.
        QCOMPARE(sample.boundingRect(), QRectF(-5, -5, kSide + 10, kSide + 10));
        sample.setPenWidth(30);
        QCOMPARE(sample.boundingRect(), QRectF(-5, -5, kSide + 10, kSide + 10));
    }

    void fadedSampleIsFaint_data()
    {
        QTest::addColumn<bool>("fade");
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<bool>("faint");

        QTest::newRow("faded, not highlighted") << true << false << true;
        QTest::newRow("faded, highlighted") << true << true << false;
        QTest::newRow("not faded") << false << false << false;
    }

    void fadedSampleIsFaint()
    {
        QFETCH(bool, fade);
        QFETCH(bool, highlighted);
        auto* sample = new ColorSample(patchWith(true, false), kSide);
        sample->setPenWidth(0);
        sample->setFadeWhenNotHighlighted(fade);
        sample->setHighlighted(highlighted);
        const QColor centre = paintSample(sample).pixelColor(50, 50);
        // Faint means that red stays within 19 steps of the ground's 128: 147 still counts, 148
        // does not.
        QTEST(qAbs(centre.red() - 128) < 20, "faint");
    }

    void pressOnSampleReportsItsPatch()
    {
        ColorChart chart;
        auto* sample = new ColorSample(patchWith(true, false), kSide);
        chart.addItem(sample);
        auto* other = chart.addRect(300, 300, 50, 50);
        Q_UNUSED(other);
        ColorChartView view;
        view.setScene(&chart);
        view.resize(500, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        int index = -1;
        int shown = 0;
        connect(&chart, &ColorChart::sgShowPatch, this, [&](KcCT::Patch& patch) {
            index = patch.index();
            ++shown;
        });

        // The view may centre or scroll the scene, so scene points are converted to viewport
        // positions before clicking.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.mapFromScene(50, 50));
        QCOMPARE(shown, 1);
        QCOMPARE(index, 7);
        // The first click hits a plain rectangle that is no colour sample, the second hits empty
        // ground; neither may raise the count.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.mapFromScene(320, 320));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.mapFromScene(200, 200));
        QCOMPARE(shown, 1);
    }

    void doubleClickOpensTheViewerOnTheActiveWindow()
    {
        ViewerWindow window;
        auto* view = new ColorChartView(&window);
        ColorChart chart;
        chart.addItem(new ColorSample(patchWith(true, false), kSide));
        view->setScene(&chart);
        window.resize(400, 400);
        view->resize(400, 400);
        window.show();
        QApplication::setActiveWindow(&window);
        // The slot is expected on the active window, so the double click has to wait until this
        // window really is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(50, 50));
        QCOMPARE(window.shown, QList<int>{7});
    }

    void shiftSwitchesToRubberBandUnlessASampleHasFocus_data()
    {
        QTest::addColumn<bool>("sampleFocused");
        QTest::addColumn<bool>("rubberBand");

        QTest::newRow("no focused sample") << false << true;
        QTest::newRow("focused sample eats the key") << true << false;
    }

    void shiftSwitchesToRubberBandUnlessASampleHasFocus()
    {
        QFETCH(bool, sampleFocused);
        ColorChart chart;
        auto* sample = new ColorSample(patchWith(false, false), kSide);
        chart.addItem(sample);
        ColorChartView view;
        view.setScene(&chart);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        if (sampleFocused) {
            view.setFocus();
            sample->setFocus();
        }
        // A key click is a press and a release, so the drag mode checked next is the one that
        // remains after Shift is let go.
        QTest::keyClick(&view, Qt::Key_Shift, Qt::ShiftModifier);
        QTEST(view.dragMode() == QGraphicsView::RubberBandDrag, "rubberBand");
        // The cross cursor may be set on the view or on its viewport; either counts, but it must
        // appear exactly when the rubber band is on.
        QCOMPARE(view.viewport()->cursor().shape() == Qt::CrossCursor ||
                     view.cursor().shape() == Qt::CrossCursor,
                 view.dragMode() == QGraphicsView::RubberBandDrag);
    }

    void resizeAsksForRedraw()
    {
        ColorChartView view;
        // The spy listens from before the first resize, so showing the view counts too; hence the
        // lower bound instead of an exact number.
        QSignalSpy redraw(&view, &ColorChartView::sgRedraw);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.resize(400, 300);
        QTRY_VERIFY(redraw.count() >= 1);
    }
};

// The classes with Q_OBJECT are defined in this source file, so their generated moc code has to be
// included after them.
QTEST_MAIN(TestChart)
#include "tst_chart.moc"
