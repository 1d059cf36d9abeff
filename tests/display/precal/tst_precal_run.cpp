// The manual pre-calibration chain in a display profile run with the simulated dial instrument, and
// the simulated monitor's controls in front of display 0: the clip test fails on a monitor driven
// into clipping, the contrast indicator follows the monitor's contrast, the white point page's
// arrows lead the gains to the target white, the brightness indicator follows its formula, and the
// run then measures its patches.
#include "display/calibration/DisplayProfileUtil.h"
#include "display/pages/DisplayInstructionPageView.h"
#include "display/pages/DisplayPageClock.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/QualityIndicatorRGB.h"
#include "display/pages/QualityIndicatorV.h"
#include "display/pages/QualityIndicator_IndicatorV.h"
#include "display/precal/DisplayContrastClipTestModel.h"
#include "display/precal/DisplayMeasurePreCalBrightnessModel.h"
#include "display/precal/DisplayMeasurePreCalBrightnessView.h"
#include "display/precal/DisplayMeasurePreCalContrastModel.h"
#include "display/precal/DisplayMeasurePreCalContrastView.h"
#include "display/precal/DisplayWhitePointModel.h"
#include "display/precal/DisplayWhitePointView.h"
#include "display/precal/PreCalPageSource.h"
#include "display/steps/DisplayDeviceFactory.h"
#include "display/steps/DisplayMeasurementView.h"
#include "display/steps/DisplayPageSet.h"
#include "display/steps/DisplayPatchSetModel.h"
#include "display/steps/FullScreenStackedWidget.h"
#include "display/workflow/DisplayModelFactory.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "support/DisplayRunSetup.h"

#include "CorvaneSim.h"
#include "devices/DeviceCenter.h"
#include "os/GammaTables.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "vorq_ddcsim.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <QtTest>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

using CorvaneSim::DialUnit;
using CorvaneSim::World;

namespace {

constexpr int kTimeoutMs = 60000;

// Pictures of the pages for the documentation, when a folder is named for them: the full-screen
// page with its instruction window where it stands on the screen.
void keepPicture(PreCalPageView* page, const char* name)
{
    const QString folder = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    if (folder.isEmpty() || !page) {
        return;
    }
    QPixmap picture = page->grab();
    QWidget* window = page->indicatorWindow();
    QPainter painter(&picture);
    painter.drawPixmap(window->mapToGlobal(QPoint()) - page->mapToGlobal(QPoint()), window->grab());
    painter.end();
    picture.save(folder + QLatin1Char('/') + QLatin1String(name));
}

vorqsim::DdcControls controls()
{
    return vorqsim::ddcMonitor().controls();
}

// The readings the simulated instruments have taken of display 0, counted where the monitor's
// electronics turn the painted colour into light.
std::atomic<int>& readingsTaken()
{
    static std::atomic<int> taken{0};
    return taken;
}

// A change of the controls to make as soon as the next white has been read, so that the grey read
// after it, of the same pair, sees the change; the reading threads take it from here.
std::mutex& pendingChangeLock()
{
    static std::mutex lock;
    return lock;
}

std::function<void()>& changeAfterNextWhite()
{
    static std::function<void()> change;
    return change;
}

void takeChangeAfterWhite(const std::array<double, 3>& signal)
{
    if (signal != std::array<double, 3>{1.0, 1.0, 1.0}) {
        return;
    }
    std::function<void()> change;
    {
        std::lock_guard<std::mutex> locked(pendingChangeLock());
        change.swap(changeAfterNextWhite());
    }
    if (change) {
        change();
    }
}

void countReadings()
{
    World::instance().display(0).setMonitorElectronics([](const std::array<double, 3>& signal) {
        ++readingsTaken();
        const vorqsim::DdcMonitor& monitor = vorqsim::ddcMonitor();
        const CorvaneSim::Display::MonitorStage stage{monitor.panelDrive(signal), monitor.backlightFactor()};
        takeChangeAfterWhite(signal);
        return stage;
    });
}

// Readings asked for before the controls changed may still be on their way to a page; once this
// many more have been taken, every reading a page takes in next came after the change.
constexpr int kReadingsUnderway = 2;

// Changes the controls; answers how many readings had been taken by then.
int setControls(const std::function<void(vorqsim::DdcControls&)>& change)
{
    vorqsim::DdcControls now = controls();
    change(now);
    vorqsim::ddcMonitor().setControls(now);
    return readingsTaken();
}

// Waits for an indicator of the page that comes from readings taken after the change, whatever
// the readings still underway when it was made.
bool waitForIndicatorAfter(int changedAt, QSignalSpy& indicator)
{
    // The page's indicator takes two readings, white and grey.
    if (!QTest::qWaitFor([&] { return readingsTaken() >= changedAt + kReadingsUnderway + 2; }, kTimeoutMs)) {
        return false;
    }
    indicator.clear();
    return QTest::qWaitFor([&] { return !indicator.isEmpty(); }, kTimeoutMs);
}

} // namespace

class TestPreCalRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void chainLeadsTheMonitorToTheTarget();

private:
    void checkContrastPage();
    void checkWhitePointPage();
    void checkBrightnessPage();
    DisplayInstructionPageView* instructionPage() const;
    QWidget* currentPage() const { return m_run.pages->deviceFactory()->currentPage(); }

    DisplayRunSetup m_run;
    QTranslator m_translator;
};

void TestPreCalRun::initTestCase()
{
    DisplayRunSetup::prepareProgram();
    // On a system in another language the pages speak it, as the program's do.
    const QLocale::Language language = QLocale::system().language();
    if (language != QLocale::C && language != QLocale::English) {
        QVERIFY(m_translator.load(QStringLiteral("Tintorra_") + QLocale::system().name(),
                                  QStringLiteral(TINTORRA_BIN_DIR "/Translations")));
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
    }
    Q_INIT_RESOURCE(tintorra_style);
    QFile style(Customization::instance()->styleSheetResource());
    if (!qEnvironmentVariableIsEmpty("TINTORRA_SCREENSHOTS") && style.open(QIODevice::ReadOnly)) {
        qApp->setStyleSheet(QString::fromLatin1(style.readAll()));
    }
    World::instance().reset(11);
    os::GammaTables::reset();
    QVERIFY(DisplayProfileUtil::setLinearLuts(0));
    // A monitor driven into clipping, its gains off the white, too bright.
    vorqsim::DdcControls start;
    start.brightness = 100;
    start.contrast = 90;
    start.gains = {100, 86, 93};
    vorqsim::ddcMonitor().setPanel({});
    vorqsim::ddcMonitor().setControls(start);
    countReadings();
    m_run.build();
    DisplayRunSetup::plugCalibratedDial();
}

void TestPreCalRun::cleanupTestCase()
{
    World::instance().display(0).setMonitorElectronics(nullptr);
    m_run.tearDown();
}

DisplayInstructionPageView* TestPreCalRun::instructionPage() const
{
    return qobject_cast<DisplayInstructionPageView*>(m_run.pages->deviceFactory()->currentPage());
}

void TestPreCalRun::chainLeadsTheMonitorToTheTarget()
{
    m_run.options->setWhitePointType(WhitePointXy);
    m_run.options->setWhitePointYxy(1.0, 0.3127, 0.3290);
    auto patchSets = std::unique_ptr<DisplayPatchSetModel>(
        static_cast<DisplayPatchSetModel*>(m_run.models->createDisplayPatchSetModel()));
    patchSets->setPatchSetSize(0);
    QSignalSpy done(m_run.pages->sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone));
    QSignalSpy clipTest(m_run.pages->preCalPages()->clipTestModel(),
                        &DisplayContrastClipTestModel::sgClipTestComplete);
    QTRY_VERIFY(m_run.step->startButton()->isEnabled());
    m_run.step->ddcCheckBox()->setChecked(false);
    m_run.step->preCalCheckBox()->setChecked(true);
    QTest::mouseClick(m_run.step->startButton(), Qt::LeftButton);
    QTRY_VERIFY(instructionPage() && instructionPage()->isVisible());
    // The monitor has all three controls.
    m_run.options->setContrastControl(true);
    m_run.options->setRgbGainControl(true);
    m_run.options->setBrightnessControl(true);
    QTest::mouseClick(instructionPage()->indicatorWindow()->nextButton(), Qt::LeftButton);

    // The clip test runs by itself and fails: grey and white are both clipped.
    QTRY_COMPARE_WITH_TIMEOUT(clipTest.count(), 1, kTimeoutMs);
    QVERIFY(!m_run.pages->preCalPages()->clipTestModel()->result());
    QVERIFY(!m_run.options->contrastClipTestResult());
    // The maximum-contrast page measures nothing and goes on with Next.
    auto* maxContrast = qobject_cast<PreCalPageView*>(currentPage());
    QVERIFY(maxContrast && maxContrast->isVisible());
    QVERIFY(maxContrast->indicatorWindow()->nextButton()->isEnabled());
    QTest::mouseClick(maxContrast->indicatorWindow()->nextButton(), Qt::LeftButton);

    for (void (TestPreCalRun::*page)() :
         {&TestPreCalRun::checkContrastPage, &TestPreCalRun::checkWhitePointPage,
          &TestPreCalRun::checkBrightnessPage}) {
        (this->*page)();
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kTimeoutMs);
    QCOMPARE(done.first().first().toBool(), true);
    QVERIFY(m_run.measurements.hasCompleteMeasurements(0) && m_run.measurements.hasCompleteMeasurements(1));
}

