#pragma once

#include "widgets/ModalAnswerer.h"

#include <QAbstractButton>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QtTest>
#include <functional>

// Answers every modal question at once, the way a test script says, and records what was asked.
class ScriptedAnswerer : public ModalAnswerer
{
public:
    struct Asked
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };

    ScriptedAnswerer() { ModalAnswerer::install(this); }
    ~ScriptedAnswerer() override { ModalAnswerer::install(nullptr); }

    int message(QMessageBox::Icon icon, QWidget*, const QString& title, const QString& text,
                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) override
    {
        asked.append({icon, title, text, buttons, defaultButton});
        return reply;
    }

    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        ++dialogsRun;
        if (onDialog)
            onDialog(dialog);
        return dialog->result();
    }

    // Clicks the standard button of a message box as a user would.
    static void click(QDialog* dialog, QMessageBox::StandardButton button)
    {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box);
        box->button(button)->click();
    }

    int reply = QMessageBox::Ok;
    QList<Asked> asked;
    int dialogsRun = 0;
    std::function<void(QDialog*)> onDialog;
};
