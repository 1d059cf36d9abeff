/*
 * Runs a full-screen measurement as a chain of pages. A page is fetched from the page source,
 * enter connects its end signal to one slot and shows or starts it, and that slot disconnects the
 * signal and picks the next page or ends the run. The path depends on the workflow type, on the
 * two flags given to start and on the page action that comes back. m_running gates the end signals
 * and the delayed steps, so a run reports its end once. A profiling run can turn into a uniformity
 * run midway by setting m_workflowTypeOverride to 11, which lasts until end clears it.
 */
#include "display/steps/FullScreenStackedWidget.h"

#include "display/pages/BaseDeviceView.h"
#include "display/pages/DisplayPageClock.h"
#include "display/steps/FullScreenPageSource.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

namespace {

constexpr int kEndDelayMs = 500;
constexpr int kCorrectionEndDelayMs = 250;
// This product measures the room light on the options page, shows the flare page whenever flare
// correction is on, and falls back to manual pre-calibration when the automatic control fails.
constexpr bool kShowsAmbientPage = false;
constexpr bool kShowsFlarePage = true;
constexpr bool kAlwaysUsesAdc = false;

// Signals are named as strings because they are looked up on the page's runtime class, so a
// BaseDeviceView pointer is enough. A signature that doesn't match is only noticed at run time,
// when connect fails with a warning.
const char* const kChangePage = SIGNAL(sgChangePage(ePageAction));
const char* const kChainChangePage = SIGNAL(sgChangePage(ePageAction, eWorkflowType));
const char* const kPatchesDone = SIGNAL(sgMeasurementsDone(bool));

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

FullScreenStackedWidget::FullScreenStackedWidget(DisplayProfileOptionsInfo* options,
                                                 FullScreenPageSource* pages, QWidget* parent)
    : QStackedWidget(parent), m_options(options), m_pages(pages)
{
    // String-based connections look argument types up by name, so both enums must be registered
    // before a queued signal can carry them.
    qRegisterMetaType<ePageAction>("ePageAction");
    qRegisterMetaType<eCalibrationResult>("eCalibrationResult");
}

int FullScreenStackedWidget::workflowType() const
{
    // 0 means no override. While it is 11 the slots take the uniformity branches, although the
    // workflow model still reports the type the run was started with.
    return m_workflowTypeOverride != 0 ? m_workflowTypeOverride : int(WorkflowModel::workflowType());
}

void FullScreenStackedWidget::start()
{
    start(false, false);
}

void FullScreenStackedWidget::start(bool performAdc, bool performPreCalibration)
{
    m_performAdc = performAdc;
    m_performPreCalibration = performPreCalibration;
    // Set before the first page is asked for: if that page is missing, enter calls end, which
    // emits nothing unless a run is on.
    m_running = true;
    m_readingPatches = false;
    showFirstPage();
}

void FullScreenStackedWidget::stop()
{
    if (!m_running) {
        return;
    }
    displayLog()->info(QStringLiteral("FullScreenStackedWidget::stop(): the run was left"));
    // The page has to be stopped before end clears it as the current page. Should stopping it
    // already end the run, the end below emits nothing more.
    if (BaseDeviceView* page = m_pages->currentPage()) {
        page->stopPage();
    }
    end(false);
}

QString FullScreenStackedWidget::leaveQuestion() const
{
    // m_readingPatches keeps its value after a run has ended, so m_running has to be tested too.
    if (!m_running || !m_readingPatches) {
        return QString();
    }
    return tr("The display is being measured; the measurement stops and its readings are lost when you "
              "leave.\nLeave the measurement?");
}

bool FullScreenStackedWidget::ambientPageWanted() const
{
    if (!m_options->useVeltrim() && !m_options->useCIECAM02()) {
        return false;
    }
    // A negative ambient value asks for the page whatever the source types are. With a value of 60
    // they decide: white type 5 gives false, while white type 1 with luminance type 1 gives true.
    if (m_options->ambient() < 0.0) {
        return true;
    }
    const int white = m_options->whitePointType();
    const int luminance = m_options->luminanceSourceType();
    return white != 5 && white != 6 && luminance != 2 && luminance != 4 && luminance != 5;
}

void FullScreenStackedWidget::showFirstPage()
{
    const int type = workflowType();
    if (type == 11) {
        // Only a profiling run corrects uniformity, on the screen of its test-patch page. Asking the
        // factory for a page makes it the current one, so the uniformity page is asked for last.
        BaseDeviceView* patches = m_workflowTypeOverride == 11 ? m_pages->measureTestPatchesView() : nullptr;
        BaseDeviceView* page = m_pages->uniformityPageView();
        if (page) {
            // enter connects only one signal, so the two correction signals are connected here,
            // before the page is shown and could send them.
            connect(page, SIGNAL(sgUniformityCorrectionStart()), this, SLOT(onUniformityCorrectionStart()),
                    Qt::UniqueConnection);
            connect(page, SIGNAL(sgUniformityCorrectionComplete(bool)), this,
                    SLOT(onUniformityCorrectionComplete(bool)), Qt::UniqueConnection);
            // A run started as type 11 has no override, so patches is null and the messages are
            // connected to nothing.
            wireUniformityMessages(page, patches);
        }
        // The grid's cells are read from its first page on.
        m_readingPatches = true;
        // If no correction completes, this slot ends the type 11 run on NextPage. A completed
        // correction removes the connection and leads to the instruction page instead.
        enter(page, kChainChangePage, SLOT(onInstructionPageChangePage(ePageAction, eWorkflowType)), false);
        return;
    }
    if (type == 10 || type == 12) {
        showInstructionPageView();
        return;
    }
    if (ambientPageWanted() && kShowsAmbientPage) {
        enter(m_pages->ambientPageView(), kChangePage, SLOT(onAmbientMeasurementDone(ePageAction)), true);
    } else if (m_options->useVeltrim() && kShowsFlarePage) {
        enter(m_pages->flarePageView(), kChangePage, SLOT(onFlarePageChange(ePageAction)), true);
    } else {
        showInstructionPageView();
    }
}

void FullScreenStackedWidget::showInstructionPageView()
{
    displayLog()->info(QStringLiteral("FullScreenStackedWidget::showInstructionPageView()"));
    const bool uniformity = workflowType() == 11;
    BaseDeviceView* page = m_pages->instructionPageView();
    if (page) {
        // White read after a uniformity correction must not replace the stored native luminance,
        // so storing is switched off for type 11.
        m_pages->setStoreNativeLuminance(!uniformity);
    }
    // A uniformity run only measures white and black after its correction.
    enter(page, kChainChangePage,
          uniformity ? SLOT(measureWhiteAndBlackPoint(ePageAction, eWorkflowType))
                     : SLOT(onInstructionPageChangePage(ePageAction, eWorkflowType)),
          false);
}

void FullScreenStackedWidget::enter(BaseDeviceView* page, const char* signal, const char* slot,
                                    bool startMeasuring)
{
    // Callers pass on what the page source returns without checking it; a null page ends the run
    // as failed here, so its starter still hears of the end.
    if (!page) {
        displayLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("FullScreenStackedWidget: the next page of the run is not available."));
        end(false);
        return;
    }
    // Connected before the page starts, so that a signal sent at once is not lost. The unique
    // connection keeps a page that is handed out again from calling the slot twice.
    connect(page, signal, this, slot, Qt::UniqueConnection);
    if (startMeasuring) {
        page->startPage();
    } else {
        page->showPage(NextPage);
    }
}

