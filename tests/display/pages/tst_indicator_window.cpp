// The instruction window over the full-screen pages: its quality indicators, hidden until a page
// drives them, the single bar's narrower width taken once, the navigation icons and the order of
// what a page adds.

#include "display/pages/DisplayPageResources.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/QualityIndicatorRGB.h"
#include "display/pages/QualityIndicatorV.h"
#include "display/pages/QualityIndicator_IndicatorV.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>

// Each case builds its own window on the stack, so no indicator state, width or highlight carries
// over to the next case.
class TestIndicatorWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void indicatorsHiddenUntilDriven();
    void singleBarWidthSetOnce();
    void rgbIndicatorsSetAndHidden();
    void nextHighlightedOnlyWhenEnabled();
    void navigationIconsTakeDisabledSize();
    void addedWidgetsStayAboveNavigation();
};

// Qt Test calls init() before every case and not once for the run, so the resource setup has to
// bear being repeated in one process.
void TestIndicatorWindow::init()
{
    initDisplayPageResources();
}

void TestIndicatorWindow::indicatorsHiddenUntilDriven()
{
    MonitorCalibrationIndicatorWindow window;
    window.show();
    window.moveTo(40, 30);
    QVERIFY(!window.qualityIndicator()->isVisible());
    QVERIFY(!window.rgbIndicator()->isVisible());
    const int before = window.height();

    window.setQualityLevel(0.5);
    // The sign of the level picks the arrow: 0.5 shows the down sign here, and -0.5 in the next
    // case shows the up sign.
    QVERIFY(window.qualityIndicator()->isVisible());
    QVERIFY(window.qualityIndicator()->isDownShown());
    QVERIFY(window.qualityIndicator()->bar()->isThumbShown());
    QVERIFY(window.height() > before);
    // The window grows and shrinks by its height alone; its top left corner has to stay where
    // moveTo() put it.
    QCOMPARE(window.pos(), QPoint(40, 30));

    window.showQualityIndicator(false);
    QVERIFY(!window.qualityIndicator()->isVisible());
    QVERIFY(!window.qualityIndicator()->bar()->isThumbShown());
    QCOMPARE(window.height(), before);
    QCOMPARE(window.pos(), QPoint(40, 30));
}

void TestIndicatorWindow::singleBarWidthSetOnce()
{
    MonitorCalibrationIndicatorWindow window;
    window.show();
    window.setQualityLevel(0.0);
    // Equal minimum and maximum mean a fixed width. A level of 0.0 is already enough to show the
    // bar and set it.
    QCOMPARE(window.qualityIndicator()->minimumWidth(), 200);
    QCOMPARE(window.qualityIndicator()->maximumWidth(), 200);
    // A width given after the first showing stays: the window sets its own only once.
    window.qualityIndicator()->setFixedWidth(180);
    window.setQualityLevel(-0.5);
    // If the second level set the width again, the maximum would read 200 instead of 180.
    QCOMPARE(window.qualityIndicator()->maximumWidth(), 180);
    QVERIFY(window.qualityIndicator()->isUpShown());
}

void TestIndicatorWindow::rgbIndicatorsSetAndHidden()
{
    MonitorCalibrationIndicatorWindow window;
    window.show();
    // The three levels cover the three signs. 0.03 must already count as off target, so a neutral
    // band reaching that far would break the red check.
    window.setRGBIndicators(0.03, -0.5, 0.0);
    QualityIndicatorRGB* rgb = window.rgbIndicator();
    QVERIFY(rgb->isVisible());
    QCOMPARE(rgb->shownSign(QualityIndicatorRGB::Red), QualityIndicatorRGB::Sign::Down);
    QCOMPARE(rgb->shownSign(QualityIndicatorRGB::Green), QualityIndicatorRGB::Sign::Up);
    QCOMPARE(rgb->shownSign(QualityIndicatorRGB::Blue), QualityIndicatorRGB::Sign::Ok);
    QCOMPARE(rgb->bar(QualityIndicatorRGB::Green)->level(), -0.5);

    window.showRGBIndicator(false);
    QVERIFY(!rgb->isVisible());
    for (QualityIndicatorRGB::Channel channel :
         {QualityIndicatorRGB::Red, QualityIndicatorRGB::Green, QualityIndicatorRGB::Blue})
        QVERIFY(!rgb->bar(channel)->isThumbShown());
    // Showing again without new levels is allowed, and it leaves the single bar hidden: the two
    // indicators are switched separately.
    window.showRGBIndicator(true);
    QVERIFY(rgb->isVisible());
    QVERIFY(!window.qualityIndicator()->isVisible());
}

void TestIndicatorWindow::nextHighlightedOnlyWhenEnabled()
{
    MonitorCalibrationIndicatorWindow window;
    window.setNextEnabled(false);
    QVERIFY(!window.nextButton()->isEnabled());
    // The highlight is the button's graphics effect, so a null effect means that the button is not
    // highlighted.
    QVERIFY(!window.nextButton()->graphicsEffect());
    window.setNextEnabled(true);
    QVERIFY(window.nextButton()->isEnabled());
    QVERIFY(window.nextButton()->graphicsEffect());
}

void TestIndicatorWindow::navigationIconsTakeDisabledSize()
{
    MonitorCalibrationIndicatorWindow window;
    QCOMPARE(window.previousButton()->iconSize(), QPixmap(QStringLiteral(":/IconBackDisabled.png")).size());
    QCOMPARE(window.nextButton()->iconSize(), QPixmap(QStringLiteral(":/IconNextDisabled.png")).size());
    // A pixmap that fails to load has the size 0 x 0, and two such sizes would compare equal
    // above; this check rules that out.
    QVERIFY(!window.previousButton()->iconSize().isEmpty());
}

void TestIndicatorWindow::addedWidgetsStayAboveNavigation()
{
    MonitorCalibrationIndicatorWindow window;
    auto* first = new QLabel(QStringLiteral("first"));
    auto* second = new QLabel(QStringLiteral("second"));
    window.addWidget(first);
    window.addWidget(second);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int navigationTop = window.nextButton()->mapTo(&window, QPoint(0, 0)).y();
    // geometry() is relative to the parent, so this comparison holds only while both labels share
    // one; the other checks map to the window first.
    QVERIFY(first->geometry().bottom() <= second->geometry().top());
    QVERIFY(second->mapTo(&window, QPoint(0, second->height())).y() <= navigationTop);
    // The indicators sit above what the page added.
    window.setQualityLevel(0.0);
    // Showing the indicator moves the widgets below it; the pending layout events must run before
    // the positions are read.
    QApplication::processEvents();
    QVERIFY(window.qualityIndicator()->mapTo(&window, QPoint(0, 0)).y() <
            first->mapTo(&window, QPoint(0, 0)).y());
}

// The test class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestIndicatorWindow)
#include "tst_indicator_window.moc"
