#pragma once

#include "KcDisplayProfileObject.h"
#include "colour/Patch.h"
#include "records/charts/TestChartInfo.h"

#include <QString>
#include <QThread>

#include <functional>
#include <optional>

class LightingInfo;
class LinkProfileInfo;
class OBCInfo;
class ProfileSettingsInfo;

// The one worker thread on which a profile is built. The workflow type fixed
// at construction chooses what run() builds; the start method stores what
// the page hands over and starts the thread. The chart is copied at the start,
// on the page's thread: even reading a chart rearranges its patch lists, so the
// page's chart and the build's are never one object on two threads. The thread
// owns none of the other records it points to: the page keeps them alive and
// unchanged until the finish signal, and deletes the thread only once it has
// finished.
class CreateProfileThread : public QThread
{
    Q_OBJECT

public:
    // Prepares a scanner build from the current scanner workflow, on the calling thread; an empty
    // function when there is none. The scanner workflow sits above this thread and installs it.
    using ScannerBuildSource =
        std::function<std::function<bool(int*)>(const QString& profilePath, QObject* resultContext)>;

    CreateProfileThread(int workflowType, int workflowStep);

    static void setScannerBuildSource(ScannerBuildSource source);

    // The kinds whose profile is built from a measured chart by the printer branch.
    static bool isPrinterKind(int type);

    void startPrinterProfile(TestChartInfo* chart, ProfileSettingsInfo* settings, LightingInfo* lighting,
                             const QString& profilePath);
    void startOBCProfile(TestChartInfo* chart, ProfileSettingsInfo* settings, LightingInfo* lighting,
                         OBCInfo* obc, const QString& profilePath);
    void startDisplayProfile(KcDisplayProfileObjectRef displayProfileObject, const QString& cxfData,
                             const QString& profilePath, bool alreadyBuilt);
    void startLinkProfile(LinkProfileInfo* linkInfo, const QString& profilePath);
    // Takes the scanner workflow's snapshot now, on the calling thread; the
    // build posts its results back to the workflow.
    void startScannerProfile(const QString& profilePath);

    // The optimisation branch's explanation of a refusal; empty otherwise.
    QString lastError() const { return lastError_; }

signals:
    // Emitted once, as the last action of run(), on the worker thread.
    void sgProfilingThreadFinished(bool result, int status);

protected:
    void run() override;

private:
    bool runPrinterProfile(int* status);
    // The abstract profile whose look a black-and-white print takes; empty
    // when the print keeps the plain build.
    QString blackAndWhiteLook() const;
    bool runOBCProfile(int* status);
    bool runOptimization(int* status);
    bool runDisplayProfile();
    // A stopped link build ends false with status 53: a cancel, not a profile.
    bool runLinkProfile(int* status);
    // Kinds whose builders live outside this thread's libraries.

    KcCT::PatchList_t patches_;
    std::optional<TestChartInfo> testChartInfo_;
    LightingInfo* lightingInfo_ = nullptr;
    ProfileSettingsInfo* profileSettings_ = nullptr;
    OBCInfo* obcInfo_ = nullptr;
    QString profilePath_;
    QString optimizeSourcePath_;
    const int workflowType_;
    const int workflowStep_;
    bool buildDisplayProfile_ = true;
    LinkProfileInfo* linkInfo_ = nullptr;
    KcDisplayProfileObjectRef displayProfileObject_ = nullptr;
    QString displayCxfData_;
    QString lastError_;
    std::function<bool(int*)> scannerBuild_;
};
