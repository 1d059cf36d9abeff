// The full-screen page base: Next and Previous wait for the reading under way, a failing or
// re-moded instrument sends the page back, readings become complete emissive values, the patch is
// painted into the page through its painter, the indicator panel goes to the measured screen's corner,
// and only the colorimeter has a position to check.
#include "display/pages/BaseDeviceView.h"
#include "display/pages/DisplayMeasurePatchesUtility.h"
#include "display/pages/DisplayPageClock.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/PlaceDeviceInCenterWindow.h"
#include "display/pages/ScreenPatchesPainter.h"
#include "support/DeviceReading.h"

#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "support/TemporaryHome.h"
#include "widgets/ConfirmationMessage.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

class Page : public BaseDeviceView
{
public:
    explicit Page(ScreenPatchesPainter* painter = nullptr, bool centredHalf = false)
        : BaseDeviceView(painter, "no such instrument"), m_centredHalf(centredHalf)
    {
    }
    using BaseDeviceView::onNextPageClicked;
    using BaseDeviceView::onPreviousPageClicked;

protected:
    void paintEvent(QPaintEvent*) override { paintShownPatch(0, m_centredHalf); }

private:
    bool m_centredHalf;
};

// Notes each page it is asked to paint into, before anything is painted.
class RecordingPainter : public ScreenPatchesPainter
{
public:
    QList<QWidget*> targets;

protected:
    void beforePaint(QWidget* target) override { targets << target; }
};

QVector<double> coordinates(const KcCT::MeasuredColorValue& value, int colorSpace)
{
    KcCT::ColorValue* found = nullptr;
    return value.getColorValue(colorSpace, found) && found ? found->coordinates() : QVector<double>();
}

} // namespace

class TestDisplayPageBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DisplayPageClock::setScale(0); }
    void pageChangeWaitsForTheReading();
    void measuringWithoutTheInstrumentIsAFailure();
    void instrumentTroubleSendsThePageBack_data();
    void instrumentTroubleSendsThePageBack();
    void readingsBecomeCompleteValues_data();
    void readingsBecomeCompleteValues();
    void patchNeedsAPainter();
    void patchIsPaintedIntoThePage_data();
    void patchIsPaintedIntoThePage();
    void patchRectangles_data();
    void patchRectangles();
    void panelGoesToTheMeasuredScreen();
    void onlyTheColorimeterHasAPosition();
    void placementPictureCentredOnThePoint_data();
    void placementPictureCentredOnThePoint();

private:
    // The display log is written into it.
    TemporaryHome m_home;
};

void TestDisplayPageBase::pageChangeWaitsForTheReading()
{
    Page page;
    QSignalSpy changes(&page, &BaseDeviceView::sgChangePage);
    page.showPage(NextPage);
    page.onPreviousPageClicked();
    page.onNextPageClicked();
    QVERIFY(changes.isEmpty());
    // The reading has come back: Next wins over Previous.
    QVERIFY(page.continuePendingPageChange());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).value<ePageAction>(), NextPage);
    // A new showing forgets both requests; going back leaves at once.
    page.showPage(NextPage);
    QVERIFY(!page.continuePendingPageChange());
    page.returnToPreviousPage();
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(1).at(0).value<ePageAction>(), PreviousPage);
}

