#pragma once

#include "devices/CalibrationStandardNames.h"
#include "profilepages/IccProfileView.h"
#include "workflow/WorkflowTypes.h"

class PrinterIccProfileModel;

// The profile step of the printer workflows: the shared profile page that
// starts the build through its model and follows it with a one-second
// progress poll, stops it, reports the result, keeps the hot folders,
// offers the black-and-white looks and the ICC version, starts the
// follow-up workflows with the new profile, and shows the gamut of the
// measurements a profile carries.
class PrinterIccProfileView : public IccProfileView
{
    Q_OBJECT

public:
    explicit PrinterIccProfileView(PrinterIccProfileModel* model, QWidget* parent = nullptr);

    bool loadProfileFromFile(const QString& path, bool clearFirst) override;
    using IccProfileView::onProfileCreationFinish;

signals:
    void sgStartIterativeProfileWithProfileName(QString profilePath, eWorkflowType type);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRefreshAssetView(eWorkflowType type, eWorkflowStep step);
    void sgRebuildAssetView(eWorkflowType type);

public slots:
    void onIterativeProfileClicked();
    void onReferixProofClicked();
    virtual void onProfileCreationFinish(bool result, const QString& lastError, int kcStatus);
    void onProfileLoaded() override;
    virtual void onSetMeasurementCalibration(eDeviceCalibrationStandard calibration);
    void on_compareProfileButton_clicked() override;
    void onResetView() override;
    void onRunProgressTimer(bool run) override;

protected slots:
    void on_createProfileButton_clicked() override;
    void on_cancelProfileButton_clicked() override;
    void on_styleSelectionCb_activated(int index) override;
    void on_profileNameLineEdit_textChanged(const QString& text) override;
    void on_versionComboBox_activated(const QString& text) override;

protected:
    int buildProgress() const override;
    void updateSubclassWidgets() override;
    void updateInstallCheckBoxes() override;
    void showEvent(QShowEvent* event) override;

private:
    void showColourSpacePictures();
    void fillStyles();
    void enableCreateForStyles();
    void startFollowUp(eWorkflowType type);
    bool profileLoadingError(const QString& text);

    PrinterIccProfileModel* m_model;
    bool m_cancelRequested = false;
    eDeviceCalibrationStandard m_measurementCalibration = eCalibrationStandardUnknown;
};
