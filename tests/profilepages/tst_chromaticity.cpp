// The chromaticity diagram: where chromaticities fall in the pictures, the
// luminance and white-point lines (CIE 1976 u'v' of the target), markers
// and legend, and the view switch.
#include "profilepages/ChromaticityWidget.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A diagram that fills the page it lies on, as on the profile pages.
ChromaticityWidget* fillingThePage(QWidget& page)
{
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* widget = new ChromaticityWidget(&page);
    layout->addWidget(widget);
    return widget;
}

} // namespace

class TestChromaticity : public QObject
{
    Q_OBJECT

private slots:
    void xyMapping_data();
    void xyMapping();
    void uvMapping();
    void luminance_data();
    void luminance();
    void luminanceLineReadsWholeAtAnyWidth_data();
    void luminanceLineReadsWholeAtAnyWidth();
    void whitePoint();
    void markersAndLegend();
    void viewSwitch();
    void picturesOnlyWhileShown();
    void diagramFitsALowFrame_data();
    void diagramFitsALowFrame();
};

void TestChromaticity::xyMapping_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pixel");
    // 800 × 1025: trunc(49.6) = 49, trunc(991.367) = 991.
    QTest::newRow("origin") << 0.0 << 0.0 << QSize(800, 1025) << QPoint(49, 991);
    QTest::newRow("D65") << 0.3127 << 0.3290 << QSize(800, 1025) << QPoint(49 + 233, 991 - 326);
    QTest::newRow("unset") << -1.0 << -1.0 << QSize(400, 512) << QPoint(24 - 373, 495 + 495);
}

void TestChromaticity::xyMapping()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QSize, size);
    QFETCH(QPoint, pixel);
    QCOMPARE(ChromaticityWidget::xyToPixel(x, y, size), pixel);
}

void TestChromaticity::uvMapping()
{
    const QPointF p = ChromaticityWidget::uvToPixel(0.2, 0.4, QSize(365, 350));
    QCOMPARE(p, QPointF(18.0 + 110.0, 333.0 - 210.8));
    QCOMPARE(ChromaticityWidget::uvToPixel(0, 0, QSize(730, 700)), QPointF(36.0, 666.0));
}

void TestChromaticity::luminance_data()
{
    QTest::addColumn<double>("illuminance");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<QString>("text");
    QTest::newRow("no illuminance") << -1.0 << 95.5 << QStringLiteral("Luminance: 95.500 cd/m\u00b2");
    QTest::newRow("with illuminance")
        << 0.0 << 95.5 << QStringLiteral("Illuminance:  0.000 lx  =>  Luminance:  95.5 cd/m\u00b2");
    QTest::newRow("whole luminance") << 12.25 << 120.0
                                     << QStringLiteral(
                                            "Illuminance:  12.250 lx  =>  Luminance:  120 cd/m\u00b2");
}

void TestChromaticity::luminance()
{
    QFETCH(double, illuminance);
    QFETCH(double, luminance);
    QFETCH(QString, text);
    ChromaticityWidget widget;
    widget.setLuminance(illuminance, luminance);
    QCOMPARE(widget.luminanceText(), text);
    widget.setNativeLuminance();
    QCOMPARE(widget.luminanceText(), QStringLiteral("Luminance:  Native"));
}

void TestChromaticity::luminanceLineReadsWholeAtAnyWidth_data()
{
    QTest::addColumn<double>("illuminance");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<QString>("narrowest");
    // The arrow's line is the longer: broken before the arrow, the line is as narrow as it gets.
    QTest::newRow("dim room") << 0.5 << 400.0
                              << QStringLiteral("Illuminance:  0.500 lx\n=>  Luminance:  400 cd/m\u00b2");
    // The illuminance's line is the longer, as the German one is: its name and value part as well.
    QTest::newRow("sunlit room") << 123456.789 << 95.0
                                 << QStringLiteral(
                                        "Illuminance:\n123456.789 lx\n=>  Luminance:  95 cd/m\u00b2");
}