// No controller for the page's instrument: the failure is logged as one, and the page goes on as it
// was, so a Next is still taken at once.
void TestDisplayPageBase::measuringWithoutTheInstrumentIsAFailure()
{
    Page page;
    QSignalSpy changes(&page, &BaseDeviceView::sgChangePage);
    page.returnToPreviousPage();
    page.measure();
    QFile log(loggerForFile(Customization::displayLogFileName())->filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY2(text.contains(QRegularExpression(
                 QStringLiteral("ERROR  [^\\n]* : BaseDeviceView:: Could not find Device Controller"))),
             qPrintable(text));
    page.onNextPageClicked();
    QCOMPARE(changes.size(), 2);
}

void TestDisplayPageBase::instrumentTroubleSendsThePageBack_data()
{
    QTest::addColumn<bool>("failure");
    QTest::addColumn<QColor>("patch");
    QTest::newRow("error") << true << QColor(Qt::white);
    QTest::newRow("mode changed") << false << QColor();
}

void TestDisplayPageBase::instrumentTroubleSendsThePageBack()
{
    QFETCH(bool, failure);
    QFETCH(QColor, patch);
    Page page;
    QSignalSpy changes(&page, &BaseDeviceView::sgChangePage);
    page.showPage(NextPage);
    if (failure)
        page.deviceControllerDidFail(nullptr, 7);
    else
        page.deviceControllerDidChangeMode(nullptr, "Ambient");
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).value<ePageAction>(), PreviousPage);
    QCOMPARE(page.displayedColor(), patch);
}

void TestDisplayPageBase::readingsBecomeCompleteValues_data()
{
    QTest::addColumn<bool>("reportsXyz");
    QTest::addColumn<bool>("hasSpectrum");
    QTest::newRow("spectrum and XYZ") << true << true;
    QTest::newRow("spectrum only") << false << true;
    QTest::newRow("colorimeter") << true << false;
}

void TestDisplayPageBase::readingsBecomeCompleteValues()
{
    QFETCH(bool, reportsXyz);
    QFETCH(bool, hasSpectrum);
    Reading reading("SpotEmission");
    if (reportsXyz)
        reading.add("XYZ", {10, 20, 30});
    if (hasSpectrum)
        reading.add("Spectral", QVector<double>(36, 0.1), nullptr, "380", "730");
    KcCT::MeasuredColorValue value(5, nullptr);
    QVERIFY(BaseDeviceView::processMeasurements(reading.measurement(), value));
    const QVector<double> xyz = coordinates(value, 0);
    QCOMPARE(xyz.size(), 3);
    // What the instrument reported stays as it was; only what is missing comes from the spectrum.
    if (reportsXyz)
        QCOMPARE(xyz, (QVector<double>{10, 20, 30}));
    QCOMPARE(coordinates(value, 1).size(), hasSpectrum ? 3 : 0);
    KcCT::ColorValue* spectrum = nullptr;
    if (hasSpectrum) {
        QVERIFY(value.getColorValue(12, spectrum));
        QCOMPARE(static_cast<KcCT::SpectralColorValue*>(spectrum)->spectralType(), 1);
    }
}

void TestDisplayPageBase::patchNeedsAPainter()
{
    Page bare;
    bare.showPatchColor(Qt::red);
    QVERIFY(!bare.displayedColor().isValid());
    ScreenPatchesPainter painter;
    Page page(&painter);
    page.showPatchColor(Qt::red);
    QCOMPARE(page.displayedColor(), QColor(Qt::red));
    QVERIFY(painter.paintingEnabled());
}

// The page's paint event paints into the page through the painter, and only once a patch is shown: before
// it the page keeps its own background. A half-size patch stands on black.
void TestDisplayPageBase::patchIsPaintedIntoThePage_data()
{
    QTest::addColumn<bool>("centredHalf");
    QTest::newRow("whole page") << false;
    QTest::newRow("centred half") << true;
}

