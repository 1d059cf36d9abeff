#pragma once

#include "services/AutoUpdater.h"

#include <QWidget>

namespace Ui {
class LandingsViewForm;
}

// The home page of the main window: the product emblem, the instrument picture, the user-mode switch
// (when the product offers it), and the information line with the program version, the device
// library's version and the state of the start-up update check.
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

signals:
    void sgEasyModeButtonToggled(bool checked);
    void sgProModeButtonToggled(bool checked);

private slots:
    void on__appInfoButton_clicked(bool checked);
    void on__btnCheckUpdate_clicked(bool checked);
    void on__checkForUpdatesCkb_clicked(bool checked);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateApplicationInfo(bool fullVersion);
    static QString deviceLibraryVersion();

    AutoUpdater m_updater;
    bool m_updaterReady = false;
    bool m_startupUpdateCheck = false;
    Ui::LandingsViewForm* m_form = nullptr;
};
