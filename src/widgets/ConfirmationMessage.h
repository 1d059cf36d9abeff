#pragma once

#include "widgets/PalvixDialog.h"

class QCheckBox;

// Message box with a check box to silence it. An answer given with the box ticked is remembered in the
// user's settings under the message text, and later boxes with the same text return it without showing
// anything. A rejecting answer (Cancel) is never remembered.
class ConfirmationMessage : public PalvixDialog
{
    Q_OBJECT

public:
    ConfirmationMessage(const QString& text, const QString& informativeText, QWidget* parent,
                        QMessageBox::StandardButtons buttons);
    ConfirmationMessage(QMessageBox::Icon icon, const QString& title, const QString& text,
                        const QString& checkBoxText, QMessageBox::StandardButtons buttons, QWidget* parent);

    int exec() override;

    bool willShow() const;
    int storedAnswer() const;
    void storeAnswer(int answer);
    QCheckBox* doNotShowAgainBox() const { return m_checkBox; }

private slots:
    void onFinished(int result);

private:
    void addCheckBox(const QString& label);

    QString m_settingsKey;
    QCheckBox* m_checkBox = nullptr;
};
