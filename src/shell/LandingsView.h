#pragma once

#include "services/AutoUpdater.h"

#include <QMap>
#include <QWidget>

namespace Ui {
class LandingsViewForm;
}

// The home page of the main window: the product emblem, the instrument picture, the user-mode switch
// and the default display instrument (when the product offers them), the information line with the
// program version, the device library's version and the state of the start-up update check, and the
// help row with the training videos and the online support page.
class LandingsView : public QWidget
{
    Q_OBJECT
public:
    explicit LandingsView(QWidget* parent = nullptr);
    ~LandingsView() override;

    QString informationLine() const;
    // Whether the update library started; the information line then shows the start-up check's
    // setting, otherwise the error state.
    bool isUpdaterReady() const { return m_updaterReady; }
    // The video titles the picker offers, translated, in the order it lists them.
    QStringList videoTitles() const { return m_videoTitles.keys(); }
    QString videoKey(const QString& title) const { return m_videoTitles.value(title); }

signals:
    void sgProModeButtonToggled(bool checked);
    void sgEasyModeButtonToggled(bool checked);

private slots:
    void onProModeButtonToggled(bool checked);
    void onEasyModeButtonToggled(bool checked);
    void on__appInfoButton_clicked(bool checked);
    void on__deviceApplicationSettings_clicked(bool checked);
    void on__onlineInfoBtn_clicked(bool checked);
    void on__btnCheckUpdate_clicked(bool checked);
    void on__checkForUpdatesCkb_clicked(bool checked);
    void on__trainingVideoBtn_clicked();
    void on_cboDefaultDisplayDevice_currentIndexChanged(int deviceIndex);
    void on__preferencesButton_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateApplicationInfo(bool updaterReady, bool fullVersion);
    void initVideoTitles();
    void applyCustomization();
    void setEmblem();
    void fillDisplayDeviceCombo();
    void selectDefaultDisplayDevice();
    void showDisplayDeviceImage(int index);
    QString pickVideo(const QStringList& titles);
    void launchVideo(const QString& key);
    static QString deviceLibraryVersion();

    AutoUpdater m_updater;
    bool m_updaterReady = false;
    bool m_startupUpdateCheck = false;
    bool m_displayComboFilled = false;
    QString m_onText;
    QString m_offText;
    QString m_errorText;
    QString m_unknownText;
    QMap<QString, QString> m_videoTitles;
    Ui::LandingsViewForm* m_form = nullptr;
};