void FullScreenStackedWidget::unwire(const char* signal, const char* slot)
{
    // sender() is only set inside a slot called by a signal. A directly called slot, as
    // onCalibrationDone can be, therefore disconnects nothing here.
    if (QObject* page = sender()) {
        disconnect(page, signal, this, slot);
    }
}

void FullScreenStackedWidget::afterDelay(int milliseconds, void (FullScreenStackedWidget::*slot)())
{
    // A run left in the meantime goes no further.
    DisplayPageClock::after(milliseconds, this, [this, slot] {
        // Tested when the delay is over, not when it is set: a stop during the 500 ms has already
        // reported the end.
        if (m_running) {
            (this->*slot)();
        }
    });
}

void FullScreenStackedWidget::onInstructionPageChangePage(ePageAction pageAction, eWorkflowType)
{
    unwire(kChainChangePage, SLOT(onInstructionPageChangePage(ePageAction, eWorkflowType)));
    if (pageAction != NextPage) {
        afterDelay(kEndDelayMs, &FullScreenStackedWidget::onDelayedMeasurementFalse);
        return;
    }
    switch (workflowType()) {
    case 10:
    case 12:
        // Set before the page is entered, so leaveQuestion warns from the first patch on.
        m_readingPatches = true;
        enter(m_pages->qaPatchesView(), kPatchesDone, SLOT(onMeasureQAPatchesDone(bool)), true);
        break;
    // Reached from the uniformity page itself, whose end signal showFirstPage connects to this
    // slot.
    case 11:
        afterDelay(kEndDelayMs, &FullScreenStackedWidget::onDelayedMeasurementTrue);
        break;
    case 2:
    case 4:
        // Types 2 and 4 go through the angle page to the test patches and don't look at the two
        // calibration flags.
        enter(m_pages->projectorAngleFinderView(), kChangePage, SLOT(onProjectorAngleChangePage(ePageAction)),
              true);
        break;
    default:
        // The automatic control wins when both flags are set: start(true, true) opens the ddc
        // page, and the manual pages follow only if its calibration fails.
        if (m_performAdc) {
            BaseDeviceView* adc = m_pages->ddcPageView();
            if (adc) {
                // The ddc page has two ways out. sgCalibrationDone continues according to its
                // result, while sgChangePage, connected by enter, ends the run as failed whatever
                // its action.
                connect(adc, SIGNAL(sgCalibrationDone(eCalibrationResult, int)), this,
                        SLOT(onCalibrationDone(eCalibrationResult, int)), Qt::UniqueConnection);
            }
            enter(adc, kChangePage, SLOT(onDDCChangePage(ePageAction)), true);
        } else if (m_performPreCalibration) {
            enter(m_pages->contrastClipTestView(), kChangePage,
                  SLOT(onContrastClipTestChangePage(ePageAction)), false);
        } else {
            showTestPatches();
        }
        break;
    }
}

