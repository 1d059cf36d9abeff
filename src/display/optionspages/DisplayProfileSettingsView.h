#pragma once

#include "workflow/WorkflowTypes.h"

#include <QWidget>

#include <memory>

namespace Ui {
class DisplayProfileSettingsForm;
}
class DisplayProfileSettingsModel;

// The page of the display and projector profile settings step: chromatic adaptation, ICC version
// and profile type, or the defaults; imports, saves and loads profile settings files and takes the
// settings from display profiles.
class DisplayProfileSettingsView : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayProfileSettingsView(DisplayProfileSettingsModel* model, QWidget* parent = nullptr);
    ~DisplayProfileSettingsView() override;

    QString title() const { return m_title; }

public slots:
    void onUpdateView();
    void onSetDisplayProfileSettingsTitleString(QString title);
    void onLoadInDisplayProfileSettingsPage(QString path);
    void onDisplayProfileSettingsDropped(QString path);
    void onIccProfileDropped(QString path);
    void onImportButtonPressed(eWorkflowStep step);
    void onSaveButtonPressed(eWorkflowStep step);

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRebuildAssetView(eWorkflowType type);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_chadComboBox_activated(const QString& text);
    void on_versionComboBox_activated(const QString& text);
    void on_profileTypeComboBox_activated(const QString& text);
    void on_useDefaultCheckBox_clicked(bool checked);
    void on_generalSettingsButton_clicked(bool checked);

private:
    void leaveDefaults();
    void showLoadedSettingsName(const QString& path);
    // The failure, with why the model refused the file when it said.
    void warnNotLoaded(const QString& failure);
    void setTitle(const QString& title);

    std::unique_ptr<Ui::DisplayProfileSettingsForm> m_ui;
    DisplayProfileSettingsModel* m_model;
    QString m_title;
    bool m_useDefaults = false;
};
