#pragma once

#include "colour/Patch.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class CreateProfileThread;
class DisplayMeasurementInfo;
class DisplayProfileOptionsInfo;
class QuarzelTarget;
namespace KcCT {
class MeasuredColorValue;
}

// Drives the measuring of a display profile: asks the engine's display-profile
// object for the colours to measure, attaches each reading to its patch,
// hands every finished set to the engine object and to the measurement
// record, builds a trial profile to verify the new video-card table, and tells
// the patch page by a state what to do next.
class DisplayMeasureTestPatchesModel : public QObject
{
    Q_OBJECT

public:
    enum PreCalStatus
    {
        PreCalStatus_PatchesDone = 0,
        PreCalStatus_MeasurePatch = 1,
        PreCalStatus_MeasureWhite = 2,
        PreCalStatus_MeasureBlack = 3,
        PreCalStatus_UniformityDone = 5,
        PreCalStatus_UniformitySetLuminance = 7,
        PreCalStatus_ResultsDone = 8,
        PreCalStatus_NoMeasurementData = 9,
        PreCalStatus_SetMeasureError = 10,
        PreCalStatus_SetTargetError = 11
    };

    DisplayMeasureTestPatchesModel(DisplayProfileOptionsInfo* options,
                                   DisplayMeasurementInfo* measurementInfo);
    ~DisplayMeasureTestPatchesModel() override;

    int processMeasurement(KcCT::MeasuredColorValue& value);
    bool prepareNextTargets();
    QColor currentTargetColor() const;
    void startProfileCreation();
    void setUniformityPhase(int phase);
    int uniformityPhase() const { return m_uniformityPhase; }
    bool measureUniformity() const { return m_measureUniformity; }
    void setMeasureUniformity(bool on) { m_measureUniformity = on; }
    bool profilingFinished() const { return m_profilingFinished; }
    KcCT::PatchList_t currentPatches() const { return m_currentPatches; }
    int displayIndex() const;
    double targetLuminance() const;
    int state() const { return m_state; }
    void setState(int state) { m_state = state; }
    int totalPatches() const { return m_totalPatches; }
    QString profilePath() const { return m_profilePath; }
    CreateProfileThread* profileThread() const { return m_profileThread.get(); }

public slots:
    bool onPageShown();

signals:
    void sgStatusMessage(const QString& message);
    void sgProfilingDone(int errCode);

private slots:
    void onProfilingThreadFinished(bool profileCreationResult, int kcStatus);

private:
    int processTargetMeasurement(KcCT::MeasuredColorValue& value);
    int processAfterProfiling(KcCT::MeasuredColorValue& value);
    bool setDisplayMeasurements(const KcCT::PatchList_t& measured);
    bool retargetExtraPatches(QString& error);
    bool storeXYZ(const KcCT::MeasuredColorValue& value, bool white);
    int handLuminanceReading(const KcCT::MeasuredColorValue& value);
    void logPatchMeasurements(const KcCT::PatchList_t& patches) const;
    void logMeasurementTables() const;
    void reportProgress();
    void countRun();
    // The monitor's own tables, for a monitor calibrated in its hardware.
    bool writeMonitorTables(int display) const;
    int workflowType() const;

    DisplayProfileOptionsInfo* m_options;
    DisplayMeasurementInfo* m_measurementInfo;
    std::unique_ptr<CreateProfileThread> m_profileThread;
    KcCT::PatchList_t m_currentPatches;
    int m_totalPatches = 0;
    int m_patchIndex = 0;
    int m_processedPatches = 0;
    bool m_firstPass = true;
    QString m_profilePath;
    std::unique_ptr<QTemporaryDir> m_profileFolder;
    int m_profilingStatus = 53;
    bool m_profilingFinished = false;
    int m_state = -1;
    bool m_measureUniformity = false;
    int m_uniformityPhase = 0;
    std::unique_ptr<QuarzelTarget> m_target;
};