void FullScreenStackedWidget::showTestPatches()
{
    m_readingPatches = true;
    BaseDeviceView* page = m_pages->measureTestPatchesView();
    if (page) {
        // Lets the test-patch page ask for the uniformity pass while its own patch loop is still
        // under way.
        connect(page, SIGNAL(sgGetUniformityMeasurements()), this, SLOT(onGetUniformityMeasurements()),
                Qt::UniqueConnection);
    }
    enter(page, kPatchesDone, SLOT(onMeasureTestPatchesDone(bool)), true);
}

void FullScreenStackedWidget::onCalibrationDone(eCalibrationResult calResult, int statusCode)
{
    displayLog()->info(QStringLiteral("FullScreenStackedWidget::onCalibrationDone(%1, %2) ==============")
                           .arg(calResult)
                           .arg(statusCode));
    unwire(SIGNAL(sgCalibrationDone(eCalibrationResult, int)),
           SLOT(onCalibrationDone(eCalibrationResult, int)));
    if (calResult == CalibrationSucceeded) {
        showTestPatches();
        return;
    }
    // With this constant false, a failed calibration goes on to the manual pages and statusCode is
    // used only in the log.
    if (kAlwaysUsesAdc) {
        endWithResult(calResult, statusCode);
        return;
    }
    BaseDeviceView* clipTest = m_pages->contrastClipTestView();
    // No return is needed: enter gets the null page, logs it as well and ends the run as failed.
    if (!clipTest) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("onCalibrationDone == error ======"));
    }
    enter(clipTest, kChangePage, SLOT(onContrastClipTestChangePage(ePageAction)), false);
}

