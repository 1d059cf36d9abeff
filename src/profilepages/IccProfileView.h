#pragma once

#include "colour/Patch.h"
#include "profilepages/IccProfileForm.h"

#include <QList>
#include <QVector>
#include <QWidget>

class EditProfileList;
class GamutDescription;
class GamutWindow;
class IccProfileModel;
class QPushButton;
class QTimer;

// The widget half of the profile step: naming, ICC version, installation,
// starting and following the build, and the result (3-D gamut with up to
// four profiles to compare, results, video-card tables, before and after).
// The page states are not generated, in progress, options and profile saved.
class IccProfileView : public QWidget, protected IccProfileForm
{
    Q_OBJECT

public:
    IccProfileView(IccProfileModel* model, QWidget* parent = nullptr);
    ~IccProfileView() override;

    virtual void setWidgetsVisible(bool show);
    virtual void clearCreationStarted() { m_creationStarted = false; }
    virtual bool isCreationStarted() const { return m_creationStarted; }
    // A profile of the page's data was saved, or its build is under way; cleared when the workflow
    // starts afresh and when a build fails.
    Q_INVOKABLE virtual bool isProfileSaved() const { return m_profileSaved; }
    virtual void setModel(IccProfileModel* model) { m_model = model; }

    virtual bool loadProfileFromFile(const QString& path, bool clearFirst);
    virtual bool addGamut(const KcCT::PatchList_t& patches, bool hasMeasurements, const QString& profilePath,
                          bool clearFirst);
    virtual bool clearGamuts();
    virtual void setGamutButtonsVisible(bool visible);
    virtual void updateGamutButtons();

    void profileCreationErrorText(const QString& lastError, int& kcStatus);
    bool isProgressTimerRunning() const { return m_progressTimer != nullptr; }
    void fillProfileVersionComboBox();

    QList<GamutDescription*>& gamutList() { return m_gamuts; }
    GamutWindow* gamutWindow() const { return gamutWidget; }
    EditProfileList* gamutListDialog() const { return m_gamutListDialog; }
    QPushButton* gamutToggleButton(int slot) const { return m_gamutButtons.at(slot); }
    const IccProfileForm& form() const { return *this; }

public slots:
    bool onCreateAndSaveProfile();
    virtual void on_compareProfileButton_clicked() {}
    void onStartProfileCreation(bool overwite);
    virtual void onCancelProfileCreation() {}
    virtual void onProfileCreationFinish(bool result, int kcStatus);
    virtual void onProfileLoaded();
    virtual void on_gamutButton_clicked() {}
    virtual void on_lutsButton_clicked() {}
    virtual void on_baButton_clicked() {}
    virtual void on_resultsButton_clicked() {}
    virtual void on_btnLoadImage_clicked() {}
    virtual void on_btnRestoreImage_clicked() {}
    virtual void on_afterButton_toggled(bool) {}
    void on__enableCxfChk_clicked(bool checked);
    virtual void on_cbPreviewImages_activated(int) {}
    void onWorkFlowTypeChanged();
    virtual void onResetView();
    virtual void on_cbHotFolder_activated(const QString&);
    virtual void on_btnHotFolferPlus_clicked();
    virtual void on_btnHotFolferMinus_clicked();
    void onReadyToMakeProfile(bool ready);
    void on_profileNameButton_clicked();
    void on_profileVersionButton_clicked();
    void on_profileDistributionButton_clicked();
    virtual void on_profileNameLineEdit_editingFinished();
    void on_userLevelCheckBox_stateChanged(int check);
    void on_systemLevelCheckBox_stateChanged(int checkState);
    void onChromaticityCoordinatesChanged(bool isUPrimeVPrime);
    virtual void onRunProgressTimer(bool) {}
    // One poll of followBuildProgress.
    void onTimeout();
    void onUpdateGamutGraph();
    void onUpdateView();
    void showProfileCompleteCheckbox();

signals:
    void sgUpdateProgressValue(int value);
    void sgRunProgressTimer(bool run);
    void sgUpdateMetaInfo(QString info);
    void sgEnableIterativeWorkflow(bool enable);
    void sgGlowNext(bool glow);

protected:
    // A name longer than the field shows from its start, where the user recognises it.
    void showProfileName(const QString& name);
    // Focuses the name field with its whole name selected, shown from its start.
    void selectProfileName();
    virtual void updateSubclassWidgets() {}
    virtual void updateInstallCheckBoxes();
    virtual bool isHotFolderWritable();
    // Polls the running build's progress once a second and shows it on the step's button; false ends the
    // poll and clears the button. A poll already running is replaced, never left behind.
    void followBuildProgress(bool run);
    // The running build's progress in percent; negative when there is none to show.
    virtual int buildProgress() const { return -1; }
    // Asks for a hot folder; empty when cancelled or, after saying so, when the folder is not writable.
    QString chooseWritableHotFolder();
    void updateHotFolderButtons();
    virtual void onWidgetsShown() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void fitActionRow();
    void fitVersionBox();
    void keepRowsHeight();
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    IccProfileModel* model() const { return m_model; }

    // What the page says beside a create button that waits for data; empty where its own steps say it.
    virtual QString incompleteDataText() const;

protected slots:
    virtual void on_createProfileButton_clicked();
    virtual void on_cancelProfileButton_clicked();
    virtual void on_cbAmbientMonitorMode_activated(const QString&) {}
    virtual void on_cbProfileReminder_activated(int) {}
    virtual void on_ambientMonitoringButton_clicked(bool) {}
    virtual void on_cbMonitorInterval_activated(int) {}
    virtual void onFocusChanged(QWidget*, QWidget*) {}
    void on__yellowButton_toggled(bool checked) { toggleGamut(0, checked); }
    void on__magentaButton_toggled(bool checked) { toggleGamut(1, checked); }
    void on__blackButton_toggled(bool checked) { toggleGamut(2, checked); }
    void on__cyanButton_toggled(bool checked) { toggleGamut(3, checked); }
    void on__openEditGamutListButton_clicked();
    virtual void on_styleSelectionCb_activated(int) {}
    virtual void on_profileNameLineEdit_textChanged(const QString&) {}
    virtual void on_versionComboBox_activated(const QString&) {}

private:
    static QString notReadyReason();
    void showReadiness(bool ready);
    void initialise();
    void toggleSection(bool& open, QWidget* section, QPushButton* button);
    void toggleGamut(int slot, bool checked);
    void deleteGamuts();
    void applyWorkflowTitle();
    void logMissingOverride(const QString& text);

    IccProfileModel* m_model;
    QTimer* m_progressTimer = nullptr;
    EditProfileList* m_gamutListDialog = nullptr;
    bool m_creationConfirmed = false;
    bool m_focusConnected = false;
    bool m_creationStarted = false;
    bool m_profileSaved = false;
    bool m_distributionOpen = false;
    bool m_versionOpen = false;
    bool m_nameOpen = false;
    QList<GamutDescription*> m_gamuts;
    QVector<QPushButton*> m_gamutButtons;
};