// Clipped, the grey is as bright as white: turn contrast down. Turned down past the point, the
// grey has fallen far below the one measured at the brightest white: turn it up.
void TestPreCalRun::checkContrastPage()
{
    auto* page = qobject_cast<DisplayMeasurePreCalContrastView*>(currentPage());
    QVERIFY(page && page->isVisible());
    QSignalSpy indicator(m_run.pages->preCalPages()->contrastModel(),
                         &DisplayMeasurePreCalContrastModel::sgUpdateContrastIndicator);
    QTRY_VERIFY_WITH_TIMEOUT(indicator.count() >= 2, kTimeoutMs);
    QVERIFY(page->indicatorWindow()->qualityIndicator()->isDownShown());
    QVERIFY(page->indicatorWindow()->nextButton()->isEnabled());
    // The user turns the control down between the white and the grey of a pair, the worst moment:
    // the grey read after the turn is no measure of the white before it. Readings of the clipped
    // monitor never show the up arrow, so the page shows it only once a grey measured after the
    // change has reached it, however many readings were still underway.
    {
        std::lock_guard<std::mutex> locked(pendingChangeLock());
        changeAfterNextWhite() = [] { setControls([](vorqsim::DdcControls& c) { c.contrast = 60; }); };
    }
    QTRY_VERIFY_WITH_TIMEOUT(page->indicatorWindow()->qualityIndicator()->isUpShown(), kTimeoutMs);
    {
        std::lock_guard<std::mutex> locked(pendingChangeLock());
        QVERIFY(!changeAfterNextWhite());
    }
    setControls([](vorqsim::DdcControls& c) { c.contrast = 70; });
    QTest::mouseClick(page->indicatorWindow()->nextButton(), Qt::LeftButton);
}

// The user follows the arrows one gain step at a time until all three show check marks.
void TestPreCalRun::checkWhitePointPage()
{
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<DisplayWhitePointView*>(currentPage()), kTimeoutMs);
    auto* page = qobject_cast<DisplayWhitePointView*>(currentPage());
    QSignalSpy indicators(m_run.pages->preCalPages()->whitePointModel(),
                          &DisplayWhitePointModel::sgUpdateRGBIndicators);
    QTRY_VERIFY_WITH_TIMEOUT(indicators.count() >= 2, kTimeoutMs);
    using Sign = QualityIndicatorRGB::Sign;
    QualityIndicatorRGB* rgb = page->indicatorWindow()->rgbIndicator();
    // Green and blue are short of the target white, so red is too much of it.
    QCOMPARE(rgb->shownSign(QualityIndicatorRGB::Red), Sign::Down);
    QCOMPARE(rgb->shownSign(QualityIndicatorRGB::Green), Sign::Up);
    // The instruction window grows with its texts: every wrapped one has the height its lines need.
    const auto textsHeld = [page] {
        for (const QLabel* label : page->indicatorWindow()->findChildren<QLabel*>()) {
            if (label->isVisible() && label->wordWrap() &&
                label->heightForWidth(label->width()) > label->height())
                return false;
        }
        return true;
    };
    QTRY_VERIFY(textsHeld());
    keepPicture(page, "display-white-point-page.png");
    bool onTarget = false;
    for (int turn = 0; turn < 60 && !onTarget; ++turn) {
        onTarget = true;
        const int changedAt = setControls([&](vorqsim::DdcControls& c) {
            for (QualityIndicatorRGB::Channel channel :
                 {QualityIndicatorRGB::Red, QualityIndicatorRGB::Green, QualityIndicatorRGB::Blue}) {
                int& gain = c.gains[std::size_t(channel)];
                if (rgb->shownSign(channel) == Sign::Up && gain < 100) {
                    ++gain;
                    onTarget = false;
                } else if (rgb->shownSign(channel) == Sign::Down) {
                    --gain;
                    onTarget = false;
                }
            }
        });
        QVERIFY(waitForIndicatorAfter(changedAt, indicators));
    }
    QVERIFY2(onTarget, qPrintable(QStringLiteral("gains %1 %2 %3")
                                      .arg(controls().gains[0])
                                      .arg(controls().gains[1])
                                      .arg(controls().gains[2])));
    for (QualityIndicatorRGB::Channel channel :
         {QualityIndicatorRGB::Red, QualityIndicatorRGB::Green, QualityIndicatorRGB::Blue}) {
        QCOMPARE(rgb->shownSign(channel), Sign::Ok);
    }
    // Near D65 (6504 K) and close to the daylight locus, so the temperature is shown.
    const QString temperature = page->currentCCTText();
    QVERIFY2(temperature.endsWith(QStringLiteral(" K")) &&
                 std::abs(temperature.chopped(2).toDouble() - 6504.0) < 150.0,
             qPrintable(temperature));
    keepPicture(page, "display-white-point-on-target.png");
    QTest::mouseClick(page->indicatorWindow()->nextButton(), Qt::LeftButton);
}