void FullScreenStackedWidget::onDDCChangePage(ePageAction)
{
    unwire(kChangePage, SLOT(onDDCChangePage(ePageAction)));
    end(false);
}

// First of the manual pre-calibration pages. NextPage leads from here through maximum contrast,
// contrast, white point and brightness to the test patches, each slot entering the following page.
void FullScreenStackedWidget::onContrastClipTestChangePage(ePageAction pageAction)
{
    unwire(kChangePage, SLOT(onContrastClipTestChangePage(ePageAction)));
    if (pageAction == NextPage) {
        enter(m_pages->maxContrastPageView(), kChangePage, SLOT(onMaxContrastChangePage(ePageAction)), false);
    } else {
        // Only PreviousPage counts as a failure here; another action that isn't NextPage ends the
        // run as successful.
        end(pageAction != PreviousPage);
    }
}

void FullScreenStackedWidget::onMaxContrastChangePage(ePageAction pageAction)
{
    unwire(kChangePage, SLOT(onMaxContrastChangePage(ePageAction)));
    if (pageAction == NextPage) {
        enter(m_pages->preCalContrastView(), kChangePage, SLOT(onPreCalContrastChangePage(ePageAction)),
              false);
    } else {
        end(true);
    }
}

void FullScreenStackedWidget::onPreCalContrastChangePage(ePageAction pageAction)
{
    unwire(kChangePage, SLOT(onPreCalContrastChangePage(ePageAction)));
    if (pageAction == NextPage) {
        enter(m_pages->whitePointView(), kChangePage, SLOT(onWhitePointChangePage(ePageAction)), false);
    } else {
        end(true);
    }
}

void FullScreenStackedWidget::onWhitePointChangePage(ePageAction pageAction)
{
    unwire(kChangePage, SLOT(onWhitePointChangePage(ePageAction)));
    if (pageAction == NextPage) {
        enter(m_pages->preCalBrightnessView(), kChangePage, SLOT(onPreCalBrightnessChangePage(ePageAction)),
              false);
    } else {
        end(true);
    }
}

void FullScreenStackedWidget::onPreCalBrightnessChangePage(ePageAction pageAction)
{
    unwire(kChangePage, SLOT(onPreCalBrightnessChangePage(ePageAction)));
    if (pageAction == NextPage) {
        // The manual pages join the common path here, the same one a successful automatic
        // calibration takes.
        showTestPatches();
    } else {
        end(pageAction != PreviousPage);
    }
}

void FullScreenStackedWidget::onProjectorAngleChangePage(ePageAction pageAction)
{
    unwire(kChangePage, SLOT(onProjectorAngleChangePage(ePageAction)));
    if (pageAction == NextPage) {
        showTestPatches();
    } else {
        end(false);
    }
}

