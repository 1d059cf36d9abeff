#pragma once

#include "printer/patchsets/PatchSetModel.h"

#include <memory>

class CreateProfileThread;
class CreateSecondChartThread;
class LightingInfo;
class ProfileSettingsInfo;
class QTemporaryDir;

// The patch-set model of the two-chart printer workflows and of the client
// printer calibration: four fixed chart sizes, the first chart from the
// engine, the second chart computed on a worker thread from the measured
// first one, and the fixed calibration charts.
class TavikPatchSetModel : public PatchSetModel
{
    Q_OBJECT

public:
    static const QString kTemporaryProfileName;

    TavikPatchSetModel(TestChartWrapper* chartWrapper, CxfWrapper* cxfWrapper, TestChartInfo* chartInfo);
    ~TavikPatchSetModel() override;

    void updateForWorkflowType(bool reinitialize) override;
    void resetToDefaults() override;
    int defaultPatchCount() override;
    int generatePatches() override;
    void setupForColorSpace() override;
    void initializePatchSet(int count) override;
    // The main window calls it as a workflow kind of the two-chart family is entered.
    Q_INVOKABLE virtual void prepareForWorkflowType();
    virtual bool createSecondChart();
    virtual void cancelSecondChart();
    virtual void loadCalibrationChart(int size);
    virtual bool setSourceProfile(const QString& path);

    void setChartSize(int index);
    void selectChartSize(int index);
    int chartSizeIndex() const { return m_currentSizeIndex; }
    int chartType() const { return m_chartType; }
    int currentPatchCount() const { return m_patchCount; }
    int secondChartState() const { return m_secondChartState; }
    // A loaded chart whose second chart exists; the step marks follow from the page.
    void setSecondChartState(int state) { m_secondChartState = state; }
    void startSecondChartThread(const QString& profilePath = QString());
    // The folder of the calibration chart files; the program's own by default.
    void setCalibrationChartFolder(const QString& folder) { m_calibrationFolder = folder; }

signals:
    void sgRunProgressTimer(bool run);
    void sgSecondChartThreadFinished(bool success);
    void sgResetTestChartPrinter(bool isSourceProfile);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool green);

private slots:
    void onFinshedICCProfileCreation(bool result, int status);
    void onSecondChartThreadFinished(bool success);

private:
    void changeSecondChartState(int state);
    QString temporaryProfilePath();
    void removeTemporaryProfile();

    std::unique_ptr<CreateSecondChartThread> m_secondChartThread;
    std::unique_ptr<CreateProfileThread> m_profileThread;
    std::unique_ptr<ProfileSettingsInfo> m_profileSettings;
    std::unique_ptr<LightingInfo> m_lighting;
    std::unique_ptr<QTemporaryDir> m_privateFolder;
    bool m_secondChartCancelled = false;
    int m_secondChartState = -1;
    bool m_typeChangePending = false;
    int m_patchCount = 200;
    int m_sizeIndexType22 = 0;
    int m_sizeIndex = 2;
    int m_chartType = -1;
    int m_currentSizeIndex = 0;
    QString m_calibrationFolder;
};