// The bar sits at (measured - target) x 0.05 of the luminance the display reaches at the white.
void TestPreCalRun::checkBrightnessPage()
{
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<DisplayMeasurePreCalBrightnessView*>(currentPage()), kTimeoutMs);
    auto* page = qobject_cast<DisplayMeasurePreCalBrightnessView*>(currentPage());
    // "Next" stays where it is while the readings come in and the luminance panel appears: the user
    // is about to click it.
    QPushButton* next = page->indicatorWindow()->nextButton();
    QTRY_VERIFY_WITH_TIMEOUT(next->isVisible(), kTimeoutMs);
    const QPoint nextAt = next->mapTo(next->window(), QPoint(0, 0));
    QSignalSpy levels(m_run.pages->preCalPages()->brightnessModel(),
                      &DisplayMeasurePreCalBrightnessModel::sgUpdateBrightnessIndicator);
    QSignalSpy luminances(m_run.pages->preCalPages()->brightnessModel(),
                          &DisplayMeasurePreCalBrightnessModel::sgUpdateCurrentLuminance);
    QTRY_VERIFY_WITH_TIMEOUT(levels.count() >= 2, kTimeoutMs);
    const double target = m_run.options->targetLuminance();
    const double level = levels.last().first().toDouble();
    const int measured = luminances.last().first().toInt();
    QVERIFY2(std::abs(level - (measured - target) * 0.05) < 0.05 + 1e-9,
             qPrintable(QStringLiteral("%1 at %2 cd/m2").arg(level).arg(measured)));
    // Too bright at full brightness: turn it down.
    QVERIFY(measured > target + 2);
    QVERIFY(page->indicatorWindow()->qualityIndicator()->isDownShown());
    QCOMPARE(page->indicatorWindow()->qualityIndicator()->bar()->level(), std::min(1.0, level));
    QTRY_VERIFY_WITH_TIMEOUT(next->isEnabled(), kTimeoutMs);
    QCoreApplication::processEvents();
    QCOMPARE(next->mapTo(next->window(), QPoint(0, 0)), nextAt);
    // The window, at its least height too, stays on the smallest screen the program runs on (1024 x 640)
    // or on the smaller one it shows on, and so does "Next".
    QWidget* window = page->indicatorWindow();
    const QRect screen = window->screen()->availableGeometry();
    const QRect visible = screen & QRect(screen.topLeft(), QSize(1024, 640));
    const int least = std::max(window->minimumSizeHint().height(), window->minimumHeight());
    QVERIFY2(least <= visible.height() && window->height() <= visible.height(),
             qPrintable(QStringLiteral("%1 high, at least %2, on %3")
                            .arg(window->height())
                            .arg(least)
                            .arg(visible.height())));
    const QRect nextOnScreen(next->mapToGlobal(QPoint(0, 0)), next->size());
    QVERIFY2(visible.contains(nextOnScreen),
             qPrintable(QStringLiteral("\"Next\" at %1,%2").arg(nextOnScreen.x()).arg(nextOnScreen.y())));
    // The luminance panel's labels, longer in some languages, show whole in the window's column.
    for (const QLabel* label : page->indicatorWindow()->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const bool whole = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                             : label->width() >= label->sizeHint().width();
        QVERIFY2(whole, qPrintable(QStringLiteral("\"%1\" (%2x%3)")
                                       .arg(label->text())
                                       .arg(label->width())
                                       .arg(label->height())));
    }
    QTest::mouseClick(next, Qt::LeftButton);
}

QTEST_MAIN(TestPreCalRun)
#include "tst_precal_run.moc"
