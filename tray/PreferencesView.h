#pragma once

#include "DisplayProfileReminderPeriod.h"

#include <QDialog>

class PreferencesModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class WrapCheckBox;
class WrapRadioButton;

// The reminder dialog of one display. The first dialog (position 0) also
// carries the tray's start-up switch and the buttons that accept or reject
// every dialog together.
class PreferencesView : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesView(PreferencesModel* model, QWidget* parent = nullptr);

    void setPosition(int position);
    int position() const { return m_position; }
    bool isPrimary() const { return m_isPrimary; }
    // Places the dialog on its screen, shows the stored values and raises it.
    void showView();
    bool hasUnsavedEdits() const { return m_edited; }

signals:
    void sgReprofileReminderChanged(bool enabled, DisplayProfileReminderPeriod interval);
    void sgReprofileReminderAccepted(bool enabled, DisplayProfileReminderPeriod interval);

public slots:
    void onAllAccepted();
    void onAllRejected();
    void onModelChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onReprofileIntervalChanged(int index);
    void onLaunchTrayAtStartupChkBoxToggled(bool checked);
    void onProfileSaveReminderChkBoxToggled(bool checked);

private:
    void buildForm();
    QWidget* buildReminderWidget();
    QWidget* buildTrayWidget();
    QWidget* buildAmbientLightWidget();
    void refresh(bool enabled, int period);
    void refreshFromModel();
    DisplayProfileReminderPeriod currentPeriod() const;

    PreferencesModel* m_model;
    bool m_isPrimary = false;
    int m_position = 0;
    bool m_edited = false;
    QWidget* profileReminderWidget = nullptr;
    QCheckBox* profileSaveReminderChkBox = nullptr;
    QComboBox* cbProfileReminder = nullptr;
    QWidget* trayWidget = nullptr;
    QStackedWidget* trayStackedWidget = nullptr;
    QCheckBox* launchTrayAtStartupChkBox = nullptr;
    QWidget* ambientLightGroupWidget = nullptr;
    QComboBox* measureAmbientFrequency = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
