#pragma once

#include <QDialog>

namespace Ui {
class AppPreferencesForm;
}

// Modal dialog with the one application preference: whether the tray program starts at system start-up.
// It only records the choice, in the settings store the program shares with the tray program; it neither
// starts nor stops the tray.
class AppPreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AppPreferencesDialog(QWidget* parent = nullptr);
    ~AppPreferencesDialog() override;

    // The preference as stored; a missing value counts as on here (the tray program reads it as off).
    static bool launchTrayAtStartup();

    int exec() override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_buttonBox_rejected();
    void on_buttonBox_accepted();

private:
    Ui::AppPreferencesForm* m_form = nullptr;
};
