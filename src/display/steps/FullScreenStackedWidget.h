#pragma once

#include "display/pages/PageAction.h"
#include "workflow/WorkflowTypes.h"

#include <QPointer>
#include <QStackedWidget>

class BaseDeviceView;
class DisplayProfileOptionsInfo;
class FullScreenPageSource;

// Decides which full-screen page of a display or projector measuring run comes
// next, wires its end signal, shows it, and tells the Measurement step how the
// run ended. It draws nothing itself: every page is a window of its own. A run
// begun with start ends with exactly one sgMeasurementsDone, whether a page
// finishes, the user goes back, or the next page cannot be had.
class FullScreenStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    FullScreenStackedWidget(DisplayProfileOptionsInfo* options, FullScreenPageSource* pages,
                            QWidget* parent = nullptr);

    void start();
    void start(bool performAdc, bool performPreCalibration);
    // The user left the run: its page stops and goes, and the run ends as a failed one, which gives the
    // display back its profile.
    void stop();
    bool isRunning() const { return m_running; }
    // What leaving now would lose, asked of the user: the readings of the patches a run has begun to
    // read; empty when nothing is lost.
    QString leaveQuestion() const;
    int workflowTypeOverride() const { return m_workflowTypeOverride; }

signals:
    void sgMeasurementsDone(eCalibrationResult result, int statusCode);
    void sgMeasurementsDone(bool success);
    void sgProcessComplete();

public slots:
    void onCalibrationDone(eCalibrationResult calResult, int statusCode = 0);

private slots:
    void onInstructionPageChangePage(ePageAction pageAction, eWorkflowType workflowType);
    void onContrastClipTestChangePage(ePageAction pageAction);
    void onMaxContrastChangePage(ePageAction pageAction);
    void onPreCalContrastChangePage(ePageAction pageAction);
    void onPreCalBrightnessChangePage(ePageAction pageAction);
    void onWhitePointChangePage(ePageAction pageAction);
    void onProjectorAngleChangePage(ePageAction pageAction);
    void onDDCChangePage(ePageAction pageAction);
    void onMeasureTestPatchesDone(bool ok);
    void onMeasureQAPatchesDone(bool ok);
    void onAmbientMeasurementDone(ePageAction pageAction);
    void onFlarePageChange(ePageAction pageAction);
    void onDelayedMeasurementTrue();
    void onDelayedMeasurementFalse();
    void onDiffuserInstructionsNext(ePageAction pageAction);
    void onGetUniformityMeasurements();
    void onUniformityCorrectionStart();
    void onUniformityCorrectionComplete(bool status);
    void measureWhiteAndBlackPoint(ePageAction notused1, eWorkflowType notused2);
    void showInstructionPageView();

private:
    int workflowType() const;
    bool ambientPageWanted() const;
    void showFirstPage();
    // Wires the page's signal to the slot and enters it; without a page the run ends with failure.
    void enter(BaseDeviceView* page, const char* signal, const char* slot, bool startMeasuring);
    void unwire(const char* signal, const char* slot);
    void showTestPatches();
    void end(bool success);
    void endWithResult(eCalibrationResult result, int statusCode);
    void afterDelay(int milliseconds, void (FullScreenStackedWidget::*slot)());
    void wireUniformityMessages(QObject* uniformityPage, QObject* patchesPage);
    void unwireUniformityMessages(QObject* uniformityPage);

    DisplayProfileOptionsInfo* m_options;
    FullScreenPageSource* m_pages;
    bool m_performAdc = false;
    bool m_performPreCalibration = false;
    int m_workflowTypeOverride = 0;
    bool m_running = false;
    // The run has gone on to the patches it measures.
    bool m_readingPatches = false;
    // The test-patch page that paints the uniformity page's messages; the factory may replace it.
    QPointer<QObject> m_messagePage;
};
