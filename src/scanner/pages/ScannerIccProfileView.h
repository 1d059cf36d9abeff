#pragma once

#include "profilepages/IccProfileView.h"
#include "workflow/WorkflowTypes.h"

class ScannerIccProfileModel;

// The scanner workflow's profile step on the shared profile page: name, ICC
// version and hot folder, the build, then the six quality figures of the
// profile and the diagnostics of the scan.
class ScannerIccProfileView : public IccProfileView
{
    Q_OBJECT

public:
    explicit ScannerIccProfileView(ScannerIccProfileModel* model, QWidget* parent = nullptr);
    ~ScannerIccProfileView() override;

    void setModel(IccProfileModel* model) override;
    void setWidgetsVisible(bool show) override;

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);

public slots:
    void onProfileLoaded() override;
    virtual void onProfileCreationFinish(bool result, const QString& lastError, int kcStatus);

protected:
    // The reference and the scan make the profile; the scanner's own pages say which is missing.
    QString incompleteDataText() const override { return QString(); }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void updateSubclassWidgets() override;
    virtual void showScanResults(bool created);

protected slots:
    void on_createProfileButton_clicked() override;
    void on_cancelProfileButton_clicked() override;
    void on_versionComboBox_activated(const QString& text) override;

private:
    void setLocalModel(IccProfileModel* model);
    void fillVersionChoice();
    void showUnknownFigures();
    void fillQualityFigures();
    void showDiagnostics();
    void listenToModel(bool listen);

    ScannerIccProfileModel* m_model = nullptr;
    bool m_listening = false;
};
