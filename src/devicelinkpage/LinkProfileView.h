#pragma once

#include "profilepages/IccProfileView.h"
#include "workflow/WorkflowTypes.h"

class LinkProfileModel;

// The device-link workflow's profile step: the shared profile page naming the link, choosing its hot
// folder and ICC version, starting the build and following it with a one-second poll of the link
// builder, and showing the source, destination and link names when the link is made; in the
// client-printer edition the new link also goes to the chosen network printer as a colour correction.
class LinkProfileView : public IccProfileView
{
    Q_OBJECT
public:
    explicit LinkProfileView(LinkProfileModel* model, QWidget* parent = nullptr);

    using IccProfileView::onProfileCreationFinish;

signals:
    void sgStartIterativeProfileWithProfileName(QString profilePath, eWorkflowType type);
    void sgRefreshAssetView(eWorkflowType type, eWorkflowStep step);
    void sgRebuildAssetView(eWorkflowType type);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);

public slots:
    void onIterativeProfileClicked();
    void onRunProgressTimer(bool run) override;
    virtual void onProfileCreationFinish(bool result, const QString& error, int kcStatus);
    void onProfileLoaded() override;

protected slots:
    void on_createProfileButton_clicked() override;
    void on_cancelProfileButton_clicked() override;
    void on_profileNameLineEdit_editingFinished() override;
    void on_versionComboBox_activated(const QString& text) override;

protected:
    // The chosen profiles make the link; its own pages say which are missing.
    QString incompleteDataText() const override { return QString(); }
    int buildProgress() const override;
    void updateSubclassWidgets() override;
    void showEvent(QShowEvent* event) override;

private:
    bool checkProfileName();
    // The client-printer edition: the network printers a new link can be sent to, as a colour correction.
    void fillPrinterList();
    void sendColorCorrection();
    void showResult();

    LinkProfileModel* m_model;
};