void FullScreenStackedWidget::onMeasureTestPatchesDone(bool ok)
{
    unwire(kPatchesDone, SLOT(onMeasureTestPatchesDone(bool)));
    // Both connections made by showTestPatches are dropped, so a later pass on the same page
    // starts with fresh ones.
    unwire(SIGNAL(sgGetUniformityMeasurements()), SLOT(onGetUniformityMeasurements()));
    displayLog()->info(
        QStringLiteral("FullScreenStackedWidget::onMeasureTestPatchesDone(%1) ==============").arg(ok));
    if (!ok) {
        end(false);
        return;
    }
    // The uniformity pass itself ends the run: it never asks for another.
    if (workflowType() != 11 && m_pages->uniformityRestartWanted()) {
        // Set before showFirstPage, which reads it to choose the uniformity page and to fetch the
        // page that shows its messages. After the correction, white and black are measured and
        // this slot is called again; the type is then 11, so the test above fails and the run can
        // end.
        m_workflowTypeOverride = 11;
        showFirstPage();
        return;
    }
    // Null here means there is no such page to show, not a failure, so the run ends as successful.
    if (BaseDeviceView* diffuser = m_pages->diffuserInstructionPage()) {
        // The signal has two arguments and the slot takes one; Qt allows a slot to ignore trailing
        // arguments.
        enter(diffuser, kChainChangePage, SLOT(onDiffuserInstructionsNext(ePageAction)), false);
        return;
    }
    end(true);
}

void FullScreenStackedWidget::onMeasureQAPatchesDone(bool ok)
{
    unwire(kPatchesDone, SLOT(onMeasureQAPatchesDone(bool)));
    // A QA run has no uniformity or diffuser step, so the page's result is the result of the run.
    end(ok);
}

void FullScreenStackedWidget::onAmbientMeasurementDone(ePageAction pageAction)
{
    unwire(kChangePage, SLOT(onAmbientMeasurementDone(ePageAction)));
    if (pageAction != NextPage) {
        end(true);
    } else if (m_options->useVeltrim()) {
        enter(m_pages->flarePageView(), kChangePage, SLOT(onFlarePageChange(ePageAction)), true);
    } else {
        showInstructionPageView();
    }
}

void FullScreenStackedWidget::onFlarePageChange(ePageAction pageAction)
{
    unwire(kChangePage, SLOT(onFlarePageChange(ePageAction)));
    if (pageAction == NextPage) {
        showInstructionPageView();
    } else {
        end(pageAction != PreviousPage);
    }
}

// afterDelay takes a member function without arguments, so the two outcomes of end each need a
// slot of their own.
void FullScreenStackedWidget::onDelayedMeasurementTrue()
{
    end(true);
}

void FullScreenStackedWidget::onDelayedMeasurementFalse()
{
    displayLog()->error(TINTORRA_LOG_LOCATION,
                        QStringLiteral("FullScreenStackedWidget::onDelayedMeasurementFalse() ========="));
    end(false);
}

void FullScreenStackedWidget::onDiffuserInstructionsNext(ePageAction)
{
    unwire(kChainChangePage, SLOT(onDiffuserInstructionsNext(ePageAction)));
    // Going back from the last page of a finished run still ends it: the readings are taken.
    end(true);
}

void FullScreenStackedWidget::onGetUniformityMeasurements()
{
    displayLog()->info(QStringLiteral("FullScreenStackedWidget::onGetUniformityMeasurements"));
    // Switches the running measurement to the uniformity branch without ending it, so no end
    // signal is sent in between.
    m_workflowTypeOverride = 11;
    showFirstPage();
}

// The uniformity page's progress messages are painted on the test-patch page.
void FullScreenStackedWidget::wireUniformityMessages(QObject* uniformityPage, QObject* patchesPage)
{
    m_messagePage = patchesPage;
    if (!patchesPage) {
        return;
    }
    connect(uniformityPage, SIGNAL(sgShowMessage(QString)), patchesPage, SLOT(onShowMessage(QString)),
            Qt::UniqueConnection);
    connect(uniformityPage, SIGNAL(sgHideMessage()), patchesPage, SLOT(onHideMessage()),
            Qt::UniqueConnection);
}

void FullScreenStackedWidget::unwireUniformityMessages(QObject* uniformityPage)
{
    // The QPointer becomes null when the page is destroyed, and Qt has then already removed its
    // connections.
    if (m_messagePage) {
        disconnect(uniformityPage, SIGNAL(sgShowMessage(QString)), m_messagePage,
                   SLOT(onShowMessage(QString)));
        disconnect(uniformityPage, SIGNAL(sgHideMessage()), m_messagePage, SLOT(onHideMessage()));
    }
    m_messagePage.clear();
}