// The illuminance line is longer than the diagram is wide at the smallest window: a narrower diagram
// shows it on more lines, each whole (on one while it fits, then broken before the arrow, then also
// between the illuminance's name and value), and asks no more width than its narrowest arrangement.
void TestChromaticity::luminanceLineReadsWholeAtAnyWidth()
{
    QFETCH(double, illuminance);
    QFETCH(double, luminance);
    QFETCH(QString, narrowest);
    QWidget page;
    ChromaticityWidget* widget = fillingThePage(page);
    widget->setLuminance(illuminance, luminance);
    auto* label = widget->findChild<QLabel*>(QStringLiteral("lblLuminance"));
    QVERIFY(label);
    const QString line = label->text();
    QVERIFY2(!line.contains(QLatin1Char('\n')), qPrintable(line));
    page.resize(800, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QFontMetrics metrics = label->fontMetrics();
    const int least = metrics.size(0, narrowest).width();
    QVERIFY2(widget->minimumSizeHint().width() <= least, qPrintable(QString::number(least)));
    int lines = 1;
    for (int width = 800; width >= least; width -= 5) {
        page.resize(width, 300);
        // The label takes its new text's size a layout round after the diagram's resize.
        QTRY_VERIFY2(label->width() >= metrics.size(0, label->text()).width() &&
                         label->height() >= metrics.size(0, label->text()).height(),
                     qPrintable(QStringLiteral("%1 wide: \"%2\" in %3 x %4")
                                    .arg(width)
                                    .arg(label->text())
                                    .arg(label->width())
                                    .arg(label->height())));
        const int shown = label->text().count(QLatin1Char('\n')) + 1;
        QVERIFY2(shown >= lines, qPrintable(QStringLiteral("%1 wide: %2").arg(width).arg(label->text())));
        lines = shown;
        QCOMPARE(label->text().simplified(), line.simplified());
        if (metrics.horizontalAdvance(line) <= width)
            QCOMPARE(label->text(), line);
    }
    QCOMPARE(label->text(), narrowest);
}

void TestChromaticity::whitePoint()
{
    ChromaticityWidget widget;
    // Before any owner gives them texts, the two lines show nothing.
    QCOMPARE(widget.whitePointText(), QString());
    QCOMPARE(widget.luminanceText(), QString());
    widget.setWhitePoint(0.313, 0.329, Qt::black);
    QCOMPARE(widget.whitePointText(), QStringLiteral("White Point: x: 0.313  y: 0.329"));
    widget.findChild<QRadioButton*>(QStringLiteral("btnUPrimeVPrime"))->setChecked(true);
    widget.updateWhitePointLabel();
    QCOMPARE(widget.whitePointText(), QStringLiteral("White Point: u': 0.198, v': 0.468"));
    // −2x + 12y + 3 = 0 has no u'v': the earlier values stay.
    widget.setWhitePoint(1.5, 0.0, Qt::black);
    QCOMPARE(widget.whitePointText(), QStringLiteral("White Point: u': 0.198, v': 0.468"));
}

void TestChromaticity::markersAndLegend()
{
    ChromaticityWidget widget;
    widget.resize(570, 451);
    widget.show();
    QWidget* legend = widget.findChild<QWidget*>(QStringLiteral("legendWidget"));
    widget.refresh();
    QVERIFY(!legend->isVisible());
    widget.setWhitePoint(0.3127, 0.3290, QColor(0, 0, 0));
    const QImage before = widget.xyPicture().toImage();
    QVERIFY(!before.isNull());
    const QPoint at = ChromaticityWidget::xyToPixel(0.3127, 0.3290, before.size());
    QCOMPARE(before.pixelColor(at + QPoint(2, 0)), QColor(0, 0, 0));
    widget.setAchievedWhitePoint(0.34, 0.35, QColor(255, 0, 0));
    QVERIFY(legend->isVisible());
    const QImage after = widget.xyPicture().toImage();
    const QPoint achieved = ChromaticityWidget::xyToPixel(0.34, 0.35, after.size());
    QCOMPARE(after.pixelColor(achieved + QPoint(0, 2)), QColor(255, 0, 0));
    widget.setPrimaries(0.64, 0.33, 0.30, 0.60, 0.15, 0.06);
    const QImage triangle = widget.xyPicture().toImage();
    const QPoint red = ChromaticityWidget::xyToPixel(0.64, 0.33, triangle.size());
    QCOMPARE(triangle.pixelColor(red), QColor(255, 255, 255));
}

void TestChromaticity::viewSwitch()
{
    ChromaticityWidget widget;
    QSignalSpy spy(&widget, &ChromaticityWidget::sgShoeSoleViewChanged);
    auto* uv = widget.findChild<QRadioButton*>(QStringLiteral("btnUPrimeVPrime"));
    auto* xy = widget.findChild<QRadioButton*>(QStringLiteral("btnXYZ"));
    uv->setChecked(true);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QVERIFY(widget.isUPrimeVPrime() && !xy->isChecked());
    xy->setChecked(true);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QVERIFY(!widget.isUPrimeVPrime());
}

// Home hides the page the diagram is on: its pictures go then, and come back, drawn from what was
// set meanwhile, when the page is shown again.
void TestChromaticity::picturesOnlyWhileShown()
{
    QWidget page;
    auto* widget = new ChromaticityWidget(&page);
    page.resize(570, 451);
    widget->resize(570, 451);
    page.show();
    widget->setWhitePoint(0.3127, 0.3290, QColor(0, 0, 0));
    QVERIFY(!widget->xyPicture().isNull());
    QVERIFY(!widget->uvPicture().isNull());
    page.hide();
    QVERIFY(widget->xyPicture().isNull());
    QVERIFY(widget->uvPicture().isNull());
    widget->setWhitePoint(0.34, 0.35, QColor(255, 0, 0));
    widget->resize(560, 440);
    QVERIFY(widget->xyPicture().isNull());
    page.show();
    const QImage shown = widget->xyPicture().toImage();
    QVERIFY(!shown.isNull());
    const QPoint at = ChromaticityWidget::xyToPixel(0.34, 0.35, shown.size());
    QCOMPARE(shown.pixelColor(at + QPoint(2, 0)), QColor(255, 0, 0));
}

void TestChromaticity::diagramFitsALowFrame_data()
{
    QTest::addColumn<QSize>("frame");
    // The display profile page's results at the smallest window, in German, and a roomy one.
    QTest::newRow("low frame") << QSize(420, 180);
    QTest::newRow("roomy frame") << QSize(570, 451);
}

// The diagram and the display's gamut drawn on it lie within the frame the page gives it, however
// low: the diagram is scaled to the frame, not the frame's content cut.
void TestChromaticity::diagramFitsALowFrame()
{
    QFETCH(QSize, frame);
    QWidget page;
    ChromaticityWidget* widget = fillingThePage(page);
    page.resize(frame);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    widget->setPrimaries(0.64, 0.33, 0.30, 0.60, 0.15, 0.06);
    QTRY_VERIFY(!widget->xyPicture().isNull());
    // A diagram that asked more than the frame has would be cut by the page that holds it.
    QCOMPARE(page.size(), frame);
    QVERIFY2(page.rect().contains(widget->geometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(widget->width()).arg(widget->height())));
    auto* picture = widget->findChild<QWidget*>(QStringLiteral("reflectionContainerWidgetImage"));
    QVERIFY(picture);
    const QRect shown(picture->mapTo(&page, QPoint(0, 0)), picture->size());
    QVERIFY(page.rect().contains(shown));
    const QSize drawn = widget->xyPicture().size();
    QVERIFY2(drawn.width() <= shown.width() && drawn.height() <= shown.height(),
             qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(shown.width())
                            .arg(shown.height())));
}

QTEST_MAIN(TestChromaticity)
#include "tst_chromaticity.moc"