void TestDisplayPageBase::patchIsPaintedIntoThePage()
{
    QFETCH(bool, centredHalf);
    RecordingPainter painter;
    Page page(&painter, centredHalf);
    QPalette white = page.palette();
    white.setColor(QPalette::Window, Qt::white);
    page.setPalette(white);
    page.resize(200, 100);
    page.grab();
    QVERIFY(painter.targets.isEmpty());
    QCOMPARE(page.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(!page.autoFillBackground());

    page.showPatchColor(Qt::green);
    const QImage picture = page.grab().toImage();
    QCOMPARE(painter.targets.value(0), &page);
    QCOMPARE(page.palette().color(QPalette::Window), centredHalf ? QColor(Qt::black) : QColor(Qt::white));
    QCOMPARE(page.autoFillBackground(), centredHalf);
    QCOMPARE(picture.pixelColor(100, 50), QColor(Qt::green));
    QCOMPARE(picture.pixelColor(10, 10), centredHalf ? QColor(Qt::black) : QColor(Qt::green));
}

// Where the patch and its text stand: a half-size patch in the middle (its corner on the centre of a
// rectangle of its size at the page's corner), the text bottom-centred in the patch with the patch's
// lowest fifth left free.
void TestDisplayPageBase::patchRectangles_data()
{
    QTest::addColumn<QRect>("page");
    QTest::addColumn<bool>("centredHalf");
    QTest::addColumn<QRect>("patch");
    QTest::addColumn<int>("textBottom");
    QTest::newRow("full HD, half") << QRect(0, 0, 1920, 1080) << true << QRect(479, 269, 960, 540)
                                   << 269 + 539 - 108;
    QTest::newRow("full HD, whole") << QRect(0, 0, 1920, 1080) << false << QRect(0, 0, 1920, 1080)
                                    << 1079 - 216;
    QTest::newRow("odd size, half") << QRect(0, 0, 201, 101) << true << QRect(49, 24, 100, 50)
                                    << 24 + 49 - 10;
}

void TestDisplayPageBase::patchRectangles()
{
    QFETCH(QRect, page);
    QFETCH(bool, centredHalf);
    QFETCH(QRect, patch);
    QFETCH(int, textBottom);
    QCOMPARE(ScreenPatchesPainter::patchRect(page, centredHalf), patch);
    const QRect text = ScreenPatchesPainter::textRect(patch);
    QCOMPARE(text.left(), patch.left());
    QCOMPARE(text.width(), patch.width());
    QCOMPARE(text.top(), patch.top());
    QCOMPARE(text.bottom(), textBottom);
}

// The panel goes to the top-left corner of the screen the pages measure when asked to, whatever display
// number it is given.
void TestDisplayPageBase::panelGoesToTheMeasuredScreen()
{
    MonitorCalibrationIndicatorWindow panel;
    DisplayMeasurePatchesUtility* utility = DisplayMeasurePatchesUtility::instance();
    panel.move(300, 200);
    utility->moveToDisplay(&panel, 3, false);
    QCOMPARE(panel.pos(), QPoint(300, 200));
    utility->moveToDisplay(nullptr, 0, true);
    utility->moveToDisplay(&panel, 3, true);
    QCOMPARE(panel.pos(), DisplayMeasurePatchesUtility::measuredScreenGeometry().topLeft());
    QVERIFY(panel.pos() != QPoint(300, 200));
}

void TestDisplayPageBase::onlyTheColorimeterHasAPosition()
{
    Page page;
    QPointer<ConfirmationMessage> message =
        new ConfirmationMessage(QStringLiteral("Is the device resting flat on the screen?"), QString(),
                                nullptr, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(!page.checkSensorPosition(message, QPoint(700, 0)));
    QVERIFY(message.isNull());
}

void TestDisplayPageBase::placementPictureCentredOnThePoint_data()
{
    QTest::addColumn<bool>("projector");
    QTest::addColumn<QString>("picture");
    QTest::newRow("monitor") << false << ":/deviceimages/OculanMonitorCal_place_sm.png";
    QTest::newRow("projector") << true << ":/deviceimages/ProjectorScreen_sm.png";
}

void TestDisplayPageBase::placementPictureCentredOnThePoint()
{
    QFETCH(bool, projector);
    QFETCH(QString, picture);
    PlaceDeviceInCenterWindow window;
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    window.showAt(QPoint(500, 400), projector);
    const QPixmap expected(picture);
    QVERIFY(!expected.isNull());
    QCOMPARE(window.pictureLabel()->pixmap()->toImage(), expected.toImage());
    QCOMPARE(window.pos(), QPoint(500 - expected.width() / 2, 400 - expected.height() / 2));
}

QTEST_MAIN(TestDisplayPageBase)
#include "tst_display_page_base.moc"