// While the correction is applied the measured screen shows the test-patch page alone, which carries
// the uniformity page's message.
void FullScreenStackedWidget::onUniformityCorrectionStart()
{
    if (QObject* page = sender()) {
        disconnect(page, SIGNAL(sgUniformityCorrectionStart()), this, SLOT(onUniformityCorrectionStart()));
    }
    if (BaseDeviceView* patches = m_pages->measureTestPatchesView()) {
        // Called by name through the meta-object, so showPageOnly must stay a slot or an invokable
        // method; otherwise the call only fails with a warning.
        QMetaObject::invokeMethod(patches, "showPageOnly");
    }
}

// The correction's outcome is logged where it failed; the run goes on to its white and black.
void FullScreenStackedWidget::onUniformityCorrectionComplete(bool)
{
    if (QObject* page = sender()) {
        disconnect(page, SIGNAL(sgUniformityCorrectionComplete(bool)), this,
                   SLOT(onUniformityCorrectionComplete(bool)));
        // Otherwise a NextPage from the uniformity page would reach its type 11 branch and end the
        // run as successful before white and black are measured.
        disconnect(page, kChainChangePage, this,
                   SLOT(onInstructionPageChangePage(ePageAction, eWorkflowType)));
        // Called while the message connections still stand, so that a sgHideMessage sent by it can
        // reach the test-patch page.
        QMetaObject::invokeMethod(page, "showUniformityMessage", Q_ARG(bool, false));
        unwireUniformityMessages(page);
    }
    // The override is still in force, so showInstructionPageView connects the instruction page to
    // measureWhiteAndBlackPoint.
    afterDelay(kCorrectionEndDelayMs, &FullScreenStackedWidget::showInstructionPageView);
}

// Either action on the instruction page goes on to the white and black: the correction is applied.
// The run ends with the test-patch page's own end, or here when no page can measure.
void FullScreenStackedWidget::measureWhiteAndBlackPoint(ePageAction, eWorkflowType)
{
    unwire(kChainChangePage, SLOT(measureWhiteAndBlackPoint(ePageAction, eWorkflowType)));
    // Must come before measureWhiteLuminance, which works on the test-patch page last handed out.
    BaseDeviceView* page = m_pages->measureTestPatchesView();
    if (page) {
        // Connected before measuring starts, so an immediate end is heard. After
        // onGetUniformityMeasurements the connection from showTestPatches may still exist, and the
        // unique flag keeps the slot from running twice.
        connect(page, kPatchesDone, this, SLOT(onMeasureTestPatchesDone(bool)), Qt::UniqueConnection);
    }
    if (!page || !m_pages->measureWhiteLuminance()) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("FullScreenStackedWidget: no page measures the white luminance."));
        if (page) {
            // Disconnected before end, so a late signal from the page can't carry on a run already
            // reported as failed.
            disconnect(page, kPatchesDone, this, SLOT(onMeasureTestPatchesDone(bool)));
        }
        end(false);
    }
}

void FullScreenStackedWidget::end(bool success)
{
    m_pages->clearCurrentPage();
    if (!m_running) {
        return;
    }
    // The state is cleared before the signals go out: a receiver that asks isRunning or calls stop
    // finds the run over, and no second result is sent.
    m_running = false;
    m_workflowTypeOverride = 0;
    emit sgMeasurementsDone(success);
    emit sgProcessComplete();
}

void FullScreenStackedWidget::endWithResult(eCalibrationResult result, int statusCode)
{
    m_pages->clearCurrentPage();
    if (!m_running) {
        return;
    }
    m_running = false;
    // Uses the overload with two arguments, so the receiver gets the calibration result and status
    // code instead of a bool.
    emit sgMeasurementsDone(result, statusCode);
}
