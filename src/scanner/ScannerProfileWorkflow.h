#pragma once

#include "KcInputProfile.h"
#include "colour/Patch.h"
#include "scanner/ScannerProfileBuild.h"
#include "scanner/ScannerReferenceModel.h"
#include "workflow/WorkFlow.h"

#include <QTransform>

#include <functional>
#include <memory>

class TargetImage;

// The current workflow while a scanner or camera input profile is made: the
// scanned target, its patches paired with reference colours, the reference
// file, and the profile of the last build with its figures.
class ScannerProfileWorkflow : public WorkFlow
{
    Q_OBJECT

public:
    explicit ScannerProfileWorkflow(eWorkflowType type);
    ~ScannerProfileWorkflow() override;

    // The current workflow when it is this kind, else null.
    static ScannerProfileWorkflow* current();
    // Registers the workflow with the factory for types 16 and 17.
    static void registerMaker();

    TargetImage* targetImage() const { return m_targetImage.get(); }
    void setTargetImage(TargetImage* image);
    KcCT::PatchList_t& patches() { return m_patches; }
    void setPatches(const KcCT::PatchList_t& patches);
    // Drops the scanned colours of every patch; the patches keep their reference colours.
    void clearTargetColors();
    ScannerReferenceModel* referenceModel() { return &m_referenceModel; }
    const QString& profileName() const { return m_profileName; }
    void setProfileName(const QString& name) { m_profileName = name; }
    int profileVersionFlag() const { return m_versionFlag; }
    void setProfileVersionFlag(int flag) { m_versionFlag = flag; }
    const QTransform& viewTransform() const { return m_viewTransform; }
    void setViewTransform(const QTransform& transform) { m_viewTransform = transform; }

    // Reads the ICC version to build from the settings.
    void enter() override;
    // The stored ICC version: 0 version 2, 1 version 4.
    static int storedVersionFlag();
    static void storeVersionFlag(int flag);
    void loadDefaultReference(int targetType);
    // Stores the reference of a kind for the next scan of that kind.
    static void rememberReferenceFile(int targetType, const QString& path);
    // Pairs by position on a copy and keeps the pairing only when every patch
    // was paired; reference entries without a colour (VJX targets) leave their
    // patch out of the list.
    bool setReferenceColors(const KcCT::PatchList_t& referencePatches);
    bool isDataComplete() const { return hasReferenceMeasurements() && hasScanColors(); }
    bool hasReferenceMeasurements() const;
    bool hasScanColors() const;

    // The build on the calling thread: snapshot, build, take the result.
    bool createScannerProfile(const QString& profilePath, int* status);
    // A build to run on another thread: the snapshot is taken now; the
    // returned call builds and posts its result back to this workflow (when it
    // still exists) before it returns.
    std::function<bool(int*)> prepareScannerBuild(const QString& profilePath, QObject* resultContext);
    ScannerBuildJob buildJob(const QString& profilePath) const;
    void takeBuildResult(const ScannerBuildResult& result);

    bool averageDeltaEAll(double* out) const;
    bool averageDeltaECMC(double* out) const;
    bool averageDeltaEInGamut(double* out) const;
    bool averageDeltaECMCInGamut(double* out) const;
    bool percentInGamut(double* out) const;
    bool checkScan(QString& message);

private:
    bool figure(bool (*call)(KcInputProfileRef, double*, int*), const char* name, double* out) const;

    std::unique_ptr<TargetImage> m_targetImage;
    KcCT::PatchList_t m_patches;
    QString m_profileName;
    int m_versionFlag = 1;
    QTransform m_viewTransform;
    ScannerReferenceModel m_referenceModel;
    KcInputProfileRef m_inputProfile = nullptr;
    double m_highlightClipPercent = -1.0;
    double m_shadowClipPercent = -1.0;
    double m_neutralRampBumps = -1.0;
    double m_initialDeltaE = -1.0;
    double m_maximumInitialDeltaE = -1.0;
    bool m_overexposed = false;
};
